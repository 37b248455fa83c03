// Pad-button pictures and show-once hints.
#include "framework/app/Joystick.h"

#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/base/Service.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/text/Language.h"

namespace ardel::stage::ui {

namespace {

// Draws pad-button pictures, answers pad-key questions through the canvas, and keeps the list of
// show-once hints. The drawing calls first pass IsShown, which decides from the platform and the
// last input device. ShowOnceButton finds or adds a hint and stamps the frame in which it was
// drawn; UpdateOnceButtons later reads that stamp and the form link to retire it. Both work on one
// static list that GetOnceButtons fills from the preference store on first use and SaveOnceButtons
// writes back whole, so a retired hint stays hidden in later runs.
std::shared_ptr<FormStackServices> Forms() {
  IApplication* app = IApplication::GetCurrentApp();
  // Without a running application the installed service stands in, and the result can be null, so
  // callers test it before use.
  return app ? app->GetFormManager() : Service<FormStackServices>::Installed();
}

// Keeps empty pieces, so n marks give n + 1 pieces: "3,,1" gives "3", "" and "1", and an empty
// text gives one empty piece. Unpack relies on this when it counts fields.
std::vector<String> Split(const String& text, char16_t mark) {
  std::vector<String> out;
  const std::u16string_view v = text.view();
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = v.find(mark, from);
    out.emplace_back(v.substr(from, at == v.npos ? v.npos : at - from));
    if (at == v.npos) return out;
    from = at + 1;
  }
}

// A whole decimal int, or none.
std::optional<int32_t> ParseInt(const String& text) {
  const std::string s = text.ToUtf8();
  if (s.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    const long v = std::stol(s, &used, 10);
    // stol stops at the first character it can't use, so "12x" uses 2 of 3 characters and is
    // refused. The range test matters where long is wider than 32 bits; elsewhere stol throws
    // out_of_range, which the catch turns into none.
    if (used != s.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Whether the link was ever set (an expired link still shares an owner).
bool HadForm(const std::weak_ptr<FormServices>& form) {
  // expired() can't tell a link that was never set from one whose form has gone. Ownership order
  // can: neither side sorts before the other only when both are empty. A link assigned from a null
  // form also counts as never set.
  const std::weak_ptr<FormServices> none;
  return form.owner_before(none) || none.owner_before(form);
}

// Cuts control characters as well as spaces, since everything up to U+0020 counts. A text made of
// nothing else comes back empty.
String Trim(const String& text) {
  const std::u16string_view v = text.view();
  std::size_t b = 0, e = v.size();
  while (b < e && v[b] <= u' ') ++b;
  while (e > b && v[e - 1] <= u' ') --e;
  return String(v.substr(b, e - b));
}

}  // namespace

int32_t Joystick::KeyCode(Buttons button) {
  switch (button) {
    case Buttons::A:
      return Canvas::KEY_A;
    case Buttons::B:
      return Canvas::KEY_B;
    case Buttons::X:
      return Canvas::KEY_X;
    case Buttons::Y:
      return Canvas::KEY_Y;
    case Buttons::L:
      return Canvas::KEY_L;
    case Buttons::R:
      return Canvas::KEY_R;
    case Buttons::ZL:
      return Canvas::KEY_ZL;
    case Buttons::ZR:
      return Canvas::KEY_ZR;
    // Also takes a Buttons value cast from a number that has no enumerator, as Unpack can make.
    default:
      return 0;
  }
}

bool Joystick::IsShown() {
  const Config::Platforms platform = Config::Platform();
  const bool pads = platform == Config::Platforms::NSwitch || platform == Config::Platforms::PS4 ||
                    platform == Config::Platforms::x86;
  // In the editor the last input device plays no part: the platform or the emulation setting alone
  // decides.
  if (Config::STAGE_EDITOR) return pads || util::Language::IsJoystickEmulation();
  const int32_t last = Canvas::GetInstance()->GetCurrentInputDevice();
  // Device 0 shows the pictures on the pad platforms only, while device 4 shows them on every
  // platform.
  if (pads && last == 0) return true;
  return last == 4;
}

void Joystick::ShowButton(Graphics& g, Buttons button, float x, float y, int32_t scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  // Whole-number percent: a ratio of 100 gives 34, so the picture is drawn at 0.34, and 295 gives
  // 10030 / 100 = 100, which takes the unscaled path below.
  const int32_t percent = 34 * scaleRatio / 100;
  const float px = static_cast<float>(static_cast<int32_t>(x)), py = static_cast<float>(static_cast<int32_t>(y));
  std::shared_ptr<LibraryPackServices> pack = Service<LibraryPackServices>::Get();
  if (percent == 100) {
    pack->DrawButtons(g, px, py, static_cast<int32_t>(button), 0, true, false);
    return;
  }
  const Matrix m = Matrix::Scale(static_cast<float>(percent) / 100.0f, static_cast<float>(percent) / 100.0f);
  g.PushMatrix(&m);
  // The pushed matrix must come off even when drawing throws, or later drawing on this Graphics
  // would keep the button's scale.
  try {
    pack->DrawButtons(g, px, py, static_cast<int32_t>(button), 0, true, false);
  } catch (...) {
    g.PopMatrix();
    throw;
  }
  g.PopMatrix();
}

void Joystick::ShowFadeButton(Graphics& g, Buttons button, float x, float y, int32_t registerID, int32_t scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  // Takes the point out of this Graphics' own origin and percent scale, because the canvas gets
  // the picture without them. With scale 150, origin 20 and x 80 the result is 150 * 100 / 100 =
  // 150.
  const float sx = g.GetScale() * (g.GetOriginFX() + x) / 100.0f;
  const float sy = g.GetScale() * (g.GetOriginFY() + y) / 100.0f;
  std::shared_ptr<Canvas> canvas = Canvas::GetInstance();
  // The offset is off just while the button is handed over; it is on after the call whatever it
  // was before.
  canvas->SetSteamOffsetEnable(false);
  canvas->SetJoystickButtonDraw(static_cast<int32_t>(button), static_cast<int32_t>(sx), static_cast<int32_t>(sy),
                                registerID, scaleRatio);
  canvas->SetSteamOffsetEnable(true);
}

void Joystick::ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key, int32_t scaleRatio) {
  if (button == Buttons::None || !IsShown()) return;
  std::shared_ptr<FormStackServices> forms = Forms();
  std::shared_ptr<FormServices> form = forms ? forms->GetCurrentFormServices() : nullptr;
  // The form's type name is part of the key, so the same key on two form classes makes two hints,
  // while two forms of one class share a hint.
  const String hintKey = (form ? form->GetTypeName().OrEmpty() : String::Empty()) + u"_" + key.OrEmpty();
  std::vector<OnceButton>& list = GetOnceButtons();
  OnceButton* entry = nullptr;
  for (OnceButton& b : list) {
    // The loop runs to the end, so the last of several equal entries loaded from the store is the
    // one used.
    if (b.button_ == button && b.key_ == hintKey) entry = &b;
  }
  if (!entry) {
    OnceButton b;
    b.button_ = button;
    b.key_ = hintKey;
    b.visible_ = true;
    b.form_ = form;
    list.push_back(b);
    // Taken after push_back, since growing the vector may move its elements and leave earlier
    // pointers dangling.
    entry = &list.back();
    SaveOnceButtons();
  } else if (!HadForm(entry->form_)) {
    // A hint loaded from the store is tied to the form that first draws it in this run. One whose
    // form has gone keeps its dead link, by which UpdateOnceButtons knows to retire it.
    entry->form_ = form;
  }
  if (entry->visible_) {
    entry->lastDrawFrame_ = IApplication::TotalFrames();
    ShowButton(g, button, x, y, scaleRatio);
  }
}

// The key is written as it is, so it must hold neither a comma nor a line break, the marks on
// which the list is split again.
String Joystick::OnceButton::Pack() const {
  return String::FromUtf8(std::to_string(static_cast<int32_t>(button_))) + u"," + key_ + (visible_ ? u",1" : u",0");
}

// "0,Title_open,1" gives button A, key "Title_open", visible. Pieces after the third are ignored,
// and the result has no form link and a last drawn frame of 0.
std::optional<Joystick::OnceButton> Joystick::OnceButton::Unpack(const String& line) {
  if (line.IsNull()) return std::nullopt;
  const std::vector<String> pieces = Split(line, u',');
  if (pieces.size() < 3) return std::nullopt;
  const std::optional<int32_t> button = ParseInt(pieces[0]);
  if (!button) return std::nullopt;
  OnceButton b;
  b.button_ = static_cast<Buttons>(*button);
  b.key_ = pieces[1];
  // An unreadable flag compares unequal to 1, so such a hint loads as already retired rather than
  // being dropped.
  b.visible_ = ParseInt(pieces[2]) == 1;
  return b;
}

std::vector<Joystick::OnceButton>& Joystick::GetOnceButtons() {
  if (onceButtons_) return *onceButtons_;
  onceButtons_.emplace();
  // A damaged line is left out; the list is made before reading, so a bad
  // store is read (and skipped) once, not on every later call.
  const String stored = io::PreferenceStore::Instance()->GetString(ONCEBUTTON_PREF_KEY, String::Empty());
  if (!stored.IsNullOrEmpty()) {
    for (const String& line : Split(Trim(stored), u'\n')) {
      // Trim clears the ends of the whole text only, so blank lines in the middle still arrive
      // here.
      if (line.IsNullOrEmpty()) continue;
      if (std::optional<OnceButton> b = OnceButton::Unpack(line)) onceButtons_->push_back(*b);
    }
  }
  return *onceButtons_;
}

void Joystick::SaveOnceButtons() {
  // With no list loaded there is nothing to write, and saving here would replace the stored hints
  // with an empty text.
  if (!onceButtons_) return;
  String text = String::Empty();
  for (std::size_t i = 0; i < onceButtons_->size(); ++i) {
    if (i > 0) text += u"\n";
    text += (*onceButtons_)[i].Pack();
  }
  std::shared_ptr<io::PreferenceStore> store = io::PreferenceStore::Instance();
  store->SetString(ONCEBUTTON_PREF_KEY, text);
  store->Save();
}

void Joystick::UpdateOnceButtons() {
  if (!onceButtons_) return;
  std::shared_ptr<FormStackServices> forms = Forms();
  std::shared_ptr<FormServices> top = forms ? forms->GetTopFormServices() : nullptr;
  const bool waiting = forms && forms->IsWaiting();
  bool changed = false;
  for (OnceButton& b : *onceButtons_) {
    if (!b.visible_) continue;
    std::shared_ptr<FormServices> form = b.form_.lock();
    if (!form) {
      // A hint read from the store has no form yet; one whose form has gone
      // was shown by a form that is no longer alive.
      if (!HadForm(b.form_)) continue;
      // The link was set and its form no longer exists, so the hint has had its showing.
      b.visible_ = false;
      changed = true;
      continue;
    }
    if (!form->IsAlive()) {
      b.visible_ = false;
      changed = true;
    } else if (form->CheckMainWindow() && form == top && !waiting &&
               IApplication::TotalFrames() - b.lastDrawFrame_ >= 1) {
      // The form is alive, but it is the top main window with nothing waiting, and the frame count
      // has passed the hint's last drawing. A hint stamped with the current count stays, as does
      // one whose form is covered.
      b.visible_ = false;
      changed = true;
    }
  }
  // One write after the loop covers all the hints retired in this pass, and a pass without changes
  // leaves the store alone.
  if (changed) SaveOnceButtons();
}

void Joystick::ResetOnceButtons() {
  std::shared_ptr<io::PreferenceStore> store = io::PreferenceStore::Instance();
  store->DeleteKey(ONCEBUTTON_PREF_KEY);
  store->Save();
  // The list stays loaded but empty. If it was never loaded, the next use reads the store, where
  // the key is now gone.
  if (onceButtons_) onceButtons_->clear();
}

bool Joystick::CheckKeyPulse(Buttons button) {
  // None is settled here, so the canvas is not asked about the 0 that KeyCode gives for it.
  return button != Buttons::None && Canvas::GetInstance()->CheckKeyPulse(KeyCode(button));
}

bool Joystick::CheckKeyState(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance()->CheckKeyState(KeyCode(button));
}

bool Joystick::CheckKeyRepeat(Buttons button) {
  return button != Buttons::None && Canvas::GetInstance()->CheckKeyRepeat(KeyCode(button));
}

}  // namespace ardel::stage::ui
