// The job interview scene's rules: the fields filled from the shop and the
// resident, the waits that a continue may cut short (the intro and the
// result holds, once 30 updates have passed), the interview music, the
// reel pushed at the interview's end, the result's jingle and closing part,
// and at the end the opener's callback (once) and the talk that follows.
#include "game/screens/requests/SubFormCitizenRecruit.h"

#include <limits>

#include "framework/io/runtime/Log.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/MotionTables.h"
#include "game/data/Script.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/hud/SubFormTalk.h"
#include "game/map/ChipModel.h"
#include "game/map/services/Citizen.h"
#include "game/people/Resident.h"
#include "game/screens/requests/SubFormCitizenRecruitExecute.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Event.h"

namespace ardel::game {

// Ties each FIELD the layout names to the member that holds its value, before the derived
// constructor fills those members. A new FIELD needs a row here as well as a member.
// condParamList_ has no row: the conditions reach the layout only as the results isCondOK_ and
// isCondShort_.
SubFormCitizenRecruit::SubFormCitizenRecruit() : LayoutScreen(layout::kSubFormCitizenRecruit, SOFT::NONE, SOFT::NONE) {
  using Self = SubFormCitizenRecruit;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {BUILDING_SEB, &Self::buildingSebId_},
      {BUILDING_IMG, &Self::buildingImgId_},
      {BUILDING_NAME, &Self::buildingName_},
      {BODY, &Self::citizenBodyImgId_},
      {ARM, &Self::citizenArmImgId_},
      {HEAD, &Self::citizenHeadImgId_},
      {CITIZEN_NAME, &Self::citizenName_},
      {COND_OK, &Self::isCondOK_},
      {COND_SHORT, &Self::isCondShort_},
      {PARAM_NAMES, &Self::citizenParamNameList_},
      {PARAMS, &Self::citizenParamList_},
      {SUCCESS_RATE, &Self::successRate_},
      {PARAM_IDS, &Self::citizenParamIdList_},
      {CITIZEN_SEB, &Self::citizenSebId_},
      {SICK_SEB, &Self::citizenSickSebId_},
      {NEW_FRIEND_SEB, &Self::citizenNewFriendSebId_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // These values stay on show when the derived constructor gets no shop or no resident.
  buildingName_ = citizenName_ = LT(u"0");
}

// ---- the rules ----

SubFormCitizenRecruitSub::SubFormCitizenRecruitSub(int32_t ret, std::shared_ptr<ChipModel> chipModel,
                                                   std::shared_ptr<Citizen> citizen, int32_t successRate, callback cb)
    : callback_(std::move(cb)), citizen_(std::move(citizen)), ret_(ret) {
  // No key closes the interview: the back key only clicks.
  answersTheBackKey_ = true;
  // Null when either the shop or its data is missing; the image ids then keep their -1 and the
  // conditions below count as 0.
  const ChipModelData* shop = chipModel ? chipModel->data_.get() : nullptr;
  if (shop) {
    buildingSebId_ = shop->GetPrevSebId();
    buildingImgId_ = shop->GetImageId();
  }
  if (chipModel) buildingName_ = chipModel->GetName();
  if (const Citizen* c = citizen_.get()) {
    citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(c->age_);
    citizenSickSebId_ = MotionData::GetData(MotionData::ID::SICK).GetSebId(c->age_);
    citizenNewFriendSebId_ = MotionData::GetData(MotionData::ID::NEW_FRIEND).GetSebId(c->age_);
    // Only the figure's three images need the resident's data; the motions above depend on age
    // alone.
    if (c->data_) {
      using P = CitizenData::IMG_ID_PARTS;
      citizenBodyImgId_ = c->data_->GetImgId(P::BODY, c->age_);
      citizenArmImgId_ = c->data_->GetImgId(P::ARM, c->age_);
      citizenHeadImgId_ = c->data_->GetImgId(P::HEAD, c->age_);
    }
    citizenName_ = Resident::GetName(*c);
  }
  // A missing resident counts as value 0 and a missing shop as condition 0, so without a shop a
  // value of 0 or more is met. With a condition of 30, a value of 30 is met and 29 falls short.
  for (int32_t id = 0; id < 4; ++id) {
    const CitizenParam* p = citizen_ ? citizen_->GetParam(id) : nullptr;
    citizenParamIdList_[id] = id;
    const CitizenParamData* d = Data::GetInstance().citizenParamData().Find(id);
    citizenParamNameList_[id] = d ? d->name_ : String(u"");
    citizenParamList_[id] = p ? p->value_ : 0;
    condParamList_[id] = shop ? shop->GetWorkCond(id) : 0;
    // A value equal to its condition meets it.
    isCondOK_[id] = citizenParamList_[id] >= condParamList_[id];
    isCondShort_[id] = !isCondOK_[id];
  }
  successRate_ = successRate;
}

bool SubFormCitizenRecruitSub::Init() {
  // No key closes the scene.
  IsCloseBySoftKeyModoru = false;
  return SubFormCitizenRecruit::Init();
}

bool SubFormCitizenRecruitSub::Update() {
  // Wraps to 0 by hand, since overflowing a signed int is undefined. The wrap does not take the
  // continue away, because canNext_ stays set until a result part begins.
  nextFrame_ = nextFrame_ == std::numeric_limits<int32_t>::max() ? 0 : nextFrame_ + 1;
  if (nextFrame_ >= 30) canNext_ = true;
  // canNext_ can already be true between the waits, so the label also asks whether the time line
  // stands on one of the three holds.
  const bool waiting = IsOnTimeLineFrame(p1) || IsOnTimeLineFrame(success_s) || IsOnTimeLineFrame(failed_s);
  SetSoftLabel(SOFT::NONE, canNext_ && waiting ? SOFT::NEXT : SOFT::NONE, false);
  // Tied to a single update count so that the music is not started again on every update.
  if (UpdateCount() == 1)
    if (auto sound = GameSoundServices::Get()) sound->PlayBgm(AppData::BgmRecruit, true);
  SubFormCitizenRecruit::Update();
  return true;
}

bool SubFormCitizenRecruitSub::OnTouch(KeyID keyId) {
  const bool next = keyId == KeyID::_0 || keyId == KeyID::SELECT || keyId == KeyID::SOFT2;
  if (next && canNext_) {
    // Clears the running hold first, so that the time line moves on at once instead of waiting out
    // the rest.
    waitFrameCounter_ = -1;
    PlayTimeLine();
    // Only leaving a result plays this sound; cutting the intro short does not.
    if (IsOnTimeLineFrame(success_s) || IsOnTimeLineFrame(failed_s)) ScreenHost::PlaySe(AppData::SeCloseSubForm);
  }
  SubFormCitizenRecruit::OnTouch(keyId);
  return false;
}

// Drives the scene in order: p3 opens the reel, its closing jumps to success_s or failed_s, and
// the matching end event hands control back to the opener and starts the talk.
void SubFormCitizenRecruitSub::OnTimeLineEventId(int32_t eventId) {
  switch (eventId) {
    case p3: {
      // The reel's closing function holds the scene weakly, so it neither keeps the scene alive
      // nor touches it once it is gone. shared_from_this needs the scene to be owned by a
      // shared_ptr already.
      std::weak_ptr<SubFormCitizenRecruitSub> self =
          std::static_pointer_cast<SubFormCitizenRecruitSub>(shared_from_this());
      auto reel = SubForm::Create<SubFormCitizenRecruitExecuteSub>(ret_ == SUCCESS, [self] {
        if (auto s = self.lock()) s->OnReelClosed();
      });
      CommonScreenServices::Get()->PushAbove(*this, reel);
      break;
    }
    case success_s:
    case failed_s:
      // Restarts the 30 updates for the result. Without this, a count left over from the interview
      // would let a key skip the result as soon as it appears.
      nextFrame_ = 0;
      canNext_ = false;
      break;
    case success_e:
    case failed_e: {
      // The callback is moved out and the member emptied before the call, so it cannot run twice
      // even if it leads back here. The explicit null matters because a moved-from std::function
      // has no specified state, and OnFinish tests it.
      if (auto cb = std::move(callback_)) {
        callback_ = nullptr;
        cb();
      }
      ExecTalkEvent(ret_ == SUCCESS ? TALK_SUCCESS : TALK_FAILED, citizen_, *this);
      break;
    }
    default:
      break;
  }
}

// Any ret_ other than SUCCESS takes the failed jingle and part, in line with the flag given to the
// reel.
void SubFormCitizenRecruitSub::OnReelClosed() {
  if (auto sound = GameSoundServices::Get())
    sound->PlayJingle(ret_ == SUCCESS ? AppData::JingleRecruitSuccess : AppData::JingleRecruitFailed, 0, 20);
  SubFormEx::GotoTimeLineFrame(ret_ == SUCCESS ? success_s : failed_s, true);
}

void SubFormCitizenRecruitSub::OnFinish() {
  if (auto sound = GameSoundServices::Get()) sound->UpdateGameBgm();
  // A callback still set here means that neither end event was reached; it is only logged, not
  // called.
  if (callback_) stage::util::Log::Info(String(u"callbackが実行されていません！"));
  SubFormCitizenRecruit::OnFinish();
}

void SubFormCitizenRecruitSub::ExecTalkEvent(int32_t eventId, const std::shared_ptr<Citizen>& citizen,
                                             stage::form::FormBase& above) {
  AppData& app = AppData::GetInstance();
  Event* e = nullptr;
  // Skips empty entries and stops at the first event with this id, so a later duplicate is
  // ignored.
  for (const auto& ev : app.eventList_)
    if (ev && ev->data_ && ev->data_->id_ == eventId) {
      e = ev.get();
      break;
    }
  if (!e) return;
  // Counted before the script is looked at, so an event without a script still counts as run.
  e->AddExeNum();
  const auto& script = e->data_->execScript;
  if (script.IsNull()) return;
  auto top = CommonScreenServices::Get();
  for (const Array<int32_t>& row : script) {
    // A talk step needs its type in row[0] and its argument in row[1]; shorter rows and other step
    // types are passed over.
    if (row.IsNull() || row.Length() < 2 || row[0] != Script::Type::Talk) continue;
    SubFormTalkSub::Speaker speaker;
    if (citizen) speaker = {citizen->data_.get(), citizen->age_, Resident::GetName(*citizen)};
    auto talk =
        SubForm::Create<SubFormTalkSub>(row[1], String(u""), SubFormTalkSub::callback(), citizen ? &speaker : nullptr);
    if (top) top->PushAbove(above, talk);
  }
}

}  // namespace ardel::game
