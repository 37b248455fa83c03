// The talk window: somebody speaks to the player in pages revealed one
// character at a time, the speaker's figure and name beside them. A tap,
// the back key, the select key or the back soft key first completes the
// page, then turns to the next, and after the last page closes the window
// and calls the opener back. A character's scripted talk may first play an
// intro (the character walking in over a picture) and a jingle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/state/services/ScriptScreenServices.h"

namespace ardel::game {

class CitizenData;
class Citizen;
class TownRevitalization;

namespace layout {
extern const Layout kSubFormTalk;
}

class SubFormTalk : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, citizen = 0, character = 1, pretalk = 2, pretalk_End = 3, MAX_ID = 4 };
  enum FIELD : int16_t {
    TALK_TEXT,
    TALK_NAME,
    CHARACTER_IMG_ID,
    CHARACTER_SEB_ID,
    HUMAN_HEAD_IMG_ID,
    HUMAN_BODY_IMG_ID,
    HUMAN_TOP,
    HUMAN_ARM_IMG_ID,
    HUMAN_SEB_ID,
  };

  SubFormTalk();

  String talkText_ = MyFormBase::LT(u"0");
  String talkName_ = MyFormBase::LT(u"0");
  int32_t characterImgId_ = 0, characterSebId_ = 0;
  int32_t humanHeadImgId_ = 0, humanBodyImgId_ = 0, humanTop_ = 0, humanArmImgId_ = 0, humanSebId_ = 0;

 protected:
  void UpdateAnimation() override;
  void OnDrawElement(Graphics& g, ElementState& e) override;
};

class SubFormTalkSub : public SubFormTalk {
 public:
  using callback = std::function<void()>;
  // The resident who speaks in a talk record's conversation.
  struct Speaker {
    const CitizenData* data = nullptr;
    int32_t age = 2;
    String name;
  };

  // A resident by its data: the text's pages ("<np>" between them).
  SubFormTalkSub(const CitizenData& citizenData, int32_t age, const String& name, const String& text, bool isNotFound,
                 int32_t tint = 0);
  // A resident: the text's pages, the resident's figure, name and age; a
  // resident wears the outfit of the revitalization project that runs.
  SubFormTalkSub(std::shared_ptr<Citizen> citizen, const String& text, bool isNotFound);
  // The secretary: the text is one page, never split.
  explicit SubFormTalkSub(const String& text);
  // The secretary: the given pages.
  explicit SubFormTalkSub(const Array<String>& texts);
  // A talk record's conversation: `arg` fills "<0>", "<1>" ... (tab-separated).
  SubFormTalkSub(int32_t talkDataId, const String& arg, callback cb, const Speaker* speaker = nullptr);

  // Each text split at "<np>", every page trimmed; an empty text gives no page.
  static Array<String> GetTalkTextList(const Array<String>& textList);
  // Page talkTextId_ with the town's name, the arguments and the leftover
  // placeholders ("＜０＞") filled in.
  void InitTalkText();
  void InitTalkCitizen(const CitizenData& citizenData, int32_t age, const String& name, bool isNotFound);
  void InitTalkCharacter(int32_t characterId, bool viewIntro, int32_t charaSebId);
  // The advance step of a tap or key.
  void ClickEvent();

  bool Init() override;
  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormTalk::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  callback callback_;
  Array<String> talkTextList_;
  int32_t talkTextId_ = 0;
  Array<String> args_;
  int32_t jingleId_ = -1;
  std::shared_ptr<Citizen> citizen_;
  std::shared_ptr<TownRevitalization> townRevitalization_;

 protected:
  void OnTimeLineEventId(int32_t eventId) override;
  // A resident in a project's outfit is drawn walking in it.
  bool OnDrawOwn(Graphics& g, ElementState& e) override;

 private:
  bool IsRevealing();
  // A tap's release completed the page in the layout's update: its soft
  // key in the next frame only turns no page.
  bool swallowSoftKey_ = false;
};

// Registers the HUD's screens by class name: the talk window
// ("SubFormTalkSub"), the main menu ("MenuSub") and the save dialog the
// menu table's save entry opens ("SubFormDialogSaveSub"). A talk request
// says who speaks by its numbers:
// - none: the secretary says the request's text as one page (the build
//   menu's advice);
// - {talk record id}: the record's conversation, the request's text the
//   event's argument text (the event engine's talk rows);
// - {resident data id, age, not found (0 or 1)}: the resident speaks, the
//   text "name<TAB>line" (the people's talks: invitations, proposals, a
//   meeting's lines).
void RegisterHudScreens();

// The typed openings: each answers the request that opens its screen, for
// ScreenRegistry::MakeAndPush, ScriptScreenServices::Push or a maker found
// by the request's name, so that a caller names no class by its text.

// The talk window with the text `text`.
ScreenRequest TalkScreen(const String& text);

}  // namespace ardel::game
