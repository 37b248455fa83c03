// The translator's built-in tables: rows of [Japanese source, English, ...].
#pragma once

#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::util {

using TextRow = std::vector<String>;
using TextRows = std::vector<TextRow>;

class BuiltInTables {
 public:
  BuiltInTables() = delete;
  // The framework's own texts and their English (296 rows).
  static TextRows TranslateTable();
  // Soft-key labels and their English (93 rows).
  static TextRows SoftLabelTable();
  // Texts in Japanese, English, simplified and traditional Chinese, Korean
  // and Thai; a row may stop after any column (16 rows).
  static TextRows MultiLangTable();
};

}  // namespace ardel::stage::util
