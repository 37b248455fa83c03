// The satisfied candidate's notice: its fields class and its rules (the
// candidate's adult figure in its waiting motion, the jingle from the
// second update, a tap ending the closing wait) and its maker by name.
#include "game/screens/visitors/SubFormPreCitizenSatisfactionMax.h"

#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/MotionTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/people/PeopleRecords.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {
constexpr int32_t kSatisfiedJingle = 16;
}  // namespace

SubFormPreCitizenSatisfactionMax::SubFormPreCitizenSatisfactionMax()
    : LayoutScreen(layout::kSubFormPreCitizenSatisfactionMax, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormPreCitizenSatisfactionMax;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {HEAD, &Self::citizenHeadImgId_},
      {BODY, &Self::citizenBodyImgId_},
      {ARM, &Self::citizenArmImgId_},
      {SEB, &Self::citizenSebId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

SubFormPreCitizenSatisfactionMaxSub::SubFormPreCitizenSatisfactionMaxSub(const PreCitizen& preCitizen) {
  const auto& d = preCitizen.data_;
  if (!d) return;
  using P = CitizenData::IMG_ID_PARTS;
  citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(CitizenData::AGE::ADULT);
  citizenHeadImgId_ = d->GetImgId(P::HEAD, CitizenData::AGE::ADULT);
  citizenArmImgId_ = d->GetImgId(P::ARM, CitizenData::AGE::ADULT);
  citizenBodyImgId_ = d->GetImgId(P::BODY, CitizenData::AGE::ADULT);
}

bool SubFormPreCitizenSatisfactionMaxSub::Update() {
  if (update_ == 1) GameSoundServices::Get()->PlayJingle(kSatisfiedJingle, 0, 20);
  SubFormPreCitizenSatisfactionMax::Update();
  return true;
}

bool SubFormPreCitizenSatisfactionMaxSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::_0 || keyId == KeyID::SELECT) {
    if (GetTimeLineEventId() == wait) ScreenHost::PlaySe(AppData::SeCloseSubForm);
    // Ends a running wait at once; earlier it only keeps the timeline going.
    isPlayTimeLine_ = true;
  }
  SubFormPreCitizenSatisfactionMax::OnTouch(keyId);
  return false;
}

void SubFormPreCitizenSatisfactionMaxSub::OnFinish() {
  GameSoundServices::Get()->StopJingle();
  SubFormPreCitizenSatisfactionMax::OnFinish();
}

void RegisterSatisfactionMaxScreens() {
  ScreenRegistry::Register(
      u"SubFormPreCitizenSatisfactionMaxSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
        const int32_t typeId = r.args.empty() ? -1 : static_cast<int32_t>(r.args[0]);
        auto pre = PreCitizen::Get(typeId);
        if (!pre || !pre->data_) {
          stage::util::Log::HostLog(u"PreCitizenSatisfactionMax: no candidate of that resident type");
          return nullptr;
        }
        return SubForm::Create<SubFormPreCitizenSatisfactionMaxSub>(*pre);
      });
}

}  // namespace ardel::game
