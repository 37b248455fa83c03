// The achievement management screen.
#include "framework/form/screens/TrophyManagementForm.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/StringUtil.h"
#include "framework/form/screens/DialogFrame.h"
#include "framework/form/surface/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Trophy.h"
#include "framework/io/services/PreferenceStore.h"

namespace ardel::stage::form {

using ui::Canvas;
using util::Trophy;

namespace {

constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t YELLOW = static_cast<int32_t>(0xFFFFFF00u);

}  // namespace

bool TrophyManagementForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel(String::Empty(), LT(u"戻る"), String::Empty(), String::Empty());
  trophyList_.clear();
  // Indexes without an id are left out, so a row number need not equal the achievement's index.
  // That is why Decide and Draw look the index up again from the key.
  for (int32_t i = 0; i < Trophy::STEAM_ACHIEVEMENT_MAX; ++i) {
    const String key = Trophy::GetAchievementId(i);
    if (!key.IsNull()) trophyList_.push_back(key);
  }
  return true;
}

// Acts on the selected row. The first n rows toggle one achievement, and three action rows follow:
// with n = 10, row 10 unlocks all, 11 resets all and 12 deletes the thanks flag. Draw numbers its
// rows the same way, so both have to change together.
void TrophyManagementForm::Decide() {
  const int32_t n = static_cast<int32_t>(trophyList_.size());
  if (select_ >= 0 && select_ < n) {
    const String& key = trophyList_[static_cast<size_t>(select_)];
    const int32_t index = Trophy::GetAchievementIndex(key);
    if (Trophy::IsUnlock(index)) {
      Trophy::Lock(index);
      Log(String(u"[") + key + u"] をリセットしました");
    } else {
      Trophy::Unlock(index, true);
      Log(String(u"[") + key + u"] をアンロックしました");
    }
  } else if (select_ == n) {
    for (int32_t i = 0; i < n; ++i) Trophy::Unlock(i, false);
    Log(u"全ての実績をアンロックしました");
  } else if (select_ == n + 1) {
    Trophy::Clear();
    Log(u"全ての実績をリセットしました");
  } else if (select_ == n + 2) {
    std::shared_ptr<io::PreferenceStore> prefs = io::PreferenceStore::Instance();
    prefs->DeleteKey(PREF_THANKS);
    // The store is saved right after the key is deleted.
    prefs->Save();
    Log(u"フラグをリセットしました");
  }
}

bool TrophyManagementForm::Update() {
  LibraryFormBase::Update();
  const int32_t rows = RowCount();
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
    // Adding rows first keeps the left side from going negative: from row 0 of 13, (0 - 1 + 13) %
    // 13 is 12, the last row.
    select_ = (select_ - 1 + rows) % rows;
  } else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    select_ = (select_ + 1) % rows;
  }
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    Decide();
  } else if (IsPushSoftLabel(LT(u"戻る"), 0)) {
    Pop();
    return true;
  }
  // A null string is what makes Draw leave the message out, so it disappears once logTime_ passes
  // 19.
  if (++logTime_ > 19) log_ = String();
  return true;
}

// Gives a row's place without drawing. The first column holds FIRST_COLUMN_ROWS rows and later
// ones one fewer. If the constant were 20, rows 0 to 19 would fill the first column and 20 to 38
// the second, and row 39 would start the third. This has to match the column break in Draw.
void TrophyManagementForm::RowPosition(int32_t row, int32_t& x, int32_t& y) {
  x = 25, y = 10;
  if (row < FIRST_COLUMN_ROWS) {
    y += STEP * row;
    return;
  }
  const int32_t later = row - FIRST_COLUMN_ROWS;
  const int32_t perColumn = FIRST_COLUMN_ROWS - 1;
  x += COLUMN_W * (1 + later / perColumn);
  y += STEP * (later % perColumn);
}

void TrophyManagementForm::Draw(ui::Graphics& g) {
  LibraryFormBase::Draw(g);
  g.PushOrigin(0, 0, false);
  g.PushFont(8);
  // Undoes the font and origin on leaving the function, in reverse order of pushing.
  ScopeExit restore{[&g] {
    g.PopFont();
    g.PopOrigin();
  }};
  int32_t w = 0, h = 0;
  DialogFrame::GameArea(g, w, h);
  DialogFrame::Dim(g, w, h, 192);
  g.SetColor(WHITE);
  int32_t d = 80;
  // Measured after the small font is pushed, so the status column clears the longest key; 80 is
  // the least width.
  for (const String& key : trophyList_) d = std::max(d, g.StringWidth(key));
  const int32_t n = static_cast<int32_t>(trophyList_.size());
  int32_t c = 25, y = 10, maxY = 10;
  // Captures c by reference, so the mark follows the current column as the loop moves right.
  auto marker = [&](int32_t row, int32_t at) {
    if (row == select_) g.DrawString(String(u"○"), static_cast<float>(c - 15), static_cast<float>(at), 17);
  };
  for (int32_t j = 0; j < n; ++j) {
    const String& key = trophyList_[static_cast<size_t>(j)];
    marker(j, y);
    g.DrawString(String(u"No.") + util::StringUtil::Format(j, 2, u' ', true) + u" " + key, static_cast<float>(c),
                 static_cast<float>(y), 17);
    const bool unlocked = Trophy::IsUnlock(Trophy::GetAchievementIndex(key));
    g.DrawString(String(unlocked ? u"[UNLOCK]" : u"[------]"), static_cast<float>(c + d + 20), static_cast<float>(y),
                 17);
    AddTouch(ID_DLGCMD, c, y - 2, w, 16, VALUE_SELECT | j, surface::TouchOption::Create(16));
    // Keeps the lowest row drawn, so that the action rows sit below the longest column and not
    // just below the last one.
    maxY = std::max(maxY, y);
    // Breaks after the row whose number is a multiple of FIRST_COLUMN_ROWS - 1. Row 0 is excluded,
    // which gives the first column its one extra row.
    if (j > 0 && j % (FIRST_COLUMN_ROWS - 1) == 0) {
      y = 10;
      c += COLUMN_W;
    } else {
      y += STEP;
    }
  }
  g.FillRect(10, static_cast<float>(maxY + 11), static_cast<float>(w - 20), 1);
  const char16_t* actions[] = {u"All Unlock", u"All Reset"};
  for (int32_t k = 0; k < 2; ++k) {
    // With maxY = 100 the rule is at 111, the two actions at 116 and 127, the second rule at 138
    // and the last action at 143.
    const int32_t at = maxY + 16 + 11 * k;
    marker(n + k, at);
    g.DrawString(String(actions[k]), static_cast<float>(c), static_cast<float>(at), 17);
    AddTouch(ID_DLGCMD, c, at - 1, w, 14, VALUE_SELECT | (n + k), nullptr);
  }
  g.FillRect(10, static_cast<float>(maxY + 38), static_cast<float>(w - 20), 1);
  marker(n + 2, maxY + 43);
  g.DrawString(String(u"Thanks Reset"), static_cast<float>(c), static_cast<float>(maxY + 43), 17);
  AddTouch(ID_DLGCMD, c, maxY + 42, w, 14, VALUE_SELECT | (n + 2), nullptr);
  if (!log_.IsNull()) {
    g.SetColor(YELLOW);
    g.DrawString(log_, static_cast<float>(w / 2), static_cast<float>(h - 10),
                 ui::GraphicsServices::ANCHOR_CENTER | ui::GraphicsServices::ANCHOR_BOTTOM);
  }
}

}  // namespace ardel::stage::form
