// The area bonus breakdown's fields class (its fields) and its rules:
// the rows gathered from the map's bonus rates with their details, kind by
// kind, one row per contributing cell; the rate texts and their colours;
// the hint alternating every 40 updates.
#include "game/screens/standing/SubFormAreaBonus.h"

#include "framework/base/NumberText.h"
#include "game/data/ChipModelData.h"
#include "game/map/Building.h"
#include "game/map/Matching.h"

namespace ardel::game {

namespace {
// Builds the whole breakdown in the constructor and afterwards changes only the bottom line. The
// map answers a total and a list of details for each kind of bonus; the details are merged into
// records by cell, and the records are then copied into the parallel arrays that the bound layout
// fields read. Row i means the same record in every array, and row 0 is the total.
constexpr int32_t kVisibleRows = 12;
constexpr int32_t kHintPeriod = 40;
}  // namespace

SubFormAreaBonus::SubFormAreaBonus() : LayoutScreen(layout::kSubFormAreaBonus) {
  using Self = SubFormAreaBonus;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {RECEIVE_NAME, &Self::receiveBonusBuildingName_},
      {IS_RECEIVE, &Self::isReseiveAreaBonus_},
      {IS_NOT_RECEIVE, &Self::isNotReceiveAreaBonus_},
      {NAMES, &Self::giveBonusBuildingNames_},
      {BOTTOM_TEXT, &Self::bottomText_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // clang-format off
  static constexpr FieldRunRow<Self, KINDS> kRuns[] = {
      {RATES_0, &Self::bonuses_},
      {PLUS_0, &Self::isPlus_},
      {ZERO_0, &Self::isZero_},
      {MINUS_0, &Self::isMinus_},
  };
  // clang-format on
  BindFields(*this, kRuns);
  subFormName_ = subFormNameFull_ = u"SubFormAreaBonus";
  keyFocus_->isEnterOnly_ = true;
  keyFocus_->IsScrollListScrollUpDown = true;
}

void SubFormAreaBonus::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // Twelve rows still fit without a bar: the total and eleven cells. The thirteenth row brings it.
  list.SetEnableScrollBar(!giveBonusBuildingNames_.IsNull() && giveBonusBuildingNames_.Length() > kVisibleRows);
}

String SubFormAreaBonusSub::AreaBonusRecord::GetName() const {
  // Tested first because the total's chip info is a blank one and would give "-" as its name.
  if (type_ == RecordType::Total) return LT(u"合計");
  return chipInfo_.ModelData ? chipInfo_.ModelData->name_ : String(u"-");
}

// "-" for 0, else "<0>%" with the signed rate ("+6", "-4").
String SubFormAreaBonusSub::AreaBonusRecord::GetBonusRateString(int32_t kind) const {
  const int32_t rate = GetBonusRate(kind);
  if (rate == 0) return String(u"-");
  return Replace(LT(u"<0>%"), (rate > 0 ? String(u"+") : String()) + FormatInt(rate));
}

SubFormAreaBonusSub::SubFormAreaBonusSub(std::shared_ptr<Map> map, std::shared_ptr<MapBuilding> building)
    : map_(std::move(map)), building_(std::move(building)) {
  // Reads the members, as the two parameters have been moved from by now.
  const ChipModelData* model = building_ ? building_->modelData_.get() : nullptr;
  isReseiveAreaBonus_ = model && model->IsReceiveBonus();
  isNotReceiveAreaBonus_ = !isReseiveAreaBonus_;
  if (model) receiveBonusBuildingName_ = model->name_;
  // Pushed before anything is looked up: records_[0] must be the total, and a missing map, model
  // or position still leaves one row to show.
  records_.push_back(AreaBonusRecord::CreateTotalRecord());
  if (map_ && model && building_->pos_) {
    const POS& pos = *building_->pos_;
    for (int32_t k = 0; k < KINDS; ++k) {
      std::vector<Map::AreaBonusDetail> details;
      // The total is the map's own answer, not a sum of the rows below it.
      records_[0].AddBonusRate(k, map_->GetBonusRate(pos, *model, k, true, &pos, false, &details));
      for (const auto& d : details) {
        // The search skips the total and compares chip infos, so a cell found under several kinds
        // keeps one row: +6 for kind 0 and -4 for kind 1 end up side by side.
        auto it = std::find_if(records_.begin() + 1, records_.end(),
                               [&](const AreaBonusRecord& r) { return r.ChipEquals(d.Chip); });
        if (it == records_.end()) {
          records_.push_back(AreaBonusRecord::CreateItemRecord(d.Chip));
          // Taken anew, since push_back may move the records and leave the old iterator dangling.
          it = records_.end() - 1;
        }
        it->AddBonusRate(k, d.BonusRate);
      }
    }
  }
  // Counted only now that the merging is done, as the arrays get their final length here.
  const auto n = static_cast<int32_t>(records_.size());
  giveBonusBuildingNames_ = Array<String>(n);
  for (int32_t k = 0; k < KINDS; ++k) {
    bonuses_[k] = Array<String>(n);
    isPlus_[k] = Array<bool>(n);
    isZero_[k] = Array<bool>(n);
    isMinus_[k] = Array<bool>(n);
  }
  for (int32_t i = 0; i < n; ++i) {
    const AreaBonusRecord& r = records_[static_cast<size_t>(i)];
    giveBonusBuildingNames_[i] = r.GetName();
    for (int32_t k = 0; k < KINDS; ++k) {
      const int32_t rate = r.GetBonusRate(k);
      bonuses_[k][i] = r.GetBonusRateString(k);
      // Exactly one of the three flags holds for a rate, so just one of the layout's three
      // coloured texts at that spot shows.
      isPlus_[k][i] = rate > 0;
      isZero_[k][i] = rate == 0;
      isMinus_[k][i] = rate < 0;
    }
  }
  // Must be known before UpdateBottomText, whose first text contains it.
  matchingCount_ = model ? Matching::GetMatchingNum(*model) : 0;
  UpdateBottomText();
  UpdatePage();
}

bool SubFormAreaBonusSub::Update() {
  UpdateBottomText();
  SubFormAreaBonus::Update();
  return true;
}

// Every 40 updates the hint and the combination count take turns.
void SubFormAreaBonusSub::UpdateBottomText() {
  // Counter values 0 to 39 give the count, 40 to 79 the hint, and 80 begins again with the count.
  const bool even = (loopCounterEx_ / kHintPeriod) % 2 == 0;
  String text = even ? LT(u"コンボ適用 <0>件", matchingCount_) : LT(u"近くに好相性の施設を置くとボーナス");
  // Assigned only on a change, so the field is left alone on the other updates.
  if (!(text == bottomText_)) bottomText_ = text;
}

}  // namespace ardel::game
