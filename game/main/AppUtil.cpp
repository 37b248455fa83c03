// The game state object's small operations.
#include "game/main/AppUtil.h"

#include <string>

#include "framework/app/Canvas.h"
#include "framework/base/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppIds.h"
#include "game/main/FormManager.h"

namespace ardel::game {

namespace {
// Gathers stateless helpers for number and text formatting, form-stack shortcuts, soft-key tests
// and the drawing of plain dialogs. The text helpers work on views and copy only into their
// results. The form and view helpers ask the singletons afresh at each call, so their answers hold
// only for that moment. The drawing helpers leave the Graphics object's colour changed.
bool IsWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x3000; }

std::u16string_view Trimmed(std::u16string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsWhite(s[b])) ++b;
  while (e > b && IsWhite(s[e - 1])) --e;
  return s.substr(b, e - b);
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
    // A comma goes in wherever the digits still to come are a multiple of three. For 1234567 that
    // is at i = 1 (six left) and i = 4 (three left); the test i > 0 keeps 123456 from starting
    // with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += u',';
    out += static_cast<char16_t>(digits[i]);
  }
  return String(out);
}

Array<String> AppUtil::split(const String& txt, char16_t sep, bool zeroSkip) {
  // A null or whitespace-only text gives an array of length zero, even when the separator is
  // itself a whitespace character.
  if (txt.IsNull() || Trimmed(txt.view()).empty()) return Array<String>(0);
  std::vector<String> pieces;
  const std::u16string_view s = txt.view();
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(sep, start);
    const std::u16string_view piece = s.substr(start, at == std::u16string_view::npos ? s.npos : at - start);
    // The skip looks at the piece before trimming: "a, ,,b" cut at commas with zeroSkip gives "a",
    // "" and "b", because the blank piece holds a space while the one after it is truly empty.
    if (!(zeroSkip && piece.empty())) pieces.emplace_back(Trimmed(piece));
    if (at == std::u16string_view::npos) break;
    // May equal the text's length when it ends in a separator; substr accepts that position, so
    // "1," gives "1" and a last empty piece.
    start = at + 1;
  }
  return Array<String>::FromVector(pieces);
}

bool AppUtil::IsTopForm(const stage::form::FormBase* form) {
  const auto top = FormManager::GetInstance()->GetTopForm();
  // The null test comes first because an empty top would otherwise compare equal to a null form.
  return form != nullptr && top.get() == form;
}

bool AppUtil::Push(const FormRef& form) {
  auto manager = FormManager::GetInstance();
  manager->Push(manager->GetCurrentForm(), form);
  return true;
}

bool AppUtil::ChangeCurrentForm(const FormRef& form) {
  auto manager = FormManager::GetInstance();
  // Compares identity, so another instance of the same form class still replaces the current one.
  if (manager->GetCurrentForm() == form) return false;
  manager->ChangeCurrentForm(form, false);
  return true;
}

bool AppUtil::IsPushSoftLabel(int32_t softlabel, int32_t key) {
  auto canvas = stage::ui::Canvas::GetInstance();
  // An index outside SOFT_LABELS skips the label tests and leaves only the key test, so a caller
  // can pass -1 to ask for `key` alone.
  if (softlabel >= 0 && softlabel < static_cast<int32_t>(SOFT_LABELS.size())) {
    const String label(SOFT_LABELS[static_cast<size_t>(softlabel)]);
    auto shows = [&](const String& shown) {
      // An empty label matches nothing, otherwise a soft key without text would answer for it.
      // Both the plain and the translated label are compared, as the canvas may be showing either.
      return !label.IsNullOrEmpty() && (shown == label || shown == stage::util::Language::TranslateSoftLabel(label));
    };
    if (shows(canvas->GetSoftLabelL()) && canvas->CheckKeyPulse(stage::ui::Canvas::KEY_SOFT1)) return true;
    if (shows(canvas->GetSoftLabelR()) && canvas->CheckKeyPulse(stage::ui::Canvas::KEY_SOFT2)) return true;
  }
  // Zero means that no extra key was asked for.
  return key != 0 && canvas->CheckKeyPulse(key);
}

bool AppUtil::IsPortrait() {
  const auto view = surface::GameView::GetInstance();
  // A square view counts as landscape.
  return view->GetGameWidth() < view->GetGameHeight();
}

bool AppUtil::IsNarrow(int32_t rate) {
  const auto view = surface::GameView::GetInstance();
  const int32_t h = view->GetGameHeight();
  // The height test guards the division. A 1280 x 720 view gives 177, so a rate of 177 passes and
  // 178 does not.
  return h > 0 && view->GetGameWidth() * 100 / h >= rate;
}

void AppUtil::DrawWindow(stage::ui::Graphics& g, int32_t width, int32_t height, const String& title, int32_t center) {
  using G = stage::ui::Graphics;
  const auto view = surface::GameView::GetInstance();
  // The left margin of the 240-unit layout within the view. With a view 480 wide, a is 120; a
  // window 200 wide gets cx = 20 and its face starts at cx + 120 = 140 and ends at 340, centred on
  // 240.
  const int32_t a = (view->GetGameWidth() - 240) / 2;
  const int32_t cx = a - width / 2, cy = (view->GetGameHeight() - 240) / 2 - height / 2;
  auto f = [](int32_t v) { return static_cast<float>(v); };
  const int32_t outline = G::GetColorOfRGB(95, 98, 80);
  g.SetColor(outline);
  g.DrawRect(f(cx + 119), f(cy + 118), f(width + 1), f(height + 2));
  g.SetColor(G::GetColorOfRGB(223, 243, 225));
  g.FillRect(f(cx + 120), f(cy + 119), f(width), f(height - 1));
  g.SetColor(G::GetColorOfRGB(182, 182, 138));
  g.DrawRect(f(cx + 120), f(cy + 119), f(width - 1), f(height));
  // This outline shares its top-left corner with the previous one but is one unit smaller each
  // way, so it covers that one's top and left edges and leaves the darker colour at the right and
  // bottom. The order of the two matters.
  g.SetColor(G::GetColorOfRGB(223, 243, 225));
  g.DrawRect(f(cx + 120), f(cy + 119), f(width - 2), f(height - 1));
  g.SetColor(G::GetColorOfRGB(137, 234, 222));
  // Two one-pixel lines, 17 and 18 below the top of the face, part the title strip from the body;
  // they are drawn for an untitled window too.
  g.FillRect(f(cx + 121), f(cy + 136), f(width - 2), 1.0f);
  g.SetColor(G::GetColorOfRGB(192, 218, 195));
  g.FillRect(f(cx + 121), f(cy + 137), f(width - 2), 1.0f);
  if (title.IsNullOrEmpty()) return;
  // The pale title is edged in the frame's dark outline colour, else it
  // would not stand out from the window's pale face.
  g.SetColor(G::GetColorOfRGB(232, 236, 242));
  g.DrawStringBold(title, f(center + a - g.StringWidth(title) / 2), f(cy + 122), outline,
                   G::ANCHOR_TOP | G::ANCHOR_LEFT);
}

void AppUtil::DrawBox(stage::ui::Graphics& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  using G = stage::ui::Graphics;
  g.SetColor(G::GetColorOfRGB(232, 231, 237));
  g.FillRect(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1), static_cast<float>(y2 - y1));
  g.SetColor(G::GetColorOfRGB(168, 210, 156));
  // With x1 = 10 and x2 = 50 the fill covers 10 to 49, and the outline runs from 11 to 11 + 37 =
  // 48, one pixel inside on each side.
  g.DrawRect(static_cast<float>(x1 + 1), static_cast<float>(y1 + 1), static_cast<float>(x2 - x1 - 3),
             static_cast<float>(y2 - y1 - 3));
}

}  // namespace ardel::game
