// The touch surface of the banner strip under the game view: while no ad is
// shown there it shows one of the game's own banner pictures (the friend
// feature, the ad removal, the maker's portal) from the packaged banner
// archive "banner.dat" and changes it every 20 seconds; a native ad view,
// where there is one, starts ten seconds after the strip was made. The
// surface manager makes it as its last surface. In this build the strip
// lies below the visible screen, so it shows and loads nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/form/surface/SurfaceBase.h"

namespace ardel::stage::ui {
class Image;
}

namespace ardel::game {

class GameBanner : public stage::surface::SurfaceBase {
 public:
  static constexpr const char16_t* ARCHIVE = u"banner.dat";
  static constexpr const char16_t* FRIEND_TEXT = u"friend_banner.txt";
  static constexpr int32_t FILE_COUNT = 7;
  static constexpr std::array<const char16_t*, FILE_COUNT> FILENAMES = {
      u"friend_banner_00.png", u"ad_off_banner_00.png", u"plaza_banner_00.png", u"plaza_banner_01.png",
      u"plaza_banner_02.png",  u"plaza_banner_03.png",  u"plaza_banner_04.png"};
  static constexpr int64_t ROTATE_MILLIS = 20001;

  GameBanner();
  static std::shared_ptr<GameBanner> GetInstance();

  void OnTouchEvent(stage::surface::TouchEvent& e) override { (void)e; }
  void Draw(stage::ui::Graphics& g) override;
  bool IsGameSurface() override { return false; }
  void RotateClear() override {}
  const char* ClassName() const override { return "GameBanner"; }

  // Whether the strip can be seen: its top above the application's bottom,
  // and no native ad view that has loaded an ad.
  bool Visible(int32_t appHeight) const;
  // Picks and loads a banner; false when none could be loaded.
  bool Load();
  void Unload();
  int32_t Current() const { return current_; }

  // The banners that may be shown next, in index order: `has(i)` tells
  // whether the archive holds banner i; the ad removal is never offered
  // while the boot or the title form is on the stack.
  static std::vector<int32_t> Candidates(const std::function<bool(int32_t)>& has, bool pictureLoaded, int32_t current,
                                         bool bootOrTitleShown);

  // The clock, the random draw and whether the boot or title form shows
  // (the application's, unless set).
  static inline std::function<int64_t()> now_;
  static inline std::function<int32_t()> random_;
  static inline std::function<bool()> bootOrTitleShown_;

 private:
  int32_t current_ = -1;
  bool useAdmob_ = true;
  int64_t currentBeginTime_ = 0;
  int64_t showBeginTime_ = 0;
  String friendBanner_;
  static inline std::shared_ptr<stage::ui::Image> image_;
};

}  // namespace ardel::game
