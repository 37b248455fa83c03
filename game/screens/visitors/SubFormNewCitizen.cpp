// The new resident announcement's fields class and its rules: the
// newcomer's figure, name and sex, its place in the town's population, a
// crowd of up to ten residents drawn at random in their happy motion, the
// rename through the name entry, and the close that runs the opener's
// callback while the announcement is still on the stack.
#include "game/screens/visitors/SubFormNewCitizen.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "framework/io/runtime/Log.h"
#include "game/data/CitizenTables.h"
#include "game/data/LibRandom.h"
#include "game/data/MotionTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/map/Map.h"
#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {
// Builds the announcement as a snapshot of the newcomer and a random crowd, then keeps only the
// crowd's animation and the newcomer's name up to date. The constructor fills the bound fields,
// and each Update advances the private frameList_ counters and derives the frames shown from them.
// Renaming goes out through PeopleScreenServices and comes back in a callback that rereads the
// name. Closing goes through OnTouch, where closed_ keeps the opener's callback from running
// twice.
int32_t PartOf(const Citizen& c, int32_t part) { return c.data_ ? c.data_->GetImgId(part, c.age_) : 0; }
int32_t MotionOf(int32_t motion, int32_t age) { return MotionData::GetData(motion).GetSebId(age); }
}  // namespace

SubFormNewCitizen::SubFormNewCitizen() : LayoutScreen(layout::kSubFormNewCitizen, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormNewCitizen;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NEW_HEAD, &Self::newCitizenHeadImgId_},
      {NEW_BODY, &Self::newCitizenBodyImgId_},
      {NEW_TOP, &Self::newCitizenTop_},
      {NEW_ARM, &Self::newCitizenArmImgId_},
      {NEW_NAME, &Self::newCitizenName_},
      {NEW_GENDER, &Self::newCitizenGender_},
      {TOTAL, &Self::totalCitizenNum_},
      {VIEW_LIST, &Self::viewCitizenList_},
      {HEAD_LIST, &Self::citizenHeadImgIdList_},
      {ARM_LIST, &Self::citizenArmImgIdList_},
      {BODY_LIST, &Self::citizenBodyImgIdList_},
      {TOP_LIST, &Self::citizenTopList_},
      {FRAME_LIST, &Self::citizenFrameList_},
      {SEB_LIST, &Self::citizenSebIdList_},
      {NEW_SEB, &Self::newCitizenSebId_},
      {IS_FIRST_GENERATION, &Self::isFirstGeneration_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

SubFormNewCitizenSub::SubFormNewCitizenSub(std::shared_ptr<Citizen> newCitizen, callback cb)
    : callback_(std::move(cb)), newCitizen_(std::move(newCitizen)) {
  // Without a newcomer these fields keep their defaults, while the crowd below is still filled.
  if (newCitizen_) {
    const Citizen& c = *newCitizen_;
    newCitizenSebId_ = MotionOf(MotionData::ID::WAIT, c.age_);
    newCitizenHeadImgId_ = PartOf(c, CitizenData::IMG_ID_PARTS::HEAD);
    newCitizenBodyImgId_ = PartOf(c, CitizenData::IMG_ID_PARTS::BODY);
    newCitizenTop_ = CitizenData::FigureTint(c.id_, c.age_);
    newCitizenArmImgId_ = PartOf(c, CitizenData::IMG_ID_PARTS::ARM);
    const int32_t gender = c.GetGender();
    // A gender outside the text table leaves the default text in place instead of indexing past
    // its end.
    if (gender >= 0 && gender < static_cast<int32_t>(CitizenData::GENDER_TEXT.size()))
      newCitizenGender_ = String(CitizenData::GENDER_TEXT[static_cast<size_t>(gender)]);
    isFirstGeneration_ = c.IsFirstGeneration();
  }
  // The town's residents in random order: a fresh key each, sorted by the keys.
  std::vector<std::pair<int32_t, std::shared_ptr<Citizen>>> shuffled;
  for (const auto& c : Map::GetAllCitizenList()) shuffled.emplace_back(LibRandom::Random(INT_MAX), c);
  // Only the keys are compared; residents that drew equal keys keep their order from the town's
  // list.
  std::stable_sort(shuffled.begin(), shuffled.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // The newcomer is counted on top of the listed residents: a list of 12 shows 13, with ten of
  // them at most in the crowd.
  totalCitizenNum_ = static_cast<int32_t>(shuffled.size()) + 1;
  const int32_t n = GetMotionMaxFrame();
  for (int32_t i = 0; i < kCrowd && i < static_cast<int32_t>(shuffled.size()); ++i) {
    const auto& c = shuffled[static_cast<size_t>(i)].second;
    // A null entry leaves its slot hidden rather than being replaced by a later resident, so fewer
    // than ten may show.
    if (!c) continue;
    viewCitizenList_[i] = true;
    citizenSebIdList_[i] = MotionOf(MotionData::ID::HAPPY, c->age_);
    citizenBodyImgIdList_[i] = PartOf(*c, CitizenData::IMG_ID_PARTS::BODY);
    citizenTopList_[i] = CitizenData::FigureTint(c->id_, c->age_);
    citizenArmImgIdList_[i] = PartOf(*c, CitizenData::IMG_ID_PARTS::ARM);
    citizenHeadImgIdList_[i] = PartOf(*c, CitizenData::IMG_ID_PARTS::HEAD);
    // Random starting frames keep the crowd from moving in step. A sprite without frames gives n =
    // 0, and the tests avoid a modulo by zero.
    frameList_[i] = n > 0 ? LibRandom::Random(n) : 0;
    citizenFrameList_[i] = n > 0 ? frameList_[i] % n : 0;
  }
  InitNewCitizen();
}

// One sprite's frame count serves the whole crowd, although each resident's own sprite id depends
// on age.
int32_t SubFormNewCitizenSub::GetMotionMaxFrame() const {
  return LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::HUMAN, sebId10_);
}

// Shared by the constructor and the rename callback, so both take the name from the same source.
void SubFormNewCitizenSub::InitNewCitizen() {
  if (newCitizen_) newCitizenName_ = Resident::GetName(*newCitizen_);
}

// The flag is cleared after the base Init, so nothing set there can undo it. With it left on, the
// screen could close without passing through the callback in OnTouch.
bool SubFormNewCitizenSub::Init() {
  const bool ok = SubFormNewCitizen::Init();
  // The back soft key reaches OnTouch, which runs the callback first.
  IsCloseBySoftKeyModoru = false;
  return ok;
}

bool SubFormNewCitizenSub::Update() {
  const int32_t n = GetMotionMaxFrame();
  for (int32_t i = 0; i < kCrowd; ++i) {
    // The sum is made in 64 bits and wraps before INT_MAX, so the counter never overflows. The
    // frame shown is its remainder: with n = 8, a counter going from 7 to 8 shows frame 0.
    frameList_[i] = static_cast<int32_t>((static_cast<int64_t>(frameList_[i]) + 1) % INT_MAX);
    citizenFrameList_[i] = n > 0 ? frameList_[i] % n : 0;
  }
  // The equality test ties the jingle to a single value of the update counter; a range test would
  // restart it on later updates.
  if (update_ == 1) GameSoundServices::Get()->PlayJingle(AppData::JingleNewCitizen, 0, 20);
  SubFormNewCitizen::Update();
  return true;
}

bool SubFormNewCitizenSub::OnClick(KeyID keyId) {
  if (keyId == KEY_RENAME && newCitizen_) {
    // The rename answer may arrive after this screen is gone, so the lambda holds a weak pointer
    // and does nothing if the lock fails. shared_from_this needs the screen to be owned by a
    // shared_ptr already, so this cannot move into the constructor.
    std::weak_ptr<SubFormNewCitizenSub> weak = std::static_pointer_cast<SubFormNewCitizenSub>(shared_from_this());
    PeopleScreenServices::Get()->PushRename(this, *newCitizen_, [weak](bool isChange) {
      auto screen = weak.lock();
      if (!screen || !isChange || !screen->newCitizen_) return;
      // Reached only for a confirmed change. The generation update runs before the name is read
      // again; the figure, sex and population number are not refreshed.
      Friendship::UpdateGeneration(*screen->newCitizen_);
      screen->InitNewCitizen();
    });
  }
  return SubFormNewCitizen::OnClick(keyId);
}

bool SubFormNewCitizenSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU && !closed_) {
    // Set before the callback, so a touch arriving while it runs, or before the screen has left
    // the stack, cannot start a second close.
    closed_ = true;
    ScreenHost::PlaySe(AppData::SeCloseSubForm);
    // Runs before Pop, so the opener's code still finds this screen on the stack; swapping the two
    // would change what it sees.
    if (callback_) callback_();
    Pop(false);
  }
  SubFormNewCitizen::OnTouch(keyId);
  return false;
}

void RegisterNewCitizenScreens() {
  ScreenRegistry::Register(u"SubFormNewCitizenSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    // An empty id skips the lookup and takes the same path as an unknown one: a log line and no
    // screen.
    auto citizen = r.text.IsNullOrEmpty() ? nullptr : Map::GetCitizen(r.text);
    if (!citizen) {
      stage::util::Log::HostLog(u"NewCitizen: no resident of that id");
      return nullptr;
    }
    // Copied out of the borrowed request, since the screen calls it much later, when the player
    // closes the announcement.
    auto notice = r.notice;
    return SubForm::Create<SubFormNewCitizenSub>(std::move(citizen), [notice] {
      if (notice) notice(true);
    });
  });
}

}  // namespace ardel::game
