#include "game/services/GameBanner.h"

#include <cstdlib>
#include <mutex>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/AdViewServices.h"
#include "framework/base/JSystem.h"
#include "framework/base/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/JarInflater.h"
#include "game/forms/surfaces/SurfaceManager.h"

namespace ardel::game {

namespace {
int64_t BannerNow() { return GameBanner::now_ ? GameBanner::now_() : java::lang::JSystem::CurrentTimeMillis(); }
}  // namespace

GameBanner::GameBanner() { showBeginTime_ = BannerNow(); }

std::shared_ptr<GameBanner> GameBanner::GetInstance() {
  static std::mutex lock;
  static std::shared_ptr<GameBanner> instance;
  std::lock_guard<std::mutex> hold(lock);
  if (!instance) instance = std::make_shared<GameBanner>();
  return instance;
}

bool GameBanner::Visible(int32_t appHeight) const {
  if (GetY() >= appHeight) return false;
  const std::shared_ptr<stage::native::AdView> ad = stage::ui::Canvas::GetInstance()->GetAdMobView();
  return !ad || !ad->IsLoad();
}

std::vector<int32_t> GameBanner::Candidates(const std::function<bool(int32_t)>& has, bool pictureLoaded,
                                            int32_t current, bool bootOrTitleShown) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < FILE_COUNT; ++i) {
    if (i != 0 && !pictureLoaded) continue;
    if (i == current) continue;
    if (!has(i)) continue;
    if (i == 1 && bootOrTitleShown) continue;
    out.push_back(i);
  }
  return out;
}

void GameBanner::Unload() {
  image_ = nullptr;
  current_ = -1;
}

bool GameBanner::Load() {
  try {
    const ByteArray bytes = stage::io::AssetReader::GetData(ARCHIVE);
    if (bytes.IsNull()) throw FileNotFoundException(String(ARCHIVE));
    stage::util::JarInflater archive(bytes);
    struct Close {
      stage::util::JarInflater& a;
      ~Close() { a.Close(); }
    } close{archive};
    friendBanner_ = stage::util::StringUtil::GetString(archive.GetData(FRIEND_TEXT));
    const bool shown = bootOrTitleShown_ ? bootOrTitleShown_() : false;
    const std::vector<int32_t> candidates =
        Candidates([&archive](int32_t i) { return archive.Exist(FILENAMES[static_cast<size_t>(i)]); },
                   image_ != nullptr, current_, shown);
    Unload();
    if (candidates.empty()) return false;
    const int32_t r = random_ ? random_() : std::rand();
    const int32_t n = static_cast<int32_t>(candidates.size());
    const int32_t pick = candidates[static_cast<size_t>(std::abs(r % n))];
    image_ = stage::ui::Image::Load(archive.GetData(FILENAMES[static_cast<size_t>(pick)]),
                                    stage::ui::Image::Format::Default, stage::ui::Image::Filter::Default);
    current_ = pick;
    currentBeginTime_ = BannerNow();
    return image_ != nullptr;
  } catch (const std::exception&) {
    Unload();
    return false;
  }
}

void GameBanner::Draw(stage::ui::Graphics& g) {
  auto surfaces = surface::SurfaceManager::GetInstance();
  if (surfaces && surfaces->IsRotating()) return;
  stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp();
  const int32_t appHeight = app ? app->GetHeight() : 0;
  if (!Visible(appHeight)) {
    Unload();
    return;
  }
  // The native ad view starts ten seconds after the strip was made.
  const std::shared_ptr<stage::native::AdView> ad = stage::ui::Canvas::GetInstance()->GetAdMobView();
  if (ad && useAdmob_ && !ad->IsStart() && BannerNow() - showBeginTime_ > 9999) ad->Start();
  if (!ad || !ad->IsStart()) {
    if (!image_) {
      Load();
    } else if (BannerNow() - currentBeginTime_ >= ROTATE_MILLIS) {
      Load();
    }
  }
  g.SetColor(0xFF000000);
  g.FillRect(static_cast<float>(GetX()), static_cast<float>(GetY()), static_cast<float>(GetWidth()),
             static_cast<float>(GetHeight()));
  if (!image_ || image_->GetHeight() <= 0) return;
  const float scale = static_cast<float>(GetHeight()) / static_cast<float>(image_->GetHeight());
  const float dw = scale * static_cast<float>(image_->GetWidth()), dh = static_cast<float>(GetHeight());
  const float left = (static_cast<float>(GetWidth()) - dw) * 0.5f, top = static_cast<float>(GetY());
  // Plain while a touch that began on it is held; else added over the
  // black, a little brighter.
  const bool pressed = CheckFirstTouch(0);
  if (!pressed) g.SetRenderMode(1, 240, 15);
  g.DrawScaledImage(image_, left, top, dw, dh, 0, 0, static_cast<float>(image_->GetWidth()),
                    static_cast<float>(image_->GetHeight()));
  if (!pressed) g.SetRenderMode();
  AddTouchComponent(0, static_cast<int32_t>(left) - GetX(), static_cast<int32_t>(top) - GetY(),
                    static_cast<int32_t>(dw), static_cast<int32_t>(dh), current_, nullptr);
}

}  // namespace ardel::game
