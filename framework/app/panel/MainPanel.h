// The framework's name-entry panel: a label, a text box with a length limit
// measured three ways (characters, half-width count, pixel width),
// prohibited characters, an end mark (U+0008) on accepted entries, warnings
// through the message dialog, and a completion callback.
//
// The end mark only keeps a name out of translation. A name that later
// reaches SQL, a server form or a file name is bound or encoded where it
// gets there; the refusal of "';" here is kept for compatibility only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/app/panel/FepPanel.h"

namespace ardel::stage::ui {
class Canvas;
}

namespace ardel::afw::panel {

using stage::panel::Button;
using stage::panel::Component;
using stage::panel::Label;
using stage::panel::TextBox;

class MainPanel : public stage::panel::FepPanel {
 public:
  using OnFinishMethod = std::function<void(const String&)>;
  static constexpr char16_t END_MARK = u'\b';

  MainPanel() = default;
  MainPanel(const String& label, const String& defaultText, int32_t maxLength, int32_t inputMode,
            const String& itemName);

  void Init(const String& label, const String& defaultText, int32_t maxLength, int32_t inputMode,
            const String& itemName);
  // The pixel width of the text in a new default font.
  int32_t GetStringWidth(const String& str);

  // Blocking entry (the old form): answers the result.
  virtual String Show(const std::shared_ptr<stage::ui::Canvas>& canvas);
  // Non-blocking entry: the result goes to the callback (absent after back).
  virtual void Show(const std::shared_ptr<stage::ui::Canvas>& canvas, OnFinishMethod onFinishMethod);
  void ReStart() { Start(); }

  void ComponentAction(const std::shared_ptr<Component>& c, int32_t type, int32_t param) override;

  void SetProhibition(const std::vector<char16_t>* words) { prohibition_ = words ? *words : std::vector<char16_t>{}; }
  void SetItemName(const String& name) { itemName_ = name; }
  void SetEndMark(bool enable) { endMark_ = enable; }
  void SetTrim(bool enable) { trim_ = enable; }
  static bool IsSupportsLanguage();

  const String& GetResult() const noexcept { return result_; }
  bool IsEnd() const noexcept { return end_; }
  int32_t MaxWidth() const noexcept { return maxWidth_; }
  const String& DefaultText() const noexcept { return defaultText_; }
  const std::shared_ptr<TextBox>& Box() const noexcept { return txtBox; }
  const std::shared_ptr<Label>& LabelPart() const noexcept { return lbl1; }

 protected:
  std::shared_ptr<Label> lbl1;
  std::shared_ptr<TextBox> txtBox;
  std::shared_ptr<Button> btn;
  std::shared_ptr<Button> btn2;

 private:
  // 0 accepted, 1 too long, 2 prohibited character, 3 empty, 4 "';".
  int32_t Verdict(const String& text);
  void Warn(int32_t verdict);

  std::shared_ptr<stage::ui::Canvas> bkCanvas_;
  int32_t maxLength_ = 0;
  int32_t maxWidth_ = 0;
  std::vector<char16_t> prohibition_{u'/', u'|', u'<', u'>'};
  String itemName_ = u"名前";
  bool endMark_ = true;
  bool trim_ = false;
  int32_t inputMode_ = TextBox::KANA;
  bool end_ = false;
  bool blocking_ = false;
  String result_;
  String defaultText_;
  String originalText_;
  std::array<String, 4> bkSoftLabels_;
  OnFinishMethod onFinishMethod_;
};

}  // namespace ardel::afw::panel
