// The town map rendered into the off-screen picture: the static pass (kept
// ground and buildings), the dynamic pass (sea background, animated ground,
// shore waves, houses, construction, walkers), the cell walk and the
// insertion of every cell into the draw list with its depth.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ShaderBuilder.h"
#include "framework/graphics/atlas/PicturePages.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/rich/Balloon.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Map.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/town/GameForm.h"
#include "game/town/services/TownPeopleServices.h"

namespace ardel::game {

namespace {

using stage::ui::Seb;
using PACK = LayoutResourceServices::PACK;

// The pixels drawn past the shown part of the town's picture, on its right
// and below: more than the blur's taps reach.
constexpr int32_t kShownMargin = 8;

// The builders the town picture makes ahead, and the quads each has room
// for: walkers come into sight in poses not drawn yet a few at a time, a
// figure of four sheets each, and in a minute of the continued town more
// than two dozen such pictures are first drawn.
constexpr size_t kTownSpareBuilders = 64;
constexpr int32_t kTownBuilderQuads = 16;
// The pictures drawn for the first time while the town is open whose
// materials, textures and atlas places find their room made ahead: the
// walkers arriving bring figures and sheets not drawn yet, and the hours
// their own backgrounds.
constexpr size_t kTownSparePictures = 48;
// The texts first laid out while the town is open (the walkers' pop-ups)
// that find a layout made ahead.
constexpr size_t kTownSpareLayouts = 8;

// The shaders the town's pictures take in its layers, made ready when it
// opens: each alpha form a picture is drawn in (opaque, alpha-tested,
// transparent, and the two passes of a picture with both), plain by day
// and tinted when darkened in the evening or dimmed, and the transparent
// forms of a picture drawn added over what is behind it.
using SB = stage::ui::ShaderBuilder;
constexpr int32_t kPictureForms[] = {
    SB::NAMEBIT_OPAQUE,
    SB::NAMEBIT_ALPHATEST,
    SB::NAMEBIT_TRANSPARENT,
    SB::NAMEBIT_ALPHATEST | SB::NAMEBIT_OPATRANS1,
    SB::NAMEBIT_TRANSPARENT | SB::NAMEBIT_OPATRANS2,
};
constexpr auto kTownShaders = [] {
  constexpr int32_t kAdd = SB::NAMEBIT_ADD | SB::NAMEBIT_INDEX0 | SB::NAMEBIT_TRANSPARENT;
  std::array<int32_t, 2 * std::size(kPictureForms) + 3> ids{};
  size_t n = 0;
  for (const int32_t form : kPictureForms) {
    ids[n++] = SB::NAMEBIT_TEXTURE | form;
    ids[n++] = SB::NAMEBIT_TEXTURE | SB::NAMEBIT_UNTICOLOR | form;
  }
  for (const int32_t pass : {0, SB::NAMEBIT_OPATRANS1, SB::NAMEBIT_OPATRANS2})
    ids[n++] = SB::NAMEBIT_TEXTURE | kAdd | pass;
  return ids;
}();

// The frame of a model: the screen's frame wrapped to the sheet of the
// chips pack for an animated model, else the model's own.
int32_t ModelFrame(const LayoutResourceServices::PackRef& chips, const ChipModelData& model, int32_t sebId,
                   int32_t screenFrame) {
  if (!model.move_) return model.frame_;
  Seb* seb = AppDraw::SebOf(chips, sebId);
  const int32_t count = seb == nullptr ? 0 : seb->GetMaxFrame();
  return count <= 0 ? screenFrame : screenFrame % count;
}

bool IsSea(const ChipModelData* model) {
  return model != nullptr && model->IsModelCategory(ChipModelData::CATEGORY::SEA);
}

// Calls `at(x, y)` for every cell of the grid under a building's footprint
// (the cells behind its base cell, `size_` more each way).
template <typename At>
void EachFootprintCell(const Map& map, const MapBuilding& b, At&& at) {
  const int32_t size = b.modelData_->size_;
  for (int32_t dy = 0; dy <= size; ++dy) {
    for (int32_t dx = 0; dx <= size; ++dx) {
      const int32_t x = b.pos_->X - dx, y = b.pos_->Y - dy;
      if (map.CheckLot(x, y)) at(x, y);
    }
  }
}

// The depth a cell's pieces take: a cell covered by a building takes the
// depth of the building's front-most row less the building's own depth, so
// that everything of the building sorts as one piece.
float CellDepth(const Map& map, const MapChip& chip, bool coveredRule) {
  float depth = static_cast<float>(map.GetDepth(chip));
  if (!coveredRule || chip.basePos_ == nullptr || !map.CheckLot(chip.basePos_->X, chip.basePos_->Y)) return depth;
  const ChipModelData* baseTop = map.GetChip(*chip.basePos_).GetTopModel();
  if (baseTop == nullptr || baseTop->size_ < 1) return depth;
  const int32_t frontY = chip.basePos_->Y - baseTop->size_;
  if (!map.CheckLot(chip.basePos_->X, frontY)) return depth;
  return static_cast<float>(map.GetDepth(map.GetChip(chip.basePos_->X, frontY)) - baseTop->depth_);
}

// The town's kept layer and its moving part draw under a white light: their
// colours stay as they are, and their pictures take the vertex-coloured
// materials that the residents' tops, the night and a darkened cell take
// too. So a walker in its own top joins its neighbours' draw instead of
// splitting it, and the kept layer drawn again with darkened cells keeps the
// materials and builders it drew with before.
template <typename Draw>
void UnderWhiteLight(stage::ui::Graphics& g, Draw&& draw) {
  using stage::ui::Graphics;
  const bool white = g.BlendMode() == Graphics::BLEND_NONE;
  if (white) g.PushBlendMode(Graphics::BLEND_LIGHT, 255, 255, 255, 255);
  const ScopeExit unlit{[&g, white] {
    if (white) g.PopBlendMode();
  }};
  draw();
}

void DrawListUnderWhiteLight(stage::ui::Graphics& g, DrawList& list, bool offscreen) {
  UnderWhiteLight(g, [&] { list.DrawZSortObjects(g, offscreen, DrawList::GOBJTYPEBITS_ALL); });
}

}  // namespace

void GameForm::GameScreenLayout(int32_t& width, int32_t& height) const {
  width = viewW_ * 100 / GetScaleMin() + 1;
  height = viewH_ * 100 / GetScaleMin() + 1;
}

bool GameForm::ClampScale() {
  const int32_t clamped = std::clamp(scale_, GetScaleMin(), std::max(GetScaleMin(), scaleMax_ + PINCH_SACLE_PADDING));
  if (clamped == scale_) return false;
  scale_ = clamped;
  AppData::GetInstance().SetSaveI(AppData::SAVEI_SCALE, scale_);
  return true;
}

std::vector<bool> GameForm::BuildFocusSet() const {
  std::vector<bool> set;
  if (focusChipList_ == nullptr || map_ == nullptr) return set;
  const int32_t w = map_->GetWidthNum(), h = map_->GetHeightNum();
  set.assign(static_cast<size_t>(w * h), false);
  for (const POS& p : *focusChipList_) {
    if (map_->CheckLot(p.X, p.Y)) set[static_cast<size_t>(p.X + w * p.Y)] = true;
  }
  return set;
}

void GameForm::PrepareDrawList() {
  Map::drawTownState_ = state_;
  DrawList& list = GameObjects();
  list.map_ = map_.get();
  list.timeZone_ = AppData::GetInstance().GetTimeZone();
  list.townOnTop_ = IsTop();
  list.balloonFrame_ = frame2_;
  if (!list.drawers_[DrawList::GOBJTYPE_PSNGER]) {
    list.drawers_[DrawList::GOBJTYPE_PSNGER] = [](Graphics& g, const DrawList::Record& r) {
      if (Map* map = GameObjects().map_) TownPeopleServices::Get()->DrawWalker(g, *map, r);
    };
  }
  if (!list.drawers_[DrawList::GOBJTYPE_PET]) {
    list.drawers_[DrawList::GOBJTYPE_PET] = [](Graphics& g, const DrawList::Record& r) {
      if (Map* map = GameObjects().map_) TownPeopleServices::Get()->DrawPet(g, *map, r);
    };
  }
  if (!list.drawers_[DrawList::GOBJTYPE_SHIP]) {
    list.drawers_[DrawList::GOBJTYPE_SHIP] = [](Graphics& g, const DrawList::Record& r) {
      if (Map* map = GameObjects().map_) TownPeopleServices::Get()->DrawShip(g, *map, r);
    };
  }
  if (!list.drawers_[DrawList::GOBJTYPE_HOUSE_PET]) {
    list.drawers_[DrawList::GOBJTYPE_HOUSE_PET] = [](Graphics& g, const DrawList::Record& r) {
      if (Map* map = GameObjects().map_) TownPeopleServices::Get()->DrawHousePet(g, *map, r);
    };
  }
}

namespace {

const std::shared_ptr<stage::ui::PicturePages>& TownPages() {
  static const auto pages = std::make_shared<stage::ui::PicturePages>(
      GameForm::PICTURE_PAGE_FIRST, GameForm::PICTURE_PAGE_COUNT, GameForm::PICTURE_PAGE_SIZE);
  pages->SetEnabled(GameForm::sharePicturePages_);
  return pages;
}

}  // namespace

void GameForm::UsePicturePages(Graphics& g) {
  const auto& pages = TownPages();
  if (g.GetPicturePages() != pages) g.SetPicturePages(pages);
}

void GameForm::GatherTopBarPictures() {
  if (mainTopBarSub_ == nullptr) return;
  const auto& pages = TownPages();
  for (const auto& picture : mainTopBarSub_->Pictures()) {
    picture->CheckUse();
    pages->Gather(picture);
  }
}

bool GameForm::StaticRender(Graphics& g) {
  UsePicturePages(g);
  // The picture may ask for the static pass by itself, before any dynamic pass.
  PrepareDrawList();
  DrawList& list = GameObjects();
  list.ClearZSortObjects();
  if (map_ != nullptr && state_ == STATE_ANALYTICS) {
    InsertAnalytics(g, 0, 0);
  } else if (map_ != nullptr) {
    focusSet_ = BuildFocusSet();
    InsertMapChip_Main(g, 0, 0, DRAW::STATIC, focusChipList_ ? &focusSet_ : nullptr);
  }
  DrawListUnderWhiteLight(g, list, true);
  resetOffscreen_ = false;
  return true;
}

bool GameForm::RenderGameScreen(Graphics& g, stage::ui::Offscreen* offscreen) {
  if (offscreen != nullptr) offscreen->Clear(0, 0, 0, 0);
  UsePicturePages(g);
  VIEW_W = viewW_, VIEW_H = viewH_;
  ClampScale();
  g.SetDepth(0);
  AppData& app = AppData::GetInstance();
  PrepareDrawList();
  DrawList& list = GameObjects();

  // The sea behind everything, stretched over the visible map.
  const auto game = LayoutResourceServices::Get()->GetPack(PACK::GAME);
  if (Seb* sea = AppDraw::SebOf(game, Res::RESGAME_SEB::BG_SEA)) {
    const bool tint = !isFocus_ && state_ == STATE_MAIN && !app.IsActivityTime();
    const auto& b = AppDraw::GetBrightness(list.timeZone_);
    if (tint) g.PushBlendMode(Graphics::BLEND_LIGHT, b[0], b[1], b[2], b[3]);
    const bool sunny =
        map_ == nullptr || map_->weatherData_ == nullptr || map_->weatherData_->id_ == WeatherData::ID::SUNNY;
    const int32_t part = app.IsTimeZone(AppData::TIME_ZONE::NIGHT) ? 1 : sunny ? 0 : 2;
    const int32_t count = sea->GetMaxFrame();
    const int32_t frame = count <= 0 ? 0 : frame_ % count;
    if (part < sea->GetLayersNum()) {
      if (const int32_t* sp = sea->GetSprite(frame, part); sp != nullptr && sp[Seb::SP_TEX_ID] >= 0) {
        g.DrawScaledImage(game->GetImage(sp[Seb::SP_TEX_ID]), static_cast<float>(sp[Seb::SP_TRANS_X]),
                          static_cast<float>(sp[Seb::SP_TRANS_Y]), static_cast<float>(GetGameWidth()),
                          static_cast<float>(GetGameHeight()), static_cast<float>(sp[Seb::SP_U]),
                          static_cast<float>(sp[Seb::SP_V]), static_cast<float>(sp[Seb::SP_W]),
                          static_cast<float>(sp[Seb::SP_H]));
      }
    }
    if (tint) g.PopBlendMode();
  }

  VIEW_W = GetGameWidth(), VIEW_H = GetGameHeight();
  const ScopeExit restore{[this] { VIEW_W = viewW_, VIEW_H = viewH_; }};
  const int32_t offX = -camX_, offY = -camY_;
  if (offscreen != nullptr) offscreen->SetStaticsTransform(offX, offY, 0, 1, 1);
  // The picture is made for the smallest zoom; the screen shows its top left
  // part of the game's size, and the blur behind a screen opened over the
  // town reads a few pixels around that: only so much is drawn.
  if (offscreen != nullptr) {
    offscreen->LimitDrawing(0, 0, GetGameWidth() + kShownMargin, GetGameHeight() + kShownMargin);
  }
  g.SetCameraDepth(2 * camY_);
  if (resetOffscreen_) {
    if (offscreen != nullptr) {
      offscreen->RenderStatics();
    } else {
      StaticRender(g);
    }
  }

  list.ClearZSortObjects();
  if (state_ == STATE_ANALYTICS || map_ == nullptr) return true;
  focusSet_ = BuildFocusSet();
  const std::vector<bool>* focus = focusChipList_ ? &focusSet_ : nullptr;
  InsertMapChip_Main(g, offX, offY, DRAW::DYNAMIC, focus);
  InsertPsnger(g, offX, offY, focus);
  DrawListUnderWhiteLight(g, list, false);
  placingLabel_.reset();
  placingArrows_.clear();
  if (IsTop()) {
    stage::ui::MeshManager& mesh = g.CurrentMeshManager();
    mesh.SetDepthLayer(1);
    // The walkers' overlays and the marks over the buildings under the
    // same white light as the town: the heads in the marks take their
    // residents' tops and hair in the vertex-coloured materials everything
    // in this layer then draws in, with no draw of their own.
    UnderWhiteLight(g, [&] {
      if (state_ == STATE_MAIN && !isFocus_) {
        TownPeopleServices::Get()->DrawOverlays(g, *map_, offX, offY, GetGameWidth(), GetGameHeight(), true);
      }
      RenderDrawMapChip(g, offX, offY);
    });
    if (state_ != STATE_MAIN && state_ != STATE_FOCUS && !isFocus_) {
      buildPosList_ = GetBuildPosList();
      RenderDrawBuildPosList(g, offX, offY);
      RenderDrawSelectBuildChip(g, offX, offY);
    }
    mesh.SetDepthLayer(0);
  } else if (state_ == STATE_MAIN && !isFocus_) {
    // Under another screen only the thrown balls of the walkers show.
    TownPeopleServices::Get()->DrawOverlays(g, *map_, offX, offY, GetGameWidth(), GetGameHeight(), false);
  }
  // After the town picture's first frame (which makes the builders of all
  // it shows), builders are made ahead for the walkers' pictures that come
  // into sight later: each new pose or figure draws with a builder of its
  // own, and room is made for the materials and textures of pictures first
  // drawn then and for the walkers' balloons.
  if (offscreen != nullptr && readiedBuilders_ != &g.CurrentMeshManager()) {
    readiedBuilders_ = &g.CurrentMeshManager();
    // The town draws in two depth layers (the town, and the overlays over
    // it), and pictures of one atlas page show in both.
    readiedBuilders_->ReadyDepthLayers(2, kTownBuilderQuads);
    readiedBuilders_->ReadySpareBuilders(kTownSpareBuilders, kTownBuilderQuads);
    // A big purchase's pay pop-up draws its price once per coin, more
    // quads of one sheet than a spare has room for.
    WalkerDraw::ReadyPayBuilders(*readiedBuilders_);
    // The kept layer is drawn again when the town changes (a construction
    // finished, a building placed): the pictures it draws then for the
    // first time take builders made now, and pictures it draws in other
    // materials than before take spares with the room of the builders it
    // has.
    if (Graphics* kept = offscreen->StaticGraphics()) {
      kept->GetMeshManager()->ReadySpareBuilders(kTownSpareBuilders, kTownBuilderQuads);
      kept->GetMeshManager()->ReadyRedrawSpares();
    }
    offscreen->ReadyDrawLists();
    SB::ReadyShaders(kTownShaders);
    Graphics::ReadyFirstDraws(kTownSparePictures);
    if (const auto& picture = offscreen->GetImage()) stage::ui::Balloon::ReadyQueue(*picture, BalloonsShownMost());
    stage::ui::TextLayout::ReadySpareLayouts(kTownSpareLayouts);
  }
  return true;
}

size_t GameForm::BalloonsShownMost() const {
  // The balloons of a building placed: its missing road, its value, its rebuilds.
  constexpr size_t kPlacing = 3;
  // A building's own: its missing road, its combination with the placed
  // type, its lot's balloon.
  constexpr size_t kBuilding = 3;
  if (map_ == nullptr) return kPlacing;
  size_t most = kPlacing + std::max(map_->psnger_.capacity(), map_->psnger_.size());
  for (const auto& b : map_->buildingList_) {
    if (b == nullptr) continue;
    most += kBuilding;
    if (b->modelData_ != nullptr) most += static_cast<size_t>(std::max(b->modelData_->workerMax_, 0));
  }
  return most;
}

void GameForm::EnumerateCellLocations(int32_t draw, std::vector<CellLocation>& out) const {
  out.clear();
  if (map_ == nullptr) return;
  const int32_t width = map_->GetWidthNum(), height = map_->GetHeightNum();
  if (draw == DRAW::STATIC) {
    for (int32_t yi = 0; yi < height; ++yi) {
      for (int32_t xi = 0; xi < width; ++xi) out.push_back({xi, yi});
    }
    return;
  }
  const int32_t w = GetGameWidth() / 48 + 4;
  const int32_t h = (GetGameHeight() + 68) / 12 + 8;
  const POS c = map_->GetCellLocation(camX_, camY_);
  for (int32_t ty = -2; ty < h; ++ty) {
    for (int32_t tx = -2; tx < w; ++tx) {
      const int32_t xi = tx + c.X + ty / 2;
      const int32_t yi = c.Y + (ty + 1) / 2 - tx;
      if (xi >= 0 && xi < width && yi >= 0 && yi < height) out.push_back({xi, yi});
    }
  }
}

void GameForm::InsertMapChip_Main(Graphics& g, int32_t offX, int32_t offY, int32_t draw,
                                  const std::vector<bool>* focusChips) {
  (void)g;
  Map& map = *map_;
  DrawList& list = GameObjects();
  AppData& app = AppData::GetInstance();
  const int32_t width = map.GetWidthNum(), height = map.GetHeightNum();
  const bool isStatic = draw == DRAW::STATIC;

  // Which building covers each cell (a later building overwrites an earlier one).
  covering_.assign(static_cast<size_t>(width * height), nullptr);
  for (const auto& b : map.buildingList_) {
    if (b == nullptr || b->pos_ == nullptr || b->modelData_ == nullptr) continue;
    EachFootprintCell(map, *b, [&](int32_t x, int32_t y) { covering_[static_cast<size_t>(x + width * y)] = b.get(); });
  }

  // The buildings around the cursor within the placed model's range.
  std::vector<std::shared_ptr<Map::Building>> around;
  bool hasAround = false;
  if (buildChipModel_ != nullptr && map.CheckLot(curCelPos_.X, curCelPos_.Y) &&
      ((state_ == STATE_BUILD && buildChipModel_->shape_ == ChipModelData::SHAPE::SOLID) ||
       (state_ == STATE_REPLACE && buildStartPos_ != nullptr))) {
    around = map.GetAroundBuildingList(curCelPos_, buildChipModel_->size_, buildChipModel_->areaBonusRange_);
    hasAround = true;
  }
  const auto inAround = [&](const void* building) {
    return std::any_of(around.begin(), around.end(), [&](const auto& b) { return b.get() == building; });
  };

  const int32_t assist = GetBuildAssistBtn();
  const bool activity = app.IsActivityTime();
  const bool showInside = app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) == 1;
  const ChipModelData* seaModel = ChipModelData::GetSeaModel();
  // A cell's answers to the shore checks, worked out at its first question
  // in the walk (up to three land cells around ask about each): bit 1 a sea
  // ground, bit 2 a land ground in the open area, -1 not yet asked.
  shoreKinds_.assign(static_cast<size_t>(width * height), -1);
  const auto shoreKind = [&](int32_t x, int32_t y) -> int8_t {
    if (!map.CheckLot(x, y)) return 0;
    int8_t& kind = shoreKinds_[static_cast<size_t>(x + width * y)];
    if (kind < 0) {
      const MapChip& c = map.GetChip(x, y);
      const ChipModelData* m = c.GetModel();
      kind = static_cast<int8_t>((IsSea(m) ? 1 : 0) | (m != nullptr && !IsSea(m) && c.location_ == -1 ? 2 : 0));
    }
    return kind;
  };
  const auto isSeaAt = [&](int32_t x, int32_t y) { return (shoreKind(x, y) & 1) != 0; };
  const auto isLandAt = [&](int32_t x, int32_t y) { return (shoreKind(x, y) & 2) != 0; };

  // The chips pack, looked up once for the walk's animated models.
  const LayoutResourceServices::PackRef chips = LayoutResourceServices::Get()->GetPack(PACK::CHIPS);
  EnumerateCellLocations(draw, cells_);
  for (const CellLocation& cell : cells_) {
    const int32_t xi = cell.Xi, yi = cell.Yi;
    MapChip& chip = map.GetChip(xi, yi);
    const ChipModelData* ground = chip.GetModel();
    if (ground == nullptr) continue;
    const ChipModelData* top = chip.GetTopModel();
    // A covered cell takes the depth of its building's front-most row.
    const float depth = CellDepth(map, chip, state_ != STATE_CHANGE_LAYER);
    const bool open = map.IsArea(xi, yi, width, height);

    // The ground shown: a road being dragged over replaceable ground, a raised sea.
    const ChipModelData* shown = ground;
    if (state_ == STATE_BUILD && buildChipModel_ != nullptr && buildChipModel_->shape_ == ChipModelData::SHAPE::PLANE &&
        ground->isPossibleReplace_ &&
        std::any_of(buildPosList_.begin(), buildPosList_.end(), [&](const POS& p) { return p.X == xi && p.Y == yi; })) {
      shown = buildChipModel_;
    }
    if (IsSea(shown) && chip.layer_ >= 1) {
      if (const ChipModelData* raised = ChipModelData::FindData(RAISED_SEA_MODEL)) shown = raised;
    }

    bool dark = false;
    if (open && ground->isDark_) {
      if (state_ == STATE_REPLACE) {
        dark = chip.basePos_ == nullptr && buildStartPos_ == nullptr;
      } else if (state_ == STATE_DESTROY) {
        dark = chip.basePos_ == nullptr;
      } else if (focusChips != nullptr) {
        dark = !(*focusChips)[static_cast<size_t>(xi + width * yi)];
      } else if (state_ == STATE_FOCUS || (state_ == STATE_MAIN && !isFocus_)) {
        dark = !activity;
      }
    }

    // The ground record, in exactly one of the two passes.
    if (shown->move_ != isStatic) {
      list.InsertGameObject(DrawList::GOBJTYPE_MAPCHIP_LOW, xi + 100 * yi + 10000 * shown->id_, depth - 1, shown->seb_,
                            ModelFrame(chips, *shown, shown->seb_, frame_), offX, offY, false,
                            IsSea(shown) ? 8 : chip.layer_, dark);
      if (state_ == STATE_CHANGE_LAYER && open) {
        list.InsertGameObject(DrawList::GOBJTYPE_NUM_IMAGE, IsSea(ground) ? 0 : chip.layer_ + 1, depth, -1, -1,
                              chip.GetCenterX() + offX, chip.GetCenterY() + offY, false, -1, false);
      }
    }
    if (!open) continue;

    // Shore waves over the sea around a land cell.
    if (!isStatic && !IsSea(ground) && seaModel != nullptr) {
      const int32_t waveFrame = ModelFrame(chips, *seaModel, seaModel->seb_, frame_);
      const int32_t waveId = xi + 100 * yi + 10000 * seaModel->id_;
      const auto wave = [&](int32_t part, float d) {
        list.InsertGameObject(DrawList::GOBJTYPE_MAPCHIP_LOW, waveId, d, seaModel->seb_, waveFrame, offX, offY, false,
                              part, dark);
      };
      if (isSeaAt(xi + 1, yi + 1)) {
        const bool frontLeftSea = isSeaAt(xi, yi + 1), frontRightSea = isSeaAt(xi + 1, yi);
        if (!frontLeftSea && !frontRightSea) {
          wave(5, depth + 12);
        } else if (!isLandAt(xi, yi + 1) && !isLandAt(xi + 1, yi)) {
          wave(7, depth + 12);
        }
      }
      if (!isLandAt(xi, yi + 1)) wave(1, depth);
      if (!isLandAt(xi + 1, yi)) wave(3, depth);
    }

    if (top == nullptr) continue;
    const int32_t turn = top->isPossibleRotate() ? chip.turn_ : 0;
    const int32_t frame = ModelFrame(chips, *top, top->seb_ + turn, frame_);
    const bool constructing = chip.isConstructing();
    const bool mainOrFocus = state_ == STATE_MAIN || state_ == STATE_FOCUS;
    const int32_t inside = mainOrFocus && !constructing && showInside && top->hasInside_ ? 1 : 0;
    const void* building = covering_[static_cast<size_t>(xi + width * yi)];

    bool render = top->isRender_;
    if (assist == BUILD_ASSIST_BTN::RENDER) {
      render = true;
    } else if (assist == BUILD_ASSIST_BTN::NORMAL && hasAround) {
      render = !inAround(building) ||
               (state_ == STATE_REPLACE && buildStartPos_ && buildStartPos_->X == xi && buildStartPos_->Y == yi);
    }
    if (constructing) render = true;

    bool topDark = dark;
    if (state_ == STATE_BUILD || state_ == STATE_DESTROY || state_ == STATE_REPLACE) {
      topDark = false;
    } else if (state_ != STATE_INVITE && !hasFocusBuildingList_ && top->IsBuilding() && !top->isHouse()) {
      const auto* b = static_cast<const Map::Building*>(building);
      const bool visited = b != nullptr && !b->visitQueueList_.empty();
      const bool isOpen = b != nullptr && map.IsOpen(*b);
      if (!isOpen && !visited) {
        if (showInside) topDark = true;
      } else if (top->IsModelCategory(ChipModelData::CATEGORY::HOTEL)) {
        topDark = topDark && !showInside;
      } else {
        topDark = false;
      }
    }
    if (constructing) topDark = false;

    if (assist == BUILD_ASSIST_BTN::HIDE) continue;
    const int32_t topId = xi + 100 * yi + 10000 * top->id_;
    const bool animated = top->move_;
    if (isStatic) {
      if (!animated && !top->isHouse()) {
        list.InsertGameObject(DrawList::GOBJTYPE_MAPCHIP, topId, depth, top->seb_ + turn, frame, offX, offY, render,
                              inside, topDark);
      }
      continue;
    }
    const int32_t px = chip.drawX_ + offX + 24, py = chip.GetDrawY() + offY + 24;
    if (constructing) {
      const int32_t size = std::clamp(top->size_, 0, 3);
      list.InsertGameObject(DrawList::GOBJTYPE_CHIPMODEL, Res::RESCHIPS_IMG::CONSTRUCTION_1X1 + size, depth,
                            Res::RESCHIPS_SEB::CONSTRUCTION_1X1 + size, 0, px, py, false, 0, false);
      list.InsertGameObject(DrawList::GOBJTYPE_CHIPMODEL, Res::RESCHIPS_IMG::CONSTRUCTION_1X1 + size, depth,
                            Res::RESCHIPS_SEB::CONSTRUCTION_1X1 + size, chip.construct_->constructLv_ + 1, px, py,
                            false, 0, false);
      if (state_ == STATE_MAIN && !isFocus_) {
        list.InsertGameObject(DrawList::GOBJTYPE_GAME, -1, depth + 1, MapChipConstruct::GetSeb(),
                              chip.construct_->frame_, px, py - 20 * chip.construct_->constructLv_ - 5, false,
                              chip.construct_->layer_, false);
      }
    }
    if (hasAround || top->isHouse() || animated) {
      list.InsertGameObject(DrawList::GOBJTYPE_MAPCHIP, topId, depth, top->seb_ + turn, frame, offX, offY, render,
                            inside, topDark);
    }
    if (state_ == STATE_MAIN && !constructing && top->IsBuilding() && (inside == 1 || top->isWorkHumanOutside_)) {
      list.InsertGameObject(DrawList::GOBJTYPE_BUILDING_TABLE, xi + 100 * yi, depth + 1, -1, -1, offX, offY, false, -1,
                            topDark);
    }
    // A grown tree's effect; else the letters waiting in a house for the
    // residents who are out.
    const auto* b = static_cast<const Map::Building*>(building);
    // The pet kept in a house, while insides are shown.
    if (state_ == STATE_MAIN && !constructing && showInside && top->isHouse() && b != nullptr && b->pet_ != nullptr &&
        b->pet_->isView()) {
      if (const auto at = map.GetPosition(xi, yi, 0, top->petPosLayer_)) {
        list.InsertGameObject(DrawList::GOBJTYPE_HOUSE_PET, xi + 100 * yi,
                              depth + static_cast<float>(top->addPetDepth_ + 1), -1, -1, at->X + offX, at->Y + offY,
                              false, -1, focusChips != nullptr && dark);
      }
    }
    if (top->type_ == ChipModelData::TYPE::NATURE && top->HasTreeAgeMaxMotion() && b != nullptr &&
        b->hasTreeAgeEffect_) {
      Seb* sheet = AppDraw::SebOf(chips, Res::RESCHIPS_SEB::NATURE_MOTION);
      const int32_t count = sheet == nullptr ? 0 : sheet->GetMaxFrame();
      list.InsertGameObject(DrawList::GOBJTYPE_CHIPMODEL, top->treeAgeMaxMotion_, depth + 1,
                            Res::RESCHIPS_SEB::NATURE_MOTION, count <= 0 ? 0 : b->frame_ % count, px, py, false, 0,
                            dark);
    } else if (top->isHouse() && showInside && b != nullptr && b->pos_ != nullptr) {
      for (size_t i = 0; i < b->citizenList_.size(); ++i) {
        const auto& c = b->citizenList_[i];
        if (c == nullptr) continue;
        const bool home = b->IsStaying(c->id_);
        const bool letter = std::any_of(b->letterList_.begin(), b->letterList_.end(),
                                        [&](const auto& l) { return l != nullptr && l->toCitizenId_ == c->id_; });
        if (home || !letter) continue;
        const auto at = map.GetPosition(b->pos_->X, b->pos_->Y, static_cast<int32_t>(i), top->visitTransPosLayer_);
        if (!at) continue;
        list.InsertGameObject(DrawList::GOBJTYPE_HUMAN, Res::RESHUMAN_IMG::ITEM_POST_0, depth + 10,
                              Res::RESHUMAN_SEB::ITEM, 0, at->X + offX, at->Y + offY, false, 0, false);
      }
    }
  }
}

int32_t GameForm::AnalyticsLevel(MapBuilding* building) const {
  if (building == nullptr) return 0;
  double value = 0;
  if (analyticsType_ == ANALYTICS_TYPE::SALES) {
    if (building->yearlySales_ > 0) value = building->yearlySales_ / 50.0;
  } else if (analyticsType_ >= 0 && analyticsType_ < ANALYTICS_TYPE::SALES) {
    const int32_t bonus = building->GetBonus(analyticsType_);
    if (bonus >= 1) value = bonus / 100.0;
  }
  return static_cast<int32_t>(std::clamp(std::floor(value), 0.0, 9.0));
}

void GameForm::InsertAnalytics(Graphics& g, int32_t offX, int32_t offY) {
  (void)g;
  Map& map = *map_;
  DrawList& list = GameObjects();
  const int32_t width = map.GetWidthNum(), height = map.GetHeightNum();

  // The building whose footprint holds each cell: the first one listed.
  holders_.assign(static_cast<size_t>(width * height), nullptr);
  for (const auto& b : map.buildingList_) {
    if (b == nullptr || b->pos_ == nullptr || b->modelData_ == nullptr) continue;
    EachFootprintCell(map, *b, [&](int32_t x, int32_t y) {
      MapBuilding*& at = holders_[static_cast<size_t>(x + width * y)];
      if (at == nullptr) at = b.get();
    });
  }

  const bool hide = GetBuildAssistBtn() == BUILD_ASSIST_BTN::HIDE;
  const bool see = GetBuildAssistBtn() == BUILD_ASSIST_BTN::RENDER;
  EnumerateCellLocations(DRAW::STATIC, cells_);
  for (const CellLocation& cell : cells_) {
    const int32_t xi = cell.Xi, yi = cell.Yi;
    const MapChip& chip = map.GetChip(xi, yi);
    const ChipModelData* ground = chip.GetModel();
    if (ground == nullptr || !map.IsArea(xi, yi, width, height)) continue;
    const float depth = CellDepth(map, chip, true);
    if (!IsSea(ground)) {
      const int32_t level = AnalyticsLevel(holders_[static_cast<size_t>(xi + width * yi)]);
      list.InsertGameObject(DrawList::GOBJTYPE_GAME, -1, depth - 1, Res::RESGAME_SEB::SELECT_FRAME_2, level,
                            chip.drawX_ + offX + 24, chip.drawY_ + offY + 12, false, 0, false);
    }
    const ChipModelData* top = chip.GetTopModel();
    if (top == nullptr || top->type_ == ChipModelData::TYPE::SLOPE || hide) continue;
    const int32_t turn = top->isPossibleRotate() ? chip.turn_ : 0;
    list.InsertGameObject(DrawList::GOBJTYPE_MAPCHIP, xi + 100 * yi + 10000 * top->id_, depth, top->seb_ + turn,
                          top->frame_, offX, offY, see, 0, false);
  }
}

void GameForm::InsertPsnger(Graphics& g, int32_t offX, int32_t offY, const std::vector<bool>* focusChips) {
  (void)g;
  if (state_ != STATE_MAIN || map_ == nullptr) return;
  TownPeopleServices::Get()->InsertWalkers(*map_, GameObjects(), offX, offY, GetGameWidth(), GetGameHeight(),
                                           focusChips);
}

}  // namespace ardel::game
