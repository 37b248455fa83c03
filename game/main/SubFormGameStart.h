// The new-game setup, a window of two pages: the choice of map (with each
// map's intro and best score), then the first resident, its personality and
// the town's name. Deciding builds the new town in the chosen slot and makes
// the town form current.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class MapData;
class CitizenData;
class CitizenPersonaliryData;

namespace layout {
extern const Layout kSubFormGameStart;
}

// A picker's hold rule: a held half steps at once, then on the 12th update
// held and every second update after; the value wraps both ways.
struct ValuePicker {
  int32_t value = 0;
  int32_t counter = 0;
  // One update's input: -1 the left half held, 1 the right, 0 neither.
  // Answers whether the value stepped.
  bool Input(int32_t direction, int32_t count);
  // A value outside 0 .. count - 1 brought back (below: the last, above: 0).
  static int32_t Wrap(int32_t value, int32_t count);
};

class SubFormGameStart : public LayoutScreen {
 public:
  static constexpr int32_t FORM_EDITOR_GAME_START = 16;
  enum TimeLineEventId : int32_t { NONE_ID = -1, p1 = 0, p2 = 1, MAX_ID = 2 };
  enum FIELD : int16_t {
    MAP_NAME_LIST,
    MAP_INTRO,
    MAP_NAME,
    HEAD_IMG,
    BODY_IMG,
    ARM_IMG,
    HIGH_SCORE_TEXT,
    HAS_HIGH_SCORE,
    MAP_NUMBER,
    MAP_ICON,
    FUKIDASHI,
    HAS_FUKIDASHI,
  };
  // The layout's elements the rules reach: the town name's caption and its
  // field, and the first resident's gender and personality pickers (a
  // picker's hook number is its uid).
  static constexpr int32_t TOWN_NAME_CAPTION_UID = 16, TOWN_NAME_UID = 32, GENDER_PICKER_UID = 44,
                           PERSONALITY_PICKER_UID = 59;
  // The pickers' touch values (plain, without the key flag).
  static constexpr int32_t PICKER44_LEFT = 2, PICKER44_RIGHT = 3, PICKER59_LEFT = 4, PICKER59_RIGHT = 5;

  SubFormGameStart();
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  // Each page starts with no key focus (the map list's focus stays on p1).
  void OnTimeLineEvent(int32_t eventId) override;
  // On a picker the pad's select moves the focus down, to the next row.
  bool SetKeyFocus(KeyID keyId) override;

  virtual void OnChangedValue44(int32_t value, const String& dispName) { (void)value, (void)dispName; }
  virtual void OnChangedValue59(int32_t value, const String& dispName) { (void)value, (void)dispName; }

  Array<String> mapNameList_;
  String mapIntro_;
  String mapName_;
  Array<String> preCitizenGenderList_;
  int32_t preCitizenHeadImgId_ = -1, preCitizenBodyImgId_ = -1, preCitizenArmImgId_ = -1;
  std::vector<int64_t> highScoreList_;
  Array<String> highScoreText_;
  Array<bool> hasHighScoreList_;
  Array<int32_t> mapNumberList_;
  Array<int32_t> mapIconList_;
  Array<String> personalityNameList_;
  String preCitizenFukidashi_;
  bool hasFukidashi_ = false;
  ValuePicker picker44_, picker59_;
  int32_t& value44_ = picker44_.value;
  int32_t& value59_ = picker59_.value;

 protected:
  void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) override;

 private:
  void DrawPicker(Graphics& g, ElementState& e, ValuePicker& picker, const Array<String>& options, int32_t left,
                  int32_t right);
};

class SubFormGameStartSub : public SubFormGameStart {
 public:
  SubFormGameStartSub(int32_t slotIdx, bool doLoop);

  void InitGameStart(int32_t selectId);
  void InitPreCitizen();
  bool Init() override;
  bool Update() override;
  void OnChangedValue44(int32_t value, const String& dispName) override;
  void OnChangedValue59(int32_t value, const String& dispName) override;
  bool OnSelectedScrollList(int32_t id) override;
  bool OnClick(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  // Builds the new town and makes the town form current.
  void NewGame();

  int32_t slotIdx_;
  bool doLoop_;
  int32_t selectedMapDataIdx_ = -1;
  std::vector<std::shared_ptr<MapData>> mapDataList_;
  std::vector<std::shared_ptr<CitizenData>> citizenDataList_;
  std::vector<std::shared_ptr<CitizenPersonaliryData>> personalityDataArray_;
  int32_t citizenDataIndex_ = 0;
  int32_t personalityIndex_ = 0;
};

}  // namespace ardel::game
