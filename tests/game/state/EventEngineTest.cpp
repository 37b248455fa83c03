// The event engine: condition scripts, polling, raising by id, the runner
// with its delay queue and skipped rows, the screen-event hook, the saved
// event state and what bad rows get.
#include <gtest/gtest.h>

#include "framework/io/runtime/Config.h"
#include "game/data/Script.h"
#include "game/data/lib/Lib.h"
#include "game/state/Menu.h"
#include "tests/game/state/EventFixture.h"

namespace ardel::game::testing {
namespace {

using T = Script::Type;

class EventEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { app_ = &FreshState(); }
  AppData& app() { return *app_; }
  EventServicesScope services_;
  AppData* app_ = nullptr;
};

// Polling treats an event without condition rows as not met, so such an event waits until
// something raises it by its id. The run count stays 0 after the poll and becomes 1 after the call
// by id.
TEST_F(EventEngineTest, AnEmptyConditionIsNeverPolledButRunsById) {
  UseEvents(app(), {EventRecord(0, Rows({}), Rows({{T::UnlockMenu, Menu::FLAG::MISSION}}))});
  EXPECT_EQ(app().ExecEvent(), nullptr);
  EXPECT_FALSE(Menu::IsUnlock(Menu::FLAG::MISSION));
  EXPECT_EQ(app().eventList_[0]->execNum_, 0);
  app().ExecEvent(0, String());
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::MISSION));
  EXPECT_EQ(app().eventList_[0]->execNum_, 1);
}

// The second call by id answers null and changes neither the money nor the run count, so a
// once-only event is stopped on this path as well as in polling.
TEST_F(EventEngineTest, AOnceOnlyEventRunsAndCountsOnce) {
  UseEvents(app(), {EventRecord(0, Rows({}), Rows({{T::Money, 100}}), /*once=*/true)});
  app().SetMoney(0);
  app().ExecEvent(0, String());
  EXPECT_EQ(app().ExecEvent(0, String()), nullptr);
  EXPECT_EQ(app().GetMoney(), 100);
  EXPECT_EQ(app().eventList_[0]->execNum_, 1);
  EXPECT_TRUE(Event::isAlreadyExecute(0));
  // Polling passes it over from then on, whatever its conditions say.
  app().eventList_[0]->data_->termScript = Rows({{T::Money, 0, Script::COMPARA_OVER}});
  // Money is 100 and the new condition asks for at least 0, so only the earlier run can make this
  // false.
  EXPECT_FALSE(app().CheckTerm(0));
}

// An event's answer depends on what follows its talk: the unlock row after talk 1 makes event 0
// answer none although its talk was requested. Polling stops at the first event that answers a
// screen, which here is event 1.
TEST_F(EventEngineTest, ATalkFollowedByAnUnlockAnswersNoneSoPollingGoesOn) {
  const auto always = Rows({{T::Money, 0, Script::COMPARA_OVER}});
  UseEvents(app(), {EventRecord(0, always, Rows({{T::Talk, 1}, {T::UnlockMenu, Menu::FLAG::MISSION}}), true),
                    EventRecord(1, always, Rows({{T::Talk, 2}}), true),
                    EventRecord(2, always, Rows({{T::UnlockMenu, Menu::FLAG::SHOP}}), true)});
  app().SetMoney(0);
  const auto form = app().ExecEvent();
  // Event 0 answered none, event 1's talk ended the pass before event 2.
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::MISSION));
  EXPECT_EQ(services_.screens->CountOf("SubFormTalkSub"), 2);
  EXPECT_FALSE(Menu::IsUnlock(Menu::FLAG::SHOP));
  // Events 0 and 1 are once-only and have run, so this poll reaches event 2. Its unlock opens no
  // screen, hence the null answer.
  EXPECT_EQ(app().ExecEvent(), nullptr);
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::SHOP));
}

// Follows one queued remainder through its whole life: 30 runs of wait, 15 before the save and 15
// after the load. What is saved has to include the rows still to run, the row to go on from and
// the wait that is left.
TEST_F(EventEngineTest, ADelayRunsTheRestAtItsWaitWithoutSkippingAndSurvivesALoad) {
  // Second playthrough, skippable event: the talk before the delay is
  // dropped, the one after it is not.
  app().SetSaveI(AppData::SAVEI_GAME_LOOP_NUM, 1);
  UseEvents(app(), {EventRecord(0, Rows({}),
                                Rows({{T::UnlockMenu, Menu::FLAG::STOCK_PRICE},
                                      {T::Talk, 1},
                                      {T::Delay, 30},
                                      {T::UnlockMenu, Menu::FLAG::MISSION},
                                      {T::Talk, 2}}),
                                false, /*skip=*/true)});
  app().ExecEvent(0, String(u"raised"));
  // Skipping drops the talk but not the unlock before it, so a skipped event still has its lasting
  // effects.
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::STOCK_PRICE));
  EXPECT_EQ(services_.screens->CountOf("SubFormTalkSub"), 0);
  ASSERT_EQ(app().delayEvents_.size(), 1u);
  // The delay is row 2, so the remainder starts at row 3, the row after it.
  EXPECT_EQ(app().delayEvents_[0].line_, 3);
  for (int i = 0; i < 15; ++i) app().UpdateDelayEvents();

  // Saved and loaded with 15 runs left.
  app().SerializeEvents();
  // Both lists are emptied so that what the load brings back can come only from the saved bytes.
  app().eventList_.clear();
  app().delayEvents_.clear();
  app().DeserializeEvents();
  ASSERT_EQ(app().delayEvents_.size(), 1u);
  EXPECT_EQ(app().delayEvents_[0].wait_, 15);

  // These 14 runs take the wait from 15 to 1 and must not yet run the rest; the next one does.
  for (int i = 0; i < 14; ++i) app().UpdateDelayEvents();
  EXPECT_FALSE(Menu::IsUnlock(Menu::FLAG::MISSION));
  app().UpdateDelayEvents();
  EXPECT_TRUE(Menu::IsUnlock(Menu::FLAG::MISSION));
  ASSERT_EQ(services_.screens->CountOf("SubFormTalkSub"), 1);
  // The text given to ExecEvent at the start does not reach the talk that comes after the delay.
  EXPECT_TRUE(services_.screens->requested.back().text.IsNullOrEmpty());
  EXPECT_TRUE(app().delayEvents_.empty());
}

// Fixes the saved layout byte by byte, since a change in it would make existing saves unreadable.
// Numbers are four bytes, highest byte first. A single 0 byte marks an array as present and its
// length follows, so the row {11, 2} takes 1 + 4 + 8 = 13 bytes. The default-made override array
// is written as -1.
TEST_F(EventEngineTest, TheDelayBlobHasItsDocumentedForm) {
  app().delayEvents_.emplace_back(Rows({{11, 2}, {19, 4}}), 1, 2, Array<int32_t>());
  app().SerializeEvents();
  const auto bytes = Bytes(app().save_.bins[AppData::SAVEB_DELAY_EVENTS]);
  const std::vector<uint8_t> expected{0, 0, 0, 1,               // count
                                      0, 0, 0, 1, 0, 0, 0,  2,  // line, wait
                                      0, 0, 0, 0, 2,            // present, two rows
                                      0, 0, 0, 0, 2, 0, 0,  0, 11, 0, 0, 0,    2,    0,    0,
                                      0, 0, 2, 0, 0, 0, 19, 0, 0,  0, 4, 0xff, 0xff, 0xff, 0xff};  // no override row
  EXPECT_EQ(bytes, expected);
}

// Cutting 3 bytes leaves the closing four-byte number incomplete, so the read fails at the very
// end, after the rows were decoded. The queue must still hold its one entry, which means a failed
// load neither empties it nor adds to it.
TEST_F(EventEngineTest, ADamagedDelayBlobFailsAndKeepsTheQueue) {
  app().delayEvents_.emplace_back(Rows({{19, 4}}), 0, 5, Array<int32_t>());
  app().SerializeEvents();
  auto bytes = Bytes(app().save_.bins[AppData::SAVEB_DELAY_EVENTS]);
  bytes.resize(bytes.size() - 3);
  app().save_.bins[AppData::SAVEB_DELAY_EVENTS] = ToByteArray(bytes);
  EXPECT_ANY_THROW(app().DeserializeEvents());
  EXPECT_EQ(app().delayEvents_.size(), 1u);
}

// The row asks for a start count equal to 0, and the count is compared before it goes up. The
// first start therefore passes and pays 10; the second compares 1 with 0 and pays nothing, but is
// still counted. OPENED is not counted at all.
TEST_F(EventEngineTest, AScreenRowFiresOnTheFirstStartOnlyYetCountsEveryStart) {
  // Sub-form record 0 is the build menu.
  UseEvents(app(), {EventRecord(0, Rows({{T::SubFormStart, 0, 0, Script::COMPARA_EQUAL}}), Rows({{T::Money, 10}}))});
  app().SetMoney(0);
  const String name(u"SubFormChipModelList");
  EXPECT_FALSE(app().OnSubFormEvent(name, nullptr, SubFormData::EVENT::OPENED));
  EXPECT_EQ(app().eventList_[0]->count_, 0);
  EXPECT_TRUE(app().OnSubFormEvent(name, nullptr, SubFormData::EVENT::START));
  EXPECT_EQ(app().GetMoney(), 10);
  EXPECT_EQ(app().eventList_[0]->count_, 1);
  // The answer is true although nothing fires, so true does not mean that the event's actions ran.
  EXPECT_TRUE(app().OnSubFormEvent(name, nullptr, SubFormData::EVENT::START));
  EXPECT_EQ(app().GetMoney(), 10);
  EXPECT_EQ(app().eventList_[0]->count_, 2);
  EXPECT_FALSE(app().OnSubFormEvent(String(u"SubFormOther"), nullptr, SubFormData::EVENT::START));
  // Outside the hook the screen row fails.
  EXPECT_FALSE(app().CheckTerm(0));
}

// One condition row with the answer expected from it; the name is shown when the case fails.
struct TermCase {
  const char* name;
  std::vector<int32_t> row;
  bool passes;
};

// Each row is judged on its own, and malformed or unsupported rows have to fail, not throw or
// pass. The large amount checks the width of the comparison: cut to 32 bits, 999999999999 would
// become -727379969 and both money rows would give the opposite answer.
TEST_F(EventEngineTest, ConditionRows) {
  app().SetMoney(999999999999LL);
  // clang-format off
  const TermCase cases[] = {
      {"money is 64-bit", {T::Money, 999999999, Script::COMPARA_OVER}, true},
      {"money below", {T::Money, 999999999, Script::COMPARA_LESS}, false},
      {"never-run unknown event", {T::EventNotExeced, 999}, true},
      {"run unknown event", {T::EventExeced, 999}, false},
      {"not complete 0", {T::NotComplete, 0}, true},
      {"not complete 2", {T::NotComplete, 2}, false},
      {"loop 0 equals 0", {T::LoopNum, 0, Script::COMPARA_EQUAL}, true},
      {"comparer 6", {T::Money, 0, 6}, false},
      {"comparer -1", {T::Money, 0, -1}, false},
      {"short row", {T::Money}, false},
      {"short per-record row", {T::TheBuildingNum, 1000, 0}, false},
      {"missing building type", {T::TheBuildingNum, 987654, 0, Script::COMPARA_OVER}, false},
      {"action kind", {T::Talk, 1}, false},
      {"owner sales", {T::OwnerSales, 0}, false},
      {"unknown kind", {500, 1, 1}, false},
      {"empty row", {}, false},
      {"year at least 1", {T::GameYear, 1, Script::COMPARA_OVER}, true},
      {"menu flag locked", {T::UnlockMenu, Menu::FLAG::SHOP}, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The row is wrapped in a script of one, so the "empty row" case is a script holding a row
    // without fields, not an empty script. The second argument, false, is the answer for a script
    // with no rows.
    EXPECT_EQ(app().CheckTerm(Rows({c.row}), false), c.passes) << c.name;
  }
}

TEST_F(EventEngineTest, AnUnknownRowIsLoggedByName) {
  const bool print = stage::Config::PRINT;
  // The switch is global, so its old value is put back after the check to keep later tests
  // unaffected.
  stage::Config::PRINT = true;
  ScopedLogCapture log;
  EXPECT_FALSE(app().CheckTerm(Rows({{T::Talk, 1}}), false));
  stage::Config::PRINT = print;
  EXPECT_TRUE(log.capture->Has("[AppData.CheckTerm] 未対応のスクリプトです。 type = Talk"));
}

// The second argument counts only when there are no rows. With money at 50, "10, code 1" and "100,
// code 3" both hold and the script passes; with 40 in place of 100 the second row fails and takes
// the whole script with it.
TEST_F(EventEngineTest, ScriptsAreAndedAndAnEmptyOneAnswersTheCallersChoice) {
  app().SetMoney(50);
  EXPECT_TRUE(app().CheckTerm(Rows({}), true));
  EXPECT_FALSE(app().CheckTerm(Rows({}), false));
  EXPECT_FALSE(app().CheckTerm(Array<Array<int32_t>>(), false));
  EXPECT_TRUE(app().CheckTerm(Rows({{T::Money, 10, 1}, {T::Money, 100, 3}}), false));
  EXPECT_FALSE(app().CheckTerm(Rows({{T::Money, 10, 1}, {T::Money, 40, 3}}), false));
}

// Swapping the two functions without swapping the operands turns the answer round: Compare reads 5
// and 3 as "5 above 3", Comp reads them as "3 above 5". On equal values OVER and UNDER hold while
// LESS does not, and an unknown code is false.
TEST_F(EventEngineTest, CompareAndLibCompTakeTheirOperandsInOppositeOrder) {
  // Compare: the value against the target; Lib.Comp: the target against
  // the value (code 0 reads "num2 above num1").
  EXPECT_TRUE(AppData::Compare(5, 3, Script::COMPARA_OVER_UP));
  EXPECT_FALSE(RuDoviRediro::Lib::Comp(5, Script::COMPARA_OVER_UP, 3));
  EXPECT_TRUE(RuDoviRediro::Lib::Comp(3, Script::COMPARA_OVER_UP, 5));
  EXPECT_TRUE(AppData::Compare(3, 3, Script::COMPARA_OVER));
  EXPECT_TRUE(AppData::Compare(3, 3, Script::COMPARA_UNDER));
  EXPECT_FALSE(AppData::Compare(3, 3, Script::COMPARA_LESS));
  EXPECT_TRUE(AppData::Compare(3, 4, Script::COMPARA_NOT_EQUAL));
  EXPECT_FALSE(AppData::Compare(3, 3, 6));
}

// The rows before the delay are short, unknown, empty or of a kind that cannot act, and each is
// passed over without ending the run. The last row is well formed and would raise the money to 8,
// so the amount staying at 7 shows that the run ended at the delay.
TEST_F(EventEngineTest, BadActionRowsDoNothing) {
  app().SetMoney(7);
  UseEvents(app(), {EventRecord(0, Rows({}),
                                Rows({{T::Money},
                                      {T::Talk},
                                      {500, 1},
                                      {T::GameYear, 1, 1},
                                      {T::OwnerSales, 1},
                                      {},
                                      {T::Delay},
                                      {T::Money, 1}}))});
  EXPECT_EQ(app().ExecEvent(0, String()), nullptr);
  EXPECT_TRUE(services_.screens->requested.empty());
  // The short Delay row ends the pass without queueing.
  EXPECT_TRUE(app().delayEvents_.empty());
  EXPECT_EQ(app().GetMoney(), 7);
  EXPECT_EQ(app().ExecEvent(12345, String()), nullptr);
}

// Loading rebuilds the list to one event per record: event 0 keeps its saved run count of 1, and
// events the save does not know start at 0.
TEST_F(EventEngineTest, ANewGameHasOneEventPerRecordAndLoadingMergesNewOnes) {
  app().InitEventList();
  ASSERT_EQ(app().eventList_.size(), static_cast<size_t>(Data::GetInstance().eventData().Length()));
  app().ExecEvent(0, String());
  app().SerializeEvents();
  // A save written before the table grew: only its first event.
  const int32_t total = static_cast<int32_t>(app().eventList_.size());
  // Shortening the list and saving again replaces the full save with one that knows only event 0.
  app().eventList_.resize(1);
  app().SerializeEvents();
  app().DeserializeEvents();
  ASSERT_EQ(static_cast<int32_t>(app().eventList_.size()), total);
  EXPECT_EQ(app().eventList_[0]->execNum_, 1);
  EXPECT_EQ(app().eventList_[1]->execNum_, 0);
}

// Commas part the rows and colons the fields, with the spaces around them trimmed. The empty piece
// between the two commas, the blank one at the end and the empty field after "300:" all vanish,
// leaving {12, 1} and {5, 300} as texts, not yet numbers.
TEST(ReadScriptTest, SplitsRowsAndFieldsAndDropsEmptyPieces) {
  const auto rows = AppData::ReadScript(String(u" 12 : 1 ,, 5:300: , "));
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].size(), 2u);
  EXPECT_EQ(rows[0][0].ToUtf8(), "12");
  EXPECT_EQ(rows[0][1].ToUtf8(), "1");
  ASSERT_EQ(rows[1].size(), 2u);
  EXPECT_EQ(rows[1][1].ToUtf8(), "300");
}

}  // namespace
}  // namespace ardel::game::testing
