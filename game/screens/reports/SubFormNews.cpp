// The news screen's fields class: its fields bound to the layout, and
// the window's title with the page number.
#include "game/screens/reports/SubFormNews.h"

#include <string>

namespace ardel::game {

SubFormNews::SubFormNews() : LayoutScreen(layout::kSubFormNews, SOFT::NONE, SOFT::NEXT) {
  using Self = SubFormNews;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {NEWS_TEXT, &Self::newsText_},
      {NEWS_TITLE, &Self::newsTitle_},
      {CHARA_SEB_ID, &Self::charaSebId_},
      {WINDOW_TITLE, &Self::windowTitle_},
  };
  // clang-format on
  BindFields(*this, kFields);
  UpdatePage();
}

void SubFormNews::UpdatePage() {
  LayoutScreen::UpdatePage();
  windowTitle_ = MyFormBase::LT(u"ニュース");
  if (maxPage_ > 0) {
    windowTitle_ = windowTitle_ + String(u" ") + String::FromUtf8(std::to_string(pageNum_ + 1)) + String(u" / ") +
                   String::FromUtf8(std::to_string(maxPage_));
  }
}

}  // namespace ardel::game
