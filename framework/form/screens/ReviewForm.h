// The small window that asks the player to rate the game in the store: a
// mascot with a speech balloon and one button that opens the review page,
// after which the balloon thanks the player and the button closes the
// window. The back soft key declines. Either way the review prompt ends for
// good. The texts are shown as set (callers translate them).
#pragma once

#include <cstdint>

#include "framework/base/String.h"
#include "framework/form/library/LibraryFormBase.h"

namespace ardel::stage::form {

class ReviewForm : public LibraryFormBase {
 public:
  static constexpr int32_t FRAME_MAX = 20;
  static constexpr int32_t RESLUT_NONE = -1, RESLUT_CANCEL = 0, RESLUT_REVIEW = 1;
  static constexpr int32_t SELECT_YES = 0, SELECT_NO = 1;
  // Layers of the review sprite set: two mascot poses, balloon, hand.
  static constexpr int32_t LAYER_MASCOT = 12, LAYER_BALLOON = 14, LAYER_HAND = 15;
  // The window skin's picture in the library pack.
  static constexpr int32_t IMG_WINDOW = 34;

  ReviewForm() : LibraryFormBase(FORMID_REVIEW) {}
  ReviewForm(int32_t viewW, int32_t viewH, int32_t touchDlgCmd);

  void SetFukidashiOffset(int32_t offsetX, int32_t offsetY) {
    fukidashiOffsetX_ = offsetX, fukidashiOffsetY_ = offsetY;
  }
  void SetFukidashiText(const String& text) { fukidashiMessage_ = text; }
  void SetFukidashiVisible(bool visible) { fukidashiVisible_ = visible; }
  void SetFukidashiColor(int32_t color) { fukidashiColor_ = color; }
  void SetFukidashiColor(int32_t red, int32_t green, int32_t blue, int32_t alpha);
  void SetTitleText(const String& text) { titleMessage_ = text; }
  void SetTitleColor(int32_t color) { titleColor_ = color; }
  void SetTitleColor(int32_t red, int32_t green, int32_t blue, int32_t alpha);
  void SetSelectColor(int32_t color) { selectColor_ = color; }
  void SetSelectColor(int32_t red, int32_t green, int32_t blue, int32_t alpha);
  void SetWriteText(const String& text) { writeMessage_ = text; }
  void SetWriteColor(int32_t color) { writeColor_ = color; }
  void SetWriteColor(int32_t red, int32_t green, int32_t blue, int32_t alpha);
  void SetThankyouText(const String& text) { thanksMessage_ = text; }
  void SetEndText(const String& text) { endMessage_ = text; }
  // Starts the form with its fade-in (set before it is pushed).
  void StartFade() { fadeFrame_ = 0; }

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Resume() override { return true; }
  bool OnTouchEvent(surface::TouchEvent& e) override;

  int32_t Result() const noexcept { return result_; }
  int32_t FadeFrame() const noexcept { return fadeFrame_; }
  int32_t Frame() const noexcept { return frame_; }

 private:
  void DrawWindow(ui::Graphics& g, int32_t cx, int32_t cy);

  int32_t frame_ = 0;
  int32_t fadeFrame_ = -1;
  int32_t viewW_ = 0, viewH_ = 0;
  int32_t result_ = RESLUT_NONE;
  String titleMessage_ = u"おねがい";
  String fukidashiMessage_ = u"よかったらストアでレビューしてね";
  String thanksMessage_ = u"レビューありがとう!!";
  String writeMessage_ = u"レビューする";
  String endMessage_ = u"戻る";
  int32_t titleColor_ = static_cast<int32_t>(0xFFFFFFFFu);
  int32_t fukidashiColor_ = static_cast<int32_t>(0xFF1E1E1Eu);
  int32_t selectColor_ = static_cast<int32_t>(0xFF57F8FBu);
  int32_t writeColor_ = static_cast<int32_t>(0xFF1E1E1Eu);
  int32_t touchDlgCmd_ = 2;
  int32_t fukidashiOffsetX_ = 0, fukidashiOffsetY_ = 0;
  bool fukidashiVisible_ = true;
};

}  // namespace ardel::stage::form
