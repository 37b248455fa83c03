// The news screen's layout: a television intro (a drifting pattern behind
// the intro picture, the "特集" plate with "｢headline｣ をお送りします"
// uncovered in a second, the "新着ニュース" plate sliding down, a black
// cover fading out and the television's frame over it all), then the news
// window titled "ニュース n / m": the headline, the studio with its
// presenter, the page's text, the page arrows and, on the last page,
// "閉じる". A tap anywhere presses key 0.
#pragma once

#include <cstdint>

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

}  // namespace ardel::game
