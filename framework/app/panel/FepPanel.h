// The abstract text-entry panel: a label, a text box, an OK and a back
// button, opened on the platform's panel (the plugin bridge's, on the
// desktop the shell's input overlay) and polled once per frame while it is
// the current one.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/app/panel/Components.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {
class Canvas;
}

namespace ardel::stage::panel {

class FepPanel : public std::enable_shared_from_this<FepPanel> {
 public:
  static constexpr int32_t SOFT_KEY_1 = 0, SOFT_KEY_2 = 1;
  static constexpr int32_t BUTTON_PRESSED = 1, SELECTION_CHANGED = 2, TEXT_CHANGED = 3;

  virtual ~FepPanel() = default;

  // The panel whose platform panel is open and waiting, or none.
  static std::shared_ptr<FepPanel> Current() { return current_; }

  void SetLayoutManager(const void* layout) { (void)layout; }
  void SetComponentListener(const void* listener) { (void)listener; }
  void SetSoftLabel(int32_t key, const String& text) { (void)key, (void)text; }
  int32_t GetWidth() const noexcept { return 240; }
  int32_t GetHeight() const noexcept { return 240; }

  // A label, the text box, the OK button then the back button (a third
  // button replaces the back button); none is ignored.
  void Add(const std::shared_ptr<Component>& c);
  // Opens the platform panel without waiting. The panel must be owned by a
  // std::shared_ptr (it stays current until the platform closes it).
  void Start();
  // Polls the open panel: true when it has ended (the answer handled).
  bool Update();
  // Opens the platform panel and waits for it (the old blocking form).
  void Show();

  virtual void ComponentAction(const std::shared_ptr<Component>& c, int32_t type, int32_t param) = 0;

  // 1 for each simple (half-width) character, 2 for every other.
  static int32_t GetStringLength(const String& s);
  static bool IsSimpleChara(char16_t c) { return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F); }

  // Forgets the current panel (a new run of the process).
  static void ResetCurrent() { current_ = nullptr; }

 protected:
  void HandleResult(const String& ok, const String& text);

  std::shared_ptr<Label> label_;
  std::shared_ptr<TextBox> text_;
  std::shared_ptr<Button> btn1_;
  std::shared_ptr<Button> btn2_;
  int32_t delay_ = 0;

 private:
  static inline std::shared_ptr<FepPanel> current_;
};

}  // namespace ardel::stage::panel
