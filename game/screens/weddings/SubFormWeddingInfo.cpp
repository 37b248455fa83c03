// The wedding hall screen: the pages of the town's halls, the booking with
// its money and reservation checks, the couple list's report, the details
// key and the page change.
#include "game/screens/weddings/SubFormWeddingInfo.h"

#include <algorithm>

#include "framework/base/NumberText.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/widgets/Key.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/map/services/MapServices.h"
#include "game/people/Requests.h"
#include "game/screens/facilities/FacilityScreens.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/weddings/SubFormCoupleList.h"
#include "game/screens/weddings/SubFormWedding.h"
#include "game/screens/weddings/WeddingFigure.h"
#include "game/state/AppData.h"
#include "game/state/Toast.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

namespace {
// Init registers the button under this key and OnClick tests for it, so both use the one constant.
constexpr auto kCoupleKey = RuDoviRediro::Key::ID::_1;

// Seats a hall keeps for one reservation.
int32_t ReserveRoom(const MapBuilding& hall) { return hall.IsPark() ? 2 : hall.VisitMax(); }
}  // namespace

std::vector<std::shared_ptr<MapBuilding>> WeddingHallsOf(const Map& map) {
  (void)map;
  std::vector<std::shared_ptr<MapBuilding>> halls;
  // The order of this list becomes the order of the pages. Null entries are dropped, so callers
  // can use each hall without a test.
  for (const auto& b : Map::GetAllBuildingList(false))
    if (b && b->IsWeddingHall()) halls.push_back(b);
  return halls;
}

SubFormWeddingInfo::SubFormWeddingInfo() : LayoutScreen(layout::kSubFormWeddingInfo, SOFT::MODORU, SOFT::DETAILS) {
  using Self = SubFormWeddingInfo;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {IS_WEDDING, &Self::isWedding_},
      {IS_NONE_COUPLE, &Self::isNoneCouple_},
      {COST, &Self::costText_},
      {CITIZEN_NAME, &Self::citizenName_},
      {PARTNER_NAME, &Self::partnerName_},
      {CITIZEN_SEB, &Self::citizenSebId_},
      {PARTNER_SEB, &Self::partnerSebId_},
      {CITIZEN_HEAD, &Self::citizenHeadImgId_},
      {CITIZEN_ARM, &Self::citizenArmImgId_},
      {CITIZEN_BODY, &Self::citizenBodyImgId_},
      {CITIZEN_TOP, &Self::citizenTop_},
      {PARTNER_HEAD, &Self::partnerHeadImgId_},
      {PARTNER_ARM, &Self::partnerArmImgId_},
      {PARTNER_BODY, &Self::partnerBodyImgId_},
      {PARTNER_TOP, &Self::partnerTop_},
      {WINDOW_TITLE, &Self::windowTitle_},
      {HALL_SEB, &Self::hallSebId_},
      {HALL_IMG, &Self::hallImgId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormWeddingInfo::Init() {
  const bool r = LayoutScreen::Init();
  RegisterKeyImage(kCoupleKey, layout::PACK::WINDOW, Res::RESWINDOW_IMG::NINE_SLICE_10_A, 130, 32, 30, 20, true, 30, 30,
                   true);
  return r;
}

bool SubFormWeddingInfo::Update() {
  // The title again only when the page, the page count or the flag changed.
  const int32_t key = isDispPageNumber_ && maxPage_ > 0 ? (pageNum_ + 1) * 10000 + maxPage_ : 0;
  // The key packs page and count into one number: page 2 of 3 gives 2 * 10000 + 3 = 20003, while 0
  // stands for a title without numbers. The null test makes sure the title is built the first time
  // even if the key has not changed.
  if (key != titleKey_ || windowTitle_.IsNull()) {
    titleKey_ = key;
    windowTitle_ = LT(u"結婚式場");
    if (key != 0) windowTitle_ = windowTitle_ + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  }
  return LayoutScreen::Update();
}

SubFormWeddingInfoSub::SubFormWeddingInfoSub(std::shared_ptr<Map> map,
                                             std::vector<std::shared_ptr<MapBuilding>> buildingList,
                                             const std::shared_ptr<MapBuilding>& building)
    : map_(std::move(map)), buildingList_(std::move(buildingList)) {
  // The search uses the member because the parameter was already moved from. The comparison is by
  // pointer; a hall that is not in the list, or none at all, opens the first page.
  const auto it = std::find(buildingList_.begin(), buildingList_.end(), building);
  pageNum_ = it == buildingList_.end() ? 0 : static_cast<int32_t>(it - buildingList_.begin());
  maxPage_ = static_cast<int32_t>(buildingList_.size());
  isDispPageButton_ = maxPage_ > 1;
  // Last, as it needs pageNum_ to find the hall.
  LoadPage();
}

// Gives null for an empty list or a page out of range, so every caller tests the result.
std::shared_ptr<MapBuilding> SubFormWeddingInfoSub::Hall() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(buildingList_.size())) return nullptr;
  return buildingList_[static_cast<size_t>(pageNum_)];
}

bool SubFormWeddingInfoSub::CanBook(const MapBuilding& hall) {
  // Both partners need a seat. A park counts as 2 and always passes the second test; another hall
  // must admit at least 2 visitors.
  return hall.reserveQueueList_.empty() && ReserveRoom(hall) >= 2;
}

void SubFormWeddingInfoSub::DropLeftoverReservations(MapBuilding& hall) {
  // The town and this screen reserve a hall for two at once; a wedding
  // follows only while both are there, in the town and still unmarried.
  auto services = Service<MapServices>::Get();
  // An empty queue also counts as leftover, which does no harm as there is nothing to remove. A
  // queue of 1 or 3 can never be a valid booking.
  bool leftover = hall.reserveQueueList_.size() != 2;
  for (const auto& q : hall.reserveQueueList_) {
    const auto c = q ? Map::GetCitizen(q->citizenId_) : nullptr;
    // One partner who is gone or already married spoils the booking for both.
    if (!c || (services && services->IsMarried(*c))) leftover = true;
  }
  if (!leftover) return;
  // Their walkers find no entry when they reach the hall, and leave.
  std::vector<String> ids;
  // The ids are copied first, because LeaveQueue is handed the very list that would otherwise be
  // walked.
  for (const auto& q : hall.reserveQueueList_)
    if (q) ids.push_back(q->citizenId_);
  for (const String& id : ids) hall.LeaveQueue(hall.reserveQueueList_, id);
  // Removes what has no id to leave by, namely null entries.
  hall.reserveQueueList_.clear();
}

void SubFormWeddingInfoSub::LoadPage() {
  cost_ = Requests::GetMarriedCost();
  costText_ = Comma(cost_);
  // Cleared first, since the page shown before may have been a booked one.
  isWedding_ = false;
  auto hall = Hall();
  const WeddingHallPicture picture = WeddingHallPicture::Of(hall ? hall->modelData_.get() : nullptr);
  hallSebId_ = picture.sebId, hallImgId_ = picture.imgId;
  // Must come before the count below, or a stale pair would be shown as a coming wedding.
  if (hall) DropLeftoverReservations(*hall);
  if (hall && hall->reserveQueueList_.size() == 2) {
    auto& q = hall->reserveQueueList_;
    auto a = q[0] ? Map::GetCitizen(q[0]->citizenId_) : nullptr;
    auto b = q[1] ? Map::GetCitizen(q[1]->citizenId_) : nullptr;
    if (a && b) {
      isWedding_ = true;
      const WeddingFigure fa = WeddingFigure::Dressed(*a), fb = WeddingFigure::Dressed(*b);
      citizenName_ = fa.name, partnerName_ = fb.name;
      citizenSebId_ = fa.sebId, partnerSebId_ = fb.sebId;
      citizenHeadImgId_ = fa.headImgId, citizenArmImgId_ = fa.armImgId, citizenBodyImgId_ = fa.bodyImgId;
      citizenTop_ = fa.topTint;
      partnerHeadImgId_ = fb.headImgId, partnerArmImgId_ = fb.armImgId, partnerBodyImgId_ = fb.bodyImgId;
      partnerTop_ = fb.topTint;
      // A booked hall needs no couple list, so coupleList_ and isNoneCouple_ keep their old
      // values. OnClick tests isWedding_ before it uses them.
      return;
    }
  }
  coupleList_ = map_ ? map_->GetPossibleMarryCoupleList() : std::vector<Couple>{};
  isNoneCouple_ = coupleList_.empty();
}

bool SubFormWeddingInfoSub::Update() {
  TurnPageByLeftRight();
  SubFormWeddingInfo::Update();
  return true;
}

void SubFormWeddingInfoSub::UpdatePage() {
  LoadPage();
  // The new page may offer other buttons than the last, so the focus starts afresh after the
  // fields are loaded.
  ResetKeyFocus(true);
  SubFormWeddingInfo::UpdatePage();
}

void SubFormWeddingInfoSub::Refuse(int32_t toast) {
  ScreenHost::PlaySe(AppData::SeWarn);
  Toast::Add(toast, this);
}

bool SubFormWeddingInfoSub::OnClick(KeyID keyId) {
  // The button does nothing on a booked page or when no couple could marry.
  if (keyId == kCoupleKey && !isWedding_ && !isNoneCouple_) {
    auto hall = Hall();
    // The queue may have changed since the page was loaded, so it is tidied again before CanBook
    // looks at it.
    if (hall) DropLeftoverReservations(*hall);
    if (!hall || AppData::GetInstance().GetMoney() < cost_) {
      Refuse(TOAST_NOT_ENOUGH_MONEY);
    } else if (!CanBook(*hall)) {
      // Another couple's reservation still holds the hall.
      Refuse(TOAST_HALL_IN_PREPARATION);
    } else {
      ScreenHost::PlaySe(AppData::SeClickAndOpen);
      // Remembered for the callback, so that the booking goes to the hall chosen here and does not
      // depend on the page shown when the list reports.
      choosing_ = hall;
      // Held weakly, because the list may report after this screen has gone.
      std::weak_ptr<SubFormWeddingInfoSub> self = std::static_pointer_cast<SubFormWeddingInfoSub>(shared_from_this());
      CommonScreenServices::Get()->PushAbove(
          *this, SubForm::Create<SubFormCoupleListSub>(coupleList_, [self](const Couple& couple) {
            if (auto screen = self.lock()) screen->Book(screen->choosing_, couple);
          }));
    }
  }
  return SubFormWeddingInfo::OnClick(keyId);
}

bool SubFormWeddingInfoSub::Book(const std::shared_ptr<MapBuilding>& hall, const Couple& couple) {
  // Nothing has been charged or reserved yet, so leaving here or at the next check has no effect
  // on the town.
  if (!hall || !couple.first || !couple.second) return false;
  // The hall may have been reserved while the list was open.
  DropLeftoverReservations(*hall);
  if (!CanBook(*hall)) {
    Refuse(TOAST_HALL_IN_PREPARATION);
    return false;
  }
  // The notice goes above this screen first, and the screen itself is removed at the end, so the
  // player is left with the notice.
  CommonScreenServices::Get()->PushAbove(*this, SubForm::Create<SubFormWeddingSub>(*couple.first, *couple.second));
  // The cost is widened to 64 bits before the sign is changed. It is the amount read by LoadPage,
  // the same one that was shown and compared with the money.
  AppData::GetInstance().AddMoney(-static_cast<int64_t>(cost_), true);
  // The two entries together make the queue of exactly 2 that LoadPage reads as a booked wedding;
  // one alone would be dropped as a leftover.
  hall->AddReserveQueue(couple.first->id_, CitizenData::TYPE::CITIZEN);
  hall->AddReserveQueue(couple.second->id_, CitizenData::TYPE::CITIZEN);
  Pop(false);
  return true;
}

bool SubFormWeddingInfoSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT1 && softId1_ == SOFT::DETAILS) {
    auto hall = Hall();
    if (hall && hall->pos_) {
      const int64_t index = Map::IndexOf(map_.get());
      // This screen closes only if the details screen was really opened. Otherwise, as with a hall
      // without a position, the key goes on to the base class.
      if (ScreenRegistry::PushAbove(*this, BuildingInfoScreen({hall->pos_->X, hall->pos_->Y, index}))) {
        Pop(false);
        return false;
      }
    }
  }
  SubFormWeddingInfo::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
