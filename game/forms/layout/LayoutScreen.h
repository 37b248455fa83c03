// The one screen class behind every table-driven screen. It interprets a
// compiled-in layout (layout::Layout): the element tree in table order, the
// key frames evaluated for the frame being drawn, the frame events, the
// window, the scroll lists with their row and tab templates, the emitters,
// and per element kind the drawing, the touch area of its key, its focus
// rectangle, its press picture and the text re-layout cache. The fields
// class of a screen declares the screen's data fields and binds them (a
// table of FieldRows); its rules live in a subclass, which fills the fields and may move
// elements just before they draw (OnDrawData) or draw the few custom parts
// (OnDrawHook, OnDrawBackGround).
//
// Element fields keep their names for the rules: Elem(uid).isVisible,
// Elem(uid).alpha, and SetFormAlpha() writes the root's alpha.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/FrameEvent.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/layout/LayoutTable.h"
#include "game/forms/widgets/MyBalloon.h"
#include "game/forms/widgets/MyTextLayout.h"
#include "game/forms/widgets/Particle.h"
#include "game/forms/widgets/ScrollBar.h"
#include "game/forms/widgets/ScrollList.h"
#include "game/forms/widgets/SoftLabel.h"

namespace ardel::game {

class LayoutScreen : public SubFormEx {
 public:
  using SOFT = RuDoviRediro::SoftLabel::SOFT;
  using ScrollList = RuDoviRediro::ScrollList;

  // A text worked out from its source and its fields, kept until one of
  // them changes (so a steady frame neither translates nor allocates).
  struct TextCache {
    bool has = false;
    String source;
    String args[3];
    int64_t numbers[3] = {0, 0, 0};
    String shown;
  };
  // One row's (or tab's) text layout of a text element inside a list.
  struct RowText {
    std::unique_ptr<RuDoviRediro::MyTextLayout> layout;
    String old;
    TextCache cache;
  };

  // An element's live values, first taken from its table row.
  struct ElementState {
    const layout::Element* def = nullptr;
    int32_t parentIndex = -1;
    int32_t subtreeEnd = 0;  // one past the last element of its subtree
    bool isVisible = true;
    int32_t dx = 0, dy = 0, width = 0, height = 0, alpha = 255;
    int32_t frame = 0, imageId = -1, scale = 100, flipMode = 0, loopNum = 0, sebId = -1;
    int32_t frameAmplitude = 0;
    String text;
    std::unique_ptr<RuDoviRediro::MyTextLayout> textLayout;
    String oldTextLayoutText;
    int64_t labelStartTime = -1;  // timed reveal: -1 not started, -2 shown at once
    // The shown text, worked out again only when its source or fields change.
    String shownSource, shown;
    bool hasShown = false;
    TextCache cache;
    std::vector<RowText> rows;  // inside a list: one per row (or tab)
    std::unique_ptr<RuDoviRediro::MyBalloon> balloon;
    String balloonText;
    bool isDrawed = false;
    float patternShiftX = 0;  // a pattern's per-draw scroll so far, within one tile
    float patternShiftY = 0;
    // The timeline's key frames of this element (UpdateKeyFrame).
    std::vector<KeyFrame> listKeyFrames;
    // This frame's values, after its key frame.
    struct Drawn {
      bool visible = true, touch = true, amplitude = true;
      int32_t dx = 0, dy = 0, width = 0, height = 0, alpha = 255, scale = 100, frame = 0, flipMode = 0;
      int32_t imageId = -1, u = 0, v = 0, fill = 0;
      // The key frame's angle (360 a full turn; -1 none).
      int32_t rotate = -1;
      const String* text = nullptr;
      // The key frame's offsets of a layered sprite's layers (none: no key frame).
      const std::vector<std::pair<float, float>>* layerOffsets = nullptr;
    } drawn;
    // Per-layer pictures of a sprite (filled from its fields each draw), and
    // the one layer shown while the layers are drawn one at a time.
    Array<int32_t> layerImages;
    Array<bool> layerShown;
    Array<int32_t> layerIds;  // one picture for every layer, drawn one at a time
    // A number's text, made again only when its value changes.
    int64_t numberValue = INT64_MIN;
    String numberText;
    // An emitter's particles (emitting only while it is drawn), its counter
    // and the id of its next particle.
    std::vector<RuDoviRediro::Particle> particles;
    bool emitting = false;
    int32_t counter = 0, particleNum = 0;
    // Where it was drawn this frame (absolute), and whether it was.
    int32_t x = 0, y = 0;
    bool shownThisFrame = false;
    // A first-layer-only sprite's one picture id (made once).
    Array<int32_t> firstLayer;
    // A tab bar's tabs (TAB_BAR).
    std::unique_ptr<RuDoviRediro::TabScrollBar> tabBar;
  };

  // A scroll list of the table and its live state.
  struct ListState {
    const layout::List* def = nullptr;
    int32_t element = -1;  // index of its SCROLL_LIST element
    std::unique_ptr<ScrollList> list;
    int32_t rows = 30;
    bool isEnableScrollListKeyInput = true;
    int32_t mouseOverId = -1;
    // Where the pointer stood, over the list's origin, when the list last
    // looked for the row under it (none yet: the first look counts as a move).
    int32_t hoverX = INT32_MIN, hoverY = INT32_MIN;
  };

  // `rightSoftDefault` and `leftSoftDefault` are what unset soft labels become.
  explicit LayoutScreen(const layout::Layout& layout, SOFT rightSoftDefault = SOFT::MODORU,
                        SOFT leftSoftDefault = SOFT::NONE);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  // On top while still opening, or when it answers the back key itself
  // (`answersTheBackKey_`), the screen takes the back key: the key never
  // falls through to the quit question.
  bool ProcessBackKey() override;
  void PlaySe(KeyID id) override;
  using SubFormEx::PlaySe;
  // The fields the table reads that nothing bound, in id order (each one
  // would show as nothing).
  std::vector<int16_t> UnboundFields() const;
  bool OnClick(KeyID keyId) override;
  using SubFormEx::OnClick;
  bool OnSelectedScrollListOrTab(int32_t id) override;
  void UpdatePage() override;
  void OnChangedScreenSize() override;
  void OnTimeLineEvent(int32_t eventId) override { OnTimeLineEventId(eventId); }

  // The element `uid` (an unknown uid is an ArgumentOutOfRangeException).
  ElementState& Elem(int32_t uid);
  const ElementState& Elem(int32_t uid) const;
  bool HasElem(int32_t uid) const;
  const layout::Layout& Table() const { return layout_; }
  // The pictures of every frame of the table's sprites (those named by a
  // field too), to be read ahead of the screen's first draw.
  std::vector<std::shared_ptr<stage::ui::Image>> SpritePictures() const;
  const std::vector<ElementState>& Elements() const { return elements_; }
  // List `index` of the table (0 for the first), none without one.
  ScrollList* List(size_t index = 0) { return index < lists_.size() ? lists_[index].list.get() : nullptr; }
  ListState* ListOf(size_t index = 0) { return index < lists_.size() ? &lists_[index] : nullptr; }
  // The tabs of tab bar `uid` (none for another kind). A change of the
  // chosen tab, by touch or by up and down, reaches OnChangedNumByScrollBar
  // with the tab and the bar's place among the table's tab bars.
  RuDoviRediro::TabScrollBar* TabBar(int32_t uid);

  void SetFormAlpha(int32_t alpha) override;
  int32_t FormAlpha() const;
  // Rebuilds every element's key-frame list from the table.
  virtual void UpdateKeyFrame();
  // The game view is portrait (its height at least its width).
  static bool IsScreenTate();
  // The timeline jump of the layout screens: to the event's frame, then
  // playing or not. The two-argument form is this one too: it hides the
  // screen runtime's (event, reset) jump, which stays reachable by its
  // qualified name.
  void GotoTimeLineFrame(int32_t eventId, bool isPlay, bool isReset);
  void GotoTimeLineFrame(int32_t eventId, bool isPlay) { GotoTimeLineFrame(eventId, isPlay, false); }
  // The event of the first frame event on the current frame, else MAX_ID.
  int32_t GetTimeLineEventId() const;
  void ResetKeyFocus(bool isReset);
  void ResetKeyFocusScrollList();
  // Left and right (with repeat) turn to the previous and the next page,
  // wrapping, while the screen is shown, touchable, on top and paged.
  void TurnPageByLeftRight();
  // (Re)creates the text layouts and the lists: `uid` -1 every list, with
  // the table's visible counts where -1 is given.
  void InitScrollList(int32_t uid = -1, int32_t dispXNum = -1, int32_t dispYNum = -1);

  int32_t bgmId_ = -1;
  bool bgmLoop_ = true;
  bool isScreenTate_ = false;
  bool isTouchEnableEx_ = true;
  bool isUpdated_ = false;
  bool isDispPageNumber_ = true, isDispPageButton_ = true;
  // The last frame's draws, for the rules.
  int32_t drawCount_ = 0;

 protected:
  // The screen answers the back key by its own rules (a question's "no",
  // a scene's click that changes nothing): on top, the key is its alone.
  bool answersTheBackKey_ = false;

  // ---- the screen's data fields ----
  // One field of a fields class's table: its id and its member.
  template <class C>
  struct FieldRow {
    using Member = std::variant<String C::*, int32_t C::*, int64_t C::*, bool C::*, Array<String> C::*,
                                Array<int32_t> C::*, Array<bool> C::*>;
    int16_t id;
    Member member;
  };
  // Binds every field of `rows` to its member of `self` (the fields
  // class's constructor: `BindFields(*this, kFields)`).
  template <class C, size_t N>
  void BindFields(C& self, const FieldRow<C> (&rows)[N]) {
    for (const FieldRow<C>& row : rows) std::visit([&](auto member) { Bind(row.id, self.*member); }, row.member);
  }
  // One run of fields, the same field once per slot or page: a member array
  // of `Count` arrays, element k bound to `first` + `step` k (consecutive ids,
  // or one field of each slot where a slot's fields stand together).
  template <class C, size_t Count>
  struct FieldRunRow {
    using Member = std::variant<Array<String> (C::*)[Count], Array<int32_t> (C::*)[Count], Array<bool> (C::*)[Count]>;
    int16_t first;
    Member member;
    int16_t step = 1;
  };
  template <class C, size_t Count, size_t N>
  void BindFields(C& self, const FieldRunRow<C, Count> (&rows)[N]) {
    for (const FieldRunRow<C, Count>& row : rows)
      std::visit(
          [&](auto member) {
            for (size_t k = 0; k < Count; ++k)
              Bind(static_cast<int16_t>(row.first + row.step * static_cast<int32_t>(k)), (self.*member)[k]);
          },
          row.member);
  }
  // Binds field `id` to a member of the fields class; elements read it
  // through Refs of that id.
  void Bind(int16_t id, String& field);
  void Bind(int16_t id, int32_t& field);
  void Bind(int16_t id, int64_t& field);
  void Bind(int16_t id, bool& field);
  void Bind(int16_t id, Array<String>& field);
  void Bind(int16_t id, Array<int32_t>& field);
  void Bind(int16_t id, Array<bool>& field);
  bool ReadBool(const layout::Ref& r) const;
  int64_t ReadInt(const layout::Ref& r) const;
  // Registers the picture of `key` (picture `id` of `pack`) from which the
  // screen base draws the key's press effect, at scale 100.
  void RegisterKeyImage(KeyID key, layout::PACK pack, int32_t id, int32_t w, int32_t h, int32_t marginX,
                        int32_t marginY, bool isNineSlice, int32_t swidth, int32_t sheight, bool isInWindow);
  // Registers the sprite of `key` (sprite `sebId` of `pack` at `frame`) from
  // which the screen base draws the key's press effect; a pack not loaded
  // yet gives the sprite at the key's first draw.
  void RegisterKeySeb(KeyID key, layout::PACK pack, int32_t sebId, int32_t frame, int32_t marginX, int32_t marginY,
                      bool isInWindow, int32_t flipMode = 0, int32_t imgId = -1);
  // Registers the coloured box of `key` (red, green and blue from 0 to 1);
  // it follows the size the key's button is drawn at.
  void RegisterKeyBox(KeyID key, float red, float green, float blue, int32_t marginX, int32_t marginY, int32_t width,
                      int32_t height, bool isInWindow);
  // The row being drawn inside a list (-1 outside).
  int32_t CurrentRow() const { return row_; }
  bool IsRowSelected() const { return rowSelected_; }

  static const String& NoText();
  // Just before element `e` draws: rare computed positions go here.
  virtual void OnDrawData(Graphics& g, ElementState& e) { (void)g, (void)e; }
  // Any element after its own drawing.
  virtual void OnDrawElement(Graphics& g, ElementState& e) { (void)g, (void)e; }
  // Before an element's own drawing: true when the screen drew it itself
  // (the layout's drawing of it is skipped).
  virtual bool OnDrawOwn(Graphics& g, ElementState& e) { return (void)g, (void)e, false; }
  // A text element drawn at its place (a screen may draw one again).
  void DrawLabel(Graphics& g, ElementState& e);
  // This screen is the one on top (or is drawn by its owner).
  bool IsTopForm() const override;
  // Whether the screen's captions are still to come: its window is still
  // opening (they show once it has), or none shows now and a later key
  // frame of its timeline gives one, or a later frame that no key frame
  // covers shows its own.
  bool CaptionsToCome() const;
  // A HOOK element's drawing, by its hook id.
  virtual void OnDrawHook(Graphics& g, ElementState& e, int32_t hook) { (void)g, (void)e, (void)hook; }
  // Just before a building model sprite draws (modelHooks): at its point,
  // then with its drawing record (inside a list, `id` is the cell drawn;
  // `uid` names the sprite).
  virtual void OnDrawBackGround(Graphics& g, int32_t x, int32_t y) { (void)g, (void)x, (void)y; }
  struct ModelDrawData {
    Graphics* g = nullptr;
    int32_t x = 0, y = 0, width = 0, height = 0, id = -1, sebId = -1, refId = -1, flipMode = 0;
    float scale = 1;
    int32_t uid = -1;
  };
  virtual void OnDrawBackGround(const ModelDrawData& data) { (void)data; }
  // The typed timeline event (the screen's TimeLineEventId).
  virtual void OnTimeLineEventId(int32_t eventId) { (void)eventId; }
  // A list was (re)created; `index` is its place in the table.
  void OnCreateScrollList(ScrollList& list, int32_t index) override { (void)list, (void)index; }
  // A tab of list 0 was chosen.
  virtual void OnSelectedTab0(int32_t tab) { (void)tab; }
  // The screen's animation step, run in staying frames before the base update.
  virtual void UpdateAnimation() {}
  // The joystick input of a value-set object, called while element `uid`
  // draws (no screen sets values with the pad yet).
  virtual void InputJoystickForValueSet(int32_t uid) { (void)uid; }
  // The tabs tab bar `bar` moves for this frame's up (-1) or down (1): a
  // screen whose page takes the key itself answers 0.
  virtual int32_t TabBarKeyStep(int32_t bar, int32_t step) { return (void)bar, step; }
  // The step of a tab bar that down turns only from the page's lowest
  // choosable element (or on a page without any), so that the key focus
  // reaches each of the page's elements before the tab turns: `step`, or 0
  // where the focus still has elements below it.
  int32_t StepDownFromTheLowest(int32_t step) const;

 private:
  enum class FIELD : uint8_t { NONE, STRING, INT, BOOL, STRINGS, INTS, BOOLS, LONG };
  struct Field {
    FIELD type = FIELD::NONE;
    void* p = nullptr;
  };
  // How the elements' drawing ended this frame.
  enum class DRAWN { ALL, WINDOW_CLOSED, HIDDEN };

  void BindAny(int16_t id, FIELD type, void* p);
  const Field* FieldOf(const layout::Ref& r) const;
  int32_t IndexOf(const layout::Ref& r) const;
  const String& ReadString(const layout::Ref& r) const;
  int32_t ArrayLength(const layout::Ref& r) const;  // -1 absent

  void BuildTextLayouts();
  void MakeTextLayout(const layout::Element& d, std::unique_ptr<RuDoviRediro::MyTextLayout>& out);
  void BuildList(ListState& s, int32_t dispXNum, int32_t dispYNum);
  void ApplyKeyFrame(ElementState& e);
  const KeyFrame* RootKeyFrame() const;
  bool ShownByFields(const ElementState& e) const;
  DRAWN DrawElements(Graphics& g, int32_t from, int32_t to);
  DRAWN DrawElement(Graphics& g, ElementState& e);
  DRAWN DrawWindowElement(Graphics& g, ElementState& e);
  void DrawWindowTitle(Graphics& g, ElementState& e);
  void DrawPicture(Graphics& g, ElementState& e, int32_t picture, bool nineSlice);
  void DrawButton(Graphics& g, ElementState& e);
  // Hides the shown focus when the button it stands on was not drawn this
  // frame (its fields hid it), so no frame stays where nothing is.
  void HideFocusOnUndrawnButton();
  // The key's registered press visuals follow its drawn button.
  void UpdateKeyVisuals(const ElementState& e, KeyID key, CUSTOM_KEY_ID customKey);
  void DrawTextLayout(Graphics& g, ElementState& e);
  void DrawSprite(Graphics& g, ElementState& e);
  void DrawNumber(Graphics& g, ElementState& e);
  void DrawBalloon(Graphics& g, ElementState& e);
  void DrawPattern(Graphics& g, ElementState& e);
  void DrawGauge(Graphics& g, ElementState& e);
  void DrawEmitter(Graphics& g, ElementState& e);
  void DrawList(Graphics& g, ElementState& e);
  void DrawCells(Graphics& g, ListState& s, ElementState& e);
  void DrawTabs(Graphics& g, ListState& s, ElementState& e);
  void DrawTemplate(Graphics& g, int32_t templateIndex, int32_t x, int32_t y, int32_t w, int32_t h);
  void DrawLayers(Graphics& g, ElementState& e, stage::ui::ResourcePack& pack, int32_t seb, int32_t frame, float scale);
  void DrawOwn(Graphics& g, ElementState& e, bool isButton);
  void UpdateEmitters();
  void UpdateSprites();
  void UpdateTabBars();
  void SkipTexts();
  void Place(ElementState& e);
  const String& ShownText(ElementState& e);
  const String& ShownText(ElementState& e, TextCache& cache);
  // Every text is worked out and laid out again at its next draw.
  void ForgetShownTexts();
  void RefreshScreenAndLanguage();
  ListState* ListByUid(int32_t uid);

  const layout::Layout& layout_;
  std::vector<ElementState> elements_;
  std::vector<int16_t> indexByUid_;
  std::vector<ListState> lists_;
  std::vector<Field> fields_;
  int32_t rootIndex_ = -1;
  // The translator's language when the shown texts were worked out.
  String languageCode_;
  SOFT rightSoftDefault_, leftSoftDefault_;
  bool isLayoutBuilt_ = false;
  // The list row or tab being drawn.
  int32_t row_ = -1;
  bool rowSelected_ = false, rowOutOfRange_ = false;
  // The root's key frame allows the full-screen tap this frame.
  bool rootTouch_ = true;
  // Where each registered press sprite comes from, and each press box's colour.
  std::map<KeyID, std::pair<layout::PACK, int32_t>> keySebSource_;
  std::map<KeyID, std::array<float, 3>> keyBoxColor_;
};

}  // namespace ardel::game
