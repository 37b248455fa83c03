/*
 * Fills a service component's fields from shipped text and then pushes its marked fields on to
 * properties or setters. OnCreate loads the text and runs the creation pass; Start runs the start
 * pass and loads first only if OnCreate has not run. Both passes go through InitField, which
 * rebuilds the accessor list and finds fields by the object's run-time class, so that class must
 * be registered. InstantiateObject puts such components into the scene and leaves a new object's
 * loading to OnCreate or Start.
 */
#include "framework/io/reflect/InterfaceBase.h"

#include <map>

#include "framework/base/FloatText.h"
#include "framework/base/IntegerText.h"
#include "framework/base/JCharacter.h"
#include "framework/base/StringEx.h"
#include "framework/base/type/EngineColor.h"
#include "framework/io/codec/Regex16.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/EngineRect.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::util {
namespace {

// White space as the platform's text trim knows it.
bool IsWhite(char16_t c) {
  // Includes 0x0D, so trimming also removes the "\r" that a CRLF line keeps after the split at
  // "\n".
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Closes in from both ends. The test b < e stops both loops on empty or all-white text, which
// gives an empty result; " a b " ends with b = 1 and e = 4 and gives "a b".
String Trim(std::u16string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && IsWhite(s[b])) ++b;
  while (e > b && IsWhite(s[e - 1])) --e;
  return String(s.substr(b, e - b));
}

// Case does not matter, so "TRUE" is true; other words, "1" and empty text raise the exception.
// White space is not removed here: LoadSerializedObjects has trimmed the value already.
bool ParseBool(const String& value) {
  const String lower = java::lang::StringEx::ToLowerCase(value);
  if (lower == u"true") return true;
  if (lower == u"false") return false;
  throw FormatException(String(u"String '") + value + u"' was not recognized as a valid Boolean.");
}

ui::EngineRect ParseRect(const String& value) {
  // The four names must come in this order, with any separators between them: "x:1, y:2, width:30,
  // height:40" gives 1, 2, 30 and 40. The groups take digits and dots only, so a sign before a
  // number is not accepted.
  static const Regex16 pattern(
      u"x\\s*:\\s*([0-9.]+).*y\\s*:\\s*([0-9.]+).*width\\s*:\\s*([0-9.]+).*height\\s*:\\s*([0-9.]+)");
  auto m = pattern.Match(value);
  if (!m) throw FormatException(String(u"not a rectangle: ") + value);
  using java::lang::detail::ParseInvariantSingle;
  return ui::EngineRect{ParseInvariantSingle((*m)[1]), ParseInvariantSingle((*m)[2]), ParseInvariantSingle((*m)[3]),
                        ParseInvariantSingle((*m)[4])};
}

// A colour from a 32-bit ARGB number, written signed or unsigned.
ui::EngineColor ParseColor(const String& value) {
  // The range joins the signed and the unsigned 32-bit ranges, hence the 64-bit variable. Going
  // through uint32_t gives both spellings the same bits: -1 and 4294967295 both become 0xFFFFFFFF.
  const int64_t v = java::lang::detail::ParseDecimal(value, INT32_MIN, UINT32_MAX, "Int32");
  return ui::EngineColor::FromArgb(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// Sets one field from its text; false when the field's type is one that
// shipped texts do not set.
bool SetFromText(const ReflectedField& field, const ObjectRef& target, const String& value) {
  using namespace java::lang::detail;
  const TypeDesc& type = field.FieldType();
  // Thrown rather than answered with false, so that the catch around each line in
  // LoadSerializedObjects logs it.
  if (type.IsEngineObject()) throw NotSupportedException("un suppoerted type");
  // The comparison is by exact C++ type; an enumeration field, for example, does not count as
  // int32_t.
  const std::type_index t = type.CppType();
  Object parsed;
  if (t == typeid(int32_t)) {
    parsed = Object(static_cast<int32_t>(ParseDecimal(value, INT32_MIN, INT32_MAX, "Int32")));
  } else if (t == typeid(int64_t)) {
    parsed = Object(ParseDecimal(value, INT64_MIN, INT64_MAX, "Int64"));
  } else if (t == typeid(float)) {
    parsed = Object(ParseInvariantSingle(value));
  } else if (t == typeid(double)) {
    parsed = Object(ParseInvariantNumber(value));
  } else if (t == typeid(bool)) {
    parsed = Object(ParseBool(value));
  } else if (t == typeid(String)) {
    parsed = Object(value);
  } else if (t == typeid(ui::EngineRect)) {
    parsed = Object(ParseRect(value));
  } else if (t == typeid(ui::EngineColor)) {
    parsed = Object(ParseColor(value));
  } else {
    return false;
  }
  field.SetValue(target, parsed);
  return true;
}

}  // namespace

String InterfaceBaseCore::ObjectName(const String& className) {
  // "ArdelSoundInterface" gives "Sound"; a name without this pattern is used whole as the object
  // name.
  static const Regex16 pattern(u"Ardel([a-zA-Z0-9]+)Interface");
  if (auto m = pattern.Match(className)) return (*m)[1];
  return className;
}

// The object must already be owned by a shared_ptr, otherwise shared_from_this throws; do not call
// this from a constructor. The lookup answers the derived service's class, not this base.
const ReflectedType& InterfaceBaseCore::Type() const {
  return ReflectionUtil::TypeOfObject(std::const_pointer_cast<Component>(shared_from_this()));
}

void InterfaceBaseCore::OnCreate() {
  if (initialized_) return;
  // Set before the work, so a call made from inside Init returns at once. It also stays set when
  // Init throws, so the creation pass is not repeated.
  initialized_ = true;
  if (!Config::STAGE_EDITOR) LoadSerializedObjects();
  Init();
}

void InterfaceBaseCore::Init() { InitField(true); }

void InterfaceBaseCore::Start() {
  if (!initialized_) LoadSerializedObjects();
  InitField(false);
}

void InterfaceBaseCore::LoadSerializedObjects() {
  // Declared outside the try so that the outer catch can log it.
  String path;
  try {
    const ReflectedType& type = Type();
    const ObjectRef self(shared_from_this());
    path = String(u"SerializedObjects/") + type.Name();
    const String text = Scene::LoadTextAsset(path);
    if (text.IsNull()) return;
    std::u16string_view rest = text.view();
    for (;;) {
      const std::size_t lf = rest.find(u'\n');
      // Without a further "\n", lf is npos and substr takes all that is left, so a last line
      // without a line end is still read.
      const std::u16string_view line = rest.substr(0, lf);
      // Keeps a failure to its own line: the step to the next line stands after the catch and runs
      // either way.
      try {
        const std::size_t eq = line.find(u'=');
        if (eq == std::u16string_view::npos) throw FormatException("no \"=\" in the line");
        const String name = Trim(line.substr(0, eq));
        // Only the first "=" splits the line, so "title = a=b" gives the value "a=b".
        const String value = Trim(line.substr(eq + 1));
        const ReflectedField* field = type.FindField(name, false, false);
        // A public field is refused just like an unknown name.
        if (field == nullptr || field->IsPublic()) {
          throw MissingMemberException(String(u"フィールド名が見つかりません:") + type.FullName() + u"." + name);
        }
        SetFromText(*field, self, value);
      } catch (const Exception& e) {
        Log::Info(path + u": " + String(line), &e);
      }
      if (lf == std::u16string_view::npos) break;
      rest.remove_prefix(lf + 1);
    }
  } catch (const std::exception& e) {
    Log::Info(String(u"LoadSerializedObjects: ") + path, &e);
  }
}

void InterfaceBaseCore::Add(const String& fieldName, std::function<Object()> getMethod,
                            std::function<void(const Object&)> setMethod) {
  fieldAccessors_.push_back(ArdelFrameworkFieldAccessor{fieldName, std::move(getMethod), std::move(setMethod)});
}

std::vector<ArdelFrameworkFieldAccessor> InterfaceBaseCore::GetFieldAccessor() {
  // Cleared because both passes call this; otherwise the accessors would pile up.
  // OnInitFieldAccessor must therefore be repeatable, and an accessor added outside it is lost
  // here.
  fieldAccessors_.clear();
  OnInitFieldAccessor();
  return fieldAccessors_;
}

void InterfaceBaseCore::InitField(bool onCreate) {
  std::map<String, ArdelFrameworkFieldAccessor> accessors;
  // The list is a copy, so its entries may be moved from. When two accessors share a name, the
  // later one wins.
  for (auto& a : GetFieldAccessor()) accessors[a.Name] = std::move(a);

  const ReflectedType& type = Type();
  const ObjectRef self(shared_from_this());
  for (const auto& field : type.Fields()) {
    if (field->IsStatic()) continue;
    const auto* mark = field->GetMark<ArdelFrameworkFieldAttribute>();
    // A marked field belongs to exactly one pass, chosen by its mark.
    if (mark == nullptr || mark->OnCreate() != onCreate) continue;

    // Builds the property name from the field name: "volume_" becomes "Volume". The empty checks
    // protect the access to the first and last character.
    std::u16string property = field->Name().str();
    if (!property.empty()) property[0] = java::lang::JCharacter::ToUpperCase(property[0]);
    if (!property.empty() && property.back() == u'_') property.pop_back();
    const String propertyName(property);

    // Tries the instance property first and then the static one, the reverse of the order in
    // ReflectionUtil::GetProperty.
    const ReflectedProperty* target = type.FindProperty(propertyName, false, true);
    if (target == nullptr) target = type.FindProperty(propertyName, true, true);
    if (target != nullptr) {
      target->SetValue(self, field->GetValue(self));
    } else if (auto it = accessors.find(field->Name()); it != accessors.end()) {
      // An accessor may come without a setter; calling an empty std::function would throw.
      if (it->second.SetMethod) it->second.SetMethod(field->GetValue(self));
    } else {
      Log::Error(String(u"プロパティ「") + propertyName + u"」が見つかりません");
    }
  }
}

std::shared_ptr<GameObject> InterfaceBaseCore::InstantiateObject(
    const ReflectedType& type, const std::function<std::shared_ptr<Component>()>& make) {
  std::shared_ptr<GameObject> root;
  if (type.FullName().str().find(u"framework") != std::u16string::npos) {
    // The root is made on first need and becomes the parent only of an object created below; an
    // object that is found keeps its parent.
    root = Scene::Find(ROOT_OBJECT);
    if (!root) root = Scene::Create(ROOT_OBJECT);
  }
  const String name = ObjectName(type.Name());
  std::shared_ptr<GameObject> object = Scene::Find(name);
  if (!object) {
    object = Scene::Create(name);
    if (root) object->SetParent(root);
    object->Attach(make());
    return object;
  }
  // A component of any type counts here, not only one of the service's class.
  if (!object->GetComponents().empty()) return object;
  std::shared_ptr<Component> component = make();
  object->Attach(component);
  // The cast is unchecked, so `make` must return an InterfaceBaseCore. This load does not set
  // initialized_, so a later Start without OnCreate loads the text again.
  std::static_pointer_cast<InterfaceBaseCore>(component)->LoadSerializedObjects();
  return object;
}

}  // namespace ardel::stage::util
