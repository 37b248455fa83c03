#include "framework/base/type/FixedFloat.h"

#include <string_view>

#include "framework/base/Exceptions.h"
#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"
#include "framework/base/NumberText.h"

namespace ardel::stage::type {

namespace {

int32_t Abs32(int32_t v) { return v < 0 ? -v : v; }  // wraps for the smallest int
int64_t Abs64(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

FixedFloat::FixedFloat(int32_t intValue, int32_t decimalValue) {
  int32_t m = Abs32(intValue) * 100 + Mod(Abs32(decimalValue), 100);
  value_ = (intValue < 0 || decimalValue < 0) ? -static_cast<int64_t>(m) : m;
}

int64_t FixedFloat::FloatHundredths(float v) {
  // A not-a-number counts as positive (and truncates to 0).
  float a = v < 0 ? -v : v;
  int64_t h = FloatTo<int64_t>(a * 100.0f + 0.1f);
  return v < 0 ? -h : h;
}

void FixedFloat::SetInteger(int32_t v) {
  int64_t hundredths = Abs64(value_) % 100;
  int64_t m = hundredths + Formed32(Abs32(v));
  value_ = v < 0 ? -m : m;
}

void FixedFloat::SetDecimal(int32_t v) {
  int64_t m = (Abs64(value_) / 100) * 100 + Abs32(v);
  value_ = v < 0 ? -m : m;
}

bool FixedFloat::Equals(const java::lang::JObject* obj) const {
  if (auto i = dynamic_cast<const java::lang::JInteger*>(obj)) return value_ == Formed32(i->IntValue());
  if (auto l = dynamic_cast<const java::lang::JLong*>(obj)) return value_ == l->LongValue() * 100;
  if (auto f = dynamic_cast<const java::lang::JFloat*>(obj))
    return value_ == FloatTo<int64_t>(f->FloatValue() * 100.0f);
  return false;
}

int32_t FixedFloat::CompareTo(const java::lang::JObject* obj) const {
  if (auto i = dynamic_cast<const java::lang::JInteger*>(obj)) return Sign(value_, Formed32(i->IntValue()));
  if (auto l = dynamic_cast<const java::lang::JLong*>(obj)) return Sign(value_, l->LongValue() * 100);
  if (auto f = dynamic_cast<const java::lang::JFloat*>(obj)) {
    float a = static_cast<float>(value_);
    float b = f->FloatValue() * 100.0f;
    return a > b ? 1 : (a < b ? -1 : 0);
  }
  return 0;
}

String FixedFloat::ToString() const {
  // The magnitude in unsigned arithmetic, so that every raw value prints its
  // own integer part (also beyond the 32-bit range).
  uint64_t magnitude = value_ < 0 ? 0 - static_cast<uint64_t>(value_) : static_cast<uint64_t>(value_);
  int64_t integer = static_cast<int64_t>(magnitude / 100);
  int64_t hundredths = static_cast<int64_t>(magnitude % 100);
  String text = value_ < 0 ? String(u"-") : String::Empty();
  text += FormatInt(integer);
  text += hundredths > 9 ? u"." : u".0";
  text += FormatInt(hundredths);
  return text;
}

FixedFloat FixedFloat::Parse(const String& s) {
  if (s.IsNull()) throw NullReferenceException("Object reference not set to an instance of an object.");
  std::u16string_view text = s.view();
  std::size_t dot = text.find(u'.');
  std::u16string_view first = text.substr(0, dot);
  int32_t i = java::lang::JInteger::ParseInt(String(first));
  int32_t d = 0;
  if (dot != std::u16string_view::npos) {
    std::u16string_view rest = text.substr(dot + 1);
    d = java::lang::JInteger::ParseInt(String(rest.substr(0, rest.find(u'.'))));
  }
  // The constructor (i, d), with the hundreds of the integer part formed in
  // 64 bits so that every 32-bit integer part reads back as written.
  int64_t m = Abs64(i) * 100 + Abs64(d) % 100;
  int64_t v = (i < 0 || d < 0) ? -m : m;
  // "-0.50": the sign sits on an integer part of 0.
  if (i == 0 && first.find(u'-') != std::u16string_view::npos) v = -Abs64(v);
  return Raw(v);
}

bool FixedFloat::TryParse(const String& s, FixedFloat& result) {
  result = FixedFloat();
  try {
    result = Parse(s);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace ardel::stage::type
