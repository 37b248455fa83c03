// The title screen: placing its screen-relative elements, its scrolling
// layers, the logo's bob and the title under it, and the rules of its two
// buttons.
#include "game/main/SubFormTitle.h"

#include <cmath>

#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "game/main/AppIds.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/main/AppUtil.h"
#include "game/main/TitleForm.h"
#include "game/main/services/TitleScreenServices.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {
constexpr float kPi = 3.14159265358979f;

// sin(counter · 2π / period) · amplitude, rounded.
int32_t Sway(int32_t counter, int32_t period, float amplitude) {
  return static_cast<int32_t>(
      std::lround(std::sin(static_cast<float>(counter % period) * 2.0f * kPi / static_cast<float>(period)) * amplitude));
}

// The tile offset of a layer scrolled left by `acc` pixels.
int32_t ScrollOffset(float acc, int32_t tileWidth) {
  if (tileWidth <= 0) return 0;
  return -static_cast<int32_t>(std::fmod(acc, static_cast<float>(tileWidth)));
}

// Whether a tiled layer has a picture worth tiling: the pack's blank
// placeholders are a pixel wide, and tiling one costs a draw per pixel.
bool Tileable(layout::PACK pack, int32_t image) {
  const auto picture = LayoutResourceServices::Get()->GetImage(pack, image);
  return picture && picture->GetWidth() >= 4 && picture->GetHeight() >= 4;
}

// The width of a layer's tile as drawn: its picture at the element's scale.
int32_t TileWidth(const layout::Element& d) {
  const auto picture = LayoutResourceServices::Get()->GetImage(layout::PACK::TITLE, d.image);
  return picture ? picture->GetWidth() * (d.scale > 0 ? d.scale : 100) / 100 : 0;
}

// Moves a tiled layer left by its scroll and widens its box by as much, so
// the layer still covers its place however far it has scrolled.
void Scroll(LayoutScreen::ElementState& e, float acc) {
  const int32_t offset = ScrollOffset(acc, TileWidth(*e.def));
  e.x += offset;
  e.drawn.width = e.def->width - offset;
}
}  // namespace

SubFormTitle::SubFormTitle() : LayoutScreen(layout::kSubFormTitle, SOFT::SYURYOU, SOFT::SITE) {
  Bind(VERSION, version_);
  Bind(VOLUME_BTN_FRAME, volumeBtnFrame_);
  Bind(COMPLETE_LIVING, isCompleteAllCitizenLiving_);
  Bind(COMPLETE_HAPPINESS, isCompleteAllCitizenHappinessMax_);
}

bool SubFormTitle::Update() {
  for (int32_t uid : {14, 11, 12, 10, 30, 32}) {
    ElementState& e = Elem(uid);
    e.isVisible = Tileable(e.def->pack, e.def->image);
  }
  scroll14_ += 0.2f, scroll11_ += 0.6f, scroll12_ += 0.8f, scroll10_ += 0.87f;
  return LayoutScreen::Update();
}

void SubFormTitle::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t w = GetGameWidth(), h = GetGameHeight();
  const bool landscape = !IsScreenTate();
  switch (e.def->uid) {
    case 8:
      e.x = 0, e.drawn.width = w + 1;
      e.y = h - (landscape ? 46 : 117) - e.drawn.height;
      break;
    case 34:
      e.x = (w - e.drawn.width) / 2;
      e.y = h - e.drawn.height + (landscape ? 70 : 0);
      break;
    case 14:
      Scroll(e, scroll14_);
      break;
    case 11:
      Scroll(e, scroll11_);
      break;
    case 12:
      Scroll(e, scroll12_);
      break;
    case 10:
      Scroll(e, scroll10_);
      break;
    case 9:
      e.drawn.width = landscape ? 192 : 240, e.drawn.height = landscape ? 128 : 160;
      e.x = (w - e.drawn.width) / 2;
      e.y = (landscape ? -4 : 5) + Sway(e.frameAmplitude, 100, 5.0f);
      e.drawn.alpha = 246 + static_cast<int32_t>((std::cos(2.0f * kPi * static_cast<float>(e.frameAmplitude % 20) / 20.0f + kPi) + 1.0f) / 2.0f * 9.0f);
      break;
    case 7:
      e.x = w / 2, e.y = h + 3 - e.drawn.height / 2;
      break;
    case 4:
      e.x = (w - e.drawn.width) / 2, e.y = h - 55 - e.drawn.height;
      break;
    case 6:
      e.x = w - 4, e.y = h - 47;
      break;
    case 30:
      e.x = w / 2 + 474 - e.drawn.width / 2, e.y = h + 38 - e.drawn.height;
      break;
    case 32:
      e.x = w / 2 - 474 - e.drawn.width / 2, e.y = h + 38 - e.drawn.height;
      break;
    default:
      break;
  }
}

void SubFormTitle::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  (void)e;
  if (hook == 9) OnDrawFront9(g, Elem(9));
}

void SubFormTitle::OnDrawFront9(Graphics& g, ElementState& logo) {
  using stage::util::Language;
  if (Language::Japanese()) return;
  const String code = Language::GetLanguageCode();
  if (code.IsNullOrEmpty() || code == u"en-US" || code.view().front() == u'*') return;
  const String title = MyFormBase::LT(u"かもめ入江");
  g.PushFont(9);
  const int32_t textWidth = g.StringWidth(title);
  const int32_t boxWidth = (textWidth < 80 ? 80 : textWidth) + 2;
  const int32_t top = logo.y + 140;
  g.SetColor(0x60000000);
  g.FillRect(static_cast<float>((GetGameWidth() - boxWidth) / 2), static_cast<float>(top) - 0.5f,
             static_cast<float>(boxWidth), 10.0f);
  g.DrawString(title, static_cast<float>(GetGameWidth() / 2), static_cast<float>(top), 17,
               static_cast<int32_t>(0xFFFFFFFFu));
  g.PopFont();
}

// ---- the rules ----

SubFormTitleSub::SubFormTitleSub() {
  version_ = APPLI_VERSION;
  const AppData& app = AppData::GetInstance();
  isCompleteAllCitizenLiving_ = app.SysSaveI(AppData::SYSSAVEI_COMPLETE_ALL_CITIZEN_LIVING) == 1;
  isCompleteAllCitizenHappinessMax_ = app.SysSaveI(AppData::SYSSAVEI_COMPLETE_ALL_CITIZEN_HAPPINESS_MAX) == 1;
  InitTitle();
}

void SubFormTitleSub::InitTitle() {
  volumeBtnFrame_ = AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_PLAY_SOUND) == 0 ? 1 : 0;
}

bool SubFormTitleSub::Update() {
  InitTitle();
  SubFormTitle::Update();
  return true;
}

bool SubFormTitleSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_0) AppRes::PlaySe(AppRes::SeStart, -1, 0);
  return SubFormTitle::OnClick(keyId);
}

bool SubFormTitleSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_1) {
    AppRes::SwitchPlaySound();
  } else if (keyId == KeyID::_0) {
    if (AppSetup::frmTitle_) AppSetup::frmTitle_->isDraw_ = false;
    if (auto slots = TitleScreenServices::Get()->NewSaveSlotSelect()) {
      if (AppSetup::frmTitle_) AppSetup::frmTitle_->Push(slots);
    }
    stage::ui::IApplication::SetScreenLimit(false);
  }
  return false;
}

}  // namespace ardel::game
