// The panels the town screen holds over the town picture (the sky, the top
// and bottom bars, the placement information panel, the report banners and
// the invitation banner) as the town sees them: each is updated once a logic
// pass and drawn once a frame while it exists. The HUD and the construction
// screens make them and install their makers; until then every maker makes
// nothing and the town shows no panels.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "game/map/Pos.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
}  // namespace ardel::stage::ui

namespace ardel::game {

class GameForm;
class Map;
class ChipModelData;
class WeatherData;

// One panel of the town screen.
class TownHudPanel {
 public:
  virtual ~TownHudPanel() = default;
  // One logic pass of the panel.
  virtual void Update() { ARDEL_DEFAULT_SERVED(); }
  // The panel's drawing (its buttons poll their touches here).
  virtual void Draw(stage::ui::Graphics& g) {
    ARDEL_DEFAULT_SERVED();
    (void)g;
  }
  // The panel's timeline has played to its end (a banner is then dropped).
  virtual bool IsEnd() const {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
};

// The top bar.
class TownTopBar : public TownHudPanel {
 public:
  // The bar's layout height (`height3_`); pop-ups hang below it.
  virtual int32_t GetHeight3() const {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // How far down from the view's top edge the bar covers the town now
  // between the view's columns [left, right) (0: nothing there).
  virtual int32_t DrawnBottom(int32_t left, int32_t right) const {
    ARDEL_DEFAULT_SERVED();
    (void)left, (void)right;
    return GetHeight3();
  }
  // Where the bar's found-items button stands in the view, its caption
  // above it with it: over the pop-up notices' right end. Empty while it
  // does not show.
  struct Box {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
  };
  virtual std::optional<Box> FoundItemsBox() const {
    ARDEL_DEFAULT_SERVED();
    return std::nullopt;
  }
  // The favourite-medal line is shown under the bar.
  virtual bool IsFavoriteLineShown() const {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The pictures of the bar's sprites, every frame's.
  virtual std::vector<std::shared_ptr<stage::ui::Image>> Pictures() const {
    ARDEL_DEFAULT_SERVED();
    return {};
  }
};

// The sky and time-of-day background.
class TownSky : public TownHudPanel {
 public:
  // Sets the sky to the time zone (AppData::TIME_ZONE) and the weather
  // (none: fair).
  virtual void InitTimeLine(int32_t timeZone, const WeatherData* weather) {
    ARDEL_DEFAULT_SERVED();
    (void)timeZone, (void)weather;
  }
};

// The bottom bar of a building.
class TownBottomBar : public TownHudPanel {
 public:
  // The base cell of the building it shows.
  virtual POS GetPos() const {
    ARDEL_DEFAULT_SERVED();
    return POS{-1, -1};
  }
  // The bar's height in screen pixels.
  virtual int32_t GetBarHeight() const {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  // The top edge of the bar's body in the view as it is drawn (none drawn:
  // below every line of the view).
  virtual int32_t DrawnTop() const {
    ARDEL_DEFAULT_SERVED();
    return std::numeric_limits<int32_t>::max();
  }
  // The town screen's touch values go to the bar first.
  virtual int32_t GetTouchValue(int32_t type, int32_t index) {
    ARDEL_DEFAULT_SERVED();
    return (void)type, (void)index, 0;
  }
  virtual void SetTouchValue(int32_t type, int32_t value) {
    ARDEL_DEFAULT_SERVED();
    (void)type, (void)value;
  }
};

// The placement and analytics information panel.
class TownBuildInfoPanel : public TownHudPanel {
 public:
  struct PAGE {
    enum : int32_t { ROAD = 0, MODEL = 1, CHANGE_LAYER = 2, ANALYTICS = 3 };
  };
  // Timeline events p1 to p8.
  struct TIMELINE {
    enum : int32_t { P1 = 0, P2 = 1, P3 = 2, P4 = 3, P5 = 4, P6 = 5, P7 = 6, P8 = 7 };
  };
  // The cell it shows (none for a page without a cell).
  virtual std::optional<POS> GetPos() const {
    ARDEL_DEFAULT_SERVED();
    return std::nullopt;
  }
  // Switches to the timeline event `id` unless it is already current.
  virtual void ChangeTimeLine(int32_t id) {
    ARDEL_DEFAULT_SERVED();
    (void)id;
  }
  // The timeline event current (-1 before any).
  virtual int32_t GetTimeLine() const {
    ARDEL_DEFAULT_SERVED();
    return -1;
  }
  // The name of the value the distribution map shows (its page only).
  virtual void SetAnalyticsName(const String& name) {
    ARDEL_DEFAULT_SERVED();
    (void)name;
  }
};

// What the information panel is made with.
struct TownBuildInfoArgs {
  int32_t page = TownBuildInfoPanel::PAGE::MODEL;
  Map* map = nullptr;
  // The building type shown (none on the land-height and analytics pages).
  const ChipModelData* chipModel = nullptr;
  std::optional<POS> pos;
  // A cell left out of the counts (the building being moved).
  std::optional<POS> excludePos;
  // The predicted combination count.
  int32_t preMatchingNum = 0;
  // Count the bonuses as they would be after building.
  bool calcPostBuildBonuses = false;
  // Replaces the introduction text on every update when set.
  std::function<String()> getOverrideIntro;
  // The name of the analytics overlay (analytics page).
  String analyticsName;
};

class TownHudServices {
 public:
  virtual ~TownHudServices() = default;

  // Each maker answers none when the panel cannot be made; `form` is the
  // town screen that holds the panel.
  virtual std::shared_ptr<TownTopBar> MakeTopBar(GameForm& form) {
    ARDEL_DEFAULT_SERVED();
    return (void)form, nullptr;
  }
  virtual std::shared_ptr<TownSky> MakeSky(GameForm& form, int32_t timeZone, const WeatherData* weather) {
    ARDEL_DEFAULT_SERVED();
    return (void)form, (void)timeZone, (void)weather, nullptr;
  }
  // The bottom bar of the building based at `pos`.
  virtual std::shared_ptr<TownBottomBar> MakeBottomBar(GameForm& form, Map& map, const POS& pos) {
    ARDEL_DEFAULT_SERVED();
    return (void)form, (void)map, (void)pos, nullptr;
  }
  virtual std::shared_ptr<TownBuildInfoPanel> MakeBuildInfo(GameForm& form, const TownBuildInfoArgs& args) {
    ARDEL_DEFAULT_SERVED();
    return (void)form, (void)args, nullptr;
  }
  // The season report banner (of the newest report of AppData's list).
  virtual std::shared_ptr<TownHudPanel> MakeReport(GameForm& form) {
    ARDEL_DEFAULT_SERVED();
    return (void)form, nullptr;
  }
  // The town-rank-up banner.
  virtual std::shared_ptr<TownHudPanel> MakeRankUpReport(GameForm& form) {
    ARDEL_DEFAULT_SERVED();
    return (void)form, nullptr;
  }
  // The invitation banner of the invitation state.
  virtual std::shared_ptr<TownHudPanel> MakeInvite(GameForm& form) {
    ARDEL_DEFAULT_SERVED();
    return (void)form, nullptr;
  }

  static std::shared_ptr<TownHudServices> Get() { return Service<TownHudServices>::Get(); }
};

// A maker installed over another: each panel it does not make itself
// passes to `next` (none without a next).
class TownHudChain : public TownHudServices {
 public:
  explicit TownHudChain(std::shared_ptr<TownHudServices> next) : next_(std::move(next)) {}
  std::shared_ptr<TownTopBar> MakeTopBar(GameForm& form) override { return next_ ? next_->MakeTopBar(form) : nullptr; }
  std::shared_ptr<TownSky> MakeSky(GameForm& form, int32_t timeZone, const WeatherData* weather) override {
    return next_ ? next_->MakeSky(form, timeZone, weather) : nullptr;
  }
  std::shared_ptr<TownBottomBar> MakeBottomBar(GameForm& form, Map& map, const POS& pos) override {
    return next_ ? next_->MakeBottomBar(form, map, pos) : nullptr;
  }
  std::shared_ptr<TownBuildInfoPanel> MakeBuildInfo(GameForm& form, const TownBuildInfoArgs& args) override {
    return next_ ? next_->MakeBuildInfo(form, args) : nullptr;
  }
  std::shared_ptr<TownHudPanel> MakeReport(GameForm& form) override {
    return next_ ? next_->MakeReport(form) : nullptr;
  }
  std::shared_ptr<TownHudPanel> MakeRankUpReport(GameForm& form) override {
    return next_ ? next_->MakeRankUpReport(form) : nullptr;
  }
  std::shared_ptr<TownHudPanel> MakeInvite(GameForm& form) override {
    return next_ ? next_->MakeInvite(form) : nullptr;
  }

 protected:
  std::shared_ptr<TownHudServices> next_;
};

}  // namespace ardel::game
