// The translator's length-indexed text tables: rows of [source, translation,
// ...] placed in the slot of their source's length, with variants of each
// source for the other colour notation, closed tags and the other tilde.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/base/String.h"
#include "framework/text/BuiltInTables.h"

namespace ardel::stage::util {

// Slot n holds the rows whose source is n units long (an empty slot: none).
using LengthTable = std::vector<std::vector<TextRow>>;

class TextTable {
 public:
  TextTable() = delete;

  // Builds the table; the given rows are normalised in place. With a base
  // language other than Japanese, backslashes of elements 0 and 1 become "¥".
  static LengthTable MakeTextTable(TextRows& rows, bool japaneseBase);
  // The first row whose source equals `s`; nullptr when none.
  static const TextRow* Find(const LengthTable& table, std::u16string_view s);
  // Closes the "<co=", "<si=" and "<st=" tags left open, in opening order.
  static String AdjustMacroScope(const String& text);
  // Hexadecimal colour tags lower-cased ("<co=3C64C8>" gives "<co=3c64c8>").
  static std::u16string LowerColourTags(std::u16string_view s);
};

}  // namespace ardel::stage::util
