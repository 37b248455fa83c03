// The standard and custom button rows of the dialog types.
#include "framework/io/runtime/DialogButtons.h"

#include "framework/base/Service.h"
#include "framework/base/StringUtil.h"
#include "framework/base/services/LanguageServices.h"

namespace ardel::stage::ui {

namespace {

String ButtonTranslated(const String& text) { return Service<util::LanguageServices>::Get()->LT(text, String()); }

// Two parallel lists of equal length: texts[i] is the caption of the button that answers
// results[i].
struct Standard {
  std::vector<const char16_t*> texts;
  std::vector<int32_t> results;
};

// The results are Dialog's BUTTON_ codes: 1 OK, 4 Yes, 8 No, 2 Cancel. An unknown type gets the
// single OK row, so a row has at least one button.
Standard StandardOf(int32_t type) {
  switch (type) {
    case 0:
    case 1:
    case 2:
      return {{u"了解"}, {1}};
    case 3:
      return {{u"はい", u"いいえ"}, {4, 8}};
    case 4:
      return {{u"はい", u"いいえ", u"中止"}, {4, 8, 2}};
    default:
      return {{u"了解"}, {1}};
  }
}

}  // namespace

std::vector<DialogButton> DialogButtons::Of(int32_t type, const String& cmds) {
  Array<String> captions;
  if (!cmds.IsNull()) captions = util::StringUtil::Split(cmds, u",", false, false, false);
  std::vector<DialogButton> row;
  if ((type < 0 || type > 4) && !captions.IsNull() && captions.Length() > 0) {
    // A custom row answers with the button's position, so "a,b,c" gives 0, 1 and 2.
    for (int32_t i = 0; i < captions.Length(); ++i) row.push_back({ButtonTranslated(captions[i]), i});
    return row;
  }
  const Standard standard = StandardOf(type);
  for (size_t i = 0; i < standard.results.size(); ++i) {
    // Type 3 with the one caption "Go" gives "Go" answering 4 and the standard second button
    // answering 8. Surplus captions are ignored.
    const bool given = !captions.IsNull() && static_cast<int32_t>(i) < captions.Length();
    row.push_back(
        {ButtonTranslated(given ? captions[static_cast<int32_t>(i)] : String(standard.texts[i])), standard.results[i]});
  }
  return row;
}

// back() needs a non-empty row, which both branches of Of provide. Type 4 with standard buttons
// gives 2.
int32_t DialogButtons::EscapeResult(int32_t type, const String& cmds) { return Of(type, cmds).back().result; }

}  // namespace ardel::stage::ui
