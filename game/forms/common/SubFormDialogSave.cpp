// The save dialog: "ゲームセーブ中" for one frame, the save in the second
// update, then whether it worked until OK (or the back key) closes the
// dialog.
#include <exception>

#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameDataServices.h"

namespace ardel::game {

SubFormDialogSaveSub::SubFormDialogSaveSub() : SubFormDialogSave(LT(u"ゲームセーブ中")) {}

bool SubFormDialogSaveSub::Update() {
  switch (stat_) {
    case STAT::NONE:
      stat_ = STAT::SAVING;
      break;
    case STAT::SAVING:
      try {
        GameDataServices::Get()->SaveGame(false, true);
        msg_ = LT(u"ゲームセーブ完了");
      } catch (const std::exception&) {
        msg_ = LT(u"セーブに失敗しました");
      }
      stat_ = STAT::FINISH;
      break;
    case STAT::START_LOAD:
      msg_ = LT(u"セーブ完了しました。<br>ロードします。<br>※デバッグ版のみ※");
      CommonScreenServices::Get()->FinishVisitors();
      break;
    case STAT::LOADING: {
      auto services = CommonScreenServices::Get();
      try {
        services->LoadGame(services->CurrentSaveSlot(), ByteArray());
        services->ChangeTownStateFromSave();
        msg_ = LT(u"ロード完了");
      } catch (const std::exception&) {
        msg_ = LT(u"ロードに失敗しました");
      }
      stat_ = STAT::FINISH;
      break;
    }
    case STAT::FINISH:
      break;
  }
  SubFormDialogSub::Update();
  return true;
}

bool SubFormDialogSaveSub::OnClick(KeyID keyId) {
  // OK closes the finished notice; every other key, an arrow among them, is
  // the yes/no dialog's (the back key closes it there).
  if (keyId == KeyID::_0 && stat_ == STAT::FINISH) return Pop(false);
  if (keyId == KeyID::_0 && stat_ == STAT::START_LOAD) {
    stat_ = STAT::LOADING;
    return false;
  }
  return SubFormEx::OnClick(keyId);
}

}  // namespace ardel::game
