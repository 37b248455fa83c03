// The renaming of a resident: its fields, the press pictures, the balloon
// chosen for show, the two names typed in the text-entry panel (the family
// name refused while locked) and the decide key writing both.
#include "game/screens/residents/SubFormCitizenRename.h"

#include "framework/app/Canvas.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/text/Language.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/forms/layout/Res.h"
#include "game/forms/widgets/Random.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"

namespace ardel::game {

SubFormCitizenRename::SubFormCitizenRename() : LayoutScreen(layout::kSubFormCitizenRename, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormCitizenRename;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {FAMILY_NAME, &Self::familyName_},
      {LAST_NAME, &Self::lastName_},
      {SEB, &Self::citizenSebId_},
      {HEAD, &Self::citizenHeadImgId_},
      {BODY, &Self::citizenBodyImgId_},
      {TOP, &Self::citizenTop_},
      {ARM, &Self::citizenArmImgId_},
      {IS_LOCK, &Self::isFamilyNameLock_},
      {IS_BABY, &Self::isBaby_},
      {BALLOON, &Self::balloonText_},
  };
  // clang-format on
  BindFields(*this, kFields);
  static const char16_t* const kLines[] = {u"かっこいい名前がいいな", u"ステキな名前を期待します", u"わくわく",
                                           u"どんな名前になるかな"};
  // The bounds are the first and last index of kLines, so a change in the number of lines needs
  // the upper bound changed too.
  balloonText_ = LT(kLines[RuDoviRediro::Random::Get(0, 3)]);
}

bool SubFormCitizenRename::Init() {
  // The base's result is kept and returned, but the press pictures are registered whatever it is.
  const bool ok = LayoutScreen::Init();
  using R = Res::RESWINDOW_IMG;
  RegisterKeyImage(KEY_FAMILY, layout::PACK::WINDOW, R::NINE_SLICE_18_A, 104, 24, 10, 10, true, 30, 30, true);
  RegisterKeyImage(KEY_GIVEN, layout::PACK::WINDOW, R::NINE_SLICE_18_A, 104, 24, 10, 10, true, 30, 30, true);
  RegisterKeyImage(KEY_DECIDE, layout::PACK::WINDOW, R::BUTTON_01_A, 109, 30, 40, 10, true, -1, -1, true);
  return ok;
}

SubFormCitizenRenameSub::SubFormCitizenRenameSub(std::shared_ptr<Citizen> citizen, callback cb)
    : callback_(std::move(cb)), citizen_(std::move(citizen)) {
  // The names go into the form's own fields, and typing changes just those. The resident is
  // written when KEY_DECIDE is clicked, so leaving in another way keeps the old names.
  if (citizen_) {
    const Citizen& c = *citizen_;
    const MotionData* wait = Data::GetInstance().motionData().TryAt(MotionData::ID::WAIT);
    citizenSebId_ = wait ? wait->GetSebId(c.age_) : -1;
    if (c.data_) {
      c.data_->GetFigureImgIds(c.age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
      citizenTop_ = CitizenData::FigureTint(c.id_, c.age_);
    }
    // The names as they are offered again: without the entry's end mark.
    familyName_ = c.familyName_;
    lastName_ = c.lastName_;
    isBaby_ = c.IsAge(CitizenData::AGE::BABY);
    // Unlocked just for a first-generation resident who is not married; a married one, or one of a
    // later generation, keeps the family name.
    isFamilyNameLock_ = !(c.IsFirstGeneration() && !Friendship::IsMarried(c));
  }
  static const String kEnglish(u"en-US");
  // The match is exact: any code other than en-US, another English one included, goes to p1.
  GotoTimeLineFrame(stage::util::Language::GetLanguageCode() == kEnglish ? TimeLineEventId::p2 : TimeLineEventId::p1,
                    false);
}

bool SubFormCitizenRenameSub::Update() {
  SubFormCitizenRename::Update();
  return true;
}

namespace {
// The initial text offered to the entry: the name without its end mark.
String Offered(const String& name) {
  // Works on a copy in which a null name becomes an empty one; the erase drops the mark wherever
  // it occurs, not just at the end.
  std::u16string s = name.OrEmpty();
  std::erase(s, afw::panel::MainPanel::END_MARK);
  return String(s);
}
}  // namespace

bool SubFormCitizenRenameSub::OnClick(KeyID keyId) {
  // The panel answers later, when the form may be gone, so its callbacks hold the form weakly and
  // do nothing once it no longer exists. This needs the form to be owned by a shared_ptr.
  std::weak_ptr<SubFormCitizenRenameSub> weak = std::static_pointer_cast<SubFormCitizenRenameSub>(shared_from_this());
  if (keyId == KEY_FAMILY) {
    if (isFamilyNameLock_) {
      ScreenHost::PlaySe(AppData::SeWarn);
      Toast::Add(TOAST_LOCKED, this);
    } else {
      auto panel = std::make_shared<afw::panel::MainPanel>(LT(u"姓"), Offered(familyName_), NAME_LENGTH, 2, String());
      panel->Show(stage::ui::Canvas::GetInstance(), [weak, panel](const String& text) {
        if (auto self = weak.lock()) self->OnFamilyNameEntered(text);
      });
    }
  } else if (keyId == KEY_GIVEN) {
    auto panel = std::make_shared<afw::panel::MainPanel>(LT(u"名"), Offered(lastName_), NAME_LENGTH, 2, String());
    panel->Show(stage::ui::Canvas::GetInstance(), [weak, panel](const String& text) {
      if (auto self = weak.lock()) self->OnGivenNameEntered(text);
    });
  } else if (keyId == KEY_DECIDE) {
    if (citizen_) {
      citizen_->familyName_ = familyName_;
      citizen_->lastName_ = lastName_;
    }
    // Runs after the names are written and before the form is popped, so the callback finds the
    // new names on the resident. isChange_ turns true with an accepted entry, even one of the same
    // text.
    if (callback_) callback_(isChange_);
    Pop(false);
  }
  return SubFormCitizenRename::OnClick(keyId);
}

void SubFormCitizenRenameSub::OnFamilyNameEntered(const String& name) {
  // A null text leaves the name and isChange_ as they were. The lock is tested here as well as in
  // OnClick, so a locked name stays even if a text arrives.
  if (name.IsNull() || isFamilyNameLock_) return;
  familyName_ = name;
  isChange_ = true;
}

void SubFormCitizenRenameSub::OnGivenNameEntered(const String& name) {
  if (name.IsNull()) return;
  lastName_ = name;
  isChange_ = true;
}

}  // namespace ardel::game
