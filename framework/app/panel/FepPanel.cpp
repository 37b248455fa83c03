// Opening, polling and answering the platform's text-entry panel.
#include "framework/app/panel/FepPanel.h"

#include "framework/app/services/FepPanelServices.h"
#include "framework/base/Exceptions.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"

namespace ardel::stage::panel {

namespace {

std::shared_ptr<ui::FepPanelServices> Plugin() { return Service<ui::FepPanelServices>::Get(); }

// Returns a reference, so the empty text has to be static to outlive the call. The callers copy
// the result into their own String before going to the UI thread.
const String& TextOf(const std::shared_ptr<Label>& l) {
  static const String empty = String::Empty();
  return l ? l->GetText() : empty;
}
const String& TextOf(const std::shared_ptr<Button>& b) {
  static const String empty = String::Empty();
  return b ? b->GetLabel() : empty;
}

}  // namespace

// Sorts a part into its slot by its runtime type. The first button becomes the positive one and
// the next the negative one; a third replaces the second. A later label or text box replaces the
// earlier one, and null is ignored.
void FepPanel::Add(const std::shared_ptr<Component>& c) {
  if (!c) return;
  if (auto label = std::dynamic_pointer_cast<Label>(c)) {
    label_ = label;
  } else if (auto box = std::dynamic_pointer_cast<TextBox>(c)) {
    text_ = box;
  } else if (auto button = std::dynamic_pointer_cast<Button>(c)) {
    if (!btn1_) {
      btn1_ = button;
    } else {
      btn2_ = button;
    }
  }
}

void FepPanel::Start() {
  // The panel outlives this call through current_, so it must already be owned by a shared
  // pointer; a panel on the stack is refused with an exception.
  std::shared_ptr<FepPanel> self = weak_from_this().lock();
  if (!self) throw InvalidOperationException(u"a text-entry panel is opened only when a shared reference owns it");
  current_ = self;
  delay_ = 2;
  const String boxText = text_ ? text_->GetText() : String::Empty();
  const int32_t mode = text_ ? text_->GetInputMode() : TextBox::KANA;
  const int32_t maxLength = text_ ? text_->GetMaxLength() : 0;
  const String title = TextOf(label_), positive = TextOf(btn1_), negative = TextOf(btn2_);
  // The lambda captures locals by reference, so this call must finish on the UI thread before
  // Start returns.
  ui::UiThread::RunOnUiThread([&] { Plugin()->StartFepPanel(title, boxText, mode, positive, negative, maxLength); },
                              true);
}

bool FepPanel::Update() {
  if (Config::STAGE_EDITOR) {
    // With the delay set to 2 by Start, the first poll in the editor returns false and the second
    // goes on.
    delay_ -= 1;
    if (delay_ > 0) return false;
  }
  if (!ui::UiThread::RunOnUiThread([] { return Plugin()->IsFepPanelFinish(); }, true)) return false;
  // This panel stays alive while it answers even when it was the current one.
  std::shared_ptr<FepPanel> keep = current_;
  // Cleared before the answer is handled, so an action that starts another panel does not have its
  // new current_ wiped out.
  current_ = nullptr;
  const std::array<String, 2> r = ui::UiThread::RunOnUiThread([] { return Plugin()->GetFepPanelResult(); }, true);
  HandleResult(r[0], r[1]);
  return true;
}

// A non-null ok, even an empty one, selects the first button, and null the second. The text is
// stored before the action in both cases, so the handler already reads the new input.
void FepPanel::HandleResult(const String& ok, const String& text) {
  if (text_) text_->SetText(text);
  ComponentAction(
      !ok.IsNull() ? std::static_pointer_cast<Component>(btn1_) : std::static_pointer_cast<Component>(btn2_),
      BUTTON_PRESSED, 0);
}

// The blocking form: it neither sets current_ nor needs a shared owner, and the answer has been
// handled by the time it returns.
void FepPanel::Show() {
  if (Config::PRINT) {
    util::Log::Print(
        u"入力パネルはiPhone対応に向けて処理をブロックさせず、afw.paenl.MainPanel.Show() "
        u"の第二引数にイベントハンドラを指定する方式に書き換えてください。");
  }
  const String boxText = text_ ? text_->GetText() : String::Empty();
  const int32_t mode = text_ ? text_->GetInputMode() : TextBox::KANA;
  const int32_t maxLength = text_ ? text_->GetMaxLength() : 0;
  const String title = TextOf(label_), positive = TextOf(btn1_), negative = TextOf(btn2_);
  const std::array<String, 2> r = ui::UiThread::RunOnUiThread(
      [&] { return Plugin()->ShowFepPanel(title, boxText, mode, positive, negative, maxLength); }, true);
  HandleResult(r[0], r[1]);
}

// Measures width, not characters: 1 for a simple character, 2 for others. A surrogate pair is
// stepped over as one, so it adds at most 2; a lone high surrogate at the end is counted by
// itself.
int32_t FepPanel::GetStringLength(const String& s) {
  if (s.IsNull()) return 0;
  int32_t n = 0;
  const std::u16string& t = s.str();
  for (size_t i = 0; i < t.size(); ++i) {
    // A character beyond the basic plane (two code units) is one character.
    if (t[i] >= 0xD800 && t[i] <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) ++i;
    n += IsSimpleChara(t[i]) ? 1 : 2;
  }
  return n;
}

}  // namespace ardel::stage::panel
