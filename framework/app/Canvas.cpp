// The canvas: key queries, injection, input guards, the frame's decide, soft
// labels, painting and the device services.
#include "framework/app/Canvas.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/PluginShellServices.h"
#include "framework/app/services/SurfaceServices.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/StringEx.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/component/UIComponent.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/io/runtime/ActionReplay.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::ui {

namespace {

// Answers key questions, feeds keys in, holds input back, opens and closes paints and reaches
// device services such as the browser and vibration. A key question first passes CheckInputGuard
// and is then answered by the controller or the current keypad, while injected keys go to the
// keypad found by GetFocusKeypad. Soft labels are held twice, as set and as shown, and the shown
// ones decide which soft key means back or menu. A screen paint that was opened must be closed
// through ClosePaint, or the next one is refused.
String Lower(const String& s) { return s.IsNull() ? s : java::lang::StringEx::ToLowerCase(s); }

std::shared_ptr<HostServices> Host() { return Service<HostServices>::Get(); }

// Takes the application's form manager, or the installed one when there is no application; null
// when there is no manager.
std::shared_ptr<FormServices> TopForm() {
  IApplication* app = IApplication::GetCurrentApp();
  std::shared_ptr<FormStackServices> m = app ? app->GetFormManager() : Service<FormStackServices>::Installed();
  return m ? m->GetTopFormServices() : nullptr;
}

// A form in this process mode loses its input guard at the next CheckInputGuard.
constexpr int32_t MODE_FINISH = 4;
constexpr int64_t MAX_GUARD_MILLIS = 10000;

}  // namespace

Canvas::Canvas() {
  // The editor reads its own pad mapping once, as the canvas is made.
  if (Config::STAGE_EDITOR) editorPad_ = std::make_unique<EditorPad>(EditorPad::Load());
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
  // r turns what the town places (the placing bar's "回転").
  validKeys_.push_back({u'r'});
  // v and t are the town's build-assist buttons: the assist mode and the
  // view turn ("ｶﾒﾗ向き").
  validKeys_.push_back({u'v'});
  validKeys_.push_back({u't'});
  // The soft keys: the shifts with a pad or meta keys (always outside the
  // editor), the controls in the editor's paint mode, else z and x.
  if (Config::JOYSTICK_ENABLE) {
    validKeys_.push_back({KEYCODE_LSHIFT});
    validKeys_.push_back({KEYCODE_RSHIFT});
    validKeys_.push_back({KEYCODE_KEYPAD_ENTER, KEYCODE_SPACE, u'z', KEYCODE_RETURN});
  } else if (Config::STAGE_EDITOR && IApplication::IsPaintModeEnable() && IApplication::IsMetaKeyEnable()) {
    validKeys_.push_back({KEYCODE_LCTRL});
    validKeys_.push_back({KEYCODE_RCTRL});
    validKeys_.push_back({KEYCODE_KEYPAD_ENTER, KEYCODE_SPACE, u'z', KEYCODE_RETURN});
  } else if (IApplication::IsMetaKeyEnable()) {
    validKeys_.push_back({KEYCODE_LSHIFT});
    validKeys_.push_back({KEYCODE_RSHIFT});
    validKeys_.push_back({KEYCODE_KEYPAD_ENTER, KEYCODE_SPACE, u'z', KEYCODE_RETURN});
  } else {
    validKeys_.push_back({u'z'});
    validKeys_.push_back({u'x'});
    validKeys_.push_back({KEYCODE_KEYPAD_ENTER, KEYCODE_SPACE, KEYCODE_RETURN});
  }
  // One flag for each row, so this must come after the last row is added.
  onValidKeys_.assign(validKeys_.size(), false);

  for (const char16_t* l : {u"戻る", u"Back", u"中止", u"Cancel", u"ｷｬﾝｾﾙ"}) RegistBackSoftLabel(l);
  for (const char16_t* l : {u"メニュー", u"ﾒﾆｭｰ", u"Menu"}) RegistMenuSoftLabel(l);
  InitScreenCursor();
  keyStateSelectToAButton_ = Config::USE_FORMEDITOR || Config::FRAMEWORK;
  SetScreenPointer(static_cast<float>(GetWidth() / 2), static_cast<float>(GetHeight() / 2));
  UpdateAdMobView();
  // The display's depth test, in the application's next update step (a
  // canvas made without an application leaves it to the host's start-up).
  if (IApplication* app = IApplication::GetCurrentApp()) app->RunOnUpdate([] { Offscreen::SetUpDepthBits(); });
}

Canvas::~Canvas() = default;

int32_t Canvas::GetWidth() { return Host()->ScreenWidth(); }

int32_t Canvas::GetHeight() {
  // The ratio is the height in percent of the width, and NaN means the host's own height is used:
  // 150 at a width of 400 gives 600.
  if (std::isnan(aspectRatio_)) return Host()->ScreenHeight();
  return static_cast<int32_t>(aspectRatio_ * static_cast<float>(GetWidth()) / 100.0f + 0.01f);
}

// ---- key queries ----

bool Canvas::RouteController(int32_t key, int32_t query, int32_t& answer) {
  // These keys are left to the keypad. False tells the caller that the answer was not filled in.
  if ((key & KEY_GAMEPAD) == 0 || key == KEY_GAMEPAD1 || key == KEY_GAMEPAD2 || key == KEY_GAMEPAD || key == KEY_ZL ||
      key == KEY_ZR) {
    return false;
  }
  // Controller keys: with controller support off every answer is false.
  const int32_t index = IsJoystickEnable() ? GetJoystickIndex(key) : -1;
  if (index < 0) {
    // With no controller index the answer is no, yet the key still counts as handled, so the
    // caller does not fall back to the keypad.
    answer = 0;
  } else {
    // Query 0 asks for held, 1 for released and anything else for pressed. CheckKeyPulse passes 1,
    // so a controller key pulses on its release, while CheckKeyRepeat passes 2.
    answer = (query == 0   ? GetJoystickPress(index)
              : query == 1 ? GetJoystickUp(index)
                           : GetJoystickDown(index))
                 ? 1
                 : 0;
  }
  return true;
}

Keypad& Canvas::GetFocusKeypad() {
  // The caller needs a keypad in every case, so a failing search is logged and ends at the
  // canvas's own.
  try {
    // The list's storage is kept per thread between calls, so the frame's
    // key decision allocates nothing; a nested call starts from an empty one.
    static thread_local std::vector<ComponentForm*> kept;
    std::vector<ComponentForm*> forms = std::move(kept);
    ScopeExit keep{[&forms] {
      forms.clear();
      kept = std::move(forms);
    }};
    Service<FormStackServices>::Get()->CopyComponentForms(forms);
    ComponentKeypad* found = UIComponent::GetFocusKeypad(forms, forms.empty() ? nullptr : forms.back(), &keypad_);
    // A focus that is not a Keypad, or no focus, falls through to the canvas's own keypad.
    if (auto* k = dynamic_cast<Keypad*>(found)) return *k;
  } catch (const std::exception& e) {
    util::Log::Info(String(u"GetFocusKeypad"), &e);
  }
  return keypad_;
}

bool Canvas::CheckKeyState(int32_t key) {
  // While a guard holds, the key reads as not pressed, whatever the keypad or controller says.
  if (CheckInputGuard()) return false;
  if (key == KEY_ZL || key == KEY_ZR) {
    // Each of these two keys also answers to a soft key, KEY_ZL to KEY_SOFT3 and KEY_ZR to
    // KEY_SOFT4; either one is enough.
    return CurrentKeypad().CheckKeyState(key == KEY_ZL ? KEY_SOFT3 : KEY_SOFT4) || CurrentKeypad().CheckKeyState(key);
  }
  int32_t a = 0;
  if (RouteController(key, 0, a)) return a != 0;
  // Select may also be held through A, or B when the two are reversed. The inner call goes through
  // the guard and the controller again, and cannot nest further because its key is not KEY_SELECT.
  if (key == KEY_SELECT && keyStateSelectToAButton_ && CheckKeyState(IsJoystickKeyReverse() ? KEY_B : KEY_A)) {
    return true;
  }
  return CurrentKeypad().CheckKeyState(key);
}

bool Canvas::IsAnyInput() {
  const bool live = KInput::anyKey || KInput::anyJoystick || PointerInput::TouchCount() > 0;
  // During playback live input does not count, and only the replay's own input is asked.
  if (ActionReplay::ActiveMode() == ActionReplay::Modes::Play || !live) return pointer_.IsReplayInput();
  return true;
}

bool Canvas::CheckKeyPulse(int32_t key) {
  if (CheckInputGuard()) return false;
  // Counts the up and down queries that got past the guard since the last DecideKeyState.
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
  // Unlike CheckKeyPulse this asks the keypad alone, with no controller and no soft key standing
  // in for KEY_ZL and KEY_ZR.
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
  // -1 means no key, as GetShowBackSoftKey answers when no label matches. Used as a mask it would
  // set every bit.
  if (key == -1) return;
  Keypad& k = GetFocusKeypad();
  k.keyStateWork_ |= key;
  // Without a pulse the key is marked in keyPulseInvalid_; a later press with a pulse takes the
  // mark off again.
  if (pulse) {
    k.keyPulseInvalid_ &= ~key;
  } else {
    k.keyPulseInvalid_ |= key;
  }
  // KeyUp clears the bit in keyStateWork_ but not this one, so a press and release close together
  // still leave a trace of the press.
  k.keyEventState_ |= key;
  k.physicalInputWork_ = beginPhysicalInput_;
  if (auto surfaces = Service<SurfaceServices>::Installed()) surfaces->OnKeyDown(key);
}

void Canvas::KeyUp(int32_t key) {
  if (key == -1) return;
  Keypad& k = GetFocusKeypad();
  k.keyStateWork_ &= ~key;
  k.physicalInputWork_ = beginPhysicalInput_;
  if (auto surfaces = Service<SurfaceServices>::Installed()) surfaces->OnKeyUp(key);
}

void Canvas::KeyClick(int32_t key) {
  if (key == -1) return;
  Keypad& k = GetFocusKeypad();
  // Only the event bit is set, not the held state, so a click needs no KeyUp. The surfaces get a
  // press and a release at once.
  k.keyEventState_ |= key;
  k.physicalInputWork_ = beginPhysicalInput_;
  if (auto surfaces = Service<SurfaceServices>::Installed()) {
    surfaces->OnKeyDown(key);
    surfaces->OnKeyUp(key);
  }
}

void Canvas::KeyClickImmediate(int32_t key) {
  if (key == -1) return;
  Keypad& k = GetFocusKeypad();
  // Goes straight into keyPulse_ and physicalInput_ instead of the event and work fields that
  // KeyClick fills, so the pulse does not have to pass through those first.
  k.keyPulse_ |= key;
  k.physicalInput_ = beginPhysicalInput_;
  if (auto surfaces = Service<SurfaceServices>::Installed()) {
    surfaces->OnKeyDown(key);
    surfaces->OnKeyUp(key);
  }
}

// ---- guards ----

void Canvas::SetInputGuard(int64_t ms) { inputGuardTime_ = ShellClock::Now() + ms; }

void Canvas::SetInputGuard(const std::shared_ptr<FormServices>& form, bool guard) {
  // A form is listed at most once, so a single call with false lifts its guard however often it
  // was set.
  auto it = std::find(inputGuardForms_.begin(), inputGuardForms_.end(), form);
  if (guard && it == inputGuardForms_.end()) inputGuardForms_.push_back(form);
  if (!guard && it != inputGuardForms_.end()) inputGuardForms_.erase(it);
}

bool Canvas::CheckInputGuard() {
  // This guard lasts until no key is down and then switches itself off; the other guards are still
  // tested in the same call.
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
  // Walks backwards so that erasing an entry does not shift those still to be visited. Absent and
  // finished forms are dropped.
  for (size_t i = inputGuardForms_.size(); i-- > 0;) {
    if (!inputGuardForms_[i] || inputGuardForms_[i]->GetProcessMode() == MODE_FINISH) {
      inputGuardForms_.erase(inputGuardForms_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (inputGuardForms_.empty()) return false;
  std::shared_ptr<FormServices> top = TopForm();
  // A form's guard holds input back only while that form is on top; under another form it stays
  // listed without effect.
  return top && std::find(inputGuardForms_.begin(), inputGuardForms_.end(), top) != inputGuardForms_.end();
}

void Canvas::ClearKeyBuffer() {
  UiThread::RunOnUiThread(
      [this] {
        CurrentKeypad().ClearKeyBuffer();
        // Touches under way are dropped with the keys: the surfaces forget
        // theirs, and no finger counts again until all have been lifted.
        if (auto surfaces = Service<SurfaceServices>::Installed()) surfaces->ClearTouchEvents();
        pointer_.BlockTouches();
      },
      true);
}

void Canvas::DecideKeyState() {
  UiThread::RunOnUiThread([this] { Decide(); }, true);
  // The count of up and down queries starts again with each decision.
  checkUpDownKeyCount_ = 0;
}

// ---- soft labels ----

void Canvas::SetSoftLabel(const String& sk1, const String& sk2, const String& sk3, const String& sk4) {
  // Unlike the single-label form below, this leaves the shown labels as they are until
  // UpdateSoftLabel runs.
  softLabel_ = {sk1, sk2, sk3, sk4};
}

void Canvas::SetSoftLabel(int32_t type, const String& label) {
  // Only the four slots 0 to 3 exist; any other type is ignored.
  if (type < 0 || type > 3) return;
  softLabel_[static_cast<size_t>(type)] = label;
  UpdateSoftLabel();
}

void Canvas::UpdateSoftLabel() {
  for (size_t i = 0; i < 4; ++i) {
    // Null and empty are different labels, so nullness is compared first, and the texts only when
    // both are there.
    const bool same = showSoftLabel_[i].IsNull() == softLabel_[i].IsNull() &&
                      (softLabel_[i].IsNull() || showSoftLabel_[i] == softLabel_[i]);
    if (!same) showSoftLabel_[i] = softLabel_[i];
  }
}

void Canvas::RegistBackSoftLabel(const String& label) {
  // Kept in lower case and only once, which lets MatchShown find a label in any case and
  // UnregistBackSoftLabel remove it in full.
  const String l = Lower(label);
  if (std::find(backSoftLabels_.begin(), backSoftLabels_.end(), l) == backSoftLabels_.end())
    backSoftLabels_.push_back(l);
}
void Canvas::RegistMenuSoftLabel(const String& label) {
  const String l = Lower(label);
  if (std::find(menuSoftLabels_.begin(), menuSoftLabels_.end(), l) == menuSoftLabels_.end())
    menuSoftLabels_.push_back(l);
}
void Canvas::UnregistBackSoftLabel(const String& label) { std::erase(backSoftLabels_, Lower(label)); }
void Canvas::UnregistMenuSoftLabel(const String& label) { std::erase(menuSoftLabels_, Lower(label)); }

namespace {
// Looks only at the first two shown labels, as just these map to KEY_SOFT1 and KEY_SOFT2. With
// "Menu" and "Back" shown, the back labels answer KEY_SOFT2. The order of registration decides if
// both match, a null label matches nothing, and -1 means neither does.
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
  // The answer is null when a screen paint is already open or the host has no context to give.
  if (!OpenPaint(nullptr, -1, true)) return nullptr;
  return graphics_;
}

Graphics* Canvas::BeginPaint(Graphics* g, int32_t meshId) { return OpenPaint(g, meshId, true); }

Graphics* Canvas::BeginAlterStaticRender(Graphics* g, int32_t meshId) { return OpenPaint(g, meshId, false); }

void Canvas::EndPaint(Graphics* g, int32_t meshId) { ClosePaint(g, meshId, false); }

void Canvas::EndAlterStaticRender(Graphics* g, int32_t meshId) { ClosePaint(g, meshId, true); }

Graphics* Canvas::OpenPaint(Graphics* g, int32_t meshId, bool beginMeshes) {
  if (!g) {
    // graphics_ is set only while the screen is being painted, so a second screen paint inside the
    // first is refused.
    if (graphics_) return nullptr;
    // The host is asked until it gives a context, which is then kept for all later paints.
    if (!graphicsBuffer_) graphicsBuffer_ = Host()->ScreenGraphics();
    if (!graphicsBuffer_) return nullptr;
    graphics_ = graphicsBuffer_;
    graphics_->Init(nullptr, nullptr);
    g = graphics_.get();
  }
  // The context's own paint: meshes begun (unless altered in place), render
  // state reset, current mesh manager, current context.
  g->BeginPaint(meshId, !beginMeshes);
  g->SetFont(defaultFont_);
  return g;
}

void Canvas::ClosePaint(Graphics* g, int32_t meshId, bool alter) {
  if (!g) return;
  // Declared before the flush so that it runs after it, and also when the flush fails. Without it
  // graphics_ would stay set and later screen paints would be refused.
  ScopeExit release{[this, g] {
    // A context that the caller brought along stays the caller's; only the screen's own is
    // released here.
    if (g != graphics_.get()) return;
    // The screen context stays made for the next paint.
    g->Dispose(true);
    // Another context may have become current in the meantime, and that one is left in place.
    if (Graphics::GetCurrent() == g) Graphics::SetCurrent(nullptr);
    graphics_.reset();
  }};
  // Closing flushes what is still batched; callers close the paint from
  // scope guards, so a failure there is logged rather than thrown out of one.
  try {
    g->EndPaint(meshId, alter);
  } catch (const std::exception& e) {
    util::Log::Info(String(u"EndPaint"), &e);
  }
}

// ---- device services ----

namespace {

// A value placed into a page address: every unit but the unreserved ones
// (letters, digits, "-", ".", "_", "~") as UTF-8 bytes in "%XX" form.
std::u16string Escape(const String& value) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string out;
  if (value.IsNull()) return out;
  // Bytes are taken as unsigned, so b >> 4 stays within 0 to 15. A space becomes %20, and one kana
  // of three UTF-8 bytes becomes three such groups.
  for (unsigned char b : value.ToUtf8()) {
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                       b == '.' || b == '_' || b == '~';
    if (plain) {
      out += static_cast<char16_t>(b);
    } else {
      out += u'%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

// Only the letters of s are folded, and only ASCII ones, so the prefix must be given in lower
// case.
bool StartsWith(const std::u16string& s, std::u16string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = s[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The package of an Android market link ("market://details?id=" and the
// package's letters, digits, ".", "_", "<", ">"), absent for any other page.
String MarketPackage(const std::u16string& url) {
  static constexpr std::u16string_view kMarket = u"market://details?id=";
  if (!StartsWith(url, kMarket)) return String();
  // Takes the longest run of allowed characters: after the prefix, "a.b&x=1" gives the package
  // a.b.
  size_t end = kMarket.size();
  while (end < url.size()) {
    const char16_t c = url[end];
    const bool pkg = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' ||
                     c == u'_' || c == u'<' || c == u'>';
    if (!pkg) break;
    ++end;
  }
  // A link with nothing usable after the prefix is no market link.
  if (end == kMarket.size()) return String();
  return String(url.substr(kMarket.size(), end - kMarket.size()));
}

// Pages the browser may be given: https, http (opened as https) and the
// market links that become store pages. No other scheme, no spaces or
// control characters (nothing that could reach anything but a browser).
bool Openable(const std::u16string& url) {
  if (!StartsWith(url, u"https://") && !StartsWith(url, u"http://") && MarketPackage(url).IsNull()) return false;
  for (char16_t c : url)
    if (c <= u' ' || c == 0x7f) return false;
  return true;
}

String StorePage(const String& package) {
  return String(std::u16string(u"https://") + Canvas::STORE_HOST + u"/store/apps/details?id=" + Escape(package));
}

}  // namespace

String Canvas::WithLanguageParameter(const String& url, const String& langCode) {
  std::u16string u = url.str();
  std::u16string fragment;
  // The parameter must stand before the fragment, so the part from the last "#" is cut off and put
  // back at the end: "p?a=1#t" with ja becomes "p?a=1&_lh=ja#t".
  const size_t hash = u.rfind(u'#');
  if (hash != std::u16string::npos) {
    fragment = u.substr(hash);
    u.erase(hash);
  }
  u += u.find(u'?') != std::u16string::npos ? u"&" : u"?";
  u += u"_lh=";
  u += Escape(langCode);
  return String(u + fragment);
}

String Canvas::BrowserPage(const String& url, const String& langCode) {
  String page = WithLanguageParameter(url, langCode);
  // The added language parameter does not spoil the package, which ends at the "&" before it.
  const String package = MarketPackage(page.str());
  if (!package.IsNull()) {
    // The store page is built anew from the package alone, so the link's other parameters are
    // dropped. With a PID of 12 the campaign reads gm12.
    page = StorePage(package) + String(u"&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_campaign%3Dgm") +
           String::FromUtf8(std::to_string(Config::PID));
  }
  // Pages are opened over https.
  if (StartsWith(page.str(), u"http://")) page = String(u"https://" + page.str().substr(7));
  return page;
}

bool Canvas::OpenBrowser(const String& url) {
  try {
    // Thrown so that a refused address takes the same way out as a failed start: the catch below
    // prints it when printing is on and answers false.
    if (url.IsNullOrEmpty() || !Openable(url.str())) throw ArgumentException("not a web page");
    String page = url;
    // On Android the application's own site can give way to its store page, but only when the
    // address matches exactly. Without a package name the site itself is opened.
    if (Config::Platform() == Config::Platforms::Android && Config::JUMP_TO_PLAY_STORE && !Config::URL_SITE.IsNull() &&
        page == Config::URL_SITE) {
      const String package = Service<util::LanguageHostServices>::Get()->GetPackageName();
      if (!package.IsNullOrEmpty()) page = StorePage(package);
    }
    if (Config::STAGE_EDITOR) {
      if (IApplication* app = IApplication::GetCurrentApp()) app->openBrowsing_ = true;
    }
    return UiThread::RunOnUiThread(
        [page] {
          IApplication* app = IApplication::GetCurrentApp();
          // The forms are told and the frame is noted before the host opens anything. The event
          // carries the page as asked for, without the language parameter.
          if (app) {
            if (auto m = app->GetFormManager())
              m->ProcessEvent(AppEvent(AppEventType::Browser, {java::util::Object(page)}));
            lastOpenBrowserFrame_.store(app->GetTotalFrames());
          }
          const String shown = BrowserPage(page, Service<util::LanguageServices>::Get()->GetLanguageCode());
          if (Config::PRINT) util::Log::Print(String(u"[OpenURL] ") + util::Log::RedactUrl(shown));
          // The host's answer is what OpenBrowser returns.
          return Host()->OpenUrl(shown);
        },
        true);
  } catch (const Exception&) {
    if (Config::PRINT) util::Log::Print(String(u"ブラウザの起動に失敗しました。") + util::Log::RedactUrl(url));
    return false;
  }
}

bool Canvas::JumpReview() {
  const String review = Config::URL_REVIEW;
  if (review.IsNullOrEmpty()) return false;
  std::u16string base = review.str();
  const size_t query = base.find(u'?');
  // The configured query is cut off because a new one is built: PID 12 in Japanese gives
  // "?gid=12&lh=ja&action=write-review", to which OpenBrowser adds its language parameter.
  if (query != std::u16string::npos) base.erase(query);
  const bool ja = Service<util::LanguageServices>::Get()->Japanese();
  return OpenBrowser(String(base + u"?gid=" + Escape(String::FromUtf8(std::to_string(Config::PID))) + u"&lh=" +
                            (ja ? u"ja" : u"en") + u"&action=write-review"));
}

void Canvas::Vibrator(const std::vector<int64_t>& pattern) {
  int64_t on = 0;
  // The pattern alternates pauses and pulses, beginning with a pause. Only the pulses are added
  // up, into one vibration: 0, 100, 50, 200 gives 300. Negative entries count as 0, and a total of
  // 0 does nothing.
  for (size_t i = 1; i < pattern.size(); i += 2) on += std::max<int64_t>(pattern[i], 0);
  if (on <= 0) return;
  UiThread::RunOnUiThread([on] { Host()->Vibrate(on); }, false);
}

std::shared_ptr<Canvas> Canvas::GetInstance(bool make) {
  // An installed Canvas goes first; the built-in one serves when there is none or the service is
  // of another type.
  if (auto c = std::dynamic_pointer_cast<Canvas>(Service<CanvasServices>::Get())) return c;
  // Made once; read without the lock once it is there.
  struct BuiltIn {
    std::mutex mutex;
    std::shared_ptr<Canvas> canvas;
    std::atomic<bool> made{false};
  };
  static BuiltIn builtIn;
  // Pairs with the release store below: a thread that sees the flag set also sees the finished
  // canvas pointer.
  if (builtIn.made.load(std::memory_order_acquire)) return builtIn.canvas;
  // With make false this only asks, so no canvas comes into being through it.
  if (!make) return nullptr;
  std::lock_guard lock(builtIn.mutex);
  // Tested again, since another thread may have made the canvas while this one waited; the mutex
  // gives the ordering, so relaxed is enough. The Canvas constructor must not come back here with
  // make true, because the mutex is already held and cannot be taken twice.
  if (!builtIn.made.load(std::memory_order_relaxed)) {
    builtIn.canvas = std::make_shared<Canvas>();
    builtIn.made.store(true, std::memory_order_release);
  }
  return builtIn.canvas;
}

void Canvas::Fullscreen(bool on) {
  IApplication* app = IApplication::GetCurrentApp();
  std::shared_ptr<FormStackServices> forms = app ? app->GetFormManager() : Service<FormStackServices>::Installed();
  // While the forms are capturing, the request is dropped and not made up for later.
  if (forms && forms->IsCapturing()) return;
  Service<native::StatusBarServices>::Get()->Fullscreen(on);
}

bool Canvas::IsLinearFilterEnable() const {
  // Any anti-aliasing level other than 0 turns linear filtering on.
  return Service<native::PluginShellServices>::Get()->AntiAliasingLevel() != 0;
}

String Canvas::ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) {
  return Service<native::PluginShellServices>::Get()->ImeOnBlock(text, displayMode, inputMode);
}

}  // namespace ardel::stage::ui
