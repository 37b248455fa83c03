// The birds' flight.
#include "game/people/BirdFlight.h"

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "game/data/LibRandom.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Map.h"
#include "game/people/Mover.h"
#include "game/people/Walker.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"

namespace ardel::game {

// Sends a bird across the map with one waypoint. Init picks the picture, the call and the
// direction and queues the target cell in move_; it must run first, since Update and Draw rely on
// what it sets. Update walks until move_ is empty, then clears view_, and sets delete_ once
// render_ reaches 255.
void BirdFlight::Init(Bird& bird, Map& map) {
  bird.map_ = &map;
  if (bird.IMG_ID_LIST.empty()) bird.IMG_ID_LIST.assign(Bird::IMAGE_IDS.begin(), Bird::IMAGE_IDS.end());
  bird.imgId_ =
      bird.IMG_ID_LIST.empty()
          ? -1
          : bird.IMG_ID_LIST[static_cast<size_t>(LibRandom::Random(static_cast<int32_t>(bird.IMG_ID_LIST.size())))];
  // Draws 0 to 19 of 100 make a calling bird, one in five; -1 keeps it silent, as Update counts
  // only from 0 up.
  bird.seCount_ = LibRandom::Random(100) <= 19 ? 0 : -1;
  bird.dir_ = LibRandom::Random(4);
  const int32_t w = map.GetWidthNum(), h = map.GetHeightNum();
  POS start, target;
  switch (bird.dir_) {
    case 0:
      // The column is kept, so only Y changes: with 30 rows and column 12 the flight runs from
      // (12, 0) to (12, 29).
      start = POS(LibRandom::Random(w), 0), target = POS(start.X, h - 1);
      break;
    case 1:
      start = POS(0, LibRandom::Random(h)), target = POS(w - 1, start.Y);
      break;
    case 2:
      start = POS(LibRandom::Random(w), h - 1), target = POS(start.X, 0);
      break;
    default:
      start = POS(w - 1, LibRandom::Random(h)), target = POS(0, start.Y);
      break;
  }
  // The bird flies to the target cell's centre, where a mover placed there would stand.
  const MapChip& end = map.GetChip(target);
  bird.move_.push_back(Waypoint{end.GetCenterX(), end.GetCenterY(), target.X, target.Y});
  Mover::SetPos(bird, start);
}

void BirdFlight::Update(Bird& bird) {
  Mover::Update(bird);
  for (int32_t i = 0; i < Bird::FLY_SPEED; ++i) {
    // The flight can end partway through the frame's steps; the steps left then do nothing.
    if (bird.move_.empty()) continue;
    Mover::Walk(bird, Walker::STEP);
    if (bird.move_.empty()) bird.view_ = false;
  }
  // Counting from 0, the call is tried on the 21st frame. If it was not played, the count restarts
  // and the next try comes 21 frames later.
  if (bird.seCount_ >= 0 && ++bird.seCount_ >= CALL_COUNT) {
    const bool played = GameSoundServices::Get()->PlaySeInScreen(AppData::SeBird, bird.crntX_, bird.crntY_, -1, 0);
    bird.seCount_ = played ? -1 : 0;
  }
  if (bird.render_ >= 255) bird.delete_ = true;
}

void BirdFlight::ReadyPictures() {
  const auto pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::GAME);
  if (pack == nullptr) return;
  for (const int32_t id : Bird::IMAGE_IDS) {
    if (const auto picture = pack->GetImage(id)) picture->CheckUse();
  }
}

void BirdFlight::Draw(stage::ui::Graphics& g, const Bird& bird, int32_t x, int32_t y) {
  const auto pack = LayoutResourceServices::Get()->GetPack(LayoutResourceServices::PACK::GAME);
  stage::ui::Seb* seb = AppDraw::SebOf(pack, Res::RESGAME_SEB::BIRD_FRONT + bird.dir_);
  if (seb == nullptr || !pack || bird.imgId_ < 0) return;
  const int32_t count = seb->GetMaxFrame();
  // A count of 0 must not reach the modulo. Otherwise the animation loops: frame 13 of 8 shows 5.
  const int32_t frame = count == -1 ? 0 : (count == 0 ? bird.frame_ : bird.frame_ % count);
  AppDraw::DrawSeb(g, static_cast<float>(bird.crntX_ + x), static_cast<float>(bird.crntY_ + y), seb,
                   pack->GetImage(bird.imgId_), frame, 0);
}

}  // namespace ardel::game
