// Every online entry a player reaches from the title and the main menu, tried
// with no online service set up (no address in the environment or the
// preferences): the title's transfer send and receive, the cancel of a
// pending transfer, the language button, the "ｻｲﾄ" key and the menu's
// "アーデルプラザ". For each, by SDL events pushed through the host: a later
// key still answers (nothing hangs), no text shown blames the player's
// network, and every file of the data folder (each record and its backups,
// the preferences) is byte for byte as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app/panel/FepPanel.h"
#include "framework/online/ServiceAddress.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/templates/MenuBase.h"
#include "game/services/LanguageForm.h"
#include "game/services/Migration.h"
#include "game/state/Menu.h"
#include "tests/program/PushedInput.h"
#include "tests/program/ServiceRecord.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace offline_entries_road {

using game::Migration;
using game::MyMigration;

// The message that blames the player's network, written on one line.
constexpr const char* kNetworkText = "通信を許可し電波状況を確認して下さい";

// Every file under the data folder, by its path there.
std::map<std::string, std::vector<uint8_t>> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::vector<uint8_t>> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[fs::relative(e.path(), folder).string()] =
        std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

// The files that differ between two takes of the folder.
std::set<std::string> Changed(const std::map<std::string, std::vector<uint8_t>>& a,
                              const std::map<std::string, std::vector<uint8_t>>& b) {
  std::set<std::string> out;
  for (const auto& [name, bytes] : a) {
    if (auto it = b.find(name); it == b.end() || it->second != bytes) out.insert(name);
  }
  for (const auto& [name, bytes] : b) {
    if (!a.count(name)) out.insert(name);
  }
  return out;
}

// The records and their backups (the store's files) of a take.
std::map<std::string, std::vector<uint8_t>> Records(std::map<std::string, std::vector<uint8_t>> files) {
  std::erase_if(files, [](const auto& f) { return !f.first.starts_with("rs/"); });
  return files;
}

// The preference lines of `after` that `before` has not (the entry count
// at the end left out).
std::set<std::string> AddedLines(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
  const auto lines = [](const std::vector<uint8_t>& bytes) {
    std::set<std::string> out;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);) {
      if (!line.starts_with("end ")) out.insert(line);
    }
    return out;
  };
  std::set<std::string> added;
  std::ranges::set_difference(lines(after), lines(before), std::inserter(added, added.end()));
  return added;
}

// What every start from an empty folder adds to the preferences on its way
// out, whatever the player did: the language pack it settled on.
constexpr const char* kStartPrefs[] = {"s\t_language_pack\t*Japanese", "s\t_language_pack_locale\tja-JP",
                                       "i\t_language_pack_match\t1"};

std::string OneLine(std::string text) {
  std::erase(text, '\n');
  return text;
}

// The texts the player was shown: every message on top and the transfer
// screen's failure, as they changed.
struct Shown {
  std::set<std::string> texts;
  std::weak_ptr<game::MigrationForm> transfer;

  void Look() {
    if (auto message = Top<game::SubFormDialog>()) texts.insert(OneLine(message->msg_.ToUtf8()));
    if (auto screen = Top<game::MigrationForm>()) transfer = screen;
    if (auto screen = transfer.lock(); screen && !screen->FailureText().IsNullOrEmpty())
      texts.insert(OneLine(screen->FailureText().ToUtf8()));
  }
  bool Blames() const {
    for (const std::string& t : texts) {
      if (t.find(kNetworkText) != std::string::npos) return true;
    }
    return false;
  }
  bool Has(const char16_t* text) const { return texts.count(OneLine(String(text).ToUtf8())) != 0; }
};

class OfflineEntriesRoadTest : public PushedInputTest {
 protected:
  void SetUp() override {
    PushedInputTest::SetUp();
    MyMigration::Dispose();
    RuDoviRediro::MenuBase::selectingMenuButtonId_ = {0, 0, 0};
  }
  void TearDown() override {
    MyMigration::Dispose();
    PushedInputTest::TearDown();
  }
};

// One entry on the title: its inputs by the title's frame (the frame the
// title is back and free at is returned once it is, else -1), a text it
// must show, whether a pending transfer is laid in the stored record, and
// whether it opens the language chooser (which marks its packs as seen).
struct TitleEntry {
  const char* name;
  bool pending;
  bool seesLanguages;
  const char16_t* mustShow;
  std::function<std::function<int32_t(Player&, int32_t, const std::u16string&)>()> make;
};

// Returns the first frame from `from` on at which the title is on top.
int32_t BackOn(int32_t& seen, int32_t from, int32_t title, const std::u16string& top) {
  if (seen < 0 && title >= from && top == u"TitleForm") seen = title;
  return seen;
}

std::vector<TitleEntry> TitleEntries() {
  // clang-format off
  return {
      {"transfer send", false, false, game::MigrationForm::NO_SERVICE_TEXT, [] {
         return [back = -1](Player& p, int32_t title, const std::u16string& top) mutable {
           p.ClickArea(25, title, Migration::BUTTON_TOUCH_VALUE);
           p.Key(70, title, SDLK_RETURN);   // "ゲームデータを送る"
           p.Key(100, title, SDLK_RETURN);  // the question's "はい"
           p.Key(180, title, SDLK_RETURN);  // the message closed
           p.Key(220, title, SDLK_ESCAPE);  // back to the title
           return BackOn(back, 240, title, top);
         };
       }},
      {"transfer receive", false, false, game::MigrationForm::NO_SERVICE_TEXT, [] {
         return [typedAt = -1, back = -1](Player& p, int32_t title, const std::u16string& top) mutable {
           p.ClickArea(25, title, Migration::BUTTON_TOUCH_VALUE);
           p.Key(70, title, SDLK_DOWN);     // "ゲームデータを受け取る"
           p.Key(90, title, SDLK_RETURN);
           if (typedAt < 0 && title > 90 && stage::panel::FepPanel::Current()) typedAt = title;
           if (typedAt < 0) return -1;
           if (title == typedAt + 5) PushTyped("M100");
           p.Key(typedAt + 10, title, SDLK_RETURN);
           p.Key(typedAt + 80, title, SDLK_RETURN);   // the message closed
           p.Key(typedAt + 120, title, SDLK_ESCAPE);  // back to the title
           return BackOn(back, typedAt + 140, title, top);
         };
       }},
      {"pending transfer's cancel", true, false, nullptr, [] {
         return [back = -1](Player& p, int32_t title, const std::u16string& top) mutable {
           p.Key(25, title, SDLK_RSHIFT);                                  // "中止"
           p.ClickArea(90, title, surface::GameView::VALUE_SELECT | 0);   // "はい"
           return BackOn(back, 200, title, top);
         };
       }},
      {"language button", false, true, nullptr, [] {
         return [back = -1](Player& p, int32_t title, const std::u16string& top) mutable {
           p.ClickArea(30, title, game::LanguageForm::TOUCH_VALUE);
           p.Key(100, title, SDLK_ESCAPE);  // the chooser left without a choice
           return BackOn(back, 130, title, top);
         };
       }},
      {"site key", false, false, game::Menu::NO_SERVICE_TEXT, [] {
         return [back = -1](Player& p, int32_t title, const std::u16string& top) mutable {
           p.Key(25, title, SDLK_LSHIFT);   // "ｻｲﾄ"
           p.Key(80, title, SDLK_RETURN);   // the message closed
           return BackOn(back, 110, title, top);
         };
       }},
  };
  // clang-format on
}

TEST_F(OfflineEntriesRoadTest, EveryTitleEntryAnswersWithoutBlamingTheNetworkAndChangesNoFile) {
  ASSERT_EQ(std::getenv(stage::system::ServiceAddress::ENV), nullptr);
  for (const TitleEntry& entry : TitleEntries()) {
    SCOPED_TRACE(entry.name);
    MyMigration::Dispose();
    // A fresh data folder for each entry, as the fixture lays it.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "replay");
    LayStore(StartingStore());
    if (entry.pending) {
      OpenedRecords opened(folder_);
      stage::io::RecordStore::WriteRecord(game::ArdelService::RECORD_STORE, game::ArdelService::RECORD,
                                          ardel::testing::ServiceRecordWith(3, u"K7Q2M9XW", String::Empty()));
    }
    std::map<std::string, std::vector<uint8_t>> before;
    Shown shown;
    std::string probe;
    int32_t title = -1, back = -1;
    auto inputs = entry.make();
    Player player;
    Play([&](int32_t, const std::u16string& top, platform::SdlHost& host) {
      if (title < 0 && top != u"TitleForm") return;
      ++title;
      // The store as the start left it (the start writes the system save
      // and the service record).
      if (title == 24) before = FolderFiles(folder_);
      // What the entry showed, up to the title's return.
      if (back < 0) shown.Look();
      if (back < 0) back = inputs(player, title, top);
      // A later key: the title's "ｻｲﾄ" still answers with its message.
      if (back >= 0) {
        player.Key(back + 10, title, SDLK_LSHIFT);
        if (title == back + 50) {
          if (auto message = Top<game::SubFormDialog>()) probe = message->msg_.ToUtf8();
          host.Quit();
        }
      }
      if (title == 1200) host.Quit();
    });
    EXPECT_GE(back, 0) << "the title came back";
    EXPECT_EQ(probe, String(game::Menu::NO_SERVICE_TEXT).ToUtf8()) << "a later key answers";
    EXPECT_FALSE(shown.Blames()) << ::testing::PrintToString(shown.texts);
    if (entry.mustShow) {
      EXPECT_TRUE(shown.Has(entry.mustShow)) << ::testing::PrintToString(shown.texts);
    }
    ASSERT_FALSE(before.empty());
    const auto after = FolderFiles(folder_);
    std::set<std::string> records = Changed(Records(before), Records(after));
    if (entry.pending) {
      // The cancel rewrites the service record alone, without the transfer.
      EXPECT_EQ(MyMigration::GetInstance()->State(), -1) << "the offline cancel ended the transfer";
      records.erase("rs/5000");
    }
    EXPECT_EQ(records, std::set<std::string>{}) << "no record or backup changed";
    std::set<std::string> prefs = AddedLines(before.at("prefs.txt"), after.at("prefs.txt"));
    for (const char* line : kStartPrefs) prefs.erase(line);
    if (entry.seesLanguages) prefs.erase("i\t_language_pack_new\t2");
    EXPECT_EQ(prefs, std::set<std::string>{}) << "no other preference changed";
  }
}

// The menu's "アーデルプラザ" in the continued town (its "ｼｽﾃﾑ" column):
// its message closes onto the town, the menu opens again, nothing blames the
// network, and no file changes.
TEST_F(OfflineEntriesRoadTest, TheMenusPortalEntryAnswersWithoutBlamingTheNetworkAndChangesNoFile) {
  ASSERT_EQ(std::getenv(stage::system::ServiceAddress::ENV), nullptr);
  LayStore(GoldenStore());
  std::map<std::string, std::vector<uint8_t>> before;
  Shown shown;
  std::map<std::string, std::vector<uint8_t>> after;
  std::string again;
  Player player;
  int32_t town = -1, menuAt = -1, chosen = -1;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    shown.Look();
    player.Click(40, town, 605, 452);
    if (menuAt < 0 && top == u"MenuSub") menuAt = town, before = FolderFiles(folder_);
    if (menuAt < 0) {
      if (town > 400) host.Quit();
      return;
    }
    int32_t at = menuAt + 30;
    for (int32_t i = 0; i < 4; ++i) player.Key(at += 8, town, SDLK_DOWN);  // down to "ｼｽﾃﾑ"
    player.Key(at += 8, town, SDLK_RIGHT);                                 // "アーデルプラザ"
    player.Key(at += 8, town, SDLK_RETURN);
    chosen = at;
    player.Key(chosen + 50, town, SDLK_RETURN);  // the message closed
    if (town == chosen + 80) after = FolderFiles(folder_);
    // A later key: the menu button opens the menu again.
    player.Click(chosen + 90, town, 605, 452);
    if (town == chosen + 130) {
      again = String(top).ToUtf8();
      host.Quit();
    }
  });
  ASSERT_GE(menuAt, 0) << "the menu opened";
  EXPECT_EQ(again, "MenuSub") << "the menu opened again";
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(Changed(before, after), std::set<std::string>{}) << "no file of the data folder changed";
  EXPECT_EQ(Changed(Records(before), Records(FolderFiles(folder_))), std::set<std::string>{})
      << "no record or backup changed on the way out";
  EXPECT_TRUE(shown.Has(game::Menu::NO_SERVICE_TEXT)) << ::testing::PrintToString(shown.texts);
  EXPECT_FALSE(shown.Blames()) << ::testing::PrintToString(shown.texts);
}

}  // namespace offline_entries_road
