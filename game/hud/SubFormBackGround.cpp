// The sky's fields class (the light pictures with their render modes,
// the weather bands, the three emitters and their particles) and its rule:
// the state chosen from the clock, the fever and the map's weather.
#include "game/hud/SubFormBackGround.h"

#include <cmath>
#include <numbers>

#include "framework/graphics/Graphics.h"
#include "game/data/TownData.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Random.h"
#include "game/forms/widgets/SebImage.h"
#include "game/state/AppData.h"
#include "game/state/Fever.h"

namespace ardel::game {

namespace {

using PACK = layout::PACK;
using RuDoviRediro::Random;

// The light and weather pictures: element, pack, picture and render mode
// (operator, source ratio, destination ratio; -1: the two-value form).
struct Picture {
  int32_t uid;
  PACK pack;
  int32_t image;
  int32_t op, src, dst;
};
// clang-format off
constexpr Picture kPictures[] = {
    {8, PACK::GAME, Res::RESGAME_IMG::LIGHT_EFFECT_00, 1, 70, 255},   {9, PACK::GAME, Res::RESGAME_IMG::LIGHT_EFFECT_00, 1, 123, 255},
    {11, PACK::GAME, Res::RESGAME_IMG::LIGHT_EFFECT_02, 1, 38, 255},  {13, PACK::GAME, Res::RESGAME_IMG::LIGHT_EFFECT_02, 1, 47, 255},
    {15, PACK::GAME, Res::RESGAME_IMG::LIGHT_EFFECT_02, 1, 30, 255},  {10, PACK::GAME, Res::RESGAME_IMG::LIGHT_EFFECT_00, 1, 144, 255},
    {16, PACK::GAME, Res::RESGAME_IMG::LIGHT_EFFECT_01, 1, 255, -1},  {46, PACK::EFFECT, Res::RESEFFECT_IMG::TENKI_EFF_0, 1, 255, -1},
    {44, PACK::EFFECT, Res::RESEFFECT_IMG::TENKI_EFF_0, 0, 255, -1},    {42, PACK::EFFECT, Res::RESEFFECT_IMG::TENKI_EFF_0, 1, 255, -1},
};
// clang-format on

// The shapes an emitter's particles take (child 0, 1, 2): a box of a
// colour, or a frame of the paper sprite with its picture (-1: its own)
// and its frame step (the frame is age / step).
struct Shape {
  int32_t dx, dy, width, height;
  int32_t rgb, alpha;
  int32_t image, frameDiv;  // sprites only
};
constexpr Shape kRainShapes[] = {
    {0, 0, 1, 9, 0xA3A3A3, 179, 0, 0}, {0, 0, 1, 15, 0xC3DFE2, 139, 0, 0}, {0, 0, 1, 12, 0xA3A3A3, 255, 0, 0}};
constexpr Shape kSnowShapes[] = {
    {0, 0, 3, 3, 0xA3A3A3, 179, 0, 0}, {0, 0, 2, 2, 0xC3DFE2, 139, 0, 0}, {0, 0, 1, 1, 0xA3A3A3, 255, 0, 0}};
constexpr Shape kFeverShapes[] = {{-2, 1, 7, 6, 0, 255, -1, 2},
                                  {-3, 0, 7, 6, 0, 255, Res::RESEFFECT_IMG::PAPER_STORM1, 4},
                                  {-3, 0, 7, 6, 0, 255, Res::RESEFFECT_IMG::PAPER_STORM1, 1}};
// The elements spanning the view's width (plus one).
constexpr int32_t kWide[] = {3, 4, 5, 6, 17, 25, 34, 36, 8, 9, 10, 16, 46, 18, 44, 27, 42, 35};

}  // namespace

SubFormBackGround::SubFormBackGround() : LayoutScreen(layout::kSubFormBackGround, SOFT::NONE, SOFT::NONE) {
  // A panel of the town screen, not a screen of its own: the town's "戻る" is
  // the town's.
  isSubForm_ = false;
  // The light and weather pictures are read and decoded as the sky is made
  // with the town, not in the frame the evening's light or a shower first
  // shows them; unused, they keep their decoded pixels when their textures
  // go.
  for (const Picture& p : kPictures) {
    if (auto image = LayoutResourceServices::Get()->GetImage(p.pack, p.image)) image->Use();
  }
}

void SubFormBackGround::OnChangedScreenSize() {
  LayoutScreen::OnChangedScreenSize();
  sizeChanged_ = true;
}

bool SubFormBackGround::Update() {
  LayoutScreen::Update();
  for (int32_t i = 0; i < static_cast<int32_t>(EMITTER::MAX); ++i) UpdateEmitter(static_cast<EMITTER>(i));
  return true;
}

// Rain adds a drop every update, snow a flake every third, a fever a piece
// every second while no more than 30 are alive; then every particle ages.
void SubFormBackGround::UpdateEmitter(EMITTER which) {
  Emitter& m = emitters_[static_cast<size_t>(which)];
  if (!m.particles) return;
  auto& list = *m.particles;
  bool add = true;
  int32_t life = 25;
  if (which == EMITTER::SNOW) add = m.counter % 3 == 0, life = 90;
  if (which == EMITTER::FEVER) add = list.size() <= 30 && m.counter % 2 == 0, life = 30;
  if (add) {
    Particle p;
    p.id = m.particleNum++;
    p.maxFrame = life;
    p.childId = Random::Get(0, 2);
    list.push_back(p);
  }
  ++m.counter;
  for (auto& p : list) ++p.passageFrame;
}

void SubFormBackGround::Draw(Graphics& g) {
  for (auto& m : emitters_) m.drawn = false;
  LayoutScreen::Draw(g);
  // An emitter not drawn in this pass forgets its particles.
  for (auto& m : emitters_) {
    if (!m.drawn) m.particles.reset(), m.counter = 0;
  }
  sizeChanged_ = false;
}

void SubFormBackGround::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  auto view = surface::GameView::GetInstance();
  if (e.def->uid == 2) {
    e.x = 0, e.y = 0, e.drawn.width = view->GetGameWidth(), e.drawn.height = view->GetGameHeight();
    return;
  }
  for (int32_t uid : kWide) {
    if (uid == e.def->uid) e.drawn.width = view->GetGameWidth() + 1;
  }
}

void SubFormBackGround::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  switch (hook) {
    case 18:
      return DrawEmitter(g, e, EMITTER::RAIN);
    case 27:
      return DrawEmitter(g, e, EMITTER::SNOW);
    case 35:
      return DrawEmitter(g, e, EMITTER::FEVER);
    default:
      break;
  }
  for (const Picture& p : kPictures) {
    if (p.uid != hook) continue;
    auto image = LayoutResourceServices::Get()->GetImage(p.pack, p.image);
    if (!image) return;
    g.PushRenderMode();
    if (p.dst < 0)
      g.SetRenderMode(p.op, p.src);
    else
      g.SetRenderMode(p.op, p.src, p.dst);
    g.DrawScaledImage(image, static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.drawn.width),
                      static_cast<float>(e.drawn.height), 0, 0, static_cast<float>(image->GetWidth()),
                      static_cast<float>(image->GetHeight()));
    g.PopRenderMode();
    return;
  }
}

// Places the new particles along the emitter's top, drops those past their
// life after the pass and draws the others falling (snow and paper sway).
void SubFormBackGround::DrawEmitter(Graphics& g, ElementState& e, EMITTER which) {
  Emitter& m = emitters_[static_cast<size_t>(which)];
  m.drawn = true;
  if (!m.particles) m.particles.emplace();
  auto& list = *m.particles;
  if (sizeChanged_ || surface::ScreenHostServices::Get()->IsFormManagerPaused()) list.clear();
  const Shape* shapes = which == EMITTER::RAIN ? kRainShapes : which == EMITTER::SNOW ? kSnowShapes : kFeverShapes;
  const int32_t fall = which == EMITTER::RAIN ? RAIN_FALL : which == EMITTER::SNOW ? SNOW_FALL : FEVER_FALL;
  auto pack = which == EMITTER::FEVER ? LayoutResourceServices::Get()->GetPack(PACK::EFFECT) : nullptr;
  const int32_t frames = which == EMITTER::FEVER ? LayoutResourceServices::Get()->SpriteFrameCount(
                                                       PACK::EFFECT, Res::RESEFFECT_SEB::PAPER_STORM)
                                                 : 0;
  g.PushRenderMode();
  for (auto& p : list) {
    if (p.startX == -1) {
      p.startPlusX = Random::Get(0, e.drawn.width);
      p.startX = e.x + p.startPlusX, p.startY = e.y;
    }
    const int32_t age = p.passageFrame;
    const bool gone = which == EMITTER::RAIN ? age > 24 : age >= p.maxFrame;
    if (gone) continue;
    int32_t x = p.startX, y = p.startY + fall * age / p.maxFrame;
    if (which == EMITTER::SNOW) x += static_cast<int32_t>(5 * std::sin(age * std::numbers::pi / 45));
    if (which == EMITTER::FEVER) x += static_cast<int32_t>(4 * std::sin(age * 2 * std::numbers::pi / 15));
    const Shape& s = shapes[p.childId >= 0 && p.childId < 3 ? p.childId : 0];
    const int32_t alpha = p.maxFrame > 0 ? s.alpha * (p.maxFrame - age) / p.maxFrame : 0;
    if (alpha <= 0) continue;
    if (which != EMITTER::FEVER) {
      g.SetRenderMode(1, alpha, 255);
      g.SetColor(static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(s.rgb)));
      g.FillRect(static_cast<float>(x + s.dx), static_cast<float>(y + s.dy), static_cast<float>(s.width),
                 static_cast<float>(s.height));
    } else if (pack) {
      g.SetRenderMode(1, alpha);
      const int32_t frame = frames > 0 ? (age / s.frameDiv) % frames : 0;
      RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(x + s.dx), static_cast<float>(y + s.dy),
                                   Res::RESEFFECT_SEB::PAPER_STORM, frame, s.image, -1, 1.0f, 17, 0,
                                   RuDoviRediro::SebImage::SEB_ORIGIN_KIND::CENTER);
    }
  }
  g.PopRenderMode();
  const int32_t cutAge = which == EMITTER::RAIN ? 24 : -1;
  std::erase_if(
      list, [&](const Particle& p) { return cutAge >= 0 ? p.passageFrame > cutAge : p.passageFrame >= p.maxFrame; });
}

SubFormBackGroundSub::SubFormBackGroundSub(int32_t timeZone, const WeatherData* weather) {
  InitTimeLine(timeZone, weather);
}

void SubFormBackGroundSub::Goto(int32_t eventId) {
  if (GetTimeLineEventId() != eventId) GotoTimeLineFrame(eventId, false);
}

void SubFormBackGroundSub::InitTimeLine(int32_t timeZone, const WeatherData* weather) {
  using E = TimeLineEventId;
  AppData& app = AppData::GetInstance();
  const int32_t weatherId = weather != nullptr ? weather->id_ : WeatherData::ID::SUNNY;
  if (!app.IsTimeZone(AppData::TIME_ZONE::NIGHT)) {
    if (app.fever_ != nullptr && app.fever_->isActive_) return Goto(E::Fever);
    switch (weatherId) {
      case WeatherData::ID::CLOUD:
        return Goto(E::cloud);
      case WeatherData::ID::RAINY:
        return Goto(E::rain);
      case WeatherData::ID::SNOW:
        return Goto(E::snow);
      case WeatherData::ID::SUNNY:
        break;
      default:
        return;
    }
  }
  switch (timeZone) {
    case AppData::TIME_ZONE::MORNING:
      return Goto(E::morning);
    case AppData::TIME_ZONE::AFTERNOON:
      return Goto(E::afternoon);
    case AppData::TIME_ZONE::EVENING:
      return Goto(E::evening);
    case AppData::TIME_ZONE::NIGHT:
      return Goto(E::night);
    default:
      return;
  }
}

}  // namespace ardel::game
