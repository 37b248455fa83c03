// The program wired whole: from its real start (its own set-up in
// program/main.cpp's order, the headless fixed-step host, an empty data
// folder) through the boot and the first start's notice, the title, a new
// game on the bundled map and the town, where the build menu's vacant house
// is bought and placed beside the main road, the main menu's entries are
// opened in turn and the town runs on past its first season's end, so that
// the days', the time zones' and the season's events are called (a screen
// that neither the back key nor its "戻る" closes ends the tour and the run,
// with a note). All input is SDL events pushed through the host, the first
// start's notice taken by a click on its button.
//
// Every built-in default the run served (a seam left on its default, or a
// default member body of an installed seam) and every screen asked for by
// name with no maker must be on the list of intended defaults
// (tests/program/intended-defaults.toml) with its reason; an entry waiting
// for a subsystem already built fails, and so does a stale entry (a listed
// default of an installed seam that never served, a listed screen that is
// registered). The companion case holds every seam the sources declare to
// the same list: installed in the run or listed.
//
// ARDEL_WIRING_TRACE=1 prints the top form at each step of the run,
// ARDEL_WIRING_CAPTURE=<folder> writes a picture at each step, and
// ARDEL_WIRING_SERVED=1 prints everything served by default.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"
#include "framework/online/ServiceShell.h"
#include "game/data/Define.h"
#include "game/hud/MenuSub.h"
#include "game/main/BootForm.h"
#include "game/main/SubFormBoot.h"
#include "game/state/AppData.h"
#include "game/state/Menu.h"
#include "game/state/services/ScreenRegistry.h"
#include "tests/program/ProgramReplay.h"
#include "tests/program/WiringList.h"

using namespace ardel::testing::replay;
namespace wiring = ardel::testing::wiring;

namespace {

using B = RuDoviRediro::MENU_BUTTON_ID;

// Pushes a left click at (x, y) of the 640 x 480 window: the button goes
// down now and up `held` frames later (PendingUps).
struct Input {
  struct Up {
    int32_t frame;
    SDL_Event event;
  };
  std::vector<Up> ups;

  void Click(int32_t frame, int32_t x, int32_t y) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = x, move.motion.y = y;
    SDL_PushEvent(&move);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x, e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    ups.push_back({frame + 3, e});
  }
  void Key(int32_t frame, SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    ups.push_back({frame + 2, e});
  }
  void Release(int32_t frame) {
    for (auto it = ups.begin(); it != ups.end();) {
      if (it->frame <= frame) {
        SDL_PushEvent(&it->event);
        it = ups.erase(it);
      } else {
        ++it;
      }
    }
  }
};

// The main menu's entries as a player reaches them with the keys: the top
// column's index and, for a group, the visible child's index (-1: the top
// entry itself), with the entry's button.
struct MenuPath {
  int32_t top, child;
  B button;
};
// The top column's entries (the groups and the build entry are always shown).
constexpr int32_t kTopEntries = 5;
std::string MenuEntryName(const MenuPath& p) {
  return "entry " + std::to_string(p.top) + "." + std::to_string(p.child) + " (button " +
         std::to_string(static_cast<int32_t>(p.button)) + ")";
}
std::vector<MenuPath> VisibleMenuPaths() {
  // The menu's columns (the menu template's order).
  // clang-format off
  const std::vector<std::pair<B, std::vector<B>>> columns = {
      {B::BUILD, {}},
      {B::MAIN_1, {B::TOWN_RANK, B::MISSION, B::REQUEST, B::ITEM_LIST}},
      {B::MAIN_4, {B::SHOP, B::STOCK_PRICE, B::MEDAL, B::TOURIST_INFO}},
      {B::MAIN_2,
       {B::TOWN_INFO, B::PRECITIZEN_BOOK, B::CITIZEN_LIST, B::RETIRE_LIST, B::BUILDING_LIST, B::REBUILDING_LIST,
        B::MATCHING_LIST}},
      {B::MAIN_3, {B::ARDELPLAZA, B::SETTINGS, B::MANUAL, B::HIGH_SCORE, B::TERMINATE_GAME}},
  };
  // clang-format on
  std::vector<MenuPath> paths;
  for (int32_t top = 0; top < static_cast<int32_t>(columns.size()); ++top) {
    const auto& [group, children] = columns[static_cast<size_t>(top)];
    if (children.empty()) paths.push_back({top, -1, group});
    int32_t visible = 0;
    for (B child : children) {
      const int32_t type = MenuSub::GetMenuType(child);
      bool shown = false;
      for (const Menu::Item& item : Menu::LIST())
        if (item.type_ == type) shown = Menu::IsView(item);
      if (shown) paths.push_back({top, visible++, child});
    }
  }
  return paths;
}

// What the whole run met, shared by the cases.
struct RunResult {
  wiring::Run run;
  bool ran = false;
  bool noticeByClick = false, noticeShown = false, titleShown = false, townShown = false;
  int32_t frames = 0, townFrames = 0;
  // The town's season (year x 4 + season) when it first opened and when the
  // run ended, and the hour then.
  int32_t seasonAtTown = -1, seasonAtEnd = -1, hourAtEnd = -1;
  int64_t moneyBeforeHouse = -1, moneyAfterHouse = -1;
  std::vector<std::string> opened;  // per menu entry: the screen it opened
  std::vector<std::string> notes;
  // The online client as the run left it: whether its start-up sequence ran
  // or it logged in, and the worker threads that made a service request.
  bool serviceInit = false, serviceLogin = false, serviceClientInstalled = false;
  bool shellOnTheClient = false, backupRan = true;
  int32_t requestThreads = -1;
};

class ProgramWiringTest : public ProgramReplayTest {
 protected:
  static RunResult& Result() {
    static RunResult result;
    return result;
  }

  // The run, once per process.
  void RunOnce() {
    RunResult& r = Result();
    if (r.ran) return;
    r.ran = true;
    DefaultsServed::Reset();
    ScreenRegistry::ResetMissing();
    r.run.seams = wiring::DeclaredSeams(ARDEL_WIRING_SOURCE_ROOT);

    const bool trace = std::getenv("ARDEL_WIRING_TRACE") != nullptr;
    const char* captures = std::getenv("ARDEL_WIRING_CAPTURE");
    SetUpProgramRun(folder_);
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.fixedStep = true;
    // No frame's screen is read but for the captures asked for: the GL work
    // of the others is left out.
    o.drawReadScreensOnly = captures == nullptr;
    std::shared_ptr<platform::SdlHost> host;
    Input input;

    // The driver: each step waits until its form has been on top for a
    // while, acts, and waits again.
    std::u16string lastTop;
    int32_t topSince = 0, nextAct = 0, noticeAt = -1, noticeEnded = -1, menuStep = -1, menuStage = 0, townIdle = 0;
    int32_t waitingFor = 0, closeTries = 0, menuTop = 0, house = 0;
    const std::vector<MenuPath> paths = VisibleMenuPaths();
    std::map<std::u16string, int32_t> acts;
    // The town runs at the settings' speed (from an empty data folder the
    // fast speed is locked: one logic pass a frame) until its season has
    // turned, two game days of 13 hours of 200 passes each, and a little
    // past it so that what the season's end queued for the UI thread runs.
    constexpr int32_t kLimit = 9000, kTownRun = 100;
    // A cell beside the main road, and the question's "はい".
    constexpr int32_t kHouseTap[2] = {450, 235}, kYesTap[2] = {200, 360};
    bool done = false;

    auto step = [&](int32_t frame, const std::u16string& top, const char* what) {
      if (trace) std::cout << frame << " " << String(top).ToUtf8() << ": " << what << std::endl;
      if (captures)
        platform::StbImageCodec().WritePng(
            host->Device()->ReadScreen(),
            String::FromUtf8(std::string(captures) + "/wiring-" + std::to_string(frame) + ".png"));
    };
    o.beforeFrame = [&](int32_t frame) {
      input.Release(frame);
      r.frames = frame;
      for (const auto& [name, installed] : DefaultsServed::Seams())
        if (installed) r.run.installed.insert(name);
      if (frame >= kLimit && !done) {
        r.notes.push_back("the run reached its frame limit");
        done = true;
        host->Quit();
        return;
      }
      if (done) return;
      auto topForm = FormManager::GetInstance()->GetTopForm();
      const std::u16string top = topForm ? topForm->GetTypeName().OrEmpty() : u"-";
      if (top != lastTop) {
        if (trace) std::cout << frame << " top: " << String(top).ToUtf8() << std::endl;
        lastTop = top, topSince = frame;
      }
      const int32_t on = frame - topSince;
      if (frame < nextAct) return;

      // The boot's first-start notice.
      if (auto boot = AppSetup::frmBoot_; boot && topForm == boot && boot->BootSub() &&
                                          boot->BootSub()->GetCurrentFrameEvent() == SubFormBoot::attention) {
        r.noticeShown = true;
        if (noticeAt < 0) noticeAt = frame;
        if (frame == noticeAt + 20) {
          // Once its text has come in.
          step(frame, top, "the notice: a click on スタート画面へ");
          input.Click(frame, 320, 425);
        } else if (frame == noticeAt + 60) {
          r.notes.push_back("the notice's button does not take the pushed click");
          done = true;
          host->Quit();
        }
        return;
      }
      if (noticeAt >= 0 && noticeEnded < 0) {
        noticeEnded = frame;
        r.noticeByClick = noticeEnded < noticeAt + 60;
      }
      if (top == u"TitleForm") {
        r.titleShown = true;
        if (on == 30) {
          step(frame, top, "the title's start");
          input.Click(frame, 320, 340);
          nextAct = frame + 40;
        }
        return;
      }
      if (top == u"SubFormSaveSlotSelectSub" && on >= 25) {
        step(frame, top, "slot 1: はじめから");
        input.Click(frame, 313, 198);
        nextAct = frame + 30;
        return;
      }
      if (top == u"SubFormGameStartSub" && on >= 25) {
        // The first map, then the second page's "OK".
        const int32_t k = acts[top]++;
        step(frame, top, k == 0 ? "the first map" : "the new game's OK");
        if (k == 0) input.Click(frame, 310, 150);
        if (k >= 1) input.Click(frame, 320, 432);
        nextAct = frame + 30;
        return;
      }
      if ((top == u"SubFormGetSub" || top == u"SubFormGetChipModelSub") && on >= 25) {
        step(frame, top, "受け取る");
        input.Click(frame, 318, 313);
        nextAct = frame + 30;
        return;
      }
      if ((top == u"SubFormTalkSub" || top == u"SubFormNewBuildingSub") && on >= 20) {
        step(frame, top, "the next page");
        input.Click(frame, 320, 300);
        nextAct = frame + 30;
        return;
      }
      // A house: the build menu's "空き家", chosen and confirmed, placed on
      // a cell and decided.
      if (house == 1 && top == u"SubFormChipModelListSub" && on >= 20) {
        step(frame, top, acts[u"house"] == 0 ? "空き家" : "空き家 confirmed");
        input.Click(frame, 420, 105);
        if (++acts[u"house"] == 2) house = 2;
        nextAct = frame + 25;
        return;
      }
      if (house == 2 && top == u"GameForm" && on < 25) return;
      if (house == 2 && top == u"GameForm") {
        step(frame, top, "the house's cell");
        input.Click(frame, kHouseTap[0], kHouseTap[1]);
        house = 3;
        nextAct = frame + 25;
        return;
      }
      if (house == 3 && top == u"GameForm") {
        step(frame, top, "決定");
        input.Click(frame, 245, 340);
        house = 4;
        menuStage = 0;
        nextAct = frame + 30;
        return;
      }
      if (house == 4 && top == u"SubFormDialogSub" && on >= 20) {
        // The question before the house is bought: "はい".
        step(frame, top, "はい");
        input.Click(frame, kYesTap[0], kYesTap[1]);
        r.moneyBeforeHouse = AppData::GetInstance().GetMoney();
        house = 5;
        nextAct = frame + 25;
        return;
      }
      if (house == 5 && top == u"GameForm" && r.moneyAfterHouse < 0) {
        // Back in the placing town ("戻る" is where "メニュー" is).
        r.moneyAfterHouse = AppData::GetInstance().GetMoney();
      }
      const auto season = [] {
        const AppData& app = AppData::GetInstance();
        return app.GetYear() * Define::TIME_MONTH_MAX + app.GetMonth();
      };
      if (top == u"GameForm") {
        r.townShown = true;
        ++r.townFrames;
        if (r.seasonAtTown < 0) r.seasonAtTown = season();
        // A notice came over the town before the menu opened: the same
        // entry again.
        if (menuStage == 1) --menuStep;
        if (menuStage == 2) {
          // The entry opened nothing above the town.
          r.opened.push_back(MenuEntryName(paths[static_cast<size_t>(menuStep)]) + ": (nothing)");
        }
        menuStage = 0;
        // The town's first notices come over it a little after it opens.
        if (on < 8) return;
        if (menuStep + 1 < static_cast<int32_t>(paths.size())) {
          // The next entry of the main menu: "メニュー" first.
          ++menuStep;
          step(frame, top, "メニュー");
          input.Click(frame, 605, 452);
          menuStage = 1;
          acts[u"menu-key"] = 0;
          nextAct = frame + 10;
          return;
        }
        // The town runs on past its season's end, then the run ends.
        if (season() > r.seasonAtTown && ++townIdle >= kTownRun) {
          r.seasonAtEnd = season();
          r.hourAtEnd = AppData::GetInstance().GetHour();
          done = true;
          host->Quit();
        }
        return;
      }
      if (top == u"MenuSub" && menuStage == 1 && on >= 10) {
        // The keys to the entry: down the top column from where the menu
        // keeps its selection to the entry's column and, in a group, into
        // it and down to its child; then the entry is chosen.
        const MenuPath& p = paths[static_cast<size_t>(menuStep)];
        std::vector<SDL_Keycode> keys;
        for (int32_t i = 0; i < (p.top - menuTop + kTopEntries) % kTopEntries; ++i) keys.push_back(SDLK_DOWN);
        if (p.child >= 0) {
          keys.push_back(SDLK_RIGHT);
          for (int32_t i = 0; i < p.child; ++i) keys.push_back(SDLK_DOWN);
        }
        keys.push_back(SDLK_RIGHT);
        const int32_t k = acts[u"menu-key"]++;
        input.Key(frame, keys[static_cast<size_t>(k)]);
        nextAct = frame + 3;
        if (k + 1 == static_cast<int32_t>(keys.size())) {
          step(frame, top, "the entry chosen");
          menuTop = p.top;
          menuStage = 2;
          waitingFor = frame;
        }
        return;
      }
      // A talk over the entry's screen (the build menu's first opening) is
      // read to its end first.
      if (menuStage == 2 && top == u"SubFormTalkSub") return;
      if (menuStage == 2 && top != u"MenuSub") {
        // The entry's screen: noted, then closed with the back key (the
        // build menu builds a house first).
        r.opened.push_back(MenuEntryName(paths[static_cast<size_t>(menuStep)]) + ": " + String(top).ToUtf8());
        menuStage = 3;
        closeTries = 0;
        waitingFor = frame;
        if (top == u"SubFormChipModelListSub" && house == 0) {
          house = 1;
          menuStage = 5;
        }
        return;
      }
      if (menuStage == 2 && top == u"MenuSub" && frame - waitingFor > 40) {
        r.opened.push_back(MenuEntryName(paths[static_cast<size_t>(menuStep)]) + ": (the menu stayed)");
        menuStage = 3;
        closeTries = 0;
        waitingFor = frame - 20;
        return;
      }
      if (menuStage == 3 && frame - waitingFor >= 8) {
        if (closeTries++ < 3) {
          // The back key, else the screen's "戻る" (where "メニュー" is).
          step(frame, top, closeTries == 2 ? "戻る" : "back");
          if (closeTries == 2)
            input.Click(frame, 605, 452);
          else
            input.Key(frame, SDLK_ESCAPE);
          waitingFor = frame;
        } else {
          r.notes.push_back("neither the back key nor 戻る closes " + String(top).ToUtf8() +
                            "; the menu tour ends there");
          // The run ends there rather than wait on the screen.
          menuStep = static_cast<int32_t>(paths.size());
          menuStage = 4;
          done = true;
          host->Quit();
        }
        return;
      }
    };
    host = std::make_shared<platform::SdlHost>(o);
    // The run reads no screen but for the captures asked for.
    host->Backend()->SetScreenUnread(captures == nullptr);
    {
      platform::HostStartup startup(host, folder_);
      host->Run(app);
      auto client = std::dynamic_pointer_cast<stage::system::ServiceClient>(stage::system::ArdelBase::GetInstance());
      r.serviceClientInstalled = client != nullptr;
      auto shell = std::dynamic_pointer_cast<stage::system::ServiceShell>(
          Service<stage::system::OnlineShellServices>::Installed());
      r.shellOnTheClient = shell && client && shell->Client() == client;
      r.backupRan = !client || client->IsBackupRunning();
      r.serviceInit = client && client->IsInit();
      r.serviceLogin = client && client->IsLogin();
      r.requestThreads = stage::io::Http::ThreadCount();
    }
    r.run.served = DefaultsServed::Served();
    for (const auto& [name, n] : ScreenRegistry::Missing()) r.run.missing[String(name).ToUtf8()] = n;
    for (const String& name : ScreenRegistry::Names()) r.run.registered.insert(name.ToUtf8());
    (void)paths;
  }
};

TEST_F(ProgramWiringTest, EveryDefaultServedAndEveryScreenMissingFromTheRealStartIsAnIntendedDefault) {
  RunOnce();
  const RunResult& r = Result();
  EXPECT_TRUE(r.noticeShown) << "the first start shows its notice";
  EXPECT_TRUE(r.noticeByClick) << "a pushed click on the notice's button takes it";
  ASSERT_TRUE(r.titleShown) << "the notice leads to the title";
  ASSERT_TRUE(r.townShown) << "the new game opens the town";
  EXPECT_GT(r.moneyBeforeHouse, r.moneyAfterHouse) << "the house was bought and placed";
  EXPECT_GE(r.moneyAfterHouse, 0);
  for (const std::string& n : r.notes) std::cout << "note: " << n << std::endl;
  std::cout << "the run: " << r.frames << " frames, " << r.townFrames << " in the town, from season " << r.seasonAtTown
            << " to season " << r.seasonAtEnd << " hour " << r.hourAtEnd << std::endl;
  EXPECT_GT(r.seasonAtEnd, r.seasonAtTown) << "the town ran past its season's end";
  for (size_t i = 0; i < r.opened.size(); ++i) std::cout << "menu entry " << i << ": " << r.opened[i] << std::endl;

  const wiring::List list = wiring::ReadList(ARDEL_WIRING_LIST);
  const wiring::Verdict v = wiring::Judge(list, r.run);
  if (std::getenv("ARDEL_WIRING_SERVED")) {
    for (const auto& [k, n] : r.run.served) std::cout << "served " << k << " " << n << std::endl;
    for (const auto& [k, n] : r.run.missing) std::cout << "missing screen " << k << " " << n << std::endl;
  }
  for (const std::string& g : v.gaps) std::cout << "relied on gap: " << g << std::endl;
  // The counts: entries by reason, members left at default, screens.
  std::map<std::string, int32_t> byReason;
  int32_t members = 0, laterScreens = 0;
  for (const wiring::Entry& e : list.entries) {
    ++byReason[(e.screen ? "screen " : "") + e.reason];
    members += !e.screen && e.name.find("::") != std::string::npos;
    laterScreens += e.screen && e.reason == "later";
  }
  for (const auto& [reason, n] : byReason) std::cout << "listed " << reason << ": " << n << std::endl;
  std::cout << members << " members listed at default; " << r.run.registered.size() << " screens registered, "
            << laterScreens << " listed as later" << std::endl;
  for (const std::string& f : v.faults) ADD_FAILURE() << f;
}

TEST_F(ProgramWiringTest, TheProgramStaysOfflineWithItsServiceClientIdle) {
  RunOnce();
  const RunResult& r = Result();
  ASSERT_TRUE(r.townShown);
  EXPECT_TRUE(r.serviceClientInstalled) << "the start-up installs the service client";
  // The boot starts the service from its stored record (so the record is
  // written and read back), and nothing goes further: no login, no request.
  EXPECT_TRUE(r.serviceInit) << "the boot starts the service from its stored record";
  EXPECT_FALSE(r.serviceLogin) << "nothing runs the service's login and start steps";
  EXPECT_EQ(r.requestThreads, 0) << "no service request was made";
  EXPECT_TRUE(r.shellOnTheClient) << "the form pass's update reaches the installed client";
  EXPECT_FALSE(r.backupRan) << "its backup due check finds the service unstarted";
}

TEST_F(ProgramWiringTest, EverySeamTheSourcesDeclareIsInstalledInTheRunOrListed) {
  RunOnce();
  const RunResult& r = Result();
  ASSERT_TRUE(r.townShown);
  const wiring::List list = wiring::ReadList(ARDEL_WIRING_LIST);
  ASSERT_GT(r.run.seams.size(), 40u) << "the sources' seams are found";
  for (const std::string& seam : r.run.seams) {
    if (r.run.installed.count(seam) != 0) continue;
    EXPECT_NE(list.Find(seam, false), nullptr) << seam << " is neither installed in the run nor on the list";
  }
  int32_t installed = 0;
  for (const std::string& seam : r.run.seams) installed += r.run.installed.count(seam) != 0;
  std::cout << r.run.seams.size() << " seams, " << installed << " of them installed in the run" << std::endl;
}

// Every screen the sources stack is made by name, so a run knows it: the
// stacked screens the run has no maker for are listed, and those of the
// information, visitors, residents, requests, weddings and items families
// fail (the invitation banner is a panel of the town screen, never pushed).
TEST_F(ProgramWiringTest, EveryStackedScreenOfTheResidentsFamiliesIsRegisteredByItsName) {
  RunOnce();
  const RunResult& r = Result();
  ASSERT_TRUE(r.townShown);
  const auto screens = wiring::StackedScreens(ARDEL_WIRING_SOURCE_ROOT);
  ASSERT_GT(screens.size(), 50u) << "the sources' screens are found";
  const std::set<std::string> families = {"facilities", "visitors", "residents", "requests", "weddings", "items"};
  const std::set<std::string> panels = {"SubFormUIInviteSub"};
  int32_t unregistered = 0;
  for (const auto& [name, family] : screens) {
    if (r.run.registered.count(name) != 0 || panels.count(name) != 0) continue;
    ++unregistered;
    std::cout << "stacked screen not registered: " << name << " (" << family << ")" << std::endl;
    if (families.count(family) != 0) ADD_FAILURE() << name << " of " << family << " is stacked but not registered";
  }
  std::cout << screens.size() << " stacked screens, " << unregistered << " not registered" << std::endl;
}

}  // namespace
