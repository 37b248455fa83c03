// The rent income report: its fields class (the figures bound to the
// layout), the figures of the town worked out when it is made, and the
// maker the event script's rent row opens it by.
#include "game/screens/rewards/SubFormGetRentMoney.h"

#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

// Connects each FIELD id the layout's elements refer to with the member holding its value. The
// arrays are still empty at this point: as the base constructor, this runs before the subclass
// calls Fill, which then assigns to the same members.
SubFormGetRentMoney::SubFormGetRentMoney() : LayoutScreen(layout::kSubFormGetRentMoney, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormGetRentMoney;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_NAME_LIST, &Self::buildingNameList_},
      {LAND_PRICE_RATE_LIST, &Self::landPriceRateList_},
      {BUILDING_NUM_LIST, &Self::buildingNumList_},
      {RENT_PRICE_LIST, &Self::rentPriceList_},
      {CITIZEN_NUM, &Self::citizenNum_},
      {TOTAL_RENT_PRICE, &Self::totalRentPrice_},
      {CITIZEN_REMINE_LIST, &Self::citizenRemineList_},
      {HOUSE_SEB_ID_LIST, &Self::houseSebIdList_},
      {HOUSE_IMG_ID_LIST, &Self::houseImgIdList_},
  };
  // Each row binds a run of HEADS consecutive ids to the entries of one member array: VIEW_HEAD_1
  // is 6, so id 8 is viewCitizenHead_[2]. The enumeration spaces the runs by a literal 5, so
  // raising HEADS alone would make id 11 both a sixth view flag and HEAD_IMG_1.
  static constexpr FieldRunRow<Self, HEADS> kHeads[] = {
      {VIEW_HEAD_1, &Self::viewCitizenHead_},
      {HEAD_IMG_1, &Self::citizenHeadImgId_},
      {HEAD_TINT_1, &Self::citizenHeadTint_},
  };
  // clang-format on
  BindFields(*this, kFields);
  BindFields(*this, kHeads);
}

// The figures are taken once, here; later changes in the town do not reach a report that is
// already open.
SubFormGetRentMoneySub::SubFormGetRentMoneySub() { Fill(RentIncome::OfTown()); }

SubFormGetRentMoneySub::SubFormGetRentMoneySub(const RentReport& report) { Fill(report); }

// Turns the report's rows into one array per column. All get the same length n, so index r means
// the same house type in each, and the list counts its rows by the names. With no rows the arrays
// are empty, but the residents and the total are still set.
void SubFormGetRentMoneySub::Fill(const RentReport& report) {
  const int32_t n = static_cast<int32_t>(report.rows.size());
  buildingNameList_ = Array<String>(n);
  landPriceRateList_ = Array<int32_t>(n);
  buildingNumList_ = Array<int32_t>(n);
  rentPriceList_ = Array<int32_t>(n);
  citizenRemineList_ = Array<int32_t>(n);
  houseSebIdList_ = Array<int32_t>(n);
  houseImgIdList_ = Array<int32_t>(n);
  // The head arrays are indexed by resident first and row second, because each of the five head
  // positions is a field of its own in the row template.
  for (size_t k = 0; k < HEADS; ++k) {
    viewCitizenHead_[k] = Array<bool>(n);
    citizenHeadImgId_[k] = Array<int32_t>(n), citizenHeadTint_[k] = Array<int32_t>(n);
  }
  for (int32_t r = 0; r < n; ++r) {
    const RentRow& row = report.rows[r];
    buildingNameList_[r] = row.name;
    landPriceRateList_[r] = row.rate;
    buildingNumList_[r] = row.houses;
    rentPriceList_[r] = row.rent;
    citizenRemineList_[r] = row.others;
    houseSebIdList_[r] = row.sebId;
    houseImgIdList_[r] = row.imgId;
    // A row with two heads sets positions 0 and 1 and leaves 2 to 4 unwritten; one with seven
    // shows the first five.
    for (size_t k = 0; k < row.heads.size() && k < HEADS; ++k) {
      viewCitizenHead_[k][r] = true;
      citizenHeadImgId_[k][r] = row.heads[k];
      // The tints may be fewer than the heads, so the index is checked against their own size
      // before reading.
      if (k < row.tints.size()) citizenHeadTint_[k][r] = row.tints[k];
    }
  }
  citizenNum_ = report.citizenNum;
  totalRentPrice_ = report.total;
}

namespace {

// The request is not read: the figures come from the town alone. The report has to be created
// first, since its constructor works out the total that is then copied for the script.
ScreenRegistry::FormRef MakeRent(const ScreenRequest&) {
  auto report = SubForm::Create<SubFormGetRentMoneySub>();
  // The rent row pays what the report shows, through the money notice.
  ScriptScreenServices::Get()->rentTotal_ = report->totalRentPrice_;
  return report;
}

}  // namespace

void RegisterIncomeScreens() { ScreenRegistry::Register(String(u"SubFormGetRentMoneySub"), MakeRent); }

}  // namespace ardel::game
