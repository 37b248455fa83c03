// The talk window's fields class (its fields bound to the layout, the
// page's blinking arrow) and its rules: the speakers, the pages and their
// placeholders, the jingle, the advance step and the intro's end; and the
// maker the event engine opens it by.
#include "game/hud/SubFormTalk.h"

#include "game/forms/common/SubFormDialog.h"
#include "game/hud/MenuSub.h"

#include <utility>

#include "framework/app/Canvas.h"
#include "framework/base/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "game/data/CitizenTables.h"
#include "game/data/MotionTables.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/widgets/Sound.h"
#include "game/map/services/Citizen.h"
#include "game/people/HumanDraw.h"
#include "game/people/Resident.h"
#include "game/state/AppData.h"
#include "game/state/TownRevitalization.h"
#include "game/state/services/ScreenRegistry.h"

namespace ardel::game {

using stage::util::StringUtil;

// Runs a paged conversation window. The SubFormTalkSub constructors build the page list, fill in
// the first page and choose the figure; the results land in the fields bound here, which the
// layout reads. The list must be in place before InitTalkText, which reads it at talkTextId_.
// Keys, the soft key and taps meet in ClickEvent, which moves an intro on, completes the typing,
// turns the page or closes. MakeTalk picks a constructor by a request's numbers, under the name
// TalkScreen asks for.
SubFormTalk::SubFormTalk() : LayoutScreen(layout::kSubFormTalk, SOFT::MODORU, SOFT::NONE) {
  using Self = SubFormTalk;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TALK_TEXT, &Self::talkText_},
      {TALK_NAME, &Self::talkName_},
      {CHARACTER_IMG_ID, &Self::characterImgId_},
      {CHARACTER_SEB_ID, &Self::characterSebId_},
      {HUMAN_HEAD_IMG_ID, &Self::humanHeadImgId_},
      {HUMAN_BODY_IMG_ID, &Self::humanBodyImgId_},
      {HUMAN_TOP, &Self::humanTop_},
      {HUMAN_ARM_IMG_ID, &Self::humanArmImgId_},
      {HUMAN_SEB_ID, &Self::humanSebId_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// The intro figure steps on every second update only.
void SubFormTalk::UpdateAnimation() {
  if ((LoopCounterEx() & 1) != 0) return;
  auto& figure = Elem(15);
  // Row uid 15 has a fixed sheet and no loop of its own in the layout, so its frame is stepped by
  // hand. With 4 frames it runs 0, 1, 2, 3, 0; a count of 0 would break the modulo, hence the
  // fallback to frame 0.
  const int32_t frames =
      LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::GAME, Res::RESGAME_SEB::CHARA_WAIT);
  figure.frame = frames > 0 ? (figure.frame + 1) % frames : 0;
}

// Once the page is complete the arrow blinks at its bottom right.
void SubFormTalk::OnDrawElement(Graphics& g, ElementState& e) {
  if (e.def->uid != 7 || !e.textLayout || !e.textLayout->IsEnd()) return;
  // Drawn for 10 counts, hidden for 10: counts 0 to 9 show the arrow, 10 to 19 do not.
  if ((LoopCounterEx() / 10) % 2 != 0) return;
  auto arrow = LayoutResourceServices::Get()->GetImage(layout::PACK::FORM_EDITOR, Res::RESFORMEDITOR_IMG::LABEL_ARROW);
  if (!arrow) return;
  // 192 and 79 are the width and height of row uid 7 in the layout; the arrow starts 12 in from
  // the right edge, just under the text area. Change them together.
  g.DrawImage(arrow, static_cast<float>(e.x + 192 - 12), static_cast<float>(e.y + 79));
}

// ---- SubFormTalkSub ----

SubFormTalkSub::SubFormTalkSub(const CitizenData& citizenData, int32_t age, const String& name, const String& text,
                               bool isNotFound, int32_t tint) {
  talkTextList_ = GetTalkTextList(Array<String>{text});
  InitTalkText();
  InitTalkCitizen(citizenData, age, name, isNotFound);
  if (!isNotFound) humanTop_ = tint;
}

// The citizen and its data_ must be set, as both are read at once. The parameter has been moved
// from, so the body uses citizen_.
SubFormTalkSub::SubFormTalkSub(std::shared_ptr<Citizen> citizen, const String& text, bool isNotFound)
    : citizen_(std::move(citizen)) {
  (void)isNotFound;  // a resident is always drawn as itself
  talkTextList_ = GetTalkTextList(Array<String>{text});
  const CitizenData& data = *citizen_->data_;
  if (data.type_ == CitizenData::TYPE::CITIZEN) {
    // The first project at work gives the outfit, and null entries are passed over. Other types of
    // resident leave townRevitalization_ empty, and OnDrawOwn then leaves the figure to the
    // layout.
    for (const auto& r : AppData::GetInstance().townRevitalizationList_) {
      if (r != nullptr && r->IsWorking()) {
        townRevitalization_ = r;
        break;
      }
    }
  }
  InitTalkText();
  InitTalkCitizen(data, citizen_->age_, Resident::GetName(*citizen_), false);
  humanTop_ = CitizenData::FigureTint(citizen_->id_, citizen_->age_);
}

SubFormTalkSub::SubFormTalkSub(const String& text) {
  talkTextList_ = Array<String>{text};
  InitTalkText();
  InitTalkCharacter(CharacterData::ID::HISYO, false, -1);
}

// The pages are taken as given, neither split nor trimmed, so an empty one ends the talk when
// ClickEvent reaches it.
SubFormTalkSub::SubFormTalkSub(const Array<String>& texts) {
  talkTextList_ = texts;
  InitTalkText();
  InitTalkCharacter(CharacterData::ID::HISYO, false, -1);
}

SubFormTalkSub::SubFormTalkSub(int32_t talkDataId, const String& arg, callback cb, const Speaker* speaker)
    : callback_(std::move(cb)) {
  // "Aki<TAB>30" gives "<0>" the value Aki and "<1>" the value 30. With an empty argument args_
  // stays null and InitTalkText skips the filling.
  if (!arg.IsNullOrEmpty()) args_ = StringUtil::Split(arg, String(u"\t"), false, false, false);
  const TalkData& data = TalkData::GetData(talkDataId);
  // Cloned because the loop below overwrites the pages, while the record's own texts must keep
  // their placeholders for the next talk.
  Array<String> texts = data.text_.IsNull() ? Array<String>(0) : data.text_.Clone();
  if (data.HasWord()) {
    for (int32_t i = 0; i < texts.Length(); ++i) texts[i] = MyFormBase::LT(texts[i], data.word_);
  }
  talkTextList_ = GetTalkTextList(texts);
  // Set before InitTalkCharacter, which supplies the intro jingle only while this is negative: a
  // record's own jingle wins.
  jingleId_ = data.jingleId_;
  InitTalkText();
  if (data.type_ == TalkData::TYPE::CHARACTER) {
    InitTalkCharacter(data.humanId_, data.viewIntro_, data.charaSeb_);
  } else if (data.type_ == TalkData::TYPE::CITIZEN) {
    // The speaker is read only during construction and the pointer is not kept, so it may point to
    // a temporary. Without one, the record's own resident speaks as an adult with no name.
    if (speaker && speaker->data) {
      InitTalkCitizen(*speaker->data, speaker->age, speaker->name, false);
    } else {
      InitTalkCitizen(CitizenData::GetData(data.humanId_), CitizenData::AGE::ADULT, String(u""), false);
    }
  }
}

// Pages keep the order of the texts: {"A<np>B", "", "C"} gives A, B, C. They are gathered in a
// vector first because their number is known only after the splitting.
Array<String> SubFormTalkSub::GetTalkTextList(const Array<String>& textList) {
  std::vector<String> pages;
  for (int32_t i = 0; i < textList.Length(); ++i) {
    if (textList[i].IsNullOrEmpty()) continue;
    const Array<String> parts = StringUtil::Split(textList[i], String(u"<np>"), true, false, false);
    for (int32_t k = 0; k < parts.Length(); ++k) pages.push_back(parts[k]);
  }
  Array<String> out(static_cast<int32_t>(pages.size()));
  for (size_t i = 0; i < pages.size(); ++i) out[static_cast<int32_t>(i)] = pages[i];
  return out;
}

namespace {

// Every "<digits>" left in the text becomes "＜０＞".
String HideLeftPlaceholders(const String& text) {
  const std::u16string s = text.OrEmpty();
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == u'<' && i + 1 < s.size() && s[i + 1] >= u'0' && s[i + 1] <= u'9') {
      size_t j = i + 1;
      while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') ++j;
      // Only a closed run of digits counts: "<12>" is replaced, while "<12" or "<1a>" is copied on
      // character by character from its "<".
      if (j < s.size() && s[j] == u'>') {
        out += u"＜０＞";
        i = j + 1;
        continue;
      }
    }
    out += s[i++];
  }
  return String(out);
}

}  // namespace

// The order matters: the town name and the arguments go in first, and only what is still unfilled
// is hidden. With the one argument Aki, "<0> met <2>" becomes "Aki met ＜０＞". Running the hiding
// first would wipe out the places meant for the arguments.
void SubFormTalkSub::InitTalkText() {
  String page = talkTextList_[talkTextId_];
  const String town = MyFormBase::LT(AppData::GetInstance().save_.strs[AppData::SAVES_NAME]);
  page = StringUtil::Replace(page, String(u"<name>"), town);
  if (!args_.IsNull()) {
    for (int32_t i = 0; i < args_.Length(); ++i) {
      const std::string n = std::to_string(i);
      page = StringUtil::Replace(page, String(u"<" + std::u16string(n.begin(), n.end()) + u">"), args_[i]);
    }
  }
  talkText_ = HideLeftPlaceholders(page);
}

void SubFormTalkSub::InitTalkCitizen(const CitizenData& citizenData, int32_t age, const String& name, bool isNotFound) {
  humanSebId_ = MotionData::GetData(MotionData::ID::WAIT).GetSebId(age);
  using P = CitizenData::IMG_ID_PARTS;
  humanBodyImgId_ = citizenData.GetImgId(P::BODY, age);
  humanHeadImgId_ = citizenData.GetImgId(P::HEAD, age);
  humanArmImgId_ = citizenData.GetImgId(P::ARM, age);
  // Replaces the three pictures looked up above; the motion sheet still follows the age, and the
  // special flag chooses between the two picture sets.
  if (isNotFound) {
    using H = Res::RESHUMAN_IMG;
    const bool special = citizenData.isSpecial_;
    humanHeadImgId_ = special ? H::NOTFOUND_FACE_01 : H::NOTFOUND_FACE_00;
    humanBodyImgId_ = special ? H::NOTFOUND_BODY_01 : H::NOTFOUND_BODY_00;
    humanArmImgId_ = special ? H::NOTFOUND_HAND_01 : H::NOTFOUND_HAND_00;
  }
  talkName_ = name;
  // `citizen` is the timeline event of frame 18, not the member citizen_. The jump skips the
  // intro, which otherwise plays from frame 0.
  GotoTimeLineFrame(citizen, false);
}

void SubFormTalkSub::InitTalkCharacter(int32_t characterId, bool viewIntro, int32_t charaSebId) {
  characterSebId_ = charaSebId < 0 ? TalkData::DEFAULT_CHARA_SEB : charaSebId;
  const CharacterData& c = CharacterData::GetData(characterId);
  characterImgId_ = c.imgId_;
  talkName_ = c.name_;
  // With an intro the timeline is left at its start, and OnTimeLineEventId moves to the
  // character's window when the intro ends. Without one the jump is made here.
  if (viewIntro) {
    if (jingleId_ < 0) jingleId_ = AppData::JingleTalkIntro;
  } else {
    GotoTimeLineFrame(character, false);
  }
}

bool SubFormTalkSub::IsRevealing() {
  const auto& layout = Elem(7).textLayout;
  return layout && !layout->IsEnd();
}

void SubFormTalkSub::ClickEvent() {
  const int32_t event = GetTimeLineEventId();
  // Any event but these two means that the intro is still on, so the step goes to the timeline and
  // no page is turned.
  if (event != citizen && event != character) {
    PlayTimeLine();
    return;
  }
  if (IsRevealing()) {
    Elem(7).textLayout->Flush();
    return;
  }
  ++talkTextId_;
  // An empty page ends the talk just as the end of the list does: {"A", "", "B"} closes after A.
  if (talkTextId_ < talkTextList_.Length() && !talkTextList_[talkTextId_].IsNullOrEmpty()) {
    InitTalkText();
    return;
  }
  RuDoviRediro::Sound::PlaySe(AppData::SeClickHigh);
  // Runs before Pop, so the opener is told before the window is asked to close. A talk without a
  // callback just closes.
  if (callback_) callback_();
  Pop(false);
}

bool SubFormTalkSub::Init() {
  const bool ok = SubFormTalk::Init();
  // The back soft key has to reach ClickEvent through Update instead of closing the window. Set
  // after the base Init so that nothing there can overwrite it.
  IsCloseBySoftKeyModoru = false;
  return ok;
}

bool SubFormTalkSub::Update() {
  // Played on the first update, then cleared so that it sounds once.
  if (jingleId_ >= 0) {
    GameSoundServices::Get()->PlayJingle(jingleId_, 0, 20);
    jingleId_ = -1;
  }
  auto host = surface::ScreenHostServices::Get();
  const bool keys = host->IsKeyPulse(stage::ui::Canvas::KEY_BACK) || host->IsKeyPulse(stage::ui::Canvas::KEY_SELECT);
  const bool soft = IsPushSoftLabel(SOFT::MODORU);
  if (keys || soft) {
    // This soft key belongs to the tap that has just completed the page; obeying it would turn
    // that page unread. A real key pressed in the same frame still counts.
    if (soft && !keys && swallowSoftKey_) {
      swallowSoftKey_ = false;
    } else {
      ClickEvent();
    }
    return true;
  }
  const bool revealing = IsRevealing();
  SubFormTalk::Update();
  // Compares the typing before and after the base update. A page that types out by itself has no
  // button release and leaves the flag false, so the next soft key turns the page as usual.
  swallowSoftKey_ = revealing && !IsRevealing() && host->PrimaryButtonWentUp();
  return true;
}

bool SubFormTalkSub::OnTouch(KeyID keyId) {
  // SOFT2 is the key the layout names for a full-screen tap, so a tap takes the same step as the
  // keys.
  if (keyId == KeyID::BACK || keyId == KeyID::SOFT2) ClickEvent();
  return false;
}

void SubFormTalkSub::OnTimeLineEventId(int32_t eventId) {
  // The layout stops at frame 17 with this event; the jump to frame 19 swaps the intro panel for
  // the talk window.
  if (eventId == pretalk_End) GotoTimeLineFrame(character, false);
}

bool SubFormTalkSub::OnDrawOwn(Graphics& g, ElementState& e) {
  if (e.def->uid != 6 || !townRevitalization_ || !citizen_ || !citizen_->data_ || !townRevitalization_->data_)
    return false;
  const MotionData& walk = MotionData::GetData(MotionData::ID::WALK);
  const int32_t age = citizen_->age_;
  const int32_t frames = HumanDraw::SheetFrames(walk.GetSebId(age, 0));
  // The loop counter picks the walking frame: with 4 frames, count 10 shows frame 2. An empty
  // sheet falls back to 0.
  const int32_t frame = frames > 0 ? LoopCounterEx() % frames : 0;
  HumanDraw::Draw(g, citizen_->data_->id_, 0, walk, age, frame, nullptr, false, e.x, e.y,
                  townRevitalization_->data_.get(), CitizenData::FigureTint(citizen_->id_, age));
  return true;
}

namespace {

// The three forms of a talk request (see RegisterHudScreens): no numbers,
// the secretary's one text; one number, a talk record with the event's
// argument text; three numbers, a resident by its data (a fourth, its
// tints: CitizenData::FigureTint).
ScreenRegistry::FormRef MakeTalk(const ScreenRequest& r) {
  const String text = r.text.IsNull() ? String(u"") : r.text;
  // A request with two numbers, or more than four, opens nothing.
  switch (r.args.size()) {
    case 0:
      if (text.IsNullOrEmpty()) return nullptr;
      return SubForm::Create<SubFormTalkSub>(text);
    case 1:
      return SubForm::Create<SubFormTalkSub>(static_cast<int32_t>(r.args[0]), text, SubFormTalkSub::callback());
    case 3:
    case 4: {
      const CitizenData* data = CitizenData::FindData(static_cast<int32_t>(r.args[0]));
      if (data == nullptr) return nullptr;
      // "name<TAB>line": the name ends at the first tab.
      const std::u16string& all = text.OrEmpty();
      // "Aki<TAB>Hello" gives the name Aki and the line Hello; later tabs stay in the line.
      // Without a tab the whole text is the line and the name is empty.
      const size_t tab = all.find(u'\t');
      const String name = tab == std::u16string::npos ? String(u"") : String(all.substr(0, tab));
      const String line = tab == std::u16string::npos ? text : String(all.substr(tab + 1));
      if (line.IsNullOrEmpty()) return nullptr;
      const int32_t tint = r.args.size() > 3 ? static_cast<int32_t>(r.args[3]) : 0;
      return SubForm::Create<SubFormTalkSub>(*data, static_cast<int32_t>(r.args[1]), name, line, r.args[2] != 0, tint);
    }
    default:
      return nullptr;
  }
}

}  // namespace

// Must run before a screen is requested by one of these names; the strings are the lookup keys, so
// a renamed one has to change in its requests too.
void RegisterHudScreens() {
  ScreenRegistry::Register(String(u"SubFormTalkSub"), MakeTalk);
  ScreenRegistry::Register(String(u"MenuSub"),
                           [](const ScreenRequest&) -> ScreenRegistry::FormRef { return SubForm::Create<MenuSub>(); });
  // The menu table's save entry.
  ScreenRegistry::Register(String(u"SubFormDialogSaveSub"), [](const ScreenRequest&) -> ScreenRegistry::FormRef {
    return SubForm::Create<SubFormDialogSaveSub>();
  });
}

// The empty number list selects MakeTalk's secretary form, which opens nothing for an empty text.
ScreenRequest TalkScreen(const String& text) { return ScreenRequest{u"SubFormTalkSub", {}, text}; }

}  // namespace ardel::game
