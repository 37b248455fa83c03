// The new-game setup: the layout class's pickers and figure, and the rules
// that offer the maps, resident types and personalities, take the town's
// name and build the new town.
#include "game/main/SubFormGameStart.h"

#include <algorithm>
#include <exception>

#include "framework/app/Canvas.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/base/NumberText.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/LibRandom.h"
#include "game/data/TownData.h"
#include "game/forms/common/SubFormDialog.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/MapServices.h"
#include "game/state/AppData.h"
#include "game/state/HighScore.h"
#include "game/state/Loop.h"
#include "game/state/services/TownServices.h"

namespace ardel::game {

using surface::GameView;

// ---- the picker ----

int32_t ValuePicker::Wrap(int32_t value, int32_t count) {
  // One step past either end lands on the opposite end and not on a remainder: with count 5, -1
  // gives 4 and 5 gives 0, but 7 also gives 0. A count of 0 would turn -1 into -1 again, so Input
  // tests the count before it calls this.
  if (value < 0) return count - 1;
  if (value > count - 1) return 0;
  return value;
}

// counter holds how many updates in a row the picker has been held. A change from left to right
// with no release between them keeps the count, so the repeat goes on at its pace in the new
// direction.
bool ValuePicker::Input(int32_t direction, int32_t count) {
  if (direction == 0) {
    counter = 0;
    return false;
  }
  const int32_t old = counter;
  // The count goes back to 12 at its limit and does not overflow. INT32_MAX is odd and makes no
  // step, and 12 is even and makes one, so the rhythm of every second update is unbroken.
  counter = counter == INT32_MAX ? 12 : counter + 1;
  // Traced from a fresh hold: old 0 makes counter 1 and steps, counters 2 to 11 do nothing, then
  // 12, 14, 16 and so on step.
  const bool step = old == 0 || (counter >= 11 && counter % 2 == 0);
  if (step) value += direction;
  // The wrap runs on updates without a step too, so a value left outside a list that has become
  // shorter is brought back while the picker is held. The return value doesn't tell of that
  // change; DrawPicker compares the values to notice it. An empty list gives 0.
  value = count > 0 ? Wrap(value, count) : 0;
  return step;
}

// ---- the layout class ----

SubFormGameStart::SubFormGameStart() : LayoutScreen(layout::kSubFormGameStart) {
  mapIntro_ = LT(u"0");
  mapName_ = LT(u"0");
  // Update takes a balloon text of "0" as no text, so this starting value keeps the balloon hidden
  // until a personality supplies its line.
  preCitizenFukidashi_ = LT(u"0");
  using Self = SubFormGameStart;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {MAP_NAME_LIST, &Self::mapNameList_},
      {MAP_INTRO, &Self::mapIntro_},
      {MAP_NAME, &Self::mapName_},
      {HEAD_IMG, &Self::preCitizenHeadImgId_},
      {BODY_IMG, &Self::preCitizenBodyImgId_},
      {ARM_IMG, &Self::preCitizenArmImgId_},
      {HIGH_SCORE_TEXT, &Self::highScoreText_},
      {HAS_HIGH_SCORE, &Self::hasHighScoreList_},
      {MAP_NUMBER, &Self::mapNumberList_},
      {MAP_ICON, &Self::mapIconList_},
      {FUKIDASHI, &Self::preCitizenFukidashi_},
      {HAS_FUKIDASHI, &Self::hasFukidashi_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormGameStart::Init() {
  const bool result = LayoutScreen::Init();
  using W = layout::PACK;
  // The numbers are the keys that SubFormGameStartSub::OnClick tells apart: _6 starts the game on
  // p2, _1 opens the entry of the town's name. The layout gives the same 6 and 1 to the elements
  // 15 and 32.
  RegisterKeyImage(KeyID::_6, W::WINDOW, 35, 126, 28, 30, 0, true, 100, 32, true);
  RegisterKeyImage(KeyID::_1, W::WINDOW, 43, 176, 24, 10, 10, true, 30, 30, true);
  return result;
}

void SubFormGameStart::OnTimeLineEvent(int32_t eventId) {
  // The reset comes before the base class handles the event, so a focus set during that handling
  // is not thrown away.
  ResetKeyFocus(true);
  LayoutScreen::OnTimeLineEvent(eventId);
}

// The caption "町の名前" stands across the town name's top edge, where the
// key focus frame runs when it rings the field: then the caption is drawn
// again over the frame (in the frame's render queue, after it).
void SubFormGameStart::Draw(Graphics& g) {
  LayoutScreen::Draw(g);
  auto& caption = Elem(TOWN_NAME_CAPTION_UID);
  // shownThisFrame is read after the layout has been drawn, so the caption is repeated only if
  // this frame showed it. A form on top of this one also stops the repeat.
  if (!IsVisibleEx || !caption.shownThisFrame || !IsTopForm()) return;
  if (!KeyFocus_().isVisible_ || KeyFocus_().GetFocusUId() != TOWN_NAME_UID) return;
  const int32_t queue = g.GetRenderQueue();
  g.SetRenderQueue(1);
  DrawLabel(g, caption);
  g.SetRenderQueue(queue);
}

bool SubFormGameStart::SetKeyFocus(KeyID keyId) {
  const int32_t uid = KeyFocus_().GetFocusUId();
  // uid is the focus before the move. The key is not used up here: the base class still gets
  // SELECT, by then with the focus told to go down.
  if (keyId == KeyID::SELECT && (uid == GENDER_PICKER_UID || uid == PERSONALITY_PICKER_UID)) {
    KeyFocus_().OnTouch(KeyID::DOWN, false);
  }
  return LayoutScreen::SetKeyFocus(keyId);
}

bool SubFormGameStart::Update() {
  // Worked out anew on each update and before the base class updates, so this value replaces the
  // one InitPreCitizen sets. Besides null and empty text, "0" hides the balloon.
  hasFukidashi_ = !preCitizenFukidashi_.IsNullOrEmpty() && preCitizenFukidashi_ != u"0";
  return LayoutScreen::Update();
}

void SubFormGameStart::OnDrawHook(Graphics& g, ElementState& e, int32_t hook) {
  // Each picker has its own hold counter and option list, so holding one doesn't speed up the
  // other.
  if (hook == GENDER_PICKER_UID) DrawPicker(g, e, picker44_, preCitizenGenderList_, PICKER44_LEFT, PICKER44_RIGHT);
  if (hook == PERSONALITY_PICKER_UID) DrawPicker(g, e, picker59_, personalityNameList_, PICKER59_LEFT, PICKER59_RIGHT);
}

// A picker: the bar between its arrows, the option text, and its input once
// per update (a held half or the held pad key while the focus is on it).
void SubFormGameStart::DrawPicker(Graphics& g, ElementState& e, ValuePicker& picker, const Array<String>& options,
                                  int32_t left, int32_t right) {
  const int32_t uid = e.def->uid;
  // A null list counts as empty: no option text is drawn, and Input holds the value at 0.
  const int32_t count = options.IsNull() ? 0 : options.Length();
  const bool focused = KeyFocus_().GetFocusUId() == uid;
  const auto arrows =
      LayoutResourceServices::Get()->GetImage(layout::PACK::FORM_EDITOR, Res::RESFORMEDITOR_IMG::ARW_BASE);
  // One image carries both arrows side by side, the left one in its left half. If it were 20 wide,
  // half would be 10 and the bar would start at x + 10 and be 153 wide. Without the image half is
  // 0 and the bar fills all 173.
  const int32_t half = arrows ? arrows->GetWidth() / 2 : 0;
  const int32_t arrowH = arrows ? arrows->GetHeight() : 0;
  g.SetColor(static_cast<int32_t>(focused ? 0xFFFFDD8Du : 0xFFE5FFB8u));
  g.FillRect(static_cast<float>(e.x + half), static_cast<float>(e.y), static_cast<float>(173 - 2 * half),
             static_cast<float>(e.drawn.height));
  if (arrows) {
    // With the focus on the picker the offset changes between 0 and 1 every 6 counts. It is added
    // on the left and subtracted on the right, so both arrows move inwards together.
    const int32_t swing = focused ? (loopCounterEx_ / 6) % 2 : 0;
    const float ay = static_cast<float>(e.y + (e.drawn.height - arrowH) / 2);
    g.DrawImage(arrows, static_cast<float>(e.x + swing), ay, 0, 0, static_cast<float>(half),
                static_cast<float>(arrowH));
    g.DrawImage(arrows, static_cast<float>(e.x + 173 - half - swing), ay, static_cast<float>(half), 0,
                static_cast<float>(half), static_cast<float>(arrowH));
  }
  // The value can lie outside the list until the next held update wraps it, so it is checked
  // before it is used as an index.
  if (count > 0 && picker.value >= 0 && picker.value < count) {
    g.DrawString(LT(options[picker.value]), static_cast<float>(e.x) + 86.5f, static_cast<float>(e.y) + 15.0f, 34,
                 static_cast<int32_t>(0xFF000000u));
  }
  auto view = GameView::GetInstance();
  // Input counts updates, not draws. Without this test a second draw of the same update would
  // count the hold twice and make the value run faster.
  if (isUpdated_) {
    auto canvas = stage::ui::Canvas::GetInstance();
    // A touch works with or without the focus, while the pad key needs it; otherwise one key would
    // step both pickers. If both sides are held, left wins.
    const bool leftHeld = view->CheckTouch(GameView::ID_KEYCLICK, left) ||
                          (focused && canvas && canvas->CheckKeyState(stage::ui::Canvas::KEY_LEFT));
    const bool rightHeld = !leftHeld && (view->CheckTouch(GameView::ID_KEYCLICK, right) ||
                                         (focused && canvas && canvas->CheckKeyState(stage::ui::Canvas::KEY_RIGHT)));
    if ((leftHeld || rightHeld) && !focused) KeyFocus_().ResetFocus(uid, true, false, true);
    const int32_t before = picker.value;
    // The comparison catches a value that was only wrapped and not stepped. With direction 0
    // neither condition holds, so past this line the value is already inside the list, or 0 for an
    // empty list. A list of one option still reports its steps, with the same value.
    if (picker.Input(leftHeld ? -1 : rightHeld ? 1 : 0, count) || picker.value != before) {
      const String name = count > 0 ? options[picker.value] : String::Empty();
      if (uid == GENDER_PICKER_UID) OnChangedValue44(picker.value, name);
      if (uid == PERSONALITY_PICKER_UID) OnChangedValue59(picker.value, name);
    }
  }
  // Without touch neither the two halves nor the focus rectangle are added, though the picker has
  // been drawn and its input read.
  if (!isTouchEnableEx_) return;
  // The areas reach 30 beyond the 173 wide picker on both sides: the left covers x - 30 to x + 80,
  // the right x + 93 to x + 203. The 13 between them belong to neither.
  GameView::AddTouch(g, GameView::ID_KEYCLICK, e.x - 30, e.y, 110, 30, left);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, e.x + 93, e.y, 110, 30, right);
  // The bar between the arrows: the focus leaves it only up and down (left
  // and right step the value), and its own colour shows the focus, without
  // the frame or the finger.
  RuDoviRediro::KeyFocusRect rect(static_cast<float>(e.x + half + g.GetOriginX()),
                                  static_cast<float>(e.y + g.GetOriginY()), 173 - 2 * half, e.drawn.height, uid,
                                  KeyID::_0);
  rect.moveAllowed_ = {false, false, true, true};
  rect.IsHiddenFocusAlways = rect.IsHiddenFingerAlways = true;
  KeyFocus_().Add(rect);
}

// ---- the rules ----

SubFormGameStartSub::SubFormGameStartSub(int32_t slotIdx, bool doLoop) : slotIdx_(slotIdx), doLoop_(doLoop) {
  const AppData& app = AppData::GetInstance();
  const bool debug = stage::Config::DEBUG && !stage::Config::PTW;
  const auto& maps = Data::GetInstance().mapData();
  for (int32_t i = 0; i < maps.Length(); ++i) {
    const auto& m = maps.Slot(i);
    if (m && m->IsOffered(debug)) mapDataList_.push_back(m);
  }
  // The arrays below run parallel to mapDataList_: index i is the same map in all of them and is
  // also the row number the list reports. They must be filled in the same order.
  const int32_t n = static_cast<int32_t>(mapDataList_.size());
  mapNameList_ = Array<String>(n);
  mapNumberList_ = Array<int32_t>(n);
  mapIconList_ = Array<int32_t>(n);
  hasHighScoreList_ = Array<bool>(n);
  highScoreText_ = Array<String>(n);
  // A map without a record keeps 0 here, so hasHighScoreList_ is what tells it from a map whose
  // best score is 0.
  highScoreList_.assign(static_cast<size_t>(n), 0);
  for (int32_t i = 0; i < n; ++i) {
    const MapData& m = *mapDataList_[static_cast<size_t>(i)];
    mapNameList_[i] = m.name_;
    mapNumberList_[i] = m.number_;
    mapIconList_[i] = m.icon_;
    // The first record with the map's id is taken and the search ends, so later records for the
    // same map have no effect.
    for (const auto& h : app.highScoreList_) {
      if (h && h->mapId_ == m.id_) {
        hasHighScoreList_[i] = true;
        highScoreList_[static_cast<size_t>(i)] = h->value_;
        highScoreText_[i] = FormatInt(h->value_);
        break;
      }
    }
  }
  mapIntro_ = String::Empty();
  // Fills the pickers for the first map, so that they have lists before a row is chosen.
  // OnSelectedScrollList builds them again for the chosen map.
  InitGameStart(0);
}

void SubFormGameStartSub::InitGameStart(int32_t selectId) {
  // An index outside the list, as when no map is offered, gives -1, and then only the resident
  // types that belong to no particular map pass the test below.
  const int32_t mapId = selectId >= 0 && selectId < static_cast<int32_t>(mapDataList_.size())
                            ? mapDataList_[static_cast<size_t>(selectId)]->id_
                            : -1;
  citizenDataList_.clear();
  const auto& types = Data::GetInstance().citizenData();
  for (int32_t i = 0; i < types.Length(); ++i) {
    const auto& c = types.Slot(i);
    // A type is offered when it is a resident, has been found, and belongs either to all maps (-1)
    // or to this one.
    if (c && c->IsType(CitizenData::TYPE::CITIZEN) && c->isFind_ && (c->mapId_ == -1 || c->mapId_ == mapId))
      citizenDataList_.push_back(c);
  }
  const auto& loop = AppData::GetInstance().loop_;
  // Types marked in the loop data join without the tests for map and discovery. The search
  // compares pointers, so a type already offered is not listed twice.
  if (doLoop_ && loop) {
    for (const auto& c : loop->citizenDataList_) {
      if (c && c->isLoop_ && std::find(citizenDataList_.begin(), citizenDataList_.end(), c) == citizenDataList_.end())
        citizenDataList_.push_back(c);
    }
  }
  // A fresh random key per entry, then sorted by key.
  auto shuffle = [](auto& list) {
    using T = typename std::decay_t<decltype(list)>::value_type;
    // The keys are drawn once, before the sort, because a comparison that drew random numbers
    // would contradict itself and break the sort. Entries with equal keys keep their order.
    std::vector<std::pair<int32_t, T>> keyed;
    for (auto& item : list) keyed.emplace_back(LibRandom::GetRand(0), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
  };
  shuffle(citizenDataList_);
  const int32_t n = static_cast<int32_t>(citizenDataList_.size());
  // Labels are made after the shuffle, so label, picker value and citizenDataList_ share one
  // index. The second of five types, if a woman, reads "女 2/5".
  preCitizenGenderList_ = Array<String>(n);
  for (int32_t i = 0; i < n; ++i) {
    const bool woman = citizenDataList_[static_cast<size_t>(i)]->IsGender(CitizenData::GENDER::WOMAN);
    preCitizenGenderList_[i] = LT(woman ? u"女" : u"男") + u" " + FormatInt(i + 1) + u"/" + FormatInt(n);
  }
  // Index and picker value go back to 0 together; if they differed, the picker would show one type
  // and NewGame would use another.
  citizenDataIndex_ = 0;
  value44_ = 0;
  personalityDataArray_.clear();
  const auto& personalities = Data::GetInstance().citizenPersonaliryData();
  for (int32_t i = 0; i < personalities.Length(); ++i) {
    if (personalities.Slot(i)) personalityDataArray_.push_back(personalities.Slot(i));
  }
  shuffle(personalityDataArray_);
  // As with the types, the names are taken after the shuffle, so that a picker value is also the
  // index into personalityDataArray_.
  personalityNameList_ = Array<String>(static_cast<int32_t>(personalityDataArray_.size()));
  for (int32_t i = 0; i < personalityNameList_.Length(); ++i)
    personalityNameList_[i] = personalityDataArray_[static_cast<size_t>(i)]->name_;
  personalityIndex_ = 0;
  InitPreCitizen();
}

void SubFormGameStartSub::InitPreCitizen() {
  // An index outside the list leaves the pictures of the previous figure in place. NewGame refuses
  // such an index.
  if (citizenDataIndex_ >= 0 && citizenDataIndex_ < static_cast<int32_t>(citizenDataList_.size())) {
    const CitizenData& c = *citizenDataList_[static_cast<size_t>(citizenDataIndex_)];
    preCitizenHeadImgId_ = c.GetImgId(CitizenData::IMG_ID_PARTS::HEAD, CitizenData::AGE::ADULT);
    preCitizenArmImgId_ = c.GetImgId(CitizenData::IMG_ID_PARTS::ARM, CitizenData::AGE::ADULT);
    preCitizenBodyImgId_ = c.GetImgId(CitizenData::IMG_ID_PARTS::BODY, CitizenData::AGE::ADULT);
  }
  // value59_ is a reference to the picker's own value, so this brings the picker into line with
  // the index, also after InitGameStart has set it to 0.
  value59_ = personalityIndex_;
  if (personalityIndex_ >= 0 && personalityIndex_ < static_cast<int32_t>(personalityDataArray_.size()))
    preCitizenFukidashi_ = personalityDataArray_[static_cast<size_t>(personalityIndex_)]->startGameFukidashi_;
  hasFukidashi_ = !preCitizenFukidashi_.IsNullOrEmpty();
}

bool SubFormGameStartSub::Init() {
  const bool result = SubFormGameStart::Init();
  // The back key is dealt with in OnTouch, which on p2 returns to the map list and closes the form
  // only from p1.
  IsCloseBySoftKeyModoru = false;
  return result;
}

bool SubFormGameStartSub::Update() {
  // Emptied on each update, so no intro is left over on p2 or while no row is selected.
  mapIntro_ = String::Empty();
  if (auto* s = ListOf(0); s && s->list && GetTimeLineEventId() == p1) {
    const int32_t row = s->list->GetSelectId(false);
    if (row >= 0 && row < static_cast<int32_t>(mapDataList_.size()))
      mapIntro_ = mapDataList_[static_cast<size_t>(row)]->intro_;
  }
  // Runs after the intro is set, so the layout updates with the current text. Its answer is
  // dropped and this method always returns true.
  SubFormGameStart::Update();
  return true;
}

void SubFormGameStartSub::OnChangedValue44(int32_t value, const String& dispName) {
  (void)dispName;
  // The value can serve directly as the index because the labels were built in the order of
  // citizenDataList_.
  citizenDataIndex_ = value;
  InitPreCitizen();
}

void SubFormGameStartSub::OnChangedValue59(int32_t value, const String& dispName) {
  (void)dispName;
  personalityIndex_ = value;
  InitPreCitizen();
}

bool SubFormGameStartSub::OnSelectedScrollList(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(mapDataList_.size())) return false;
  selectedMapDataIdx_ = id;
  // The map's name is the proposal for the town's name. Choosing a map again overwrites a name
  // typed before.
  mapName_ = mapDataList_[static_cast<size_t>(id)]->name_;
  value44_ = 0;
  // Builds and shuffles the lists again on every choice, even of the same map, so earlier picks on
  // p2 don't survive a return to the map list.
  InitGameStart(id);
  GotoTimeLineFrame(p2, false, false);
  return false;
}

bool SubFormGameStartSub::OnClick(KeyID keyId) {
  // The page is checked because p1 has no map chosen yet, and NewGame would end in its failure
  // dialog.
  if (keyId == KeyID::_6 && GetTimeLineEventId() == p2) {
    NewGame();
  } else if (keyId == KeyID::_1) {
    auto panel = std::make_shared<afw::panel::MainPanel>(LT(u"町の名前"), mapName_, 16, 2, LT(u"町の名前"));
    // The form may be closed before the text arrives. The weak pointer lets it go, and the
    // callback then does nothing. The panel itself is held by the callback.
    std::weak_ptr<SubFormGameStartSub> weak = std::static_pointer_cast<SubFormGameStartSub>(shared_from_this());
    panel->Show(stage::ui::Canvas::GetInstance(), [weak, panel](const String& text) {
      auto self = weak.lock();
      // A null text keeps the old name; an empty one is taken over.
      if (self && !text.IsNull()) self->mapName_ = text;
    });
  }
  return SubFormGameStart::OnClick(keyId);
}

bool SubFormGameStartSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT2 && softId2_ == SOFT::MODORU) {
    GameSoundServices::Get()->PlaySe(AppData::SeCloseSubForm, -1, 0);
    if (GetTimeLineEventId() == p2) {
      // Leaving p2 drops the chosen map, so the index is valid only while p2 is up.
      selectedMapDataIdx_ = -1;
      GotoTimeLineFrame(p1, false, false);
    } else {
      Pop(false);
    }
  }
  SubFormEx::OnTouch(keyId);
  return false;
}

void SubFormGameStartSub::NewGame() {
  AppData& app = AppData::GetInstance();
  try {
    // The three choices are checked before the app's state is touched. The exceptions lead to the
    // same handler as a failure further down, so the player gets one dialog for both.
    if (selectedMapDataIdx_ < 0 || selectedMapDataIdx_ >= static_cast<int32_t>(mapDataList_.size()))
      throw std::out_of_range("no map chosen");
    if (citizenDataIndex_ < 0 || citizenDataIndex_ >= static_cast<int32_t>(citizenDataList_.size()))
      throw std::out_of_range("no resident type offered");
    if (personalityIndex_ < 0 || personalityIndex_ >= static_cast<int32_t>(personalityDataArray_.size()))
      throw std::out_of_range("no personality offered");
    app.NewGame(slotIdx_, doLoop_);
    auto map = std::make_shared<Map>();
    // Init comes before the map is added to the list, so a map that fails to initialise never gets
    // in.
    map->Init(mapDataList_[static_cast<size_t>(selectedMapDataIdx_)]);
    app.mapList_.push_back(map);
    const auto& type = citizenDataList_[static_cast<size_t>(citizenDataIndex_)];
    auto town = TownServices::Get();
    town->FindPreCitizen(type->id_);
    town->FillPreCitizenSatisfaction(type->id_);
    auto citizen = Service<MapServices>::Get()->NewCitizen(type->id_, CitizenData::AGE::ADULT, Map::GetNewCitizenId(),
                                                           String::Empty());
    if (citizen) citizen->citizenPersonalityData_ = personalityDataArray_[static_cast<size_t>(personalityIndex_)];
    // The first public transport building with a position is where the resident arrives, as a
    // tourist passenger; the loop ends there, so only one is added. If the map has no such
    // building, the game starts without the passenger.
    for (const auto& b : map->GetBuildingList(true)) {
      if (!b || !b->modelData_ || !b->pos_ || !b->modelData_->isModelType(ChipModelData::TYPE::PUBLIC_TRANSPORT))
        continue;
      map->AddPsnger(CitizenData::TYPE::TOURIST, CitizenData::CATEGORY::PRE_CITIZEN, type->id_,
                     citizen ? citizen->id_ : String::Empty(), citizen ? citizen->age_ : CitizenData::AGE::ADULT,
                     *b->pos_, citizen, nullptr);
      break;
    }
    // Written after app.NewGame, so the name goes into the save data of the new game.
    app.save_.strs[AppData::SAVES_NAME] = mapName_;
    // The loop data is restored last, once map, resident and name are in place.
    if (doLoop_ && app.loop_) app.loop_->Restore();
  } catch (const std::exception& e) {
    // Drops the save data of the failed start. The form is not closed: the dialog opens above it
    // and the player can choose again.
    app.save_ = stage::util::Property();
    if (stage::Config::PRINT) stage::util::Log::Error(String(u"the new game could not start"), &e);
    CommonScreenServices::Get()->PushAbove(
        *this, SubForm::Create<SubFormDialogOKSub>(LT(u"ゲーム開始に失敗しました"), nullptr));
    return;
  }
  CommonScreenServices::Get()->ChangeToTownForm();
  Pop(false);
}

}  // namespace ardel::game
