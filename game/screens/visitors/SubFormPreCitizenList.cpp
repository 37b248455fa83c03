// The applicants screen's fields class (the title with its page, the
// state chosen by whether the house has applicants) and its rules: the rows
// of the shown house, the move-in of the chosen group with one announcement
// a newcomer and the living bonus's notice, and declining every group.
#include "game/screens/visitors/SubFormPreCitizenList.h"

#include <algorithm>

#include "framework/io/runtime/Log.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/hud/SubFormCommand.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/people/PeopleRecords.h"
#include "game/people/Resident.h"
#include "game/people/services/MoveInServices.h"
#include "game/screens/items/ItemScreens.h"
#include "game/screens/rewards/SubFormGet.h"
#include "game/screens/services/ScreenHost.h"
#include "game/screens/visitors/SubFormInviteResult.h"
#include "game/screens/visitors/SubFormNewCitizen.h"
#include "game/screens/visitors/SubFormNewPreCitizen.h"
#include "game/screens/visitors/SubFormPreCitizenBook.h"
#include "game/screens/visitors/SubFormPreCitizenSatisfactionMax.h"
#include "game/state/AppData.h"
#include "game/state/services/ScreenRegistry.h"
#include "game/state/services/ScriptScreenServices.h"
#include "game/town/GameForm.h"

namespace ardel::game {

// Shows one empty house a page with the groups that have applied to it, and lets the player take
// in one group, decline them all or, when there are none, open the items for the house. The fields
// class binds its members to the layout's table; the rules class fills them from the house
// pageNum_ points at, on construction, on a page turn and after an item is used. Taking in or
// declining sets closing_ before the screen pops, so no further choice is acted on. The
// registration at the end makes the screen available by name and builds its list of houses.
SubFormPreCitizenList::SubFormPreCitizenList()
    : LayoutScreen(layout::kSubFormPreCitizenList, SOFT::MODORU, SOFT::COMMAND) {
  using Self = SubFormPreCitizenList;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {CITIZEN1_HEAD_IMG_ID_LIST, &Self::citizen1HeadImgIdList_},
      {CITIZEN1_LEVEL_LIST, &Self::citizen1LevelList_},
      {LIVING_BONUS_TEXT_LIST, &Self::livingBonusTextList_},
      {LAND_PRICE, &Self::landPrice_},
      {COMFORTABLE_LIVING, &Self::comfortableLiving_},
      {CITIZEN1_FUKIDASHI_LIST, &Self::citizen1FukidashiList_},
      {VIEW_GENELATION_COUNT_LIST, &Self::viewGenelationCountList_},
      {GENELATION_COUNT_LIST, &Self::genelationCountList_},
      {VIEW_CITIZEN2_LIST, &Self::viewCitizen2List_},
      {CITIZEN2_HEAD_IMG_ID_LIST, &Self::citizen2HeadImgIdList_},
      {HOUSE_IMG_ID_LIST, &Self::houseImgIdList_},
      {IS_LIST_ZERO, &Self::isListZero_},
      {HAS_LIST, &Self::hasList_},
      {TITLE, &Self::title_},
      {CITIZEN1_TINT_LIST, &Self::citizen1TintList_},
      {CITIZEN2_TINT_LIST, &Self::citizen2TintList_},
  };
  // clang-format on
  BindFields(*this, kFields);
  // Holds only for the plain fields class; the rules' constructor replaces it with the number of
  // houses.
  maxPage_ = 2;
}

bool SubFormPreCitizenList::Update() {
  TurnPageByLeftRight();
  // Derived on each update so the two states stay exact opposites; the rules need to set
  // isListZero_ alone.
  hasList_ = !isListZero_;
  String title = MyFormBase::LT(u"入居希望者");
  if (isDispPageNumber_ && maxPage_ > 0) {
    // pageNum_ counts from zero and the title from one, so the first of three houses reads "1 /
    // 3".
    title = title + String(u" ") + String::FromUtf8(std::to_string(pageNum_ + 1)) + String(u" / ") +
            String::FromUtf8(std::to_string(maxPage_));
  }
  if (title != title_) title_ = title;
  return LayoutScreen::Update();
}

SubFormPreCitizenListSub::SubFormPreCitizenListSub(std::shared_ptr<Map> map,
                                                   std::vector<std::shared_ptr<MapBuilding>> buildingList,
                                                   const std::shared_ptr<MapBuilding>& building)
    : map_(std::move(map)), buildingList_(std::move(buildingList)) {
  // Searches the member, since the parameter of nearly the same name has already been moved from.
  // A building that isn't in the list opens the first page; the third house gives pageNum_ 2.
  const auto at = std::find(buildingList_.begin(), buildingList_.end(), building);
  pageNum_ = at == buildingList_.end() ? 0 : static_cast<int32_t>(at - buildingList_.begin());
  maxPage_ = static_cast<int32_t>(buildingList_.size());
  InitPreCitizenList();
  // Run once here so that hasList_ and the title are right before the first regular update. It has
  // to follow the two steps above, which set maxPage_ and isListZero_.
  SubFormPreCitizenList::Update();
}

// Null when there are no houses or the page is out of range, so each caller tests the result
// before using it.
std::shared_ptr<MapBuilding> SubFormPreCitizenListSub::Shown() const {
  if (pageNum_ < 0 || pageNum_ >= static_cast<int32_t>(buildingList_.size())) return nullptr;
  return buildingList_[static_cast<size_t>(pageNum_)];
}

// Rebuilds the rows from nothing. Every array gets a fresh length of n, so no entry of the
// previous house survives, and a row without a second member keeps viewCitizen2List_ false.
// Without a house the arrays are empty and isListZero_ is true.
void SubFormPreCitizenListSub::InitPreCitizenList() {
  const auto house = Shown();
  const int32_t n = house ? static_cast<int32_t>(house->preCitizenList_.size()) : 0;
  citizen1HeadImgIdList_ = Array<int32_t>(n);
  citizen1NameList_ = Array<String>(n);
  citizen1LevelList_ = Array<int32_t>(n);
  citizen1FukidashiList_ = Array<String>(n);
  livingBonusTextList_ = Array<String>(n);
  viewGenelationCountList_ = Array<bool>(n);
  genelationCountList_ = Array<int32_t>(n);
  viewCitizen2List_ = Array<bool>(n);
  citizen2HeadImgIdList_ = Array<int32_t>(n);
  citizen2NameList_ = Array<String>(n);
  citizen2LevelList_ = Array<int32_t>(n);
  citizen2FukidashiList_ = Array<String>(n);
  houseImgIdList_ = Array<int32_t>(n);
  citizen1TintList_ = Array<int32_t>(n), citizen2TintList_ = Array<int32_t>(n);
  livingBonusList_.assign(static_cast<size_t>(n), MoveIn::LivingBonus{});
  isListZero_ = n == 0;
  if (!house) return;
  for (int32_t i = 0; i < n; ++i) {
    const auto& group = house->preCitizenList_[static_cast<size_t>(i)];
    // A null group gives a row with no people. The first member fills the citizen1 fields and any
    // later one the citizen2 fields, so a row has room for two.
    for (int32_t m = 0; !group.IsNull() && m < group.Length(); ++m) {
      if (!group[m]) continue;
      const Citizen& c = *group[m];
      const int32_t head = c.data_ ? c.data_->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, c.age_) : 0;
      const String balloon = c.citizenPersonalityData_ ? c.citizenPersonalityData_->movingFukidashi_ : String();
      const int32_t tint = CitizenData::FigureTint(c.id_, c.age_);
      if (m == 0) {
        citizen1HeadImgIdList_[i] = head;
        citizen1TintList_[i] = tint;
        citizen1NameList_[i] = Resident::GetName(c);
        citizen1LevelList_[i] = c.GetLevel();
        citizen1FukidashiList_[i] = balloon;
        genelationCountList_[i] = c.generationCount_;
        // A first generation goes unmarked: a count of 1 stays hidden, 2 and above are shown.
        viewGenelationCountList_[i] = c.generationCount_ >= 2;
      } else {
        viewCitizen2List_[i] = true;
        citizen2HeadImgIdList_[i] = head;
        citizen2TintList_[i] = tint;
        citizen2NameList_[i] = Resident::GetName(c);
        citizen2LevelList_[i] = c.GetLevel();
        citizen2FukidashiList_[i] = balloon;
      }
    }
    // The row index is also the group's place in the house's list, which is what the bonus and
    // later MoveIn::Accept go by; rows must not be sorted or filtered on their own.
    const MoveIn::LivingBonus bonus = MoveIn::GetLivingBonus(*house, i);
    livingBonusList_[static_cast<size_t>(i)] = bonus;
    livingBonusTextList_[i] = AppData::GetPropertyString(
        bonus.type_ == MoveIn::LIVING_BONUS_TYPE::PTS ? AppData::PROPERTY_TYPE::PTS4 : AppData::PROPERTY_TYPE::MONEY,
        bonus.value_);
    // The house the group would live in: the lead's old one, else the
    // empty house's lived-in model.
    int32_t modelId = !group.IsNull() && group.Length() > 0 && group[0] ? group[0]->houseModelDataIdWhenLeft_ : -1;
    // -1 stands for no model. A lead with no former house falls back to the rebuilding model of
    // the chip at the house's cell, and if that is -1 too, or its data isn't found, the picture id
    // is 0.
    if (modelId == -1 && map_ && house->pos_) {
      const ChipModelData* top = map_->GetChip(house->pos_->X, house->pos_->Y).GetTopModel();
      modelId = top ? top->rebuildingModelId_ : -1;
    }
    const ChipModelData* model = modelId == -1 ? nullptr : ChipModelData::FindData(modelId);
    houseImgIdList_[i] = model ? model->GetImageId() : 0;
  }
  landPrice_ = house->GetBonus(ChipModel::BONUS::LAND_PRICE);
  comfortableLiving_ = house->GetBonus(ChipModel::BONUS::COMFORTABLE_LIVING);
}

// Drawn only while it or its own command pop-up is on top.
void SubFormPreCitizenListSub::Draw(Graphics& g) {
  // The pop-up pushes this screen off the top, so without this test the screen would vanish behind
  // its own commands. The null check comes first because commandSub_ is empty until OnTouch opens
  // one.
  const bool commandTop = commandSub_ != nullptr && surface::ScreenHostServices::Get()->TopForm() == commandSub_;
  if (IsTopForm() || commandTop) SubFormPreCitizenList::Draw(g);
}

// The rows come first, so that the page change and the list's restart work with the new house's
// count and not the old one's.
void SubFormPreCitizenListSub::UpdatePage() {
  InitPreCitizenList();
  SubFormPreCitizenList::UpdatePage();
  InitScrollList(-1, -1, -1);
}

// `id` is the row chosen. Returns true only when the group was accepted and the screen is closing;
// a refusal by MoveIn::Accept leaves the screen open and the player free to choose again.
bool SubFormPreCitizenListSub::MoveInGroup(int32_t id) {
  const auto house = Shown();
  if (closing_ || !house || !map_) return false;
  // Weak, so the announcement callback doesn't keep this screen alive; if it has gone by then,
  // nothing is pushed.
  std::weak_ptr<FormBase> self = shared_from_this();
  MoveIn::Screens screens;
  // Each announcement goes directly above this screen, so a pair's first
  // newcomer is announced first.
  screens.announce = [self](const std::shared_ptr<Citizen>& member, std::function<void()> arrived) {
    auto screen = SubForm::Create<SubFormNewCitizenSub>(member, std::move(arrived));
    if (auto opener = self.lock()) opener->Push(screen);
  };
  // The living bonus's notice lies on the town, below every screen opened here.
  screens.reward = [](int32_t type, int64_t amount) {
    // The registered reward screen is used when its maker exists, a GameForm is current and the
    // maker returns a form, which it may decline to do. If one of these fails, the script screens'
    // service shows the reward instead.
    const ScreenRequest request = PropertyRewardScreen(type, amount);
    const ScreenRegistry::Maker maker = ScreenRegistry::Find(request.name);
    if (maker && GameForm::current_ != nullptr) {
      if (auto notice = maker(request)) {
        GameForm::current_->Push(notice);
        return;
      }
    }
    ScriptScreenServices::Get()->PushPropertyReward(type, amount);
  };
  if (!MoveIn::Accept(map_, *house, id, screens)) return false;
  // Set only after Accept has succeeded, and before Pop, so a second selection is turned back by
  // the test at the top.
  closing_ = true;
  Pop(false);
  return true;
}

bool SubFormPreCitizenListSub::OnSelectedScrollList(int32_t id) {
  MoveInGroup(id);
  SubFormPreCitizenList::OnSelectedScrollList(id);
  return false;
}

bool SubFormPreCitizenListSub::OnClick(KeyID keyId) {
  const auto house = Shown();
  // Decline needs at least one group and the item key needs none, so the two branches can't both
  // apply to the same house.
  if (keyId == KEY_DECLINE && house && map_ && !closing_ && !house->preCitizenList_.empty()) {
    house->RemoveAllPreCitizens(*map_);
    closing_ = true;
    Pop(false);
  } else if (keyId == KEY_ITEM && house && house->pos_ && !closing_ && house->preCitizenList_.empty()) {
    // The items for the house (its cell on its map); after each one used
    // the rows are built again, so the land price and comfort are the new.
    const int64_t index = Map::IndexOf(map_.get());
    ScreenRequest request = ItemListForBuildingScreen(house->pos_->X, house->pos_->Y, index);
    std::weak_ptr<SubFormPreCitizenListSub> self =
        std::static_pointer_cast<SubFormPreCitizenListSub>(shared_from_this());
    // Holds the screen weakly, as the item list may answer after this screen has closed.
    request.answer = [self](const std::vector<int64_t>&, const String&) {
      if (auto screen = self.lock()) screen->InitPreCitizenList();
    };
    ScreenRegistry::MakeAndPush(request);
  }
  return SubFormPreCitizenList::OnClick(keyId);
}

// The left soft key while it offers the commands: the house's command
// pop-up, which closes this screen when it reports back.
bool SubFormPreCitizenListSub::OnTouch(KeyID keyId) {
  // MAX means the key has no label set for the moment, in which case the default one counts; the
  // pop-up opens only if the result is COMMAND.
  const SOFT left = softId1_ == SOFT::MAX ? defaultSoftId1_ : softId1_;
  if (keyId == KeyID::SOFT1 && left == SOFT::COMMAND && !closing_) {
    if (const auto house = Shown()) {
      // This screen keeps the pop-up in commandSub_, so a strong pointer in the pop-up's callback
      // could tie the two together and keep both alive.
      std::weak_ptr<SubFormPreCitizenListSub> weak =
          std::static_pointer_cast<SubFormPreCitizenListSub>(shared_from_this());
      commandSub_ = SubFormCommandSub::Open(*this, SubForm::Create<SubFormCommandSub>(house, [weak] {
        if (auto screen = weak.lock()) screen->Pop(false);
      }));
    }
  }
  SubFormPreCitizenList::OnTouch(keyId);
  return false;
}

// Up from the button below the list lands on the list's last row.
void SubFormPreCitizenListSub::OnChangedKeyFocus(const KeyFocusRect& keyFocusRect) {
  SubFormPreCitizenList::OnChangedKeyFocus(keyFocusRect);
  // Acts only when the focus reached the list by the up key; arriving another way keeps the row
  // the base class chose.
  if (KeyFocus_().keyId_ != KeyID::UP || keyFocusRect.uId_ != UID_LIST || keyFocusRect.scrollList_ == nullptr) return;
  ScrollList& list = *keyFocusRect.scrollList_;
  // Scrolls first, so that the last row is in view when it takes the focus; the update then
  // applies the change.
  list.GotoScrollEnd();
  list.SetKeyFocusLast();
  list.UpdateKeyFocus(true);
}

namespace {
// The program's move-in: a group that applies waits at its house, in the
// house's list, until the player taps the house and chooses on the
// applicants screen.
class ApplicantsWait : public MoveInServices {
 public:
  void OnApplied(Map&, MapBuilding&) override {}
};
}  // namespace

void RegisterMoveInScreens() {
  RegisterInviteResultScreens();
  RegisterNewCitizenScreens();
  RegisterSatisfactionMaxScreens();
  RegisterNewPreCitizenScreens();
  RegisterPreCitizenBookScreens();
  // Calling this again keeps the service already installed, while a different one, or none, is
  // replaced by ApplicantsWait.
  if (!std::dynamic_pointer_cast<ApplicantsWait>(Service<MoveInServices>::Installed()))
    Service<MoveInServices>::Install(std::make_shared<ApplicantsWait>());
  // Returns null when no building with model data was tapped, so the one asking must be ready to
  // get no form.
  ScreenRegistry::Register(u"SubFormPreCitizenListSub", [](const ScreenRequest& r) -> ScreenRegistry::FormRef {
    auto [map, building] = ScreenHost::Get()->TappedBuilding(r);
    if (!building || !building->modelData_) return nullptr;
    // The pages: every empty house of the map, in the map's order.
    std::vector<std::shared_ptr<MapBuilding>> houses;
    for (const auto& b : map->GetBuildingList(false)) {
      if (b && b->modelData_ && b->modelData_->IsModelCategory(ChipModelData::CATEGORY::EMPTY_HOUSE))
        houses.push_back(b);
    }
    // Ensures the tapped house is among the pages, so the constructor's search finds it and the
    // screen opens there. The test has to come before `houses` is moved away.
    if (std::find(houses.begin(), houses.end(), building) == houses.end()) {
      stage::util::Log::HostLog(u"PreCitizenList: the tapped house is no empty house");
      return nullptr;
    }
    return SubForm::Create<SubFormPreCitizenListSub>(map, std::move(houses), building);
  });
}

}  // namespace ardel::game
