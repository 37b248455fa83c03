// The drawing of one town cell for the town screen's draw list: the ground
// with its heights, clouds over locked land and river water by time and
// weather, the building with its lit windows and night picture, and the
// anchor points on building sprites.
#include <algorithm>
#include <array>
#include <exception>

#include "framework/base/NumberText.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Log.h"
#include "game/data/Data.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"

namespace ardel::game {

namespace {

using stage::ui::Graphics;
using stage::ui::Seb;
using PackRef = LayoutResourceServices::PackRef;

constexpr int32_t IMG_RIVER_NIGHT = 600, IMG_RIVER_RAIN = 599;
constexpr int32_t PART_WINDOWS = 28;

LayoutResourceServices::ImageRef ImageOf(const PackRef& pack, int32_t id) {
  return pack == nullptr || id < 0 ? nullptr : pack->GetImage(id);
}

}  // namespace

void Map::ReadyTimePictures() const {
  const PackRef pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::CHIPS);
  if (pack == nullptr) return;
  auto ready = [&pack](int32_t id) {
    if (const auto img = ImageOf(pack, id)) img->CheckUse();
  };
  bool river = false;
  for (int32_t yi = 0; yi < GetHeightNum(); ++yi) {
    for (int32_t xi = 0; xi < GetWidthNum(); ++xi) {
      const MapChip& chip = GetChip(xi, yi);
      if (const ChipModelData* ground = ChipModelData::FindData(chip.modelID_)) {
        river = river || ground->IsModelCategory(ChipModelData::CATEGORY::RIVER);
      }
      const ChipModelData* top = ChipModelData::FindData(chip.topModelID_);
      if (top == nullptr) continue;
      ready(top->isPossibleRotate() && chip.flip_ == 1 ? top->nightRotateImg_ : top->nightImg_);
    }
  }
  if (river) {
    ready(IMG_RIVER_NIGHT);
    ready(IMG_RIVER_RAIN);
  }
}

void Map::Draw(Graphics& g, int32_t modelType, int32_t modelId, int32_t xi, int32_t yi, int32_t offX, int32_t offY,
               int32_t frame, int32_t layer, bool render, bool isDark, int32_t timeZone) {
  try {
    const ChipModelData* model = ChipModelData::FindData(modelId);
    if (model == nullptr || !CheckLot(xi, yi)) return;
    const MapChip& chip = GetChip(xi, yi);
    const bool isTop = modelType == MODEL_TYPE::TOP;
    const PackRef pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::CHIPS);

    int32_t imgId = model->isPossibleRotate() && chip.flip_ == 1 ? model->GetRotateImgId() : model->GetImageId();
    if (model->IsModelCategory(ChipModelData::CATEGORY::RIVER)) {
      if (timeZone == AppData::TIME_ZONE::NIGHT) {
        imgId = IMG_RIVER_NIGHT;
      } else if (weatherData_ != nullptr && weatherData_->id_ != WeatherData::ID::SUNNY) {
        imgId = IMG_RIVER_RAIN;
      }
    }
    Seb* seb = AppDraw::SebOf(pack, model->seb_ + (isTop ? chip.turn_ : 0));
    const auto img = ImageOf(pack, imgId);

    const float x = static_cast<float>(offX + chip.drawX_ + 24);
    float y = static_cast<float>(offY + (isTop ? chip.GetDrawY() : chip.drawY_) + 24);
    if (drawTownState_ == DRAW_STATE_ANALYTICS) y = static_cast<float>(offY + chip.drawY_ + 24);

    if (render) g.PushRenderMode(1, 127, 128);
    const auto& tint = AppDraw::GetBrightness(timeZone);
    if (isDark) g.PushBlendMode(Graphics::BLEND_LIGHT, tint[0], tint[1], tint[2], tint[3]);

    if (!isTop) {
      if (chip.location_ != -1) {
        AppDraw::DrawSeb(g, x, y, Res::GetSeb(Res::RESCHIPS_SEB::CLOUD), Res::GetImage(Res::RESCHIPS_IMG::CLOUD), 0, 0);
      } else if (drawTownState_ == DRAW_STATE_CHANGE_LAYER && chip.layer_ >= 1) {
        AppDraw::DrawSeb(g, x, y, Res::GetSeb(Res::RESCHIPS_SEB::ROAD), Res::GetImage(Res::RESCHIPS_IMG::ROAD_HIGHT), 0,
                         chip.layer_);
      } else {
        AppDraw::DrawSeb(g, x, y, seb, img, frame, layer);
        if (model->IsModelCategory(ChipModelData::CATEGORY::SEA)) AppDraw::DrawSeb(g, x, y, seb, img, frame, layer + 1);
      }
    } else {
      AppDraw::DrawSeb(g, x, y, seb, img, frame, layer);
    }
    if (isDark) g.PopBlendMode();
    if (render) g.PopRenderMode();

    // The lights come after the darkening: a house's windows and a
    // building's night picture shine at their own brightness in the dark.
    if (isTop && !chip.isConstructing()) {
      if (model->isHouse() && layer == 1) {
        // The lights are off while everyone of a lived-in house is out, or
        // asleep (an empty house is asleep too), and dimmed with the rest of
        // the town outside the focused cells.
        const auto house = GetBuildingAt(xi, yi);
        const bool off =
            house == nullptr || (!house->IsEmpty() && house->IsAbsence()) || house->IsEveryoneSleeping(*this);
        const bool dimmed = off || (isDark && drawTownState_ == DRAW_STATE_FOCUS);
        if (render) g.PushRenderMode(1, 127, 128);
        if (dimmed) g.PushBlendMode(Graphics::BLEND_LIGHT, 255, 255, 255, 200);
        AppDraw::DrawSeb(g, x, y, seb, img, frame, PART_WINDOWS);
        if (dimmed) g.PopBlendMode();
        if (render) g.PopRenderMode();
      }
      const bool mainState = drawTownState_ == DRAW_STATE_MAIN || drawTownState_ == DRAW_STATE_FOCUS;
      const bool nightLights = timeZone == AppData::TIME_ZONE::NIGHT ||
                               (timeZone == AppData::TIME_ZONE::EVENING && AppData::GetInstance().GetHour() == 11);
      if (mainState && nightLights) {
        const int32_t night = model->isPossibleRotate() && chip.flip_ == 1 ? model->nightRotateImg_ : model->nightImg_;
        if (night != -1) AppDraw::DrawSeb(g, x, y, seb, ImageOf(pack, night), frame, layer);
      }
    }
  } catch (const std::exception&) {
    stage::util::Log::Info(u"[ERR]MapChip:" + FormatInt(xi) + u"/" + FormatInt(yi));
  }
}

void Map::DrawBuildingTable(Graphics& g, bool isTopForm, int32_t balloonFrame, const Building& building, int32_t offX,
                            int32_t offY, bool viewDefWorker, bool isDark, int32_t timeZone) {
  if (building.pos_ == nullptr || building.modelData_ == nullptr || !CheckLot(building.pos_->X, building.pos_->Y)) {
    return;
  }
  const ChipModelData& m = *building.modelData_;
  const POS& pos = *building.pos_;
  MapServices& people = *Service<MapServices>::Get();
  const int32_t direct = GetChip(pos).GetDirect();
  const auto facing = [](int32_t dir) { return dir < 0 ? 0 : dir; };
  const auto& motions = Data::GetInstance().motionData();
  const auto& tint = AppDraw::GetBrightness(timeZone);
  if (isDark) g.PushBlendMode(Graphics::BLEND_LIGHT, tint[0], tint[1], tint[2], tint[3]);
  // The furniture at the visitor places: the first part of the visit motion.
  const MotionData* visit = motions.Find(m.GetVisitMotionId());
  if (m.hasTable_ && visit != nullptr) {
    for (int32_t slot = 0; slot < m.visitMax_; ++slot) {
      const auto at = GetPosition(pos.X, pos.Y, slot, m.visitTransPosLayer_);
      if (!at) continue;
      people.DrawMotion(g, *visit, CitizenData::GENDER::MAN, facing(m.GetVisitHumanDir(direct)), at->X + offX,
                        at->Y + offY, 0, 0, CitizenData::AGE::ADULT);
    }
  }
  // The staff: the default worker's whole motion with the bow balloon, or
  // only the furniture of the work places.
  const MotionData* work = motions.Find(m.GetWorkMotionId());
  if (work != nullptr && (viewDefWorker || m.hasWorkTable_)) {
    for (int32_t slot = 0; slot < m.workerMax_; ++slot) {
      const auto at = GetPosition(pos.X, pos.Y, slot, m.workTransPosLayer_);
      if (!at) continue;
      const int32_t x = at->X + offX, y = at->Y + offY;
      const int32_t dir = facing(m.GetWorkHumanDir(direct));
      if (viewDefWorker) {
        people.DrawMotion(g, *work, CitizenData::GENDER::MAN, dir, x, y, building.frame_, -1, CitizenData::AGE::ADULT);
        if (isTopForm && building.bowTime_ > 0) {
          people.DrawFukidashi(g, building.bowFukidashi_, x, y, balloonFrame, BALLOON_BLUE);
        }
      } else {
        people.DrawMotion(g, *work, CitizenData::GENDER::MAN, dir, x, y, building.frame_, 0, CitizenData::AGE::ADULT);
      }
    }
  }
  if (isDark) g.PopBlendMode();
}

bool Map::ShowsDefaultWorker(const Building& building) const {
  if (building.modelData_ == nullptr || !building.modelData_->hasDefWorker_) return false;
  const ChipModelData& m = *building.modelData_;
  const bool queued = !building.visitQueueList_.empty();
  if (m.IsPossibleWork()) return building.IsNobodyWorking() && (IsOpen(building) || queued);
  return IsOpen(building) && (m.IsModelCategory(ChipModelData::CATEGORY::YAKUBA) || queued);
}

std::optional<POS> Map::GetPosition(int32_t posX, int32_t posY, int32_t index, int32_t layer) const {
  if (!CheckLot(posX, posY)) return std::nullopt;
  const MapChip& chip = GetChip(posX, posY);
  const ChipModelData* model = chip.GetTopModel();
  if (model == nullptr) return std::nullopt;
  const PackRef pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::CHIPS);
  const int32_t sebId = (chip.isBack() && model->rotateSeb_ != -1 ? model->rotateSeb_ : model->seb_) + chip.turn_;
  const auto offset = AppDraw::GetTransPosOnSeb(AppDraw::SebOf(pack, sebId), model->frame_, index + layer);
  if (!offset) {
    // Logged once per sprite, frame and layer: a sprite that lacks the point
    // lacks it on every frame a resident stands there, and logging it each
    // time filled the log and allocated in every frame. The first keys met
    // are kept; once they fill the list, the ones met later are not logged
    // (a list that forgot its oldest keys logged them again each frame when
    // more lacked their points than it held).
    static std::array<std::array<int32_t, 4>, 64> logged{};
    static size_t loggedCount = 0;
    const std::array<int32_t, 4> key{model->id_, sebId, model->frame_, index + layer};
    const auto end = logged.begin() + static_cast<std::ptrdiff_t>(loggedCount);
    if (loggedCount < logged.size() && std::find(logged.begin(), end, key) == end) {
      logged[loggedCount++] = key;
      stage::util::Log::Info(u"[ERR] POSITION ERROR_MODELID_" + FormatInt(model->id_) + u"_SEB_" + FormatInt(sebId) +
                             u"_FRAME_" + FormatInt(model->frame_) + u"_LAYER_" + FormatInt(index + layer));
    }
    return std::nullopt;
  }
  return POS{chip.GetCenterX() + offset->X, chip.GetCenterY() + 12 + offset->Y};
}

}  // namespace ardel::game
