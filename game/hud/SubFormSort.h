// The sort and search dialog: a small window titled "検索" with the name
// field and the "決定" button. The field opens the name-entry panel; the
// button reports NONE or CHANGED with the entered text, the left soft key
// RESET; the back key closes without a report. The opening list narrows
// itself (NameSearch).
#pragma once

#include <cstdint>
#include <functional>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormSort;
}

class SubFormSort : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t { TEXT };

  SubFormSort();
  bool Init() override;

  // The entered text as entered (the field shows it through ForDisplay).
  String text_ = MyFormBase::LT(u"0");

 protected:
  // The shown text follows the entered one as the root draws, before the field.
  void OnDrawData(Graphics& g, ElementState& e) override;

 private:
  // The entered text as the field shows it, and the text it was worked out from.
  String shown_, shownOf_;
};

class SubFormSortSub : public SubFormSort {
 public:
  struct RESULT {
    enum : int32_t { NONE = 0, RESET = 1, CHANGED = 2 };
  };
  using callback = std::function<void(int32_t result, const String& text)>;

  explicit SubFormSortSub(callback cb);

  bool OnClick(KeyID keyId) override;
  bool OnTouch(KeyID keyId) override;
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormSort::OnTouch(keyId), false; }
  bool OnSelectedScrollList(int32_t id) override { return (void)id, false; }

  // The name-entry panel's answer: none after its back key; an accepted
  // entry (its end mark removed) becomes the text to report.
  void OnNameEntered(const String& result);

  callback callback_;
  int32_t result_ = RESULT::NONE;
};

}  // namespace ardel::game
