// The news screen's layout: a television intro (a drifting pattern behind
// the intro picture, the "特集" plate with "｢headline｣ をお送りします"
// uncovered in a second, the "新着ニュース" plate sliding down, a black
// cover fading out and the television's frame over it all), then the news
// window titled "ニュース n / m": the headline, the studio with its
// presenter, the page's text, the page arrows and, on the last page,
// "閉じる". A tap anywhere presses key 0.
#pragma once

#include <cstdint>

#include <vector>
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormNews;
}

class SubFormNews : public LayoutScreen {
 public:
  enum FIELD : int16_t { NEWS_TEXT, NEWS_TITLE, CHARA_SEB_ID, WINDOW_TITLE };
  enum TimeLineEventId : int32_t { NONE_ID = -1, TV = 0, MAIN = 1, LAST = 2, MAX_ID = 3 };
  static constexpr int16_t kIntro = 12, kIntroLine = 23, kWindow = 3, kHeadline = 6, kPresenter = 36, kPage = 5,
                           kClose = 34, kArrows = 40;

  SubFormNews();

  String newsText_ = MyFormBase::LT(u"0");
  String newsTitle_ = MyFormBase::LT(u"0");
  int32_t charaSebId_ = 0;
  // "ニュース" with the page number and the count.
  String windowTitle_;

 protected:
  void UpdatePage() override;
};

// The news screen's rules: the record's headline and pages (its texts up to
// the first empty one, "<name>" the town's name), the news jingle after the
// first update, a tap, SELECT or the back key leaving the intro for the
// first page and then turning the pages, the last one closing with the
// close sound; the arrows and left / right turning the pages round, also
// from the intro.
class SubFormNewsSub : public SubFormNews {
 public:
  // The pages of the record `newsId` (none: no record, or its first text
  // empty; such a screen is never opened).
  explicit SubFormNewsSub(int32_t newsId);
  static std::vector<String> Pages(int32_t newsId);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }

  std::vector<String> textList_;

 protected:
  void UpdatePage() override;

 private:
  void InitNews();
  // A tap, SELECT or back: the intro's end, the next page, or the close.
  void Advance(KeyID keyId);
  bool closing_ = false;
};

}  // namespace ardel::game
