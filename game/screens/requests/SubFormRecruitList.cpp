// The job recruiting list's rules: the residents wanting a job, taken
// once; a page's shops, those not yet tried first and then by salary
// (a stable order otherwise), with the rate, the fee and its kind; the
// strip of the highlighted shop's work conditions; the choice refused for
// a shop tried or a fee not held, confirmed, paid and interviewed; and the
// list closed on a pass, rebuilt after either outcome.
#include "game/screens/requests/SubFormRecruitList.h"
#include "game/screens/requests/SidePaging.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "game/data/BuildingData.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/MotionTables.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/map/Building.h"
#include "game/map/ChipModel.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"
#include "game/state/Point.h"
#include "game/state/Toast.h"

namespace ardel::game {

namespace {
constexpr int32_t kToastInterviewed = 8;
constexpr int32_t kDialogInterview = 10;

// The history belongs to the building and holds resident ids, so a shop tried by one resident is
// still open to the resident on the next page.
bool Tried(const MapBuilding& b, const Citizen& c) {
  return std::find(b.recuruitHistory_.begin(), b.recuruitHistory_.end(), c.id_) != b.recuruitHistory_.end();
}
// The fee's point kind and amount (none: -1 and 0).
std::pair<int32_t, int32_t> FeeOf(MapBuilding& b) {
  auto m = b.GetChipModel();
  if (!m || !m->rankData_) return {-1, 0};
  return {m->rankData_->recruitPointId_, m->rankData_->recruitPoint_};
}
// The kind doubles as the index into pointList_. Null comes back for the -1 that FeeOf gives a
// shop without rank data, for a kind past the end and for an empty slot, so callers test the
// result and count a missing point as a balance of 0.
Point* RecruitFeePoint(int32_t kind) {
  auto& points = AppData::GetInstance().pointList_;
  return kind >= 0 && static_cast<size_t>(kind) < points.size() ? points[static_cast<size_t>(kind)].get() : nullptr;
}
// An empty parameter slot counts as 0. The index is not checked here; InitBottom passes 0 to 3.
int32_t ParamValue(const Citizen& c, int32_t p) {
  return c.param_[static_cast<size_t>(p)] ? c.param_[static_cast<size_t>(p)]->value_ : 0;
}
}  // namespace

// Each row ties a FIELD id, which the layout's elements refer to, to the member holding its value.
// A new field needs its id in the enum, a row here and an element that reads it.
SubFormRecruitList::SubFormRecruitList() : LayoutScreen(layout::kSubFormRecruitList, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormRecruitList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE, &Self::windowTitle_},
      {BASE_NAMES, &Self::buildingBaseNameList_},
      {NAMES, &Self::buildingNameList_},
      {GRAY_OUTS, &Self::isGrayOutList_},
      {RATES, &Self::successRateList_},
      {SALARIES, &Self::salalyList_},
      {POINT_ICONS, &Self::pointIconList_},
      {POINTS, &Self::pointList_},
      {POINTS_SHORT, &Self::pointShortList_},
      {CITIZEN_SEB, &Self::citizenSebId_},
      {CITIZEN_BODY, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {CITIZEN_ARM, &Self::citizenArmImgId_},
      {CITIZEN_HEAD, &Self::citizenHeadImgId_},
      {CITIZEN_NAME, &Self::citizenName_},
      {VIEW_BOTTOM, &Self::viewBottom_},
      {PARAM_FRAMES, &Self::paramResultFrames_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

void SubFormRecruitList::OnCreateScrollList(ScrollList& list, int32_t index) {
  (void)index;
  // The name array is still null when no page has been built, so its length is asked for only
  // after the null test. Five rows fit without a bar; a sixth brings it.
  const int32_t rows = buildingBaseNameList_.IsNull() ? 0 : buildingBaseNameList_.Length();
  list.SetEnableScrollBar(rows > SHOWN);
}

// Builds one page per resident with a recruit request, opens on the page of `citizen` and fills
// the rows. The callback is kept for Interview, which calls it after a pass and after a failure.
SubFormRecruitListSub::SubFormRecruitListSub(Citizen& citizen, std::vector<std::shared_ptr<MapBuilding>> buildingList,
                                             std::function<void()> callback)
    : callback_(std::move(callback)), buildingList_(std::move(buildingList)) {
  // Sorting and row building dereference each shop without a test, so null entries have to go
  // first.
  buildingList_.erase(std::remove(buildingList_.begin(), buildingList_.end(), nullptr), buildingList_.end());
  for (const auto& c : Map::GetAllCitizenList()) {
    if (!c) continue;
    for (const CitizenRequest& r : Requests::GetRequestList(*c))
      if (r.type_ == CitizenRequest::TYPE::RECRUIT) {
        citizenList_.push_back(c);
        break;
      }
  }
  const auto at = std::find_if(citizenList_.begin(), citizenList_.end(),
                               [&](const std::shared_ptr<Citizen>& c) { return c.get() == &citizen; });
  // The resident asked for is given a page even when it has no request now.
  if (at == citizenList_.end()) {
    if (auto self = Map::GetCitizen(citizen.id_)) citizenList_.insert(citizenList_.begin(), self);
  }
  const auto found = std::find_if(citizenList_.begin(), citizenList_.end(),
                                  [&](const std::shared_ptr<Citizen>& c) { return c.get() == &citizen; });
  // The search compares addresses. If it finds nothing the page falls back to 0, which is also
  // where a resident inserted just above stands.
  pageNum_ = found == citizenList_.end() ? 0 : static_cast<int32_t>(found - citizenList_.begin());
  maxPage_ = std::max<int32_t>(1, static_cast<int32_t>(citizenList_.size()));
  isDispPageNumber_ = maxPage_ > 1;
  InitRecruitList();
}

int32_t SubFormRecruitListSub::GetSuccessRatio(const MapBuilding& building, const Citizen& citizen,
                                               bool zeroWhenInvalid) {
  if (zeroWhenInvalid && Tried(building, citizen)) return 0;
  return Requests::GetRecruitSuccessRate(citizen, Citizen::RECRUIT_TYPE::MANUAL, building);
}

// Gives null for an empty list or a page number out of range. The pointer is borrowed from
// citizenList_, which keeps the resident alive.
Citizen* SubFormRecruitListSub::PageCitizen() const {
  return pageNum_ >= 0 && pageNum_ < static_cast<int32_t>(citizenList_.size())
             ? citizenList_[static_cast<size_t>(pageNum_)].get()
             : nullptr;
}

void SubFormRecruitListSub::InitRecruitList() {
  String title = LT(u"面接できるお店");
  // pageNum_ counts from 0 and the title from 1, so page index 1 of 3 reads "2 / 3".
  if (isDispPageNumber_) title = title + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (!(title == windowTitle_)) windowTitle_ = title;
  Citizen* r = PageCitizen();
  if (!r) return;
  if (r->data_) {
    r->data_->GetFigureImgIds(r->age_, citizenHeadImgId_, citizenBodyImgId_, citizenArmImgId_);
    citizenTop_ = CitizenData::FigureTint(r->id_, r->age_);
  }
  citizenSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(r->age_);
  citizenName_ = Resident::GetName(*r);
  // This reorders buildingList_ itself, so it must come before the arrays are filled: row i, and
  // the id a selection brings, stand for buildingList_[i]. An untried shop paying 20 comes before
  // a tried one paying 50; among untried shops 50 comes before 20.
  std::stable_sort(buildingList_.begin(), buildingList_.end(),
                   [r](const std::shared_ptr<MapBuilding>& a, const std::shared_ptr<MapBuilding>& b) {
                     const bool ta = Tried(*a, *r), tb = Tried(*b, *r);
                     if (ta != tb) return !ta;
                     return a->GetSalary() > b->GetSalary();
                   });
  const auto n = static_cast<int32_t>(buildingList_.size());
  buildingBaseNameList_ = Array<String>(n), buildingNameList_ = Array<String>(n);
  isGrayOutList_ = Array<bool>(n), pointShortList_ = Array<bool>(n);
  successRateList_ = Array<int32_t>(n), salalyList_ = Array<int32_t>(n);
  pointIconList_ = Array<int32_t>(n), pointList_ = Array<int32_t>(n);
  for (int32_t i = 0; i < n; ++i) {
    MapBuilding& b = *buildingList_[static_cast<size_t>(i)];
    buildingBaseNameList_[i] = b.GetBaseName();
    buildingNameList_[i] = b.name_;
    isGrayOutList_[i] = Tried(b, *r);
    // Passing false keeps the computed rate on the rows of shops already tried, where true would
    // give 0.
    successRateList_[i] = GetSuccessRatio(b, *r, false);
    salalyList_[i] = b.GetSalary();
    const auto [kind, fee] = FeeOf(b);
    const Point* p = RecruitFeePoint(kind);
    // A shop with no fee kind has -1, which is raised to 0 so that the icon frame is never
    // negative on this path.
    pointIconList_[i] = p && p->data_ ? p->data_->id_ : std::max(kind, 0);
    pointList_[i] = fee;
    // With no such point the balance counts as 0, so a fee of 0 is not short (0 < 0 is false)
    // while a fee of 10 is.
    pointShortList_[i] = (p ? p->value_ : 0) < fee;
  }
  InitBottom();
}

void SubFormRecruitListSub::InitBottom() {
  const ScrollList* list = List();
  const int32_t id = list ? list->GetSelectId(false) : -1;
  Citizen* r = PageCitizen();
  // The strip is shown only when a resident is on the page and the highlighted id names a shop;
  // without a list the id is -1. When hidden, the marks keep their last frames.
  viewBottom_ = r && id >= 0 && id < static_cast<int32_t>(buildingList_.size());
  if (!viewBottom_) return;
  const auto& model = buildingList_[static_cast<size_t>(id)]->modelData_;
  // Meeting the condition exactly is enough: a value of 40 against 40 gives frame 1, 39 gives
  // frame 3. A shop without model data gives 3 for the four marks.
  for (int32_t p = 0; p < 4; ++p) paramResultFrames_[p] = model && ParamValue(*r, p) >= model->GetWorkCond(p) ? 1 : 3;
}

bool SubFormRecruitListSub::Update() {
  InitBottom();
  // Read before the base update, so TurnPageBySideKeys is given the page this frame started on
  // even if the base class turns it.
  const int32_t before = PageNum();
  SubFormRecruitList::Update();
  TurnPageBySideKeys(*this, before, IsTopForm() && GetState() == STATE::STAY);
  return true;
}

void SubFormRecruitListSub::UpdatePage() {
  // The rows are rebuilt before the base class updates the page, so the bound fields already hold
  // the new page's values by then.
  InitRecruitList();
  SubFormRecruitList::UpdatePage();
}

bool SubFormRecruitListSub::OnSelectedScrollList(int32_t id) {
  SubFormEx::OnSelectedScrollList(id);
  if (id < 0 || id >= static_cast<int32_t>(buildingList_.size()) || !PageCitizen()) return false;
  const std::shared_ptr<MapBuilding> shop = buildingList_[static_cast<size_t>(id)];
  if (isGrayOutList_[id]) {
    ScreenHost::PlaySe(AppData::SeWarn);
    Toast::Add(kToastInterviewed, this);
    return false;
  }
  const Point* p = RecruitFeePoint(FeeOf(*shop).first);
  // The balance is read afresh, since pointShortList_ dates from the last rebuild. Holding exactly
  // the fee is enough.
  if ((p ? p->value_ : 0) < pointList_[id]) {
    Point::ExecuteUsePointError(this);
    return false;
  }
  // Copied for the dialog's callback, so the amount taken is the one checked here even if the rows
  // are rebuilt before the answer.
  const int32_t fee = pointList_[id];
  // The dialog holds the list weakly and so does not keep it alive; if the list is gone by the
  // time of the answer, no fee is taken and no interview starts. The shop is held strongly.
  std::weak_ptr<SubFormRecruitListSub> self = std::static_pointer_cast<SubFormRecruitListSub>(shared_from_this());
  CommonScreenServices::Get()->PushAbove(
      *this,
      SubForm::Create<SubFormDialogSub>(kDialogInterview, String(), [self, shop, fee](SubFormDialogSub::PUSH push) {
        auto list = self.lock();
        if (!list || push != SubFormDialogSub::PUSH::YES) return;
        // The point is looked up again rather than kept as a raw pointer while the dialog is open.
        // The fee goes before the interview starts, so a failed interview costs it too.
        if (Point* held = RecruitFeePoint(FeeOf(*shop).first)) held->AddValue(-fee);
        list->Interview(shop);
      }));
  return false;
}

void SubFormRecruitListSub::Interview(const std::shared_ptr<MapBuilding>& shop) {
  Citizen* r = PageCitizen();
  if (!r) return;
  std::weak_ptr<SubFormRecruitListSub> self = std::static_pointer_cast<SubFormRecruitListSub>(shared_from_this());
  Requests::StartRecruit(this, *r, Citizen::RECRUIT_TYPE::MANUAL, shop, false, [self](bool success) {
    auto list = self.lock();
    if (!list) return;
    if (success) list->Pop(false);
    // Runs after a failure as well as a pass, so that the order, the shades and the balance checks
    // are worked out again from the present state before the opener is told.
    list->UpdatePage();
    if (list->callback_) list->callback_();
  });
}

}  // namespace ardel::game
