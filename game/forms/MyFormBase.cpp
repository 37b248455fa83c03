#include "game/forms/MyFormBase.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/Exceptions.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/runtime/Config.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/surfaces/SurfaceManager.h"
#include "game/forms/surfaces/TouchEffect.h"
#include "game/forms/widgets/Utility.h"

namespace ardel::game {

using surface::GameView;

bool MyFormBase::Init() {
  app_ = stage::ui::IApplication::GetCurrentApp();
  apdat_ = GameDataServices::Get();
  canvas_ = stage::ui::Canvas::GetInstance();
  formMan_ = stage::form::FormManagerBase::GetInstance();
  view_ = surface::SurfaceManager::View();
  pad_ = surface::SurfaceManager::Pad();
  result_ = -1;
  canvas_->DecideKeyState();
  surface::TouchEffectManager::GetInstance().RemoveSurface(view_.get());
  return true;
}

bool MyFormBase::Update() {
  update_ = NextCount(update_);
  return true;
}

void MyFormBase::Draw(Graphics& g) {
  (void)g;
  draw_ = NextCount(draw_);
}

bool MyFormBase::Finish() {
  surface::TouchEffectManager::GetInstance().RemoveSurface(view_ ? view_.get() : GameView::PeekInstance().get());
  return true;
}

int32_t MyFormBase::GetTouchValue(int32_t type, int32_t index) {
  (void)index;
  const int32_t kind = type & ~0xFFFF;
  auto data = GameDataServices::Get();
  switch (kind) {
    case GameView::VALUE_KEY:
      return 0;
    case GameView::VALUE_QUALITY:
      return data->GetSysSaveInt(GameDataServices::SYSSAVEI_QUALITY);
    case GameView::VALUE_BGM_VOLUME:
      return data->GetSysSaveInt(GameDataServices::SYSSAVEI_BGM_LEVEL);
    case GameView::VALUE_SE_VOLUME:
      return data->GetSysSaveInt(GameDataServices::SYSSAVEI_SE_LEVEL);
    default:
      if (stage::Config::PRINT)
        throw ArgumentException(String(u"getTouchValue() : not found value type (") +
                                String::FromUtf8(std::to_string(kind)) + String(u")"));
      return 0;
  }
}

void MyFormBase::SetTouchValue(int32_t type, int32_t value) {
  const int32_t kind = type & ~0xFFFF;
  auto data = GameDataServices::Get();
  auto host = surface::ScreenHostServices::Get();
  switch (kind) {
    case GameView::VALUE_KEY:
      host->KeyClick(static_cast<int32_t>(1u << (static_cast<uint32_t>(value) & 31u)));
      return;
    case GameView::VALUE_QUALITY:
      data->SetSysSaveInt(GameDataServices::SYSSAVEI_QUALITY, value);
      host->SetLinearFilterEnable(value == 1);
      TownScreenServices::Get()->ResetOffscreen();
      host->DrawAllForms();
      return;
    case GameView::VALUE_BGM_VOLUME:
    case GameView::VALUE_SE_VOLUME: {
      const bool bgm = kind == GameView::VALUE_BGM_VOLUME;
      const int32_t slot = bgm ? GameDataServices::SYSSAVEI_BGM_LEVEL : GameDataServices::SYSSAVEI_SE_LEVEL;
      const int32_t channel = bgm ? stage::ui::SoundPlayer::TYPE_BGM : stage::ui::SoundPlayer::TYPE_SE;
      // Levels run 0 to 5 (volume 0 to 255). A mend: a value beyond is held at
      // the nearest level, so that neither the stored level nor the volume
      // leaves the player's range (the value was once stored as given).
      const int32_t level = std::clamp(value, 0, 5);
      if (level == data->GetSysSaveInt(slot)) return;
      data->SetSysSaveInt(slot, level);
      auto& player = stage::ui::SoundPlayer::GetInstance();
      player.SetVolume(channel, level * 51);
      player.SetMute(channel, level == 0);
      player.ReflectVolumeAndMute();
      return;
    }
    default:
      return;
  }
}

bool MyFormBase::Active() {
  auto host = surface::ScreenHostServices::Get();
  return host->TopForm().get() == this && app_ && app_->Focus();
}

bool MyFormBase::Pop(int32_t result) {
  result_ = result;
  return FormBase::Pop();
}

const std::array<int32_t, 12>& MyFormBase::DrawWindow(Graphics& g, int32_t width, int32_t height, const String& title,
                                                      int32_t sideSpace, int32_t topSpace, int32_t bottomSpace,
                                                      int32_t barArwSpace, int32_t flag, int32_t page,
                                                      int32_t pageMax) {
  (void)barArwSpace;
  if (pageMax >= 2) flag |= WNDFLAG_LEFT_ARW | WNDFLAG_RIGHT_ARW;
  auto view = view_ ? view_ : GameView::GetInstance();
  const int32_t W = view->GetGameWidth(), H = view->GetGameHeight();
  auto data = GameDataServices::Get();
  data->DrawWindow(g, width, height, WindowTitle(title, page, pageMax));
  if (surface::ScreenHostServices::Get()->TopForm().get() == this) arwFrame_ = NextCount(arwFrame_);
  auto& r = drawWindow_tmp;
  r[WNDRET_TOP] = (H - 240) / 2 - height / 2 + TITLE_HEIGHT + 120;
  r[WNDRET_LEFT] = (W - 240) / 2 - width / 2 + 120;
  r[WNDRET_RIGHT] = r[WNDRET_LEFT] + width;
  r[WNDRET_BOTTOM] = r[WNDRET_TOP] + height - TITLE_HEIGHT;
  r[WNDRET_WIDTH] = r[WNDRET_RIGHT] - r[WNDRET_LEFT] + 1;
  r[WNDRET_HEIGHT] = r[WNDRET_BOTTOM] - r[WNDRET_TOP] + 1;
  r[WNDRET_BOX_LEFT] = r[WNDRET_LEFT] + sideSpace;
  r[WNDRET_BOX_RIGHT] = r[WNDRET_RIGHT] - sideSpace;
  r[WNDRET_BOX_TOP] = r[WNDRET_TOP] + topSpace;
  r[WNDRET_BOX_BOTTOM] = r[WNDRET_BOTTOM] - bottomSpace;
  r[WNDRET_BOX_WIDTH] = r[WNDRET_BOX_RIGHT] - r[WNDRET_BOX_LEFT] + 1;
  r[WNDRET_BOX_HEIGHT] = r[WNDRET_BOX_BOTTOM] - r[WNDRET_BOX_TOP] + 1;
  if (flag & WNDFLAG_BOX)
    data->DrawBox(g, r[WNDRET_BOX_LEFT], r[WNDRET_BOX_TOP], r[WNDRET_BOX_RIGHT], r[WNDRET_BOX_BOTTOM]);
  return r;
}

String MyFormBase::WindowTitle(const String& title, int32_t page, int32_t pageMax) {
  if (pageMax < 1) return title;
  return title + String::FromUtf8(" " + std::to_string(page + 1) + "/" + std::to_string(pageMax));
}

}  // namespace ardel::game
