// The new friends notice: the pairs' names and pictures taken once, the
// select key closing it.
#include "game/screens/requests/SubFormNewFriendList.h"

#include "game/data/CitizenTables.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"

namespace ardel::game {

// Binds each FIELD id that the layout's elements name to the member array behind it. The rows hold
// pointers to members, and the derived constructor puts its filled arrays in only after this one
// has run.
SubFormNewFriendList::SubFormNewFriendList() : LayoutScreen(layout::kSubFormNewFriendList, SOFT::NONE, SOFT::MODORU) {
  using Self = SubFormNewFriendList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NAMES1, &Self::citizen1NameList_},
      {HEADS1, &Self::citizen1HeadImgIdList_},
      {ARMS1, &Self::citizen1ArmImgIdList_},
      {BODIES1, &Self::citizen1BodyImgIdList_},
      {NAMES2, &Self::citizen2NameList_},
      {HEADS2, &Self::citizen2HeadImgIdList_},
      {ARMS2, &Self::citizen2ArmImgIdList_},
      {BODIES2, &Self::citizen2BodyImgIdList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormNewFriendList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // The list shows five rows at once, so five pairs get no bar and six do. The null test has to
  // come before Length().
  list.SetEnableScrollBar(!citizen1NameList_.IsNull() && citizen1NameList_.Length() > SHOWN);
}

SubFormNewFriendListSub::SubFormNewFriendListSub(const std::vector<Pair>& pairs) {
  const auto n = static_cast<int32_t>(pairs.size());
  // The eight arrays share the length n, and index i means the same pair in each of them. The list
  // counts its rows by the first names alone, so a shorter array would be read past its end.
  citizen1NameList_ = Array<String>(n), citizen2NameList_ = Array<String>(n);
  citizen1HeadImgIdList_ = Array<int32_t>(n), citizen1ArmImgIdList_ = Array<int32_t>(n);
  citizen1BodyImgIdList_ = Array<int32_t>(n), citizen2HeadImgIdList_ = Array<int32_t>(n);
  citizen2ArmImgIdList_ = Array<int32_t>(n), citizen2BodyImgIdList_ = Array<int32_t>(n);
  using P = CitizenData::IMG_ID_PARTS;
  // The picture depends on the resident's age as well as the part. A missing resident, or one
  // without data, gives -1 in place of a picture id.
  const auto part = [](const std::shared_ptr<Citizen>& c, int32_t p) {
    return c && c->data_ ? c->data_->GetImgId(p, c->age_) : -1;
  };
  for (int32_t i = 0; i < n; ++i) {
    const Pair& pair = pairs[static_cast<size_t>(i)];
    // A missing resident is skipped here, since GetName takes a reference; the row stays in the
    // list with that name unset.
    if (pair[0]) citizen1NameList_[i] = Resident::GetName(*pair[0]);
    if (pair[1]) citizen2NameList_[i] = Resident::GetName(*pair[1]);
    citizen1HeadImgIdList_[i] = part(pair[0], P::HEAD);
    citizen1ArmImgIdList_[i] = part(pair[0], P::ARM);
    citizen1BodyImgIdList_[i] = part(pair[0], P::BODY);
    citizen2HeadImgIdList_[i] = part(pair[1], P::HEAD);
    citizen2ArmImgIdList_[i] = part(pair[1], P::ARM);
    citizen2BodyImgIdList_[i] = part(pair[1], P::BODY);
  }
}

// The select key closes the notice without a sound.
bool SubFormNewFriendListSub::OnTouch(KeyID keyId) {
  // The key still goes on to the base after the pop, and false is returned whatever the base
  // answers.
  if (keyId == KeyID::SELECT) Pop(false);
  SubFormNewFriendList::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
