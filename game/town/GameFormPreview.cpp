// What the town shows at the cursor while the player places, removes, moves,
// re-levels or re-places: the selection frames of footprints and drags (red
// where the cell cannot take part), the blinking building with its bonus
// reach and entrance arrows, the price or stock left, the land price or
// comfort it would bring, and the count of combinations a type could still
// complete.
#include <algorithm>
#include <array>
#include <vector>

#include "framework/base/NumberText.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/Matching.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

using stage::ui::Seb;
using PACK = LayoutResourceServices::PACK;
using SHAPE = ChipModelData::SHAPE;
using TYPE = ChipModelData::TYPE;
using CATEGORY = ChipModelData::CATEGORY;

constexpr int32_t kPreviewYellow = static_cast<int32_t>(0xffffff00u), kPreviewBlack = static_cast<int32_t>(0xff000000u);

}  // namespace

void GameForm::DrawPackPart(Graphics& g, bool chips, int32_t sebId, int32_t imgId, int32_t frame, int32_t part, float x,
                            float y) {
  DrawPackPart(g, chips ? PACK::CHIPS : PACK::GAME, sebId, imgId, frame, part, x, y);
}

void GameForm::DrawPackPart(Graphics& g, PACK pack, int32_t sebId, int32_t imgId, int32_t frame, int32_t part, float x,
                            float y) {
  const auto p = LayoutResourceServices::Get()->GetPack(pack);
  Seb* seb = AppDraw::SebOf(p, sebId);
  // A missing sheet or a part outside its layers draws nothing, so callers need not check first.
  if (seb == nullptr || part < 0 || part >= seb->GetLayersNum()) return;
  const int32_t count = seb->GetMaxFrame();
  // Wraps any counter into the sheet, negative ones too: with 8 frames, 19 gives 3 and -1 gives 7.
  // This lets callers pass the running frame2_ as it is.
  if (count > 0) frame = ((frame % count) + count) % count;
  const int32_t* sp = seb->GetSprite(frame, part);
  if (sp == nullptr || sp[Seb::SP_TEX_ID] < 0) return;
  // A negative imgId takes the texture named by the sprite itself; any other value swaps in that
  // image.
  AppDraw::DrawImage(g, sp, p->GetImage(imgId >= 0 ? imgId : sp[Seb::SP_TEX_ID]), x, y);
}

// ---- Selection frames ----

void GameForm::_renderDrawSelectFrame(Graphics& g, int32_t xi, int32_t yi, int32_t size, int32_t offX, int32_t offY,
                                      int32_t frame, bool center, bool checkBuilding, bool checkFloor,
                                      bool isRenderMode, bool checkScreen) {
  if (map_ == nullptr) return;
  const Map& map = *map_;
  // Stays -1 when no entrance is to be shown, which matches none of the four sides tested below.
  int32_t entrance = -1;
  if (isRenderMode && map.CheckLot(xi, yi)) {
    const MapChip& base = map.GetChip(xi, yi);
    const ChipModelData* top = base.GetTopModel();
    if (top != nullptr && top->NeedWay()) {
      entrance = base.GetDirect();
      if (top->IsModelCategory(CATEGORY::HARBOR)) entrance = MapChipBase::GetReverseDirect(entrance);
    }
  }
  // The footprint runs from the base cell towards smaller x and y, with size more cells each way:
  // size 1 covers 2 by 2, and size 0 just the cell itself.
  for (int32_t i = 0; i <= size; ++i) {
    for (int32_t j = 0; j <= size; ++j) {
      // Without center the base cell is left out and only the rest of the footprint is framed.
      if (i == 0 && j == 0 && !center) continue;
      const int32_t x = xi - j, y = yi - i;
      if (!map.IsArea(x, y)) continue;
      const MapChip& c = map.GetChip(x, y);
      const int32_t px = c.drawX_ + offX, py = c.GetDrawY() + offY;
      if (checkScreen && OutOfScreen(px, py, 48, 24)) continue;
      int32_t f = frame;
      // Frame 1 is the refusing frame; here it goes to a cell that a building already covers.
      if (checkBuilding && c.basePos_ != nullptr) f = 1;
      if (checkFloor) {
        const ChipModelData* ground = c.GetModel();
        if (ground == nullptr || !ground->isPossibleReplace_) f = 1;
        // A building may lock the floor it brought along. That is a property of its type, so it is
        // read from the building's base cell, not from the covered one.
        if (c.basePos_ != nullptr && map.CheckLot(c.basePos_->X, c.basePos_->Y)) {
          const ChipModelData* top = map.GetChip(*c.basePos_).GetTopModel();
          if (top != nullptr && top->floorModel_ != -1 && top->isFloorLock_) f = 1;
        }
      }
      // Picks the cells along the entrance side: for size 1 and entrance 0 these are the two with
      // i == 1, the row at yi - 1. It comes after the checks, so frame 8 replaces a refusing frame
      // there.
      if ((entrance == 0 && i == size) || (entrance == 1 && j == 0) || (entrance == 2 && i == 0) ||
          (entrance == 3 && j == size)) {
        f = 8;
      }
      DrawPackPart(g, false, Res::RESGAME_SEB::SELECT_FRAME, Res::RESGAME_IMG::SELECT_FRAME, f, 0,
                   static_cast<float>(c.GetCenterX() + offX), static_cast<float>(c.GetCenterY() + offY));
    }
  }
}

// ---- The drag ----

std::vector<GameForm::DragFrame> GameForm::GetBuildPosFrames() const {
  std::vector<DragFrame> out;
  if (map_ == nullptr) return out;
  const bool placing = state_ == STATE_BUILD && buildChipModel_ != nullptr;
  const bool nature =
      placing && (buildChipModel_->isModelType(TYPE::NATURE) || buildChipModel_->isModelType(TYPE::DECORATION));
  const bool plane = placing && buildChipModel_->shape_ == SHAPE::PLANE;
  // Read just for nature and decoration below; without a model it is 0, so each further cell would
  // be refused.
  const int32_t stock = buildModel_ != nullptr ? buildModel_->haveNum_ : 0;
  int32_t number = 0;
  for (const POS& p : buildPosList_) {
    // Cells off the grid are dropped, so the result can be shorter than buildPosList_.
    if (!map_->CheckLot(p.X, p.Y)) continue;
    const MapChip& c = map_->GetChip(p);
    int32_t frame = 0;
    if (plane) {
      const ChipModelData* ground = c.GetModel();
      if (ground == nullptr || !ground->isPossibleReplace_) frame = 1;
      if (c.basePos_ != nullptr && map_->CheckLot(c.basePos_->X, c.basePos_->Y)) {
        const ChipModelData* top = map_->GetChip(*c.basePos_).GetTopModel();
        if (top != nullptr && top->floorModel_ != -1 && top->isFloorLock_) frame = 1;
      }
    }
    if (nature) {
      const ChipModelData* top = c.GetTopModel();
      const ChipModelData* ground = c.GetModel();
      // A cell that already has this type, or whose ground cannot be replaced, is refused before
      // the count goes up, so it uses no stock.
      if ((top != nullptr && top->id_ == buildChipModel_->id_) || ground == nullptr || !ground->isPossibleReplace_) {
        // The stock is handed out in the order of the drag. With 2 in stock and five cells, the
        // second already holding the type, cells one and three are accepted and two, four and five
        // refused.
        frame = 1;
      } else if (++number > stock) {
        frame = 1;
      }
    }
    out.push_back({p, frame});
  }
  return out;
}

void GameForm::RenderDrawBuildPosList(Graphics& g, int32_t offX, int32_t offY) {
  // Uses buildPosList_, which RenderGameScreen refreshes just before this call. Each dragged cell
  // is drawn as a frame of size 0, with the building and floor checks off because its frame is
  // already decided.
  for (const DragFrame& d : GetBuildPosFrames()) {
    _renderDrawSelectFrame(g, d.pos.X, d.pos.Y, 0, offX, offY, d.frame, true, false, false, false, true);
  }
}

// ---- Price and stock ----

std::optional<GameForm::PriceLabel> GameForm::GetBuildPriceLabel() const {
  if (state_ != STATE_BUILD || buildModel_ == nullptr || buildChipModel_ == nullptr || map_ == nullptr) {
    return std::nullopt;
  }
  // Types that are free or come from stock have no price label; RenderDrawSelectBuildChip makes
  // theirs.
  if (buildModel_->GetBuildType() != ChipModel::BUILD_TYPE::BUILD_COST) return std::nullopt;
  int64_t cost = buildModel_->GetBuildCost();
  // Ground is paid by the cell, everything else once. Cells that already have this ground, or
  // ground that cannot be replaced, are not charged.
  if (buildChipModel_->shape_ == SHAPE::PLANE) {
    int64_t cells = 0;
    for (const POS& p : buildPosList_) {
      if (!map_->CheckLot(p.X, p.Y)) continue;
      const ChipModelData* ground = map_->GetChip(p).GetModel();
      if (ground != nullptr && ground->id_ != buildChipModel_->id_ && ground->isPossibleReplace_) ++cells;
    }
    // At least one cell is charged, so the label shows the single price instead of 0. At 500 a
    // cell, four cells with one already done give 1500, and four already done give 500.
    cost *= std::max<int64_t>(cells, 1);
  }
  // The second value turns the label red; having exactly the cost is still enough.
  return PriceLabel{cost, AppData::GetInstance().GetMoney() < cost};
}

int32_t GameForm::GetBuildStockLeft() const {
  if (buildModel_ == nullptr || buildChipModel_ == nullptr || map_ == nullptr) return 0;
  int32_t left = buildModel_->haveNum_;
  for (const POS& p : buildPosList_) {
    if (!map_->CheckLot(p.X, p.Y)) continue;
    const MapChip& c = map_->GetChip(p);
    const ChipModelData* top = c.GetTopModel();
    const ChipModelData* ground = c.GetModel();
    // Counts off the same cells that GetBuildPosFrames counts against the stock, so the number and
    // the frames agree.
    if ((top == nullptr || top->id_ != buildChipModel_->id_) && ground != nullptr && ground->isPossibleReplace_) --left;
  }
  // A drag longer than the stock shows 0, not a negative number: 3 in stock over 5 fitting cells
  // gives -2, shown as 0.
  return std::max(left, 0);
}

int32_t GameForm::GetPreMatchingNum(const ChipModelData& modelData) const {
  // Fetched once and then searched for each id asked about below.
  const auto all = Map::GetAllBuildingList(false);
  const auto stands = [&](int32_t id) {
    return std::any_of(all.begin(), all.end(), [&](const auto& b) {
      return b != nullptr && b->modelData_ != nullptr && b->modelData_->id_ == id;
    });
  };
  int32_t count = 0;
  for (const auto& m : AppData::GetInstance().matchingList_) {
    if (m == nullptr || m->isComplete_ || !m->HasModel(modelData.id_)) continue;
    const auto& ids = m->data_->modelIdList_;
    // The given type counts as if it already stood, and every other member must have a building in
    // the list. For a combination of 7 and 12, placing 7 counts only when a 12 stands.
    if (std::all_of(ids.begin(), ids.end(), [&](int32_t id) { return id == modelData.id_ || stands(id); })) ++count;
  }
  return count;
}

// ---- The cursor preview ----

void GameForm::_renderDrawSelectBuild(Graphics& g, const MapChip& chip, const ChipModelData& model, int32_t offX,
                                      int32_t offY, int32_t flip, int32_t turn) {
  if (map_ == nullptr) return;
  const Map& map = *map_;
  const bool rotate = model.isPossibleRotate();
  // The turn picks the sheet and the flip picks the image; a type that cannot rotate ignores both
  // and keeps its first sheet.
  const int32_t sheet = model.seb_ + (rotate ? turn : 0);
  const int32_t image = rotate && flip == 1 ? model.GetRotateImgId() : model.GetImageId();
  const bool out = IsOut(chip);
  const bool solid = model.shape_ == SHAPE::SOLID;
  const float e = static_cast<float>(offX + chip.GetCenterX());
  const float h = static_cast<float>(offY + chip.GetDrawY() + 24);
  // Changes every 10 frames. The value is kept in a variable so that the push and the pop of the
  // render mode stay paired.
  const bool blink = (frame2_ / 10) % 2 == 0;
  if (solid) {
    if (blink) g.PushRenderMode(1, 159, 96);
    DrawPackPart(g, true, sheet, image, 0, 0, e, h);
    if (blink) g.PopRenderMode();
  }
  const POS at{chip.xi_, chip.yi_};
  if (model.HasBonusEffect()) {
    // One more than the bonus range, so the outermost cells fetched lie just past it; they are the
    // ring told apart below.
    const int32_t r = model.GetBonusRange() + 1;
    for (MapChip* c : map.GetAroundChipList(at, model.size_, r, true)) {
      // The far edges also step over the footprint, which extends towards smaller x and y. At x 10
      // with size 1 and r 3, the ring columns are 13 and 6. Ring cells take frame 3, those within
      // it frame 5.
      const bool ring = c->yi_ == at.Y + r || c->xi_ == at.X + r || c->xi_ == at.X - r - model.size_ ||
                        c->yi_ == at.Y - r - model.size_;
      _renderDrawSelectFrame(g, c->xi_, c->yi_, 0, offX, offY, ring ? 3 : 5, true, false, false, false, true);
    }
  }
  // Half as fast as the building's own blink: 20 frames each way.
  const bool half = solid && (frame2_ / 20) % 2 == 0;
  if (half) g.PushRenderMode(1, 125, 130);
  // A solid type is checked against buildings in its footprint, any other against the floor. The
  // entrance side stays unmarked here because the arrows below show it.
  _renderDrawSelectFrame(g, at.X, at.Y, model.size_, offX, offY, out ? 1 : 0, true, solid, !solid, false, true);
  if (half) g.PopRenderMode();
  if (!solid) {
    DrawPackPart(g, false, Res::RESGAME_SEB::INVITE_CURSOR, -1, frame2_, 0, e,
                 static_cast<float>(offY + chip.GetCenterY()));
  }
  if (model.NeedWay()) {
    const int32_t facing = MapChipBase::GetDirect(buildFlip_, buildTurn_);
    // A harbour draws its arrows the other way round.
    const int32_t arrow = model.IsModelCategory(CATEGORY::HARBOR) ? MapChipBase::GetReverseDirect(facing) : facing;
    // The road test takes the real facing; only the picture is turned for a harbour. The callback
    // draws an arrow for each cell it is given, in part 0 or 1 by whether that cell is good.
    const bool reach = map.DoorReachesRoad(chip, model, facing, [&](const auto& f, bool ok) {
      const MapChip& fc = map.GetChip(f.X, f.Y);
      DrawPackPart(g, false, Res::RESGAME_SEB::DIR_ARROW, -1, arrow, ok ? 0 : 1,
                   static_cast<float>(offX + fc.GetCenterX()), static_cast<float>(offY + fc.GetCenterY()));
      // Kept in the town picture's coordinates so that DrawPlacingLabel can move the price out of
      // the arrows' way. RenderGameScreen empties the list before each preview.
      placingArrows_.emplace_back(static_cast<float>(offX + fc.GetCenterX()),
                                  static_cast<float>(offY + fc.GetCenterY()));
    });
    if (!reach) {
      WalkerDraw::DrawBalloon(g, MyFormBase::LT(u"道がない"), offX + chip.GetCenterX(), offY + chip.GetCenterY() - 20,
                              frame2_, COLOR_WARN_RED);
    }
  }
}

void GameForm::RenderDrawSelectBuildChip(Graphics& g, int32_t offX, int32_t offY) {
  if (!IsTop() || outrange_ || map_ == nullptr || !map_->CheckLot(curCelPos_.X, curCelPos_.Y)) return;
  const MapChip& chip = map_->GetChip(curCelPos_);
  // From here on the cell is on the grid, but it may still be out of bounds for the action; most
  // states then leave out their marker.
  const bool out = IsOut(chip);
  const float e = static_cast<float>(offX + chip.GetCenterX());
  const float h = static_cast<float>(offY + chip.GetDrawY() + 24);
  const float lx = e + 20, ly = h - 5;
  AppData& app = AppData::GetInstance();
  using LABEL = PlacingLabel::KIND;
  // The label is only recorded here, with its place to the right of the cell; DrawPlacingLabel
  // draws it later, once the arrows it must avoid are known.
  const auto money = [&](int64_t cost) { placingLabel_ = {LABEL::MONEY, cost, app.GetMoney() < cost, lx, ly}; };
  // Set just for a building being built or moved. It stays null in the other states, which ends
  // the function before the value balloon.
  const ChipModelData* previewed = nullptr;
  switch (state_) {
    case STATE_BUILD:
      if (buildChipModel_ == nullptr || buildModel_ == nullptr) break;
      previewed = buildChipModel_;
      _renderDrawSelectBuild(g, chip, *buildChipModel_, offX, offY, buildFlip_, buildTurn_);
      switch (buildModel_->GetBuildType()) {
        case ChipModel::BUILD_TYPE::UNLIMITED:
          placingLabel_ = {LABEL::FREE, 0, false, lx, ly};
          break;
        case ChipModel::BUILD_TYPE::BUILD_COST:
          // The price covers the whole drag, not the cursor's cell alone.
          if (const auto price = GetBuildPriceLabel()) money(price->cost);
          break;
        default: {
          const int32_t left = GetBuildStockLeft();
          // The number is what remains after the drag, so using up the stock exactly already shows
          // a red 0.
          placingLabel_ = {LABEL::STOCK, left, left <= 0, lx, ly};
          break;
        }
      }
      break;
    case STATE_DESTROY:
      if (!out) DrawPackPart(g, true, Res::RESCHIPS_SEB::OTHER, Res::RESCHIPS_IMG::OTHER01, 0, 0, e, h);
      break;
    case STATE_REPLACE:
      // Moving has two steps: until a building is picked up a plain marker shows, afterwards the
      // building itself is previewed at the cursor.
      if (buildStartPos_ != nullptr && buildChipModel_ != nullptr) {
        previewed = buildChipModel_;
        _renderDrawSelectBuild(g, chip, *buildChipModel_, offX, offY, buildFlip_, buildTurn_);
      } else if (!out) {
        DrawPackPart(g, true, Res::RESCHIPS_SEB::OTHER, Res::RESCHIPS_IMG::OTHER02, 0, 0, e, h);
      }
      break;
    case STATE_CHANGE_LAYER: {
      const int32_t img = changeLayerMode_ == CHANGE_LAYER_MODE::DOWN   ? Res::RESCHIPS_IMG::OTHER04
                          : changeLayerMode_ == CHANGE_LAYER_MODE::FLAT ? Res::RESCHIPS_IMG::OTHER05
                                                                        : Res::RESCHIPS_IMG::OTHER03;
      DrawPackPart(g, true, Res::RESCHIPS_SEB::OTHER, img, 0, 0, e, h);
      // With no mode chosen the marker and the height still show, but no price.
      const bool chosen = changeLayerMode_ != CHANGE_LAYER_MODE::NONE;
      if (out) {
        // Off the usable area a range already started keeps its price, since it can still be
        // decided from there; without one the label shows 0.
        if (chosen) money(buildStartPos_ != nullptr ? GetChangeLayerCost() : 0);
      } else {
        // Land is numbered one above its layer and sea by the layer itself, so at layer 0 land
        // reads 1 and sea reads 0.
        const bool sea = chip.GetModel() != nullptr && chip.GetModel()->IsModelCategory(CATEGORY::SEA);
        AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_5X7_O, FormatInt(sea ? chip.layer_ : chip.layer_ + 1), e,
                              h - 10, 0, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE);
        if (chosen) money(GetChangeLayerCost());
      }
      break;
    }
    case STATE_INVITE:
      if (!out) {
        DrawPackPart(g, false, Res::RESGAME_SEB::INVITE_CURSOR, -1, frame2_, 0, e,
                     static_cast<float>(offY + chip.GetCenterY()));
      }
      break;
    case STATE_RESTORE_HOUSE:
      if (bkHouse_ != nullptr && bkHouse_->modelData_ != nullptr) {
        _renderDrawSelectBuild(g, chip, *bkHouse_->modelData_, offX, offY, buildFlip_, buildTurn_);
      }
      break;
    default:
      break;
  }
  // What the building would bring here.
  if (previewed == nullptr || previewed->shape_ != SHAPE::SOLID || previewed->type_ == TYPE::SLOPE || out) return;
  // While a building is moved, its old place is passed to the bonus sum as the position to
  // exclude.
  const POS* exclude = state_ == STATE_REPLACE ? buildStartPos_.get() : nullptr;
  const bool house = previewed->isHouse();
  const int32_t kind = house ? AreaBonusData::TYPE::COMFORTABLE_LIVING : AreaBonusData::TYPE::LAND_PRICE;
  const auto model = ChipModel::GetInstance(previewed->id_);
  // The type's own bonus plus what the surroundings give at the cursor: comfort for a house, land
  // price for any other building. A type without a ChipModel adds 0 of its own.
  const int64_t value = static_cast<int64_t>(model != nullptr ? model->GetBonus(kind) : 0) +
                        map_->GetBonus(curCelPos_, *previewed, kind, exclude != nullptr, exclude, false);
  const String text =
      house ? MyFormBase::LT(u"住み心地 ") + FormatInt(value) : MyFormBase::LT(u"地価 ") + MyFormBase::YEN(value);
  // Types larger than one cell get their balloon 30 pixels higher.
  const int32_t by = offY + chip.GetCenterY() - (previewed->size_ >= 1 ? 80 : 50);
  WalkerDraw::DrawBalloon(g, text, offX + chip.GetCenterX(), by, frame2_, COLOR_BLUE);
  if (previewed->IsModelCategory(ChipModelData::CATEGORY::VACANT)) {
    // How many rebuilds a lot here would offer.
    WalkerDraw::DrawBalloon(g, MyFormBase::LT(u"建替え <0>件", FormatInt(GetPreviewRebuildNum(*previewed))),
                            offX + chip.GetCenterX(), by + 21, frame2_, COLOR_BLUE);
  }
}

// Our cursor's picture (its red cross at the foot included) reaches 24
// right of and 32 below its point; an entrance arrow is a 32-pixel square
// about its cell's centre.
void GameForm::DrawPlacingLabel(Graphics& g) {
  // There is no label unless this frame's preview recorded one, so states without a price or stock
  // draw nothing here.
  if (!placingLabel_ || !IsTop() || state_ == STATE_MAIN) return;
  const PlacingLabel& l = *placingLabel_;
  // The label was recorded in the town picture's pixels but is drawn in the view's: a view 960
  // wide over a game width of 640 gives 1.5.
  const float k = GetGameWidth() > 0 ? static_cast<float>(viewW_) / static_cast<float>(GetGameWidth()) : 1.0f;
  const String text = l.kind == PlacingLabel::KIND::MONEY  ? MyFormBase::YEN(l.value)
                      : l.kind == PlacingLabel::KIND::FREE ? MyFormBase::LT(u"無料")
                                                           : u"x" + FormatInt(static_cast<int32_t>(l.value));
  // The width is estimated at 10 pixels a character, so "x12" takes 30; it is used only to test
  // for overlaps.
  const float w = 10.0f * static_cast<float>(text.Length()), h = 12;
  float x = l.x * k;
  const float y = l.y * k;
  // Past every box it meets, the nearest first along the row.
  std::vector<std::array<float, 4>>& boxes = placingBoxes_;
  // A member used again each frame, so clearing it keeps its memory.
  boxes.clear();
  const AppData& app = AppData::GetInstance();
  if (!isFocus_ && !IsSelectedFit()) {
    // From map to view pixels in one step, so k is not applied: a cursor at 700 with the camera at
    // 400 and scale 150 lands at 450.
    const auto cx = static_cast<float>((app.SaveI(AppData::SAVEI_CURSOR_X) - camX_) * scale_ / 100);
    const auto cy = static_cast<float>((app.SaveI(AppData::SAVEI_CURSOR_Y) - camY_) * scale_ / 100);
    boxes.push_back({cx, cy, cx + 24, cy + 32});
  }
  for (const auto& [ax, ay] : placingArrows_)
    boxes.push_back({(ax - 16) * k, (ay - 16) * k, (ax + 16) * k, (ay + 16) * k});
  // Arrays compare by their first element first, so the boxes come in order of their left edges.
  std::sort(boxes.begin(), boxes.end());
  for (const auto& b : boxes) {
    // The label only ever moves right, so one pass in this order is enough. At x 100 with width
    // 30, a box from 90 to 120 moves it to 120, and one from 125 to 157 then moves it to 157.
    // Boxes it merely touches do not count.
    if (x < b[2] && x + w > b[0] && y < b[3] && y + h > b[1]) x = b[2];
  }
  // Records where the label ended up after the shifts; l.x and l.y keep the place asked for.
  placingLabel_->drawnX = x, placingLabel_->drawnY = y;
  const int32_t anchor = AppDraw::ANCHOR_LEFT | AppDraw::ANCHOR_TOP;
  switch (l.kind) {
    case PlacingLabel::KIND::MONEY:
      AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_8X10,
                            l.red ? AppDraw::RESNUM_IMG::NUM_8X10_R : AppDraw::RESNUM_IMG::NUM_8X10_Y, text, x, y, 0,
                            anchor);
      break;
    case PlacingLabel::KIND::FREE:
      g.SetColor(kPreviewYellow);
      g.DrawStringBold(text, x, y, kPreviewBlack, anchor);
      break;
    case PlacingLabel::KIND::STOCK:
      AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_8X10,
                            l.red ? AppDraw::RESNUM_IMG::NUM_8X10_R : AppDraw::RESNUM_IMG::NUM_WHITE, text, x, y, -1,
                            anchor);
      break;
  }
}

}  // namespace ardel::game
