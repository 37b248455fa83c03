// The library form base: its life cycle, touch registration, touch values,
// texts and soft keys.
#include "framework/form/library/LibraryFormBase.h"

#include <limits>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/Service.h"
#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/Graphics.h"

namespace ardel::stage::form {

namespace {

// Gives the library's forms their counters, touch handling, translated texts and soft key checks.
// A touch arrives through the hook that Init registers, goes by component id to a handler, and
// ends as a value set on the top form or as a key click on the canvas. Values travel packed in one
// int, the type in the upper 16 bits and a signed value in the lower 16; Join packs them, High and
// Low16 take them apart. Finish has to follow Init, as the hook holds a plain pointer to the form.
std::shared_ptr<LibraryTouchServices> Touch() { return Service<LibraryTouchServices>::Get(); }

// Goes back to 0 at the largest int, where adding 1 would overflow.
int32_t Wrapped(int32_t n) { return n == std::numeric_limits<int32_t>::max() ? 0 : n + 1; }

// Keeps the sign: 0xFFFF gives -1.
int32_t Low16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

// The type stays in its upper position: 0x00120005 gives 0x00120000.
int32_t High(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) & 0xFFFF0000u); }

}  // namespace

bool LibraryFormBase::Init() {
  app_ = ui::IApplication::GetCurrentApp();
  canvas_ = ui::Canvas::GetInstance();
  update_ = 0;
  draw_ = 0;
  canvas_->DecideKeyState();
  // Remembered in view_, so that Finish removes the hook just when Init registered one.
  if (Touch()->FindViewSurface()) view_ = true;
  if (view_) {
    Touch()->RegistTouchEventHook(this, [this](const LibraryTouchEvent& e) { return OnTouchEvent(e); });
  }
  return true;
}

// Subclasses that override this or Draw must call the base version, or the counters stand still.
bool LibraryFormBase::Update() {
  update_ = Wrapped(update_);
  return true;
}

void LibraryFormBase::Draw(ui::Graphics& g) {
  (void)g;
  draw_ = Wrapped(draw_);
}

bool LibraryFormBase::Finish() {
  if (view_) Touch()->UnregistTouchEventHook(this);
  return true;
}

int32_t LibraryFormBase::GetTouchValue(int32_t type, int32_t index) {
  (void)index;
  // The lower 16 bits of the type are ignored; types outside the select range give 0.
  return type >= VALUE_SELECT && type <= VALUE_SELECT + 0xFFFF ? select_ : 0;
}

void LibraryFormBase::SetTouchValue(int32_t type, int32_t value) {
  if (type >= VALUE_SELECT && type <= VALUE_SELECT + 0xFFFF) {
    select_ = value;
  } else if (type >= VALUE_KEY && type <= VALUE_KEY + 0xFFFF) {
    // Brings any value into 0 to 31, negative ones included: 33 gives 1 and -1 gives 31.
    const int32_t shift = ((value % 32) + 32) % 32;
    ui::Canvas::GetInstance()->KeyClick(static_cast<int32_t>(1u << shift));
  }
}

// Returns false for the two ids handled here, even if the handler ignores the event's type, and
// true for everything else.
bool LibraryFormBase::OnTouchEvent(const LibraryTouchEvent& e) {
  if (!e.component) return true;
  switch (e.component->id) {
    case ID_ARROW:
      OnTouchArrow(e.type, e.component->value, e);
      return false;
    case ID_DLGCMD:
      OnTouchDlgCmd(e.type, e.component->value, e);
      return false;
    default:
      return true;
  }
}

void LibraryFormBase::OnTouchArrow(int32_t type, int32_t v, const LibraryTouchEvent& e) {
  if (type == LibraryTouchEvent::TYPE_CLICK) Set(v, e.component);
}

void LibraryFormBase::OnTouchDlgCmd(int32_t type, int32_t v, const LibraryTouchEvent& e) {
  if (type != LibraryTouchEvent::TYPE_UP && type != LibraryTouchEvent::TYPE_ENTER) return;
  // Set before the key click, so whatever reacts to the key finds the new value. Entering a
  // component sets the value alone; releasing also clicks.
  Set(v, e.component);
  if (type == LibraryTouchEvent::TYPE_UP)
    ui::Canvas::GetInstance()->KeyClick(GetKey(e.component, ui::Canvas::KEY_SELECT));
}

// ---- touch registration ----

void LibraryFormBase::AddTouch(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                               std::shared_ptr<LibraryTouchOption> option) {
  std::shared_ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  if (!manager) return;
  const auto drawn = manager->GetCurrentForm();
  // A form that is drawn beneath another registers nothing, so covered forms take no touches.
  if (!drawn || drawn != manager->GetTopForm()) return;
  std::shared_ptr<LibraryTouchServices> touch = Touch();
  if (!touch->HasCurrentSurface()) return;
  touch->AddTouchComponent(id, x, y, w, h, value, std::move(option));
}

void LibraryFormBase::AddTouch(ui::Graphics& g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                               std::shared_ptr<LibraryTouchOption> option) {
  // Moves the position by the drawing origin; the size is passed on as it is.
  AddTouch(id, x + g.GetOriginX(), y + g.GetOriginY(), w, h, value, std::move(option));
}

void LibraryFormBase::AddTouch(int32_t id, std::shared_ptr<LibraryTouchOption> option) {
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  const float ratio = ui::IApplication::GetScaleRatio(false);
  int32_t w = 0, h = 0;
  if (app && ratio > 0) {
    // Turns screen pixels into drawing units: a width of 1200 at a ratio of 150 gives 800. With no
    // application or no positive ratio the area is 0 by 0.
    w = static_cast<int32_t>(static_cast<float>(app->GetWidth()) / ratio * 100.0f);
    h = static_cast<int32_t>(static_cast<float>(app->GetHeight()) / ratio * 100.0f);
  }
  AddTouch(id, 0, 0, w, h, 0, std::move(option));
}

// ---- touch values ----

int32_t LibraryFormBase::Join(int32_t type, int32_t v) {
  // Accepts a type in either form: 5 and 0x00050000, each joined with 7, both give 0x00050007.
  // Masking the value keeps a negative one from overwriting the type.
  const int32_t half = type >= -32768 && type <= 32767 ? type : type >> 16;
  return static_cast<int32_t>(static_cast<uint32_t>(half) << 16) | (v & 0xFFFF);
}

void LibraryFormBase::Set(FormBase& va, int32_t type, int32_t value, const LibraryTouchComponent* c) {
  // A type with nothing in its upper half sets no value, though the component's extra values below
  // still apply.
  if (static_cast<uint32_t>(type) > 0xFFFFu) va.SetTouchValue(High(type), value);
  if (c && c->option) {
    // Each extra value is packed: 0x00050003 sets 3 for type 0x00050000. They come after the main
    // value, so one of the same type replaces it.
    for (int32_t x : c->option->extendValues) va.SetTouchValue(High(x), Low16(x));
  }
}

void LibraryFormBase::Set(FormBase& va, int32_t value, const LibraryTouchComponent* c) {
  Set(va, High(value), Low16(value), c);
}

// The value goes to the top form, which need not be this one; with no top form it is dropped.
void LibraryFormBase::Set(int32_t value, const LibraryTouchComponent* c) {
  if (std::shared_ptr<FormBase> top = GetTouchValueAccessor()) Set(*top, value, c);
}

void LibraryFormBase::Set(int32_t type, int32_t value, const LibraryTouchComponent* c) {
  if (std::shared_ptr<FormBase> top = GetTouchValueAccessor()) Set(*top, type, value, c);
}

int32_t LibraryFormBase::Get(int32_t type) {
  std::shared_ptr<FormBase> top = GetTouchValueAccessor();
  return top ? Get(*top, type) : 0;
}

std::shared_ptr<FormBase> LibraryFormBase::GetTouchValueAccessor() {
  FormManagerBase* manager = GetFormManager();
  // Holds the shared manager until the top form has been fetched.
  std::shared_ptr<FormManagerBase> single;
  if (!manager) {
    single = FormManagerBase::GetInstance();
    manager = single.get();
  }
  return manager ? manager->GetTopForm() : nullptr;
}

int32_t LibraryFormBase::GetKey(const LibraryTouchComponent* c, int32_t defaultKey) {
  // Just the first key of the option is used; the default serves when there is none.
  if (c && c->option && !c->option->keys.empty()) return c->option->keys.front();
  return defaultKey;
}

// ---- texts ----

String LibraryFormBase::LT(const String& text) {
  return Service<util::LanguageServices>::Get()->TranslateText(text, true);
}

// Translates before inserting the argument, so the lookup sees the text with its placeholder and
// the argument stays untranslated.
String LibraryFormBase::LT(const String& text, const String& arg) { return util::StringUtil::Replace(LT(text), arg); }

String LibraryFormBase::LT(const String& text, int64_t arg) { return LT(text, String::FromUtf8(std::to_string(arg))); }

String LibraryFormBase::Replace(const String& text, const String& arg) { return util::StringUtil::Replace(text, arg); }

String LibraryFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
  return util::StringUtil::Replace(text, oldStr, newStr);
}

// ---- soft keys ----

bool LibraryFormBase::IsPushSoftLabel(const String& softlabel, int32_t key) {
  ui::Canvas& canvas = *ui::Canvas::GetInstance();
  // The given key counts whatever the captions say.
  if (canvas.CheckKeyPulse(key)) return true;
  auto matches = [&](int32_t id) {
    const String& caption = canvas.GetSoftLabel(id);
    // A null on either side is no match, so a null label does not match an unset caption.
    return !caption.IsNull() && !softlabel.IsNull() && caption == softlabel;
  };
  // The caption is looked up in slots 0 to 2, each tied to its own soft key, so a label is found
  // wherever it sits among them.
  return (matches(0) && canvas.CheckKeyPulse(ui::Canvas::KEY_SOFT1)) ||
         (matches(1) && canvas.CheckKeyPulse(ui::Canvas::KEY_SOFT2)) ||
         (matches(2) && canvas.CheckKeyPulse(ui::Canvas::KEY_SOFT3));
}

}  // namespace ardel::stage::form
