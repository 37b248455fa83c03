// The base of the framework's own screens: bound to the game's view surface
// so it sees the view's touch events first, with update and draw counters,
// one selection value, touch registration for the top form only, touch
// values packed as a type (upper 16 bits) and a value (lower 16 bits), text
// translation with placeholders, and soft-key presses.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/String.h"
#include "framework/form/FormBase.h"
#include "framework/form/surface/SurfaceBase.h"
#include "framework/form/surface/TouchComponent.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/form/surface/TouchOption.h"

namespace ardel::stage::ui {
class Canvas;
class IApplication;
}  // namespace ardel::stage::ui

namespace ardel::stage::form {

class LibraryFormBase : public FormBase {
 public:
  static constexpr int32_t ID_DLGCMD = 2, ID_ARROW = 18, ID_SWITCH = 31;
  static constexpr int32_t VALUE_KEY = 0x10000, VALUE_SELECT = 0x20000, VALUE_SELMENU = 0x30000, VALUE_BOOL = 0x50000;

  explicit LibraryFormBase(int32_t id) : FormBase(id) {}

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;

  // The view surface's hook: false consumes the event.
  virtual bool OnTouchEvent(surface::TouchEvent& e);

  // ---- touch registration (for the top form only) ----
  static void AddTouch(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                       const surface::TouchOption::Ref& option);
  static void AddTouch(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                       const surface::TouchOption::Ref& option) {
    AddTouch(id, x, y, w, h, 0, option);
  }
  static void AddTouch(ui::Graphics& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                       const surface::TouchOption::Ref& option) {
    AddTouch(g, id, x, y, w, h, 0, option);
  }
  static void AddTouch(ui::Graphics& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                       const surface::TouchOption::Ref& option);
  // The whole screen.
  static void AddTouch(int32_t id, const surface::TouchOption::Ref& option);

  // ---- touch values ----
  static int32_t Tv(int32_t type, int32_t value) { return type | (value & 0xFFFF); }
  static int32_t Join(int32_t type, int32_t v);
  void Set(int32_t value, const surface::TouchComponent* c);
  void Set(int32_t type, int32_t value, const surface::TouchComponent* c);
  static void Set(FormBase& va, int32_t value, const surface::TouchComponent* c);
  static void Set(FormBase& va, int32_t type, int32_t value, const surface::TouchComponent* c);
  int32_t Get(int32_t type);
  static int32_t Get(FormBase& va, int32_t type) { return va.GetTouchValue(type & ~0xFFFF, 0); }
  // The top form of this form's manager (none without one).
  std::shared_ptr<FormBase> GetTouchValueAccessor();
  static int32_t GetKey(const surface::TouchComponent* c, int32_t defaultKey);

  // ---- texts ----
  static String LT(const String& text);
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int64_t arg);
  static String Replace(const String& text, const String& arg);
  String Replace(const String& text, const String& oldStr, const String& newStr);

  // ---- soft keys ----
  bool IsPushSoftLabel(const String& softlabel, int32_t key);

  int32_t UpdateCount() const { return update_; }
  int32_t DrawCount() const { return draw_; }
  // The game's view surface this form hooks into, none when not found.
  std::shared_ptr<surface::SurfaceBase> View() const { return view_.lock(); }

 protected:
  virtual void OnTouchDlgCmd(int32_t type, int32_t v, surface::TouchEvent& e);
  virtual void OnTouchArrow(int32_t type, int32_t v, surface::TouchEvent& e);

  ui::IApplication* app_ = nullptr;
  std::shared_ptr<ui::Canvas> canvas_;
  // Held weakly: the surface holds this form through its hook.
  std::weak_ptr<surface::SurfaceBase> view_;
  int32_t update_ = 0;
  int32_t draw_ = 0;
  int32_t select_ = 0;
};

}  // namespace ardel::stage::form
