// The title screen: placing its screen-relative elements, its scrolling
// layers, the logo's bob and the title under it, and the rules of its two
// buttons.
#include "game/main/SubFormTitle.h"

#include <algorithm>
#include <cmath>

#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/text/Language.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/widgets/Random.h"
#include "game/forms/widgets/ResourceManagerExtension.h"
#include "game/forms/widgets/SebImage.h"
#include "game/main/AppIds.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/main/AppUtil.h"
#include "game/main/SubFormSaveSlotSelect.h"
#include "game/main/TitleForm.h"
#include "game/main/services/TitleScreenServices.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {
constexpr float kTitlePi = 3.14159265358979f;

// sin(counter · 2π / period) · amplitude, rounded.
int32_t Sway(int32_t counter, int32_t period, float amplitude) {
  return static_cast<int32_t>(std::lround(
      std::sin(static_cast<float>(counter % period) * 2.0f * kTitlePi / static_cast<float>(period)) * amplitude));
}

// An alpha pulsing a -> b -> a over n frames of the element's counter.
int32_t Pulse(int32_t counter, int32_t n, int32_t a, int32_t b) {
  const float t = static_cast<float>(counter % n) / static_cast<float>(n);
  return a + static_cast<int32_t>((std::cos(2.0f * kTitlePi * t + kTitlePi) + 1.0f) / 2.0f * static_cast<float>(b - a));
}

// How each emitter spawns: every `interval` updates a particle living
// `life` frames, its start lowered by up to `spreadY` (and moved right by up
// to `spreadX`) from the emitter's corner; walkers and cars cross the
// emitter from its right end to its left.
struct EmitterRule {
  int32_t interval, life, spreadX, spreadY;
  bool crosses;
};
// clang-format off
constexpr EmitterRule kRules[] = {
    {60, 300, 0, 3, true},    // walkers
    {550, 220, 0, 3, true},   // the car
    {20, 12, 26, 30, false},  // sparkles on trophy 36
    {22, 12, 26, 30, false},  // sparkles on trophy 35
};
// clang-format on
constexpr int32_t kCrossing = 600;

int32_t FrameCount(layout::PACK pack, int32_t seb) {
  return std::max(1, LayoutResourceServices::Get()->SpriteFrameCount(pack, seb));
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
  using Self = SubFormTitle;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {VERSION, &Self::version_},
      {VOLUME_BTN_FRAME, &Self::volumeBtnFrame_},
      {COMPLETE_LIVING, &Self::isCompleteAllCitizenLiving_},
      {COMPLETE_HAPPINESS, &Self::isCompleteAllCitizenHappinessMax_},
      {CAR_FRAME, &Self::carFrame_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // Room for every particle an emitter can hold at once (a particle is born
  // before the draw drops the oldest), so the running title never grows them.
  for (int32_t i = 0; i < EMITTER_MAX; ++i) {
    const EmitterRule& rule = kRules[i];
    emitters_[static_cast<size_t>(i)].particles.reserve(static_cast<size_t>(rule.life / rule.interval + 2));
  }
  // The press effects of both buttons, each on the button within its grown
  // touch area. (The title form keeps the screen without initialising it.)
  RegisterKeyImage(KeyID::_0, layout::PACK::TITLE, Res::RESTITLE_IMG::NINE_SLICE_TI, 122, 32, 50, 20, true, 30, 30,
                   false);
  RegisterKeySeb(KeyID::_1, layout::PACK::LOAD, Res::RESLOAD_SEB::CHANGE_BTN, 0, 40, 10, false);
}

bool SubFormTitle::Update() {
  for (int32_t uid : {14, 11, 12, 10, 30, 32}) {
    ElementState& e = Elem(uid);
    e.isVisible = Tileable(e.def->pack, e.def->image);
  }
  scroll14_ += 0.2f, scroll11_ += 0.6f, scroll12_ += 0.8f, scroll10_ += 0.87f;
  if (updates_ % 3 == 0) carFrame_ = (carFrame_ + 1) % FrameCount(layout::PACK::TITLE, Res::RESTITLE_SEB::CAR_00);
  UpdateEmitters();
  updates_ = updates_ == INT32_MAX ? 0 : updates_ + 1;
  return LayoutScreen::Update();
}

void SubFormTitle::Draw(Graphics& g) {
  LayoutScreen::Draw(g);
  // The language button and the transfer button, drawn over the screen by
  // the title form, are among the title's buttons for the keys and the pad
  // too: each one's key opens its screen as a tap on it does.
  if (IsVisibleEx && keyFocus_) {
    const auto services = TitleScreenServices::Get();
    if (const auto area = services->LanguageButtonArea()) {
      keyFocus_->Add(RuDoviRediro::KeyFocusRect(static_cast<float>((*area)[0]), static_cast<float>((*area)[1]),
                                                (*area)[2], (*area)[3], LANGUAGE_UID, LANGUAGE_KEY));
    }
    if (const auto area = services->TransferButtonArea()) {
      keyFocus_->Add(RuDoviRediro::KeyFocusRect(static_cast<float>((*area)[0]), static_cast<float>((*area)[1]),
                                                (*area)[2], (*area)[3], TRANSFER_UID, TRANSFER_KEY));
    }
  }
  // The emitters that showed in this frame loaded their pictures; those
  // their particles have not worn yet are first drawn in the steady scene,
  // in the room made here.
  if (picturesReadied_ > 0) {
    Graphics::ReadyFirstDraws(static_cast<size_t>(picturesReadied_));
    picturesReadied_ = 0;
  }
}

bool SubFormTitle::OnNextFocus(const std::vector<KeyFocusRect>& list, const KeyFocusRect* current, KeyID keyId,
                               std::optional<KeyFocusRect>& next) {
  next.reset();
  // Before any focus the start button takes it, as it did before the
  // language button joined the title's buttons at the top. Up from the
  // start button goes to the language button at the top right, and down
  // from either top button back to the start button, as before the
  // transfer button joined them at the top left, a little lower (the left
  // and right arrows go between the two).
  int32_t wanted = START_UID;
  if (current) {
    const bool onTop = current->uId_ == LANGUAGE_UID || current->uId_ == TRANSFER_UID;
    if (current->uId_ == START_UID && keyId == KeyID::UP) {
      wanted = LANGUAGE_UID;
    } else if (!onTop || keyId != KeyID::DOWN) {
      return false;
    }
  }
  for (const KeyFocusRect& r : list) {
    if (r.uId_ != wanted) continue;
    next = r;
    return true;
  }
  return false;
}

void SubFormTitle::UpdateEmitters() {
  for (int32_t i = 0; i < EMITTER_MAX; ++i) {
    Emitter& em = emitters_[static_cast<size_t>(i)];
    // An emitter that was not drawn (a hidden trophy) drops its particles
    // and starts again when it shows.
    if (!em.drawn) {
      em.exists = false, em.particles.clear(), em.counter = 0;
      continue;
    }
    em.drawn = false;
    for (Particle& p : em.particles) ++p.age;
    const EmitterRule& rule = kRules[i];
    if (em.counter % rule.interval == 0) {
      Particle p;
      p.dx = rule.spreadX > 0 ? RuDoviRediro::Random::Get(0, rule.spreadX) : 0;
      p.dy = RuDoviRediro::Random::Get(0, rule.spreadY);
      p.random = RuDoviRediro::Random::Get();
      em.particles.push_back(p);
    }
    em.counter = em.counter == INT32_MAX ? 0 : em.counter + 1;
  }
}

void SubFormTitle::DrawEmitter(Graphics& g, ElementState& e, EMITTER which) {
  Emitter& em = emitters_[static_cast<size_t>(which)];
  em.drawn = true;
  const bool appears = !em.exists;
  if (appears) em.exists = true, em.counter = 0;
  if (IsChangedScreenSize || surface::ScreenHostServices::Get()->IsFormManagerPaused()) em.particles.clear();
  const EmitterRule& rule = kRules[which];
  std::erase_if(em.particles, [&](const Particle& p) { return p.age >= rule.life; });
  const bool sparkle = which == SPARKLES_LIVING || which == SPARKLES_HAPPINESS;
  const layout::PACK packId = sparkle ? layout::PACK::GAME : layout::PACK::TITLE;
  const auto pack = LayoutResourceServices::Get()->GetPack(packId);
  if (!pack) return;
  const int32_t seb = sparkle        ? static_cast<int32_t>(Res::RESGAME_SEB::KIRAKIRA)
                      : which == CAR ? static_cast<int32_t>(Res::RESTITLE_SEB::CAR_01)
                                     : static_cast<int32_t>(Res::RESTITLE_SEB::HITO);
  if (seb >= static_cast<int32_t>(pack->seb.size()) || !pack->seb[static_cast<size_t>(seb)]) return;
  // Its particles come one by one, a walker with any of its pictures: an
  // emitter that shows loads them all at once, so that none is read and
  // decoded in the middle of the running scene, and the frame's end makes
  // room for their first draws (Draw).
  if (appears) {
    using RuDoviRediro::ResourceManagerExtension;
    if (which == WALKERS) {
      for (const int16_t picture : WALKER_PICTURES) {
        picturesReadied_ += ResourceManagerExtension::ReadySebPictures(*pack, seb, picture);
      }
    } else {
      picturesReadied_ += ResourceManagerExtension::ReadySebPictures(*pack, seb);
    }
  }
  const int32_t frames = FrameCount(packId, seb);
  for (const Particle& p : em.particles) {
    float x = static_cast<float>(e.x + p.dx), y = static_cast<float>(e.y + p.dy);
    if (rule.crosses) x += static_cast<float>(kCrossing - kCrossing * p.age / rule.life);
    if (sparkle) {
      RuDoviRediro::SebImage::Draw(*pack, g, x + 1, y - 8, seb, p.age % frames, -1, -1, 1.0f);
    } else {
      const int32_t picture = which == WALKERS ? WALKER_PICTURES[static_cast<size_t>(p.random % 9)] : -1;
      RuDoviRediro::SebImage::Draw(*pack, g, x, y, seb, (p.age / 2) % frames, picture, -1, which == CAR ? 0.8f : 0.75f,
                                   17, Graphics::FLIP_HORIZONTAL);
    }
  }
}

void SubFormTitle::DrawAdded(Graphics& g, int32_t image, int32_t x, int32_t y, int32_t w, int32_t h, int32_t alpha) {
  const auto picture = LayoutResourceServices::Get()->GetImage(layout::PACK::TITLE, image);
  if (!picture || alpha <= 0) return;
  g.PushRenderMode();
  g.SetRenderMode(Graphics::OP_ADD, alpha, 255);
  g.DrawScaledImage(picture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                    0, 0, static_cast<float>(picture->GetWidth()), static_cast<float>(picture->GetHeight()));
  g.PopRenderMode();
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
      e.drawn.alpha = Pulse(e.frameAmplitude, 20, 246, 255);
      break;
    case 22:
      e.y += Sway(e.frameAmplitude, 400, 3.0f);
      break;
    case 18:
      e.x += Sway(e.frameAmplitude, 320, 20.0f);
      break;
    case 16:
      e.x += Sway(e.frameAmplitude, 400, 10.0f);
      break;
    case 15:
      e.x += Sway(e.frameAmplitude, 240, 10.0f);
      break;
    case 7:
      e.x = w / 2, e.y = h + 3 - e.drawn.height / 2;
      break;
    case 4:
      e.x = (w - e.drawn.width) / 2, e.y = h - 55 - e.drawn.height;
      e.drawn.alpha = Pulse(e.frameAmplitude, 40, 211, 255);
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
  switch (hook) {
    case 9:
      OnDrawFront9(g, Elem(9));
      break;
    case 47:
      DrawAdded(g, Res::RESTITLE_IMG::BG_EFF, e.x, e.y, e.drawn.width, e.drawn.height,
                Pulse(e.frameAmplitude, 200, 9, 36) * e.drawn.alpha / 255);
      break;
    case 45: {
      // The glint lies on the logo, bobbing with it.
      const ElementState& logo = Elem(9);
      DrawAdded(g, Res::RESTITLE_IMG::LOGO_2X, logo.x, logo.y, logo.drawn.width, logo.drawn.height,
                Pulse(e.frameAmplitude, 50, 0, 20) * e.drawn.alpha / 255);
      break;
    }
    case 26:
      DrawEmitter(g, e, WALKERS);
      break;
    case 23:
      DrawEmitter(g, e, CAR);
      break;
    case 37:
      DrawEmitter(g, e, SPARKLES_LIVING);
      break;
    case 39:
      DrawEmitter(g, e, SPARKLES_HAPPINESS);
      break;
    default:
      break;
  }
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
  // Thai letters reach further below the line: their box is 4 higher.
  const bool thai = Language::GetLanguage() == stage::util::Languages::Thai;
  const int32_t boxHeight = g.GetFont().GetHeight() + 1 + (thai ? 4 : 0);
  // With the pad laid out over the full screen the logo is smaller, and
  // the title stands closer under it.
  const auto pad = surface::GamePad::PeekInstance();
  const int32_t top = logo.y + (pad && pad->IsFullScreen() ? 115 : 140);
  g.SetColor(0x60000000);
  g.FillRect(static_cast<float>((GetGameWidth() - boxWidth) / 2), static_cast<float>(top) - 0.5f,
             static_cast<float>(boxWidth), static_cast<float>(boxHeight));
  g.DrawString(title, static_cast<float>(GetGameWidth() / 2), static_cast<float>(top), 18,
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
  // The title form keeps the screen rather than the stack, but the screen
  // reads its own keys: its buttons' taps come back as canvas key clicks.
  isModule_ = false;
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
  if (AppSetup::frmTitle_ && AppSetup::frmTitle_->TransferHeld()) return false;
  if (keyId == KeyID::_0) AppRes::PlaySe(AppRes::SeStart, -1, 0);
  return SubFormTitle::OnClick(keyId);
}

bool SubFormTitleSub::OnTouch(KeyID keyId) {
  if (AppSetup::frmTitle_ && AppSetup::frmTitle_->TransferHeld()) return false;
  if (keyId == LANGUAGE_KEY) {
    TitleScreenServices::Get()->OpenLanguage();
  } else if (keyId == TRANSFER_KEY) {
    TitleScreenServices::Get()->OpenTransfer();
  } else if (keyId == KeyID::_1) {
    AppRes::SwitchPlaySound();
  } else if (keyId == KeyID::_0) {
    if (AppSetup::frmTitle_) AppSetup::frmTitle_->isDraw_ = false;
    if (AppSetup::frmTitle_) AppSetup::frmTitle_->Push(SubForm::Create<SubFormSaveSlotSelectSub>());
    stage::ui::IApplication::SetScreenLimit(false);
  }
  return false;
}

}  // namespace ardel::game
