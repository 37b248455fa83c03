#include "game/forms/SubForm.h"

#include <algorithm>

#include "framework/base/graph/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::game {

using surface::GameView;

namespace {

// Colours as the graphics take them: alpha in the top byte.
constexpr int32_t kOpaque = static_cast<int32_t>(0xFF000000u);
constexpr int32_t kTextColor = kOpaque | (37 << 16) | (35 << 8) | 54;
constexpr int32_t kHighlight = kOpaque | (175 << 16) | (175 << 8) | 255;

Array<String> SplitTabs(const String& text) {
  std::vector<String> parts;
  std::u16string cur;
  for (char16_t c : text.OrEmpty()) {
    if (c == u'\t') {
      parts.emplace_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.emplace_back(cur);
  return Array<String>::FromVector(parts);
}

std::shared_ptr<GameView> View() { return GameView::GetInstance(); }

}  // namespace

const Array<String>& SubForm::SoftLabelTexts() {
  static const Array<String> texts{String(u""),         String(u"終了"), String(u"戻る"),
                                   String(u"メニュー"), String(u"ｻｲﾄ"),  String(u"セーブ"),
                                   String(u"一覧"),     String(u"切替"), String(u"中止")};
  return texts;
}

std::shared_ptr<SubForm> SubForm::MakeDialog(const String& text) {
  if (okDialogMaker_) return okDialogMaker_(text);
  return MakeDialog(text, String::Empty(), 0);
}

std::shared_ptr<SubForm> SubForm::MakeDialog(const String& text, const String& buttons, int32_t defaultSelect) {
  auto form = Create<SubForm>(TYPE_DIALOG, 0, 0);
  form->InitDialog(text, buttons);
  form->defaultSelect_ = form->select_ = defaultSelect;
  return form;
}

std::shared_ptr<SubForm> SubForm::MakeNoMymenu(const String& text) {
  auto form = Create<SubForm>(TYPE_NO_MYMENU, 0, 0);
  form->InitDialog(text, LT(u"はい\tいいえ"));
  return form;
}

std::shared_ptr<SubForm> SubForm::MakeMiniDialog(const String& text) {
  auto form = Create<SubForm>(TYPE_MINI_DIALOG, 0, 0);
  form->text_ = text;
  return form;
}

void SubForm::InitDialog(const String& text, const String& buttons) {
  saveState_ = 0;
  text_ = text;
  selectButtons_ = SplitTabs(buttons.IsNullOrEmpty() ? LT(u"了解") : buttons);
}

String SubForm::ToString() { return String(u"SubForm:") + String::FromUtf8(std::to_string(type_)); }

bool SubForm::Init() {
  MyFormBase::Init();
  if (type_ != -1) SetSoftLabel(type_);
  frame_ = 0;
  untilActiveHide_ = true;
  jingle_ = -1;
  result_ = -1;
  selected_ = scrollValue_ = page_ = 0;
  // The push runs this again: the dialog's preselected button stays.
  select_ = defaultSelect_;
  return true;
}

void SubForm::SetSoftLabel(int32_t state) {
  if (state < 0 || state >= static_cast<int32_t>(softLabels_.size())) return;
  const auto& texts = SoftLabelTexts();
  FormBase::SetSoftLabel(texts[softLabels_[state][0]], texts[softLabels_[state][1]], String(), String());
}

bool SubForm::IsViewSoftLabel() { return !GetLeftSoftLabel().IsNullOrEmpty() || !GetRightSoftLabel().IsNullOrEmpty(); }

bool SubForm::Update() {
  MyFormBase::Update();
  untilActiveHide_ = false;
  if (wait_ > 0) {
    --wait_;
    if (wait_ != 0) return true;
  }
  if (jingle_ != -1) {
    GameSoundServices::Get()->PlayJingle(jingle_, 0, 20);
    jingle_ = -1;
  }
  frame_ = NextCount(frame_);
  if (type_ == TYPE_DIALOG || type_ == TYPE_NO_MYMENU)
    UpdateDialog();
  else if (type_ == TYPE_MINI_DIALOG)
    UpdateMiniDialog();
  return true;
}

void SubForm::PopTop() {
  auto host = surface::ScreenHostServices::Get();
  if (auto top = host->TopForm()) top->Pop();
}

void SubForm::UpdateDialog() {
  auto host = surface::ScreenHostServices::Get();
  const int32_t n = std::max(1, selectButtons_.IsNull() ? 1 : selectButtons_.Length());
  if (host->IsKeyRepeat(GameView::KEY_RIGHT)) {
    select_ = (select_ + 1) % n;
  } else if (host->IsKeyRepeat(GameView::KEY_LEFT)) {
    select_ = (select_ + n - 1) % n;
  } else if (host->IsKeyPulse(GameView::KEY_SELECT)) {
    result_ = select_;
    PopTop();
    if (type_ == TYPE_NO_MYMENU && result_ == 0 && !SITE_URL.IsNullOrEmpty()) host->OpenBrowser(SITE_URL);
  }
}

void SubForm::UpdateMiniDialog() {
  if (surface::ScreenHostServices::Get()->IsKeyPulse(GameView::KEY_SELECT)) PopTop();
}

void SubForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (untilActiveHide_ || wait_ >= 1) return;
  if (type_ == TYPE_DIALOG || type_ == TYPE_NO_MYMENU)
    DrawDialog(g);
  else if (type_ == TYPE_MINI_DIALOG)
    DrawMiniDialog(g);
}

void SubForm::DrawDialog(Graphics& g) {
  auto view = View();
  auto data = GameDataServices::Get();
  const int32_t ox = (view->GetGameWidth() - 240) / 2, oy = (view->GetGameHeight() - 240) / 2;
  data->DrawWindow(g, 210, 110, LT(u"メッセージ"));
  data->DrawBox(g, ox + 26, oy + 90, ox + 213, oy + 148);
  // The message laid out in its box, centred both ways, without ruby.
  stage::ui::TextLayout::Draw(g, text_, static_cast<float>(ox + 26), static_cast<float>(oy + 105), 187, 32, kTextColor,
                              6, 34, false);
  const int32_t n = selectButtons_.IsNull() ? 0 : selectButtons_.Length();
  int32_t d = 0;
  for (int32_t j = 0; j < n; ++j) d = std::max(d, g.StringWidth(selectButtons_[j]));
  for (int32_t j = 0; j < n; ++j) {
    const int32_t cx = ox + 120 + 65 * j - ((n - 1) * 65) / 2;
    if (j == select_) {
      g.SetColor(kHighlight);
      g.FillRect(static_cast<float>(cx - 5 - (d + 2) / 2 - 4), static_cast<float>(oy + 154 - 1),
                 static_cast<float>(d + 12 + 8), 16.0f);
    }
    g.SetColor(kTextColor);
    g.DrawString(selectButtons_[j], static_cast<float>(cx), static_cast<float>(oy + 155), 2);
    if (n > 1)
      GameView::AddTouch(g, GameView::ID_DLGCMD, cx - 5 - (d + 2) / 2, oy + 154, d + 12, 14,
                         GameView::VALUE_SELECT | j);
  }
  if (n <= 1) GameView::AddTouch(g, GameView::ID_DLGCMD, 0, 0, view->GetGameWidth(), view->GetGameHeight());
}

void SubForm::DrawMiniDialog(Graphics& g) {
  auto view = View();
  const int32_t ox = (view->GetGameWidth() - 240) / 2, oy = (view->GetGameHeight() - 240) / 2;
  const int32_t slide = stage::graph::Graph::Easing(10, 0, 4, frame_, 80);
  const int32_t src = stage::graph::Graph::Easing(120, 255, 4, frame_, 80);
  g.PushOrigin(static_cast<float>(ox), static_cast<float>(oy), true);
  g.SetRenderMode(1, src, 255 - src);
  static constexpr int32_t colors[] = {(130 << 16) | (154 << 8) | 255, 0xFFFFFF, (48 << 16) | (97 << 8) | 199};
  GameDataServices::Get()->FillBox(g, 7, 80 + slide, 225, 48, colors, 3);
  // White in the text layout's outline markup.
  stage::ui::TextLayout::Draw(g, String(u"<bo=81,45,27>") + LT(text_) + String(u"</bo>"), 10,
                              static_cast<float>(84 + slide), 220, 40, kOpaque | 0xFFFFFF, 6, 34, false);
  g.SetRenderMode();
  g.PopOrigin();
  GameView::AddTouch(g, GameView::ID_DLGCMD, 0, 0, view->GetGameWidth(), view->GetGameHeight());
}

int32_t SubForm::GetTouchValue(int32_t type, int32_t index) {
  const int32_t kind = type & ~0xFFFF;
  if (kind == GameView::VALUE_SCROLL) return scrollValue_;
  if (kind == GameView::VALUE_SELECT) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void SubForm::SetTouchValue(int32_t type, int32_t value) {
  const int32_t kind = type & ~0xFFFF;
  if (kind == GameView::VALUE_SCROLL) {
    scrollValue_ = value;
  } else if (kind == GameView::VALUE_SELECT) {
    select_ = value;
  } else {
    MyFormBase::SetTouchValue(type, value);
  }
}

// The account-link form's filter lets every touch through but those on its
// own button; that form does not exist here, so every touch goes on.
bool SubForm::OnTouchEvent(stage::surface::TouchEvent& e) { return (void)e, true; }

bool SubForm::UpdateSave() {
  switch (saveState_) {
    case 0:
      saveState_ = 1;
      break;
    case 1:
      try {
        GameDataServices::Get()->SaveGame(false, true);
        text_ = LT(u"ゲームセーブ完了");
      } catch (const std::exception&) {
        text_ = LT(u"セーブに失敗しました");
      }
      saveState_ = 2;
      break;
    case 2:
      if (surface::ScreenHostServices::Get()->IsKeyPulse(GameView::KEY_SELECT)) PopTop();
      break;
    default:
      break;
  }
  return true;
}

void SubForm::DrawBlackBack(Graphics& g) {
  auto view = View();
  g.SetRenderMode(1, 159, 96);
  g.SetColor(0);
  g.FillRect(0, 0, static_cast<float>(view->GetGameWidth()), static_cast<float>(view->GetGameHeight()));
  g.SetRenderMode(0, 255, 0);
}

}  // namespace ardel::game
