// What the dynamic pass draws over the map, cell by cell, above every depth:
// the grid and frames of the placement modes, the height marker at the
// cursor, the outline of the building under the cursor, the heads of the
// people inside with their condition or sleep, empty houses with applicants,
// residents out, the invitation range and its cursor, rebuild marks and the
// no-road balloon; the status marks themselves are drawn in GameFormMarks.
#include <algorithm>
#include <climits>

#include "framework/base/NumberText.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/HumanDraw.h"
#include "game/people/PeopleRecords.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/state/Item.h"
#include "game/state/Mission.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

using CATEGORY = ChipModelData::CATEGORY;
using stage::ui::Graphics;

constexpr int32_t kOverlayBlack = static_cast<int32_t>(0xff000000u);
// The applicants' box: its frame's size, and the least room it keeps from
// the view's edges and the top bar (in the view's pixels).
constexpr int32_t kApplicantBox = 64, kApplicantBoxGap = 2;
// How far below a box's bottom edge a balloon's point goes for the balloon
// to stand clear under the box.
constexpr int32_t kBalloonUnderBox = 42;

// Part 0 of a (wrapped) frame of a sheet of a pack with its own picture.
void DrawOwnPart(Graphics& g, LayoutResourceServices::PACK pack, int32_t sebId, int32_t frame, float x, float y) {
  const auto p = LayoutResourceServices::Get()->GetPack(pack);
  stage::ui::Seb* seb = AppDraw::SebOf(p, sebId);
  if (seb == nullptr || seb->GetLayersNum() < 1) return;
  const int32_t count = seb->GetMaxFrame();
  if (count > 0) frame = ((frame % count) + count) % count;
  const int32_t* sp = seb->GetSprite(frame, 0);
  if (sp == nullptr || sp[stage::ui::Seb::SP_TEX_ID] < 0) return;
  AppDraw::DrawImage(g, sp, p->GetImage(sp[stage::ui::Seb::SP_TEX_ID]), x, y);
}

bool InRange(const std::vector<MapChip*>& list, int32_t x, int32_t y) {
  return std::any_of(list.begin(), list.end(), [&](const MapChip* c) { return c->xi_ == x && c->yi_ == y; });
}

}  // namespace

std::vector<int32_t> GameForm::HeadListX(int32_t count, int32_t x) const {
  std::vector<int32_t> out;
  if (count <= 0) return out;
  // Heads 24 wide and 3 apart, centred on x.
  int32_t px = x - (24 * count + 3 * (count - 1)) / 2;
  for (int32_t i = 0; i < count; ++i, px += 27) out.push_back(px);
  return out;
}

std::pair<float, float> GameForm::ApplicantBoxAt(int32_t v, int32_t w) const {
  // Centred 90 above the house; a box that would show at all shows whole,
  // in the view and below the top bar, as far as the view has room. The
  // town's picture shows at the zoom: the view's pixels are turned into the
  // picture's, rounding inwards.
  int32_t x = v - kApplicantBox / 2, y = w - 90;
  const int32_t width = GetGameWidth(), height = GetGameHeight();
  const auto inPicture = [this](int32_t px) { return (px * 100 + scale_ - 1) / scale_; };
  const auto inView = [this](int32_t px) { return px * scale_ / 100; };
  const int32_t gap = inPicture(kApplicantBoxGap);
  if (x < width && x + kApplicantBox > 0) x = std::max(std::min(x, width - gap - kApplicantBox), gap);
  if (y < height) {
    // The top bar's parts over the box's columns.
    const int32_t bar =
        mainTopBarSub_ != nullptr ? mainTopBarSub_->DrawnBottom(inView(x), inView(x + kApplicantBox) + 1) : 0;
    y = std::max(std::min(y, height - gap - kApplicantBox), inPicture(bar + kApplicantBoxGap));
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

void GameForm::_drawHeadList(Graphics& g, const MapBuilding& building, const ArenaList<String>& citizenIdList,
                             int32_t x, int32_t y) {
  if (map_ == nullptr) return;
  headMarks_.clear();
  for (const String& id : citizenIdList) AddHeadMark(id);
  DrawHeadMarks(g, building, x, y);
}

void GameForm::AddHeadMark(const String& id) {
  if (const auto c = Map::GetCitizen(id); c != nullptr && c->data_ != nullptr) {
    const int32_t condition = c->condition_ ? c->condition_->value_ : 0;
    const int32_t conditionMax = c->condition_ ? c->condition_->max_ : 0;
    headMarks_.push_back({c->data_->id_, c->age_, Friendship::IsSingle(*c) ? 0 : 1, true, false,
                          CitizenData::FigureTint(c->id_, c->age_), condition, conditionMax});
    return;
  }
  const auto w = std::find_if(map_->psnger_.begin(), map_->psnger_.end(),
                              [&](const auto& p) { return p != nullptr && p->citizenId_ == id; });
  if (w == map_->psnger_.end()) return;
  const Psnger& p = **w;
  headMarks_.push_back({p.id_, p.age_, 0, false, p.motionData_ != nullptr && p.motionData_->id_ == 4,
                        CitizenData::FigureTint(p.citizenId_, p.age_)});
}

void GameForm::DrawHeadMarks(Graphics& g, const MapBuilding& building, int32_t x, int32_t y) {
  const int32_t count = static_cast<int32_t>(headMarks_.size());
  // Where HeadListX puts each head's frame.
  const int32_t first = x - (24 * count + 3 * (count - 1)) / 2;
  for (int32_t i = 0; i < count; ++i) {
    const HeadMark& h = headMarks_[static_cast<size_t>(i)];
    const int32_t px = first + 27 * i;
    const float hx = static_cast<float>(px);
    DrawPackPart(g, false, Res::RESGAME_SEB::FRAME, -1, h.frame, 0, hx, static_cast<float>(y - 40));
    HumanDraw::DrawHead(g, px + 12, y - 30, h.dataId, h.age, h.tint);
    if (h.resident && building.IsHouse()) {
      // How rested the resident is: the battery empties as it tires.
      AppDraw::DrawGauge(g, hx + 11, static_cast<float>(y - 19), Res::RESGAUGE_SEB::DENCHI_00, -1,
                         h.conditionMax - h.condition, h.conditionMax, 1.0f, AppDraw::ANCHOR_CENTER, true);
    } else if (h.sleeping) {
      DrawOwnPart(g, LayoutResourceServices::PACK::HUMAN, Res::RESHUMAN_SEB::EFFECT_SLEEP, frame2_, hx + 12,
                  static_cast<float>(y - 20));
    }
  }
}

void GameForm::FacilityMarks(Graphics& g, const MapBuilding& b, int32_t v, int32_t w) {
  if (map_ == nullptr || b.modelData_ == nullptr) return;
  const ChipModelData& m = *b.modelData_;
  const float fv = static_cast<float>(v), fw = static_cast<float>(w);
  FacilityStatus(g, b, v, w);
  // The closed sign.
  const AppData& app = AppData::GetInstance();
  if (m.viewClose_ && map_->IsClose(b) &&
      (b.IsWeddingHall() || (b.visitQueueList_.empty() && (app.IsActivityTime() || b.viewCloseFrame_ > 0)))) {
    DrawPackPart(g, false, Res::RESGAME_SEB::SHOP_CLOSE, -1, 0, 0, fv, fw - 25);
  }
}

bool GameForm::NoRoadBalloon(const MapBuilding& building, bool hasRoad) const {
  if (map_ == nullptr || building.pos_ == nullptr || building.modelData_ == nullptr) return !hasRoad;
  const Map& map = *map_;
  const bool placing = buildChipModel_ != nullptr && !buildChipModel_->isWalkable_ &&
                       ((state_ == STATE_BUILD && buildChipModel_->shape_ == ChipModelData::SHAPE::SOLID) ||
                        (state_ == STATE_REPLACE && buildStartPos_ != nullptr));
  if (!placing) return !hasRoad;
  if (state_ == STATE_REPLACE && building.pos_->Equals(*buildStartPos_)) return !hasRoad;
  const bool onMap = !outrange_ && map.CheckLot(curCelPos_.X, curCelPos_.Y);
  if (!onMap || isFocus_ || !building.modelData_->NeedWay()) return !hasRoad;
  // The fronts the placed building would cover no longer lead to a road.
  const auto fronts = map.GetFrontPosList(map.GetChip(*building.pos_), true);
  const auto covered = map.GetChipList(curCelPos_, buildChipModel_->size_);
  const bool anyLeft = std::any_of(fronts.begin(), fronts.end(), [&](const StructPos& f) {
    return std::none_of(covered.begin(), covered.end(),
                        [&](const MapChip* c) { return c->xi_ == f.X && c->yi_ == f.Y; });
  });
  return (!fronts.empty() && !anyLeft) || !hasRoad;
}

void GameForm::RenderDrawMapChip(Graphics& g, int32_t offX, int32_t offY) {
  if (map_ == nullptr || !IsTop()) return;
  Map& map = *map_;
  const int32_t width = map.GetWidthNum();
  const bool onMap = !outrange_ && map.CheckLot(curCelPos_.X, curCelPos_.Y);
  std::vector<MapChip*> inviteRange;
  if (state_ == STATE_INVITE && onMap && invitePreCitizen_ != nullptr && invitePreCitizen_->data_ != nullptr) {
    inviteRange = map.GetAroundChipList(curCelPos_, 0, invitePreCitizen_->data_->inviteRange_, false);
  }
  const bool bob = (frame2_ / 20) % 2 == 0;
  const int32_t bob2 = bob ? 2 : 0;
  for (const CellLocation& cell : cells_) {
    const int32_t xi = cell.Xi, yi = cell.Yi;
    MapChip& chip = map.GetChip(xi, yi);
    const int32_t v = chip.GetCenterX() + offX, w = chip.GetCenterY() + offY;
    if (chip.GetModel() == nullptr || !map.IsArea(xi, yi)) {
      // The builder and the cell's effect show on every cell.
      CellMarks(g, chip, v, w);
      continue;
    }
    const float fv = static_cast<float>(v), fw = static_cast<float>(w);
    if (state_ != STATE_MAIN && !IsCancel(chip)) DrawPackPart(g, false, Res::RESGAME_SEB::GRID, -1, 0, 0, fv, fw);
    if ((state_ == STATE_BUILD || state_ == STATE_REPLACE) && IsSlopeType()) {
      const auto dirs = GetSlopeDirect(xi, yi);
      if (dirs.has_value() && std::any_of(dirs->begin(), dirs->end(), [](bool b) { return b; })) {
        _renderDrawSelectFrame(g, xi, yi, 0, offX, offY, 0, true, false, false, false, true);
      }
    }
    if (state_ == STATE_INVITE && !InRange(inviteRange, xi, yi)) {
      _renderDrawSelectFrame(g, xi, yi, 0, offX, offY, 6, true, false, false, false, true);
    }
    if (state_ != STATE_MAIN && state_ != STATE_FOCUS && onMap && curCelPos_.Equals(POS{xi, yi})) {
      const bool sea = chip.GetModel()->IsModelCategory(CATEGORY::SEA);
      const bool half = bob;
      if (half) g.PushRenderMode(1, 159, 96);
      DrawPackPart(g, true, Res::RESCHIPS_SEB::ROAD, Res::RESCHIPS_IMG::SELECT_HEIGHT, 0, sea ? 0 : chip.layer_, fv,
                   static_cast<float>(chip.drawY_ + offY + 24));
      if (half) g.PopRenderMode();
    }
    const ChipModelData* top = chip.GetTopModel();
    if (top != nullptr) {
      const auto* b = static_cast<const MapBuilding*>(
          covering_.empty() ? nullptr : covering_[static_cast<size_t>(xi + width * yi)]);
      if (b != nullptr && b->pos_ != nullptr && b->pos_->Equals(POS{xi, yi})) {
        const int32_t size = top->size_;
        const bool constructing = map.IsConstructing(*b);
        // The outline of the building under the cursor.
        if (onMap && b->CheckLot(curCelPos_.X, curCelPos_.Y)) {
          const bool outline = state_ == STATE_MAIN || state_ == STATE_DESTROY ||
                               ((state_ == STATE_REPLACE || state_ == STATE_CHANGE_LAYER) && buildStartPos_ == nullptr);
          if (outline) _renderDrawSelectFrame(g, xi, yi, size, offX, offY, 4, true, false, false, false, true);
        }
        DrawCoins(g, chip, offX, offY);
        bool hasRoad = true;
        // The bottom edge of the house's applicants' box, where one is drawn.
        int32_t boxBottom = INT32_MIN;
        if (state_ == STATE_INVITE) {
          if (onMap && invitePreCitizen_ != nullptr) {
            bool inRange = false;
            for (MapChip* c : map.GetChipList(*b)) inRange = inRange || InRange(inviteRange, c->xi_, c->yi_);
            if (inRange) {
              const bool ok = invitePreCitizen_->IsInviteCondOK(const_cast<MapBuilding&>(*b));
              DrawPackPart(g, false, Res::RESGAME_SEB::ICON_RESULT, -1, ok ? 0 : 2, 0, fv - 10, fw - 20);
            }
          }
        } else if (state_ == STATE_MAIN) {
          hasRoad = map.HasWay(*b) || !top->NeedWay();
          const bool showInside = AppData::GetInstance().SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) == 0;
          const bool heads = top->hasInside_ ? (constructing || showInside) : top->isHideHuman_;
          if (b->IsHouse()) {
            if (b->IsEmpty() && !b->preCitizenList_.empty()) {
              // The applicants' box over the house, kept whole in the view
              // below the top bar (ApplicantBoxAt). Its letters are black on
              // the light frame, the count in the large digits under them.
              const auto [left, top] = ApplicantBoxAt(v, w);
              const float middle = left + kApplicantBox / 2;
              boxBottom = static_cast<int32_t>(top) + kApplicantBox;
              DrawPackPart(g, false, Res::RESGAME_SEB::EMPTY_FRAME, -1, 0, 0, left, top);
              DrawTextLayout(g, MyFormBase::LT(u"入居希望者"), middle - 30, top + 10, 60, 14, 10, kOverlayBlack,
                             AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE, false, 0);
              AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_10X12,
                                    FormatInt(static_cast<int32_t>(b->preCitizenList_.size())), middle, top + 46, 0,
                                    AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_BOTTOM);
            } else if (!b->IsEmpty() && !constructing && showInside && b->IsAbsence()) {
              DrawPackPart(g, false, Res::RESGAME_SEB::OUTING, -1, 0, 0, fv, fw - 29);
            }
            if (heads) _drawHeadList(g, *b, b->stayCitizenIdList_, v, w);
            if (!showInside && b->HasCitizenRequest()) {
              DrawPackPart(g, false, Res::RESGAME_SEB::ICON, -1, 6, 0, fv - 11, fw - 62);
            }
          } else if (b->IsBuilding()) {
            if (!constructing) {
              FacilityMarks(g, *b, v, w);
              StaffWanted(g, *b, v, w, hasRoad);
            }
          } else if (b->IsPTransport()) {
            TransportMarks(g, *b, v, w);
          } else if (b->IsNature()) {
            HarvestMark(g, *b, v, w);
          }
          if (!b->IsHouse() && b->IsBuilding() && heads) {
            // The workers' heads, then the visitors'.
            headMarks_.clear();
            for (const auto& q : b->workQueueList_) {
              if (q != nullptr && q->citizenType_ == 0) AddHeadMark(q->citizenId_);
            }
            if (!b->IsWeddingHall()) {
              for (const auto& q : b->visitQueueList_) {
                if (q != nullptr && q->citizenType_ == 0) AddHeadMark(q->citizenId_);
              }
            }
            DrawHeadMarks(g, *b, v, w);
          }
        }
        if (state_ == STATE_MAIN) {
          AppData& app = AppData::GetInstance();
          if (app.SysSaveI(AppData::SYSSAVEI_QUALITY) == 0 && top->HasVisitPrice() && b->salesPopUpFrame_ > 0) {
            const int32_t sales = b->monthlySales_;
            DrawPackPart(g, false, Res::RESGAME_SEB::PROFIT_FRAME_0, -1, sales < 1 ? 1 : 0, 0, fv - 18, fw - 32);
            DrawTextLayout(g, MyFormBase::YEN(sales), fv - 23, fw - 18, 41, 10, 10, kOverlayBlack,
                           AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE, false, 0);
          }
          if (b->rebuildingFrame_ > 0 && constructing) {
            DrawPackPart(g, false, Res::RESGAME_SEB::REBUILDING_FRAME_0, -1, 0, 0, fv, fw - 60);
            DrawTextLayout(g, MyFormBase::LT(u"建替え"), fv - 32, fw - 65, 64, 10, 10, kOverlayBlack,
                           AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE, false, 0);
          }
          TrackingMark(g, *b, v, w);
          if (b->viewMatchingEffect_) {
            const float c = bob ? -5.0f : 0.0f;
            DrawPackPart(g, false, Res::RESGAME_SEB::COMBINATION, -1, frame_, 0, fv, fw - 40 + c);
            DrawTextLayout(g, MyFormBase::LT(u"コンボ"), fv - 33, fw - 58 + c, 66, 10, 10, kOverlayBlack,
                           AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE, false, 0);
          }
        }
        // The rebuild mark (not while choosing an invitation spot).
        const bool cursorOn = onMap && b->CheckLot(curCelPos_.X, curCelPos_.Y);
        if (state_ != STATE_INVITE && b->isPossibleRebuilding_ &&
            !(b->informRebuildMark_ == 1 && !cursorOn && b->informRebuildMarkFrame_ < 1)) {
          if (bob) {
            g.PushRenderMode(1, 191, 64);
            DrawPackPart(g, false, Res::RESGAME_SEB::REBUILDING, -1, frame_, 0, fv, fw - 14);
            g.PopRenderMode();
          } else {
            DrawPackPart(g, false, Res::RESGAME_SEB::REBUILDING, -1, frame_, 0, fv, fw - 9);
          }
        }
        if (b->isPossibleReceiveTargetReward_) {
          DrawPackPart(g, false, Res::RESGAME_SEB::PRESENTBOX_CURSOR, -1, frame_, 0, fv - 11, fw - 25);
        }
        if (NoRoadBalloon(*b, hasRoad)) {
          // Under the house's applicants' box, not over its count.
          const int32_t at = std::max(w - 25, boxBottom + kBalloonUnderBox) + bob2;
          WalkerDraw::DrawBalloon(g, MyFormBase::LT(u"道がない"), v, at, frame2_, COLOR_WARN_RED);
        }
        // What the placed type's combination with this building would give.
        for (const auto& [partner, combinationId] : buildingToCombinations_) {
          if (partner.get() != b) continue;
          if (const CombinationData* c = Data::GetInstance().combinationData().Find(combinationId)) {
            WalkerDraw::DrawBalloon(g, c->fukidashiText_, v, w - 38, frame2_,
                                    static_cast<int32_t>(c->GetFukidashiColor()));
          }
          break;
        }
        MatchingMarks(g, *b, v, w);
        DrawFuki(g, chip, offX, offY);
        DrawEffectPopUPList(g, *b, v, w);
      }
    }
    // The pending invitation's cursor; the cells after it keep their overlays.
    if (map.invite_ != nullptr && map.invite_->stat_ == Map::Invite::STAT::NOT_READY && map.invite_->pos_ != nullptr &&
        map.invite_->pos_->Equals(POS{xi, yi})) {
      DrawPackPart(g, false, Res::RESGAME_SEB::INVITE_CURSOR, -1, frame2_, 0, fv, fw);
    }
    CellMarks(g, chip, v, w);
  }
}

}  // namespace ardel::game
