// The status marks the dynamic pass floats over buildings and cells: wedding
// and park reservations, couples ready to marry, farm-plot and school signs
// and gauges, the mail box, staff wanted, passengers out, harvests, the
// followed walker's destinations, combination icons, the area-opening
// builder, cell effects, coins, cell balloons and the buildings' pop-ups.
#include <algorithm>

#include "framework/base/NumberText.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/Language.h"
#include "game/data/Data.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Matching.h"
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
using PACK = LayoutResourceServices::PACK;
using stage::ui::Graphics;
using stage::util::Language;
using stage::util::Languages;

// Opaque black as alpha, red, green, blue. The literal is larger than an int32_t can hold, so it
// is written unsigned and then cast; the other colours below do the same.
constexpr int32_t kBlack = static_cast<int32_t>(0xff000000u);
constexpr int32_t kCentre = AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE;

// Draws nothing when the pack or the image is not to be had, so a mark can lose its frame and
// still show its text.
void DrawPicture(Graphics& g, int32_t imgId, float x, float y) {
  if (const auto pack = LayoutResourceServices::Get()->GetPack(PACK::GAME)) {
    if (const auto img = pack->GetImage(imgId)) g.DrawImage(img, x, y);
  }
}

// Square wave for the floating marks: amount for 20 frames, then 0 for 20. At frame 45, 45 / 20 is
// 2, which is even, so it gives amount; at frame 25 it gives 0. Callers pass frame2_, so these
// marks move in step. Since y grows downwards, a positive amount lowers a mark and a negative one
// lifts it.
int32_t Bob(int32_t frame2, int32_t amount) { return (frame2 / 20) % 2 == 0 ? amount : 0; }

bool LanguageIn(std::initializer_list<Languages> list) {
  const Languages lang = Language::GetLanguage();
  return std::find(list.begin(), list.end(), lang) != list.end();
}

// The residents behind a queue's ids (those no longer in town left out).
std::vector<std::shared_ptr<Citizen>> QueueCitizens(const ArenaList<std::shared_ptr<MapQueue>>& queue) {
  // Queue order is kept, but the result can be shorter than the queue, so a caller that has
  // counted two entries may still get one resident or none.
  std::vector<std::shared_ptr<Citizen>> out;
  for (const auto& q : queue) {
    if (q == nullptr) continue;
    if (auto c = Map::GetCitizen(q->citizenId_)) out.push_back(std::move(c));
  }
  return out;
}

void DrawHeadOf(Graphics& g, const Citizen& c, int32_t x, int32_t y) {
  if (c.data_ != nullptr) HumanDraw::DrawHead(g, x, y, c.data_->id_, c.age_, CitizenData::FigureTint(c.id_, c.age_));
}

}  // namespace

// ---- Drawers ----

void GameForm::DrawReservationWedding(Graphics& g, int32_t x, int32_t y,
                                      const std::vector<std::shared_ptr<Citizen>>& citizens) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  DrawPicture(g, Res::RESGAME_IMG::MARRIAGE_FRAME, fx - 32, fy - 65);
  DrawTextLayout(g, LT(u"予約中"), fx - 32, fy - 61, 64, 10, 10, kBlack, kCentre, false, 0);
  // Both limits matter: the caller tests the length of the queue, not of this list, and a longer
  // list has places for two heads only. With one resident found, that head takes the left place at
  // x - 10.
  for (size_t i = 0; i < citizens.size() && i < 2; ++i) DrawHeadOf(g, *citizens[i], i == 0 ? x - 10 : x + 10, y - 44);
}

// The number num replaces <0> in the text. Frame and text share the bobbing height a, so they move
// as one; the two reservation signs use the plain y and stand still.
void GameForm::DrawCoupleList(Graphics& g, int32_t x, int32_t y, int32_t num) {
  const float fx = static_cast<float>(x), a = static_cast<float>(y + Bob(frame2_, 2));
  DrawPicture(g, Res::RESGAME_IMG::VACANT_FRAME_1, fx - 20, a - 70);
  DrawTextLayout(g, LT(u"<0>組", FormatInt(num)), fx - 20, a - 67, 40, 10, 8, kBlack, kCentre, false, 0);
}

// Laid out like the wedding reservation, with a narrower frame and up to two heads 20 pixels apart
// around x.
void GameForm::DrawParkMeeting(Graphics& g, int32_t x, int32_t y,
                               const std::vector<std::shared_ptr<Citizen>>& citizens) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  DrawPicture(g, Res::RESGAME_IMG::WAITING_FRAME_0, fx - 30, fy - 65);
  DrawTextLayout(g, LT(u"待ち合わせ"), fx - 27, fy - 61, 53, 10, 8, kBlack, kCentre, false, 0);
  for (size_t i = 0; i < citizens.size() && i < 2; ++i) DrawHeadOf(g, *citizens[i], i == 0 ? x - 10 : x + 10, y - 45);
}

// One sign for two states of a plot: isHarvest picks both the frame picture and the word, which
// have to change together.
void GameForm::DrawPlantZone(Graphics& g, int32_t x, int32_t y, bool isHarvest) {
  const float fx = static_cast<float>(x), a = static_cast<float>(y + Bob(frame2_, 2));
  DrawPicture(g, isHarvest ? Res::RESGAME_IMG::VACANT_FRAME_1 : Res::RESGAME_IMG::VACANT_FRAME_0, fx - 20, a - 50);
  DrawTextLayout(g, LT(isHarvest ? u"収穫" : u"空き"), fx - 20, a - 47, 40, 10, 8, kBlack, kCentre, false, 0);
}

void GameForm::DrawSchool(Graphics& g, int32_t x, int32_t y, bool isComplete) {
  const float fx = static_cast<float>(x), a = static_cast<float>(y + Bob(frame2_, 2));
  DrawPicture(g, isComplete ? Res::RESGAME_IMG::VACANT_FRAME_1 : Res::RESGAME_IMG::VACANT_FRAME_0, fx - 20, a - 50);
  DrawTextLayout(g, LT(isComplete ? u"完了" : u"空き"), fx - 20, a - 47, 40, 10, 8, kBlack, kCentre, false, 0);
}

void GameForm::DrawRecruiting(Graphics& g, int32_t x, int32_t y) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  DrawPackPart(g, false, Res::RESGAME_SEB::JOB_FRAME_0, -1, 0, 0, fx - 32, fy - 39);
  // The box stays 54 by 24 in every language; only the letter size drops from 8 to 6 for these.
  const int32_t size = LanguageIn({Languages::Italian, Languages::Spanish, Languages::Russian}) ? 6 : 8;
  DrawTextLayout(g, LT(u"ｽﾀｯﾌ募集中"), fx - 27, fy - 39, 54, 24, size, COLOR_BLUE, kCentre, false, 0);
}

// The same frame as the recruiting sign, placed 25 pixels higher. More languages take the small
// letters here, French and Portuguese being added to the other three.
void GameForm::DrawPTransport(Graphics& g, int32_t x, int32_t y, int32_t num) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  DrawPackPart(g, false, Res::RESGAME_SEB::JOB_FRAME_0, -1, 0, 0, fx - 32, fy - 64);
  const int32_t size =
      LanguageIn({Languages::French, Languages::Italian, Languages::Spanish, Languages::Portuguese, Languages::Russian})
          ? 6
          : 8;
  DrawTextLayout(g, LT(u"外出中 <0>人", FormatInt(num)), fx - 27, fy - 64, 54, 24, size, COLOR_BLUE, kCentre, false, 0);
}

// ---- What the marks read ----

int32_t GameForm::GetPreviewRebuildNum(const ChipModelData& model) const {
  if (map_ == nullptr) return 0;
  std::shared_ptr<ChipModelData> data;
  // The caller gives only a reference, while the lot needs a shared pointer, so the entry is
  // looked up again by id among the table's slots. Empty slots are passed over, and an id that is
  // not found gives 0.
  for (const auto& p : Data::GetInstance().chipModelData().Slots()) {
    if (p && p->id_ == model.id_) data = p;
  }
  if (data == nullptr) return 0;
  // A lot made for the cursor cell, not placed.
  MapBuilding lot(true);
  // Init gives the lot its cell and type before the bonus is worked out on it, and the rebuilding
  // list is asked for last, on the finished lot. The lot is a local and goes away on return. The
  // result is the length of the list, so entries whose possible flag is false count too.
  lot.Init(std::make_shared<POS>(curCelPos_), data, map_.get(), 0);
  map_->UpdateBuildingBonus(lot, false);
  return static_cast<int32_t>(map_->GetRebuildingList(&lot, model, false).size());
}

int32_t GameForm::GetPossibleMarryCoupleNum(const Map& map) {
  return static_cast<int32_t>(map.GetPossibleMarryCoupleList().size());
}

// Reached through FacilityMarks, for buildings not under construction. The first kind that fits
// decides, so a building gets the marks of one branch at the most; v and w are the centre of its
// base cell in the view.
void GameForm::FacilityStatus(Graphics& g, const MapBuilding& b, int32_t v, int32_t w) {
  if (map_ == nullptr || b.modelData_ == nullptr) return;
  const ChipModelData& m = *b.modelData_;
  const float fv = static_cast<float>(v), fw = static_cast<float>(w);
  if (b.IsWeddingHall()) {
    // The couple is announced while two or more have reserved and no more than one is in the visit
    // queue; the second arrival removes the sign. With exactly one reservation neither this sign
    // nor the couple count shows, since the count needs an empty reserve queue.
    if (b.reserveQueueList_.size() >= 2 && b.visitQueueList_.size() <= 1) {
      DrawReservationWedding(g, v, w, QueueCitizens(b.reserveQueueList_));
    } else if (b.reserveQueueList_.empty()) {
      if (const int32_t couples = GetPossibleMarryCoupleNum(*map_); couples > 0) DrawCoupleList(g, v, w, couples);
    }
  } else if (b.IsPark()) {
    if (b.reserveQueueList_.size() >= 2 && b.visitQueueList_.size() <= 1) {
      DrawParkMeeting(g, v, w, QueueCitizens(b.reserveQueueList_));
    }
  } else if (m.IsModelCategory(CATEGORY::PLANT_ZONE)) {
    // A plot is in one of three states: nothing planted shows the vacant sign, full progress the
    // harvest sign, and anything between the gauge. The planting test has to come first, as the
    // progress is only of interest for a planted plot.
    if (!b.IsPlanting()) {
      DrawPlantZone(g, v, w, false);
    } else if (b.IsPlantProgressMax()) {
      DrawPlantZone(g, v, w, true);
    } else {
      AppDraw::DrawGauge(g, fv, fw, Res::RESGAUGE_SEB::GAUGE, -1, b.plantProgress_, b.plantProgressMax_, 1.0f,
                         AppDraw::ANCHOR_CENTER, false);
    }
  } else if (m.IsModelCategory(CATEGORY::SCHOOL)) {
    // The same three states as a farm plot, read from the item in development. A null item means
    // the school is free, so that test must stay ahead of the ones that read the item.
    if (b.itemDevelop_ == nullptr) {
      DrawSchool(g, v, w, false);
    } else if (b.itemDevelop_->IsProgressMax()) {
      DrawSchool(g, v, w, true);
    } else {
      AppDraw::DrawGauge(g, fv, fw, Res::RESGAUGE_SEB::GAUGE, -1, b.itemDevelop_->progress_,
                         b.itemDevelop_->progressMax_, 1.0f, AppDraw::ANCHOR_CENTER, false);
    }
  } else if (m.IsModelCategory(CATEGORY::YAKUBA)) {
    // A town hall beyond the running missions offers the mission balloon.
    const auto halls = Map::GetYakubaList();
    const auto at = std::find_if(halls.begin(), halls.end(), [&](const auto& h) { return h.get() == &b; });
    // Halls are matched to running missions by their place in the list. With three halls and two
    // missions running, places 0 and 1 are taken and only the hall at place 2 shows the balloon. A
    // building not in the list shows none. The size is cast so that both sides of the comparison
    // are signed.
    if (at != halls.end() && at - halls.begin() >= static_cast<std::ptrdiff_t>(Mission::GetRunningList().size())) {
      DrawPackPart(g, false, Res::RESGAME_SEB::YAKUBA_FUKIDASHI00, -1, 0, 0, fv, fw - 75);
      // The digits count the whole mission list, not the running missions compared above.
      AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_8X10,
                            FormatInt(static_cast<int64_t>(Mission::GetMissionList().size())), fv, fw - 86, 0,
                            AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE);
    }
  } else if (m.IsModelCategory(CATEGORY::MAIL_BOX)) {
    const auto citizens = Map::GetAllCitizenList();
    const bool anyRequest =
        std::any_of(citizens.begin(), citizens.end(), [](const auto& c) { return c != nullptr && c->hasRequest_; });
    // One citizen with a request is enough, and the icon is the same however many there are.
    // RenderDrawMapChip uses the same part, frame 6, over a house whose resident has a request.
    if (anyRequest)
      DrawPackPart(g, false, Res::RESGAME_SEB::ICON, -1, 6, 0, fv - 11, fw - 47 + static_cast<float>(Bob(frame2_, 2)));
  }
}

void GameForm::StaffWanted(Graphics& g, const MapBuilding& b, int32_t v, int32_t w, bool hasRoad) {
  if (map_ == nullptr || b.modelData_ == nullptr) return;
  const AppData& app = AppData::GetInstance();
  // The caller's hasRoad is also true for a type that needs no road. The save value has to be
  // exactly 1, and the type has to be one that people can work in.
  if (!hasRoad || app.SaveI(AppData::SAVEI_UNLOCK_RECRUIT) != 1 || !b.modelData_->IsPossibleWork()) return;
  // Recruiting opens with the type's growth-target reward for it.
  const auto type = const_cast<MapBuilding&>(b).GetChipModel();
  if (type == nullptr || !type->IsReceivedTargetReward(ChipModel::TARGET_REWARD::UNLOCK_RECRUIT)) return;
  // One worker is enough to end the search for staff, and a building that is not open does not ask
  // for any.
  if (b.HasWorker() || !map_->IsOpen(b)) return;
  // The negative amount lifts the icon by 3 for half of each 40-frame cycle. The written sign
  // below uses the same offset so that it stays in line with the icon.
  const float fv = static_cast<float>(v), a = static_cast<float>(w + Bob(frame2_, -3));
  DrawPackPart(g, false, Res::RESGAME_SEB::ICON_EMPTY, -1, frame_, 0, fv, a);
  const int32_t hour = app.GetHour();
  // The icon shows at any hour, the written sign only in hours 0 and 1 of a day that is not a
  // holiday.
  if (!app.isHoliday() && (hour == 0 || hour == 1)) DrawRecruiting(g, v, w + Bob(frame2_, -3));
}

void GameForm::TransportMarks(Graphics& g, const MapBuilding& b, int32_t v, int32_t w) {
  if (map_ == nullptr || b.modelData_ == nullptr) return;
  Map& map = *map_;
  const AppData& app = AppData::GetInstance();
  // Transport buildings do not pass through FacilityMarks, so the closed sign is decided here,
  // with further conditions: no tourists, no construction and no ship in view. Someone in the
  // visit queue also holds it back. Outside activity time it shows only while viewCloseFrame_ is
  // above 0.
  if (b.touristList_.empty() && b.modelData_->viewClose_ && !map.IsConstructing(b) &&
      (b.ship_ == nullptr || !b.ship_->view_) && map.IsClose(b) &&
      (b.visitQueueList_.empty() && (app.IsActivityTime() || b.viewCloseFrame_ > 0))) {
    DrawPackPart(g, false, Res::RESGAME_SEB::SHOP_CLOSE, -1, 0, 0, static_cast<float>(v), static_cast<float>(w - 25));
  }
  int32_t out = 0;
  for (const auto& p : map.psnger_) {
    // A passenger counts when its goal action is OUT and it stands on a cell of this lot, so with
    // three bound out and one of them still elsewhere the sign says 2. Passengers without a goal
    // or a position are left out.
    if (p == nullptr || p->goal_ == nullptr || p->goal_->buildingAction_ != ChipModelData::ACTION::OUT) continue;
    if (p->crntPos_ != nullptr && b.CheckLot(p->crntPos_->X, p->crntPos_->Y)) ++out;
  }
  if (out > 0) DrawPTransport(g, v, w, out);
}

void GameForm::HarvestMark(Graphics& g, const MapBuilding& b, int32_t v, int32_t w) {
  // The mark lasts while harvestFrame_ is above 0; this method only reads the counter.
  if (b.harvestFrame_ <= 0 || b.modelData_ == nullptr) return;
  const auto& items = AppData::GetInstance().itemList_;
  const int32_t id = b.modelData_->harvestItem_;
  // The type holds just the id of its harvest, while the icon belongs to the item's data, so the
  // item is searched for by id. When the list has no such item, nothing is drawn, not even the
  // word.
  const auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) {
    return i != nullptr && i->data_ != nullptr && i->data_->id_ == id;
  });
  if (it == items.end()) return;
  const float fv = static_cast<float>(v), a = static_cast<float>(w - 40 + Bob(frame2_, 2));
  DrawPackPart(g, false, Res::RESGAME_SEB::ITEM_ICON_0, -1, (*it)->data_->icon_, 0, fv - 8, a);
  DrawTextLayout(g, String(u"GET"), fv - 20, a - 5, 40, 10, 8, kBlack, kCentre, false, 0);
}

void GameForm::TrackingMark(Graphics& g, const MapBuilding& b, int32_t v, int32_t w) {
  // Compared by address, so only the very buildings in the followed walker's list are marked, not
  // others of the same type.
  const bool followed =
      std::any_of(focusBuildingList_.begin(), focusBuildingList_.end(), [&](const auto& f) { return f.get() == &b; });
  if (!followed) return;
  const String id = focusPsnger_ != nullptr ? focusPsnger_->citizenId_ : String();
  const bool visited = std::find(b.visitHistory_.begin(), b.visitHistory_.end(), id) != b.visitHistory_.end();
  // Frame 0 marks a destination whose visit history holds the walker's citizen id, frame 1 one
  // that does not.
  DrawPackPart(g, false, Res::RESGAME_SEB::TRACKING_POINT, -1, visited ? 0 : 1, 0, static_cast<float>(v - 10),
               static_cast<float>(w - 20 + Bob(frame2_, 2)));
}

void GameForm::MatchingMarks(Graphics& g, const MapBuilding& b, int32_t v, int32_t w) {
  if (map_ == nullptr || b.modelData_ == nullptr) return;
  // Combination marks show in two situations: while a solid building is being placed, and
  // throughout replace mode. Replace mode splits again below on buildStartPos_, which is null
  // until a building has been picked up.
  const bool placing =
      state_ == STATE_BUILD && buildChipModel_ != nullptr && buildChipModel_->shape_ == ChipModelData::SHAPE::SOLID;
  if (!placing && state_ != STATE_REPLACE) return;
  const float fv = static_cast<float>(v), fw = static_cast<float>(w);
  const float icon = fw - 50 + static_cast<float>(Bob(frame2_, 2));
  const auto& matchings = AppData::GetInstance().matchingList_;
  const int32_t mine = b.modelData_->id_;
  if (state_ == STATE_REPLACE && buildStartPos_ == nullptr) {
    // Moving: the combinations this building could still complete.
    const auto all = Map::GetAllBuildingList(false);
    const auto exists = [&](int32_t id) {
      return std::any_of(all.begin(), all.end(), [&](const auto& o) {
        return o != nullptr && o->modelData_ != nullptr && o->modelData_->id_ == id;
      });
    };
    int32_t count = 0;
    for (const auto& mt : matchings) {
      // Finished combinations are left out here, unlike in the placing part below, which gives
      // them a mark of their own.
      if (mt == nullptr || mt->data_ == nullptr || mt->isComplete_ || !mt->HasModel(mine)) continue;
      const auto& ids = mt->data_->modelIdList_;
      // The building counts as present for its own type; each other type needs at least one
      // building in town. For a combination of types 5 and 9, a building of type 5 gets the icon
      // once some building of type 9 stands anywhere, whatever the distance.
      if (std::all_of(ids.begin(), ids.end(), [&](int32_t id) { return id == mine || exists(id); })) ++count;
    }
    // The count only decides whether the icon appears; its value is not shown.
    if (count > 0)
      DrawPackPart(g, false, Res::RESGAME_SEB::ICON_TOWN, Res::RESGAME_IMG::ICON_TOWN_HALF, 1, 0, fv, icon);
    return;
  }
  if (buildChipModel_ == nullptr) return;
  const int32_t placed = buildChipModel_->id_;
  for (const auto& mt : matchings) {
    if (mt == nullptr || mt->data_ == nullptr || !mt->HasModel(placed)) continue;
    std::vector<int32_t> others;
    for (int32_t id : mt->data_->modelIdList_) {
      if (id != placed) others.push_back(id);
    }
    // The mark goes on buildings of the first type left once the placed one is taken out. With
    // types 3 and 7 and a 7 in hand, others holds just 3, so buildings of type 3 are marked. If no
    // other type is left, the combination is skipped, which also keeps front() off an empty list.
    if (others.empty() || others.front() != mine) continue;
    // A finished combination gets the half picture at once, with no range test and no effect at
    // the building's foot.
    if (mt->isComplete_) {
      DrawPackPart(g, false, Res::RESGAME_SEB::ICON_TOWN, Res::RESGAME_IMG::ICON_TOWN_HALF, 0, 0, fv, icon);
      continue;
    }
    // The area search runs only for a cursor on the map; otherwise inRange stays false and the
    // partner shows its out-of-range look.
    const bool onMap = !outrange_ && map_->CheckLot(curCelPos_.X, curCelPos_.Y);
    bool inRange = false;
    if (onMap) {
      for (const auto& o : map_->GetAroundBuildingList(curCelPos_, buildChipModel_->size_, mt->data_->range_)) {
        inRange = inRange || o.get() == &b;
      }
    }
    // The effect at the foot and the icon above switch together on inRange, so the player sees the
    // change as the cursor moves. Several combinations with the same partner draw at the same
    // spot, the later ones on top.
    DrawPackPart(g, PACK::EFFECT, Res::RESEFFECT_SEB::EFFECT_C,
                 inRange ? Res::RESEFFECT_IMG::EFFECT_C_01 : Res::RESEFFECT_IMG::EFFECT_C_00, frame2_, 0, fv, fw);
    DrawPackPart(g, false, Res::RESGAME_SEB::ICON_TOWN, -1, inRange ? 0 : 1, 0, fv, icon);
  }
}

// RenderDrawMapChip calls this for cells outside the opened area as well, so nothing here may rely
// on the cell having a model.
void GameForm::CellMarks(Graphics& g, const MapChip& chip, int32_t v, int32_t w) {
  if (map_ == nullptr) return;
  const float fv = static_cast<float>(v), fw = static_cast<float>(w);
  if (viewConstructer_ && destroyAreaId_ >= 0 && map_->mapData_ != nullptr) {
    const auto& areas = map_->mapData_->areaPos_;
    const int32_t i = destroyAreaId_;
    // Each area entry starts with the x and y of a cell, and the builder stands on that one cell.
    // The null and length tests come before the indexing they protect, so their order matters.
    if (!areas.IsNull() && i < areas.Length() && !areas[i].IsNull() && areas[i].Length() >= 2 &&
        areas[i][0] == chip.xi_ && areas[i][1] == chip.yi_) {
      const int32_t count =
          LayoutResourceServices::Get()->SpriteFrameCount(PACK::GAME, Res::RESGAME_SEB::CONSTRUCT_CHARA);
      // The frame wraps at the length of the animation: with 4 frames, a counter of 10 shows frame
      // 2. A count of 0 or less would make the remainder invalid, so frame 0 is used then.
      DrawPackPart(g, false, Res::RESGAME_SEB::CONSTRUCT_CHARA, -1, count <= 0 ? 0 : constructerFrame_ % count, 0, fv,
                   fw);
    }
  }
  if (chip.isEffecting()) {
    DrawPackPart(g, PACK::EFFECT, chip.GetEffectSebId(), chip.GetEffectImg(), chip.effectFrame_, 0, fv, fw);
  }
}

void GameForm::DrawCoins(Graphics& g, const MapChip& chip, int32_t offX, int32_t offY) {
  // Each coin where its arc has carried it.
  for (const auto& c : chip.coinList_) {
    // The arc's position is in the map's pixels; offX and offY move it into the view.
    if (c == nullptr || c->parabola_ == nullptr) continue;
    DrawPackPart(g, false, MapChip::Coin::GetSeb(), -1, c->frame_, 0,
                 c->parabola_->crntPos.x + static_cast<float>(offX),
                 c->parabola_->crntPos.y + static_cast<float>(offY));
  }
}

void GameForm::DrawFuki(Graphics& g, const MapChip& chip, int32_t offX, int32_t offY) {
  // The vertical terms below add up to -13, and with the drawer's own 25 the balloon stands 38
  // above the cell's GetDrawY().
  if (chip.fukiTime_ <= 0 || chip.fuki_.IsNull() || chip.fuki_.Length() == 0) return;
  // The balloon drawer stands its balloon 25 pixels above the point it gets.
  WalkerDraw::DrawBalloon(g, chip.fuki_, offX + chip.drawX_ + 24, offY + chip.GetDrawY() + 12 - 50 + 25, frame2_,
                          COLOR_BLUE);
}

void GameForm::DrawEffectPopUPList(Graphics& g, const MapBuilding& b, int32_t x, int32_t y) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const bool thai = Language::GetLanguage() == Languages::Thai && IsTop();
  const int32_t raise = thai ? 4 : 0;
  for (const auto& p : b.effectPopUpList_) {
    // A pop-up whose wait_ is still 1 or more has not had its turn and is passed over without
    // holding back the others.
    if (p == nullptr || p->wait_ >= 1) continue;
    if (p->type_ == EffectPopUp::TYPE::LEVEL_UP) {
      DrawPackPart(g, false, Res::RESGAME_SEB::LV_UP_FRAME, -1, 0, 0, fx - 25, fy - 39);
      // The arrow jumps 2 pixels every 5 frames, between 1 below and 1 above its middle height.
      DrawPackPart(g, false, Res::RESGAME_SEB::ARW_UP_DOWN, -1, 0, 0, fx + 23,
                   fy - 37 + ((p->frame_ / 5) % 2 == 0 ? 1 : -1));
      // The fonts are nested: the MAX label pushes a second one inside this one. Each push needs
      // its pop before the continue, or the size would carry over to whatever is drawn next.
      g.PushFont(10 + raise);
      g.SetColor(kBlack);
      g.DrawStringBold(p->text_, fx, fy - 30 - (thai ? 1 : 0), static_cast<int32_t>(0xffffffffu), kCentre);
      if (p->isMax_) {
        g.PushFont(8 + raise);
        g.SetColor(static_cast<int32_t>(0xffff0000u));
        g.DrawStringBold(String(u"MAX"), fx, fy - 39, static_cast<int32_t>(0xffffff00u),
                         AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_BOTTOM);
        g.PopFont();
      }
      g.PopFont();
      continue;
    }
    // A bonus change: its kind, the new total and the change with its arrow.
    const int32_t kind = p->value_.size() > 0 ? p->value_[0] : 0;
    // The list holds kind, change and total in that order. Each is read only if the list is long
    // enough and is 0 otherwise.
    const int32_t change = p->value_.size() > 1 ? p->value_[1] : 0;
    const int32_t total = p->value_.size() > 2 ? p->value_[2] : 0;
    // d is the margin on both sides of the text, s the letter size and e a vertical shift. The
    // default leaves 64 - 20 = 44 pixels for the text; the group with d at 8 gets 48 pixels and
    // size 6.
    int32_t d = 10, s = 8, e = 0;
    switch (Language::GetLanguage()) {
      case Languages::English:
      case Languages::Italian:
      case Languages::Turkish:
        e = -1;
        break;
      case Languages::Thai:
        e = -2;
        break;
      case Languages::French:
      case Languages::German:
      case Languages::Spanish:
      case Languages::Russian:
        d = 8, s = 6;
        break;
      default:
        break;
    }
    // Arrow and change move together, 10 frames off their place and 10 on it. A gain sits 3 lower
    // and then rises; a loss sits 3 higher and then drops. A change of 0 moves like a loss.
    const float f = (p->frame_ / 10) % 2 == 1 ? 0.0f : (change < 1 ? -3.0f : 3.0f);
    DrawPackPart(g, false, Res::RESGAME_SEB::BONUS_FRAME, -1, kind, 0, fx - 32, fy - 12);
    DrawTextLayout(g, p->text_, fx - 32 + static_cast<float>(d), fy - 10 + static_cast<float>(e),
                   static_cast<float>(64 - 2 * d), 10, s + raise, kBlack, kCentre, false, 0);
    AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_8X10, Res::RESNUM_IMG::NUM_8X10_B, FormatInt(total), fx, fy + 10,
                          0, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_BOTTOM);
    if (p->isMax_) {
      g.PushFont(8 + raise);
      g.SetColor(static_cast<int32_t>(0xffff0000u));
      g.DrawStringBold(String(u"MAX"), fx, fy + 12 - (thai ? 3 : 0), static_cast<int32_t>(0xffffff00u),
                       AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_TOP);
      g.PopFont();
    }
    // A change of 0 has no arrow, but its number is still drawn below.
    if (change != 0) DrawPackPart(g, false, Res::RESGAME_SEB::ARW_UP_DOWN, -1, change < 0 ? 1 : 0, 0, fx, fy - 31 + f);
    // Only the plus has to be added: 5 becomes +5 and 0 becomes +0, while a negative number keeps
    // the form FormatInt gives it.
    const String text = change < 0 ? FormatInt(change) : Replace(String(u"+<0>"), FormatInt(change));
    AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_8X10,
                          change < 0 ? Res::RESNUM_IMG::NUM_8X10_R : Res::RESNUM_IMG::NUM_8X10_B, text, fx, fy - 14 + f,
                          0, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_BOTTOM);
  }
}

}  // namespace ardel::game
