// The boot screen: its layout's set-up and animation, and the rules that
// fill it from the loader's progress and answer its two buttons.
#include "game/main/SubFormBoot.h"

#include <cmath>
#include <string>

#include "framework/app/Canvas.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/main/AppIds.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/main/AppUtil.h"
#include "game/main/TitleForm.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {
constexpr float kPi = 3.14159265358979f;

int32_t FrameCount(int32_t sebId) { return LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::LOAD, sebId); }

// One frame on, back to 0 (and one pass more) at the animation's end.
void Advance(LayoutScreen::ElementState& e, int32_t sebId) {
  const int32_t count = FrameCount(sebId);
  if (count <= 0) return;
  if (++e.frame >= count) e.frame = 0, ++e.loopNum;
}
}  // namespace

SubFormBoot::SubFormBoot() : LayoutScreen(layout::kSubFormBoot, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormBoot;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {GAUGE, &Self::gaugePermille_},
      {RATE, &Self::rate_},
      {STAT, &Self::stat_},
      {VERSION, &Self::version_},
      {VOLUME_BTN_FRAME, &Self::volumeBtnFrame_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // The window shows at its full size at once.
  loopCounterEx_ = START_PRODCTION_TIME + 2;
  // The sound button's press effect: the button's first frame. (The boot
  // form keeps the screen without initialising it, so it is set up here.)
  RegisterKeySeb(KeyID::_1, layout::PACK::LOAD, Res::RESLOAD_SEB::CHANGE_BTN, 0, 0, 0, true);
}

bool SubFormBoot::Init() {
  const bool result = LayoutScreen::Init();
  return result;
}

bool SubFormBoot::Update() {
  // Tiling the pack's one-pixel blank placeholder would cost a draw a pixel.
  for (int32_t uid : {29, 30}) {
    ElementState& e = Elem(uid);
    const auto picture = LayoutResourceServices::Get()->GetImage(e.def->pack, e.def->image);
    e.isVisible = picture && picture->GetWidth() >= 4 && picture->GetHeight() >= 4;
  }
  gaugePermille_ = static_cast<int32_t>(gauge_ * 1000.0f);
  return LayoutScreen::Update();
}

void SubFormBoot::UpdateAnimation() {
  const int32_t loop = LoopCounterEx();
  if (loop % 5 == 0) Advance(Elem(23), Res::RESLOAD_SEB::LOAD_01);
  if (loop % 4 == 0) {
    Advance(Elem(35), Res::RESLOAD_SEB::LOAD_02);
    Advance(Elem(31), Res::RESLOAD_SEB::LOAD_02);
  }
}

// The screen-sized background, the bobbing sprite and the sound button in
// the screen's bottom-right corner.
void SubFormBoot::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  switch (e.def->uid) {
    case 29:
      e.x = 0, e.y = 0;
      e.drawn.width = GetGameWidth() + 1, e.drawn.height = GetGameHeight();
      break;
    case 23:
      e.y += static_cast<int32_t>(std::lround(2.0f * std::sin(static_cast<float>(e.frameAmplitude) * kPi / 180.0f)));
      break;
    case 13:
      e.x = GetGameWidth() - 32, e.y = GetGameHeight() - 16;
      break;
    default:
      break;
  }
}

// ---- the rules ----

const std::array<const char16_t*, 1> SubFormBootSub::BOOT_STAT_NAME = {u"起動中"};

SubFormBootSub::SubFormBootSub() {
  version_ = APPLI_VERSION;
  stat_ = u" ";
  rate_ = u"0/0";
  InitBoot();
}

bool SubFormBootSub::Step(bool readKeys) {
  // The boot form keeps the screen rather than the stack, but the screen
  // reads its own keys: the notice's button and the sound button come back
  // as canvas key clicks, and Return and Escape as the select and back keys.
  isModule_ = !readKeys;
  // The back key (Escape) shows no soft key here: the notice takes it as
  // its own.
  if (readKeys && GetCurrentFrameEvent() == attention && LoopCounterEx() > 8 &&
      surface::ScreenHostServices::Get()->IsKeyPulse(stage::ui::Canvas::KEY_BACK)) {
    OnClick(KeyID::BACK);
    return true;
  }
  return Update();
}

void SubFormBootSub::InitBoot() {
  volumeBtnFrame_ = AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_PLAY_SOUND) == 0 ? 1 : 0;
}

bool SubFormBootSub::Update() {
  gauge_ = bootMax_ == 0 ? 0.0f : static_cast<float>(bootCnt_) / static_cast<float>(bootMax_);
  InitBoot();
  SubFormBoot::Update();
  return true;
}

void SubFormBootSub::Draw(Graphics& g) {
  SubFormBoot::Draw(g);
  stat_ = u" ";
  if (bootStat_ == -1) {
    rate_ = u" ";
  } else {
    stat_ = MyFormBase::LT(BOOT_STAT_NAME[static_cast<size_t>(bootStat_)]);
    rate_ = u" ";
    if (bootStat_ == BOOT_STAT_LOAD) {
      rate_ = String::FromUtf8(std::to_string(bootCnt_) + "/" + std::to_string(bootMax_));
    }
  }
}

bool SubFormBootSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_1) {
    AppRes::SwitchPlaySound();
  } else if ((keyId == KeyID::_0 || keyId == KeyID::SELECT || keyId == KeyID::BACK) &&
             GetCurrentFrameEvent() == attention) {
    AppData& app = AppData::GetInstance();
    app.SetSysSaveI(AppData::SYSSAVEI_ATTENTION, 1);
    app.SaveSystem();
    AppUtil::ChangeCurrentForm(AppSetup::frmTitle_);
  }
  return SubFormBoot::OnClick(keyId);
}

}  // namespace ardel::game
