// The placement display: the bar along the bottom of the town screen while
// something is placed, removed, moved, the land height changed or the
// distribution map shown. Its eight timeline events are its pictures (the
// model page, the road prompts, the land-height prompts, the legend); the
// town screen builds it, keeps it, updates and draws it, and drops it. It
// is never pushed, registers no touch areas and reports nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/map/Pos.h"

namespace ardel::game {

class ChipModel;
class Map;

namespace layout {
extern const Layout kSubFormUIBuildInfo;
}

// The fields class: the bottom strip, the window with its band, the
// four pages' objects and their key frames, the balloon and the town icon.
class SubFormUIBuildInfo : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    CHIP_MODEL_NAME,
    CHIP_MODEL_INTRO,
    LAND_PRICE,
    VIEW_POPULAR,
    POPULAR,
    VIEW_COMFORTABLE_LIVING,
    COMFORTABLE_LIVING,
    MODEL_IMG_ID,
    MATCHING_NUM,
    IS_WALKABLE,
    VIEW_MATCHING_NUM,
    ANALYTICS_NAME,
    VIEW_PRE_MACHING_NUM,
    PRE_MATCHING_NUM,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, p3 = 2, p4 = 3, p5 = 4, p6 = 5, p7 = 6, p8 = 7, MAX_ID = 8 };
  };

  // How far below its nominal point the town icon's picture is centred
  // (its count keeps its place beside it).
  static constexpr int16_t kTownIconDrop = 14;
  // The legend's colours (RGB), one per level of the distribution map, the
  // lowest first; the map's level tiles are drawn in the same colours.
  static constexpr std::array<uint32_t, 10> kLevelColours = {0x9ADC8F, 0xA8CF6D, 0xCDE483, 0xD7E177, 0xE5DD62,
                                                             0xE5CE56, 0xE5BD4A, 0xE5AB3D, 0xE59630, 0xEB814B};

  SubFormUIBuildInfo();

  String chipModelName_ = MyFormBase::LT(u"0");
  String chipModelntro_ = MyFormBase::LT(u"0");
  int32_t landPrice_ = 0;
  bool viewPopular_ = false;
  int32_t popular_ = 0;
  bool viewComfortableLiving_ = false;
  int32_t comfortableLiving_ = 0;
  int32_t modelImgId_ = 0;
  int32_t matchingNum_ = 0;
  bool isWalkable_ = false;
  bool viewMatchingNum_ = false;
  String analyticsName_ = MyFormBase::LT(u"0");
  bool viewPreMachingNum_ = false;
  int32_t preMatchingNum_ = 0;

 protected:
  // The strip, the window and its band follow the game view's width and
  // orientation; the town icon stands at the screen's corner.
  void OnDrawData(Graphics& g, ElementState& e) override;
};

class SubFormUIBuildInfoSub : public SubFormUIBuildInfo {
 public:
  enum class PAGE : int32_t { ROAD = 0, MODEL = 1, CHANGE_LAYER = 2, ANALYTICS = 3 };
  using OverrideIntro = std::function<String()>;

  // The distribution-map page (any other page: the bare layout).
  explicit SubFormUIBuildInfoSub(PAGE page);
  // A page of a type (`chipModel`, none on the land-height page) at `pos`
  // (model pages only), leaving out the building at `excludePos`.
  SubFormUIBuildInfoSub(PAGE page, std::shared_ptr<Map> map, std::shared_ptr<ChipModel> chipModel,
                        std::optional<POS> pos, std::optional<POS> excludePos, int32_t preMatchingNum,
                        bool calcPostBuildBonuses, OverrideIntro getOverrideIntro);

  // Jumps to `timeLine` unless it is the current event already.
  void ChangeTimeLine(int32_t timeLine);
  // The override's text replaces the description, then the layout's update.
  bool Update() override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  std::optional<POS> pos_;
  std::shared_ptr<Map> map_;
  PAGE page_ = PAGE::ROAD;
  OverrideIntro getOverrideIntro_;
};

}  // namespace ardel::game
