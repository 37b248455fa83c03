// The couple choice list: its fields filled once from the opener's couples,
// and the choice reported before the list closes.
#include "game/screens/weddings/SubFormCoupleList.h"

#include "game/data/CitizenTables.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"

namespace ardel::game {

// Each FIELD id is tied to a member, not to its present contents, so the derived constructor can
// assign the arrays after this one has run and the layout still finds them by id. A new field
// needs an enum entry, a member and a row here.
SubFormCoupleList::SubFormCoupleList() : LayoutScreen(layout::kSubFormCoupleList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormCoupleList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN_NAMES, &Self::citizenNameList_},
      {CITIZEN_HEADS, &Self::citizenHeadImgIdList_},
      {PARTNER_NAMES, &Self::partnerNameList_},
      {PARTNER_HEADS, &Self::partnerHeadImgIdList_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {CITIZEN_TINTS, &Self::citizenTintList_},
      {PARTNER_TINTS, &Self::partnerTintList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormCoupleList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  list.IsKeyFocusSelectEnableOverAllNum_ = true;
  // The null test covers a list made before the names were assigned. SHOWN is the layout's 2
  // columns by 3 visible rows, so 6 couples get no bar and 7 do.
  list.SetEnableScrollBar(!citizenNameList_.IsNull() && citizenNameList_.Length() > SHOWN);
}

namespace {
// Gives -1 as the image id when there is no citizen or the citizen has no data.
int32_t HeadOf(const Citizen* c) {
  return c && c->data_ ? c->data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c->age_) : -1;
}
int32_t TintOf(const Citizen* c) { return c ? CitizenData::FigureTint(c->id_, c->age_) : 0; }
}  // namespace

SubFormCoupleListSub::SubFormCoupleListSub(std::vector<Couple> coupleList, callback onChosen)
    : coupleList_(std::move(coupleList)), callback_(std::move(onChosen)) {
  // All the arrays get the length of coupleList_, so one index means the same couple in each of
  // them and in OnSelectedScrollList. The layout counts its cells by the citizen names.
  const auto n = static_cast<int32_t>(coupleList_.size());
  citizenNameList_ = Array<String>(n);
  partnerNameList_ = Array<String>(n);
  citizenHeadImgIdList_ = Array<int32_t>(n);
  partnerHeadImgIdList_ = Array<int32_t>(n);
  citizenTintList_ = Array<int32_t>(n), partnerTintList_ = Array<int32_t>(n);
  for (int32_t i = 0; i < n; ++i) {
    const Couple& c = coupleList_[static_cast<size_t>(i)];
    if (c.first) citizenNameList_[i] = Resident::GetName(*c.first);
    if (c.second) partnerNameList_[i] = Resident::GetName(*c.second);
    citizenHeadImgIdList_[i] = HeadOf(c.first.get());
    partnerHeadImgIdList_[i] = HeadOf(c.second.get());
    citizenTintList_[i] = TintOf(c.first.get()), partnerTintList_[i] = TintOf(c.second.get());
  }
  // This one flag swaps the list for the empty-list line in the layout.
  isListZero_ = n == 0;
}

bool SubFormCoupleListSub::Update() {
  if (auto* list = List()) list->SetEnableScrollBar(!isListZero_ && citizenNameList_.Length() > SHOWN);
  SubFormCoupleList::Update();
  return true;
}

bool SubFormCoupleListSub::OnSelectedScrollList(int32_t id) {
  // The id indexes coupleList_ directly, so with 5 couples only 0 to 4 are accepted; any other id
  // leaves the list open and reports nothing.
  if (id < 0 || id >= static_cast<int32_t>(coupleList_.size())) return false;
  // The callback gets a reference into this screen's own vector, so it runs before Pop, and an
  // opener that needs the couple later has to copy the pair.
  if (callback_) callback_(coupleList_[static_cast<size_t>(id)]);
  Pop(false);
  return false;
}

}  // namespace ardel::game
