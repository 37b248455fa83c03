// The roads that are a fixed list of steps, each kept as a file of its own
// (tests/program/roads/<road>.toml) and played by one runner: the program's
// real start on a kept store, then at the frames each step names a click at
// a point or on a touch area, a key, the top form expected, the pixels of a
// colour looked for in a box, a frame kept as a picture, or the end of the
// run. Frames are counted on two clocks: `title` from the first frame the
// title is on top (0), `town` from the first frame the town is (1). A
// step's failure names its road's file and line. Everything is done by SDL
// events pushed into the host's queue; ARDEL_KEEP_CAPTURE=<folder> keeps
// the frames the steps keep.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "framework/io/runtime/Dialog.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/templates/MenuBase.h"
#include "tests/program/PushedInput.h"
#include "tests/program/RoadExpectations.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;
namespace road = ardel::testing::road;

namespace step_road {

// One step: what it does at its frame of its clock.
struct Step {
  std::string where;  // its place in its file
  bool town = false;  // its clock
  int32_t at = 0;
  enum class Does { Click, Area, Key, Top, Look, Keep, Quit } does = Does::Quit;
  int32_t x = 0, y = 0, area = 0;
  SDL_Keycode key = SDLK_UNKNOWN;
  std::string top, why, keep;
  // A look: a box of a window of the game's layout centred in the frame
  // (in the layout's pixels, counted more than `moreThan` each a pixel of
  // the layout), or the band beside a centred layout of that width, of
  // whose pixels more than `share` pass.
  std::string look;
  road::Colour is = nullptr;
  int32_t windowW = 0, windowH = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0, moreThan = 0;
  std::string beside;
  double share = 0;
};

struct Road {
  std::string name;
  bool golden = true;  // the store: the kept town in slot 1, else a first start's notice seen
  int32_t giveUp = 600;
  // The title continues slot 1 by the kept taps (its start, the slot,
  // "つづきから"), and the town's clock starts once the town is open.
  bool continues = false;
  bool noFrameworkDialog = false;  // no framework dialog opens in the whole run
  std::vector<Step> steps;
};

// The main menu's buttons by their ids' names (MENU_BUTTON_ID, in its
// order), and the touch areas of its buttons.
// clang-format off
const char* const kMenuButtons[] = {
    "NONE", "BUILD", "MAIN_1", "TOWN_RANK", "MISSION", "REQUEST", "ITEM_LIST", "MAIN_4", "SHOP", "STOCK_PRICE",
    "MEDAL", "TOURIST_INFO", "MAIN_2", "TOWN_INFO", "PRECITIZEN_BOOK", "CITIZEN_LIST", "RETIRE_LIST",
    "BUILDING_LIST", "REBUILDING_LIST", "MATCHING_LIST", "MAIN_3", "ARDELPLAZA", "SETTINGS", "MANUAL",
    "HIGH_SCORE", "TERMINATE_GAME",
};
// clang-format on
static_assert(std::size(kMenuButtons) == static_cast<size_t>(RuDoviRediro::MENU_BUTTON_ID::MAX));
constexpr int32_t kMenuArea = 0x30000;

std::vector<Step> StepsOf(const fs::path& file, const toml::node& node) {
  const toml::table* s = node.as_table();
  if (s == nullptr) throw road::BadEntry(road::Where(file, node) + ": a step is a table");
  std::vector<Step> out;
  Step base;
  base.where = road::Where(file, node);
  const bool title = s->contains("title"), town = s->contains("town");
  if (title == town) throw road::BadEntry(base.where + ": a step gives either title = N or town = N");
  base.town = town;
  base.at = road::Int(file, *s->get(town ? "town" : "title"), "the frame");
  base.why = (*s)["why"].value_or(std::string());
  bool any = false;
  auto add = [&](Step step) {
    out.push_back(std::move(step));
    any = true;
  };
  if (s->contains("click")) {
    const std::vector<int32_t> p = road::Ints(file, *s, "click");
    if (p.size() != 2) throw road::BadEntry(base.where + ": click is [x, y]");
    Step c = base;
    c.does = Step::Does::Click, c.x = p[0], c.y = p[1];
    add(c);
  }
  if (const toml::node* area = s->get("area")) {
    Step c = base;
    c.does = Step::Does::Area, c.area = road::Int(file, *area, "area");
    add(c);
  }
  if (const toml::node* menu = s->get("menu")) {
    const std::string name = road::Text(file, *menu, "menu");
    const auto button = std::find(std::begin(kMenuButtons), std::end(kMenuButtons), name);
    if (button == std::end(kMenuButtons)) throw road::BadEntry(base.where + ": no menu button named " + name);
    Step c = base;
    c.does = Step::Does::Area, c.area = kMenuArea | static_cast<int32_t>(button - std::begin(kMenuButtons));
    add(c);
  }
  if (const toml::node* key = s->get("key")) {
    Step c = base;
    c.does = Step::Does::Key, c.key = SDL_GetKeyFromName(road::Text(file, *key, "key").c_str());
    if (c.key == SDLK_UNKNOWN) throw road::BadEntry(base.where + ": no key of that name");
    add(c);
  }
  if (const toml::node* top = s->get("top")) {
    Step c = base;
    c.does = Step::Does::Top, c.top = road::Text(file, *top, "top");
    add(c);
  }
  if (const toml::node* keep = s->get("keep")) {
    Step c = base;
    c.does = Step::Does::Keep, c.keep = road::Text(file, *keep, "keep");
    add(c);
  }
  if (const toml::node* look = s->get("look")) {
    Step c = base;
    c.does = Step::Does::Look, c.look = road::Text(file, *look, "look");
    const std::string colour = (*s)["colour"].value_or(std::string());
    const auto is = road::kColours.find(colour);
    if (is == road::kColours.end()) throw road::BadEntry(base.where + ": no colour named \"" + colour + "\"");
    c.is = is->second;
    c.beside = (*s)["beside"].value_or(std::string());
    if (!c.beside.empty()) {
      if (c.beside != "left" && c.beside != "right") throw road::BadEntry(base.where + ": beside is left or right");
      c.windowW = (*s)["layout"].value_or(0);
      c.share = (*s)["more_than_share"].value_or(0.0);
      if (c.windowW <= 0 || c.share <= 0)
        throw road::BadEntry(base.where + ": a band gives layout and more_than_share");
    } else {
      const std::vector<int32_t> w = road::Ints(file, *s, "window"), b = road::Ints(file, *s, "box");
      if (w.size() != 2 || b.size() != 4) throw road::BadEntry(base.where + ": window is [w, h], box [x0, y0, x1, y1]");
      c.windowW = w[0], c.windowH = w[1], c.x0 = b[0], c.y0 = b[1], c.x1 = b[2], c.y1 = b[3];
      c.moreThan = road::Int(file, *s->get("more_than"), "more_than");
    }
    add(c);
  }
  if ((*s)["quit"].value_or(false)) {
    Step c = base;
    c.does = Step::Does::Quit;
    add(c);
  }
  if (!any) throw road::BadEntry(base.where + ": the step does nothing");
  return out;
}

Road ReadRoad(const fs::path& file) {
  const toml::table doc = road::ReadFile(file);
  Road r;
  r.name = file.stem().string();
  const std::string store = doc["store"].value_or(std::string("golden"));
  if (store != "golden" && store != "starting")
    throw road::BadEntry(file.filename().string() + ": store is \"golden\" or \"starting\"");
  r.golden = store == "golden";
  r.giveUp = doc["give_up"].value_or(600);
  r.continues = doc["continue"].value_or(false);
  r.noFrameworkDialog = doc["no_framework_dialog"].value_or(false);
  for (const toml::node& n : road::Array(file, doc["steps"], "steps", doc)) {
    for (Step& s : StepsOf(file, n)) r.steps.push_back(std::move(s));
  }
  return r;
}

// The roads' files, by name.
std::vector<fs::path> RoadFiles() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(ARDEL_ROADS_DIR)))
    if (e.path().extension() == ".toml") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// A case's name from its file's: "entry-screens" is EntryScreens.
std::string CaseName(const fs::path& file) {
  std::string out;
  bool up = true;
  for (char c : file.stem().string()) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      up = true;
      continue;
    }
    out += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    up = false;
  }
  return out;
}

class StepRoadTest : public PushedInputTest, public ::testing::WithParamInterface<fs::path> {
 protected:
  void Look(const Step& s, const stage::ui::RgbaPixels& p) {
    ASSERT_GT(p.width, 0) << s.where << ": the frame was read";
    const int32_t k = p.width / surface::GameView::GetInstance()->GetGameWidth();
    if (!s.beside.empty()) {
      const int32_t side = (p.width - s.windowW * k) / 2;
      ASSERT_GT(side, 0) << s.where << ": a game area wider than the layout";
      const int32_t x0 = s.beside == "left" ? 0 : p.width - side;
      const int64_t area = static_cast<int64_t>(side) * p.height;
      EXPECT_GT(CountPixels(p, x0, 0, x0 + side, p.height, s.is),
                static_cast<int64_t>(static_cast<double>(area) * s.share))
          << s.where << ": " << s.look;
      return;
    }
    const int32_t wx = (p.width - s.windowW * k) / 2, wy = (p.height - s.windowH * k) / 2;
    EXPECT_GT(CountPixels(p, wx + s.x0 * k, wy + s.y0 * k, wx + s.x1 * k, wy + s.y1 * k, s.is), s.moreThan * k * k)
        << s.where << ": " << s.look;
  }
};

TEST_P(StepRoadTest, TheRoadMeetsEachOfItsSteps) {
  const Road r = ReadRoad(GetParam());
  SCOPED_TRACE("road " + r.name);
  LayStore(r.golden ? GoldenStore() : StartingStore());
  int32_t title = -1, town = -1;
  bool lastTown = false;
  for (const Step& s : r.steps) lastTown = lastTown || s.town;
  bool looks = false, frameworkDialog = false;
  for (const Step& s : r.steps) looks = looks || s.does == Step::Does::Look;
  // A road that looks at no picture draws none (a kept one is drawn).
  if (!looks) ReadNoScreen();
  const bool keeps = std::getenv("ARDEL_KEEP_CAPTURE") != nullptr;
  Player player;
  ContinuedTown opener;
  Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
    if (title < 0 && top != u"TitleForm") return;
    ++title;
    frameworkDialog = frameworkDialog || stage::ui::Dialog::Current() != nullptr;
    if (r.continues) {
      const int32_t now = opener.Frame(top, host, player, r.giveUp);
      if (now >= 1) town = now;
    } else {
      if (town < 0 && top == u"GameForm") town = 0;
      if (town >= 0) ++town;
      if (town < 0 && lastTown && title == r.giveUp) host.Quit();
    }
    stage::ui::RgbaPixels frame;
    int32_t frameAt = -1;
    for (const Step& s : r.steps) {
      const int32_t now = s.town ? town : title;
      if (now < 0) continue;
      switch (s.does) {
        case Step::Does::Click:
          player.Click(s.at, now, s.x, s.y);
          break;
        case Step::Does::Area:
          player.ClickArea(s.at, now, s.area);
          break;
        case Step::Does::Key:
          player.Key(s.at, now, s.key);
          break;
        default:
          break;
      }
      if (now != s.at) continue;
      if ((s.does == Step::Does::Look || (s.does == Step::Does::Keep && keeps)) && frameAt != now) {
        frame = host.Device()->ReadScreen();
        frameAt = now;
      }
      if (s.does == Step::Does::Top) {
        EXPECT_EQ(String(top).ToUtf8(), s.top) << s.where << ": the top form at " << (s.town ? "town" : "title")
                                               << " frame " << s.at << (s.why.empty() ? "" : ": " + s.why);
      }
      if (s.does == Step::Does::Keep) KeepCapture(frame, s.keep);
      if (s.does == Step::Does::Look) Look(s, frame);
      if (s.does == Step::Does::Quit) host.Quit();
    }
  });
  if (lastTown) {
    ASSERT_GE(town, 0) << "the continued town opened";
  }
  if (r.noFrameworkDialog) {
    EXPECT_FALSE(frameworkDialog) << r.name << ": a framework dialog opened";
  }
  for (const Step& s : r.steps) {
    const int32_t reached = s.town ? town : title;
    EXPECT_GE(reached, s.at) << s.where << ": the run ended before the step's frame";
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, StepRoadTest, ::testing::ValuesIn(RoadFiles()),
                         [](const ::testing::TestParamInfo<fs::path>& i) { return CaseName(i.param); });

}  // namespace step_road
