// The windows' close buttons in the running program (headless host, real
// packs): each screen that draws the ✕ is shown over the title, and a click
// on the drawn ✕ (SDL mouse events pushed into the host's queue) closes it
// as the back key does. The new game's setup and the manual, whose windows
// have no close button, register no back area for it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Data.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/main/SubFormGameStart.h"
#include "game/main/SubFormManual.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Rebuilding.h"
#include "game/screens/construction/ConstructionScreens.h"
#include "game/screens/construction/SubFormChipModelList.h"
#include "game/screens/construction/SubFormRebuilding.h"
#include "game/state/AppData.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace close_button_test {

void PushMouse(Uint32 type, int32_t x, int32_t y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

// The back key's touch area drawn this frame (the window's ✕), in game
// pixels.
struct Area {
  int32_t x, y, width, height;
};
std::optional<Area> BackArea() {
  const int32_t back = surface::GameView::VALUE_KEY | static_cast<int32_t>(RuDoviRediro::Key::ID::BACK);
  for (const auto& c : surface::GameView::GetInstance()->Components()) {
    if (c->id == surface::GameView::ID_KEYCLICK && c->value == back) return Area{c->x, c->y, c->width, c->height};
  }
  return std::nullopt;
}

struct Seen {
  bool backArea = false;    // the ✕'s area was registered
  bool closed = false;      // the screen closed after the click
  bool openBefore = false;  // it stood open until the click
};

class CloseButtonTest : public ardel::testing::ProgramFolderTest {
 protected:
  CloseButtonTest() : ProgramFolderTest("close-button") {}

  // Shows the screen `open` makes over the title; 30 frames later clicks
  // the centre of its ✕ and watches it for 30 frames more.
  Seen Run(const std::function<std::shared_ptr<stage::form::FormBase>()>& open) {
    stage::io::DataFolder::Set(folder_);
    stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    RegisterCommonScreens();
    RegisterConstructionScreens();
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.drawReadScreensOnly = true;
    o.fixedStep = true;
    o.frames = 3000;
    std::shared_ptr<platform::SdlHost> host;
    std::shared_ptr<stage::form::FormBase> shown;
    int32_t frames = 0;
    Seen seen;
    std::optional<Area> area;
    o.beforeFrame = [&](int32_t) {
      auto manager = FormManager::GetInstance();
      auto top = manager->GetTopForm();
      // The first start's notice, passed by a click on it.
      if (auto boot = AppSetup::frmBoot_; boot && top == boot) {
        auto sub = boot->BootSub();
        if (sub && sub->GetCurrentFrameEvent() == SubFormBoot::attention && ++frames % 20 == 0) {
          PushMouse(frames % 40 == 0 ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN, 320, 240);
        }
        return;
      }
      if (!shown && top && top == AppSetup::frmTitle_) {
        shown = open();
        manager->Push(top, shown);
        frames = 0;
        return;
      }
      if (!shown) return;
      ++frames;
      const int32_t s = 640 / surface::GameView::GetInstance()->GetGameWidth();
      if (frames == 30) {
        // ARDEL_KEEP_CAPTURE=<folder> keeps the screen as it stood.
        if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE")) {
          const std::string name = std::string(keep) + "/close-" + String(shown->GetTypeName()).ToUtf8() + ".png";
          platform::StbImageCodec().WritePng(host->Device()->ReadScreen(), String::FromUtf8(name));
        }
        area = BackArea();
        seen.backArea = area.has_value();
        seen.openBefore = manager->GetTopForm() == shown;
        if (!area) {
          host->Quit();
          return;
        }
        PushMouse(SDL_MOUSEBUTTONDOWN, (area->x + area->width / 2) * s, (area->y + area->height / 2) * s);
      }
      if (frames == 33 && area) {
        PushMouse(SDL_MOUSEBUTTONUP, (area->x + area->width / 2) * s, (area->y + area->height / 2) * s);
      }
      if (frames == 60) {
        seen.closed = manager->GetTopForm() == AppSetup::frmTitle_ &&
                      shown->GetProcessMode() == stage::form::FormModes::MODE_FINISH;
        host->Quit();
      }
    };
    host = std::make_shared<platform::SdlHost>(o);
    {
      platform::HostStartup startup(host, folder_);
      host->Run(app);
    }
    return seen;
  }
  // The bundled building types, with the cafe and the first tab found.
  static void FindSomeTypes() {
    AppData& app = AppData::GetInstance();
    if (app.chipModelList_.empty()) {
      for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
        if (!p) continue;
        auto m = std::make_shared<ChipModel>();
        m->Init(p);
        app.chipModelList_.push_back(m);
      }
    }
    for (const auto& m : app.chipModelList_) {
      if (m->data_->isOnLineup_ && m->data_->tab_ == 0) m->isFind_ = true;
    }
  }
};

TEST_F(CloseButtonTest, AClickOnTheDrawnCrossClosesTheScreen) {
  static std::shared_ptr<Map> map;
  struct Case {
    const char* name;
    std::function<std::shared_ptr<stage::form::FormBase>()> open;
  };
  const std::vector<Case> cases = {
      {"the build menu",
       [] {
         FindSomeTypes();
         return SubForm::Create<SubFormChipModelListSub>();
       }},
      {"the rebuild screen",
       [] {
         FindSomeTypes();
         map = std::make_shared<Map>();
         std::vector<std::shared_ptr<Rebuilding>> list;
         for (const auto& d : Data::GetInstance().rebuildingData().Slots()) {
           if (!d) continue;
           auto r = std::make_shared<Rebuilding>();
           r->data_ = d;
           list.push_back(r);
         }
         return SubForm::Create<SubFormRebuildingSub>(*map, ChipModel::GetInstance(3000), list, nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Seen seen = Run(c.open);
    EXPECT_TRUE(seen.backArea) << "the ✕ is drawn with its area";
    EXPECT_TRUE(seen.openBefore);
    EXPECT_TRUE(seen.closed) << "a click on the ✕ closes the screen";
    map.reset();
    TearDown();
    SetUp();
  }
}

// The new game's setup and the manual have no ✕: nothing is drawn for it
// and no back area registered.
TEST_F(CloseButtonTest, TheNewGameSetupAndTheManualHaveNoCross) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<stage::form::FormBase>()> open;
  };
  const std::vector<Case> cases = {
      {"the new game's setup",
       [] { return std::static_pointer_cast<stage::form::FormBase>(SubForm::Create<SubFormGameStartSub>(0, false)); }},
      {"the manual",
       [] { return std::static_pointer_cast<stage::form::FormBase>(SubForm::Create<SubFormManualSub>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Seen seen = Run(c.open);
    EXPECT_TRUE(seen.openBefore);
    EXPECT_FALSE(seen.backArea);
    TearDown();
    SetUp();
  }
}

}  // namespace close_button_test
