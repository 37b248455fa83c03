// The sort and search dialog: its fields class (the field's text bound
// to the layout, shown without markup) and its rules: the name entry, the
// decide button's report and the clear soft key.
#include "game/hud/SubFormSort.h"

#include <memory>

#include "framework/app/Canvas.h"
#include "framework/app/panel/MainPanel.h"
#include "game/forms/layout/Res.h"
#include "game/hud/NameSearch.h"

namespace ardel::game {

SubFormSort::SubFormSort() : LayoutScreen(layout::kSubFormSort, SOFT::MODORU, SOFT::CANCEL) {
  using Self = SubFormSort;
  // clang-format off
  static constexpr FieldRow<Self> kFields[] = {
      {TEXT, &Self::shown_},
  };
  // clang-format on
  BindFields(*this, kFields);
}

bool SubFormSort::Init() {
  const bool ok = LayoutScreen::Init();
  RegisterKeyImage(KeyID::_2, layout::PACK::WINDOW, Res::RESWINDOW_IMG::BUTTON_00, 87, 24, 0, 0, false, 93, 24, true);
  return ok;
}

// At the root, drawn first; worked out again only when the text changes.
void SubFormSort::OnDrawData(Graphics& g, ElementState& e) {
  (void)g;
  if (e.def->kind != layout::KIND::ROOT) return;
  if (shownOf_.IsNull() || shownOf_ != text_) {
    shownOf_ = text_;
    shown_ = NameSearch::ForDisplay(text_);
  }
}

SubFormSortSub::SubFormSortSub(callback cb) : callback_(std::move(cb)) { text_ = String(u" "); }

void SubFormSortSub::OnNameEntered(const String& result) {
  if (result.IsNull()) return;
  std::u16string s = result.OrEmpty();
  std::erase(s, afw::panel::MainPanel::END_MARK);
  text_ = String(s);
  result_ = RESULT::CHANGED;
}

bool SubFormSortSub::OnClick(KeyID keyId) {
  if (keyId == KeyID::_2) {
    if (callback_) {
      if (result_ == RESULT::CHANGED) {
        callback_(RESULT::CHANGED, text_);
      } else {
        callback_(RESULT::NONE, String(u""));
      }
    }
    Pop(false);
  } else if (keyId == KeyID::_1) {
    auto panel = std::make_shared<afw::panel::MainPanel>(LT(u"名前"), String(u""), 50, 2, LT(u"名前"));
    std::weak_ptr<SubFormSortSub> weak = std::static_pointer_cast<SubFormSortSub>(shared_from_this());
    panel->Show(stage::ui::Canvas::GetInstance(), [weak, panel](const String& text) {
      if (auto self = weak.lock()) self->OnNameEntered(text);
    });
  }
  return SubFormSort::OnClick(keyId);
}

bool SubFormSortSub::OnTouch(KeyID keyId) {
  if (keyId == KeyID::SOFT1) {
    if (callback_) callback_(RESULT::RESET, String(u""));
    Pop(false);
  }
  SubFormSort::OnTouch(keyId);
  return false;
}

}  // namespace ardel::game
