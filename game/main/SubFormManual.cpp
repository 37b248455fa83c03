// The how-to-play manual: the layout class's caption and title-card
// animation, and the rules that cut a chapter into pages and switch between
// the pages and the title card.
#include "game/main/SubFormManual.h"

#include <string>

#include "framework/base/NumberText.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"

namespace ardel::game {

// Turns the chapter table into a list of titles and the chosen chapter into pages of text. The
// base class binds its members to the field ids that the layout draws from, and its Update
// rebuilds the caption from pageNum_ and maxPage_. The derived constructor fills the titles and
// runs InitManual, which runs again on each list choice. UpdatePage then reads the textList_ that
// InitManual left behind.
SubFormManual::SubFormManual() : LayoutScreen(layout::kSubFormManual) {
  manualText_ = LT(u"0");
  gameTitle_ = LT(u"0");
  maxPage_ = 2;
  using Self = SubFormManual;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TITLE_LIST, &Self::titleList_},
      {MANUAL_TEXT, &Self::manualText_},
      {GAME_TITLE, &Self::gameTitle_},
      {WINDOW_TITLE, &Self::windowTitle_},
      {TITLE_CARD_FRAME, &Self::frame25_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

// Left and right (with repeat) turn the shown chapter's pages, wrapping: the
// page arrows' number keys reach no screen outside the editor.
bool SubFormManual::Update() {
  TurnPageByLeftRight();
  windowTitle_ = LT(u"遊び方");
  // pageNum_ counts from zero, so page 0 of 3 reads "遊び方 1 / 3". A chapter with no pages keeps the
  // bare title.
  if (maxPage_ > 0) windowTitle_ = windowTitle_ + u" " + FormatInt(pageNum_ + 1) + u" / " + FormatInt(maxPage_);
  if (loopCounterEx_ % 10 == 0) {
    const int32_t frames =
        LayoutResourceServices::Get()->SpriteFrameCount(layout::PACK::WINDOW, Res::RESWINDOW_SEB::MANUAL_LAST);
    // With 4 frames this runs 0, 1, 2, 3, 0, and loopNum25_ counts the wraps. A frame count of 0
    // holds the frame at 0.
    if (++frame25_ >= frames) frame25_ = 0, ++loopNum25_;
  }
  return LayoutScreen::Update();
}

SubFormManualSub::SubFormManualSub() {
  // Set before InitManual runs, because the header's initial -1 is no chapter.
  manualId_ = 0;
  const auto& table = Data::GetInstance().manualData();
  // A missing entry still gets a row with an empty name, so a row's number stays equal to its
  // chapter id.
  titleList_ = Array<String>(table.Length());
  // The chapters' names and texts are shown in the player's language.
  for (int32_t i = 0; i < table.Length(); ++i) titleList_[i] = table.Slot(i) ? LT(table[i].name_) : String::Empty();
  InitManual();
}

std::vector<String> SubFormManualSub::Pages(const Array<String>& blocks) {
  std::vector<String> pages;
  if (blocks.IsNull()) return pages;
  // Cuts everything up to U+0020 at both ends, line breaks included; a full-width space is kept.
  auto trim = [](const std::u16string& s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] <= u' ') ++a;
    while (b > a && s[b - 1] <= u' ') --b;
    return String(s.substr(a, b - a));
  };
  for (int32_t i = 0; i < blocks.Length(); ++i) {
    if (blocks[i].IsNullOrEmpty()) break;
    const std::u16string& s = blocks[i].str();
    size_t start = 0;
    for (;;) {
      const size_t at = s.find(u"<np>", start);
      if (at == std::u16string::npos) {
        pages.push_back(trim(s.substr(start)));
        break;
      }
      pages.push_back(trim(s.substr(start, at - start)));
      // Skips the four characters of "<np>", so "a<np>b" gives "a" and "b", while "a<np>" gives
      // "a" and an empty page.
      start = at + 4;
    }
  }
  return pages;
}

void SubFormManualSub::InitManual() {
  const auto& table = Data::GetInstance().manualData();
  if (table.Length() == manualId_ + 1) {
    gameTitle_ = LT(u"かもめ入江");
    maxPage_ = 1;
    GotoTimeLineFrame(end, false, false);
    return;
  }
  textList_.clear();
  if (manualId_ >= 0 && manualId_ < table.Length() && table.Slot(manualId_)) {
    const Array<String>& blocks = table[manualId_].text_;
    // The translations go into a copy, so the shared table keeps its source text for the next LT
    // call.
    Array<String> shown = blocks.IsNull() ? blocks : blocks.Clone();
    for (int32_t i = 0; !blocks.IsNull() && i < blocks.Length(); ++i)
      if (!blocks[i].IsNullOrEmpty()) shown[i] = LT(blocks[i]);
    textList_ = Pages(shown);
  }
  manualText_ = pageNum_ >= 0 && pageNum_ < static_cast<int32_t>(textList_.size())
                    ? textList_[static_cast<size_t>(pageNum_)]
                    : String::Empty();
  maxPage_ = static_cast<int32_t>(textList_.size());
  GotoTimeLineFrame(top, false, false);
}

bool SubFormManualSub::OnSelectedScrollList(int32_t id) {
  // Choosing the chapter already shown keeps its page; another chapter starts at page 0.
  if (id != manualId_) {
    manualId_ = id;
    pageNum_ = 0;
  }
  InitManual();
  SubFormEx::OnSelectedScrollList(id);
  return false;
}

void SubFormManualSub::UpdatePage() {
  if (pageNum_ >= 0 && pageNum_ < static_cast<int32_t>(textList_.size()))
    manualText_ = textList_[static_cast<size_t>(pageNum_)];
}

}  // namespace ardel::game
