// Name entry: the starting text, the checks of an entry and their warnings,
// the end mark and the return of the canvas's soft labels.
#include "framework/app/panel/MainPanel.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/graphics/Font.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"

namespace ardel::afw::panel {

using stage::Config;
using stage::ui::Dialog;

namespace {

std::shared_ptr<stage::util::LanguageServices> Lang() { return Service<stage::util::LanguageServices>::Get(); }

// END_MARK (U+0008) falls just outside the 0x09 to 0x0D range, so trimming with IsWhite leaves end
// marks in place; IsBlank adds them for the emptiness check.
bool IsWhite(char16_t c) {
  return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Both loops stop where the ends meet, so text made up wholly of matching characters, or empty
// text, gives an empty string.
std::u16string Trimmed(const std::u16string& s, bool (*is)(char16_t)) {
  size_t b = 0, e = s.size();
  while (b < e && is(s[b])) ++b;
  while (e > b && is(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// An entry made only of end marks and white space, in any mix, is empty.
bool IsBlank(char16_t c) { return c == MainPanel::END_MARK || IsWhite(c); }

// Matches on the first two letters in either case, so "th" and "TH-th" both count. `nullCounts` is
// the answer on the Switch when no language code is set: Init passes true for the label,
// IsSupportsLanguage passes false.
bool ThaiOnSwitch(bool nullCounts) {
  if (Config::Platform() != Config::Platforms::NSwitch) return false;
  const String code = Lang()->GetLanguageCode();
  if (code.IsNull()) return nullCounts;
  const std::u16string& c = code.str();
  return c.size() >= 2 && (c[0] == u't' || c[0] == u'T') && (c[1] == u'h' || c[1] == u'H');
}

String Decimal(int32_t v) { return String::FromUtf8(std::to_string(v)); }

}  // namespace

MainPanel::MainPanel(const String& label, const String& defaultText, int32_t maxLength, int32_t inputMode,
                     const String& itemName) {
  Init(label, defaultText, maxLength, inputMode, itemName);
}

// Null is measured as empty text. Each call makes and disposes a font, and Init calls this once
// per character kept when it cuts the default.
int32_t MainPanel::GetStringWidth(const String& str) {
  stage::ui::Font font;
  const int32_t width = font.StringWidth(str.IsNull() ? String::Empty() : str);
  font.Dispose();
  return width;
}

void MainPanel::Init(const String& label, const String& defaultText, int32_t maxLength, int32_t inputMode,
                     const String& itemName) {
  originalText_ = defaultText;
  maxLength_ = maxLength;
  inputMode_ = inputMode;
  if (!itemName.IsNull()) itemName_ = itemName;
  // Overwrites what SetEndMark and SetTrim set earlier, so call those after Init. A later Init
  // with KANA does not switch the two back.
  if (inputMode != TextBox::KANA) {
    endMark_ = false;
    trim_ = true;
  }
  // The pixel limit is the width of maxLength letters 'w' plus 30 percent, rounded down: 8 letters
  // of 10 pixels give 80 * 1.3 = 104.
  maxWidth_ =
      maxLength < 1
          ? 0
          : static_cast<int32_t>(GetStringWidth(String(std::u16string(static_cast<size_t>(maxLength), u'w'))) * 1.3);
  String starting = defaultText;
  if (!Lang()->Japanese() && !defaultText.IsNull()) {
    // Cut at whole characters: the two code units of a character beyond
    // the basic plane stay together.
    std::u16string kept;
    const std::u16string& text = defaultText.str();
    for (size_t i = 0; i < text.size();) {
      const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                        text[i + 1] <= 0xDFFF;
      const size_t units = pair ? 2 : 1;
      std::u16string next = kept + text.substr(i, units);
      // The whole prefix is measured each time, and the cut falls before the first character that
      // would pass the limit.
      if (GetStringWidth(String(next)) > maxWidth_) break;
      kept = std::move(next);
      i += units;
    }
    starting = String(kept);
  }
  const String shownLabel = ThaiOnSwitch(true) ? String(u"Change Name") : label;
  lbl1 = std::make_shared<Label>(shownLabel);
  txtBox = std::make_shared<TextBox>(starting, 20, 1, 0);
  txtBox->SetInputMode(inputMode);
  txtBox->SetMaxLength(maxLength);
  btn = std::make_shared<Button>(u"決定");
  btn2 = std::make_shared<Button>(u"戻る");
  // Holds the text as the box shows it, possibly cut. ComponentAction compares the entry with it
  // to tell whether the player left the default alone.
  defaultText_ = txtBox->GetText();
  Add(lbl1);
  Add(txtBox);
  // The OK button has to be added before the back button, because ComponentAction accepts an entry
  // only from btn1_.
  Add(btn);
  Add(btn2);
}

bool MainPanel::IsSupportsLanguage() { return !ThaiOnSwitch(false); }

String MainPanel::Show(const std::shared_ptr<stage::ui::Canvas>& canvas) {
  bkCanvas_ = canvas;
  end_ = false;
  blocking_ = true;
  // A refused entry leaves end_ false, so the loop opens the panel again; ComponentAction sets
  // end_ on acceptance or back.
  while (!end_) {
    FepPanel::Show();
    if (!end_) stage::ui::IApplication::Sleep(1);
  }
  blocking_ = false;
  return result_;
}

void MainPanel::Show(const std::shared_ptr<stage::ui::Canvas>& canvas, OnFinishMethod onFinishMethod) {
  bkCanvas_ = canvas;
  if (canvas) {
    // The labels must be saved before they are blanked; ComponentAction puts them back when the
    // entry ends.
    for (int32_t i = 0; i < 4; ++i) bkSoftLabels_[static_cast<size_t>(i)] = canvas->GetSoftLabel(i);
    canvas->SetSoftLabel(String::Empty(), String::Empty(), String(), String());
    canvas->UpdateSoftLabel();
  }
  end_ = false;
  onFinishMethod_ = std::move(onFinishMethod);
  Start();
}

// Later checks overwrite earlier ones, so an overlong entry containing '/' answers 2, and "';"
// wins over everything.
int32_t MainPanel::Verdict(const String& entered) {
  const std::u16string& text = entered.str();
  int32_t measure = 0, limit = maxLength_;
  // Limits up to 3 count UTF-16 units. Above that, Japanese counts half-widths: with a limit of 8,
  // four full-width characters pass and five (10) do not. Other languages compare pixels with
  // maxWidth_.
  if (maxLength_ <= 3) {
    measure = static_cast<int32_t>(text.size());
  } else if (Lang()->Japanese()) {
    measure = GetStringLength(entered);
  } else {
    measure = GetStringWidth(entered);
    limit = maxWidth_;
  }
  bool tooLong = measure > limit;
  // Only the length check is waived here; the checks below still apply to numbers.
  if (tooLong && Config::DEBUG && inputMode_ == TextBox::NUMBER) {
    stage::util::Log::Print(u"文字数を超えましたが無視します　※デバッグ版");
    tooLong = false;
  }
  int32_t verdict = tooLong ? 1 : 0;
  for (char16_t c : prohibition_) {
    if (text.find(c) != std::u16string::npos) {
      verdict = 2;
      break;
    }
  }
  if (Trimmed(text, IsBlank).empty()) verdict = 3;
  if (text.find(u"';") != std::u16string::npos) verdict = 4;
  return verdict;
}

void MainPanel::Warn(int32_t verdict) {
  String message, value;
  if (verdict == 1) {
    if (!Lang()->Japanese()) {
      message = u"内容を短くして下さい";
    } else if (inputMode_ == TextBox::KANA && maxLength_ >= 4) {
      message = u"全角<0>文字以内にして下さい";
      value = Decimal(maxLength_ / 2);
    } else {
      message = u"<0>文字以内にして下さい";
      value = Decimal(maxLength_);
    }
  } else if (verdict == 2) {
    std::u16string list;
    for (char16_t c : prohibition_) {
      if (!list.empty()) list.push_back(u' ');
      list.push_back(c);
    }
    message = u"システムの都合上 <0> は使えません";
    value = String(list);
  } else if (verdict == 3) {
    message = u"<0>を入力して下さい";
    value = itemName_;
  } else {
    message = u"システムの都合上 <0> は使えません";
    value = u"';";
  }
  // The message is translated with <0> still in it, and the value separately, before the two are
  // joined.
  String text = Lang()->TranslateText(message, true);
  if (!value.IsNull()) text = stage::util::StringUtil::Replace(text, u"<0>", Lang()->TranslateText(value, true));
  Dialog dialog(Dialog::DIALOG_WARNING, u"ﾒｯｾｰｼﾞ");
  dialog.SetText(text);
  if (Config::GUI_DIALOG) {
    // The callback holds only a weak reference, so a panel destroyed while the dialog is open is
    // not reopened. This needs the panel to be owned by a std::shared_ptr.
    std::weak_ptr<FepPanel> self = weak_from_this();
    dialog.Show([self](int32_t) {
      if (auto panel = self.lock()) panel->Start();
    });
  } else {
    dialog.ShowSelection();
  }
}

void MainPanel::ComponentAction(const std::shared_ptr<Component>& c, int32_t type, int32_t param) {
  (void)param;
  if (type != BUTTON_PRESSED) return;
  // The null test keeps a null component from matching an unset btn1_. A press from anything but
  // btn1_ counts as back and leaves a null result.
  if (c && c == btn1_) {
    std::u16string raw = txtBox && !txtBox->GetText().IsNull() ? txtBox->GetText().str() : std::u16string();
    for (char16_t& ch : raw) {
      if (ch == u'\n') ch = u' ';
    }
    const String text(trim_ ? Trimmed(raw, IsWhite) : raw);
    const int32_t verdict = Verdict(text);
    if (verdict == 0) {
      std::u16string result =
          text == defaultText_ && !originalText_.IsNull() ? originalText_.str() : text.str() + END_MARK;
      // With the mark off, trailing marks are removed whether they were just appended or came with
      // the text.
      if (!endMark_) {
        while (!result.empty() && result.back() == END_MARK) result.pop_back();
      }
      result_ = String(result);
      end_ = true;
    } else {
      Warn(verdict);
      // The dialog's callback reopens the panel, so falling through to Start below would open it
      // under the warning.
      if (Config::GUI_DIALOG) return;
    }
  } else {
    result_ = String();
    end_ = true;
    stage::ui::Canvas::GetInstance()->SetInputGuard(100);
  }
  if (end_) {
    if (onFinishMethod_) onFinishMethod_(result_);
    const std::shared_ptr<stage::ui::Canvas>& canvas = bkCanvas_;
    if (canvas) {
      canvas->SetSoftLabel(bkSoftLabels_[0], bkSoftLabels_[1], bkSoftLabels_[2], bkSoftLabels_[3]);
      canvas->UpdateSoftLabel();
    }
  } else if (!blocking_) {
    Start();
  }
}

}  // namespace ardel::afw::panel
