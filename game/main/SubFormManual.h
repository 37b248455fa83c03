// The how-to-play manual: the chapters listed on the left, the pages of the
// chosen chapter on the right with the page indicator and arrows, and, for
// the last chapter, the title card. It changes no game state.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormManual;
}

class SubFormManual : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, top = 0, end = 1, MAX_ID = 2 };
  enum FIELD : int16_t { TITLE_LIST, MANUAL_TEXT, GAME_TITLE, WINDOW_TITLE, TITLE_CARD_FRAME };

  SubFormManual();
  bool Update() override;

  Array<String> titleList_;
  String manualText_;
  String gameTitle_;
  // The window's caption: "遊び方" and the page indicator.
  String windowTitle_;
  int32_t frame25_ = 0;
  int32_t loopNum25_ = 0;
};

class SubFormManualSub : public SubFormManual {
 public:
  SubFormManualSub();

  // Shows chapter `manualId_`: its pages, or the title card for the last.
  void InitManual();
  bool OnSelectedScrollList(int32_t id) override;
  // Only the page's text follows the page number.
  void UpdatePage() override;
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  // The pages of a chapter's text blocks: up to the first empty block, each
  // cut at "<np>" and trimmed (empty pieces stay).
  static std::vector<String> Pages(const Array<String>& blocks);

  int32_t manualId_ = -1;
  std::vector<String> textList_;
};

}  // namespace ardel::game
