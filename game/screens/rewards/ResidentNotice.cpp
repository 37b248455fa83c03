// The resident notices' rules: the figure and texts taken once when made,
// the jingle, the close keys, the hobby's performance from its "start"
// event, the vehicle's touch-down anywhere; and the makers the people's
// rules open them by.
#include "game/screens/rewards/ResidentNotice.h"

#include <algorithm>

#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/data/TownData.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/HumanDraw.h"
#include "game/people/Resident.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {
// Runs the hobby, pet and vehicle notices on one shared base. The base binds the resident's
// figure, plays the jingle and decides when a key closes the window; each derived form binds its
// own extra fields, and its Sub class fills them once in the constructor. Only the hobby notice
// keeps its citizen and hobby, because it draws the performance live. The makers at the end check
// a request's ids before building a notice, and return null when something is not found.
constexpr auto kTapKey = RuDoviRediro::Key::ID::_0;
}  // namespace

// The field numbers here are shared by the three notices: 0 and 2 to 5 must stay NAME, SEB, HEAD,
// ARM and BODY in each derived FIELD enum. Number 1 is left for the name of the hobby, pet or
// vehicle, which the derived constructor binds itself.
ResidentNotice::ResidentNotice(const layout::Layout& layout, int32_t backFrame, bool stopsJingle)
    : LayoutScreen(layout, SOFT::NONE, SOFT::NONE), backFrame_(backFrame), stopsJingle_(stopsJingle) {
  isIncludeKeyInputOnTouch_ = true;
  using Self = ResidentNotice;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {0, &Self::citizenName_},
      {2, &Self::citizenSebId_},
      {3, &Self::citizenHeadImgId_},
      {4, &Self::citizenArmImgId_},
      {5, &Self::citizenBodyImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void ResidentNotice::SetCitizen(const Citizen& citizen) {
  citizenName_ = Resident::GetName(citizen);
  citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(citizen.age_);
  // A citizen without data keeps the image ids at -1, while name, sprite and tint are still set.
  // The call fills head, body, arm, which differs from the order of the members' declaration.
  if (citizen.data_)
    citizen.data_->GetFigureImgIds(citizen.age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
  citizenTop_ = CitizenData::FigureTint(citizen.id_, citizen.age_);
}

bool ResidentNotice::Update() {
  // Testing for equality, not a minimum, keeps the jingle from restarting on later updates.
  if (UpdateCount() == 1) GameSoundServices::Get()->PlayJingle(AppData::JingleResidentDiscovery, 0, 20);
  LayoutScreen::Update();
  return true;
}

// Pops nothing itself: the true it returns travels out through OnTouch as the request to close.
bool ResidentNotice::Touch() {
  ScreenHost::PlaySe(AppData::SeCloseSubForm);
  return true;
}

bool ResidentNotice::OnTouch(KeyID keyId) {
  if (keyId == kTapKey) return Touch();
  // The hobby notice passes 26 as backFrame_, the other two 24. At frame 25 the select key
  // therefore closes a pet notice but not a hobby notice, where it falls through to the base.
  if (keyId == KeyID::SELECT && CurrentTimeLineFrame() >= backFrame_) return Touch();
  // The base still sees the key, but its answer is dropped so that no other key can close the
  // notice from here.
  LayoutScreen::OnTouch(keyId);
  return false;
}

void ResidentNotice::OnFinish() {
  // The hobby notice passes false, so closing it does not cut its jingle short.
  if (stopsJingle_) GameSoundServices::Get()->StopJingle();
  LayoutScreen::OnFinish();
}

// ---- the hobby ----

SubFormGetHobby::SubFormGetHobby() : ResidentNotice(layout::kSubFormGetHobby, 26, false) {
  using Self = SubFormGetHobby;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {HOBBY_NAME, &Self::hobbyName_},
      {BALLOON, &Self::fukidashiText_},
      {KIRARIN, &Self::viewKirarin_},
      {PERFORMING, &Self::isPerforming_},
      {TOP, &Self::citizenTop_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

SubFormGetHobbySub::SubFormGetHobbySub(std::shared_ptr<Citizen> citizen, std::shared_ptr<HobbyData> hobbyData)
    : citizen_(std::move(citizen)), hobbyData_(std::move(hobbyData)) {
  // The parameters have been moved from, so the body must read the members. A null citizen or
  // hobby leaves the default values in place.
  if (citizen_) SetCitizen(*citizen_);
  if (hobbyData_) {
    hobbyName_ = hobbyData_->name_;
    fukidashiText_ = hobbyData_->GetBalloonText();
  }
}

void SubFormGetHobbySub::OnTimeLineEventId(int32_t eventId) {
  if (eventId != start) return;
  viewKirarin_ = true;
  isPerforming_ = true;
  // Rewinds element 13 so that its animation begins together with the flags and the sound.
  auto& sparkle = Elem(13);
  sparkle.loopNum = 0, sparkle.frame = 0;
  ScreenHost::PlaySe(AppData::SeKiran);
}

void SubFormGetHobbySub::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  if (hook != PERFORMANCE || !citizen_ || !citizen_->data_ || !hobbyData_) return;
  const MotionData& motion = MotionData::GetData(hobbyData_->motionId_);
  // The frame count is taken for the hobby's motion at the citizen's age, since the sprite depends
  // on both.
  const int32_t n =
      LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::HUMAN, motion.GetSebId(citizen_->age_, 0));
  // Wraps the counter to loop the motion: with 8 frames, a count of 19 draws frame 3. The test on
  // n avoids a division by zero.
  const int32_t frame = n > 0 ? humanFrame_ % n : humanFrame_;
  HumanDraw::Draw(g, citizen_->data_->id_, 0, motion, citizen_->age_, frame, nullptr, false, e.x, e.y, nullptr,
                  CitizenData::FigureTint(citizen_->id_, citizen_->age_));
  // Advances per draw of the hook, not per update, and stands still when the checks above return
  // early.
  ++humanFrame_;
}

// ---- the pet ----

SubFormGetPet::SubFormGetPet() : ResidentNotice(layout::kSubFormGetPet, 24, true) {
  using Self = SubFormGetPet;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {PET_NAME, &Self::petName_},
      {PET_IMG, &Self::petImgId_},
      {TOP, &Self::citizenTop_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Copies what it shows and keeps no reference to either argument.
SubFormGetPetSub::SubFormGetPetSub(const Citizen& citizen, const ProductData& productData) {
  SetCitizen(citizen);
  petName_ = productData.name_;
  petImgId_ = productData.imgId_;
}

// ---- the vehicle ----

SubFormGetVehicle::SubFormGetVehicle() : ResidentNotice(layout::kSubFormGetVehicle, 24, true) {
  using Self = SubFormGetVehicle;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {VEHICLE_NAME, &Self::vehicleName_},
      {VEHICLE_SEB, &Self::vehicleSebId_},
      {VEHICLE_IMG, &Self::vehicleImgId_},
      {TOP, &Self::citizenTop_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormGetVehicle::DrawBefore(Graphics& g) {
  using surface::GameView;
  if (CurrentTimeLineFrame() < 23 || !isTouchEnableEx_) return;
  // Only the top form adds the areas; otherwise a covered notice would claim touches meant for the
  // form above it.
  if (surface::ScreenHostServices::Get()->TopForm().get() != this) return;
  auto view = GameView::GetInstance();
  // The lower area takes h - half, so an odd height leaves no gap: a game height of 320 gives h =
  // 321, split into 160 and 161.
  const int32_t w = view->GetGameWidth(), h = view->GetGameHeight() + 1, half = h / 2;
  // Carries the same key that OnTouch closes on at any frame, so the frame test above is what
  // delays this touch.
  const int32_t value = GameView::VALUE_KEY | static_cast<int32_t>(kTapKey);
  GameView::AddTouch(g, GameView::ID_KEYPRESS, 0, 0, w, half, value);
  GameView::AddTouch(g, GameView::ID_KEYPRESS, 0, half, w, h - half, value);
}

SubFormGetVehicleSub::SubFormGetVehicleSub(const Citizen& citizen, const ProductData& productData) {
  SetCitizen(citizen);
  vehicleName_ = productData.name_;
  vehicleSebId_ = productData.sebId1_;
  vehicleImgId_ = productData.imgId_;
}

// ---- the makers ----

namespace {

// The request's resident (its id in the text) and record (the first
// number); nothing when either is missing.
std::shared_ptr<Citizen> CitizenOf(const ScreenRequest& r) {
  // A citizen is returned only if args is not empty; MakeHobby relies on this when it reads
  // args[0].
  return r.args.empty() || r.text.IsNullOrEmpty() ? nullptr : Map::GetCitizen(r.text);
}
const ProductData* ProductOf(const ScreenRequest& r, int32_t type) {
  // The range is checked before narrowing, as 4294967297 could otherwise turn into id 1 and find
  // another product.
  if (r.args.empty() || r.args[0] < INT32_MIN || r.args[0] > INT32_MAX) return nullptr;
  const ProductData* p = ProductData::FindData(static_cast<int32_t>(r.args[0]));
  // The type must match too, so a pet's id in a vehicle request opens nothing.
  return p && p->type_ == type ? p : nullptr;
}

ScreenRegistry::FormRef MakeHobby(const ScreenRequest& r) {
  auto citizen = CitizenOf(r);
  if (!citizen || r.args[0] < INT32_MIN || r.args[0] > INT32_MAX) return nullptr;
  const auto& slots = Data::GetInstance().hobbyData().Slots();
  const int64_t id = r.args[0];
  // The id is used directly as a slot index, and a slot within the bounds may still be null.
  if (id < 0 || id >= static_cast<int64_t>(slots.size()) || !slots[static_cast<size_t>(id)]) return nullptr;
  return SubForm::Create<SubFormGetHobbySub>(citizen, slots[static_cast<size_t>(id)]);
}
ScreenRegistry::FormRef MakePet(const ScreenRequest& r) {
  auto citizen = CitizenOf(r);
  const ProductData* p = ProductOf(r, ProductData::TYPE::PET);
  return citizen && p ? SubForm::Create<SubFormGetPetSub>(*citizen, *p) : nullptr;
}
ScreenRegistry::FormRef MakeVehicle(const ScreenRequest& r) {
  auto citizen = CitizenOf(r);
  const ProductData* p = ProductOf(r, ProductData::TYPE::VEHICLE);
  return citizen && p ? SubForm::Create<SubFormGetVehicleSub>(*citizen, *p) : nullptr;
}

}  // namespace

// These names are the keys requests are matched by, so they must change together with the callers'
// text.
void RegisterResidentNoticeScreens() {
  ScreenRegistry::Register(String(u"SubFormGetHobbySub"), MakeHobby);
  ScreenRegistry::Register(String(u"SubFormGetPetSub"), MakePet);
  ScreenRegistry::Register(String(u"SubFormGetVehicleSub"), MakeVehicle);
}

}  // namespace ardel::game
