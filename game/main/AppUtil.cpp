// The game state object's small operations.
#include "game/main/AppUtil.h"

#include <string>

#include "framework/app/Canvas.h"
#include "framework/base/StringUtil.h"
#include "framework/text/Language.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppIds.h"
#include "game/main/FormManager.h"

namespace ardel::game {

namespace {
bool IsWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x3000; }

std::u16string Trimmed(std::u16string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsWhite(s[b])) ++b;
  while (e > b && IsWhite(s[e - 1])) --e;
  return std::u16string(s.substr(b, e - b));
}
}  // namespace

String AppUtil::CommaSeparate(int64_t value) {
  const bool negative = value < 0;
  // The magnitude as unsigned, so the smallest value has one too.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::u16string out;
  if (negative) out += u'-';
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += u',';
    out += static_cast<char16_t>(digits[i]);
  }
  return String(out);
}

Array<String> AppUtil::split(const String& txt, char16_t sep, bool zeroSkip) {
  if (txt.IsNull() || Trimmed(txt.view()).empty()) return Array<String>(0);
  std::vector<String> pieces;
  const std::u16string_view s = txt.view();
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    const std::u16string_view piece = s.substr(start, at == std::u16string_view::npos ? s.npos : at - start);
    if (!(zeroSkip && piece.empty())) pieces.emplace_back(Trimmed(piece));
    if (at == std::u16string_view::npos) break;
    start = at + 1;
  }
  return Array<String>::FromVector(pieces);
}

bool AppUtil::IsTopForm(const stage::form::FormBase* form) {
  const auto top = FormManager::GetInstance()->GetTopForm();
  return form != nullptr && top.get() == form;
}

bool AppUtil::Push(const FormRef& form) {
  auto manager = FormManager::GetInstance();
  manager->Push(manager->GetCurrentForm(), form);
  return true;
}

bool AppUtil::ChangeCurrentForm(const FormRef& form) {
  auto manager = FormManager::GetInstance();
  if (manager->GetCurrentForm() == form) return false;
  manager->ChangeCurrentForm(form, false);
  return true;
}

bool AppUtil::IsPushSoftLabel(int32_t softlabel, int32_t key) {
  auto canvas = stage::ui::Canvas::GetInstance();
  if (softlabel >= 0 && softlabel < static_cast<int32_t>(SOFT_LABELS.size())) {
    const String label(SOFT_LABELS[static_cast<size_t>(softlabel)]);
    auto shows = [&](const String& shown) {
      return !label.IsNullOrEmpty() &&
             (shown == label || shown == stage::util::Language::TranslateSoftLabel(label));
    };
    if (shows(canvas->GetSoftLabelL()) && canvas->CheckKeyPulse(stage::ui::Canvas::KEY_SOFT1)) return true;
    if (shows(canvas->GetSoftLabelR()) && canvas->CheckKeyPulse(stage::ui::Canvas::KEY_SOFT2)) return true;
  }
  return key != 0 && canvas->CheckKeyPulse(key);
}

bool AppUtil::IsPortrait() {
  const auto view = surface::GameView::GetInstance();
  return view->GetGameWidth() < view->GetGameHeight();
}

}  // namespace ardel::game
