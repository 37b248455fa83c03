// The canvas: key queries, injection, input guards, the frame's decide, soft
// labels, painting and the device services.
#include "framework/app/Canvas.h"

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/ShellClock.h"
#include "framework/base/StringEx.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

namespace {

String Lower(const String& s) { return s.IsNull() ? s : java::lang::StringEx::ToLowerCase(s); }

std::shared_ptr<HostServices> Host() { return Service<HostServices>::Get(); }

std::shared_ptr<FormServices> TopForm() {
  IApplication* app = IApplication::GetCurrentApp();
  std::shared_ptr<FormStackServices> m = app ? app->GetFormManager() : Service<FormStackServices>::Installed();
  return m ? m->GetTopFormServices() : nullptr;
}

constexpr int32_t MODE_FINISH = 4;
constexpr int64_t MAX_GUARD_MILLIS = 10000;

}  // namespace

Canvas::Canvas() {
  // The key rows: the first code of a row names it.
  for (int32_t n = 0; n <= 9; ++n) validKeys_.push_back({KEYCODE_KEYPAD0 + n, u'0' + n});
  validKeys_.push_back({42});
  validKeys_.push_back({35});
  validKeys_.push_back({KEYCODE_KEYPAD_MULTIPLY});
  validKeys_.push_back({KEYCODE_KEYPAD_DIVIDE});
  validKeys_.push_back({KEYCODE_UP, u'w'});
  validKeys_.push_back({KEYCODE_RIGHT, u'd'});
  validKeys_.push_back({KEYCODE_DOWN, u's'});
  validKeys_.push_back({KEYCODE_LEFT, u'a'});
  validKeys_.push_back({KEYCODE_ESCAPE});
  validKeys_.push_back({KEYCODE_HOME});
  validKeys_.push_back({KEYCODE_BACKSPACE});
  validKeys_.push_back({u'm'});
  validKeys_.push_back({KEYCODE_F11, u'z'});
  validKeys_.push_back({KEYCODE_F12, u'c'});
  // Meta keys are on outside the editor: the shifts are the soft keys.
  validKeys_.push_back({KEYCODE_LSHIFT});
  validKeys_.push_back({KEYCODE_RSHIFT});
  validKeys_.push_back({KEYCODE_KEYPAD_ENTER, KEYCODE_SPACE, u'z', KEYCODE_RETURN});
  onValidKeys_.assign(validKeys_.size(), false);

  for (const char16_t* l : {u"戻る", u"Back", u"中止", u"Cancel", u"ｷｬﾝｾﾙ"}) RegistBackSoftLabel(l);
  for (const char16_t* l : {u"メニュー", u"ﾒﾆｭｰ", u"Menu"}) RegistMenuSoftLabel(l);
  InitScreenCursor();
  SetScreenPointer(static_cast<float>(GetWidth() / 2), static_cast<float>(GetHeight() / 2));
}

Canvas::~Canvas() = default;

int32_t Canvas::GetWidth() { return Host()->ScreenWidth(); }

int32_t Canvas::GetHeight() {
  if (std::isnan(aspectRatio_)) return Host()->ScreenHeight();
  return static_cast<int32_t>(aspectRatio_ * static_cast<float>(GetWidth()) / 100.0f + 0.01f);
}

// ---- key queries ----

bool Canvas::RouteController(int32_t key, int32_t query, int32_t& answer) {
  if ((key & KEY_GAMEPAD) == 0 || key == KEY_GAMEPAD1 || key == KEY_GAMEPAD2 || key == KEY_GAMEPAD ||
      key == KEY_ZL || key == KEY_ZR) {
    return false;
  }
  // Controller keys: with controller support off every answer is false.
  const int32_t index = IsJoystickEnable() ? GetJoystickIndex(key) : -1;
  if (index < 0) {
    answer = 0;
  } else {
    answer = (query == 0 ? GetJoystickPress(index) : query == 1 ? GetJoystickUp(index) : GetJoystickDown(index)) ? 1 : 0;
  }
  return true;
}

bool Canvas::CheckKeyState(int32_t key) {
  if (CheckInputGuard()) return false;
  if (key == KEY_ZL || key == KEY_ZR) {
    return CurrentKeypad().CheckKeyState(key == KEY_ZL ? KEY_SOFT3 : KEY_SOFT4) || CurrentKeypad().CheckKeyState(key);
  }
  int32_t a = 0;
  if (RouteController(key, 0, a)) return a != 0;
  return CurrentKeypad().CheckKeyState(key);
}

bool Canvas::CheckKeyPulse(int32_t key) {
  if (CheckInputGuard()) return false;
  if (key == KEY_UP || key == KEY_DOWN) ++checkUpDownKeyCount_;
  if (key == KEY_ZL || key == KEY_ZR) {
    return CurrentKeypad().CheckKeyPulse(key == KEY_ZL ? KEY_SOFT3 : KEY_SOFT4) || CurrentKeypad().CheckKeyPulse(key);
  }
  int32_t a = 0;
  if (RouteController(key, 1, a)) return a != 0;
  return CurrentKeypad().CheckKeyPulse(key);
}

bool Canvas::GetKeyPulse(int32_t key) {
  if (CheckInputGuard()) return false;
  if (key == KEY_UP || key == KEY_DOWN) ++checkUpDownKeyCount_;
  return CurrentKeypad().GetKeyPulse(key);
}

bool Canvas::CheckKeyRepeat(int32_t key, int32_t interval) {
  if (CheckInputGuard()) return false;
  if (key == KEY_UP || key == KEY_DOWN) ++checkUpDownKeyCount_;
  if (key == KEY_ZL || key == KEY_ZR) {
    return CurrentKeypad().CheckKeyRepeat(key == KEY_ZL ? KEY_SOFT3 : KEY_SOFT4, interval) ||
           CurrentKeypad().CheckKeyRepeat(key, interval);
  }
  int32_t a = 0;
  if (RouteController(key, 2, a)) return a != 0;
  return CurrentKeypad().CheckKeyRepeat(key, interval);
}

bool Canvas::CheckKeyDouble(int32_t key, int32_t interval) {
  if (CheckInputGuard()) return false;
  if (key == KEY_UP || key == KEY_DOWN) ++checkUpDownKeyCount_;
  return CurrentKeypad().CheckKeyDouble(key, interval);
}

// ---- injection ----

void Canvas::KeyDown(int32_t key, bool pulse) {
  if (key == -1) return;
  Keypad& k = GetFocusKeypad();
  k.keyStateWork_ |= key;
  if (pulse) {
    k.keyPulseInvalid_ &= ~key;
  } else {
    k.keyPulseInvalid_ |= key;
  }
  k.keyEventState_ |= key;
  k.physicalInputWork_ = beginPhysicalInput_;
}

void Canvas::KeyUp(int32_t key) {
  if (key == -1) return;
  Keypad& k = GetFocusKeypad();
  k.keyStateWork_ &= ~key;
  k.physicalInputWork_ = beginPhysicalInput_;
}

void Canvas::KeyClick(int32_t key) {
  if (key == -1) return;
  Keypad& k = GetFocusKeypad();
  k.keyEventState_ |= key;
  k.physicalInputWork_ = beginPhysicalInput_;
}

void Canvas::KeyClickImmediate(int32_t key) {
  if (key == -1) return;
  Keypad& k = GetFocusKeypad();
  k.keyPulse_ |= key;
  k.physicalInput_ = beginPhysicalInput_;
}

// ---- guards ----

void Canvas::SetInputGuard(int64_t ms) { inputGuardTime_ = ShellClock::Now() + ms; }

void Canvas::SetInputGuard(const std::shared_ptr<FormServices>& form, bool guard) {
  auto it = std::find(inputGuardForms_.begin(), inputGuardForms_.end(), form);
  if (guard && it == inputGuardForms_.end()) inputGuardForms_.push_back(form);
  if (!guard && it != inputGuardForms_.end()) inputGuardForms_.erase(it);
}

bool Canvas::CheckInputGuard() {
  if (inputGuardAnyKey_) {
    if (KInput::anyKey) return true;
    inputGuardAnyKey_ = false;
  }
  if (inputGuardTime_ != 0) {
    const int64_t now = ShellClock::Now();
    // A guard ending more than 10 s ahead is dropped at once.
    if (now < inputGuardTime_ && now >= inputGuardTime_ - MAX_GUARD_MILLIS) return true;
    inputGuardTime_ = 0;
  }
  for (size_t i = inputGuardForms_.size(); i-- > 0;) {
    if (!inputGuardForms_[i] || inputGuardForms_[i]->GetProcessMode() == MODE_FINISH) {
      inputGuardForms_.erase(inputGuardForms_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (inputGuardForms_.empty()) return false;
  std::shared_ptr<FormServices> top = TopForm();
  return top && std::find(inputGuardForms_.begin(), inputGuardForms_.end(), top) != inputGuardForms_.end();
}

void Canvas::ClearKeyBuffer() {
  UiThread::RunOnUiThread([this] { CurrentKeypad().ClearKeyBuffer(); }, true);
}

void Canvas::DecideKeyState() {
  UiThread::RunOnUiThread([this] { Decide(); }, true);
  checkUpDownKeyCount_ = 0;
}

// ---- soft labels ----

void Canvas::SetSoftLabel(const String& sk1, const String& sk2, const String& sk3, const String& sk4) {
  softLabel_ = {sk1, sk2, sk3, sk4};
}

void Canvas::SetSoftLabel(int32_t type, const String& label) {
  if (type < 0 || type > 3) return;
  softLabel_[static_cast<size_t>(type)] = label;
  UpdateSoftLabel();
}

void Canvas::UpdateSoftLabel() {
  for (size_t i = 0; i < 4; ++i) {
    const bool same = showSoftLabel_[i].IsNull() == softLabel_[i].IsNull() &&
                      (softLabel_[i].IsNull() || showSoftLabel_[i] == softLabel_[i]);
    if (!same) showSoftLabel_[i] = softLabel_[i];
  }
}

void Canvas::RegistBackSoftLabel(const String& label) {
  const String l = Lower(label);
  if (std::find(backSoftLabels_.begin(), backSoftLabels_.end(), l) == backSoftLabels_.end()) backSoftLabels_.push_back(l);
}
void Canvas::RegistMenuSoftLabel(const String& label) {
  const String l = Lower(label);
  if (std::find(menuSoftLabels_.begin(), menuSoftLabels_.end(), l) == menuSoftLabels_.end()) menuSoftLabels_.push_back(l);
}
void Canvas::UnregistBackSoftLabel(const String& label) { std::erase(backSoftLabels_, Lower(label)); }
void Canvas::UnregistMenuSoftLabel(const String& label) { std::erase(menuSoftLabels_, Lower(label)); }

namespace {
int32_t MatchShown(const std::vector<String>& labels, const std::array<String, 4>& shown) {
  const String l = shown[0].IsNull() ? String() : java::lang::StringEx::ToLowerCase(shown[0]);
  const String r = shown[1].IsNull() ? String() : java::lang::StringEx::ToLowerCase(shown[1]);
  for (const String& label : labels) {
    if (!l.IsNull() && l == label) return Canvas::KEY_SOFT1;
    if (!r.IsNull() && r == label) return Canvas::KEY_SOFT2;
  }
  return -1;
}
}  // namespace

int32_t Canvas::GetShowBackSoftKey() const { return MatchShown(backSoftLabels_, showSoftLabel_); }
int32_t Canvas::GetShowMenuSoftKey() const { return MatchShown(menuSoftLabels_, showSoftLabel_); }

// ---- painting ----

std::shared_ptr<Graphics> Canvas::BeginPaint() {
  if (graphics_) return nullptr;
  graphics_ = Host()->ScreenGraphics();
  if (graphics_) graphics_->BeginPaint(-1);
  return graphics_;
}

void Canvas::EndPaint() {
  if (!graphics_) return;
  std::shared_ptr<Graphics> g = std::move(graphics_);
  // Closing flushes what is still batched; callers close the paint from
  // scope guards, so a failure there is logged rather than thrown out of one.
  try {
    g->EndPaint(-1);
  } catch (const std::exception& e) {
    util::Log::Info(String(u"EndPaint"), &e);
  }
}

// ---- device services ----

String Canvas::WithLanguageParameter(const String& url, const String& langCode) {
  std::u16string u = url.str();
  std::u16string fragment;
  const size_t hash = u.rfind(u'#');
  if (hash != std::u16string::npos) {
    fragment = u.substr(hash);
    u.erase(hash);
  }
  u += u.find(u'?') != std::u16string::npos ? u"&" : u"?";
  u += u"_lh=";
  u += langCode.str();
  return String(u + fragment);
}

bool Canvas::OpenBrowser(const String& url) {
  try {
    if (url.IsNullOrEmpty()) return false;
    const String lower = Lower(url);
    // Only web pages open: never another scheme (no files, no commands).
    if (!lower.str().starts_with(u"https://") && !lower.str().starts_with(u"http://")) {
      if (Config::PRINT) util::Log::Print(String(u"ブラウザの起動に失敗しました。") + util::Log::RedactUrl(url));
      return false;
    }
    return UiThread::RunOnUiThread(
        [url] {
          IApplication* app = IApplication::GetCurrentApp();
          if (app) {
            if (auto m = app->GetFormManager()) m->ProcessEvent(AppEvent(AppEventType::Browser, {java::util::Object(url)}));
            lastOpenBrowserFrame_.store(app->GetTotalFrames());
            app->openBrowsing_ = true;
          }
          const bool ja = Service<util::LanguageServices>::Get()->Japanese();
          const String page = WithLanguageParameter(url, ja ? u"ja" : u"en");
          if (Config::PRINT) util::Log::Print(String(u"[OpenURL] ") + util::Log::RedactUrl(page));
          return Host()->OpenUrl(page);
        },
        true);
  } catch (const Exception&) {
    if (Config::PRINT) util::Log::Print(String(u"ブラウザの起動に失敗しました。") + util::Log::RedactUrl(url));
    return false;
  }
}

void Canvas::Vibrator(int64_t ms) {
  UiThread::RunOnUiThread([ms] { Host()->Vibrate(ms); }, false);
}

}  // namespace ardel::stage::ui
