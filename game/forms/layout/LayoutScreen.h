// The one screen class behind every table-driven screen. It interprets a
// compiled-in layout (layout::Layout): the element tree in table order, the
// key frames tweened along the timeline, the frame events, the window, and
// per element kind the drawing, the touch area of its key, its focus
// rectangle, its press picture and the text re-layout cache. A screen's
// rules live in a subclass, which answers the table's text bindings and may
// move elements just before they draw (OnDrawData).
//
// Element fields keep their names for the rules: Elem(uid).isVisible,
// Elem(uid).alpha, and SetFormAlpha() writes the root's alpha.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/layout/LayoutTable.h"
#include "game/forms/widgets/MyTextLayout.h"
#include "game/forms/widgets/SoftLabel.h"

namespace ardel::game {

class LayoutScreen : public SubFormEx {
 public:
  using SOFT = RuDoviRediro::SoftLabel::SOFT;

  // An element's live values, first taken from its table row.
  struct ElementState {
    const layout::Element* def = nullptr;
    int32_t parentIndex = -1;
    bool isVisible = true;
    int32_t dx = 0, dy = 0, width = 0, height = 0, alpha = 255;
    int32_t frame = 0, imageId = -1, scale = 100, flipMode = 0, loopNum = 0;
    String text;
    std::unique_ptr<RuDoviRediro::MyTextLayout> textLayout;
    String oldTextLayoutText;
    // The shown text, worked out again only when its source or bound text changes.
    String shownSource, shownBound, shown;
    bool hasShown = false;
    bool isDrawed = false;
    // Where it was drawn this frame (absolute), and whether it was.
    int32_t x = 0, y = 0;
    bool shownThisFrame = false;
  };

  // `rightSoftDefault` is what an unset right soft label becomes.
  explicit LayoutScreen(const layout::Layout& layout, SOFT rightSoftDefault = SOFT::MODORU);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouchEvent(stage::surface::TouchEvent& e) override;
  void PlaySe(KeyID id) override;
  using SubFormEx::PlaySe;
  void OnChangedScreenSize() override;

  // The element `uid` (an unknown uid is an ArgumentOutOfRangeException).
  ElementState& Elem(int32_t uid);
  const ElementState& Elem(int32_t uid) const;
  bool HasElem(int32_t uid) const;
  const layout::Layout& Table() const { return layout_; }
  const std::vector<ElementState>& Elements() const { return elements_; }

  void SetFormAlpha(int32_t alpha);
  int32_t FormAlpha() const;
  // Moves the elements to the key frames of the current timeline frame.
  void UpdateKeyFrame();
  // The game view is portrait (its height at least its width).
  static bool IsScreenTate();
  // The timeline jump of the generated screens: to the event's frame, then
  // playing or not.
  void GotoTimeLineFrame(int32_t eventId, bool isPlay, bool isReset);
  using SubFormEx::GotoTimeLineFrame;
  // The event of the first frame event on the current frame, else 0.
  int32_t GetTimeLineEventId() const;
  void ResetKeyFocus(bool isReset) { keyFocus_->ResetFocus(-1, false, true, isReset); }

  SOFT softLeft_ = SOFT::MAX, softRight_ = SOFT::MAX, soft3_ = SOFT::MAX;
  int32_t bgmId_ = -1;
  bool isScreenTate_ = false;
  bool isTouchEnableEx_ = true;
  bool isUpdated_ = false;
  // The last frame's touch-area registrations and draws, for the rules.
  int32_t drawCount_ = 0;

 protected:
  // The text that fills "<0>" of an element bound to `binding`.
  // (A reference: the engine compares it with the last one every frame.)
  virtual const String& BindText(int32_t binding) { return (void)binding, NoText(); }
  static const String& NoText();
  // Just before element `e` draws: rare computed positions go here.
  virtual void OnDrawData(Graphics& g, ElementState& e) { (void)g, (void)e; }
  // Kinds the engine does not draw itself (gauge, balloon, pattern,
  // particle) and any element after its own drawing.
  virtual void OnDrawElement(Graphics& g, ElementState& e) { (void)g, (void)e; }
  // The generated animation step, run in staying frames before the base update.
  virtual void UpdateAnimation() {}

 private:
  // How the elements' drawing ended this frame.
  enum class DRAWN { ALL, WINDOW_CLOSED, HIDDEN };
  void BuildTextLayouts();
  DRAWN DrawElements(Graphics& g);
  DRAWN DrawElement(Graphics& g, ElementState& e);
  void DrawButton(Graphics& g, ElementState& e);
  void DrawTextLayout(Graphics& g, ElementState& e);
  void DrawSprite(Graphics& g, ElementState& e);
  void Place(ElementState& e);
  const String& ShownText(ElementState& e);
  // Every text is worked out and laid out again at its next draw.
  void ForgetShownTexts();
  void RefreshScreenAndLanguage();

  const layout::Layout& layout_;
  std::vector<ElementState> elements_;
  std::vector<int16_t> indexByUid_;
  // The table's key frames as timeline key frames, by element then frame,
  // each with the values its tween starts from; per element its range.
  std::vector<KeyFrame> keyFrames_, tweenFrom_;
  std::vector<std::pair<int32_t, int32_t>> keyFrameRange_;
  // The translator's language when the shown texts were worked out.
  String languageCode_;
  SOFT rightSoftDefault_;
  bool isLayoutBuilt_ = false;
};

}  // namespace ardel::game
