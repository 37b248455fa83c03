// Lookups by name through the class registry: module and class names with
// their nested-class retries, fields, properties and methods with their
// fallbacks, the miss messages, typed results, and the registry's own rules.
#include <gtest/gtest.h>

#include <memory>

#include "framework/base/Exceptions.h"
#include "framework/io/reflect/ClassBuilder.h"
#include "framework/io/reflect/ReflectionUtil.h"
#include "framework/io/runtime/Config.h"

namespace reflection_util_test {

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::util::ClassBuilder;
using ardel::stage::util::ClassRegistry;
using ardel::stage::util::EnumBuilder;
using ardel::stage::util::MemberFlags;
using ardel::stage::util::MissingMemberException;
using ardel::stage::util::Object;
using ardel::stage::util::ObjectRef;
using ardel::stage::util::ReflectionUtil;

namespace {

// Registers small classes under a few module names and checks how ReflectionUtil turns a text into
// a class and then into a field, property or method, and what it throws when a step fails. The
// empty structs carry class names with "+" in different places; Texture carries the members to be
// looked up. Registration happens once and lasts for the whole process. The fixture resets Config
// alone, so a changed static field of Texture stays changed for later tests.
struct Nested {};
struct DeepNested {};
struct Shadow {};
struct Shadowed {};
struct Other {};

class Texture {
 public:
  int32_t width_ = 4;
  int32_t height_ = 2;
  // One test sets this to 7 and nothing sets it back, so no other test should count on 0.
  static inline int32_t created_ = 0;
  static inline String engine_ = u"stage";

  void Resize(int32_t w, int32_t h) {
    width_ = w;
    height_ = h;
  }
  // The casts cut off the fraction: a height of 3 at scale 0.5 becomes 1.
  void Resize(float scale) {
    width_ = static_cast<int32_t>(static_cast<float>(width_) * scale);
    height_ = static_cast<int32_t>(static_cast<float>(height_) * scale);
  }
  int32_t Area() const { return width_ * height_; }
  static String Describe() { return u"texture"; }
  // Gives a null object so that a typed call can be checked with an empty result.
  static std::shared_ptr<Texture> Make() { return nullptr; }

  String label() const { return label_; }
  void SetLabel(String v) { label_ = std::move(v); }

 private:
  String label_ = u"none";
};

// The fixed underlying type lets a number without an enumerator, such as 9, be held without
// undefined behaviour.
enum class Filter : int32_t { Point = 0, Bilinear = 1 };

void RegisterOnce() {
  static const bool done = [] {
    // Resize is overloaded, so each registration needs a cast to choose one. Area is registered as
    // a property and as a method, and engine_ as the non-public field hidden_ and the public
    // property Engine, so one name or one variable can be reached by different lookups.
    ClassBuilder<Texture>(u"Engine", u"Engine.Render.Texture")
        .Field(u"width_", &Texture::width_)
        .Field(u"height_", &Texture::height_)
        .StaticField(u"created_", &Texture::created_)
        .StaticField(u"hidden_", &Texture::engine_, MemberFlags().NonPublic())
        .StaticProperty(
            u"Engine", [] { return Texture::engine_; }, [](String v) { Texture::engine_ = v; })
        .Property(u"Label", &Texture::label, &Texture::SetLabel)
        .Property(u"Area", &Texture::Area)
        .Method(u"Resize", static_cast<void (Texture::*)(int32_t, int32_t)>(&Texture::Resize))
        .Method(u"Resize", static_cast<void (Texture::*)(float)>(&Texture::Resize))
        .Method(u"Area", &Texture::Area)
        .StaticMethod(u"Describe", &Texture::Describe)
        .StaticMethod(u"Make", &Texture::Make)
        .Register();
    EnumBuilder<Filter>(u"Engine", u"Engine.Render.Filter").Register();
    ClassBuilder<Nested>(u"Mod", u"X.Y+Z").Register();
    ClassBuilder<DeepNested>(u"Mod", u"P+Q+R").Register();
    // This class and the next differ in the last separator alone, so a lookup of S.T.U shows which
    // form is tried first.
    ClassBuilder<Shadow>(u"Mod", u"S.T.U").Register();
    ClassBuilder<Shadowed>(u"Mod", u"S.T+U").Register();
    ClassBuilder<Config>(u"ardel", u"ardel.stage.Config").StaticFields(Config::Fields()).Register();
    // MapModule redirects the leading part of a class name, so EngineCore.Anything leads to
    // Engine. MapTypeModule below does so for one complete class name.
    ClassRegistry::Instance().MapModule(u"EngineCore", u"Engine");
    ClassRegistry::Instance().MapTypeModule(u"Imaging.Convert", u"Engine");
    return true;
  }();
  (void)done;
}

class ReflectionUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterOnce();
    Config::ResetToDefaults();
  }
  void TearDown() override { Config::ResetToDefaults(); }
};

template <class F>
String MissMessage(F&& f) {
  // Other exception types pass through and fail the test. The text returned when nothing is thrown
  // matches none of the expected messages.
  try {
    f();
  } catch (const MissingMemberException& e) {
    return e.Message();
  }
  return u"(no failure)";
}

TEST_F(ReflectionUtilTest, ClassNamesFindTheirModuleAndRetryNestedForms) {
  // Without brackets, the part before the first dot names the module, here Engine.
  EXPECT_EQ(ReflectionUtil::GetType(u"Engine.Render.Texture").FullName(), u"Engine.Render.Texture");
  EXPECT_EQ(ReflectionUtil::GetType(u"[Engine] Engine.Render.Texture").Module(), u"Engine");
  EXPECT_EQ(ReflectionUtil::GetType(u"[Engine]Engine.Render.Texture").Module(), u"Engine");
  // A.B.C, then A.B+C, then A+B+C.
  EXPECT_EQ(ReflectionUtil::GetType(u"[Mod] X.Y.Z").FullName(), u"X.Y+Z");
  // P.Q.R and P.Q+R are not registered, so the third form, P+Q+R, is the one that matches.
  EXPECT_EQ(ReflectionUtil::GetType(u"[Mod] P.Q.R").FullName(), u"P+Q+R");
  // S.T+U is registered too, but the plain name is tried first and wins.
  EXPECT_EQ(ReflectionUtil::GetType(u"[Mod] S.T.U").FullName(), u"S.T.U");
  // Module alias and per-class module.
  EXPECT_EQ(ReflectionUtil::GetAssembly(u"EngineCore.Anything"), u"Engine");
  EXPECT_EQ(ReflectionUtil::GetAssembly(u"Imaging.Convert"), u"Engine");
  // The bracketed module overrides the one in the class name. GetAssembly does not ask whether the
  // module holds the class; Mod has no Engine.Render.Texture.
  EXPECT_EQ(ReflectionUtil::GetAssembly(u"[Mod] Engine.Render.Texture"), u"Mod");
}

TEST_F(ReflectionUtilTest, MissesCarryTheirMessages) {
  // A miss names the step that failed. Class misses give the name without its brackets, and member
  // misses give the class as it was found, so [Mod] X.Y.Z with Size reports X.Y+Z.Size. Crop(int)
  // is reported without its argument list. GetValue tries a field and then a property, so its
  // message is the one for properties.
  struct Case {
    const char* what;
    std::function<void()> call;
    String message;
  };
  // clang-format off
  const Case cases[] = {
      {"unknown module", [] { ReflectionUtil::GetType(u"Nowhere.Thing"); }, u"DLLが見つかりません:Nowhere"},
      {"unknown bracketed module", [] { ReflectionUtil::GetType(u"[Gone] X.Y.Z"); }, u"DLLが見つかりません:Gone"},
      {"unknown class", [] { ReflectionUtil::GetType(u"[Mod] X.Y.Q"); }, u"クラスが見つかりません:X.Y.Q"},
      {"no dot", [] { ReflectionUtil::GetType(u"Engine"); }, u"クラスが見つかりません:Engine"},
      {"no dot, bracketed", [] { ReflectionUtil::GetType(u"[Mod] Z"); }, u"クラスが見つかりません:Z"},
      {"field", [] { ReflectionUtil::GetField(u"Engine.Render.Texture", u"depth_"); },
       u"フィールド名が見つかりません:Engine.Render.Texture.depth_"},
      {"non-public field", [] { ReflectionUtil::GetField(u"Engine.Render.Texture", u"hidden_"); },
       u"フィールド名が見つかりません:Engine.Render.Texture.hidden_"},
      {"property", [] { ReflectionUtil::GetProperty(u"[Mod] X.Y.Z", u"Size"); },
       u"プロパティ名が見つかりません:X.Y+Z.Size"},
      {"method", [] { ReflectionUtil::GetMethod(u"Engine.Render.Texture", u"Crop(int)"); },
       u"メソッド名が見つかりません:Engine.Render.Texture.Crop"},
      {"method by arguments",
       [] { ReflectionUtil::GetMethod(u"Engine.Render.Texture", u"Resize", {Object(int32_t{1})}); },
       u"メソッド名が見つかりません:Engine.Render.Texture.Resize"},
      {"value neither field nor property", [] { ReflectionUtil::GetValue(u"Engine.Render.Texture", u"Nothing"); },
       u"プロパティ名が見つかりません:Engine.Render.Texture.Nothing"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(MissMessage(c.call), c.message) << c.what;
}

TEST_F(ReflectionUtilTest, MethodsMatchSignaturesByArgumentTypes) {
  auto tex = std::make_shared<Texture>();
  // The argument types can stand in the name, in the list of values, or in both as here.
  const auto& byInts =
      ReflectionUtil::GetMethod(u"Engine.Render.Texture", u"Resize(int,int)", {Object(int32_t{8}), Object(int32_t{3})});
  EXPECT_EQ(byInts.Parameters().size(), 2u);
  ReflectionUtil::Invoke(tex, u"Resize(int,int)", {Object(int32_t{8}), Object(int32_t{3})});
  EXPECT_EQ(tex->Area(), 24);
  // The float argument selects the scaling overload: 8 by 3 at 0.5 becomes 4 by 1, which is why
  // Area gives 4 below.
  ReflectionUtil::Invoke(tex, u"Resize", {Object(0.5f)});
  EXPECT_EQ(tex->width_, 4);
  EXPECT_EQ(ReflectionUtil::Invoke<int32_t>(tex, u"Area"), 4);
  // A static method without arguments; a null object result stays null.
  EXPECT_EQ(ReflectionUtil::Invoke<String>(u"Engine.Render.Texture", u"Describe"), u"texture");
  EXPECT_EQ(ReflectionUtil::Invoke<std::shared_ptr<Texture>>(u"Engine.Render.Texture", u"Make"), nullptr);
  // A null argument cannot choose a signature.
  EXPECT_THROW(ReflectionUtil::GetMethod(u"Engine.Render.Texture", u"Resize", {Object(), Object()}),
               ArgumentNullException);
  // Found without arguments, called with the wrong count.
  EXPECT_THROW(ReflectionUtil::Invoke(tex, u"Resize"), ArgumentException);
  // An instance method through the static form has no object.
  EXPECT_THROW(ReflectionUtil::Invoke(u"Engine.Render.Texture", u"Area"), ArgumentNullException);
}

TEST_F(ReflectionUtilTest, ValuesFallBackFromFieldToProperty) {
  auto tex = std::make_shared<Texture>();
  EXPECT_EQ(ReflectionUtil::GetValue<int32_t>(tex, u"width_"), 4);
  // No field is called Area, so the property is read: 4 times 2 on a new texture.
  EXPECT_EQ(ReflectionUtil::GetValue<int32_t>(tex, u"Area"), 8);  // a property only
  // The static form takes a class name in place of an object and falls back to the property in the
  // same way.
  EXPECT_EQ(ReflectionUtil::GetValue<String>(u"Engine.Render.Texture", u"Engine"), u"stage");
  ReflectionUtil::SetValue(tex, u"Label", Object(String(u"sky")));
  EXPECT_EQ(tex->label(), u"sky");
  ReflectionUtil::SetValue(u"Engine.Render.Texture", u"created_", Object(int32_t{7}));
  EXPECT_EQ(Texture::created_, 7);
  // A read-only property fails to be written with the property's failure.
  EXPECT_THROW(ReflectionUtil::SetValue(tex, u"Area", Object(int32_t{1})), InvalidOperationException);
  // The wrong result type is a cast error; so is a value of the wrong type.
  EXPECT_THROW(ReflectionUtil::GetValue<int64_t>(tex, u"width_"), InvalidCastException);
  // Values are not converted: an int32_t does not widen to int64_t on reading, nor does a number
  // become text on writing.
  EXPECT_THROW(ReflectionUtil::SetValue(tex, u"Label", Object(int32_t{3})), InvalidCastException);
}

TEST_F(ReflectionUtilTest, ConfigFieldsAreReachedThroughTheirTable) {
  EXPECT_TRUE(ReflectionUtil::GetValue<bool>(u"ardel.stage.Config", u"PRINT"));
  // The write goes through the table to the static variable itself, so Config::PID shows it at
  // once, and TearDown has to reset it.
  ReflectionUtil::SetValue(u"ardel.stage.Config", u"PID", Object(int32_t{31}));
  EXPECT_EQ(Config::PID, 31);
  // Bookkeeping fields of the table are not public.
  EXPECT_THROW(ReflectionUtil::GetField(u"ardel.stage.Config", u"platform_"), MissingMemberException);
}

TEST_F(ReflectionUtilTest, EnumerationsAreMadeFromNumbers) {
  EXPECT_EQ(ReflectionUtil::GetEnum<Filter>(u"Engine.Render.Filter", 1), Filter::Bilinear);
  // Filter has no enumerator for 9; the number is kept and not refused.
  EXPECT_EQ(static_cast<int32_t>(ReflectionUtil::GetEnum<Filter>(u"Engine.Render.Filter", 9)), 9);
  // The class exists but is no enumeration, so this is an argument error and not a missing member.
  EXPECT_THROW(ReflectionUtil::GetEnum(u"Engine.Render.Texture", 1), ArgumentException);
}

TEST_F(ReflectionUtilTest, InstanceMembersNeedAnObjectOfTheirClass) {
  const auto& width = ReflectionUtil::GetField(u"Engine.Render.Texture", u"width_");
  // A null object and an object of another class fail with different exceptions, both before the
  // field is read.
  EXPECT_THROW(width.GetValue(ObjectRef()), ArgumentNullException);
  EXPECT_THROW(width.GetValue(std::make_shared<Nested>()), ArgumentException);
  // int32_t was never registered as a class, so the lookup ends as a miss before the name x
  // matters.
  EXPECT_THROW(ReflectionUtil::GetValue(std::make_shared<int32_t>(1), u"x"), MissingMemberException);
}

TEST_F(ReflectionUtilTest, TheRegistryRefusesDuplicates) {
  // The name is taken, though Other itself is new. The next line is the reverse: a new name for a
  // type that is already registered.
  EXPECT_THROW(ClassBuilder<Other>(u"Mod", u"X.Y+Z").Register(), ArgumentException);
  EXPECT_THROW(ClassBuilder<Texture>(u"Else", u"Else.Texture").Register(), ArgumentException);
}

}  // namespace

}  // namespace reflection_util_test
