// The save slot list: its per-slot summaries from the system save and the
// rules of choosing a slot.
#include "game/main/SubFormSaveSlotSelect.h"

#include "framework/app/IApplication.h"
#include "framework/base/JLong.h"
#include "game/data/OwnerTables.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/main/SubFormGameStart.h"
#include "game/main/SubFormSaveSlot.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"

namespace ardel::game {

// Shows one summary per save slot and opens the right form for the slot chosen.
// InitSubFormSaveSlotSelect reads the system save into parallel arrays, all indexed by slot, which
// the layout draws through the bound fields. It runs on construction and again when the slot menu
// reports a deletion. A choice leads to the slot menu for a used slot, to the loop question for an
// empty slot when loop data is stored, and otherwise straight to the new-game setup.
SubFormSaveSlotSelect::SubFormSaveSlotSelect() : LayoutScreen(layout::kSubFormSaveSlotSelect) {
  using Self = SubFormSaveSlotSelect;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {SLOT_IDX, &Self::slotIdx_},
      {IS_EMPTY, &Self::isEmpty_},
      {YEAR, &Self::year_},
      {MONTH, &Self::month_},
      {HOLIDAY, &Self::holiday_},
      {MONEY_TEXT, &Self::moneyText_},
      {SAVE_NAME, &Self::saveName_},
      {TOWN_RANK, &Self::townRank_},
      {TOWN_RANK_NAME, &Self::townRankName_},
      {LOOP_NUM, &Self::loopNumList_},
      {VIEW_LOOP_NUM, &Self::viewLoopNumList_},
      {PAD_ON_LIST, &Self::padOnList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormSaveSlotSelect::Update() {
  // Worked out afresh before the base update, and true only while the focus is both visible and on
  // element 5.
  padOnList_ = KeyFocus_().isVisible_ && KeyFocus_().GetFocusUId() == 5;
  return LayoutScreen::Update();
}

void SubFormSaveSlotSelect::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // Only element 12 is changed: it is moved to the origin and stretched over the whole game area,
  // one unit wider than the game width.
  if (e.def->uid != 12) return;
  e.x = 0, e.y = 0;
  e.drawn.width = GetGameWidth() + 1, e.drawn.height = GetGameHeight();
}

SubFormSaveSlotSelectSub::SubFormSaveSlotSelectSub() { InitSubFormSaveSlotSelect(); }

// Every array is made anew, so a slot emptied since the last call keeps nothing of its old
// summary.
void SubFormSaveSlotSelectSub::InitSubFormSaveSlotSelect() {
  const AppData& app = AppData::GetInstance();
  const int32_t n = AppData::GetSaveMax();
  slotIdx_ = Array<int32_t>(n);
  isEmpty_ = Array<bool>(n);
  year_ = Array<int32_t>(n);
  month_ = Array<String>(n);
  holiday_ = Array<String>(n);
  money_.assign(static_cast<size_t>(n), 0);
  moneyText_ = Array<String>(n);
  saveName_ = Array<String>(n);
  townRank_ = Array<int32_t>(n);
  townRankName_ = Array<String>(n);
  loopNumList_ = Array<int32_t>(n);
  viewLoopNumList_ = Array<bool>(n);
  for (int32_t i = 0; i < n; ++i) {
    slotIdx_[i] = i + 1;
    const int32_t date = app.SysSaveI(AppData::SYSSAVEI_SAVE1_DATE + i);
    // An empty slot skips the rest, which leaves its other columns at their initial values and its
    // money text unparsed.
    if (date == -1) {
      isEmpty_[i] = true;
      continue;
    }
    // The date packs three numbers in decimal: 30201 gives year 3, month index 2 and day part 1,
    // and a day part of 1 is shown as "休日".
    year_[i] = date / 10000;
    // A season outside the four, or money that is no number, is a damaged
    // system save: it fails here, as the game save never writes one.
    month_[i] = AppData::MONTH_TEXT()[(date % 10000) / 100];
    holiday_[i] = date % 100 == 1 ? LT(u"休日") : LT(u"平日");
    // The money is stored as text; it is parsed to a number here so that Comma can group its
    // digits.
    money_[static_cast<size_t>(i)] = java::lang::JLong::ParseLong(app.sysSave_.strs[AppData::SYSSAVES_SAVE1_MONEY + i]);
    moneyText_[i] = Comma(money_[static_cast<size_t>(i)]);
    saveName_[i] = app.sysSave_.strs[AppData::SYSSAVES_SAVE1_NAME + i];
    townRank_[i] = app.SysSaveI(AppData::SYSSAVEI_SAVE1_TOWN_RANK + i);
    townRankName_[i] = TownRankData::GetData(townRank_[i]).name_;
    loopNumList_[i] = app.SysSaveI(AppData::SYSSAVEI_SAVE1_GAME_LOOP_NUM + i);
    viewLoopNumList_[i] = loopNumList_[i] > 0;
  }
  UpdatePage();
}

void SubFormSaveSlotSelectSub::PushGameStart(int32_t slot, bool doLoop) {
  CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormGameStartSub>(slot, doLoop));
}

bool SubFormSaveSlotSelectSub::OnSelectedScrollList(int32_t id) {
  AppData& app = AppData::GetInstance();
  // The id is added to the save keys below, so one outside the slots has to be turned away first.
  if (id < 0 || id >= AppData::GetSaveMax()) return false;
  if (app.SysSaveI(AppData::SYSSAVEI_SAVE1_DATE + id) != -1) {
    auto self = std::static_pointer_cast<SubFormSaveSlotSelectSub>(shared_from_this());
    std::weak_ptr<SubFormSaveSlotSelectSub> weak = self;
    // Called by the menu after a deletion, whether it worked or not: the message is shown and the
    // summaries are read again. If the list is already gone, nothing happens.
    auto menu = SubForm::Create<SubFormSaveSlotSub>(id, [weak](const String& message) {
      auto list = weak.lock();
      if (!list) return;
      Toast::Add(message, list.get());
      list->InitSubFormSaveSlotSelect();
    });
    CommonScreenServices::Get()->PushAbove(*this, menu);
  } else if (const ByteArray& loop = app.sysSave_.bins[AppData::SYSSAVEB_GAME_LOOP_DATA];
             !loop.IsNull() && loop.Length() > 0) {
    auto self = std::static_pointer_cast<SubFormSaveSlotSelectSub>(shared_from_this());
    std::weak_ptr<SubFormSaveSlotSelectSub> weak = self;
    auto dialog = SubForm::Create<SubFormDialogSub>(4, String::Empty(), [weak, id](SubFormDialogSub::PUSH answer) {
      const bool yes = answer == SubFormDialogSub::PUSH::YES;
      // Runs before the setup form is created. Any other answer still starts a new game, with
      // doLoop false.
      if (yes) AppData::GetInstance().SysSaveProc_Loop(1);
      if (auto list = weak.lock()) list->PushGameStart(id, yes);
    });
    CommonScreenServices::Get()->PushAbove(*this, dialog);
  } else {
    PushGameStart(id, false);
  }
  return false;
}

bool SubFormSaveSlotSelectSub::OnTouch(KeyID keyId) {
  // Set before the base class handles the back key; other keys leave the screen limit alone.
  if (keyId == KeyID::SOFT2) stage::ui::IApplication::SetScreenLimit(true);
  SubFormEx::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
