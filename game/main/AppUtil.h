// The game state object's small operations that the whole game calls:
// clamps (the upper bound applies first, so crossed bounds give the lower
// one), digit grouping, text splitting, form-stack shortcuts and the
// soft-key test, the display switches and the plain window and box of the
// framework-style dialogs.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::form {
class FormBase;
}
namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::game {

class AppUtil {
 public:
  using FormRef = std::shared_ptr<stage::form::FormBase>;

  template <class T>
  static T Clamp(T val, T min, T max) {
    const T upper = val < max ? val : max;
    return upper < min ? min : upper;
  }
  template <class T>
  static T ClampMin(T val, T min) {
    return val >= min ? val : min;
  }
  template <class T>
  static T ClampMax(T val, T max) {
    return val <= max ? val : max;
  }
  static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }

  // 1234567 → "1,234,567", -1000 → "-1,000".
  static String CommaSeparate(int64_t value);
  // `txt` cut at every `sep`, each piece trimmed; nothing for a blank text;
  // with `zeroSkip` the pieces empty before trimming are left out.
  static Array<String> split(const String& txt, char16_t sep, bool zeroSkip = false);

  // ---- the form stack ----
  static bool IsTopForm(const stage::form::FormBase* form);
  // Pushes `form` just above the form being run (else the top form).
  static bool Push(const FormRef& form);
  // Makes `form` the only live form; false when it is already current.
  static bool ChangeCurrentForm(const FormRef& form);

  // The soft key showing softLabels[softlabel] was pulsed, or a key of `key`.
  static bool IsPushSoftLabel(int32_t softlabel, int32_t key = 0);
  // The game view is narrower than it is high.
  static bool IsPortrait();
  // The game view's width x 100 / height (integer division) is at least `rate`.
  static bool IsNarrow(int32_t rate);

  // ---- the plain dialogs' drawing, in game-view pixels ----
  // A window of width x height centred in the game view (the 240-unit
  // layout's centre), its title centred on `center` of that layout.
  static void DrawWindow(stage::ui::Graphics& g, int32_t width, int32_t height, const String& title,
                         int32_t center = 120);
  // The light box from (x1, y1) to (x2, y2) with its green inner outline.
  static void DrawBox(stage::ui::Graphics& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
};

}  // namespace ardel::game
