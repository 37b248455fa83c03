/*
 * Draws the desktop edition's sheet-based buttons and hands their touch rectangles to the caller,
 * and holds the console start-up helpers. Each button draw first checks the platform, then asks
 * the surface whether its touch is down, draws the sheet and registers a rectangle through the add
 * callback. The touch handlers run later and share static state: the hold timer, and the review
 * state that hides its button after a click. The error dialog is separate and blocks its caller by
 * polling the form stack.
 */
#include "framework/app/desktop/SteamInputManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/app/services/LibraryScreenServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/services/PreferenceStore.h"

namespace ardel::stage::ui {
namespace {

std::shared_ptr<LibraryPackServices> Pack() { return Service<LibraryPackServices>::Get(); }

// Draws frame 0 of a sheet, with the press effect (white additive at alpha
// 128, 1.1 times larger about the point) when pressed.
void DrawSheet(Graphics& g, int32_t sheet, int32_t x, int32_t y, float scale, bool pressed) {
  // The scale is enlarged only for the drawing; the touch rectangles are computed by the callers
  // from the normal scale, so a press does not change the area that responds.
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (!pressed) {
    Pack()->DrawSheet(g, sheet, fx, fy, scale);
    return;
  }
  g.PushBlendMode(1, 255, 255, 255, 128);
  ScopeExit pop{[&g] { g.PopBlendMode(); }};
  Pack()->DrawSheet(g, sheet, fx, fy, scale * 1.1f);
}

// Must be asked with the same id and kind that the button registers through its add callback, or
// the pressed look will not follow the touch.
bool Pressed(int32_t id, int32_t kind) { return Service<SurfaceServices>::Get()->CurrentSurfaceCheckTouch(id, kind); }

}  // namespace

bool SteamInputManager::DesktopPlatform() { return Config::Platform() == Config::Platforms::x86; }

std::shared_ptr<Image> SteamInputManager::GetMouseButtonImage(int32_t button) {
  // The one right-click picture for every button.
  (void)button;
  return Service<LibraryPackServices>::Get()->RightClickPicture();
}

// A debug shortcut: holding a button for more than 3000 ms opens the achievement screen. An event
// at exactly 3000 ms does nothing. Both buttons that call this share one start time.
void SteamInputManager::DebugHold(int32_t type) {
  if (!Config::DEBUG) return;
  if (type == TYPE_ENTER) {
    downButtonTime_ = ShellClock::Now();
  } else if (type == TYPE_ON && ShellClock::Now() - downButtonTime_ > DEBUG_HOLD_MS) {
    Service<LibraryScreenServices>::Get()->PushAchievementScreen();
    // Restarting the timer means a finger that stays down must wait a further three seconds,
    // instead of pushing a screen on every later event.
    downButtonTime_ = ShellClock::Now();
  }
}

void SteamInputManager::DrawButton(Graphics& g, int32_t x, int32_t y, int32_t id, const AddTouchDelegate& add) {
  if (!DesktopPlatform()) return;
  g.PushOrigin(0, 0, false);
  // Keeps the origin stack balanced however the function ends.
  ScopeExit origin{[&g] { g.PopOrigin(); }};
  const bool pressed = Pressed(id, KIND_CONTROLLER);
  SheetBox box;
  // If the pack has no frame for the sheet, the box has no usable size, so no touch area is
  // registered below.
  const bool known = Pack()->SheetFrame(SHEET_CONTROLLER, box);
  DrawSheet(g, SHEET_CONTROLLER, x, y, 0.5f, pressed);
  ButtonTouch option;
  option.margin = 15;
  // The handler captures nothing, so it stays valid after this draw has returned.
  option.onTouch = [](int32_t type) { DebugHold(type); };
  // The rectangle is the frame's box at the drawn scale of 0.5, offset from the drawing point. For
  // example, transX = -40 and w = 80 with x = 100 give a left edge of 80 and a width of 40.
  if (add && known) {
    add(g, id, x + ToInt(0.5 * box.transX), y + ToInt(0.5 * box.transY), ToInt(0.5 * box.w), ToInt(0.5 * box.h),
        KIND_CONTROLLER, option);
  }
  // The ratio is a percentage, hence the division by 100: at 150, an x of 114 becomes 150 * (114 -
  // 14) / 100 = 150.
  const float ratio = IApplication::GetScaleRatio(false);
  if (std::shared_ptr<Canvas> canvas = Canvas::GetInstance()) {
    canvas->SetJoystickButtonDraw(static_cast<int32_t>(Joystick::Buttons::ZL), ToInt(ratio * (x - 14) / 100.0f),
                                  ToInt(ratio * (y - 14) / 100.0f), 24, 100);
  }
}

void SteamInputManager::DrawKeyboardButton(Graphics& g, int32_t x, int32_t y, int32_t id, const AddTouchDelegate& add) {
  // Unlike the controller button, this one is also left out on an Xbox console.
  if (!DesktopPlatform() || Config::IsXboxConsole()) return;
  g.PushOrigin(0, 0, false);
  ScopeExit origin{[&g] { g.PopOrigin(); }};
  const bool pressed = Pressed(id, KIND_KEYBOARD);
  SheetBox box;
  const bool known = Pack()->SheetFrame(SHEET_KEYBOARD, box);
  DrawSheet(g, SHEET_KEYBOARD, x, y, 0.5f, pressed);
  ButtonTouch option;
  option.margin = 15;
  option.onTouch = [](int32_t type) {
    // The hold check sees every event, while the control map opens only on a click, in the user's
    // current language.
    DebugHold(type);
    if (type == TYPE_CLICK) {
      const String lang = Service<util::LanguageServices>::Get()->GetLanguageCode();
      Canvas::OpenBrowser(ControlMapSite + u"/xbox/?_lh=" + lang + u"#controlmap");
    }
  };
  if (add && known) {
    add(g, id, x + ToInt(0.5 * box.transX), y + ToInt(0.5 * box.transY), ToInt(0.5 * box.w), ToInt(0.5 * box.h),
        KIND_KEYBOARD, option);
  }
}

void SteamInputManager::DrawReviewButton(Graphics& g, int32_t x, int32_t y, float scale, int32_t anchor, int32_t id,
                                         const AddTouchDelegate& add, int32_t button) {
  if (!DesktopPlatform() || Config::IsXbox()) return;
  // The preference is read only while the state is unknown (-1), so later draws do not query the
  // store. ResetForNewRun brings the unknown state back.
  if (steamThanksState_ == -1) {
    steamThanksState_ = io::PreferenceStore::Instance()->GetInt(PREF_STEAM_REVIEW, 0);
  }
  if (steamThanksState_ == 1) return;
  g.PushOrigin(0, 0, false);
  ScopeExit origin{[&g] { g.PopOrigin(); }};
  const float s = scale * 0.15f;
  SheetBox box;
  const bool known = Pack()->SheetFrame(SHEET_REVIEW, box);
  // The anchor moves the drawing point by half the scaled size: at scale 1, s is 0.15, so a box
  // 200 wide shifts x by 15. Left wins over right and top over bottom if both bits are set; with
  // neither, the point stays as given.
  if ((anchor & ANCHOR_LEFT) != 0) {
    x += ToInt(s * static_cast<float>(box.w / 2));
  } else if ((anchor & ANCHOR_RIGHT) != 0) {
    x -= ToInt(s * static_cast<float>(box.w / 2));
  }
  if ((anchor & ANCHOR_TOP) != 0) {
    y += ToInt(s * static_cast<float>(box.h / 2));
  } else if ((anchor & ANCHOR_BOTTOM) != 0) {
    y -= ToInt(s * static_cast<float>(box.h / 2));
  }
  DrawSheet(g, SHEET_REVIEW, x, y, s, Pressed(id, KIND_REVIEW));
  ButtonTouch option;
  option.flags = FLAG_MAX_PRIORITY;
  option.margin = 5;
  option.button = button;
  option.buttonScale = 67;
  option.onTouch = [](int32_t type) {
    if (type != TYPE_CLICK) return;
    // The state is set in memory as well as in the preferences: the first hides the button from
    // the next draw on, the second keeps it hidden in later runs. Both happen before the browser
    // opens.
    steamThanksState_ = 1;
    std::shared_ptr<io::PreferenceStore> prefs = io::PreferenceStore::Instance();
    prefs->SetInt(PREF_STEAM_REVIEW, 1);
    prefs->Save();
    const String& id = Config::MAINPRODUCT_ID;
    // Without a product id the general store page is opened; otherwise the id is appended as a
    // query to the other page address.
    Canvas::OpenBrowser(id.IsNullOrEmpty() ? StoreProductPage : StoreProtocolPage + u"?productid=" + id);
  };
  // x and y already include the anchor shift here, so the touch area stays on the picture.
  if (add && known) {
    add(g, id, x + ToInt(s * static_cast<float>(box.transX)), y + ToInt(s * static_cast<float>(box.transY)),
        ToInt(s * static_cast<float>(box.w)), ToInt(s * static_cast<float>(box.h)), KIND_REVIEW, option);
  }
  // The pad hint sits at the top right corner of the picture, at the same 67 scale that was
  // registered in the touch option. A button of -1 means no hint.
  if (button != -1 && !Config::FRAMEWORK) {
    Joystick::ShowButton(g, static_cast<Joystick::Buttons>(button),
                         static_cast<float>(x) + s * static_cast<float>(box.w + box.transX),
                         static_cast<float>(y + ToInt(s * static_cast<float>(box.transY))), 67);
  }
}

void SteamInputManager::Button::CreateVisibility(const std::shared_ptr<Image>& img) {
  if (!img) return;
  const int32_t w = img->GetWidth(), h = img->GetHeight();
  // The first pass only reads: a single visible pixel with one channel below 0.9 leaves the whole
  // picture as it is. This also makes a second call harmless, since inverted pixels are dark and
  // stop it here.
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const EngineColor c = img->GetPixel(x, y);
      if (c.a > 0 && (c.r < 0.9f || c.g < 0.9f || c.b < 0.9f)) return;
    }
  }
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      EngineColor c = img->GetPixel(x, y);
      if (c.a <= 0) continue;
      // Alpha is left alone, so soft edges survive: a channel of 0.95 becomes about 0.05 at the
      // same opacity.
      c.r = 1.0f - c.r, c.g = 1.0f - c.g, c.b = 1.0f - c.b;
      img->SetPixel(x, y, c);
    }
  }
  img->Apply();
}

// Only raises the flag that StopExecution reports; in the stage editor even that is skipped, so
// the flag stays as it was.
void XboxManager::Finish() {
  if (!Config::STAGE_EDITOR) stopExecution_ = true;
}

void XboxManager::ShowErrorDialog(const String& title, int32_t code) {
  const bool japanese = Service<util::LanguageServices>::Get()->GetLanguageCode() == u"ja";
  const String text = japanese ? String(u"起動に失敗しました") : String(u"Startup failed.");
  const String button = japanese ? String(u"再試行") : String(u"Retry");
  char hex[16];
  // The cast prints negative codes as their 32-bit pattern: 255 gives " ff" and -1 gives "
  // ffffffff". With the space and the terminator that is at most 10 of the 16 bytes.
  std::snprintf(hex, sizeof hex, " %x", static_cast<unsigned>(code));
  const String heading = title + String::FromUtf8(hex);
  IApplication::RunOnUiThread(
      [heading, text, button] {
        Dialog dialog(Dialog::DIALOG_INFO, heading);
        dialog.SetText(text);
        dialog.SetButtons(Array<String>{button});
        dialog.Show([](int32_t) {});
      },
      true);
  // Wait until the dialog's form has finished; with no form there is none to wait for.
  IApplication* app = IApplication::GetCurrentApp();
  for (;;) {
    // The manager and its top form are fetched anew on each round, 50 ms apart, so a form that has
    // gone away also ends the wait.
    std::shared_ptr<FormStackServices> m = app ? app->GetFormManager() : nullptr;
    std::shared_ptr<FormServices> top = m ? m->GetTopFormServices() : nullptr;
    if (!top || top->GetProcessMode() == 4) break;
    IApplication::Sleep(50);
  }
  IApplication::Sleep(1000);
}

}  // namespace ardel::stage::ui
