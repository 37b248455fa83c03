// The screen runtime's symmetric serializer reading a screen's saved state:
// scalars, texts, arrays, nested arrays, lists, dictionaries and objects by
// registered class name, in one object's field order. A stream that knows
// its length and one that does not take or refuse the same bytes and read
// the same state; a state read writes itself back in a form that reads to
// the same state.
#include <map>
#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/Vector.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/forms/templates/SaveOrLoad.h"
#include "game/forms/templates/SerialClassRegistry.h"
#include "tests/framework/io/stream/StreamTestSupport.h"
#include "tests/fuzz/support/FuzzTarget.h"

namespace fuzz_screen_serializer {

using ardel::Array;
using ardel::ByteArray;
using ardel::String;
using ardel::java::io::ByteArrayInputStream;
using ardel::java::io::ByteArrayOutputStream;
using ardel::RuDoviRediro::SaveOrLoad;
using ardel::RuDoviRediro::SerialClassRegistry;
using ardel::RuDoviRediro::SerialStream;

enum class Mood : int32_t { Calm = 0, Glad = 1, Cross = 7 };

// Stand-ins of classes that travel by name; Stray is registered but is no
// Widget, so asking for it as one must be refused.
struct Widget {
  virtual ~Widget() = default;
};
struct Button : Widget {};
struct Label : Widget {};
struct Stray {
  virtual ~Stray() = default;
};
struct Bare {
  int32_t v = 3;
};

void RegisterClasses() {
  static const bool registered = [] {
    SerialClassRegistry::Register<Button, Widget>(u"Town.Button");
    SerialClassRegistry::Register<Label, Widget>(u"Town.Label");
    SerialClassRegistry::Register<Stray>(u"Town.Stray");
    return true;
  }();
  (void)registered;
}

// A screen's state, every field form once, listed once for both directions.
struct Screen {
  int32_t i32 = 0;
  int64_t i64 = 0;
  int16_t i16 = 0;
  float f = 0;
  bool b = false;
  String s = String::Empty();
  ardel::stage::m3d4::util3d::Vector3D v3;
  ardel::RuDoviRediro::Vec2Int vi;
  ardel::RuDoviRediro::Vec2Float vf;
  Mood mood = Mood::Calm;
  Array<int32_t> ints;
  Array<int64_t> longs;
  Array<bool> flags = Array<bool>(0);
  Array<String> texts = Array<String>(0);
  Array<Mood> moods = Array<Mood>(0);
  Array<Array<int32_t>> grid;
  Array<Array<Mood>> moodGrid = Array<Array<Mood>>(3);
  std::vector<int32_t> intList;
  std::vector<String> textList;
  std::vector<int64_t> longList;
  std::vector<Mood> moodList;
  std::vector<Bare> bareList;
  ardel::java::util::Vector<int32_t> vec;
  std::map<int32_t, bool> flagMap;
  std::map<Mood, int64_t> longMap;
  std::map<int32_t, float> floatMap;
  std::map<int32_t, int32_t> intMap;
  Array<std::map<int32_t, Mood>> maps = Array<std::map<int32_t, Mood>>(2);
  std::map<int32_t, std::shared_ptr<Widget>> instances;
  std::shared_ptr<Widget> widget;
  std::vector<std::shared_ptr<Widget>> widgets;
  std::map<Mood, std::shared_ptr<Widget>> widgetMap;

  void SaveOrLoad(SerialStream st) {
    SaveOrLoad::Set(st, i32);
    SaveOrLoad::Set(st, i64);
    SaveOrLoad::Set(st, i16);
    SaveOrLoad::Set(st, f);
    SaveOrLoad::Set(st, b);
    SaveOrLoad::Set(st, s);
    SaveOrLoad::Set(st, v3);
    SaveOrLoad::Set(st, vi);
    SaveOrLoad::Set(st, vf);
    SaveOrLoad::Set(st, mood);
    SaveOrLoad::Set(st, ints);
    SaveOrLoad::Set(st, longs);
    SaveOrLoad::Set(st, flags);
    SaveOrLoad::Set(st, texts);
    SaveOrLoad::Set(st, moods);
    SaveOrLoad::Set(st, grid);
    SaveOrLoad::Set(st, moodGrid);
    SaveOrLoad::Set(st, intList);
    SaveOrLoad::Set(st, textList);
    SaveOrLoad::Set(st, longList);
    SaveOrLoad::Set(st, &moodList, true);
    SaveOrLoad::Set(st, bareList);
    SaveOrLoad::Set(st, vec);
    SaveOrLoad::Set(st, flagMap);
    SaveOrLoad::Set(st, longMap);
    SaveOrLoad::Set(st, floatMap);
    SaveOrLoad::Set(st, &intMap);
    SaveOrLoad::Set(st, maps);
    SaveOrLoad::SetInstance(st, instances);
    SaveOrLoad::SetWithClassName(st, widget);
    SaveOrLoad::SetWithClassName(st, &widgets);
    SaveOrLoad::SetWithClassName(st, widgetMap);
  }
};

std::vector<uint8_t> Written(Screen& screen) {
  ByteArrayOutputStream out;
  screen.SaveOrLoad(out);
  return out.ToByteArray().ToVector();
}

ardel::fuzz::Seeds Seeds() {
  RegisterClasses();
  ardel::fuzz::Seeds seeds;
  Screen empty;
  seeds.push_back(ByteArray::FromVector(Written(empty)));
  Screen full;
  full.i32 = -5;
  full.i64 = int64_t{1} << 40;
  full.i16 = -2;
  full.f = 1.5f;
  full.b = true;
  full.s = u"島の町";
  full.vi = {3, 4};
  full.vf = {0.25f, -1.0f};
  full.mood = Mood::Cross;
  full.ints = Array<int32_t>({1, -1, 7});
  full.longs = Array<int64_t>({-9});
  full.flags = Array<bool>({true, false});
  full.texts = Array<String>({u"a", String(), u""});
  full.moods = Array<Mood>({Mood::Glad});
  full.grid = Array<Array<int32_t>>({Array<int32_t>({1, 2}), Array<int32_t>(), Array<int32_t>(0)});
  full.moodGrid[0] = Array<Mood>({Mood::Glad, Mood::Cross});
  full.intList = {4, 5};
  full.textList = {u"x", String()};
  full.longList = {int64_t{-1}};
  full.moodList = {Mood::Cross};
  full.bareList.resize(2);
  full.vec.AddElement(9);
  full.flagMap = {{1, true}, {-3, false}};
  full.longMap = {{Mood::Glad, 77}};
  full.floatMap = {{2, 0.5f}};
  full.intMap = {{0, 0}};
  full.maps[1] = {{5, Mood::Glad}};
  full.instances = {{8, std::make_shared<Button>()}};
  full.widget = std::make_shared<Label>();
  full.widgets = {std::make_shared<Button>(), std::make_shared<Label>()};
  full.widgetMap = {{Mood::Calm, std::make_shared<Button>()}, {Mood::Glad, nullptr}};
  seeds.push_back(ByteArray::FromVector(Written(full)));
  return seeds;
}

// Reads `bytes` into a fresh screen; answers whether they were taken and,
// when they were, what the screen then writes.
bool ReadScreen(const std::vector<uint8_t>& bytes, bool forward, std::vector<uint8_t>& written) {
  Screen screen;
  try {
    if (forward) {
      auto in = ardel::testing::ForwardOnly(bytes, 7);
      screen.SaveOrLoad(*in);
    } else {
      ByteArrayInputStream in(ByteArray::FromVector(bytes));
      screen.SaveOrLoad(in);
    }
  } catch (const ardel::Exception&) {
    written.clear();
    return false;
  }
  written = Written(screen);
  return true;
}

void One(const ByteArray& input) {
  RegisterClasses();
  const std::vector<uint8_t> bytes = input.ToVector();
  std::vector<uint8_t> known, forward;
  const bool knownTaken = ReadScreen(bytes, false, known);
  const bool forwardTaken = ReadScreen(bytes, true, forward);
  ardel::fuzz::Check(knownTaken == forwardTaken, "both streams take or refuse the same bytes");
  ardel::fuzz::Check(known == forward, "both streams read the same state");
  if (!knownTaken) return;
  // A text that holds U+FFFD reads back by the text decoder's rule (as
  // Shift_JIS when it decodes cleanly so), so the written form settles only
  // after one round.
  std::vector<uint8_t> settled, again;
  ardel::fuzz::Check(ReadScreen(known, false, settled), "a written state reads back");
  ardel::fuzz::Check(ReadScreen(settled, false, again), "a written state reads back");
  ardel::fuzz::Check(again == settled, "a written state reads back to the same state");
}

}  // namespace fuzz_screen_serializer

ARDEL_FUZZ_TARGET(screen_serializer, fuzz_screen_serializer::Seeds, fuzz_screen_serializer::One);
