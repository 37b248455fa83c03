// The developer screen for the platform achievements: every achievement the
// game defines with its state, then "All Unlock", "All Reset" and "Thanks
// Reset". Select toggles one achievement or runs an action; the last
// action's message stays for 20 updates.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/base/String.h"
#include "framework/form/library/LibraryFormBase.h"

namespace ardel::stage::form {

class TrophyManagementForm : public LibraryFormBase {
 public:
  static constexpr int32_t STEP = 11;
  // Rows of the first column; every later column holds one row fewer.
  static constexpr int32_t FIRST_COLUMN_ROWS = 15;
  static constexpr int32_t COLUMN_W = 150;
  static constexpr const char16_t* PREF_THANKS = u"@STEAM_THANKS";

  TrophyManagementForm() : LibraryFormBase(FORMID_TROPHY_MANAGER) {}

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;

  void Log(const String& text) { log_ = text, logTime_ = 0; }

  const std::vector<String>& TrophyList() const noexcept { return trophyList_; }
  const String& LogText() const noexcept { return log_; }
  int32_t Select() const noexcept { return select_; }
  int32_t RowCount() const { return static_cast<int32_t>(trophyList_.size()) + 3; }

  // Where row j of the achievements is drawn, counted from the first column
  // at (25, 10).
  static void RowPosition(int32_t row, int32_t& x, int32_t& y);

 private:
  void Decide();

  std::vector<String> trophyList_;
  String log_;
  int32_t logTime_ = 0;
};

}  // namespace ardel::stage::form
