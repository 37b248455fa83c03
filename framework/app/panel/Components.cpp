// The panel parts' translated texts.
#include "framework/app/panel/Components.h"

#include "framework/base/Service.h"
#include "framework/base/services/LanguageServices.h"
#include "framework/text/Language.h"

namespace ardel::stage::panel {

namespace {
// Shared by the label and the button so that both translate in the same way; the text box does not
// use it.
String Translated(const String& text) { return Service<util::LanguageServices>::Get()->TranslateText(text, true); }
}  // namespace

Label::Label(const String& text) : text_(Translated(text)) {}

// "ab\b" is kept as "ab". A null text stays a default String, not an empty one. SetText does no
// such filtering.
TextBox::TextBox(const String& text, int32_t columns, int32_t rows, int32_t mode) : columns_(columns) {
  (void)rows, (void)mode;
  std::u16string kept;
  if (!text.IsNull()) {
    for (char16_t c : text.str()) {
      if (c != u'\b') kept.push_back(c);
    }
  }
  text_ = text.IsNull() ? String() : String(kept);
}

// Translation comes first, so the soft-key form is looked up from the translated caption.
Button::Button(const String& text) : label_(util::Language::TranslateSoftLabel(Translated(text))) {}

}  // namespace ardel::stage::panel
