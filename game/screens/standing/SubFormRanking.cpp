// The land-price ranking's fields class (its fields, the moving parts,
// the wallpaper) and its rules: the field of rivals and the town's three
// best buildings, their ranks and the result, the best rank kept, the
// countdown of the drum, the reward and, on a win, the move to the next
// tier.
#include "game/screens/standing/SubFormRanking.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <utility>

#include "framework/base/NumberText.h"
#include "framework/base/graph/Graph.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/data/OwnerTables.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/widgets/NumImage.h"
#include "game/forms/widgets/SebImage.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/HumanDraw.h"
#include "game/people/Requests.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/standing/StandingScreens.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "game/state/ScreenOpenings.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {
// Runs the land-price contest as a show whose outcome is fixed beforehand. The constructor builds
// the field of entrants, ranks the town's entries, decides the result and records a new best rank.
// Update then follows the timeline: the drum runs down to the entries from the lowest to the best,
// a pop-up marks each stop, and the result part follows. End acts on the outcome and closes the
// form. Entry 0 is treated throughout as the town's best, and drum positions count COUNTDOWN_UNIT
// per rank.
constexpr int32_t kRankingLandPrice = 0;
constexpr int32_t kRankingPopupHeight = 104;  // element 160
constexpr int32_t kRankingDrumSheet = 2;
// The most layers a person's sheet has that a walker's pictures name.
constexpr int32_t kMaxLayers = 16;
}  // namespace

// ---- The fields class ----

SubFormRanking::SubFormRanking() : LayoutScreen(layout::kSubFormRanking, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormRanking;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {ENTRY_NUM, &Self::entryNum_},
      {VIEW_BUILDINGS, &Self::viewBuildingList_},
      {SEB_IDS, &Self::buildingSebIdList_},
      {IMG_IDS, &Self::buildingImgIdList_},
      {NAMES, &Self::buildingNameList_},
      {FULL_NAMES, &Self::buildingFullNameList_},
      {PRICE_TEXTS, &Self::buildingPriceTextList_},
      {PLAIN_PRICES, &Self::buildingPlainPriceList_},
      {RANKS, &Self::buildingRankList_},
      {RANKING_NAME, &Self::rankingName_},
      {TOWN_NAME, &Self::townName_},
      {YEAR, &Self::year_},
      {SEASON_NAME, &Self::seasonName_},
      {POPUP_RANK, &Self::popupRank_},
      {POPUP_SEB, &Self::popupSebId_},
      {POPUP_IMG, &Self::popupImgId_},
      {VIEW_SHORTS, &Self::viewPopupShortList_},
      {KIRAN_FRAMES, &Self::kiranFrameList_},
      {VIEW_ANNOUNCER, &Self::viewAnnouncer_},
      {VIEW_BEST, &Self::viewBest_},
      {CELL_NAMES, &Self::cellNameList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormRanking";
}

bool SubFormRanking::Update() {
  // Two degrees per update make a full turn in 180 updates; the angle is reduced to below 360 only
  // when drawn.
  if (GetState() == STATE::STAY) rotRate89_ += 2;
  return LayoutScreen::Update();
}

void SubFormRanking::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  switch (e.def->uid) {
    case 69:
      // The tier's plate bobs three pixels over 48 draws.
      e.y += static_cast<int32_t>(3.0 * std::sin(e.frameAmplitude * std::numbers::pi / 24.0));
      break;
    case 185:
    case 195:
      // Element 185 belongs to entry 1 and 195 to entry 2. Entry 0 has no short pop-up, as it gets
      // the large one.
      e.y += popupShortPosList_[e.def->uid == 185 ? 1 : 2];
      break;
    case 212:
    case 219:
      e.y += announcerY_;
      break;
    case 91:
      // The drawing takes whole per cent, so a scale of 0.755 becomes 76 or its nearest neighbour
      // rather than being cut off.
      e.drawn.scale = static_cast<int32_t>(std::lround(buildingScale_ * 100.0f));
      break;
    case 89:
      e.drawn.rotate = rotRate89_ % 360;
      break;
    default:
      break;
  }
}

void SubFormRanking::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook == HOOK_COUNTDOWN) {
    OnDrawCountDown(g, e.x, e.y);
    return;
  }
  if (hook == HOOK_CITIZENS) {
    OnDrawCitizens(g, e.x, e.y);
    return;
  }
  // The wallpaper's tiles, moved up with the drum.
  auto tile = LayoutResourceServices::Get()->GetImage(layout::PACK::WINDOW, Res::RESWINDOW_IMG::TILE_BG01);
  // A tile without width or height would make the remainder below divide by zero and keep the
  // loops from advancing.
  if (!tile || tile->GetWidth() <= 0 || tile->GetHeight() <= 0) return;
  const int32_t tw = tile->GetWidth(), th = tile->GetHeight();
  // With a tile 64 high and wallPaperY_ 70 the shift is -6, and the tiling starts 70 above the
  // box. The extra row above keeps the top edge covered whatever the shift.
  const int32_t shift = -(wallPaperY_ % th);
  g.BeginFill();
  for (int32_t y = e.y + shift - th; y < e.y + e.drawn.height; y += th)
    for (int32_t x = e.x; x < e.x + e.drawn.width; x += tw)
      g.DrawImage(tile, static_cast<float>(x), static_cast<float>(y));
  g.EndFill();
}

void SubFormRanking::OnDrawBackGround(const ModelDrawData& d) {
  // A copy, because the two countdown bars need their entry's index put in as the id while `d` is
  // const.
  ModelDrawData bar = d;
  switch (d.uid) {
    case 71:
      OnDrawBackTopGround(d);
      break;
    case 187:
    case 197:
      bar.id = bar.refId = d.uid == 187 ? 1 : 2;
      OnDrawBackCountDownGround(bar);
      break;
    default:
      break;
  }
}

// ---- The rules ----

SubFormRankingSub::SubFormRankingSub() : walkRandom_(0x7a1c3u) {
  AppData& app = AppData::GetInstance();
  // The walkers: half the residents who may walk, four at most, none for
  // fewer than two; each starts part-way through a walk.
  for (const auto& c : Map::GetAllCitizenList())
    if (c && c->data_ && Requests::IsPossibleJoinTownMeeting(*c)) citizens_.push_back(c);
  // The walkers draw on their own generator with a fixed seed, so they take no numbers from
  // LibRandom, which serves the contest.
  std::shuffle(citizens_.begin(), citizens_.end(), walkRandom_);
  const auto walkers = std::min<int32_t>(static_cast<int32_t>(citizens_.size()) / 2, 4);
  charas_.resize(static_cast<size_t>(std::max(walkers, 0)));
  // Room for every walker at once, so that filling the list while drawing needs no new memory.
  drawOrder_.reserve(charas_.size());
  for (auto& chara : charas_) {
    // Set before the first Update, which reaches through parent_ for its random numbers and its
    // resident.
    chara.parent_ = this;
    chara.Update();
    // Possible only after Update has chosen the pause and the length: the count lands anywhere
    // from 0 to one short of the walk's end, so the walkers don't set off together.
    chara.count_ = WalkRand(chara.interval_ + chara.span_);
  }
  // Held by this form for its whole life: End moves app.ranking_ on to the next tier, while the
  // name, reward and script must stay those of the tier played.
  rankingData_ = app.ranking_ ? app.ranking_->data_ : nullptr;
  // The town's entries first, so that on equal land prices they stand above the rivals.
  auto ranked = Map::GetRankingBuildingList();
  // The per-entry arrays have ENTRY_MAX places, so further buildings are dropped. Taking entry 0
  // for the best relies on the list arriving with the dearest building first.
  if (ranked.size() > static_cast<size_t>(ENTRY_MAX)) ranked.resize(ENTRY_MAX);
  entryNum_ = static_cast<int32_t>(ranked.size());
  std::vector<Ranking> entries;
  for (const auto& b : ranked) entries.push_back(Ranking{b, b->GetBonus(kRankingLandPrice)});
  std::vector<Ranking> rivals;
  // Without both prices there are no rivals, and the town's entries are ranked among themselves.
  if (rankingData_ && !rankingData_->landPrice_.IsNull() && rankingData_->landPrice_.Length() >= 2) {
    const int32_t n = rankingData_->num_;
    const int32_t top = rankingData_->landPrice_[0], bottom = rankingData_->landPrice_[1];
    for (int32_t i = 0; i < n; ++i) {
      int32_t price;
      // The first rival takes the top price, the last one the bottom price, and the others
      // something between. With five rivals and prices 900 and 100, the three in the middle are
      // drawn with the bounds 101 and 899. A single rival takes the top price.
      if (i == 0)
        price = top;
      else if (i == n - 1)
        price = bottom;
      else
        price = LibRandom::GetRand(bottom + 1, top - 1);
      rivals.push_back(Ranking{nullptr, price});
    }
  }
  rankingList_ = entries;
  rankingList_.insert(rankingList_.end(), rivals.begin(), rivals.end());
  // Dearest first, so an entrant's index plus one is its rank.
  std::stable_sort(rankingList_.begin(), rankingList_.end(),
                   [](const Ranking& a, const Ranking& b) { return a.landPrice_ > b.landPrice_; });
  for (int32_t k = 0; k < entryNum_; ++k) {
    for (size_t i = 0; i < rankingList_.size(); ++i) {
      // Matched by building and not by price, which a rival may share; rivals hold a null building
      // and so can't be taken for an entry.
      if (rankingList_[i].building_ == entries[static_cast<size_t>(k)].building_) {
        rankList_[k] = static_cast<int32_t>(i) + 1;
        break;
      }
    }
  }
  // Stays a loss when there is no entry; one entry in first place is enough to win.
  result_ = RESULT::LOSE;
  for (int32_t k = 0; k < entryNum_; ++k)
    if (rankList_[k] == 1) result_ = RESULT::WIN;
  // The layout's values, every array with three entries.
  viewBuildingList_ = Array<bool>(ENTRY_MAX);
  buildingSebIdList_ = Array<int32_t>(ENTRY_MAX);
  buildingImgIdList_ = Array<int32_t>(ENTRY_MAX);
  buildingLandPriceList_ = Array<int32_t>(ENTRY_MAX);
  buildingNameList_ = Array<String>(ENTRY_MAX);
  buildingFullNameList_ = Array<String>(ENTRY_MAX);
  buildingRankList_ = Array<String>(ENTRY_MAX);
  buildingPriceTextList_ = Array<String>(ENTRY_MAX);
  buildingPlainPriceList_ = Array<String>(ENTRY_MAX);
  for (int32_t k = 0; k < entryNum_; ++k) {
    MapBuilding& b = *entries[static_cast<size_t>(k)].building_;
    // May be null: the names and pictures are then left unset, but the price and rank below are
    // still filled in.
    const ChipModelData* model = b.modelData_.get();
    chipModels_[k] = b.modelData_;
    groundModels_[k] = model ? model->GetGroundInPreview() : nullptr;
    viewBuildingList_[k] = true;
    if (model) {
      buildingSebIdList_[k] = model->GetPrevSebId();
      buildingImgIdList_[k] = model->img_.IsNull() ? -1 : model->GetImageId();
      buildingNameList_[k] = model->name_;
      buildingFullNameList_[k] = model->name_ + u" " + b.GetName();
    }
    const int32_t price = entries[static_cast<size_t>(k)].landPrice_;
    buildingLandPriceList_[k] = price;
    buildingPriceTextList_[k] = Replace(LT(u"<0>万"), Comma(price));
    buildingPlainPriceList_[k] = FormatInt(price);
    buildingRankList_[k] = LT(u"<0>位", rankList_[k]);
  }
  // As long as the number of entries, unlike the arrays above, so it holds no places for missing
  // buildings.
  cellNameList_ = Array<String>(entryNum_);
  for (int32_t k = 0; k < entryNum_; ++k) cellNameList_[k] = buildingNameList_[k];
  // Only entry 0 is shown in the large pop-up, so its size alone decides this scale.
  if (entryNum_ > 0 && chipModels_[0])
    buildingScale_ = RuDoviRediro::LibPreview::GetBuildingScale(chipModels_[0]->size_, kRankingPopupHeight, 100);
  if (rankingData_) rankingName_ = rankingData_->name_;
  townName_ = app.save_.strs[AppData::SAVES_NAME];
  year_ = app.GetYear();
  const auto& months = AppData::MONTH_TEXT();
  const int32_t month = app.GetMonth();
  if (!months.IsNull() && month >= 0 && month < months.Length()) seasonName_ = LT(months[month]);
  // A better place than ever in this tier is kept, with the type entered.
  if (entryNum_ > 0 && app.ranking_ && (app.ranking_->bestRank_ < 0 || rankList_[0] < app.ranking_->bestRank_)) {
    // A negative best rank means none yet, so a first result of 37 is kept. After that only a
    // smaller number counts: 12 replaces 37, and a second 12 changes nothing.
    app.ranking_->bestRank_ = rankList_[0];
    // Remembered for later: it adds a sound when the best rank is shown, and in the last tier
    // decides whether End opens the ranking list.
    isBestRank_ = true;
    // The tier's own record in the list is written as well, since End clears the best rank in
    // app.ranking_ when the town moves on.
    for (const auto& r : app.rankingList_) {
      if (r && r->data_ && rankingData_ && r->data_->id_ == rankingData_->id_) {
        r->bestRank_ = rankList_[0];
        r->modelData_ = chipModels_[0];
        break;
      }
    }
  }
  // The drum starts 70 to 100 places below the town's lowest entry.
  countDownLeft_ = entryNum_;
  const auto entrants = static_cast<int32_t>(rankingList_.size());
  int32_t start = entrants;
  // With 200 entrants, a lowest entry at 40 and a draw of 85, the drum starts at 125. A lowest
  // entry at 150 would give 235 and is held to 200.
  if (entryNum_ > 0) start = std::min(entrants, rankList_[entryNum_ - 1] + LibRandom::GetRand(70, 100));
  // Rank r stands at the centre when the position is COUNTDOWN_UNIT * (r - 1), so a start equal to
  // the number of entrants lies one place past the last number.
  countDownPosition_ = COUNTDOWN_UNIT * start;
  // The top speed in position units per update. The larger of the two quotients is used, so a long
  // way to the best rank raises it.
  countDownSpeed_ = std::max((countDownPosition_ - COUNTDOWN_UNIT * rankList_[0]) / COUNTDOWN_SPAN,
                             countDownPosition_ / COUNTDOWN_STANDARD_FRAMES);
  UpdatePage();
}

// Sets up the run to the next entry, or answers false once all have been shown. Update calls it
// from the branch event and whenever a pop-up ends.
bool SubFormRankingSub::StartCountDown() {
  if (countDownLeft_ < 1) return false;
  // Counts down before use: three entries are visited as 2, 1, 0, which leaves the best for last.
  const int32_t k = --countDownLeft_;
  myBuildingIndex_ = k;
  nextPosition_ = COUNTDOWN_UNIT * (rankList_[k] - 1);
  popupRank_ = rankList_[k];
  popupSebId_ = buildingSebIdList_[k];
  popupImgId_ = buildingImgIdList_[k];
  GotoTimeLineFrame(countdown, false, false);
  // Before the first run only, the announcer appears for 50 updates and the drum holds still for
  // 10.
  if (++countDownCount_ == 1) announcerCount_ = 50, countDownWait_ = 10;
  return true;
}

// Eases from the first reward value for rank 1 to the second for the last place. The rank is made
// zero-based to match the easing's length of entrants - 1, and held at 0 or above. Fewer than two
// reward values mean no money.
int32_t SubFormRankingSub::RewardMoney() const {
  if (!rankingData_ || rankingData_->rewardValue_.IsNull() || rankingData_->rewardValue_.Length() < 2) return 0;
  const auto entrants = static_cast<int32_t>(rankingList_.size());
  return stage::graph::Graph::Easing(rankingData_->rewardValue_[0], rankingData_->rewardValue_[1], entrants - 1,
                                     std::max(rankList_[0] - 1, 0), 0);
}

bool SubFormRankingSub::Update() {
  // A press noted by ProcessBackKey is passed on here, and clearing it in the same step makes one
  // press count once.
  if (std::exchange(backKey_, false)) InputKey(KeyID::BACK, false, false);
  if (update_ == 1) {
    // With nothing entered the form closes on this update, before the contest's music would start.
    if (entryNum_ < 1) {
      Pop(false);
    } else {
      GameSoundServices::Get()->PlayBgm(AppData::BgmRanking, true);
    }
  }
  // Half the drum's own travel in pixels, so the wallpaper moves at half its speed.
  wallPaperY_ = (countDownPosition_ * COUNTDOWN_HEIGHT / COUNTDOWN_UNIT) / 2;
  viewAnnouncer_ = announcerCount_ > 0;
  if (announcerCount_ >= 1) {
    --announcerCount_;
    // announcerCount_ runs down, so the easing is played backwards: over the last 12 updates the
    // offset goes from 4 to 40.
    announcerY_ = stage::graph::Graph::Easing(40, 4, 12, announcerCount_, 50);
  }
  const int32_t event = GetTimeLineEventId();
  if (event == countdown) {
    if (countDownWait_ > 0) {
      --countDownWait_;
    } else {
      // A fifth of the remaining way slows the drum as it nears its stop. With 100 to go and a top
      // speed of 30 the step is 20; with 4 to go the division gives 0, and the floor of 1 keeps
      // the drum moving.
      int32_t step = (countDownPosition_ - nextPosition_) / 5;
      step = std::max(std::min(step, countDownSpeed_), 1);
      // Once the centre index is 9 or less, which is rank 10 or better, the step is also held to
      // COUNTDOWN_SLOW.
      if ((countDownPosition_ + 50) / COUNTDOWN_UNIT <= 9) step = std::min(step, COUNTDOWN_SLOW);
      // The lower bound stops the drum exactly on the entry's rank, even when the step is larger
      // than what is left.
      countDownPosition_ = std::max(countDownPosition_ - step, nextPosition_);
      // The drum ticks on the step that brings the next rank number past
      // the centre.
      if ((countDownPosition_ % COUNTDOWN_UNIT) + step >= COUNTDOWN_UNIT) ScreenHost::PlaySe(AppData::SeRankingCount);
      for (int32_t i = 0; i < ENTRY_MAX; ++i) {
        popupShortPosList_[i] =
            COUNTDOWN_HEIGHT * (COUNTDOWN_UNIT * (rankList_[i] - 1) - countDownPosition_) / COUNTDOWN_UNIT;
        // Ranks already passed drift downwards from the centre; a bar more than 200 pixels below
        // it is switched off.
        if (viewPopupShortList_[i] && popupShortPosList_[i] > 200) viewPopupShortList_[i] = false;
      }
      if (countDownPosition_ <= nextPosition_) {
        countDownPosition_ = nextPosition_;
        ScreenHost::PlaySe(AppData::SeRanking2nd);
        const int32_t k = myBuildingIndex_;
        // The lesser entries get a bar that travels on with the drum and a sparkle; entry 0 gets
        // the jingle and the large pop-up.
        if (k >= 1) {
          viewPopupShortList_[k] = true;
          kiranCountList_[k] = 1;
          GotoTimeLineFrame(popup_short, false, false);
        } else {
          GameSoundServices::Get()->PlayJingle(AppData::SeRanking1st, 0, 10);
          GotoTimeLineFrame(popup, true, false);
        }
      }
    }
  } else if (event == branch || event == popup_end || event == popup_short_end) {
    // This closes the loop of the show: each finished pop-up starts the next run, until none is
    // left and the timeline goes to the result.
    if (!StartCountDown()) GotoTimeLineFrame(result, true, false);
  } else {
    // Not reached during the countdown, so the walkers advance only in the other parts of the
    // timeline.
    for (auto& chara : charas_) chara.Update();
  }
  const int32_t sparkleFrames =
      LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::EFFECT, Res::RESEFFECT_SEB::KIRARIN_0);
  for (int32_t i = 0; i < ENTRY_MAX; ++i) {
    const int32_t c = kiranCountList_[i];
    if (c < 1) continue;
    // A count of 0 means no sparkle. Started at 1 and with a sprite of 8 frames, it shows frames 1
    // to 7 and then goes back to 0.
    kiranCountList_[i] = c + 1;
    if (c < sparkleFrames)
      kiranFrameList_[i] = c;
    else
      kiranCountList_[i] = 0;
  }
  SubFormRanking::Update();
  return true;
}

// Hands out the shuffled residents in turn: with five of them the sixth call answers the first
// again. Null when nobody may walk.
std::shared_ptr<Citizen> SubFormRankingSub::GetVacantCitizen() {
  if (citizens_.empty()) return nullptr;
  const auto n = static_cast<int32_t>(citizens_.size());
  return citizens_[static_cast<size_t>(citizenIndex_++ % n)];
}

int32_t SubFormRankingSub::WalkRand(int32_t below) {
  // Guards the remainder below against zero; otherwise the result runs from 0 to below - 1.
  if (below <= 0) return 0;
  return static_cast<int32_t>(walkRandom_() % static_cast<uint32_t>(below));
}

// A walk under way moves on; without one a new walk begins, after a short
// pause, with the next resident, in a random direction and lane. The walker
// crosses the band from 10 pixels beyond one end to 10 beyond the other.
void SubFormRankingSub::Chara::Update() {
  if (span_ != 0) {
    ++count_;
  } else {
    interval_ = parent_->WalkRand(20);
    // Between 80 and 120 per cent of WALK_SPAN, so the walkers differ in speed over the same band.
    span_ = (80 + parent_->WalkRand(41)) * WALK_SPAN / 100;
    count_ = 0;
    sign_ = parent_->WalkRand(100) < 50 ? 1 : -1;
    posY_ = parent_->WalkRand(CITIZENS_HEIGHT);
    citizen_ = parent_->GetVacantCitizen();
    // Cleared first: without a resident or a walk motion it stays -1, and OnDrawCitizens leaves
    // the walker out.
    sebId_ = -1, maxFrame_ = 0;
    if (citizen_ && citizen_->data_) {
      // The walk seen from the side, facing right (mirrored for the other way).
      const MotionData* walk = Data::GetInstance().motionData().TryAt(MotionData::ID::WALK);
      const int32_t age = citizen_->age_;
      const CitizenData* record = citizen_->data_.get();
      bodyImgId_ = HumanDraw::PartPicture(record, CitizenData::IMG_ID_PARTS::BODY, age, nullptr);
      armImgId_ = HumanDraw::PartPicture(record, CitizenData::IMG_ID_PARTS::ARM, age, nullptr);
      headImgId_ = HumanDraw::PartPicture(record, CitizenData::IMG_ID_PARTS::HEAD, age, nullptr);
      if (walk) {
        sebId_ = walk->GetSebId(age, 1);
        maxFrame_ = LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::HUMAN, sebId_);
        // The sheet's shadow keeps its own picture; body, arm and head are the resident's.
        const auto& layers = walk->layer_;
        // Becomes the highest usable layer number plus one: layers 0, 3, 1 and 2 need four places.
        // Numbers outside 0 to kMaxLayers - 1 are passed over here and again when the pictures are
        // put in.
        int32_t count = 0;
        const int32_t shown = layers.IsNull() ? 0 : std::min<int32_t>(layers.Length(), 4);
        for (int32_t i = 0; i < shown; ++i)
          if (layers[i] >= 0 && layers[i] < kMaxLayers) count = std::max(count, layers[i] + 1);
        if (layerImages_.IsNull() || layerImages_.Length() != count) layerImages_ = Array<int32_t>(count);
        // The array may be left from the previous walk, so the earlier resident's pictures have to
        // be wiped; -1 leaves a layer with the sheet's own picture.
        for (int32_t i = 0; i < count; ++i) layerImages_[i] = -1;
        const int32_t parts[4] = {-1, bodyImgId_, armImgId_, headImgId_};
        for (int32_t i = 1; i < shown; ++i)
          if (layers[i] >= 0 && layers[i] < kMaxLayers) layerImages_[layers[i]] = parts[i];
      }
    }
  }
  const int32_t w = CITIZENS_WIDTH;
  // Runs from left to right for every walker, and the direction comes in only when drawing. The
  // pause is taken off the count, so the crossing begins once it is over.
  posX_ = stage::graph::Graph::Easing(-(w / 2) - 10, w / 2 + 10, span_, count_ - interval_, 0);
  // A length of 0 marks the walk as finished and makes the next Update begin a new one.
  if (count_ >= interval_ + span_) span_ = 0;
}

// The walkers under way, the lane nearest the band's top first, each at 90 %
// on its point, mirrored when it walks right to left.
void SubFormRankingSub::OnDrawCitizens(Graphics& g, int32_t x, int32_t y) {
  auto pack = LayoutResourceServices::Get()->GetPack(layout::PACK::HUMAN);
  drawOrder_.clear();
  for (auto& chara : charas_)
    if (chara.Walking() && chara.sebId_ >= 0) drawOrder_.push_back(&chara);
  // Four at most: sorted in place, in the order made where lanes are equal.
  for (size_t i = 1; i < drawOrder_.size(); ++i)
    for (size_t j = i; j > 0 && drawOrder_[j]->posY_ < drawOrder_[j - 1]->posY_; --j)
      std::swap(drawOrder_[j], drawOrder_[j - 1]);
  for (Chara* c : drawOrder_) {
    Chara& chara = *c;
    int32_t frame = 0;
    if (chara.maxFrame_ >= 1) {
      frame = chara.draw_ % chara.maxFrame_;
      // Starts again at 0 at the largest value, as a signed overflow would be undefined.
      chara.draw_ = chara.draw_ == std::numeric_limits<int32_t>::max() ? 0 : chara.draw_ + 1;
    }
    // Skipped only after the frame has advanced, so the animation keeps its pace while the pack is
    // not there.
    if (!pack) continue;
    // sign_ flips the path about the middle of the band: a posX_ of -50 is drawn 50 to the right
    // when the walker goes left.
    RuDoviRediro::SebImage::Draw(*pack, g, static_cast<float>(x + CITIZENS_WIDTH / 2 + chara.sign_ * chara.posX_),
                                 static_cast<float>(y + chara.posY_), chara.sebId_, frame, chara.layerImages_, 0.9f, 17,
                                 chara.sign_ < 0 ? 1 : 0);
  }
}

// A touch moves on from a stop or a wait, except while the drum runs.
bool SubFormRankingSub::OnTouch(KeyID keyId) {
  if ((keyId == KeyID::_0 || keyId == KeyID::SELECT || keyId == KeyID::SOFT2 || keyId == KeyID::BACK) &&
      GetTimeLineEventId() != countdown)
    isPlayTimeLine_ = true;
  SubFormEx::OnTouch(keyId);
  return false;
}

bool SubFormRankingSub::ProcessBackKey() {
  if (!IsTopForm()) return SubFormRanking::ProcessBackKey();
  // On top of the stack the press is only noted and reported as handled; the next Update feeds it
  // in as a key, so it can move the show on like a touch.
  backKey_ = true;
  return true;
}

void SubFormRankingSub::OnTimeLineEventId(int32_t eventId) {
  switch (eventId) {
    case p2:
      ScreenHost::PlaySe(AppData::SeRankingEntry);
      break;
    case popup_fixed:
      // The best rank is revealed only at this point, though it was already stored in the
      // constructor.
      viewBest_ = true;
      if (isBestRank_) ScreenHost::PlaySe(AppData::SeNewRecord);
      break;
    case reward:
      // The reward notice credits the money as it is made.
      ScreenRegistry::MakeAndPush(PropertyRewardScreen(AppData::PROPERTY_TYPE::MONEY, RewardMoney(), true));
      break;
    case end:
      End();
      break;
    default:
      break;
  }
  // The base class gets every event too, including those handled above, and after End has run for
  // the last one.
  SubFormRanking::OnTimeLineEventId(eventId);
}

// Applies the outcome. A loss only runs its event and leaves the tier as it is; a win runs the
// tier's script, records the year, and moves the town on unless this was the last tier.
void SubFormRankingSub::End() {
  AppData& app = AppData::GetInstance();
  if (result_ == RESULT::LOSE) {
    app.ExecEvent(EVENT_LOSE, String());
  } else if (rankingData_) {
    // Read before app.ranking_ is given the next tier's data, after which it would answer for the
    // wrong tier.
    const bool isMax = app.ranking_ && app.ranking_->IsMax();
    const int32_t id = rankingData_->id_;
    if (!rankingData_->execScript_.IsNull()) app.ExecuteScript(rankingData_->execScript_, String());
    for (const auto& r : app.rankingList_) {
      if (r && r->data_ && r->data_->id_ == id) {
        // A year of -1 means not won yet, so a repeated win keeps the first year and building.
        if (r->winYear_ == -1) {
          r->winYear_ = app.GetYear();
          r->modelData_ = chipModels_[0];
        }
        break;
      }
    }
    if (isMax) {
      // In the last tier there is nothing to move on to, so the list opens only for a new best
      // rank.
      if (isBestRank_) ScreenRegistry::MakeAndPush(RankingListScreen(id));
    } else {
      ScreenRegistry::MakeAndPush(RankingListScreen(id));
      if (app.ranking_) {
        app.ranking_->data_ = Data::GetInstance().rankingData().FindPtr(id + 1);
        // The next tier starts without a best rank, so its first result will be kept whatever it
        // is.
        app.ranking_->bestRank_ = -1;
      }
      ScreenRegistry::MakeAndPush(EventMessageScreen(EVENT_MSG_NEXT_TIER));
    }
  }
  Pop(false);
}

void SubFormRankingSub::OnFinish() {
  // Done as the form finishes and not in End, so it doesn't depend on the timeline reaching its
  // end event.
  GameSoundServices::Get()->UpdateGameBgm();
  SubFormRanking::OnFinish();
}

// The drum: the rank numbers within 150 pixels of its centre, the centred
// one large.
void SubFormRankingSub::OnDrawCountDown(Graphics& g, int32_t x, int32_t y) {
  auto pack = LayoutResourceServices::Get()->GetPack(layout::PACK::NUM);
  if (!pack) return;
  // A zero-based index like `i`: the number drawn large is centre + 1.
  const int32_t centre = (countDownPosition_ + 50) / COUNTDOWN_UNIT;
  const float cx = static_cast<float>(x + 5), cy = static_cast<float>(y + 5);
  for (int32_t i = 0; i < static_cast<int32_t>(rankingList_.size()); ++i) {
    // Zero for the rank at the centre, negative for the better ranks still to come, which
    // therefore stand above it.
    const int32_t offset = COUNTDOWN_HEIGHT * (COUNTDOWN_UNIT * i - countDownPosition_) / COUNTDOWN_UNIT;
    if (std::abs(offset) > 150) continue;
    const bool big = i == centre;
    RuDoviRediro::NumImage::Draw(g, kRankingDrumSheet, i + 1, cx, cy + static_cast<float>(offset), -7, 34, *pack,
                                 big ? 100 : 80, -1, -1, -1, big ? 8 : 5);
  }
}

// The ground under a building picture: the pop-up's (entry 0, at the
// pop-up's scale), a countdown bar's and a list cell's (at their pictures'
// scales).
void SubFormRankingSub::OnDrawBackGround(const ModelDrawData& d) {
  if (d.uid == 91)
    DrawGround(d, 0);
  else
    SubFormRanking::OnDrawBackGround(d);
}

// The id is the entry's index here; DrawGround rejects one that has no entry.
void SubFormRankingSub::OnDrawBackTopGround(const ModelDrawData& d) { DrawGround(d, d.id); }

void SubFormRankingSub::OnDrawBackCountDownGround(const ModelDrawData& d) { DrawGround(d, d.id); }

void SubFormRankingSub::DrawGround(const ModelDrawData& d, int32_t k) const {
  // The range of `k` is tested before the arrays are indexed with it, and an entry without a
  // ground or a model draws nothing.
  if (!d.g || k < 0 || k >= std::min(entryNum_, ENTRY_MAX) || !groundModels_[k] || !chipModels_[k]) return;
  RuDoviRediro::LibPreview::DrawGroundUnder(*d.g, d.x, d.y, groundModels_[k], chipModels_[k]->size_ + 1, d.scale);
}

}  // namespace ardel::game
