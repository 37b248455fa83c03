// The town information's fields class (its fields, the page title, the
// per-row pictures' scales, the chart's bars and the guide) and its rules:
// the figures gathered once, the tier list opened by "大会情報" and the town
// view moved to a chosen building.
#include "game/screens/standing/SubFormTownInfo.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/OwnerTables.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/standing/StandingScreens.h"
#include "game/state/AppData.h"
#include "game/state/Records.h"
#include "game/state/TownRank.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/town/GameForm.h"

namespace ardel::game {

namespace {

constexpr int32_t kListMaxNum = 10;
constexpr int32_t kPriceVisibleRows = 3;
constexpr int32_t kBgmTownInfo = 13, kSeOpen = 8;
constexpr float kBarFull = 80.0f;
constexpr int32_t kLandPrice = 0;

// The chart's slots: aged, adult, child and baby men, then women.
constexpr int32_t kSlotAge[8] = {3, 2, 1, 0, 3, 2, 1, 0};

// The tab-separated arguments of a text with two placeholders.
String Args(int64_t a, int64_t b) { return FormatInt(a) + u"\t" + FormatInt(b); }

}  // namespace

// ---- The fields class ----

SubFormTownInfo::SubFormTownInfo() : LayoutScreen(layout::kSubFormTownInfo) {
  using Self = SubFormTownInfo;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::title_},
      {TOWN_NAME, &Self::townName_},
      {TOWN_RANK, &Self::townRank_},
      {TOWN_RANK_NAME, &Self::townRankName_},
      {RANKING_TEXT, &Self::rankingText_},
      {RANKING_NUM, &Self::rankingNum_},
      {IS_RANKING_EMPTY, &Self::isRankingEmpty_},
      {RANKING_RANKS, &Self::rankingRankList_},
      {RANKING_PRICES, &Self::rankingPriceTextList_},
      {RANKING_BASE_NAMES, &Self::rankingBaseNameList_},
      {RANKING_NAMES, &Self::rankingNameList_},
      {RANKING_SEB_IDS, &Self::rankingSebIdList_},
      {RANKING_IMG_IDS, &Self::rankingImgIdList_},
      {INFO_NAMES, &Self::infoNameList_},
      {INFO_VALUES, &Self::infoValueTextList_},
      {IS_MAX_LIST, &Self::isMaxList_},
      {GENERATION_NUMS, &Self::generationNumList_},
      {TROPHY_NUMS, &Self::happinessTrophyNumList_},
      {RANKING_RANK_TEXTS, &Self::rankingRankTextList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormTownInfo";
  UpdatePage();
}

// The tier-list button's press picture.
bool SubFormTownInfo::Init() {
  const bool result = LayoutScreen::Init();
  RegisterKeyImage(static_cast<KeyID>(KEY_RANKING_LIST), layout::PACK::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_07_A, 54,
                   16, 0, 0, true, 30, 30, true);
  return result;
}

// Left and right turn the pages round (the lists have one column).
bool SubFormTownInfo::OnClick(KeyID keyId) {
  if (keyId == KeyID::LEFT) {
    MinusPage();
    return false;
  }
  if (keyId == KeyID::RIGHT) {
    PlusPage();
    return false;
  }
  return LayoutScreen::OnClick(keyId);
}

// The title carries the page, counted from 1, and the page count.
void SubFormTownInfo::UpdatePage() {
  String title = LT(u"タウン情報");
  if (isDispPageNumber_ && maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (!(title == title_)) title_ = title;
  LayoutScreen::UpdatePage();
}

void SubFormTownInfo::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!rankingBaseNameList_.IsNull() && rankingBaseNameList_.Length() > kPriceVisibleRows);
}

void SubFormTownInfo::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  const int32_t uid = e.def->uid;
  if (uid == 156) {
    const int32_t row = CurrentRow();
    const float s = row >= 0 && row < static_cast<int32_t>(rankingScaleList_.size())
                        ? rankingScaleList_[static_cast<size_t>(row)]
                        : 1.0f;
    e.drawn.scale = static_cast<int32_t>(s * 100.0f);
  } else if (e.def->kind == layout::KIND::BOX && e.def->value.IsSet()) {
    // A chart bar: its length in whole pixels, the men's running leftwards.
    const int32_t slot = e.def->value.index;
    const float w = slot >= 0 && slot < static_cast<int32_t>(generationGaugeList_.size())
                        ? generationGaugeList_[static_cast<size_t>(slot)]
                        : 0.0f;
    const int32_t px = static_cast<int32_t>(w);
    if (px < 0) e.x += px;
    e.drawn.width = px < 0 ? -px : px;
  }
}

// ---- The rules ----

const char16_t* const SubFormTownInfoSub::NAME_LIST[ID::MAX] = {u"合計地価",   u"最高地価", u"最高売上",
                                                                u"建築物の数", u"住民の数", u"発見趣味数"};

SubFormTownInfoSub::SubFormTownInfoSub() {
  AppData& app = AppData::GetInstance();
  townName_ = app.save_.strs[AppData::SAVES_NAME];
  if (const TownRankData* rank = TownRank::GetTownRankData()) {
    townRank_ = rank->id_;
    townRankName_ = rank->name_;
  }
  // The standing: the current tier's best rank, else the one below it.
  std::shared_ptr<Ranking> standing;
  if (app.ranking_ && app.ranking_->bestRank_ != -1) {
    standing = app.ranking_;
  } else if (app.ranking_ && app.ranking_->data_) {
    for (const auto& r : app.rankingList_) {
      if (r && r->data_ && r->data_->id_ == app.ranking_->data_->id_ - 1) {
        if (r->bestRank_ != -1) standing = r;
        break;
      }
    }
  }
  rankingText_ =
      standing && standing->data_ ? standing->data_->name_ + u" / " + LT(u"<0>位", standing->bestRank_) : LT(u"圏外");
  // The top list: the ranked buildings, land price highest first.
  auto ranked = Map::GetRankingBuildingList();
  if (ranked.size() > static_cast<size_t>(kListMaxNum)) ranked.resize(static_cast<size_t>(kListMaxNum));
  buildingList_ = ranked;
  rankingNum_ = static_cast<int32_t>(ranked.size());
  const int32_t n = rankingNum_;
  rankingRankList_ = Array<int32_t>(n);
  rankingPriceList_ = Array<int32_t>(n);
  rankingSebIdList_ = Array<int32_t>(n);
  rankingImgIdList_ = Array<int32_t>(n);
  rankingBaseNameList_ = Array<String>(n);
  rankingNameList_ = Array<String>(n);
  rankingRankTextList_ = Array<String>(n);
  rankingPriceTextList_ = Array<String>(n);
  rankingScaleList_.assign(static_cast<size_t>(n), 1.0f);
  for (int32_t i = 0; i < n; ++i) {
    MapBuilding& b = *ranked[static_cast<size_t>(i)];
    rankingBaseNameList_[i] = b.GetBaseName();
    rankingNameList_[i] = b.GetName();
    if (b.modelData_) {
      rankingSebIdList_[i] = b.modelData_->GetPrevSebId();
      // A type without pictures draws none.
      rankingImgIdList_[i] = b.modelData_->img_.IsNull() ? -1 : b.modelData_->GetImageId();
      rankingScaleList_[static_cast<size_t>(i)] =
          RuDoviRediro::LibPreview::GetBuildingScale(b.modelData_->size_, 78, 100);
    } else {
      rankingSebIdList_[i] = rankingImgIdList_[i] = -1;
    }
    rankingPriceList_[i] = b.GetBonus(kLandPrice);
    // Equal land prices share a rank.
    rankingRankList_[i] = i > 0 && rankingPriceList_[i] == rankingPriceList_[i - 1] ? rankingRankList_[i - 1] : i + 1;
    rankingRankTextList_[i] = FormatInt(rankingRankList_[i]);
    rankingPriceTextList_[i] = LT(u"<0>万", Comma(rankingPriceList_[i]));
  }
  isRankingEmpty_ = rankingNum_ == 0;
  // The information rows.
  infoNameList_ = Array<String>(ID::MAX);
  infoValueTextList_ = Array<String>(ID::MAX);
  isMaxList_ = Array<bool>(ID::MAX);
  for (int32_t r = 0; r < ID::MAX; ++r) infoNameList_[r] = LT(NAME_LIST[r]);
  infoValueTextList_[ID::TOTAL_LAND_PRICE] = YEN(std::min(Map::GetTotalBonus(kLandPrice), 999999999));
  infoValueTextList_[ID::BEST_LAND_PRICE] = YEN(app.SaveI(AppData::SAVEI_BEST_LAND_PRICE));
  infoValueTextList_[ID::BEST_SEASON_SALES] = YEN(app.SaveI(AppData::SAVEI_BEST_SEASON_SALES));
  if (auto map = ScreenHost::Get()->TownMap()) {
    infoValueTextList_[ID::ALL_BUILDING_NUM] = FormatInt(static_cast<int64_t>(map->buildingList_.size()));
    isMaxList_[ID::ALL_BUILDING_NUM] = map->isBuildingMax();
  } else {
    infoValueTextList_[ID::ALL_BUILDING_NUM] = FormatInt(0);
  }
  const auto citizens = Map::GetAllCitizenList();
  int32_t men = 0, women = 0;
  int32_t counts[8] = {};
  for (const auto& c : citizens) {
    if (!c || !c->data_) continue;
    const bool man = c->data_->IsGender(CitizenData::GENDER::MAN);
    (man ? men : women) += 1;
    for (int32_t slot = 0; slot < 8; ++slot) {
      if (kSlotAge[slot] == c->age_ && (slot < 4) == man) ++counts[slot];
    }
  }
  infoValueTextList_[ID::ALL_CITIZEN_NUM] = LT(u"男性 <0>人 / 女性 <1>人", Args(men, women));
  if (const TownRankData* rank = TownRank::GetTownRankData())
    isMaxList_[ID::ALL_CITIZEN_NUM] = static_cast<int32_t>(citizens.size()) >= rank->citizenMax_;
  int32_t found = 0;
  for (const auto& h : app.hobbyList_) found += h && h->isFind_ ? 1 : 0;
  const auto hobbies = static_cast<int32_t>(app.hobbyList_.size());
  infoValueTextList_[ID::FOUND_HOBBY_NUM] = LT(u"<0>/<1>", Args(found, hobbies));
  isMaxList_[ID::FOUND_HOBBY_NUM] = found >= hobbies;
  // The chart: the largest group's bar is the full width.
  const int32_t most = *std::max_element(std::begin(counts), std::end(counts));
  const float scale = most >= 1 ? kBarFull / static_cast<float>(most) : 0.0f;
  generationNumList_ = Array<int32_t>(8);
  generationGaugeList_.assign(8, 0.0f);
  for (int32_t slot = 0; slot < 8; ++slot) {
    generationNumList_[slot] = counts[slot];
    const float w = std::max(scale * static_cast<float>(counts[slot]), 0.0f);
    generationGaugeList_[static_cast<size_t>(slot)] = slot < 4 ? -w : w;
  }
  // The trophies held by the resident kinds.
  happinessTrophyNumList_ = Array<int32_t>(4);
  for (const auto& p : app.preCitizenList_) {
    if (!p || !p->trophyData_) continue;
    const int32_t t = p->trophyData_->id_;
    if (t >= 0 && t < 4) ++happinessTrophyNumList_[t];
  }
  pageNum_ = 0;
  maxPage_ = 3;
  GotoTimeLineFrame(TimeLineEventId::top, false, false);
  UpdatePage();
}

bool SubFormTownInfoSub::Update() {
  if (update_ == 1) GameSoundServices::Get()->PlayBgm(kBgmTownInfo, true);
  SubFormTownInfo::Update();
  return true;
}

void SubFormTownInfoSub::UpdatePage() {
  GotoTimeLineFrame(pageNum_, false, false);
  SubFormTownInfo::UpdatePage();
}

void SubFormTownInfoSub::OnFinish() {
  GameSoundServices::Get()->UpdateGameBgm();
  SubFormTownInfo::OnFinish();
}

// A building of the top list: the town view moves to it, and the town
// becomes the current form (this screen goes with the others above it).
bool SubFormTownInfoSub::OnSelectedScrollList(int32_t id) {
  if (id >= 0 && id < static_cast<int32_t>(buildingList_.size()) && buildingList_[static_cast<size_t>(id)]) {
    if (auto town = ScreenHost::Get()->TownForm()) {
      town->StartFocusBuilding(*buildingList_[static_cast<size_t>(id)]);
      ScreenHost::Get()->ChangeCurrentForm(town);
    }
  }
  SubFormEx::OnSelectedScrollList(id);
  return false;
}

// "大会情報": the tier list in browse mode, above this screen.
bool SubFormTownInfoSub::OnTouch(KeyID keyId) {
  if (static_cast<int32_t>(keyId) == KEY_RANKING_LIST) {
    ScreenHost::PlaySe(kSeOpen);
    ScreenRegistry::MakeAndPush(RankingListScreen(-1));
  }
  SubFormEx::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
