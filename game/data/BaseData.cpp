// The record base: loading one line and joining placeholder arguments.
#include "game/data/BaseData.h"

namespace ardel::game {

BaseData* BaseData::Load(const String& line) {
  if (line.IsNullOrEmpty()) return this;
  StringArrayStream s(line);
  Read(s);
  return this;
}

String BaseData::GetReplaceWords(const Array<String>& list) {
  std::u16string out;
  bool first = true;
  if (list == nullptr) return String::Empty();
  for (const String& w : list) {
    if (w.IsNullOrEmpty()) continue;
    if (!first) out += u'\t';
    out += w.str();
    first = false;
  }
  return String(std::move(out));
}

}  // namespace ardel::game
