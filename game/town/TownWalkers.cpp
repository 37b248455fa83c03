// The walkers of the town screen: insertion, drawing and overlays; and the
// town's answers to the screen runtime.
#include "game/town/TownWalkers.h"

#include <string>

#include "framework/form/FormBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/GamePad.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/Map.h"
#include "game/people/BirdFlight.h"
#include "game/people/HumanDraw.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/PetSteps.h"
#include "game/people/WalkerDraw.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/town/DrawList.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

// The town form's answers to the screens below it.
class TownFormScreenServices : public TownScreenServices {
 public:
  // The cast also accepts classes derived from GameForm; any other form, or none, gives false.
  bool IsTownForm(const stage::form::FormBase* form) override {
    return form != nullptr && dynamic_cast<const GameForm*>(form) != nullptr;
  }
  bool IsCurrentState(int32_t state) override {
    // These answers look up the current town form at each call and hold no form themselves. With
    // no town form open the state test is false and the requests do nothing.
    return GameForm::current_ != nullptr && GameForm::current_->isCurrentState(state);
  }
  void ResetOffscreen() override {
    if (GameForm::current_ != nullptr) GameForm::current_->ResetOffscreen();
  }
  bool IsViewDbg() override { return GameForm::viewDbg_; }
  void DrawPinchScaleForDebug(Graphics& g, int32_t x, int32_t y) override {
    if (GameForm::current_ != nullptr) GameForm::current_->DrawPinchScaleForDebug(g, x, y);
  }
};

// The people's answers to the map, with the town screen's own: the pad's
// landscape layout and the map point under the mouse pointer.
class TownMapServices : public PeopleMapServices {
 public:
  bool IsFullScreen() override {
    const auto pad = surface::GamePad::PeekInstance();
    return pad != nullptr && pad->IsFullScreen();
  }
  // In the town screen's main state, the point under the game view's mouse
  // pointer through the screen's camera and zoom; none without a pointer.
  std::optional<std::array<int32_t, 2>> GetPointerMapPoint() override {
    const GameForm* town = GameForm::current_;
    if (town == nullptr || !town->isCurrentState(GameForm::STATE_MAIN)) return std::nullopt;
    const auto view = surface::GameView::PeekInstance();
    if (view == nullptr) return std::nullopt;
    const stage::type::Point p = view->GetMouseCursor();
    if (p.IsEmpty()) return std::nullopt;
    // A scale that is not yet positive is taken as 100, which avoids a division by zero.
    const int32_t scale = town->scale_ > 0 ? town->scale_ : 100;
    // The same conversion as for a tap: a pointer at x 120 with scale 150 and camX_ 300 gives 300
    // + 80 = 380.
    return std::array<int32_t, 2>{town->camX_ + p.X * 100 / scale, town->camY_ + p.Y * 100 / scale};
  }
};

// The set holds one flag per cell, row by row: with a width of 40, cell (3, 2) is flag 83. A cell
// off the map or beyond the end of the set counts as outside the focus.
bool InFocus(const Map& map, const std::vector<bool>& set, const POS& p) {
  if (!map.CheckLot(p.X, p.Y)) return false;
  const size_t i = static_cast<size_t>(p.X + map.GetWidthNum() * p.Y);
  return i < set.size() && set[i];
}

// Frame `frame` of the thrown ball of the game pack, every part, at (x, y).
void TownWalkers_DrawBall(stage::ui::Graphics& g, int32_t frame, float x, float y) {
  const auto pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::GAME);
  stage::ui::Seb* seb = AppDraw::SebOf(pack, Res::RESGAME_SEB::BALL);
  if (seb == nullptr || !pack) return;
  for (int32_t part = 0; part < seb->GetLayersNum(); ++part) {
    const int32_t* sp = seb->GetSprite(frame, part);
    // A part without a texture in this frame is skipped, and the remaining parts are still drawn.
    if (sp == nullptr || sp[stage::ui::Seb::SP_TEX_ID] < 0) continue;
    AppDraw::DrawImage(g, sp, pack->GetImage(sp[stage::ui::Seb::SP_TEX_ID]), x, y);
  }
}

}  // namespace

// The debug view of one walker: a red 5 x 5 square at each point of its
// route, lifted by the height of the point's cell, and over a resident its
// condition value.
void TownWalkers::DrawDebugRoute(stage::ui::Graphics& g, const Map& map, const Psnger& p, int32_t offX, int32_t offY) {
  constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000u);
  g.SetColor(kRed);
  for (const Waypoint& w : p.move_) {
    // A waypoint holds its map point in entries 0 and 1 and its cell in 2 and 3. A cell off the
    // map is taken as layer 0, so its mark is not lifted.
    const int32_t layer = map.CheckLot(w[2], w[3]) ? map.GetChip(w[2], w[3]).layer_ : 0;
    g.FillRect(static_cast<float>(w[0] - 2 + offX), static_cast<float>(w[1] - MapChip::LAYER_HIGHT * layer - 2 + offY),
               5, 5);
  }
  if (p.type_ != CitizenData::TYPE::CITIZEN) return;
  // The walker does not own its resident, so the link is locked and may come back empty; the route
  // is drawn even then.
  const auto citizen = p.citizen_.lock();
  if (citizen == nullptr || citizen->condition_ == nullptr) return;
  g.DrawString(String::FromUtf8(std::to_string(citizen->condition_->value_)), static_cast<float>(p.crntX_ + offX),
               static_cast<float>(p.crntY_ - 30 + offY),
               stage::ui::Graphics::ANCHOR_LEFT | stage::ui::Graphics::ANCHOR_TOP, kRed);
}

// The position is the middle of the lower edge, so the box reaches half a width to each side and
// one height up. A missing size falls back to that of a Human. Touching the edge counts as on
// screen: a width of 20 at x -10 ends exactly at 0 and is kept, at -11 it is dropped.
bool TownWalkers::IsOnScreen(const Creature& p, int32_t offX, int32_t offY, int32_t gameW, int32_t gameH) {
  const int32_t w = p.width_ > 0 ? p.width_ : Human::WIDTH, h = p.height_ > 0 ? p.height_ : Human::HEIGHT;
  const int32_t x = p.crntX_ + offX - w / 2, y = p.crntY_ + offY - h;
  return !(x + w < 0 || y + h < 0 || x > gameW || y > gameH);
}

// Each record carries an index into psnger_ or buildingList_, which the draw methods below look up
// again. Neither list may be reordered between insertion and drawing, or a record would draw
// someone else.
void TownWalkers::InsertWalkers(Map& map, DrawList& list, int32_t offX, int32_t offY, int32_t gameW, int32_t gameH,
                                const std::vector<bool>* focusChips) {
  for (size_t i = 0; i < map.psnger_.size(); ++i) {
    const Psnger* p = map.psnger_[i].get();
    if (p == nullptr) continue;
    bool dark = false;
    if (focusChips != nullptr) {
      const POS* goal = p->GetGoalPos();
      // A walker stays bright in a focused cell, or while staying in a building whose goal cell is
      // focused. Without a focus set nobody is darkened.
      dark = !InFocus(map, *focusChips, p->GetCrntPos()) &&
             !(p->isStayingBuilding_ && goal != nullptr && InFocus(map, *focusChips, *goal));
    }
    if (p->isView() && IsOnScreen(*p, offX, offY, gameW, gameH)) {
      // The walker's record takes the plain map offset, whereas pets and ships below are inserted
      // with their own position already added.
      list.InsertGameObject(DrawList::GOBJTYPE_PSNGER, static_cast<int32_t>(i), static_cast<float>(p->depth_), -1, -1,
                            offX, offY, false, -1, dark);
    }
    // The pet walking along, where it stands.
    const Pet* pet = p->pet_.get();
    // Tested apart from its walker, so a pet can appear while the walker is hidden or off screen.
    // It is filed under the walker's index and shares its darkening.
    if (pet != nullptr && pet->isView() && IsOnScreen(*pet, offX, offY, gameW, gameH)) {
      list.InsertGameObject(DrawList::GOBJTYPE_PET, static_cast<int32_t>(i), static_cast<float>(pet->depth_), -1, -1,
                            pet->crntX_ + offX, pet->crntY_ + offY, false, -1, dark);
    }
  }
  // The harbours' ships.
  for (size_t i = 0; i < map.buildingList_.size(); ++i) {
    const auto& b = map.buildingList_[i];
    const Ship* ship = b ? b->ship_.get() : nullptr;
    if (ship == nullptr || !ship->isView() || !IsOnScreen(*ship, offX, offY, gameW, gameH)) continue;
    // Ships are inserted undarkened even when a focus set is given.
    list.InsertGameObject(DrawList::GOBJTYPE_SHIP, static_cast<int32_t>(i), static_cast<float>(ship->depth_), -1, -1,
                          ship->crntX_ + offX, ship->crntY_ + offY, false, -1, false);
  }
}

void TownWalkers::DrawPet(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& r) {
  const int32_t i = r[DrawList::GOBJP_ID];
  // The index is checked again before use, so a record that no longer fits the list draws nothing.
  if (i < 0 || static_cast<size_t>(i) >= map.psnger_.size() || map.psnger_[static_cast<size_t>(i)] == nullptr) return;
  const Pet* pet = map.psnger_[static_cast<size_t>(i)]->pet_.get();
  if (pet == nullptr) return;
  // The two weights always add up to 255: render_ 100 gives 155 and 100. Each push needs its pop,
  // or the mode would carry over to whatever is drawn next.
  g.PushRenderMode(1, 255 - pet->render_, pet->render_);
  PetSteps::Draw(g, *pet, r[DrawList::GOBJP_X], r[DrawList::GOBJP_Y]);
  g.PopRenderMode();
}

void TownWalkers::DrawHousePet(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& r) {
  const int32_t id = r[DrawList::GOBJP_ID];
  for (const auto& b : map.buildingList_) {
    // Here the id is a cell, not a list index: X + 100 * Y, so 1207 means (7, 12). This needs X
    // below 100, and it matches the building's pos_ alone, not the rest of its footprint.
    if (b == nullptr || b->pos_ == nullptr || !b->pos_->Equals(id % 100, id / 100)) continue;
    const Pet* pet = b->pet_.get();
    // The building at that cell settles the search, with or without a pet.
    if (pet == nullptr) return;
    g.PushRenderMode(1, 255 - pet->render_, pet->render_);
    PetSteps::Draw(g, *pet, r[DrawList::GOBJP_X], r[DrawList::GOBJP_Y]);
    g.PopRenderMode();
    return;
  }
}

void TownWalkers::DrawShip(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& r) {
  const int32_t i = r[DrawList::GOBJP_ID];
  // The id is the building's index, since a ship is reached through the building that holds it.
  if (i < 0 || static_cast<size_t>(i) >= map.buildingList_.size() || !map.buildingList_[static_cast<size_t>(i)]) return;
  const Ship* ship = map.buildingList_[static_cast<size_t>(i)]->ship_.get();
  if (ship == nullptr) return;
  g.PushRenderMode(1, 255 - ship->render_, ship->render_);
  ShipSteps::Draw(g, *ship, r[DrawList::GOBJP_X], r[DrawList::GOBJP_Y]);
  g.PopRenderMode();
}

void TownWalkers::DrawWalker(stage::ui::Graphics& g, Map& map, const std::array<int32_t, 10>& r) {
  const int32_t i = r[DrawList::GOBJP_ID];
  if (i < 0 || static_cast<size_t>(i) >= map.psnger_.size() || map.psnger_[static_cast<size_t>(i)] == nullptr) return;
  // The record's values go on as the offset, and the walker's own position is left to WalkerDraw,
  // in the same way as in the overlay calls below.
  WalkerDraw::Draw(g, *map.psnger_[static_cast<size_t>(i)], r[DrawList::GOBJP_X], r[DrawList::GOBJP_Y]);
}

// The order sets what covers what: balls first, then balloons, icons and pop-ups, and the birds
// last, over all of them. Balls and birds do not depend on top.
void TownWalkers::DrawOverlays(stage::ui::Graphics& g, Map& map, int32_t offX, int32_t offY, int32_t gameW,
                               int32_t gameH, bool top) {
  // The thrown balls still in flight, of every walker, on screen or not.
  for (const auto& p : map.psnger_) {
    if (p == nullptr) continue;
    for (const auto& ball : p->ballList_) {
      if (ball == nullptr || ball->isArrived()) continue;
      // The frame follows the points: 0 for a ball with pts_ of 1 or more, 2 for the rest. A ball
      // that has not arrived must have its parabola_, which is read without a test.
      TownWalkers_DrawBall(g, ball->pts_ >= 1 ? 0 : 2, ball->parabola_->crntPos.x + static_cast<float>(offX),
                           ball->parabola_->crntPos.y + static_cast<float>(offY));
    }
  }
  if (top) {
    const bool showInside = AppData::GetInstance().SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) == 1;
    for (const auto& p : map.psnger_) {
      if (p == nullptr || !IsOnScreen(*p, offX, offY, gameW, gameH)) continue;
      // The balloon is raised by highY_, while the icon and the pop-up use the plain offset. The
      // icon alone also asks isView, so a hidden walker inside the screen can still show a balloon
      // or a pop-up.
      WalkerDraw::DrawFukidashi(g, *p, offX, offY - p->highY_);
      if (p->isView() && showInside) HumanDraw::DrawIcon(g, *p, offX, offY);
      WalkerDraw::DrawPopUp(g, *p, offX, offY);
      if (TownScreenServices::Get()->IsViewDbg()) DrawDebugRoute(g, map, *p, offX, offY);
    }
  }
  // The birds over the town, faded as they are.
  for (const auto& bird : map.birdList_) {
    if (bird == nullptr || !IsOnScreen(*bird, offX, offY, gameW, gameH)) continue;
    g.PushRenderMode(1, 255 - bird->render_, bird->render_);
    BirdFlight::Draw(g, *bird, offX, offY);
    g.PopRenderMode();
  }
}

// The installed objects hold no state of their own and read GameForm::current_ when asked, so this
// can run before a town form exists. DrawOverlays reads its debug switch through
// TownScreenServices, so that answer has to be in place before the overlays are drawn.
void InstallTownServices() {
  Service<MapServices>::Install(std::make_shared<TownMapServices>());
  Service<TownPeopleServices>::Install(std::make_shared<TownWalkers>());
  Service<TownScreenServices>::Install(std::make_shared<TownFormScreenServices>());
}

}  // namespace ardel::game
