// The kinds of master-table fields and how each is read from a line. A record
// class lists its line fields once (ARDEL_FIELDS, docs/fields.md); the loader
// reads them in that order with ReadField, and the data tool writes them in
// the same order by the same kinds, so a column cannot be written one way and
// read another.
#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/base/Array.h"
#include "framework/base/FieldList.h"
#include "framework/base/String.h"
#include "game/data/DataErrors.h"
#include "game/data/EnumData.h"
#include "game/data/StringArrayStream.h"

namespace ardel::game {

// What a field holds in a table line.
enum class FieldKind {
  Int,        // decimal int
  Flag,       // "0" yes, any other number no
  Text,       // text to the next TAB; may be missing at the end of a line
  Group,      // decimal int; -1 is kept as the kind's MAX_ID
  IntArray,   // count, items (count < 0: absent)
  FlagArray,  // count, flags
  TextArray,  // count, texts
  IntArray2,  // count, then per row a count and its ints
  IntArray3,  // count, per list a count, per row a count and its ints
};

template <class T>
struct FieldKindOf;
template <>
struct FieldKindOf<int32_t> : std::integral_constant<FieldKind, FieldKind::Int> {};
template <>
struct FieldKindOf<bool> : std::integral_constant<FieldKind, FieldKind::Flag> {};
template <>
struct FieldKindOf<String> : std::integral_constant<FieldKind, FieldKind::Text> {};
template <>
struct FieldKindOf<Array<int32_t>> : std::integral_constant<FieldKind, FieldKind::IntArray> {};
template <>
struct FieldKindOf<Array<bool>> : std::integral_constant<FieldKind, FieldKind::FlagArray> {};
template <>
struct FieldKindOf<Array<String>> : std::integral_constant<FieldKind, FieldKind::TextArray> {};
template <>
struct FieldKindOf<Array<Array<int32_t>>> : std::integral_constant<FieldKind, FieldKind::IntArray2> {};
template <>
struct FieldKindOf<Array<Array<Array<int32_t>>>> : std::integral_constant<FieldKind, FieldKind::IntArray3> {};
template <>
struct FieldKindOf<EnumData::Group> : std::integral_constant<FieldKind, FieldKind::Group> {};
template <>
struct FieldKindOf<EnumData::PersonalityGroup> : std::integral_constant<FieldKind, FieldKind::Group> {};
template <>
struct FieldKindOf<EnumData::TownRevitalizationGroup> : std::integral_constant<FieldKind, FieldKind::Group> {};

// The largest value a Group field of that type names (its MAX_ID).
template <class E>
constexpr int32_t GroupMaxOf() {
  return static_cast<int32_t>(E::MAX_ID);
}

// The number and flag readers go inline into each field's reader (one call
// a field instead of two).
[[gnu::always_inline]] inline void ReadValue(StringArrayStream& s, int32_t& v) { v = s.GetInt(); }
[[gnu::always_inline]] inline void ReadValue(StringArrayStream& s, bool& v) { v = s.GetBool(); }
inline void ReadValue(StringArrayStream& s, String& v) { v = s.GetString(); }
inline void ReadValue(StringArrayStream& s, Array<int32_t>& v) { v = s.GetIntArray(); }
inline void ReadValue(StringArrayStream& s, Array<bool>& v) { v = s.GetBoolArray(); }
inline void ReadValue(StringArrayStream& s, Array<String>& v) { v = s.GetStringArray(); }
inline void ReadValue(StringArrayStream& s, Array<Array<int32_t>>& v) { v = s.GetIntDoubleArray(); }
inline void ReadValue(StringArrayStream& s, Array<Array<Array<int32_t>>>& v) { v = s.GetIntTripleArray(); }
template <class E>
requires IsGroupKind<E>
void ReadValue(StringArrayStream& s, E& v) {
  const int32_t n = s.GetInt();
  v = n == -1 ? E::MAX_ID : static_cast<E>(n);
}

// Reads the listed fields of one record from a line, in list order. It
// notes the name of the field it reads, which a failure then names (the
// record's reader adds it to the message): each field's read is then only
// the read, without a handler of its own.
template <class C>
class FieldReader {
 public:
  FieldReader(C& record, StringArrayStream& stream) : record_(record), stream_(stream) {}

  template <class T>
  void operator()(const char16_t* name, T C::*member, const MemberFlags&) {
    (*this)(name, member);
  }
  // The record field lists pass no flags: nothing to make per field.
  template <class T>
  void operator()(const char16_t* name, T C::*member) {
    field_ = name;
    ReadValue(stream_, record_.*member);
  }

  // The name of the field read last (the one that failed, after a failure).
  const char16_t* Field() const noexcept { return field_; }

 private:
  C& record_;
  StringArrayStream& stream_;
  const char16_t* field_ = u"";
};

}  // namespace ardel::game

// Shorthands for the entries of a record's field list (X(access, type, name,
// default), docs/fields.md), one per field kind.
#define MD_I(X, n) X(public, int32_t, n, 0)
#define MD_F(X, n) X(public, bool, n, false)
#define MD_S(X, n) X(public, ::ardel::String, n, {})
#define MD_IA(X, n) X(public, ::ardel::Array<int32_t>, n, {})
#define MD_FA(X, n) X(public, ::ardel::Array<bool>, n, {})
#define MD_SA(X, n) X(public, ::ardel::Array<::ardel::String>, n, {})
#define MD_IA2(X, n) X(public, ::ardel::Array<::ardel::Array<int32_t>>, n, {})
#define MD_IA3(X, n) X(public, ::ardel::Array<::ardel::Array<::ardel::Array<int32_t>>>, n, {})
#define MD_G(X, E, n) X(public, ::ardel::game::EnumData::E, n, ::ardel::game::EnumData::E::MAX_ID)

// A record's field list declared and described in one text, like
// ARDEL_FIELDS (framework/base/FieldList.h) but without flags: every line
// field is a public, saved field, so DescribeFields passes only the name and
// the member (the loader walks it for every line it reads).
#define ARDEL_RECORD_FIELD_LIST_(access, type, name, init, ...) v(u"" #name, &ArdelSelf_::name);
#define ARDEL_RECORD_FIELDS(CLASS, LIST) \
  LIST(ARDEL_FIELD_DECLARE_)             \
 public:                                 \
  template <class V>                     \
  static void DescribeFields(V& v) {     \
    using ArdelSelf_ = CLASS;            \
    LIST(ARDEL_RECORD_FIELD_LIST_)       \
  }
