// What the translator draws itself: the rows of the built-in translate table
// (a developer view) and the NEW mark of language packs added since the
// player last opened the language chooser.
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "framework/text/services/NewMarkServices.h"

namespace ardel::stage::util {

void Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(ui::Graphics& g, int32_t viewW, int32_t viewH, int32_t frame) {
  if (!Japanese()) {
    if (stage::Config::PRINT) Log::Print(u"DrawDisplay_BUILTIN_TRANSLATE_TABLE    [not japanese]");
    return;
  }
  g.SetColor(ui::Graphics::WHITE);
  if (viewH < 12) return;
  const std::shared_ptr<const TextRows> rows = BuiltInTranslateRows();
  const auto count = static_cast<int64_t>(rows->size());
  if (count == 0) return;
  const int32_t lines = viewH / 12;
  // A negative frame counts back from the end of the table.
  const auto wrap = [count](int64_t v) { return static_cast<size_t>(((v % count) + count) % count); };
  const int64_t start = wrap(static_cast<int64_t>(frame) * lines * 2);
  for (int32_t k = 0; k < lines; ++k) {
    const auto y = static_cast<float>(12 * k);
    g.DrawString((*rows)[wrap(start + 2 * k)].at(0), 0, y);
    g.DrawString((*rows)[wrap(start + 2 * k + 1)].at(0), static_cast<float>(viewW / 2), y);
  }
}

void Language::DrawNewLanguage(ui::Graphics& g, int32_t x, int32_t y, int32_t yFrame, int32_t sebFrame) {
  if (LanguageStartup::NewLanguageState() != LanguageStartup::LANGUAGENEW_STATE_DISP) return;
  newFrame_ = (newFrame_ + 1) % 16;
  const int32_t frame = sebFrame == -1 ? newFrame_ : sebFrame;
  const int32_t f = yFrame == -1 ? newFrame_ : yFrame;
  Service<NewMarkServices>::Get()->DrawNewText(g, static_cast<float>(x) - 0.5f, static_cast<float>(y + 16 - f / 8),
                                               frame, 0.75f);
}

}  // namespace ardel::stage::util
