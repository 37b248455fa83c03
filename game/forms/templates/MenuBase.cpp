/*
 * Runs the menu's per-frame logic: opening slide, soft keys, pad keys and the selection across up
 * to three columns. The selection is one index per column with -1 for none, and the deepest index
 * that is set names the current button. Key input changes these indexes and the flags that open
 * sub-columns, and the drawing code reads both to decide what to show. Choices go to OnSelected,
 * and a true answer closes the menu through EndMenu. The indexes are static, so they can outlast
 * the menu that set them and are checked against the current lists before use.
 */
#include "game/forms/templates/MenuBase.h"

#include <string>

#include "framework/io/runtime/Log.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/templates/SaveOrLoad.h"
#include "game/forms/widgets/FormEditorInitialize.h"
#include "game/forms/widgets/MyMath.h"

namespace ardel::RuDoviRediro {

// ---- MenuButton ----

MenuButton::MenuButton(MenuBase* menuBase, BUTTON_ID buttonId, const String& dispText, ImageRef imgIcon,
                       ImageRef imgIconSelect, OPTION_ID optionId, int32_t lineSpace) {
  Init(menuBase, buttonId, dispText, std::move(imgIcon), std::move(imgIconSelect), optionId, lineSpace);
}

void MenuButton::Init(MenuBase* menuBase, BUTTON_ID buttonId, const String& dispText, ImageRef imgIcon,
                      ImageRef imgIconSelect, OPTION_ID optionId, int32_t lineSpace) {
  OptionId = optionId;
  buttonId_ = buttonId;
  String caption = dispText.IsNull() ? String::Empty() : dispText;
  // -1, which has the same bits as opaque white, means no outline. Otherwise the caption is
  // wrapped in a tag: 0xFFFF0000 gives "<bo=255, 0, 0, 255>", with the colour's own alpha byte
  // ignored.
  if (menuBase && menuBase->outlineFontColor_ != -1) {
    // Components as fractions of 1 scaled back to 0..255, truncated.
    const uint32_t c = static_cast<uint32_t>(menuBase->outlineFontColor_);
    auto part = [&](int shift) {
      const float f = static_cast<float>((c >> shift) & 0xFF) / 255.0f;
      return String::FromUtf8(std::to_string(game::ScreenInt(f * 255.0f)));
    };
    caption = u"<bo=" + part(16) + u", " + part(8) + u", " + part(0) + u", 255>" + caption + u"</bo>";
  }
  DispText = caption;
  menuBase_ = menuBase;
  imgIcon_ = std::move(imgIcon);
  imgIconSelect_ = std::move(imgIconSelect);
  text_.SetLineSpace(lineSpace);
  if (menuBase) text_.SetColor(menuBase->fontColor_);
}

// Saving and loading share this routine, so the order of the four calls is the data layout. Moving
// one makes data written earlier load into the wrong fields.
void MenuButton::SaveOrLoad(SerialStream stream) {
  RuDoviRediro::SaveOrLoad::Set(stream, IsVisible);
  RuDoviRediro::SaveOrLoad::Set(stream, IsShowNew);
  RuDoviRediro::SaveOrLoad::Set(stream, IsEnable);
  RuDoviRediro::SaveOrLoad::Set(stream, Num);
}

TouchEffectControler& MenuBase::TouchEffects() {
  static TouchEffectControler effects;
  return effects;
}

// ---- MenuBase: opening, buttons by id, persistence ----

MenuBase::MenuBase() {
  FormEditorInitialize::Init(), FormEditorInitialize::InitPictograms();
  textLayoutSite_.SetText(u"ｻｲﾄ");
  textLayoutSite_.SetSize(20, 30);
  textLayoutSite_.SetAnchor(32);
  // The menu reads its own keys and soft keys; the screen base keeps only
  // the back key.
  isModule_ = true;
  IsCloseBySoftKeyModoru = false;
  finger_.FingerPos = Finger::FINGER_POS::RIGHT;
  // Here MaxFrameFrameIn still has its default of 6. A subclass constructor that sets it to -1
  // runs later and has to call ResetOpeningState itself to begin in STAY.
  ResetOpeningState();
}

void MenuBase::ResetOpeningState() { myState_.Set(MaxFrameFrameIn == -1 ? STATE_ID::STAY : STATE_ID::BUTTON_IN); }

// The opening state is restored before leaving, so the same object is ready to slide in if it is
// shown again.
void MenuBase::EndMenu() {
  ResetOpeningState();
  Pop(true);
}

bool MenuBase::Init() {
  // Only the sub-columns are cleared; the first column's index carries over from the previous
  // menu.
  selectingMenuButtonId_[1] = -1;
  selectingMenuButtonId_[2] = -1;
  SubFormEx::Init();
  // After the base, whose start-up shows the default captions.
  SetSoftLabel(SoftLabel::Text(softLabelId1_), SoftLabel::Text(SoftLabel::SOFT::MODORU), String::Empty(),
               String::Empty());
  return true;
}

// Searches depth first through three levels, so the first match wins if an id occurs twice. The
// pointer is owned by the button lists and lasts only as long as the button stays in them.
MenuButton* MenuBase::GetMenuButton(BUTTON_ID id) {
  for (auto& b : listMenuButtons_) {
    if (b->ButtonId() == id) return b.get();
    for (auto& c : b->ListChildren) {
      if (c->ButtonId() == id) return c.get();
      for (auto& d : c->ListChildren)
        if (d->ButtonId() == id) return d.get();
    }
  }
  return nullptr;
}

// Looks only at the first column, unlike GetMenuButton; a sub-button's id gives null.
MenuBase::ButtonList* MenuBase::GetChildren(BUTTON_ID id) {
  for (auto& b : listMenuButtons_)
    if (b->ButtonId() == id) return &b->ListChildren;
  return nullptr;
}

void MenuBase::SetVisible(BUTTON_ID id, bool isVisible) {
  if (auto* b = GetMenuButton(id)) b->IsVisible = isVisible;
}
bool MenuBase::IsVisible(BUTTON_ID id) {
  auto* b = GetMenuButton(id);
  return b && b->IsVisible;
}
void MenuBase::SetEnable(BUTTON_ID id, bool isEnable) {
  if (auto* b = GetMenuButton(id)) b->IsEnable = isEnable;
}
bool MenuBase::IsEnable(BUTTON_ID id) {
  auto* b = GetMenuButton(id);
  return b && b->IsEnable;
}
void MenuBase::SetShowNew(BUTTON_ID id, bool isShow) {
  if (auto* b = GetMenuButton(id)) b->IsShowNew = isShow;
}
void MenuBase::SetNum(BUTTON_ID id, int32_t num) {
  if (auto* b = GetMenuButton(id)) b->Num = num;
}
void MenuBase::SetDispText(BUTTON_ID id, const String& text) {
  // The text is stored as given; the outline tag is added only by MenuButton::Init.
  if (auto* b = GetMenuButton(id)) b->DispText = text;
}
void MenuBase::SetFontColor(BUTTON_ID id, int32_t r, int32_t g, int32_t b) {
  // Components are cut to their low eight bits, not clamped, so 256 becomes 0. Alpha is always
  // full: (255, 128, 0) gives 0xFFFF8000.
  if (auto* button = GetMenuButton(id))
    button->SetFontColor(static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>((r & 0xFF) << 16) |
                                              static_cast<uint32_t>((g & 0xFF) << 8) |
                                              static_cast<uint32_t>(b & 0xFF)));
}

void MenuBase::SaveOrLoad(SerialStream stream) {
  // No ids or counts are written, so loading needs the same buttons in the same order as saving.
  // Third-column buttons are not stored.
  for (auto& b : listMenuButtons_) {
    b->SaveOrLoad(stream);
    for (auto& c : b->ListChildren) c->SaveOrLoad(stream);
  }
}

// ---- the frame ----

bool MenuBase::Update() {
  // The screen base's update takes the key buffer, so the back soft key
  // ("戻る", also the back key) is read first.
  const bool backPushed = SoftLabelControll::IsPushSoftLabel(SoftLabel::SOFT::MODORU);
  SubFormEx::Update();
  if (IsFinished()) return true;
  frameCounter_ = game::NextCount(frameCounter_);
  if (myState_.Get() == STATE_ID::BUTTON_IN && SlideIn()) myState_.Set(STATE_ID::STAY);
  bool closed = false;
  TouchAndSoftKeys(backPushed, closed);
  // After EndMenu the rest of the frame is skipped, so one key press cannot close the menu and
  // also make a choice.
  if (closed) return true;
  TouchEffects().Update();
  finger_.Update();
  Keys(closed);
  if (closed) return true;
  if (subFormBg_) subFormBg_->Update();
  return true;
}

bool MenuBase::SlideIn() {
  // The length is set on the state's first frame, before the counter is used for a position.
  if (myState_.IsInit(true)) myState_.counterMax_ = MaxFrameFrameIn;
  auto img = game::GameDataServices::Get()->GetFormEditorImage(IMG_TEMPLATE_MENU_BUTTON);
  const int32_t w = img ? img->GetWidth() : 0;
  const int32_t n = static_cast<int32_t>(listMenuButtons_.size());
  for (int32_t k = 0; k < n; ++k) {
    // Lower buttons start further left, which staggers their arrival: with w = 120 and four
    // buttons the starts are -120, -150, -180 and -210. Without the picture w is 0 and nothing is
    // offset.
    const int32_t start = -(w + k * (n == 0 ? 0 : w / n));
    listMenuButtons_[static_cast<size_t>(k)]->PlusX =
        MyMath::GetPosByCos(myState_.counterMax_, myState_.counter_, start, 0);
  }
  return myState_.Update();
}

void MenuBase::TouchAndSoftKeys(bool backPushed, bool& closed) {
  auto host = surface::ScreenHostServices::Get();
  if (backPushed) {
    closed = true;
    EndMenu();
    return;
  }
  // This is the bit SetTouchValue adds to a touched button's value. It opens the selected button's
  // sub-column and keeps the key loop below from running in the same frame.
  if (host->IsKeyHeld(0x20000000)) {
    isSelectedMenu_[0] = true;
    return;
  }
  for (int32_t v = 0; v < static_cast<int32_t>(KeyID::MAX); ++v) {
    const auto key = static_cast<KeyID>(v);
    const int32_t mask = Key::CanvasKeyId(key);
    // Keys without a canvas mask are passed over, and BACK is left to the backPushed path above.
    if (key == KeyID::BACK || mask == 0 || !host->IsKeyRepeat(mask)) continue;
    if (OnTouch(key)) {
      closed = true;
      EndMenu();
      return;
    }
  }
}

// Answers null when a parent index does not fit the current lists, which can happen because
// another menu with more buttons may have set the shared selection.
MenuBase::ButtonList* MenuBase::Column(int32_t level) {
  auto& sel = selectingMenuButtonId_;
  if (level == 0) return &listMenuButtons_;
  if (sel[0] < 0 || sel[0] >= static_cast<int32_t>(listMenuButtons_.size())) return nullptr;
  auto* second = &listMenuButtons_[static_cast<size_t>(sel[0])]->ListChildren;
  if (level == 1) return second;
  if (sel[1] < 0 || sel[1] >= static_cast<int32_t>(second->size())) return nullptr;
  return &(*second)[static_cast<size_t>(sel[1])]->ListChildren;
}

MenuButton* MenuBase::Deepest() {
  auto& sel = selectingMenuButtonId_;
  // The indexes {2, 1, -1} mean level 1: the second sub-button of the third button.
  const int32_t level = sel[1] == -1 ? 0 : sel[2] == -1 ? 1 : 2;
  ButtonList* col = Column(level);
  if (!col || sel[level] < 0 || sel[level] >= static_cast<int32_t>(col->size())) return nullptr;
  return (*col)[static_cast<size_t>(sel[level])].get();
}

bool MenuBase::Choose(BUTTON_ID id) {
  if (!OnSelected(id)) return false;
  EndMenu();
  return true;
}

void MenuBase::MoveSelection(int32_t level, int32_t step) {
  ButtonList* col = Column(level);
  int32_t& entry = selectingMenuButtonId_[static_cast<size_t>(level)];
  if (!col || col->empty()) return;
  const int32_t n = static_cast<int32_t>(col->size());
  for (int32_t steps = 0;; ++steps) {
    // Ends the search in a column whose buttons are all hidden, which would otherwise loop
    // forever.
    if (steps > MAX_MOVE_STEPS) {
      stage::util::Log::Info(u"移動できるメニューがありません");
      break;
    }
    // An unset index starts at 0 whatever the step. Wrapping also pulls in a stale index: 7 in a
    // column of four becomes 0 for either direction, so the access below stays in range.
    if (entry == -1) {
      entry = 0;
    } else {
      entry += step;
      if (entry < 0) entry = n - 1;
      if (entry >= n) entry = 0;
    }
    if ((*col)[static_cast<size_t>(entry)]->IsVisible) break;
  }
  if (isAutoOpenSubMenuWhenChangeFocus_) isSelectedMenu_[static_cast<size_t>(level)] = true;
}

void MenuBase::Keys(bool& closed) {
  auto host = surface::ScreenHostServices::Get();
  auto repeat = [&](KeyID k) { return host->IsKeyRepeat(Key::CanvasKeyId(k)); };
  auto& sel = selectingMenuButtonId_;
  const bool select = repeat(KeyID::SELECT), right = repeat(KeyID::RIGHT);
  if (select && sel[0] >= 0) {
    if (MenuButton* b = Deepest()) {
      // A first-column button with children makes no sound here, since this press opens its
      // sub-column. It is still offered to OnSelected, which may close the menu instead.
      const bool parentFirst = sel[1] == -1 && !b->ListChildren.empty();
      if (!parentFirst) PlaySe(KeyID::SELECT);
      if (Choose(b->ButtonId())) return void(closed = true);
    }
  }
  if (repeat(KeyID::UP) || repeat(KeyID::DOWN)) {
    const int32_t step = repeat(KeyID::UP) ? -1 : 1;
    if (sel[1] == -1) {
      MoveSelection(0, step);
    } else if (sel[2] == -1) {
      // Restarts the gap animation for the newly selected sub-button's own children.
      subformSlideFrame_ = 0;
      MoveSelection(1, step);
    } else {
      MoveSelection(2, step);
    }
  }
  if (right || select) {
    if (sel[0] == -1) {
      sel[0] = 0;
    } else if (MenuButton* b = Deepest()) {
      const int32_t level = sel[1] == -1 ? 0 : sel[2] == -1 ? 1 : 2;
      if (level < 2 && !b->ListChildren.empty()) {
        isSelectedMenu_[static_cast<size_t>(level)] = true;
        sel[static_cast<size_t>(level + 1)] = -1;
        // From -1 the move lands on the first visible child: if child 0 is hidden, the index ends
        // at 1.
        MoveSelection(level + 1, 1);
      } else if (right && Choose(b->ButtonId())) {
        return void(closed = true);
      }
    }
  }
  // LEFT steps back one column at a time and closes the menu from the first.
  if (repeat(KeyID::LEFT)) {
    if (sel[2] != -1) {
      sel[2] = -1;
    } else if (sel[1] == -1) {
      closed = true;
      EndMenu();
    } else {
      sel[1] = -1;
      isSelectedMenu_[0] = false;
    }
  }
}

// Turns an id into indexes: the second child of the third button gives {2, 1, -1}. An unknown id
// leaves the selection untouched.
void MenuBase::SetSelectPath(BUTTON_ID id) {
  std::array<int32_t, 3> path{-1, -1, -1};
  bool found = false;
  for (size_t i = 0; i < listMenuButtons_.size() && !found; ++i) {
    auto& b = listMenuButtons_[i];
    if (b->ButtonId() == id) {
      path = {static_cast<int32_t>(i), -1, -1}, found = true;
      break;
    }
    for (size_t j = 0; j < b->ListChildren.size() && !found; ++j) {
      auto& c = b->ListChildren[j];
      if (c->ButtonId() == id) {
        path = {static_cast<int32_t>(i), static_cast<int32_t>(j), -1}, found = true;
        break;
      }
      for (size_t k = 0; k < c->ListChildren.size(); ++k) {
        if (c->ListChildren[k]->ButtonId() == id) {
          path = {static_cast<int32_t>(i), static_cast<int32_t>(j), static_cast<int32_t>(k)}, found = true;
          break;
        }
      }
    }
  }
  if (!found) return;
  for (size_t level = 0; level < 3; ++level) {
    // Unchanged levels are skipped, so choosing the same button again neither reopens its column
    // nor restarts the slide.
    if (path[level] == selectingMenuButtonId_[level]) continue;
    selectingMenuButtonId_[level] = path[level];
    isSelectedMenu_[level] = true;
    if (level < 2) subformSlideFrame_ = 0;
  }
}

void MenuBase::SetTouchValue(int32_t type, int32_t value) {
  // Button touches carry 0x30000 plus the id and become key clicks. Other types go to the base
  // with their low 16 bits cleared, so 0x10005 arrives as 0x10000.
  if (type >= 0x30000 && type <= 0x3FFFF) {
    surface::ScreenHostServices::Get()->KeyClick(value | 0x20000000);
    return;
  }
  SubFormEx::SetTouchValue(type & ~0xFFFF, value);
}

}  // namespace ardel::RuDoviRediro
