// The achievement hint screen's fields class (its fields, the scroll
// bar, the silhouettes) and its rows: the building types not yet found, or
// the resident types that can come and do not live in the town.
#include "game/screens/missions/SubFormAchivementHInt.h"

#include <algorithm>
#include <cmath>

#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/EventTables.h"
#include "game/data/lib/LibPreview.h"
#include "game/forms/layout/Res.h"
#include "game/map/ChipModel.h"
#include "game/people/PeopleRecords.h"
#include "game/state/AppData.h"

namespace ardel::game {

namespace {
// Must equal visibleRows in this screen's layout, or the scroll bar would appear too early or too
// late.
constexpr int32_t kHintRowsSeen = 8;
}

// Pairs each FIELD id with the member the layout reads through it; a new field needs a row here as
// well as its enum entry. chipScaleList_ has none because OnDrawData reads it directly.
SubFormAchivementHInt::SubFormAchivementHInt() : LayoutScreen(layout::kSubFormAchivementHInt) {
  using Self = SubFormAchivementHInt;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {VIEW_CHIP, &Self::viewChip_},
      {VIEW_CITIZEN, &Self::viewCitizen_},
      {TAGS, &Self::tagList_},
      {NAMES, &Self::nameList_},
      {REMAIN, &Self::remain_},
      {CHIP_SEBS, &Self::chipSebIdList_},
      {CHIP_IMGS, &Self::chipImgIdList_},
      {HEADS, &Self::citizenHeadImgIdList_},
      {ARMS, &Self::citizenArmImgIdList_},
      {BODIES, &Self::citizenBodyImgIdList_},
      {VIEW_GAUGE, &Self::viewGaugeList_},
      {GAUGES, &Self::gaugeList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  subFormName_ = subFormNameFull_ = u"SubFormAchivementHInt";
}

// Eight names show no bar, nine do. The null test comes first because an id that is neither
// category leaves the name list uncreated.
void SubFormAchivementHInt::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.SetEnableScrollBar(!nameList_.IsNull() && nameList_.Length() > kHintRowsSeen);
}

// Sets the scale and the silhouette mode for the building picture; the mode stays pushed until
// OnDrawElement pops it.
void SubFormAchivementHInt::OnDrawData(Graphics& g, ElementState& e) {
  if (e.def->uid != kChip) return;
  // A row without a stored scale keeps the scale it had, while the mode is pushed all the same, so
  // that the pop has its partner. A stored 1.0 becomes 100.
  const int32_t row = CurrentRow();
  if (row >= 0 && row < static_cast<int32_t>(chipScaleList_.size()))
    e.drawn.scale = static_cast<int32_t>(std::lround(chipScaleList_[static_cast<size_t>(row)] * 100.0f));
  // The colours multiplied by 0, the shape and its transparency kept.
  g.PushRenderMode(Graphics::OP_REPL, 0, 0);
}

// Has to test the same uid as OnDrawData, or pushes and pops no longer balance.
void SubFormAchivementHInt::OnDrawElement(Graphics& g, ElementState& e) {
  if (e.def->uid == kChip) g.PopRenderMode();
}

// Takes the rows once, at construction, into parallel arrays that share one index. Another id
// leaves both view flags false and the arrays uncreated.
SubFormAchivementHIntSub::SubFormAchivementHIntSub(int32_t id) {
  AppData& app = AppData::GetInstance();
  if (id == AchievementData::ID::BUILDING) {
    viewChip_ = true;
    // Gathered first, since the arrays are created at their final length.
    std::vector<const ChipModelData*> rows;
    for (const auto& m : app.chipModelList_)
      if (m && m->data_ && !m->data_->isDummy_ && !m->isFind_) rows.push_back(m->data_.get());
    const auto n = static_cast<int32_t>(rows.size());
    tagList_ = Array<String>(n);
    nameList_ = Array<String>(n);
    chipSebIdList_ = Array<int32_t>(n);
    chipImgIdList_ = Array<int32_t>(n);
    chipScaleList_.assign(rows.size(), 1.0f);
    for (int32_t i = 0; i < n; ++i) {
      const ChipModelData& d = *rows[static_cast<size_t>(i)];
      // The remainder of a negative number is negative in C++, so 4 is added and the remainder
      // taken again: -1 gives 3, and 5 gives 1. The index therefore stays within TabNames.
      tagList_[i] = LT(TabNames[((d.tab_ % 4) + 4) % 4]);
      nameList_[i] = d.name_;
      chipSebIdList_[i] = d.GetPrevSebId();
      chipImgIdList_[i] = d.GetImageId();
      chipScaleList_[static_cast<size_t>(i)] = RuDoviRediro::LibPreview::GetBuildingScale(d.size_, 36, 70);
    }
    remain_ = n;
  } else if (id == AchievementData::ID::CITIZEN) {
    viewCitizen_ = true;
    std::vector<const PreCitizen*> rows;
    for (const auto& pc : app.preCitizenList_)
      if (pc && pc->data_ && pc->data_->IsType(CitizenData::TYPE::CITIZEN) &&
          pc->IsPossibleSpawn() != PreCitizen::SPAWN::NONE && !pc->isLiving_)
        rows.push_back(pc.get());
    const auto n = static_cast<int32_t>(rows.size());
    tagList_ = Array<String>(n);
    nameList_ = Array<String>(n);
    citizenHeadImgIdList_ = Array<int32_t>(n);
    citizenArmImgIdList_ = Array<int32_t>(n);
    citizenBodyImgIdList_ = Array<int32_t>(n);
    viewGaugeList_ = Array<bool>(n);
    gaugeList_ = Array<int32_t>(n);
    gaugeImgIdList_ = Array<int32_t>(n);
    for (int32_t i = 0; i < n; ++i) {
      const PreCitizen& pc = *rows[static_cast<size_t>(i)];
      const CitizenData& r = *pc.data_;
      tagList_[i] = LT(u"#<0>", static_cast<int64_t>(r.number_));
      // Empty, yet needed: the layout counts its rows by NAMES.
      nameList_[i] = String::Empty();
      // Rows that fail this test show "未発見" in place of the gauge.
      if (pc.isFind_) {
        viewGaugeList_[i] = true;
        const int32_t max = pc.GetSatisfactionMax();
        // Multiplied in 64 bits, as a satisfaction above 2147483 times 1000 overflows 32. 45 of 60
        // gives 750; a maximum of 0 counts as full and avoids the division.
        gaugeList_[i] = max > 0 ? static_cast<int32_t>(std::clamp<int64_t>(
                                      static_cast<int64_t>(pc.satisfaction_) * kGaugeScale / max, 0, kGaugeScale))
                                : kGaugeScale;
        gaugeImgIdList_[i] = r.isSpecial_                             ? Res::RESGAUGE_IMG::CHARA_GAUGE_2
                             : r.IsGender(CitizenData::GENDER::WOMAN) ? Res::RESGAUGE_IMG::CHARA_GAUGE_1
                                                                      : Res::RESGAUGE_IMG::CHARA_GAUGE_0;
      }
      // Tested apart from isFind_, so a found resident can have a gauge and still be a silhouette.
      if (pc.isVisible_ || pc.isSatisfactionMax_) {
        citizenHeadImgIdList_[i] = r.GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT);
        citizenArmImgIdList_[i] = r.GetImgId(CitizenData::IMG_ID_PARTS::ARM, CitizenData::AGE::ADULT);
        citizenBodyImgIdList_[i] = r.GetImgId(CitizenData::IMG_ID_PARTS::BODY, CitizenData::AGE::ADULT);
      } else {
        citizenHeadImgIdList_[i] = Res::RESHUMAN_IMG::NOTFOUND_FACE_00;
        citizenArmImgIdList_[i] = Res::RESHUMAN_IMG::NOTFOUND_HAND_00;
        citizenBodyImgIdList_[i] = Res::RESHUMAN_IMG::NOTFOUND_BODY_00;
      }
    }
    remain_ = n;
  }
}

}  // namespace ardel::game
