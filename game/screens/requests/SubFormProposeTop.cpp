// The confession setup's rules: the pages of the places, the rate of the
// page (0 unless both are single, at most 100), the decide with its money
// test and charge, the scene's outcome counted and handed on, and the back
// key that reports nothing done.
#include "game/screens/requests/SubFormProposeTop.h"
#include "game/screens/requests/SidePaging.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/people/Resident.h"
#include "game/screens/requests/SubFormPropose.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {
// Runs the setup window: pages through the scene records, charges for the one decided on and
// passes the scene's outcome to the opener. InitProposeTop copies the record of pageNum_ into the
// fields the layout shows; it runs at construction, in each Update, after a page update and again
// just before the charge. OnClick takes the money and opens the scene above this form, and the
// scene's callback returns through OnSceneResult. That path and the back key both set done_ before
// they report, so the opener hears one result.
constexpr int32_t kToastMoneyShort = 2;
// The success count stops here: 998 becomes 999, and 999 stays 999.
constexpr int32_t kSuccessNumMax = 999;

// Page numbers serve directly as record ids, starting at 0.
const ProposeSceneData* SceneAt(int32_t page) {
  return page >= 0 ? Data::GetInstance().proposeSceneData().Find(page) : nullptr;
}
// Counts up to the first missing id, so the ids must run without a gap: 0, 1, 2 and 4 would give
// three pages.
int32_t SceneCount() {
  int32_t n = 0;
  while (SceneAt(n)) ++n;
  return n;
}
}  // namespace

SubFormProposeTop::SubFormProposeTop() : LayoutScreen(layout::kSubFormProposeTop, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormProposeTop;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::windowTitle_},
      {SUCCESS_RATE, &Self::successRate_},
      {CITIZEN_HEAD, &Self::citizenHeadImgId_},
      {CITIZEN_BODY, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {CITIZEN_ARM, &Self::citizenArmImgId_},
      {CITIZEN_NAME, &Self::citizenName_},
      {PARTNER_HEAD, &Self::partnerHeadImgId_},
      {PARTNER_BODY, &Self::partnerBodyImgId_},
      {PARTNER_TOP, &Self::partnerTop_},
      {PARTNER_ARM, &Self::partnerArmImgId_},
      {PARTNER_NAME, &Self::partnerName_},
      {COST, &Self::cost_},
      {COST_COLOR, &Self::costColor_},
      {SCENE_NAME, &Self::proposeSceneName_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormProposeTop::Init() {
  const bool r = LayoutScreen::Init();
  using W = layout::PACK;
  // The picture and the 101 by 23 size are those of the decide button's pressed state in the
  // layout, so change them together.
  RegisterKeyImage(KEY_DECIDE, W::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_08_A, 101, 23, 0, 0, true, -1, -1, true);
  return r;
}

SubFormProposeTopSub::SubFormProposeTopSub(std::shared_ptr<Citizen> citizen, std::shared_ptr<Citizen> partner,
                                           int32_t successRate, Callback callback)
    : citizen_(std::move(citizen)),
      partner_(std::move(partner)),
      baseSuccessRate_(successRate),
      callback_(std::move(callback)) {
  // Stands only if there is no scene record; otherwise InitProposeTop replaces it with the page's
  // rate.
  successRate_ = successRate;
  if (citizen_ && citizen_->data_) {
    citizen_->data_->GetFigureImgIds(citizen_->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
    citizenTop_ = CitizenData::FigureTint(citizen_->id_, citizen_->age_);
  }
  if (partner_ && partner_->data_) {
    partner_->data_->GetFigureImgIds(partner_->age_, partnerHeadImgId_, partnerBodyImgId_, partnerArmImgId_);
    partnerTop_ = CitizenData::FigureTint(partner_->id_, partner_->age_);
  }
  if (citizen_) citizenName_ = Resident::GetName(*citizen_);
  if (partner_) partnerName_ = Resident::GetName(*partner_);
  pageNum_ = 0;
  // Needed before InitProposeTop, which writes the page count into the title.
  maxPage_ = SceneCount();
  InitProposeTop();
}

void SubFormProposeTopSub::InitProposeTop() {
  // Both remembered values start at -1, so the first call always makes the title. Page 0 of 3
  // reads "告白 1 / 3"; without scenes the numbers are left out.
  if (pageNum_ != titlePage_ || maxPage_ != titlePages_) {
    titlePage_ = pageNum_;
    titlePages_ = maxPage_;
    String title = LT(u"告白");
    if (maxPage_ > 0) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
    if (!(title == windowTitle_)) windowTitle_ = title;
  }
  const ProposeSceneData* s = SceneAt(pageNum_);
  if (!s) return;
  if (!(proposeSceneName_ == s->name_)) proposeSceneName_ = s->name_;
  proposeSceneImgId_ = s->imgId_;
  // All pages share the one picture element, uid 4 in the layout, and only its image is exchanged.
  Elem(4).imageId = s->imgId_;
  cost_ = s->cost_;
  // Money equal to the cost is enough and stays black, which matches the test in OnClick.
  costColor_ = AppData::GetInstance().GetMoney() < cost_ ? 0xFF0000 : 0x000000;
  const bool single = citizen_ && partner_ && Friendship::IsSingle(*citizen_) && Friendship::IsSingle(*partner_);
  // A base of 70 with a place bonus of 45 makes 115 and is cut to 100. A missing citizen counts as
  // not single and gives 0.
  successRate_ = single ? std::min(baseSuccessRate_ + s->successRate_, 100) : 0;
}

bool SubFormProposeTopSub::Init() {
  const bool r = SubFormProposeTop::Init();
  // OnTouch handles the back key itself, so that the opener gets RESULT::NONE.
  IsCloseBySoftKeyModoru = false;
  return r;
}

bool SubFormProposeTopSub::Update() {
  InitProposeTop();
  if (UpdateCount() == 1) GameSoundServices::Get()->PlayBgm(AppData::BgmPropose, true);
  // Read before the base Update, so the side key helper gets the page as it stood when the frame
  // began.
  const int32_t before = PageNum();
  SubFormProposeTop::Update();
  TurnPageBySideKeys(*this, before, IsTopForm() && GetState() == STATE::STAY);
  return true;
}

void SubFormProposeTopSub::UpdatePage() {
  SubFormProposeTop::UpdatePage();
  InitProposeTop();
}

bool SubFormProposeTopSub::OnClick(KeyID keyId) {
  if (keyId != KEY_DECIDE || done_) return SubFormProposeTop::OnClick(keyId);
  const ProposeSceneData* s = SceneAt(pageNum_);
  if (!s || !citizen_ || !partner_) return SubFormProposeTop::OnClick(keyId);
  // Brings cost_ and successRate_ up to date for the page being decided, as both are used below.
  InitProposeTop();
  AppData& app = AppData::GetInstance();
  if (cost_ >= 1) {
    if (app.GetMoney() < cost_) {
      ScreenHost::PlaySe(AppData::SeWarn);
      Toast::Add(kToastMoneyShort, this);
      // Leaves without a charge and with done_ still false, so the player can turn to another
      // place.
      return SubFormProposeTop::OnClick(keyId);
    }
    app.AddMoney(-static_cast<int64_t>(cost_), true);
  }
  // A weak pointer keeps the scene's callback from holding this form alive; if the form is gone by
  // then, the result is dropped.
  std::weak_ptr<SubFormProposeTopSub> self = std::static_pointer_cast<SubFormProposeTopSub>(shared_from_this());
  auto scene = SubForm::Create<SubFormProposeSub>(successRate_, *s, citizen_, partner_, [self](int32_t result) {
    if (auto top = self.lock()) top->OnSceneResult(result);
  });
  CommonScreenServices::Get()->PushAbove(*this, scene);
  return SubFormProposeTop::OnClick(keyId);
}

void SubFormProposeTopSub::OnSceneResult(int32_t result) {
  if (done_) return;
  // Set before the callback and the Pop, so a later result or back key does nothing more.
  done_ = true;
  AppData& app = AppData::GetInstance();
  if (result == RESULT::SUCCESS)
    app.SetSaveI(AppData::SAVEI_PROPOSE_SUCCESS_NUM,
                 std::min(app.SaveI(AppData::SAVEI_PROPOSE_SUCCESS_NUM) + 1, kSuccessNumMax));
  if (callback_) callback_(result);
  Pop(false);
}

bool SubFormProposeTopSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU && !done_) {
    done_ = true;
    if (callback_) callback_(RESULT::NONE);
    Pop(false);
  }
  SubFormProposeTop::OnTouch(keyId);
  return false;
}

void SubFormProposeTopSub::OnFinish() {
  GameSoundServices::Get()->UpdateGameBgm();
  SubFormProposeTop::OnFinish();
}

}  // namespace ardel::game
