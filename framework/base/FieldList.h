// How a class lists its fields once, for every use that walks them: the
// binary forms (StreamUtil::TransferFields), the class registry
// (ClassBuilder::DescribedFields), the named field tables and their
// snapshots (FieldTable::Of), and later the game's object save.
//
// A class lists its fields in a static template `DescribeFields(v)` that
// calls v once per field, in declaration order, with the field's name, its
// address and its flags:
//
//   struct Size {
//     int32_t Width = 0, Height = 0;
//     template <class V>
//     static void DescribeFields(V& v) {
//       v(u"Width", &Size::Width);
//       v(u"Height", &Size::Height);
//     }
//   };
//
// An instance field is given as a member pointer (&C::field), a static one as
// the variable's address (&field). A derived class lists its own fields, then
// calls Base::DescribeFields(v). Flags are MemberFlags (optional): public,
// private, read-only, constant, not saved, marks.
//
// Where the declaration and the list must be one text (the configuration's
// settings), the fields are written once as a list macro of entries
// X(access, type, name, default[, flags]) and ARDEL_STATIC_FIELDS or
// ARDEL_FIELDS declares them and writes DescribeFields from the same list:
//
//   #define MY_SETTINGS(X) X(public, bool, DEBUG, true) X(public, int32_t, PID, 25)
//   class Settings { ARDEL_STATIC_FIELDS(MY_SETTINGS) };
//
// (one entry a line, each line ending in a backslash, in real lists; an
// entry's optional fifth part adds flags: X(private, String, cache_, {},
// .NotSaved())).
//
// A visitor is any object callable as v(name, address, flags) for the
// addresses it meets; only the visitor decides what a field's type means.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ardel {

// A mark on a field, read by the code that looks for it (derive from this).
class FieldMark {
 public:
  virtual ~FieldMark() = default;
};

// The marks on a field, shared by the copies of its flags (a field's flags
// are made and dropped on every walk of its class's fields, which a list
// without marks then costs nothing).
class FieldMarks {
 public:
  using List = std::vector<std::shared_ptr<const FieldMark>>;
  List::const_iterator begin() const noexcept { return list_ ? list_->begin() : List::const_iterator(); }
  List::const_iterator end() const noexcept { return list_ ? list_->end() : List::const_iterator(); }
  bool empty() const noexcept { return !list_ || list_->empty(); }
  std::size_t size() const noexcept { return list_ ? list_->size() : 0; }
  // Adds `mark` to these flags' marks only (the copies keep theirs).
  void push_back(std::shared_ptr<const FieldMark> mark) {
    auto grown = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    grown->push_back(std::move(mark));
    list_ = std::move(grown);
  }

 private:
  std::shared_ptr<const List> list_;
};

// What a field, property or method is besides its type and accessor.
// Public, writable, saved and unmarked by default:
// MemberFlags().NonPublic().NotSaved().Marked(m); Private() is non-public too.
struct MemberFlags {
  bool isPublic = true;
  // Private to its class: a record saved through a derived class skips the
  // private fields of its base classes (a visitor tells a base's field by
  // the member pointer's class).
  bool isPrivate = false;
  bool readOnly = false;
  bool constant = false;
  // Part of the object's saved form (records that save an object field by
  // field skip the fields that are not).
  bool saved = true;
  FieldMarks marks;

  MemberFlags NonPublic() const {
    MemberFlags f = *this;
    f.isPublic = false;
    return f;
  }
  MemberFlags Private() const {
    MemberFlags f = *this;
    f.isPublic = false;
    f.isPrivate = true;
    return f;
  }
  MemberFlags ReadOnly() const {
    MemberFlags f = *this;
    f.readOnly = true;
    return f;
  }
  MemberFlags Constant() const {
    MemberFlags f = *this;
    f.constant = true;
    return f;
  }
  MemberFlags NotSaved() const {
    MemberFlags f = *this;
    f.saved = false;
    return f;
  }
  MemberFlags Marked(std::shared_ptr<const FieldMark> mark) const {
    MemberFlags f = *this;
    f.marks.push_back(std::move(mark));
    return f;
  }
};

namespace field_detail {

// Accepts any field; only used to ask whether a class lists its fields.
struct AnyField {
  template <class... A>
  void operator()(A&&...) {}
};

// The flags an access keyword of a field list stands for.
inline MemberFlags AccessFlags_public() { return MemberFlags(); }
inline MemberFlags AccessFlags_protected() { return MemberFlags().NonPublic(); }
inline MemberFlags AccessFlags_private() { return MemberFlags().Private(); }

}  // namespace field_detail

// A class that lists its fields with DescribeFields.
template <class C>
concept DescribesFields = requires(field_detail::AnyField& v) {
  C::DescribeFields(v);
};

// Walks C's fields: v(name, address, flags) for each, in declaration order.
template <class C, class V>
void VisitFields(V& v) {
  C::DescribeFields(v);
}

}  // namespace ardel

// ---- Declaring and listing in one text ----

#define ARDEL_FIELD_DECLARE_STATIC_(access, type, name, init, ...) \
  access:                                                          \
  static inline type name = init;
#define ARDEL_FIELD_DECLARE_(access, type, name, init, ...) \
  access:                                                   \
  type name = init;
#define ARDEL_FIELD_LIST_STATIC_(access, type, name, init, ...) \
  v(u"" #name, &name, ::ardel::field_detail::AccessFlags_##access() __VA_ARGS__);
#define ARDEL_FIELD_LIST_(access, type, name, init, ...) \
  v(u"" #name, &ArdelSelf_::name, ::ardel::field_detail::AccessFlags_##access() __VA_ARGS__);

// Declares the static fields of LIST and their DescribeFields; what follows
// in the class is public.
#define ARDEL_STATIC_FIELDS(LIST)    \
  LIST(ARDEL_FIELD_DECLARE_STATIC_)  \
 public:                             \
  template <class V>                 \
  static void DescribeFields(V& v) { \
    LIST(ARDEL_FIELD_LIST_STATIC_)   \
  }

// The same for the instance fields of class CLASS.
#define ARDEL_FIELDS(CLASS, LIST)    \
  LIST(ARDEL_FIELD_DECLARE_)         \
 public:                             \
  template <class V>                 \
  static void DescribeFields(V& v) { \
    using ArdelSelf_ = CLASS;        \
    LIST(ARDEL_FIELD_LIST_)          \
  }
