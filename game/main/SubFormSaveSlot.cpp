// The slot menu: its three rows and their rules (continue, start over,
// delete), and the layout class's fields.
#include "game/main/SubFormSaveSlot.h"

#include <exception>

#include "framework/base/NumberText.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/common/SubFormLoading.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/main/SubFormGameStart.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Runs the menu for one used slot. The rows of LABEL_LIST reach OnSelectedScrollList as ids 0 to
// 2, and each choice pushes another form above the menu: the loading screen, or a dialog whose
// answer calls back into the menu. Starting over passes through AskStartOver to NewGame, and
// deleting ends in DeleteGame, which reports to the slot list through callback_ and closes the
// menu.
SubFormSaveSlot::SubFormSaveSlot() : LayoutScreen(layout::kSubFormSaveSlot) {
  using Self = SubFormSaveSlot;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {SLOT_IDX_PLUS1, &Self::slotIdxPlus1_},
      {LABEL, &Self::label_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

const Array<String>& SubFormSaveSlotSub::LABEL_LIST() {
  // The order here is the rule for the switch in OnSelectedScrollList, so a moved label needs its
  // case moved too.
  static const Array<String> labels{String(u"つづきから"), String(u"はじめから"), String(u"削除")};
  return labels;
}

SubFormSaveSlotSub::SubFormSaveSlotSub(int32_t slotIdx, callback cb) : callback_(std::move(cb)) {
  slotIdx_ = slotIdx;
  // The player sees slots counted from one, so slot index 0 is titled "スロット1".
  slotIdxPlus1_ = slotIdx + 1;
  label_ = Array<String>(LABEL_LIST().Length());
  for (int32_t i = 0; i < label_.Length(); ++i) label_[i] = LABEL_LIST()[i];
}

void SubFormSaveSlotSub::NewGame(int32_t slot, bool doLoop) {
  CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormGameStartSub>(slot, doLoop));
}

void SubFormSaveSlotSub::AskStartOver(bool doLoop) {
  std::weak_ptr<SubFormSaveSlotSub> weak = std::static_pointer_cast<SubFormSaveSlotSub>(shared_from_this());
  // doLoop is captured by value, so the first question's answer survives until this one is
  // answered.
  auto ask = SubForm::Create<SubFormDialogSub>(5, String::Empty(), [weak, doLoop](SubFormDialogSub::PUSH answer) {
    auto menu = weak.lock();
    if (menu && answer == SubFormDialogSub::PUSH::YES) menu->NewGame(menu->slotIdx_, doLoop);
  });
  CommonScreenServices::Get()->PushAbove(*this, ask);
}

bool SubFormSaveSlotSub::OnSelectedScrollList(int32_t id) {
  auto services = CommonScreenServices::Get();
  std::weak_ptr<SubFormSaveSlotSub> weak = std::static_pointer_cast<SubFormSaveSlotSub>(shared_from_this());
  switch (id) {
    case 0:
      services->PushAbove(*this, SubForm::Create<SubFormLoadingSub>(slotIdx_));
      break;
    case 1: {
      // Stored loop data brings up an extra question first; without it the start-over question
      // comes at once with doLoop false.
      const ByteArray& loop = AppData::GetInstance().sysSave_.bins[AppData::SYSSAVEB_GAME_LOOP_DATA];
      if (!loop.IsNull() && loop.Length() > 0) {
        auto carry = SubForm::Create<SubFormDialogSub>(4, String::Empty(), [weak](SubFormDialogSub::PUSH answer) {
          const bool doLoop = answer == SubFormDialogSub::PUSH::YES;
          // Runs before the start-over question is put. Any answer but yes still leads on to that
          // question, with doLoop false.
          if (doLoop) AppData::GetInstance().SysSaveProc_Loop(1);
          if (auto menu = weak.lock()) menu->AskStartOver(doLoop);
        });
        services->PushAbove(*this, carry);
      } else {
        AskStartOver(false);
      }
      break;
    }
    case 2: {
      auto ask = SubForm::Create<SubFormDialogSub>(6, FormatInt(slotIdxPlus1_), [weak](SubFormDialogSub::PUSH answer) {
        auto menu = weak.lock();
        if (menu && answer == SubFormDialogSub::PUSH::YES) menu->DeleteGame(menu->slotIdx_);
      });
      services->PushAbove(*this, ask);
      break;
    }
    default:
      break;
  }
  return false;
}

void SubFormSaveSlotSub::DeleteGame(int32_t slot) {
  AppData& app = AppData::GetInstance();
  // A date of -1 is what the slot list reads as an empty slot. The values of one kind lie side by
  // side, so slot 2 uses SYSSAVEI_SAVE1_DATE + 2.
  app.SetSysSaveI(AppData::SYSSAVEI_SAVE1_DATE + slot, -1);
  app.SetSysSaveI(AppData::SYSSAVEI_SAVE1_ENDING + slot, 0);
  app.SetSysSaveI(AppData::SYSSAVEI_SAVE1_GAME_LOOP_NUM + slot, 0);
  String message;
  try {
    // An exception from either write skips the success text, so that message appears only after
    // both have returned.
    app.SaveSystem();
    CommonScreenServices::Get()->WriteRecord(AppData::RSSYS_SAVE1 + slot, ByteArray(0));
    message = LT(u"削除しました");
  } catch (const std::exception& e) {
    if (stage::Config::PRINT) stage::util::Log::Error(String(u"deleting the slot failed"), &e);
    message = LT(u"削除に失敗しました");
  }
  // The list hears of success and failure alike, and before the menu closes.
  if (callback_) callback_(message);
  Pop(false);
}

}  // namespace ardel::game
