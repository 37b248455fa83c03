// The entry road from the program's real start on the bundled data: the
// title's start opens the slot list; an empty slot leads to the new-game
// setup, whose decision builds the town and makes the town form current;
// the saved slot shows its summary in the list, continues (also from its
// backup when its record is damaged), is started over after its one or two
// questions, and is deleted only after the question.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/serial/Property.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/stream/OutputStream.h"
#include "game/data/Data.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/common/SubFormLoading.h"
#include "game/main/AppSetup.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/SubFormGameStart.h"
#include "game/main/SubFormSaveSlot.h"
#include "game/main/SubFormSaveSlotSelect.h"
#include "game/main/SubFormTitle.h"
#include "game/main/TitleForm.h"
#include "game/map/Map.h"
#include "game/state/AppData.h"
#include "game/state/Loop.h"
#include "game/town/GameForm.h"
#include "platform/host/HostStartup.h"
#include "platform/host/SdlHost.h"
#include "tests/game/main/SeenNoticeStore.h"

using namespace ardel;
using namespace ardel::game;
namespace fs = std::filesystem;

namespace {

using Form = std::shared_ptr<stage::form::FormBase>;

std::vector<uint8_t> Bytes(const ByteArray& a) {
  return a.IsNull() ? std::vector<uint8_t>{} : std::vector<uint8_t>(a.data(), a.data() + a.Length());
}
std::vector<uint8_t> Record(int32_t id) { return Bytes(stage::io::RecordStore::ReadRecord(0, id)); }
// The record cut to its first half, as a write broken off would leave it.
void Damage(int32_t id) {
  const ByteArray whole = stage::io::RecordStore::ReadRecord(0, id);
  ASSERT_GT(whole.Length(), 8);
  ByteArray half(whole.Length() / 2);
  for (int32_t i = 0; i < half.Length(); ++i) half[i] = whole[i];
  stage::io::RecordStore::WriteRecord(0, id, half);
}

class EntryRoadTest : public ::testing::Test {
 protected:
  fs::path folder_;
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ardel-entry-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SeenNotice();
  }
  void TearDown() override {
    stage::io::DataFolder::Set({});
    stage::io::PackagedAssetStore::SetRoot({});
    fs::remove_all(folder_);
  }

  // A store whose system save has seen the first-start notice; `edit`
  // changes it before it is written.
  void SeenNotice(const std::function<void(stage::util::Property&)>& edit = nullptr) {
    ardel::testing::WriteSeenNoticeStore(folder_, edit);
  }

  // Runs the program headless; `step` sees the top form every frame once the
  // title has shown and answers true to quit.
  void Run(const std::function<bool(const Form& top)>& step, int32_t maxFrames = 2000) {
    stage::io::DataFolder::Set(folder_);
    if (stage::io::PackagedAssetStore::Root().empty()) stage::io::PackagedAssetStore::SetRoot(ARDEL_BUILD_ASSET_DIR);
    RegisterCommonScreens();
    Main app;
    platform::HostOptions o;
    o.headless = true;
    o.drawReadScreensOnly = true;
    // Stepped, so that each frame waits for the loading it started and a
    // loaded machine reaches each screen in the same frames.
    o.fixedStep = true;
    o.frames = maxFrames;
    std::shared_ptr<platform::SdlHost> host;
    bool titled = false;
    o.beforeFrame = [&](int32_t frame) {
      (void)frame;
      auto top = FormManager::GetInstance()->GetTopForm();
      if (top && top == AppSetup::frmTitle_) titled = true;
      if (titled && step(top)) host->Quit();
    };
    host = std::make_shared<platform::SdlHost>(o);
    {
      platform::HostStartup startup(host, folder_);
      host->Run(app);
    }
  }

  template <class T>
  static std::shared_ptr<T> As(const Form& f) {
    return std::dynamic_pointer_cast<T>(f);
  }
  // A screen that has finished opening takes its input.
  static bool Ready(const Form& f) {
    auto s = std::dynamic_pointer_cast<SubFormEx>(f);
    return s && s->LoopCounterEx() > 12;
  }

  // From the title into the slot list, then slot `slot` chosen.
  static bool OpenSlot(const Form& top, int32_t slot, int32_t& stage) {
    if (stage == 0 && top == AppSetup::frmTitle_ && AppSetup::frmTitle_->TitleSub()) {
      AppSetup::frmTitle_->TitleSub()->OnTouch(SubFormEx::KeyID::_0);
      stage = 1;
    } else if (stage == 1 && Ready(top) && As<SubFormSaveSlotSelectSub>(top)) {
      As<SubFormSaveSlotSelectSub>(top)->OnSelectedScrollList(slot);
      stage = 2;
      return true;
    }
    return false;
  }

  struct Town {
    int64_t money = -1;
    String name;
    int32_t year = -1, month = -1, maps = 0;
    int32_t slot = -1;
  };
  static Town TownNow() {
    const AppData& app = AppData::GetInstance();
    Town t;
    t.money = app.GetMoney();
    t.name = app.save_.strs[AppData::SAVES_NAME];
    t.year = app.GetYear();
    t.month = app.GetMonth();
    t.maps = static_cast<int32_t>(app.mapList_.size());
    t.slot = app.currentSaveSlot_;
    return t;
  }

  // Continues `slot` from the title through the slot menu: the town a few
  // frames after the town form is current; `stage` is 3 once it was.
  Town ContinueSlot(int32_t slot, int32_t& stage) {
    int32_t townFrames = 0;
    Town loaded;
    Run([&](const Form& top) {
      if (stage < 2) {
        OpenSlot(top, slot, stage);
      } else if (stage == 2 && Ready(top) && As<SubFormSaveSlotSub>(top)) {
        As<SubFormSaveSlotSub>(top)->OnSelectedScrollList(0);
        stage = 3;
      } else if (stage == 3 && top == AppSetup::frmGame_ && ++townFrames > 3) {
        loaded = TownNow();
        return true;
      }
      return false;
    });
    return loaded;
  }

  // A new game in slot `slot` named `name`, then a save from the town and,
  // with `twice`, a second one (the first record becomes the backup).
  Town NewGameAndSave(int32_t slot, const String& name, bool twice) {
    int32_t stage = 0, townFrames = 0;
    Town town;
    Run([&](const Form& top) {
      if (stage < 2) return (void)OpenSlot(top, slot, stage), false;
      if (stage == 2 && Ready(top) && As<SubFormGameStartSub>(top)) {
        auto setup = As<SubFormGameStartSub>(top);
        setup->OnSelectedScrollList(0);
        setup->mapName_ = name;
        stage = 3;
      } else if (stage == 3 && Ready(top) && As<SubFormGameStartSub>(top)) {
        As<SubFormGameStartSub>(top)->OnClick(SubFormEx::KeyID::_6);
        stage = 4;
      } else if (stage == 4 && top == AppSetup::frmGame_ && ++townFrames > 5) {
        AppData::GetInstance().OnSaveGame();
        if (twice) AppData::GetInstance().OnSaveGame();
        town = TownNow();
        return true;
      }
      return false;
    });
    EXPECT_EQ(stage, 4) << "the town form became current";
    return town;
  }
};

TEST_F(EntryRoadTest, ANewGameFromAnEmptySlotBuildsTheTownAndTheSlotListShowsIt) {
  const Town made = NewGameAndSave(0, u"かもめ町", false);
  EXPECT_EQ(made.name, String(u"かもめ町"));
  EXPECT_EQ(made.slot, 0);
  EXPECT_EQ(made.maps, 1) << "the chosen map joined the town's maps";
  EXPECT_EQ(made.money, 500);
  // The system save summarises the slot; a second start lists it.
  std::shared_ptr<SubFormSaveSlotSelectSub> list;
  int32_t stage = 0;
  Run([&](const Form& top) {
    if (stage == 0 && top == AppSetup::frmTitle_) {
      AppSetup::frmTitle_->TitleSub()->OnTouch(SubFormEx::KeyID::_0);
      stage = 1;
    } else if (stage == 1 && Ready(top) && (list = As<SubFormSaveSlotSelectSub>(top))) {
      return true;
    }
    return false;
  });
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->isEmpty_[0]);
  EXPECT_TRUE(list->isEmpty_[1]);
  EXPECT_EQ(list->saveName_[0], String(u"かもめ町"));
  EXPECT_EQ(list->year_[0], 1);
  EXPECT_EQ(list->month_[0], String(u"春"));
  EXPECT_EQ(list->moneyText_[0], String(u"500"));
  EXPECT_EQ(list->slotIdx_[1], 2);
}

// The summaries come from the system save alone (no game record is read).
TEST_F(EntryRoadTest, TheSlotListShowsTheSummariesTheSystemSaveHolds) {
  SeenNotice([](stage::util::Property& p) {
    p.ints[AppData::SYSSAVEI_SAVE1_DATE] = AppData::DateCode(1, 2, 1);
    p.strs[AppData::SYSSAVES_SAVE1_MONEY] = u"1234567";
    p.strs[AppData::SYSSAVES_SAVE1_NAME] = u"秋の町";
    p.ints[AppData::SYSSAVEI_SAVE1_GAME_LOOP_NUM] = 2;
    p.ints[AppData::SYSSAVEI_SAVE2_DATE] = 1;  // as the boot's repair writes it
    p.strs[AppData::SYSSAVES_SAVE2_MONEY] = u"-1000";
  });
  std::shared_ptr<SubFormSaveSlotSelectSub> list;
  int32_t stage = 0;
  Run([&](const Form& top) {
    if (stage == 0 && top == AppSetup::frmTitle_) {
      AppSetup::frmTitle_->TitleSub()->OnTouch(SubFormEx::KeyID::_0);
      stage = 1;
    } else if (stage == 1 && Ready(top) && (list = As<SubFormSaveSlotSelectSub>(top))) {
      return true;
    }
    return false;
  });
  ASSERT_TRUE(list);
  EXPECT_EQ(list->year_[0], 1);
  EXPECT_EQ(list->month_[0], String(u"秋"));
  EXPECT_EQ(list->holiday_[0], MyFormBase::LT(u"休日"));
  EXPECT_EQ(list->moneyText_[0], MyFormBase::Comma(1234567));
  EXPECT_EQ(list->money_[0], 1234567);
  EXPECT_EQ(list->saveName_[0], String(u"秋の町"));
  EXPECT_TRUE(list->viewLoopNumList_[0]);
  EXPECT_EQ(list->year_[1], 0);
  EXPECT_EQ(list->month_[1], String(u"春"));
  EXPECT_EQ(list->holiday_[1], MyFormBase::LT(u"休日"));
  EXPECT_EQ(list->money_[1], -1000);
  EXPECT_FALSE(list->viewLoopNumList_[1]);
}

// A stop between the slot's write and the system save's leaves the summary
// of an older save: the next start makes it again from the slot.
TEST_F(EntryRoadTest, ASummaryThatDisagreesWithItsSlotIsMadeAgainAtTheNextStart) {
  const Town made = NewGameAndSave(0, u"新しい町", false);
  auto sys = AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0));
  const int32_t date = sys.ints[AppData::SYSSAVEI_SAVE1_DATE];
  sys.ints[AppData::SYSSAVEI_SAVE1_DATE] = AppData::DateCode(9, 3, 0);
  sys.strs[AppData::SYSSAVES_SAVE1_MONEY] = u"1";
  sys.strs[AppData::SYSSAVES_SAVE1_NAME] = u"古い町";
  stage::io::RecordStore::WriteRecord(0, AppData::RSSYS_SYSSAVE, sys.ToByteArray());
  std::shared_ptr<SubFormSaveSlotSelectSub> list;
  int32_t stage = 0;
  Run([&](const Form& top) {
    if (stage == 0 && top == AppSetup::frmTitle_) {
      AppSetup::frmTitle_->TitleSub()->OnTouch(SubFormEx::KeyID::_0);
      stage = 1;
    } else if (stage == 1 && Ready(top) && (list = As<SubFormSaveSlotSelectSub>(top))) {
      return true;
    }
    return false;
  });
  ASSERT_TRUE(list);
  EXPECT_EQ(list->saveName_[0], made.name);
  EXPECT_EQ(list->moneyText_[0], String(u"500"));
  EXPECT_EQ(list->year_[0], made.year);
  EXPECT_TRUE(list->isEmpty_[1]) << "an empty slot stays empty";
  const auto stored = AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0));
  EXPECT_EQ(stored.ints[AppData::SYSSAVEI_SAVE1_DATE], date);
  EXPECT_EQ(stored.strs[AppData::SYSSAVES_SAVE1_MONEY], String(u"500"));
  EXPECT_EQ(stored.strs[AppData::SYSSAVES_SAVE1_NAME], made.name);
}

TEST_F(EntryRoadTest, ContinuingASavedSlotReachesTheSameTown) {
  const Town made = NewGameAndSave(1, u"二番町", false);
  int32_t stage = 0;
  const Town loaded = ContinueSlot(1, stage);
  ASSERT_EQ(stage, 3);
  EXPECT_EQ(loaded.name, made.name);
  EXPECT_EQ(loaded.money, made.money);
  EXPECT_EQ(loaded.year, made.year);
  EXPECT_EQ(loaded.month, made.month);
  EXPECT_EQ(loaded.slot, 1);
  const auto sys = AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0));
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_CURRENT_SAVE], 1);
  EXPECT_EQ(FormManager::GetInstance()->GetTopForm(), AppSetup::frmGame_) << "the title and the slot screens are gone";
}

TEST_F(EntryRoadTest, ADamagedSlotContinuesFromItsBackupAndWritesItBack) {
  const Town made = NewGameAndSave(0, u"控え町", true);
  const auto backup = Record(AppData::RSSYS_SAVE1_BACKUP);
  ASSERT_GT(backup.size(), 0u) << "the second save kept the first as the backup";
  Damage(AppData::RSSYS_SAVE1);
  int32_t stage = 0;
  const Town loaded = ContinueSlot(0, stage);
  ASSERT_EQ(stage, 3);
  EXPECT_EQ(loaded.name, made.name);
  EXPECT_EQ(Record(AppData::RSSYS_SAVE1), backup);
}

TEST_F(EntryRoadTest, ASlotWhoseRecordAndBackupAreDamagedFailsAndStaysListed) {
  NewGameAndSave(0, u"壊れ町", false);
  Damage(AppData::RSSYS_SAVE1);
  ASSERT_EQ(Record(AppData::RSSYS_SAVE1_BACKUP).size(), 0u) << "a first save leaves no backup";
  int32_t stage = 0, frames = 0;
  bool failureShown = false;
  Run([&](const Form& top) {
    if (stage < 2) {
      OpenSlot(top, 0, stage);
    } else if (stage == 2 && Ready(top) && As<SubFormSaveSlotSub>(top)) {
      As<SubFormSaveSlotSub>(top)->OnSelectedScrollList(0);
      stage = 3;
    } else if (stage == 3) {
      if (As<SubFormDialogOKSub>(top)) failureShown = true;
      EXPECT_NE(top, AppSetup::frmGame_);
      return ++frames > 60;
    }
    return false;
  });
  EXPECT_TRUE(failureShown) << "ロードに失敗しました";
  EXPECT_NE(AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_SAVE1_DATE), -1) << "the slot stays listed";
}

TEST_F(EntryRoadTest, DeletingASlotAsksFirstAndEmptiesOnlyThatSlot) {
  NewGameAndSave(0, u"一番町", false);
  NewGameAndSave(1, u"二番町", true);
  const auto backup2 = Record(AppData::RSSYS_SAVE2_BACKUP);
  const auto record1 = Record(AppData::RSSYS_SAVE1);
  int32_t stage = 0;
  std::shared_ptr<SubFormSaveSlotSelectSub> list;
  Run([&](const Form& top) {
    if (stage < 2) {
      OpenSlot(top, 1, stage);
    } else if (stage == 2 && Ready(top) && As<SubFormSaveSlotSub>(top)) {
      As<SubFormSaveSlotSub>(top)->OnSelectedScrollList(2);
      stage = 3;
    } else if (stage == 3 && Ready(top) && As<SubFormDialogSub>(top)) {
      EXPECT_NE(AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_SAVE2_DATE), -1) << "nothing deleted before yes";
      As<SubFormDialogSub>(top)->OnTouch(SubFormEx::KeyID::_0);
      stage = 4;
    } else if (stage == 4 && Ready(top) && (list = As<SubFormSaveSlotSelectSub>(top))) {
      return true;
    }
    return false;
  });
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->isEmpty_[1]) << "the row turned empty at once";
  EXPECT_FALSE(list->isEmpty_[0]);
  const auto sys = AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0));
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE2_DATE], -1);
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE2_ENDING], 0);
  EXPECT_EQ(sys.ints[AppData::SYSSAVEI_SAVE2_GAME_LOOP_NUM], 0);
  EXPECT_EQ(stage::io::RecordStore::ReadRecord(0, AppData::RSSYS_SAVE2).Length(), 0);
  EXPECT_EQ(Record(AppData::RSSYS_SAVE2_BACKUP), backup2) << "the backup is untouched";
  EXPECT_EQ(Record(AppData::RSSYS_SAVE1), record1) << "the other slot is untouched";
}

// Starting a used slot over: the carry-over question (dialog row 4) comes
// first when the system save holds a carry-over, then always the start-over
// question (row 5); only a yes to row 5 opens the new-game setup, with the
// carry-over taken exactly when row 4 was answered yes. Nothing of the slot
// changes on the way.
TEST_F(EntryRoadTest, StartingOverAsksItsQuestionsInOrderAndOpensTheSetupOnlyOnYes) {
  using PUSH = SubFormDialogSub::PUSH;
  struct Case {
    const char* name;
    bool carryOver;
    std::vector<PUSH> answers;
    std::vector<int32_t> rows;  // the dialog rows asked, in order
    bool setup;                 // the new-game setup opened
    bool doLoop;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"no carry-over, yes", false, {PUSH::YES}, {5}, true, false},
      {"no carry-over, no", false, {PUSH::NO}, {5}, false, false},
      {"carry-over, yes and yes", true, {PUSH::YES, PUSH::YES}, {4, 5}, true, true},
      {"carry-over, no and yes", true, {PUSH::NO, PUSH::YES}, {4, 5}, true, false},
      {"carry-over, yes and no", true, {PUSH::YES, PUSH::NO}, {4, 5}, false, false},
  };
  // clang-format on
  NewGameAndSave(0, u"再開町", false);
  const auto record = Record(AppData::RSSYS_SAVE1);
  const auto date = AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_SAVE1_DATE);
  constexpr int64_t kCarriedMoney = 4321;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t stage = 0, frames = 0;
    size_t answered = 0;
    std::vector<int32_t> asked;
    std::shared_ptr<SubFormGameStartSub> setup;
    bool menuAgain = false;
    std::shared_ptr<SubFormDialogSub> lastDialog;
    Run([&](const Form& top) {
      if (stage == 0 && c.carryOver) {
        // The carry-over a finished town leaves in the system save.
        Loop loop;
        loop.money_ = kCarriedMoney;
        java::io::ByteArrayOutputStream os;
        loop.Serialize(os);
        AppData::GetInstance().sysSave_.bins[AppData::SYSSAVEB_GAME_LOOP_DATA] = os.ToByteArray();
      }
      if (stage < 2) {
        OpenSlot(top, 0, stage);
      } else if (stage == 2 && Ready(top) && As<SubFormSaveSlotSub>(top)) {
        As<SubFormSaveSlotSub>(top)->OnSelectedScrollList(1);
        stage = 3;
      } else if (stage == 3) {
        auto dialog = As<SubFormDialogSub>(top);
        if (dialog && dialog != lastDialog && Ready(top)) {
          lastDialog = dialog;
          const auto& table = Data::GetInstance().dialogData();
          int32_t row = -1;
          for (int32_t r : {4, 5, 6}) {
            if (dialog->msg_ == MyFormBase::LT(table[r].text_, String::Empty())) row = r;
          }
          asked.push_back(row);
          if (answered >= c.answers.size()) return true;
          dialog->OnTouch(c.answers[answered++] == PUSH::YES ? SubFormEx::KeyID::_0 : SubFormEx::KeyID::_1);
        } else if ((setup = As<SubFormGameStartSub>(top))) {
          return true;
        } else if (answered == c.answers.size() && As<SubFormSaveSlotSub>(top) && ++frames > 10) {
          menuAgain = true;
          return true;
        }
      }
      return false;
    });
    EXPECT_EQ(asked, c.rows);
    EXPECT_EQ(setup != nullptr, c.setup);
    if (setup) {
      EXPECT_EQ(setup->slotIdx_, 0);
      EXPECT_EQ(setup->doLoop_, c.doLoop);
      if (c.doLoop) {
        ASSERT_TRUE(AppData::GetInstance().loop_);
        EXPECT_EQ(AppData::GetInstance().loop_->money_, kCarriedMoney) << "the carry-over was read";
      }
    } else {
      EXPECT_TRUE(menuAgain) << "the slot menu is the top screen again";
    }
    EXPECT_EQ(Record(AppData::RSSYS_SAVE1), record) << "starting over leaves the slot's record alone";
    EXPECT_EQ(AppData::LoadSystemSave(stage::io::RecordStore::ReadRecord(0, 0)).ints[AppData::SYSSAVEI_SAVE1_DATE],
              date);
  }
}

}  // namespace
