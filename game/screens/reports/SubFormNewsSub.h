// The news screen's rules: the record's headline and pages (its texts up to
// the first empty one, "<name>" the town's name), the news jingle after the
// first update, a tap, SELECT or the back key leaving the intro for the
// first page and then turning the pages, the last one closing with the
// close sound; the arrows and left / right turning the pages round, also
// from the intro.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/String.h"
#include "game/screens/reports/SubFormNews.h"

namespace ardel::game {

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
