// Named ids: keys, interning, names from the declaring class, text and
// binary forms.
#include "framework/io/serial/Id.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "framework/base/JInteger.h"
#include "framework/io/serial/StreamUtil.h"

namespace ardel::stage::ui {

namespace {

std::mutex& CacheLock() {
  // A function-local static, so the lock exists even for ids built during static initialisation,
  // such as the EVT_ constants.
  static std::mutex lock;
  return lock;
}

// Interned texts by their units: ids read from stored data can bring many
// distinct keys, so the lookup must not walk every stored one.
std::unordered_map<std::u16string, std::shared_ptr<const String>>& Cache() {
  // Entries are added and never removed, so an interned text lives as long as the cache.
  static std::unordered_map<std::u16string, std::shared_ptr<const String>> cache;
  return cache;
}

String Decimal(int32_t v) { return String::FromUtf8(std::to_string(v)); }

}  // namespace

const IdType& Id::OwnType() {
  static const IdType type(u"ardel.stage.ui.Id", nullptr);
  return type;
}

const Id& Id::Empty() {
  static const Id empty(-1, nullptr);
  return empty;
}

Id::Id() : Id(-1, &OwnType()) {}

Id::Id(int32_t id, const IdType* type) : type_(type), value_(id) {
  typeName_ = type ? type->FullName() : String::Empty();
  // The value -1 gets no key. Value 3 declared by CommonControl gives
  // "ardel.stage.ui.CommonControl.3", without a type "3". SetValue and SetType do not rebuild it.
  if (value_ != -1) {
    key_ = Regist(typeName_.IsNullOrEmpty() ? Decimal(value_) : typeName_ + u"." + Decimal(value_));
  }
}

std::shared_ptr<const String> Id::Regist(const String& s) {
  if (s.IsNull()) return nullptr;
  std::lock_guard<std::mutex> hold(CacheLock());
  // One lookup both finds and inserts; the new slot is filled under the same lock, so no other
  // caller sees it empty.
  auto [slot, added] = Cache().try_emplace(s.str());
  if (added) slot->second = std::make_shared<const String>(s);
  return slot->second;
}

const String& Id::Key() const {
  static const String empty = String::Empty();
  return key_ ? *key_ : empty;
}

const String& Id::Name() const {
  if (!name_.IsNull()) return name_;
  String name = u"Unknown";
  if (type_ != nullptr) {
    for (const auto& [field, id] : type_->Fields()) {
      // Comparing key pointers is enough because interning gives equal keys one shared text. The
      // loop runs on, so the last matching field names the id.
      if (id == this || (id != nullptr && id->value_ == value_ && id->key_ == key_)) name = field;
    }
  }
  name_ = name;
  return name_;
}

bool Id::Equals(const java::lang::JObject* o) const {
  if (o == nullptr) return false;
  if (const auto* boxed = dynamic_cast<const java::lang::JInteger*>(o)) return boxed->IntValue() == value_;
  // The declaring class plays no part, which agrees with GetHashCode returning the bare value.
  if (const auto* other = dynamic_cast<const Id*>(o)) return other->value_ == value_;
  return o == this;
}

String Id::ToString() const {
  String text = Name() + u"(" + Decimal(value_) + u")";
  if (!typeName_.IsNull()) {
    const std::u16string& t = typeName_.str();
    // Only the class name after the last dot is shown, as in "CommonControl.EVT_EXIT(4)"; a type
    // text without a dot is left out.
    const size_t dot = t.rfind(u'.');
    if (dot != std::u16string::npos) text = String(t.substr(dot + 1)) + u"." + text;
  }
  return text;
}

void Id::Serialize(java::io::OutputStream& os) const {
  // Name() looks the field up now if need be, since the reader gets no declaring class to search.
  util::StreamUtil::WriteString(os, Name());
  util::StreamUtil::WriteString(os, typeName_);
  util::StreamUtil::WriteString(os, Key());
  util::StreamUtil::WriteInt(os, value_);
}

void Id::Deserialize(java::io::InputStream& is) {
  const String name = util::StreamUtil::ReadString(is);
  const String type = util::StreamUtil::ReadString(is);
  const String key = util::StreamUtil::ReadString(is);
  const int32_t value = util::StreamUtil::ReadInt(is);
  // All four items were there: only now does the id change.
  const auto stored = Regist(name);
  name_ = stored ? *stored : String();
  const auto storedType = Regist(type);
  typeName_ = storedType ? *storedType : String::Empty();
  key_ = Regist(key);
  value_ = value;
  // Without a class Name() can only return the stored name, or "Unknown" if that was absent.
  type_ = nullptr;
}

}  // namespace ardel::stage::ui
