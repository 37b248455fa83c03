#include "game/forms/SubFormEx.h"

#include <array>

#include "framework/graphics/Image.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/BlurControl.h"
#include "game/forms/widgets/ButtonEffect.h"
#include "game/forms/widgets/FormEditorInitialize.h"
#include "game/forms/widgets/MySprite.h"
#include "game/forms/widgets/TouchEffectControler.h"

namespace ardel::game {

namespace {

// The screen classes the factory builds, by id; later parts register theirs.
std::array<SubFormEx::Maker, SubFormEx::FORM_EDITOR_MAX>& Makers() {
  static std::array<SubFormEx::Maker, SubFormEx::FORM_EDITOR_MAX> makers;
  return makers;
}

// Ids of the factory that have no screen class.
bool HasNoClass(int32_t id) {
  switch (id) {
    case 3:
    case 5:
    case 18:
    case 32:
    case 44:
    case 45:
    case 46:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool SubFormEx::RegisterFormEditor(int32_t formEditorId, Maker maker) {
  if (formEditorId < 0 || formEditorId >= FORM_EDITOR_MAX || HasNoClass(formEditorId)) return false;
  Makers()[static_cast<size_t>(formEditorId)] = std::move(maker);
  return true;
}

void SubFormEx::UnregisterFormEditor(int32_t formEditorId) {
  if (formEditorId >= 0 && formEditorId < FORM_EDITOR_MAX) Makers()[static_cast<size_t>(formEditorId)] = nullptr;
}

std::shared_ptr<SubFormEx> SubFormEx::MakeFormEditor(int32_t formEditorId) {
  if (formEditorId < 0 || formEditorId >= FORM_EDITOR_MAX) return nullptr;
  const auto& maker = Makers()[static_cast<size_t>(formEditorId)];
  return maker ? maker() : nullptr;
}

SubFormEx::SubFormEx() : SubForm() {
  // Every screen of the form editor says so (the form stack asks IsSubFormEx).
  SayClassName(u"SubFormEx");
  // The first screen built sets the runtime up; the first one built after
  // the boot form registers the inline pictures of texts.
  RuDoviRediro::FormEditorInitialize::Init();
  RuDoviRediro::FormEditorInitialize::InitPictograms();
  // Only now: a new focus takes its finger and frame from the set-up above,
  // which the first screen of a run has just applied.
  keyFocus_ = std::make_unique<RuDoviRediro::KeyFocus>(this);
}

bool SubFormEx::Init() {
  RuDoviRediro::ButtonEffectManager::GetInstance().Clear();
  finishFrame_ = -1;
  topForm_ = surface::ScreenHostServices::Get()->TopForm();
  if (!isDoneInit) {
    isDoneInit = true;
    if (subFormName_.IsNullOrEmpty()) subFormName_ = GetTypeName();
    return SubForm::Init();
  }
  fCurrentTimeLineFrameId_ = static_cast<float>(currentTimeLineFrameId_);
  const MyFrameEvent* e = FindEventByFrame(currentTimeLineFrameId_);
  oldCurrentTimeLineFrameId_ = currentTimeLineFrameId_;
  UpdateEvent(e);
  OnChangedPage(pageNum_);
  return true;
}

bool SubFormEx::Update() {
  isPressed_ = false;
  // A wait of n frames lets n updates pass; the timeline plays on in the next.
  if (waitFrameCounter_ != -1) {
    if (waitFrameCounter_ <= 0) {
      waitFrameCounter_ = -1;
      isPlayTimeLine_ = true;
    } else {
      --waitFrameCounter_;
    }
  }
  auto view = surface::GameView::GetInstance();
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
  IsChangedScreenSize = w != oldScreenWidth_ || h != oldScreenHeight_;
  oldScreenWidth_ = w, oldScreenHeight_ = h;
  if (miniMessage_) miniMessage_->Update();
  UpdateMousePos();

  switch (subFormState_.Get()) {
    case STATE::HIDE:
      if (isUseScreenFadeIn_) {
        subFormState_.Set(STATE::FADE_IN);
      } else {
        subFormState_.Set(STATE::STAY);
        StateStay();
      }
      return true;
    case STATE::FADE_IN:
      if (surface::ScreenHostServices::Get()->PrimaryButtonWentDown())
        subFormState_.counter_ = START_SCREEN_EFFECT_FRAME;
      else
        subFormState_.counter_ = NextCount(subFormState_.counter_);
      if (subFormState_.counter_ >= START_SCREEN_EFFECT_FRAME) {
        subFormState_.Set(STATE::STAY);
        return false;
      }
      return true;
    case STATE::STAY:
      return StateStay();
    case STATE::FADE_OUT:
      subFormState_.counter_ = NextCount(subFormState_.counter_);
      if (subFormState_.counter_ > FINISH_SCREEN_EFFECT_FRAME - 1) return Finishing(true);
      return true;
  }
  return true;
}

bool SubFormEx::StateStay() {
  if (isFirstDraw_ && isEnableEvent_[EVENT_ID::START]) {
    Report(EVENT_ID::START);
    OnStart();
    isFirstDraw_ = false;
  }
  if (isUseBlur_)
    if (auto blur = RuDoviRediro::BlurControl::GetInstance()) blur->UpdateMainBlur();
  if (finishFrame_ >= 0) {
    const int32_t before = finishFrame_--;
    if (before <= 1) return Finishing(false);
    return true;
  }
  if (isPlayTimeLine_) AdvanceTimeLine();
  loopCounterEx_ = NextCount(loopCounterEx_);
  if (bEnd_) return Final(true);
  if (StateStaySub()) return true;
  if (bool result = false; StateStayKeyFocus(result)) return result;
  RuDoviRediro::ButtonEffectManager::GetInstance().Frame();
  if (isSubForm_) touchEffectManager_->Update();
  if (loopCounterEx_ < 5) {
    if (!buttonEffect_) buttonEffect_ = ButtonEffectOpen(0);
  } else if (loopCounterEx_ <= 7) {
    buttonEffect_ = ButtonEffectOpen(loopCounterEx_ - 5);
  } else {
    buttonEffect_.reset();
  }
  StateStayFocusFirst();
  return SubForm::Update();
}

bool SubFormEx::Report(EVENT_ID eventId) {
  if (!onEvent_ || !isEnableEvent_[eventId]) return false;
  return onEvent_(EventName(), *this, eventId);
}

void SubFormEx::OnEndEvent() {
  if (isEndEventEnd_) return;
  if (!isEnableEvent_[EVENT_ID::END] || !onEvent_) return;
  isEndEventEnd_ = true;
  Report(EVENT_ID::END);
}

bool SubFormEx::Final(bool immediately) {
  finalDone_ = true;
  keyFocus_->ResetFocus(-1, false, false, true);
  if (auto current = surface::ScreenHostServices::Get()->CurrentForm())
    current->SetSoftLabel(oldSoftLabelLeft_, oldSoftLabelRight_, String(), String());
  return Pop(immediately);
}

bool SubFormEx::Pop(bool immediately) {
  MouseWheelOrientation = 0;
  if (FINISH_PRODCTION_TIME < 1 || immediately) {
    OnEndEvent();
    return Finishing(false);
  }
  if (isUseFinishProduction_) {
    finishFrame_ = FINISH_PRODCTION_TIME;
    return true;
  }
  Finishing(false);
  return true;
}

bool SubFormEx::Finishing(bool isForcedFinish) {
  if (isFinished_) return true;
  if (!isForcedFinish) {
    if (isSelectBack_ && !isEnableScreenFadeOutOnBack_) isUseScreenFadeOut_ = false;
    if (isUseScreenFadeOut_) {
      if (subFormState_.Get() != STATE::FADE_OUT) subFormState_.Set(STATE::FADE_OUT);
      keyFocus_->isVisible_ = false;
      finishFrame_ = isUseFinishProduction_ ? 1 : -1;
      return false;
    }
  }
  OnFinish();
  if (keyId_ != KeyID::MAX)
    OnFinish(keyId_);
  else if (customKeyId_ != CUSTOM_KEY_ID::MAX)
    OnFinish(customKeyId_);
  isFinished_ = true;
  if (!isOriginalTouchEffectControler_) touchEffectManager_->ClearAll();
  if (finishFrame_ != -1) OnEndEvent();
  finishFrame_ = -1;
  return FormBase::Pop();
}

bool SubFormEx::UpdateFinishProduction() {
  --finishFrame_;
  if (finishFrame_ <= 0) return Finishing(false);
  return true;
}

bool SubFormEx::Push(const std::shared_ptr<stage::form::FormBase>& form, bool isHideWhenNotTopForm) {
  isHideWhenNotTopForm_ = isHideWhenNotTopForm;
  return FormBase::Push(form);
}

void SubFormEx::ShowDebugButton(const String& subFormName, bool bShowButtons) {
  if (!stage::Config::DEBUG) return;
  debugName_ = subFormName;
  debug_ = bShowButtons;
  if (!bShowButtons) return;
  auto arrows = GameDataServices::Get()->GetFormEditorImage(Res::RESFORMEDITOR_IMG::ARW_BASE);
  if (!arrows) return;
  const int32_t w = arrows->GetWidth() / 2, h = arrows->GetHeight();
  auto view = surface::GameView::GetInstance();
  const int32_t W = view->GetGameWidth(), H = view->GetGameHeight();
  const auto half = [&](int32_t u, int32_t x, KeyID key) {
    auto sprite = std::make_shared<RuDoviRediro::MySprite>(arrows);
    sprite->SetUV(u, 0, w, h);
    sprite->SetPos(RuDoviRediro::Pos(x, H - 80));
    sprite->SetTouch(RuDoviRediro::Key::STATE::KEYCLICK, surface::GameView::VALUE_KEY | static_cast<int32_t>(key));
    return sprite;
  };
  spBtnDebugLeft_ = half(0, W / 2 - w - 60, KeyID::USER2);
  spBtnDebugRight_ = half(w, W / 2 + 60, KeyID::USER1);
}

void SubFormEx::Draw(Graphics& g, float x, float y) {
  leftX_ = ScreenInt(x);
  topY_ = ScreenInt(y);
  Draw(g);
}

}  // namespace ardel::game
