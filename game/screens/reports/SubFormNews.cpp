// The news screen's fields class: its fields bound to the layout, and
// the window's title with the page number.
#include "game/screens/reports/SubFormNews.h"

#include <algorithm>
#include <string>
#include "framework/app/Canvas.h"
#include "framework/base/StringUtil.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/screens/services/ScreenHost.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Shows one news record page by page. SubFormNewsSub loads the record's pages into textList_;
// pageNum_ and maxPage_ then decide the text, the number in the title and the timeline's stage.
// Left and right are polled in Update, while the confirming keys pass through OnTouch to Advance,
// which skips the intro, turns the page or closes. Once closing_ is set, both ways are blocked.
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
  // Runs this class's own UpdatePage even for a SubFormNewsSub, whose part, textList_ included, is
  // not built yet.
  UpdatePage();
}

void SubFormNews::UpdatePage() {
  LayoutScreen::UpdatePage();
  windowTitle_ = MyFormBase::LT(u"ニュース");
  if (maxPage_ > 0) {
    // pageNum_ counts from 0, so the first of three pages adds " 1 / 3".
    windowTitle_ = windowTitle_ + String(u" ") + String::FromUtf8(std::to_string(pageNum_ + 1)) + String(u" / ") +
                   String::FromUtf8(std::to_string(maxPage_));
  }
}

// The news screen's rules.
namespace {
// "<name>" as the town's name, everywhere in the text.
String WithTownName(const String& text) {
  const String town = MyFormBase::LT(AppData::GetInstance().save_.strs[AppData::SAVES_NAME]);
  return stage::util::StringUtil::Replace(text.IsNull() ? String::Empty() : text, String(u"<name>"), town);
}
}  // namespace

std::vector<String> SubFormNewsSub::Pages(int32_t newsId) {
  std::vector<String> pages;
  const NewsData* record = Data::GetInstance().newsData().Find(newsId);
  // An unknown id gives no pages; the screen then has an empty text, and the first confirming key
  // after the intro closes it.
  if (!record) return pages;
  for (const String& page : record->GetPages()) pages.push_back(WithTownName(page));
  return pages;
}

SubFormNewsSub::SubFormNewsSub(int32_t newsId) : textList_(Pages(newsId)) {
  if (const NewsData* record = Data::GetInstance().newsData().Find(newsId)) {
    newsTitle_ = WithTownName(record->title_);
    charaSebId_ = record->charaSebId_;
  }
  pageNum_ = 0;
  maxPage_ = static_cast<int32_t>(textList_.size());
  InitNews();
  // Names the base version on purpose: the override would also jump to MAIN or LAST and cut the
  // intro off.
  SubFormNews::UpdatePage();
}

void SubFormNewsSub::InitNews() {
  // The range check covers the empty list, where page 0 does not exist.
  newsText_ =
      pageNum_ >= 0 && pageNum_ < static_cast<int32_t>(textList_.size()) ? textList_[pageNum_] : String::Empty();
}

void SubFormNewsSub::UpdatePage() {
  InitNews();
  SubFormNews::UpdatePage();
  // The last page has its own stage; with one page only, that is page 0.
  GotoTimeLineFrame(pageNum_ == maxPage_ - 1 ? LAST : MAIN, false);
}

bool SubFormNewsSub::Update() {
  if (UpdateCount() == 1) {
    if (auto sound = GameSoundServices::Get()) sound->PlayJingle(AppData::JingleNews, 0, 0);
  }
  // Left and right turn the pages round in every stage, the intro included.
  auto host = surface::ScreenHostServices::Get();
  if (!closing_ && maxPage_ > 1) {
    if (host->IsKeyRepeat(stage::ui::Canvas::KEY_LEFT))
      MinusPage();
    else if (host->IsKeyRepeat(stage::ui::Canvas::KEY_RIGHT))
      PlusPage();
  }
  SubFormNews::Update();
  return true;
}

bool SubFormNewsSub::OnTouch(KeyID keyId) {
  Advance(keyId);
  SubFormNews::OnTouch(keyId);
  return false;
}

void SubFormNewsSub::Advance(KeyID keyId) {
  if (closing_) return;
  const bool next = keyId == KeyID::_0 || keyId == KeyID::SELECT || keyId == KeyID::SOFT2 || keyId == KeyID::BACK;
  if (!next) return;
  const int32_t event = GetCurrentFrameEvent();
  if (event == TV) {
    // During the intro the key works only once the back label shows, and it leads to the page
    // instead of closing.
    if (softId2_ == SOFT::MODORU) GotoTimeLineFrame(MAIN, false);
  } else if (event == MAIN || event == LAST) {
    if (pageNum_ < maxPage_ - 1) {
      pageNum_ = std::min(pageNum_ + 1, maxPage_ - 1);
      UpdatePage();
    } else {
      // Set before the Pop, so a further key press cannot play the sound or pop a second time.
      closing_ = true;
      ScreenHost::PlaySe(AppData::SeCloseSubForm);
      Pop(false);
    }
  }
}

}  // namespace ardel::game
