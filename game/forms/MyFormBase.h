// The base of every game form on the form stack. Once initialised a form
// links to the application, the game data, the key canvas, the form manager,
// the game view and the pad; it counts its update and draw frames, keeps a
// result, carries the settings touch values (key click, smoothing, BGM and SE
// volume), and offers the text operations the screens share (translation
// with placeholders, digit groups, the money unit, fitting a text to a
// width) and the old-style centred window. Its OnTouchEvent lets the game
// view ask whether a touch goes on to the view's own handling.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/base/String.h"
#include "framework/form/FormBase.h"
#include "framework/form/surface/TouchEvent.h"

namespace ardel::stage::ui {
class Canvas;
class IApplication;
class Graphics;
class TextFormat;
}  // namespace ardel::stage::ui
namespace ardel::stage::form {
class FormManagerBase;
}
namespace ardel::surface {
class GameView;
class GamePad;
}  // namespace ardel::surface

namespace ardel::game {

class GameDataServices;
class SubForm;

// A text shown with a number put in at "<0>" that changes now and then (a
// count, a pay): its source is translated once for each language, input
// device and translation setting it is shown under, and each number is put
// in in the room the last one had, so a new number translates only itself.
class NumberedText {
 public:
  explicit NumberedText(String source) : source_(std::move(source)) {}
  // The translated source with `number` put in (as MyFormBase::LT with the
  // number), valid until the next call.
  const String& With(const String& number);
  // The source translated now for what it will be shown under (before the
  // frames that should translate nothing), with room for it with any
  // number put in.
  void Ready();
  // The room a text with a number put in takes at most.
  size_t Room() const { return filled_.OrEmpty().capacity(); }

 private:
  // The units of the longest number put in (digit groups included).
  static constexpr size_t NUMBER_UNITS = 32;
  String source_, translated_, filled_;
  int32_t language_ = -1, device_ = -1;
  bool translating_ = false;
};

class MyFormBase : public stage::form::FormBase {
 public:
  using Graphics = stage::ui::Graphics;
  using TextFormat = stage::ui::TextFormat;

  static inline int32_t TITLE_HEIGHT = 16;
  static inline int32_t WNDFLAG_LEFT_ARW = 1, WNDFLAG_RIGHT_ARW = 2, WNDFLAG_BOX = 4;
  static inline int32_t WNDRET_TOP = 0, WNDRET_RIGHT = 1, WNDRET_BOTTOM = 2, WNDRET_LEFT = 3, WNDRET_WIDTH = 4,
                        WNDRET_HEIGHT = 5, WNDRET_BOX_TOP = 6, WNDRET_BOX_RIGHT = 7, WNDRET_BOX_BOTTOM = 8,
                        WNDRET_BOX_LEFT = 9, WNDRET_BOX_WIDTH = 10, WNDRET_BOX_HEIGHT = 11, WNDRET_BOX_END = 12;

  explicit MyFormBase(int32_t id) : FormBase(id) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  // True lets the game view go on with the touch; false: the form took it.
  virtual bool OnTouchEvent(stage::surface::TouchEvent& e) { return (void)e, true; }

  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  static int32_t Tv(int32_t type, int32_t value) { return type | (value & 0xFFFF); }

  bool Active();
  bool Pop(int32_t result);
  using FormBase::Pop;
  using FormBase::Push;
  // An OK message screen with the text above this form.
  bool Push(const String& text);
  // A choice dialog (buttons separated by tabs) above this form, kept in
  // dialog_ so the caller can read its result once it has closed.
  bool Push(const String& text, const String& cmds) { return Push(text, cmds, 0); }
  bool Push(const String& text, const String& cmds, int32_t defaultSelect);
  const std::shared_ptr<SubForm>& Dialog() const { return dialog_; }
  static bool Check(int32_t flag, int32_t bit) { return (flag & bit) != 0; }

  // ---- texts ----
  static String LT(const String& text);
  static String LT(const String& text, const String& arg) { return Replace(LT(text), arg); }
  static String LT(const String& text, int64_t arg);
  static String Replace(const String& text, const String& arg);
  static String Replace(const String& text, const String& oldStr, const String& newStr);
  static String Comma(int64_t value) { return Unit(value, true); }
  // Digit groups: "," in general, "." in Italian.
  static String Unit(int64_t value, bool cs);
  static String YEN(int64_t value) { return YEN(u"円", value, true); }
  // The same sum written into `into` in the room it has (a kept text shown
  // every frame allocates only when it grows).
  static void YEN(int64_t value, String& into);
  static String YEN(const String& text, int64_t value, bool comma);
  static String GetCurrency();
  static String Format(const String& str, int32_t len, char16_t padding = u' ');
  static String Format(int64_t v, int32_t len, char16_t padding = u' ');
  static bool Jp();
  static bool En();
  static bool Th();
  static TextFormat* LF(const String& format);
  // A format whose size makes `text` fit `width`; none in Japanese or
  // when the start size is 1 or less.
  static TextFormat* LF(const String& format, Graphics& g, const String& text, int32_t width);
  static int32_t GetBoxHeaderY(int32_t boxTop) { return boxTop - 16; }
  static int32_t GetBoxFooterY(int32_t boxBottom) { return boxBottom + 4; }

  // ---- the old-style window ----
  const std::array<int32_t, 12>& DrawWindow(Graphics& g, int32_t width, int32_t height, const String& title,
                                            int32_t sideSpace, int32_t topSpace, int32_t bottomSpace,
                                            int32_t barArwSpace, int32_t flag, int32_t page, int32_t pageMax);
  const std::array<int32_t, 12>& DrawWindow(Graphics& g, int32_t width, int32_t height, const String& title,
                                            int32_t sideSpace, int32_t topSpace, int32_t bottomSpace, int32_t flag) {
    return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, -1, flag, 0, -1);
  }
  // The title as the window shows it (with its page count).
  static String WindowTitle(const String& title, int32_t page, int32_t pageMax);

  int32_t UpdateCount() const { return update_; }
  int32_t DrawCount() const { return draw_; }
  int32_t Result() const { return result_; }
  int32_t ArwFrame() const { return arwFrame_; }

 protected:
  stage::ui::IApplication* app_ = nullptr;
  std::shared_ptr<GameDataServices> apdat_;
  std::shared_ptr<stage::ui::Canvas> canvas_;
  std::shared_ptr<stage::form::FormManagerBase> formMan_;
  std::shared_ptr<surface::GameView> view_;
  std::shared_ptr<surface::GamePad> pad_;
  int32_t update_ = 0;
  int32_t draw_ = 0;
  int32_t result_ = -1;
  int32_t arwFrame_ = 0;
  std::array<int32_t, 12> drawWindow_tmp{};
  std::shared_ptr<SubForm> dialog_;
};

}  // namespace ardel::game
