// The class-wide tables of the text layout: word replacements in the order
// they were added, inline pictures by key and the ruby dictionary by first
// character. Filled at start on the UI thread and read by every layout.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/text/rich/TextLayout.h"

namespace ardel::stage::ui::rich {

struct LayoutTables {
  std::vector<std::pair<String, String>> replace;
  std::unordered_map<std::u16string, std::unique_ptr<TextLayout::Pictograph>> pictographs;
  std::unordered_map<char16_t, std::vector<std::shared_ptr<const TextLayout::Ruby>>> rubies;
};

LayoutTables& Tables();

}  // namespace ardel::stage::ui::rich
