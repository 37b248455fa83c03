// The title form: its music, soft keys, the title screen, the debug stamp
// and the language button.
#include "game/main/TitleForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/DebugView.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppIds.h"
#include "game/main/AppRes.h"
#include "game/main/AppUtil.h"
#include "game/main/FormManager.h"
#include "game/main/SubFormTitle.h"
#include "game/main/services/TitleScreenServices.h"
#include "game/state/AppData.h"

namespace ardel::game {

TitleForm::TitleForm() : MyFormBase(FORMID_TITLE) {}

String TitleForm::ToString() { return String(u"TitleForm:") + String(std::u16string(1, u'0' + state_)); }

void TitleForm::ChangeState(int32_t state) {
  state_ = state;
  SetSoftLabel(LT(SOFT_LABELS[SOFT_SITE]), LT(SOFT_LABELS[SOFT_SYURYOU]), String(), String());
}

bool TitleForm::Init() {
  MyFormBase::Init();
  stage::ui::Canvas::GetInstance()->SetBackground(static_cast<int32_t>(0xFFFFFFFFu));
  ChangeState(STATE_MENU);
  const AppData& app = AppData::GetInstance();
  AppRes::SetBGMVolume(app.SysSaveI(AppData::SYSSAVEI_BGM_LEVEL));
  AppRes::SetSEVolume(app.SysSaveI(AppData::SYSSAVEI_SE_LEVEL));
  titleSub_ = std::make_shared<SubFormTitleSub>();
  titleSub_->Init();
  stage::ui::IApplication::SetScreenLimit(true);
  quitAsked_ = false;
  return true;
}

bool TitleForm::Update() {
  MyFormBase::Update();
  AppRes::PlayBgm(AppRes::BgmTitle, true);
  // A pending data transfer holds the title (its banner and cancel key; the
  // title screen goes on moving but takes no choice); once it ends, the
  // title's own keys come back.
  if (!TitleScreenServices::Get()->UpdateTransfer(*this)) {
    transferHeld_ = true;
    if (AppUtil::IsTopForm(this) && titleSub_) titleSub_->Update();
    return true;
  }
  if (transferHeld_) {
    transferHeld_ = false;
    ChangeState(state_);
  }
  if (AppUtil::IsTopForm(this) && titleSub_) titleSub_->Update();
  if (state_ == STATE_MENU && AppUtil::IsTopForm(this)) {
    if (AppUtil::IsPushSoftLabel(SOFT_SYURYOU)) {
      Push(FormManager::MakeQuitDialog());
    } else if (AppUtil::IsPushSoftLabel(SOFT_SITE)) {
      TitleScreenServices::Get()->OpenPortalSite();
    }
  }
  return true;
}

void TitleForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (AppUtil::IsTopForm(this)) {
    isDraw_ = true;
  } else if (!isDraw_) {
    return;
  }
  if (titleSub_) titleSub_->Draw(g);
  if (DebugView::isDbg(true)) {
    g.PushFont(10);
    const float x = static_cast<float>(surface::GameView::GetInstance()->GetGameWidth() - 2);
    static const String lines[] = {u"DEBUG MODE", u"ver [1.48]", u"2025/10/22 15:22:44"};
    // The lines stand under the title's logo, clear of the language button
    // at the top right and its NEW mark under it, which they covered at the
    // top (from y 25).
    constexpr int32_t kTop = 78;
    for (int32_t i = 0; i < 3; ++i) {
      g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
      // Right-aligned: the lines end two pixels in from the right edge.
      g.DrawStringBold(lines[i], x, static_cast<float>(kTop + 12 * i), static_cast<int32_t>(0xFFFF0000u),
                       Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
    }
    g.PopFont();
  }
  TitleScreenServices::Get()->DrawLanguageButton(
      g,
      [this] {
        Push(std::make_shared<SubFormDialogOKSub>(LT(u"ゲームを再起動して下さい。"),
                                                  [] { FormManager::GetInstance()->RemoveAllForms(); }));
      },
      20);
  TitleScreenServices::Get()->DrawTransfer(g);
}

bool TitleForm::OnTouchEvent(stage::surface::TouchEvent& e) {
  if (TitleScreenServices::Get()->OnLanguageTouch(e)) return false;
  if (TitleScreenServices::Get()->OnTransferTouch(e)) return false;
  if (transferHeld_) return true;
  if (titleSub_) titleSub_->OnTouchEvent(e);
  return true;
}

int32_t TitleForm::GetTouchValue(int32_t type, int32_t index) {
  if (titleSub_) titleSub_->GetTouchValue(type, index);
  return MyFormBase::GetTouchValue(type & ~0xFFFF, index);
}

void TitleForm::SetTouchValue(int32_t type, int32_t value) {
  if (titleSub_) titleSub_->SetTouchValue(type, value);
  MyFormBase::SetTouchValue(type & ~0xFFFF, value);
}

}  // namespace ardel::game
