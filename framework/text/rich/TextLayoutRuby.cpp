// Readings over Japanese words: the class-wide ruby dictionary, the ruby that
// starts at a laid-out character (from a "<ruby=" tag or the dictionary) and
// the placing of the reading characters over the blocks.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Log.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/rich/TextLayoutTables.h"

namespace ardel::stage::ui {

using util::Language;

namespace rich {

// The table is built on the first call, so it exists for any caller whatever the order of static
// initialisation. Its contents carry no lock.
LayoutTables& Tables() {
  static LayoutTables tables;
  return tables;
}

}  // namespace rich

namespace {

// Strips code units up to U+0020 from both ends, which covers tabs and carriage returns; an
// ideographic space (U+3000) stays. Text that is all blank gives an empty string.
std::u16string Trim(std::u16string_view s) {
  size_t from = 0, to = s.size();
  while (from < to && s[from] <= u' ') ++from;
  while (to > from && s[to - 1] <= u' ') --to;
  return std::u16string(s.substr(from, to - from));
}

// Gives one part more than there are separators and keeps empty parts, so "a//b" gives three and
// the third reading still belongs to the third character. Empty input gives one empty part, never
// an empty list.
std::vector<String> SplitAt(const std::u16string& s, char16_t sep) {
  std::vector<String> parts;
  for (size_t from = 0;;) {
    const size_t at = s.find(sep, from);
    const size_t n = at == std::u16string::npos ? std::u16string::npos : at - from;
    parts.emplace_back(std::u16string_view(s).substr(from, n));
    if (at == std::u16string::npos) return parts;
    from = at + 1;
  }
}

}  // namespace

void TextLayout::AddRuby(const String& word, const String& ruby) {
  const std::u16string w = Trim(word.OrEmpty()), r = Trim(ruby.OrEmpty());
  // An empty word has no first character to be filed under, and w[0] below relies on this check.
  if (w.empty()) return;
  auto entry = std::make_shared<Ruby>();
  entry->word_ = String(w);
  entry->charas_ = w;
  entry->ruby_ = SplitAt(r, u'/');
  // A wrong count is only logged and the entry is still stored. CheckRuby can return it, but
  // MakeTextRubies places readings only when there is one per character or a single one for the
  // word.
  if (entry->ruby_.size() > 1 && entry->ruby_.size() != w.size())
    util::Log::Info(String(u"ルビの数が不一致:") + String(w) + u"|" + String(r));
  // Entries with the same first character keep the order they were added in, which decides the
  // match in CheckRuby.
  rich::Tables().rubies[w[0]].push_back(std::move(entry));
}

// Reads one entry per line as "word|reading" or "word|r1/r2". Blank lines are skipped, lines
// without "|" are logged and skipped, and parts after the second are ignored.
void TextLayout::AddRuby(const String& source) {
  for (const String& raw : SplitAt(source.OrEmpty(), u'\n')) {
    const std::u16string line = Trim(raw.str());
    if (line.empty()) continue;
    const auto parts = SplitAt(line, u'|');
    if (parts.size() < 2) {
      util::Log::Info(String(u"ルビの解析失敗:") + String(line));
      continue;
    }
    AddRuby(parts[0], parts[1]);
  }
}

void TextLayout::ClearRuby() { rich::Tables().rubies.clear(); }

// Rubies from tags are tried before the dictionary, so a tag overrides a dictionary word starting
// at the same character. Null means that no ruby starts here.
std::shared_ptr<const TextLayout::Ruby> TextLayout::CheckRuby(int32_t textBlockIndex, int32_t charaIndex) const {
  if (textBlockIndex < 0 || textBlockIndex >= static_cast<int32_t>(textBlocks_.size())) return nullptr;
  const TextBlock& block = *textBlocks_[static_cast<size_t>(textBlockIndex)];
  for (const auto& macro : macroRubies_) {
    // index_ counts from the start of the whole text, not of the block: in a block with start_ 10,
    // character 3 matches index 13. A negative index matches nothing.
    if (macro.index_ >= 0 && macro.index_ == block.start_ + charaIndex) {
      auto ruby = std::make_shared<Ruby>();
      ruby->word_ = String(macro.src_);
      ruby->charas_ = macro.src_;
      ruby->ruby_ = macro.rubyAry_;
      return ruby;
    }
  }
  const std::u16string& text = block.text_.OrEmpty();
  if (charaIndex < 0 || charaIndex >= static_cast<int32_t>(text.size())) return nullptr;
  const auto& table = rich::Tables().rubies;
  const auto list = table.find(text[static_cast<size_t>(charaIndex)]);
  if (list == table.end()) return nullptr;
  // The text from the character on, continued once into the next block.
  std::u16string from = text.substr(static_cast<size_t>(charaIndex));
  if (static_cast<size_t>(textBlockIndex) + 1 < textBlocks_.size()) {
    const TextBlock& next = *textBlocks_[static_cast<size_t>(textBlockIndex) + 1];
    if (next.length_ > 0) from += next.text_.OrEmpty();
  }
  for (const auto& entry : list->second) {
    // The first entry added wins, not the longest: if 日 was added before 日本, 日本 is not found. A
    // word longer than the remaining text compares unequal.
    if (from.compare(0, entry->charas_.size(), entry->charas_) == 0) return entry;
  }
  return nullptr;
}

void TextLayout::MakeTextRubies() {
  // The pass's blocks come without rubies (each made new or renewed).
  if (!Language::Japanese() || !rubyEnable_) return;
  const PassPreparation prepared(*this);  // as the layout pass measures

  const int32_t minPitch = font_.GetSize() * 40 / 100;
  // Spreads the reading evenly over width w and centres it. With w 48 and three characters the
  // pitch is 16 and the positions are baseX + 8, 24 and 40, the middles of three equal cells. When
  // minPitch exceeds w / c, the reading grows past both ends of the word instead of crowding.
  auto place = [&](TextBlock& on, const std::u16string_view reading, int32_t baseX, int32_t w) {
    const int32_t c = static_cast<int32_t>(reading.size());
    if (c <= 0) return;
    const int32_t pitch = std::max(w / c, minPitch);
    const int32_t first = baseX + w / 2 - pitch * (c - 1) / 2;
    for (int32_t q = 0; q < c; ++q)
      on.textRubies_.push_back(
          {String(reading.substr(static_cast<size_t>(q), 1)), static_cast<float>(first + q * pitch), on.y_});
  };
  for (size_t b = 0; b < textBlocks_.size(); ++b) {
    TextBlock& block = *textBlocks_[b];
    const std::u16string& text = block.text_.OrEmpty();
    if (text.empty() || block.isPictograph_ || block.isButton_) continue;
    for (size_t k = 0; k < text.size(); ++k) {
      const auto ruby = CheckRuby(static_cast<int32_t>(b), static_cast<int32_t>(k));
      if (!ruby || ruby->charas_.empty()) continue;
      const size_t wordLength = ruby->charas_.size();
      int32_t baseX = static_cast<int32_t>(block.x_) + block.font_.StringWidth(String(text.substr(0, k)));
      TextBlock* next = b + 1 < textBlocks_.size() ? textBlocks_[b + 1] : nullptr;
      // Tested before the single reading, so a one-character word with one reading is handled
      // here.
      if (ruby->ruby_.size() == wordLength) {
        // One reading per character.
        TextBlock* on = &block;
        size_t pos = k;
        for (size_t j = 0; j < wordLength; ++j) {
          if (pos >= on->text_.OrEmpty().size()) {
            // The word may cross into the next block once; at a second overrun, or without a next
            // block, the remaining readings are dropped.
            if (on != &block || next == nullptr) break;
            on = next;
            pos = 0;
            // The next block has its own position, perhaps on another line, so the running x
            // starts again from there.
            baseX = static_cast<int32_t>(next->x_);
            if (next->text_.OrEmpty().empty()) break;
          }
          const int32_t w = on->font_.StringWidth(String(on->text_.OrEmpty().substr(pos, 1)));
          place(*on, ruby->ruby_[j].OrEmpty(), baseX, w);
          baseX += w;
          ++pos;
        }
      } else if (ruby->ruby_.size() == 1) {
        // One reading over the whole word, split where the word leaves the block.
        const std::u16string& reading = ruby->ruby_[0].OrEmpty();
        // Percentage of the word that lies in this block: with 10 characters, k 8 and a
        // 4-character word it is 2 * 100 / 4 = 50. It is below 100 exactly when the word runs past
        // the block's end.
        const int32_t share = static_cast<int32_t>((text.size() - k) * 100 / wordLength);
        if (share < 100) {
          // The reading is divided in the same proportion, rounded to the nearest: 5 characters at
          // 50% put 3 here and leave 2 for the next block. At least one stays here unless the
          // reading is empty.
          const size_t n =
              std::min(reading.size(),
                       static_cast<size_t>(std::max(
                           1, static_cast<int32_t>(
                                  static_cast<float>(reading.size()) * static_cast<float>(share) / 100.0f + 0.5f))));
          place(block, std::u16string_view(reading).substr(0, n), baseX,
                block.font_.StringWidth(String(text.substr(k))));
          if (next != nullptr && n < reading.size()) {
            // Characters of the word left for the next block, 4 + 8 - 10 = 2 in that example. The
            // subtraction cannot wrap, because share below 100 means the word is longer than what
            // remains here.
            const size_t rest = std::min(wordLength + k - text.size(), next->text_.OrEmpty().size());
            place(*next, std::u16string_view(reading).substr(n), static_cast<int32_t>(next->x_),
                  next->font_.StringWidth(String(next->text_.OrEmpty().substr(0, rest))));
          }
        } else {
          place(block, reading, baseX, block.font_.StringWidth(String(ruby->word_)));
        }
      }
    }
  }
}

}  // namespace ardel::stage::ui
