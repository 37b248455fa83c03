// The birth announcement: the house's residents read into the fields, the
// curtain over the view, the sparkle, the jingle, the rename button and the
// close by the back label.
#include "game/screens/weddings/SubFormNewBaby.h"

#include "game/data/CitizenTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/Key.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/services/PeopleScreenServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/weddings/WeddingFigure.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {
// Both are counted in updates. The sparkle is visible while the counter is between 30 and 129.
constexpr int32_t kSparkleStart = 30, kSparkleLife = 100;
}  // namespace

// No soft label is given here; the back label comes from the root keys of the layout at frame 35,
// and OnTouch relies on that.
SubFormNewBaby::SubFormNewBaby() : LayoutScreen(layout::kSubFormNewBaby, SOFT::NONE, SOFT::NONE) {
  // Uid 16 is the rename button in the layout, so this number must follow any change there.
  keyFocus_->firstFocusUid_ = 16;
  using Self = SubFormNewBaby;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {FAMILY_NAME, &Self::familyName_},
      {BABY_NAME, &Self::babyName_},
      {BABY_GENDER, &Self::babyGender_},
      {SEBS, &Self::citizenSebIdList_},
      {BODIES, &Self::citizenBodyImgIdList_},
      {ARMS, &Self::citizenArmImgIdList_},
      {HEADS, &Self::citizenHeadImgIdList_},
      {NAMES, &Self::citizenNameList_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormNewBaby::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  // Only the curtain is resized; every other element keeps the place the layout gave it.
  if (e.def->uid != 10) return;
  auto view = surface::GameView::GetInstance();
  // The layout gives the curtain 240 by 300, but it has to cover the whole view, so it is moved to
  // the origin and takes its size from the view at each draw.
  e.x = 0, e.y = 0;
  e.drawn.width = view->GetGameWidth() + 1, e.drawn.height = view->GetGameHeight();
}

void SubFormNewBaby::UpdateAnimation() {
  auto& sparkle = Elem(22);
  // Negative during the wait: the counter starts at 0, so the first call gives -30 and the 31st
  // gives 0.
  const int32_t age = sparkleCounter_ - kSparkleStart;
  if (age >= 0 && age < kSparkleLife) {
    const int32_t frames = LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::EFFECT, sparkle.sebId);
    sparkle.isVisible = true;
    // Each frame lasts two updates. With 12 frames, age 23 shows frame 11, and from age 24 on the
    // sprite rests on frame 0 until it is hidden, so the index never passes the last frame.
    sparkle.frame = age / 2 < frames ? age / 2 : 0;
  } else {
    sparkle.isVisible = false;
  }
  // The counter stops at 130, where age is 100 and the sparkle stays hidden.
  if (sparkleCounter_ < kSparkleStart + kSparkleLife) ++sparkleCounter_;
}

SubFormNewBabySub::SubFormNewBabySub(std::vector<std::shared_ptr<Citizen>> citizenList)
    : citizenList_(std::move(citizenList)) {
  InitNewBaby();
}

std::shared_ptr<Citizen> SubFormNewBabySub::Baby() const {
  for (const auto& c : citizenList_)
    if (c && c->IsAge(CitizenData::AGE::BABY)) return c;
  return nullptr;
}

// Run by the constructor and again after a rename, so it rebuilds the arrays instead of adding to
// them.
void SubFormNewBabySub::InitNewBaby() {
  int32_t n = 0;
  // This test has to match the one in the loop below, because the arrays get exactly n entries and
  // i runs up to n.
  for (const auto& c : citizenList_) n += c && !c->IsAge(CitizenData::AGE::BABY);
  citizenSebIdList_ = Array<int32_t>(n);
  citizenBodyImgIdList_ = Array<int32_t>(n);
  citizenArmImgIdList_ = Array<int32_t>(n);
  citizenHeadImgIdList_ = Array<int32_t>(n);
  citizenNameList_ = Array<String>(n);
  int32_t i = 0;
  for (const auto& c : citizenList_) {
    if (!c || c->IsAge(CitizenData::AGE::BABY)) continue;
    const WeddingFigure f = WeddingFigure::Everyday(*c);
    citizenSebIdList_[i] = f.sebId;
    citizenBodyImgIdList_[i] = f.bodyImgId;
    citizenArmImgIdList_[i] = f.armImgId;
    citizenHeadImgIdList_[i] = f.headImgId;
    citizenNameList_[i] = c->lastName_;
    familyName_ = c->familyName_;
    ++i;
  }
  // Without a baby the name and the sex keep the values they had.
  if (auto baby = Baby()) {
    babyName_ = baby->lastName_;
    const bool girl = baby->data_ && baby->data_->IsGender(CitizenData::GENDER::WOMAN);
    babyGender_ = LT(girl ? u"女の子" : u"男の子");
  }
}

bool SubFormNewBabySub::Init() {
  const bool r = SubFormNewBaby::Init();
  // OnTouch below closes the screen itself, with its own sound and Pop.
  IsCloseBySoftKeyModoru = false;
  return r;
}

bool SubFormNewBabySub::Update() {
  // The count equals 1 in a single update, so the jingle starts once.
  if (UpdateCount() == 1) GameSoundServices::Get()->PlayJingle(AppData::JingleNewBaby, 0, 20);
  SubFormNewBaby::Update();
  return true;
}

bool SubFormNewBabySub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_1) {
    if (auto baby = Baby()) {
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      // The rename may end after this screen or the citizen is gone. The callback therefore holds
      // both weakly and does nothing if either has vanished or the name is unchanged.
      std::weak_ptr<SubFormNewBabySub> self = std::static_pointer_cast<SubFormNewBabySub>(shared_from_this());
      std::weak_ptr<Citizen> renamed = baby;
      PeopleScreenServices::Get()->PushRename(this, *baby, [self, renamed](bool isChange) {
        auto screen = self.lock();
        auto c = renamed.lock();
        if (!isChange || !screen || !c) return;
        Friendship::UpdateGeneration(*c);
        Toast::Add(TOAST_RENAMED, screen.get());
        // The fields hold copies of the names, so they are read again to show the new one.
        screen->InitNewBaby();
      });
    }
  }
  return SubFormNewBaby::OnClick(keyId);
}

bool SubFormNewBabySub::OnTouch(KeyID keyId) {
  // Before frame 35 the label is not yet there, so an early tap does not close the announcement.
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU) {
    ScreenHost::PlaySe(AppData::SeCloseSubForm);
    Pop(false);
  }
  SubFormNewBaby::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
