// The race screen's fields class: its fields bound to the layout and the
// box's drawing hooks.
#include "game/screens/contests/SubFormMarathonExecuted.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/layer/Offscreen.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/widgets/NumImage.h"
#include "game/forms/widgets/SebImage.h"
#include "game/map/services/Citizen.h"
#include "game/people/HumanDraw.h"
#include "game/people/Resident.h"
#include "game/screens/contests/SubFormContestResult.h"

namespace ardel::game {

// Runs the marathon race of a contest and draws it. The base screen binds its fields to the layout
// and passes the box's position to drawing hooks, which the Sub screen fills with the race. Its
// constructor lists the resident first and then two rivals, an order that the result and the
// figure at the goal rely on. Update moves the runners and then steps the scene from READY through
// GO, START and FINISH to RESULT, where the result screen opens. RenderCourse paints the course
// into an offscreen layer; OnDrawBox copies that layer and adds the gauge, heads and caption.
SubFormMarathonExecuted::SubFormMarathonExecuted() : LayoutScreen(layout::kSubFormMarathonExecuted) {
  using Self = SubFormMarathonExecuted;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAME, &Self::citizenName_},
      {CITIZEN_HEAD_IMG_ID, &Self::citizenHeadImgId_},
      {TEXT_LIST, &Self::textList_},
      {TEXT_COLOR_LIST, &Self::textColorList_},
      {VIEW_CITIZEN_LIST, &Self::viewCitizenList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The box is drawn (white, clipping): the race goes inside it.
void SubFormMarathonExecuted::OnDrawElement(Graphics& g, ElementState& e) {
  if (e.def->uid != BOX) return;
  OnDrawBox(g, e.x, e.y);
  OnDrawBox(ModelDrawData{&g, e.x, e.y, BOX_WIDTH, BOX_HEIGHT, -1, -1, -1, 0, 1.0f});
}

// The marathon race's rules. The course is drawn into a layer of its own,
// the race box's size, which the box shows whole.
namespace {
using M = MotionData::ID;
const MotionData* Motion(int32_t id) { return Data::GetInstance().motionData().TryAt(id); }
}  // namespace

void SubFormMarathonExecutedSub::Player::InitMotion(int32_t motionId) {
  // An id with no record leaves this null; RenderCourse then leaves out the runner's figure,
  // though the runner still takes part in the race.
  motionData_ = Motion(motionId);
  frame_ = 0;
}

void SubFormMarathonExecutedSub::Player::Retire() {
  isRetired_ = true;
  InitMotion(M::SPRAWL);
}

bool SubFormMarathonExecutedSub::Player::CheckAura(AURA aura) {
  // Each aura gets one roll per runner. It is noted in bkAura_ before the draw, so a failed roll
  // also uses up the chance and later calls return false.
  if (aura_ == aura || std::find(bkAura_.begin(), bkAura_.end(), aura) != bkAura_.end()) return false;
  bkAura_.push_back(aura);
  return LibRandom::Random(100) < AURA_RATE[static_cast<size_t>(aura)];
}

SubFormMarathonExecutedSub::SubFormMarathonExecutedSub(const std::shared_ptr<Contest>& contest,
                                                       const std::shared_ptr<Citizen>& citizen)
    : contest_(contest), citizen_(citizen) {
  // The drawing callback holds a plain pointer to this screen, so the layer must be disposed of
  // before the screen is gone; Finish and the destructor both see to that.
  courseLayer_ = stage::ui::Offscreen::CreateOffscreen(
      [this](Graphics& g, stage::ui::Offscreen& o) { return RenderCourseLayer(g, o); },
      [](Graphics&, stage::ui::Offscreen&) { return true; }, &SubFormMarathonExecutedSub::CourseLayout, 0, 1);
  CreatePlayer(citizen, Player::TYPE::CITIZEN, 85);
  // The rivals: adults whose parameters are 0, of the character table's
  // rival record (at its fixed place; a shorter table holds it as its
  // first walker of the other kind, else its last record stands in).
  const auto& slots = Data::GetInstance().citizenData().Slots();
  std::shared_ptr<CitizenData> rival;
  if (static_cast<size_t>(RIVAL_DATA_INDEX) < slots.size()) rival = slots[RIVAL_DATA_INDEX];
  for (auto it = slots.begin(); !rival && it != slots.end(); ++it)
    if (*it && (*it)->IsType(CitizenData::TYPE::OTHER)) rival = *it;
  // Null slots are passed over because the loop runs on until rival is set. If the table has no
  // record at all, the rivals are created without Init.
  for (auto it = slots.rbegin(); !rival && it != slots.rend(); ++it) rival = *it;
  for (float y : {100.0f, 115.0f}) {
    auto c = std::make_shared<Citizen>();
    if (rival) Resident::Init(*c, rival, CitizenData::AGE::ADULT);
    // This must come after Init and before CreatePlayer, which turns the value into speed and
    // stamina. At 0 a rival runs at SPEED_MIN with no stamina, so it faces the retirement draw
    // from the start of the race.
    for (int32_t i = 0; i < c->param_.Length(); ++i)
      if (c->param_[i]) c->param_[i]->value_ = 0;
    CreatePlayer(c, Player::TYPE::RIVAL, y);
  }
  ChangeScene(SCENE::READY);
}

SubFormMarathonExecutedSub::~SubFormMarathonExecutedSub() {
  if (courseLayer_) courseLayer_->Dispose();
}

bool SubFormMarathonExecutedSub::Finish() {
  if (courseLayer_) courseLayer_->Dispose();
  // Clearing the pointer keeps the destructor from disposing of the layer a second time, and
  // OnDrawBox skips the copy when it is null.
  courseLayer_ = nullptr;
  return SubFormMarathonExecuted::Finish();
}

void SubFormMarathonExecutedSub::CourseLayout(int32_t& width, int32_t& height, stage::ui::Image::Format& format,
                                              stage::ui::Image::Filter& filter) {
  width = BOX_WIDTH;
  height = BOX_HEIGHT;
  format = stage::ui::Image::Format::ARGB32;
  filter = stage::ui::Image::Filter::Point;
}

bool SubFormMarathonExecutedSub::RenderCourseLayer(Graphics& g, stage::ui::Offscreen& offscreen) {
  // Wipes the layer to transparent, so that nothing of the previous frame is left where the course
  // does not cover it.
  offscreen.Clear(0, 0, 0, 0);
  RenderCourse(g);
  return true;
}

void SubFormMarathonExecutedSub::CreatePlayer(const std::shared_ptr<Citizen>& citizen, Player::TYPE type, float y) {
  Player p;
  p.type_ = type;
  p.citizen_ = citizen;
  const CitizenParam* param = citizen ? citizen->GetParam(1) : nullptr;
  const int32_t v = param ? param->value_ : 0;
  staminaInterval_ = 16;
  p.x_ = static_cast<float>(startX_ - 5);
  p.y_ = y;
  // Both figures grow with the parameter: a value of 250 gives 25000 stamina and a speed of 2.5
  // above SPEED_MIN. A missing parameter counts as 0.
  p.stamina_ = p.staminaMax_ = static_cast<float>(v * 100);
  p.speed_ = static_cast<float>(v) / 100.0f + SPEED_MIN;
  p.InitMotion(M::JERSEY_WAIT);
  p.addGoal_ = LibRandom::GetRand(2, 20);
  playerList_.push_back(std::move(p));
}

void SubFormMarathonExecutedSub::ChangeScene(SCENE scene) {
  scene_ = scene;
  // The scene is the index into SCENE_WAIT, so a scene passed here needs an entry there. NONE is
  // assigned to scene_ directly instead.
  sceneWait_ = SCENE_WAIT[static_cast<size_t>(scene)];
  switch (scene) {
    case SCENE::READY:
      viewText_ = true, textX_ = 150, text_ = u"READY";
      break;
    case SCENE::GO:
      viewText_ = true, text_ = u"GO";
      break;
    case SCENE::START:
      viewText_ = false;
      for (auto& p : playerList_) p.InitMotion(M::RUN);
      break;
    case SCENE::FINISH:
      viewText_ = true, text_ = u"FINISH";
      break;
    default:
      break;
  }
}

float SubFormMarathonExecutedSub::GetHighSpeed() const {
  const Player* lead = nullptr;
  // The strict comparison keeps the earlier runner in the list when two are level.
  for (const auto& p : playerList_)
    if (!lead || p.x_ > lead->x_) lead = &p;
  return lead ? lead->GetSpeed() : static_cast<float>(DEFAULT_SPEED);
}

bool SubFormMarathonExecutedSub::Waited() {
  // A wait of 3 returns false on three calls and true on the fourth.
  if (sceneWait_ > 0) {
    --sceneWait_;
    return false;
  }
  return true;
}

bool SubFormMarathonExecutedSub::Update() {
  if (!IsOpenEffect()) {
    ++frame_;
    const float lead = GetHighSpeed();
    // Relies on READY and GO being declared before START in the enum.
    const bool running = scene_ >= SCENE::START;
    for (auto& p : playerList_) {
      // Counted before the retired runners are skipped, so that their sprawl motion keeps playing.
      ++p.frame_;
      if (running) {
        // The sweeper moves later in this Update, so runners are checked against its position from
        // the previous tick. It stops at goalX_, so a runner past the goal line cannot be caught.
        if (p.x_ < deadX_ && !p.isRetired_) p.Retire();
        if (p.isRetired_) continue;
        // Finishers run on 2 to 20 units past the line, each to its own spot. The equality test
        // below is exact because std::min stores stop itself in x_.
        const float stop = static_cast<float>(goalX_ + p.addGoal_);
        if (p.x_ == stop) {
          // Starts the motion once; calling InitMotion on each tick would hold it at frame 0.
          if (!p.motionData_ || p.motionData_->id_ != M::HANDS_UP) p.InitMotion(M::HANDS_UP);
        } else {
          const float step = p.speed_ + static_cast<float>(p.auraAddSpeed_);
          p.x_ = std::min(p.x_ + step, stop);
          p.progress_ = std::min(p.progress_ + step, static_cast<float>(DISTANCE));
          if (p.x_ > static_cast<float>(bgW_ - 60)) isCamMove_ = true;
          if (!p.isGoal_) {
            if (p.stamina_ == 0) {
              if (p.CheckAura(Player::AURA::KISHI_KAISEI)) {
                // The aura lifts a tenth of the full stamina back and, while it lasts, stops both
                // the drain and the retirement draw. The added 3 counts from the next tick, since
                // step is already worked out.
                p.aura_ = Player::AURA::KISHI_KAISEI, p.auraTime_ = 120, p.auraAddSpeed_ = 3;
                p.stamina_ = p.staminaMax_ / 10;
              } else if (!p.HasAura() && LibRandom::Random(500) <= 19) {
                p.Retire();
                continue;
              }
            } else if (!p.HasAura()) {
              // Stamina falls by 16 per unit run, so it measures distance rather than time: a
              // value of 50 gives 5000, which sinks below 1500 after about 219 units and is gone
              // after about 313.
              p.stamina_ = std::max(p.stamina_ - step * static_cast<float>(staminaInterval_), 0.0f);
              if (p.stamina_ < 1500 && !p.isSweating_) {
                p.isSweating_ = true;
                // isSweating_ lets this happen once per runner. A speed of 4.2 becomes 2, and the
                // floor of 1 keeps a slow runner moving.
                p.speed_ = std::max(std::floor(p.speed_ * 0.5f), 1.0f);
              }
            }
            // Runners who cross on the same tick are ranked in list order, which puts the resident
            // ahead of the rivals.
            if (p.x_ >= static_cast<float>(goalX_)) p.isGoal_ = true, p.rank_ = rank_++;
          }
        }
      }
      if (p.auraTime_ > 0 && --p.auraTime_ == 0) p.ResetAura();
    }
    switch (scene_) {
      case SCENE::READY:
        // The caption slides in from 150 by 10 a tick, 15 ticks in all, and the scene's wait
        // starts counting after that.
        if (textX_ > 0)
          textX_ = std::max(textX_ - 10, 0);
        else if (Waited())
          ChangeScene(SCENE::GO);
        break;
      case SCENE::GO:
        if (Waited()) ChangeScene(SCENE::START);
        break;
      case SCENE::START: {
        progress_ = std::min(progress_ + lead, static_cast<float>(DISTANCE));
        deadX_ = std::min(deadX_ + DEFAULT_SPEED, static_cast<float>(goalX_));
        // At this limit the goal line stands 60 from the right end of a bgW_-wide view, the same
        // spot a runner has to pass to set the camera moving.
        const float camMax = static_cast<float>(goalX_ - bgW_ + 60);
        if (isCamMove_) camX_ = std::min(camX_ + lead, camMax);
        const bool anyRunning = std::any_of(playerList_.begin(), playerList_.end(),
                                            [](const Player& p) { return !p.isGoal_ && !p.isRetired_; });
        const bool anyGoal =
            std::any_of(playerList_.begin(), playerList_.end(), [](const Player& p) { return p.isGoal_; });
        // With a finisher, the scene also waits for the camera to reach the goal; if all have
        // retired, it ends at once.
        if (!anyRunning && (!anyGoal || camX_ >= camMax)) ChangeScene(SCENE::FINISH);
        break;
      }
      case SCENE::FINISH:
        if (Waited()) ChangeScene(SCENE::RESULT);
        break;
      case SCENE::RESULT: {
        const Player& me = playerList_.front();
        using RE = SubFormContestResult::TimeLineEventId;
        // Winning needs both a finish and first rank, so a resident who retired gets the lose
        // event.
        const int32_t event = me.isGoal_ && me.rank_ == 1 ? RE::win : RE::lose;
        resultScreen_ = SubForm::Create<SubFormContestResultSub>(event, contest_, citizen_);
        PushAbove(resultScreen_);
        // Keeps a further Update from entering this case again and opening a second result screen.
        scene_ = SCENE::NONE;
        Pop(false);
        break;
      }
      default:
        break;
    }
  }
  return SubFormMarathonExecuted::Update();
}

// The course's layer filling the box, then the band, the course bar with the
// sweeper and the runners' heads, and the caption.
void SubFormMarathonExecutedSub::OnDrawBox(const ModelDrawData& data) {
  if (!data.g) return;
  Graphics& g = *data.g;
  const int32_t x = data.x, y = data.y, w = data.width, h = data.height;
  if (courseLayer_) {
    if (const auto& image = courseLayer_->GetImage()) {
      const float bw = static_cast<float>(BOX_WIDTH), bh = static_cast<float>(BOX_HEIGHT);
      // Source and target are the same size, matching CourseLayout, so the layer is copied without
      // scaling.
      g.DrawScaledImage(image, static_cast<float>(x), static_cast<float>(y), bw, bh, 0, 0, bw, bh);
    }
  }
  g.PushRenderMode();
  g.SetRenderMode(1, 127, 128);
  g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
  g.FillRect(static_cast<float>(x + 10), static_cast<float>(y + 10), static_cast<float>(w - 20), 30);
  g.PopRenderMode();
  const float bx = static_cast<float>(x + 25), by = static_cast<float>(y + 30);
  g.SetColor(static_cast<int32_t>(0xFF000000u));
  g.FillRect(bx, by, GAUGE_W, GAUGE_H);
  const float p = progress_ / DISTANCE * GAUGE_W;
  g.SetColor(static_cast<int32_t>(0xFF0000FFu));
  // Blue covers the part still to run, over the black bar: at a quarter of DISTANCE the left
  // quarter stays black.
  g.FillRect(bx + p, by, GAUGE_W - p, GAUGE_H);
  g.SetColor(static_cast<int32_t>(0xFFFF0000u));
  // The clamp holds the mark at the bar's left end while the sweeper is still behind the start
  // line.
  g.FillRect(bx + std::max(deadX_ - static_cast<float>(startX_), 0.0f) / DISTANCE * GAUGE_W, by, 1, 3);
  // The heads, the hindmost first.
  std::vector<const Player*> order;
  for (const auto& pl : playerList_) order.push_back(&pl);
  // Drawing in this order leaves the leader's head on top; the stable sort keeps list order for
  // runners who are level. The pointers stay valid because playerList_ is not changed while
  // drawing.
  std::stable_sort(order.begin(), order.end(), [](const Player* a, const Player* b) { return a->x_ < b->x_; });
  for (const Player* pl : order) {
    if (!pl->citizen_ || !pl->citizen_->data_) continue;
    const int32_t hx = x + 25 + static_cast<int32_t>(pl->progress_ / DISTANCE * GAUGE_W);
    if (pl->isRetired_) {
      g.PushRenderMode();
      g.SetRenderMode(2, 128, 255);
    }
    const Citizen& c = *pl->citizen_;
    HumanDraw::DrawHead(g, hx, y + 22, c.data_->id_, c.age_,
                        pl->isRetired_ ? 0 : CitizenData::FigureTint(c.id_, c.age_));
    // Must test the same flag as the push above, or the render mode stack goes out of balance.
    if (pl->isRetired_) g.PopRenderMode();
  }
  if (viewText_) {
    g.PushFont(24);
    g.SetColor(static_cast<int32_t>(0xFFFF0000u));
    g.DrawStringBold(text_, static_cast<float>(x + w / 2 + textX_), static_cast<float>(y + h / 2),
                     static_cast<int32_t>(0xFFFFFF00u), 34);
    g.PopFont();
  }
}

void SubFormMarathonExecutedSub::RenderCourse(Graphics& g) {
  auto res = LayoutResourceServices::Get();
  if (!res) return;
  // Course positions become layer positions by adding these offsets, so the background, lines and
  // runners all scroll together.
  const float c = -camX_, d = -camY_;
  if (auto bg = res->GetImage(layout::PACK::EVENT, Res::RESEVENT_IMG::EVENT_RE_03)) {
    for (int32_t i = 0; i < 15; ++i)
      g.DrawScaledImage(bg, c + static_cast<float>(i * bgW_), d, static_cast<float>(bgW_), static_cast<float>(bgH_), 0,
                        0, static_cast<float>(bg->GetWidth()), static_cast<float>(bg->GetHeight()));
  }
  g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
  g.FillRect(c + static_cast<float>(startX_), d + 85, 1, 33);
  g.FillRect(c + static_cast<float>(goalX_), d + 85, 1, 33);
  const Player& me = playerList_.front();
  auto game = res->GetPack(layout::PACK::GAME);
  auto human = res->GetPack(layout::PACK::HUMAN);
  if (game) {
    // The pose follows the resident alone, and any finish gets the goal pose, not just a first
    // place.
    const int32_t seb = me.isGoal_      ? Res::RESGAME_SEB::CHARA_HAKUSYU_U
                        : me.isRetired_ ? Res::RESGAME_SEB::CHARA_SAD
                                        : Res::RESGAME_SEB::CHARA_WAIT;
    // The frame count may be 0, so the modulo below is guarded; otherwise the counter wraps and
    // the animation loops.
    const int32_t n = res->SpriteFrameCount(layout::PACK::GAME, seb);
    RuDoviRediro::SebImage::Draw(*game, g, c + static_cast<float>(goalX_ + 30), d + 85, seb, n > 0 ? frame_ % n : 0, -1,
                                 -1, 1.0f, 17, 0);
  }
  for (const auto& p : playerList_) {
    const float px = c + p.x_, py = d + p.y_;
    if (human && p.HasAura()) {
      const int32_t n = res->SpriteFrameCount(layout::PACK::HUMAN, Res::RESHUMAN_SEB::AURA);
      RuDoviRediro::SebImage::Draw(*human, g, px, py, Res::RESHUMAN_SEB::AURA, n > 0 ? p.frame_ % n : 0,
                                   Res::RESHUMAN_IMG::AURA, -1, 1.0f, 17, 0);
    }
    if (human && p.isSweating_) {
      const int32_t n = res->SpriteFrameCount(layout::PACK::HUMAN, Res::RESHUMAN_SEB::SWEAT_U);
      RuDoviRediro::SebImage::Draw(*human, g, px, py, Res::RESHUMAN_SEB::SWEAT_U, n > 0 ? p.frame_ % n : 0, -1, -1,
                                   1.0f, 17, 0);
    }
    if (p.citizen_ && p.citizen_->data_ && p.motionData_) {
      const int32_t seb = p.motionData_->GetSebId(p.citizen_->age_, p.dir_);
      const int32_t n = res->SpriteFrameCount(layout::PACK::HUMAN, seb);
      HumanDraw::Draw(g, p.citizen_->data_->id_, p.dir_, *p.motionData_, p.citizen_->age_, n > 0 ? p.frame_ % n : 0,
                      nullptr, false, static_cast<int32_t>(px), static_cast<int32_t>(py), nullptr,
                      CitizenData::FigureTint(p.citizen_->id_, p.citizen_->age_));
    }
    if (p.isGoal_) {
      if (auto num = res->GetPack(layout::PACK::NUM))
        RuDoviRediro::NumImage::Draw(g, Res::RESNUM_SEB::NUM_8X10, static_cast<int64_t>(p.rank_), px, py - 32, 0, 34,
                                     *num);
    }
  }
}

}  // namespace ardel::game
