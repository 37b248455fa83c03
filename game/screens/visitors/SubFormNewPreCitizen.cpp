// The new candidate's announcement: its fields class, its rules (the
// figure and number from the candidate, the silhouette in the event form,
// the jingle from the second update, the select key closing it once the
// back label shows) and its maker by name.
#include "game/screens/visitors/SubFormNewPreCitizen.h"

#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/MotionTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/people/PeopleRecords.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {
constexpr int32_t kFoundJingle = 51;
}  // namespace

// The layout's rows reach these members only through the FIELD ids bound here, so a field id newly
// used in the layout needs its row in this table.
SubFormNewPreCitizen::SubFormNewPreCitizen() : LayoutScreen(layout::kSubFormNewPreCitizen, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormNewPreCitizen;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {IS_EVENT_FORM, &Self::isEventForm_},
      {IS_NORMAL_FORM, &Self::isNormalForm_},
      {SEB, &Self::citizenSebId_},
      {HEAD, &Self::citizenHeadImgId_},
      {BODY, &Self::citizenBodyImgId_},
      {ARM, &Self::citizenArmImgId_},
      {NUMBER, &Self::citizenNumber_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Both flags are written together because some layout rows show on one and some on the other;
// setting isEventForm_ alone would leave the card and the scene both shown or both hidden.
void SubFormNewPreCitizen::SetEventForm(bool isEventForm) {
  isEventForm_ = isEventForm;
  isNormalForm_ = !isEventForm;
}

SubFormNewPreCitizenSub::SubFormNewPreCitizenSub(const PreCitizen& preCitizen, bool isEventForm) {
  SetEventForm(isEventForm);
  citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(CitizenData::AGE::ADULT);
  const auto& d = preCitizen.data_;
  using H = Res::RESHUMAN_IMG;
  // A special candidate gets the _01 silhouette set, and an ordinary one, or one without data, the
  // _00 set. The normal form shows the real adult pictures and leaves the ids at 0 when there is
  // no data.
  if (isEventForm) {
    const bool special = d && d->isSpecial_;
    citizenHeadImgId_ = special ? H::NOTFOUND_FACE_01 : H::NOTFOUND_FACE_00;
    citizenArmImgId_ = special ? H::NOTFOUND_HAND_01 : H::NOTFOUND_HAND_00;
    citizenBodyImgId_ = special ? H::NOTFOUND_BODY_01 : H::NOTFOUND_BODY_00;
  } else if (d) {
    using P = CitizenData::IMG_ID_PARTS;
    citizenHeadImgId_ = d->GetImgId(P::HEAD, CitizenData::AGE::ADULT);
    citizenArmImgId_ = d->GetImgId(P::ARM, CitizenData::AGE::ADULT);
    citizenBodyImgId_ = d->GetImgId(P::BODY, CitizenData::AGE::ADULT);
  }
  if (d) {
    citizenNumber_ = d->number_;
    // The condition is the second entry of jdgValue_. The null test has to come before Length(),
    // and a list of one entry or none gives 0.
    condPopular_ = !d->jdgValue_.IsNull() && d->jdgValue_.Length() > 1 ? d->jdgValue_[1] : 0;
  }
}

bool SubFormNewPreCitizenSub::Update() {
  // The equality test keeps later updates from starting the jingle again.
  if (update_ == 1) GameSoundServices::Get()->PlayJingle(kFoundJingle, 0, 0);
  SubFormNewPreCitizen::Update();
  return true;
}

bool SubFormNewPreCitizenSub::OnTouch(KeyID keyId) {
  // True, which closes the form, is returned only while the second soft label is the back label;
  // before frame 48 the layout's key frames hold that label back. SELECT never reaches the base
  // class.
  if (keyId == KeyID::SELECT) return softId2_ == SOFT::MODORU;
  SubFormNewPreCitizen::OnTouch(keyId);
  return false;
}

void RegisterNewPreCitizenScreens() {
  ScreenRegistry::Register(u"SubFormNewPreCitizenSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    // Without arguments the type id becomes -1, and without a second argument the normal form
    // opens.
    const int32_t typeId = r.args.empty() ? -1 : static_cast<int32_t>(r.args[0]);
    auto pre = PreCitizen::Get(typeId);
    if (!pre || !pre->data_) {
      stage::util::Log::HostLog(u"NewPreCitizen: no candidate of that resident type");
      return nullptr;
    }
    return SubForm::Create<SubFormNewPreCitizenSub>(*pre, r.args.size() > 1 && r.args[1] != 0);
  });
}

}  // namespace ardel::game
