// One layout pass of a text layout: every character and tag of the
// translated text placed with the measuring font into blocks, lines broken
// by characters or by words inside the box, lines aligned, page breaks moved
// to the next page, and the whole text aligned vertically.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/KeptScratch.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/services/FontEngineServices.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextAdvances.h"
#include "framework/text/rich/TextLayout.h"
#include "framework/text/rich/TextLayoutTables.h"
#include "framework/text/rich/TextLayoutTags.h"

namespace ardel::stage::ui {

using util::Language;

namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x3000; }

bool StartsWith(std::u16string_view s, size_t at, std::u16string_view word) {
  return s.size() >= at + word.size() && s.compare(at, word.size(), word) == 0;
}

}  // namespace

TextLayout::PassPreparation::PassPreparation(TextLayout& layout) : l_(layout), layoutFont_(layout.font_) {
  Graphics::PushAutoTextLayout(false);
  Font::LT_DISABLE_TEXTLAYOUT = true;
  if (!l_.localizeFontEnable_) Font::PushLocalizeSetting(false), ++pushed_;
  if (l_.font_.IsNeedLocalizeScale()) {
    Font reduced = l_.font_;
    reduced.SetSize(l_.font_.GetLocalizeScale(), true);
    l_.font_ = reduced;
    Font::PushLocalizeSetting(false), ++pushed_;
  }
  work = l_.font_;
  work.AdjustFontSize(l_.scaleRatio_);
}

TextLayout::PassPreparation::~PassPreparation() {
  l_.font_ = layoutFont_;
  while (pushed_-- > 0) Font::PopLocalizeSetting();
  Graphics::PopAutoTextLayout();
  Font::LT_DISABLE_TEXTLAYOUT = false;
}

class TextLayoutPass {
 public:
  // Gives the thread's kept text room for `units` units.
  static void KeepTextRoom(size_t units) {
    if (KeptText().capacity() < units) KeptText().reserve(units);
  }
  // The index of closing brackets keeps its storage on the thread from pass
  // to pass (up to MAX_KEPT_INDEX brackets; a pass inside another's
  // measuring finds none kept and makes its own).
  TextLayoutPass(TextLayout& layout, TextAdvances& advances) : l_(layout), advances_(advances) {
    closes_.swap(KeptIndex());
    s_.swap(KeptText());
  }
  ~TextLayoutPass() {
    if (closes_.capacity() <= MAX_KEPT_INDEX) closes_.swap(KeptIndex());
    if (s_.capacity() <= MAX_KEPT_TEXT) s_.swap(KeptText());
  }
  TextLayoutPass(const TextLayoutPass&) = delete;
  TextLayoutPass& operator=(const TextLayoutPass&) = delete;

  // False when the blocks' widths did not add up by pairs: the pass must run
  // again, measuring whole blocks.
  bool Run() {
    l_.overArea_ = false;
    l_.length_ = 0;
    l_.macroRubies_.clear();
    l_.RecycleBlocks();
    if (l_.text_.IsNullOrEmpty()) return true;

    // Everything the pass switches off or replaces comes back, also on failure.
    ScopeExit chanakya{[] { Language::SetUnicodeToChanakyaEnable(true); }};
    TextLayout::PassPreparation prepared(l_);

    spaced_ = !Language::IsJapaneseStyleTextLayout();

    if (l_.requestFontSize_ == -1) l_.requestFontSize_ = l_.font_.GetHeight();

    work_ = prepared.work;
    color_ = l_.color_;
    hAlign_ = l_.anchor_ & 7;
    vAlign_ = l_.anchor_ & 0x70;
    lineMax_ = l_.font_.GetHeight();
    l_.textWidth_ = 0;

    String translation, hindi;
    const String& translated = Language::ChanakyaText(Language::TranslatedText(l_.text_, true, translation), hindi);
    Language::SetUnicodeToChanakyaEnable(false);
    Prepare(translated.IsNull() ? std::u16string_view() : translated.view());
    // Words wrap in the text laid out: a translation has its own spaces.
    wordWrap_ = spaced_ && l_.multiLine_ && s_.find(u' ') != std::u16string::npos;
    limit_ = Language::GetLanguageCode() == u"hi" ? 0x80 : 0xFF;
    IndexText();

    for (size_t i = 0; i < s_.size();) i = Step(i);
    return Finish();
  }

 private:
  // The kind of the tag that starts at `at` and ends at the next ">",
  // `close` (-1 for none). A "<" whose next ">" lies further than a tag can
  // reach starts no tag.
  int32_t TagAt(std::u16string_view s, size_t at, size_t close) {
    if (close == std::u16string::npos || close - at > 32) return -1;
    return rich::MatchTag(std::u16string(s.substr(at, close - at + 1)));
  }

  // The text the pass lays out into `s_`, made in one pass each: every
  // "<br>" a line feed, and the particle of every Korean particle tag
  // written after it (chosen by the unit before the tag).
  void Prepare(std::u16string_view in) {
    s_.clear();
    if (s_.capacity() < in.size()) s_.reserve(in.size());
    for (size_t at = 0; at < in.size();) {
      if (in.substr(at, 4) == u"<br>") {
        s_.push_back(u'\n');
        at += 4;
      } else {
        s_.push_back(in[at++]);
      }
    }
    if (s_.find(u"<kr=") == std::u16string::npos) return;
    const std::u16string breaks = s_;
    std::u16string& out = s_;
    out.clear();
    out.reserve(breaks.size());
    size_t close = breaks.find(u'>');
    for (size_t at = 0; at < breaks.size();) {
      if (close != std::u16string::npos && close < at) close = breaks.find(u'>', at);
      if (breaks[at] == u'<') {
        const int32_t kind = TagAt(breaks, at, close);
        if (kind >= 0) {
          const char16_t before = out.empty() ? u'\0' : out.back();
          out.append(breaks, at, close - at + 1);
          if (kind == rich::TAG_KR)
            out += rich::KoreanParticle(rich::DecimalValue(rich::TagValue(breaks.substr(at, close - at + 1))), before);
          at = close + 1;
          continue;
        }
      }
      out.push_back(breaks[at++]);
    }
  }

  // Where every ">" stands, and where the first unit that is neither blank
  // nor inside "<...>" stands.
  void IndexText() {
    closes_.clear();
    for (size_t k = s_.find(u'>'); k != std::u16string::npos; k = s_.find(u'>', k + 1))
      closes_.push_back(static_cast<uint32_t>(k));
    closeAt_ = 0;
    firstVisible_ = std::u16string::npos;
    for (size_t k = 0; k < s_.size(); ++k) {
      if (s_[k] == u'<') {
        const size_t close = NextClose(k);
        if (close == std::u16string::npos) break;
        k = close;
        continue;
      }
      if (!IsSpace(s_[k])) {
        firstVisible_ = k;
        break;
      }
    }
  }
  // Where the first ">" from `from` on stands (npos when none). The pass
  // asks in the text's order, so the answer is the last one or the next;
  // any other is searched for.
  size_t NextClose(size_t from) {
    const auto above = [&](size_t j) { return j == closes_.size() || closes_[j] >= from; };
    const auto below = [&](size_t j) { return j == 0 || closes_[j - 1] < from; };
    size_t j = closeAt_;
    if (!(above(j) && below(j))) {
      if (j < closes_.size() && above(j + 1) && !above(j))
        ++j;
      else
        j = static_cast<size_t>(std::lower_bound(closes_.begin(), closes_.end(), from) - closes_.begin());
      closeAt_ = j;
    }
    return j == closes_.size() ? std::u16string::npos : closes_[j];
  }

  // Processes the character or tag at `i`; answers the index after it.
  size_t Step(size_t i) {
    if (s_[i] == u'<') {
      const size_t close = NextClose(i);
      if (close != std::u16string::npos) {
        if (close - i > 32) return i + 1;  // the "<" alone is dropped
        const std::u16string tag = s_.substr(i, close - i + 1);
        const int32_t kind = rich::MatchTag(tag);
        if (kind >= 0) {
          Tag(kind, tag, i);
          return close + 1;
        }
      }
    }
    return Place(i, s_[i], 0);
  }

  void Tag(int32_t kind, const std::u16string& tag, size_t at) {
    const std::u16string value(rich::TagValue(tag));
    const int32_t n = rich::DecimalValue(value);
    switch (kind) {
      case rich::TAG_CO:
        color_ = OpaqueColor(value);
        break;
      case rich::TAG_CO_END:
        color_ = l_.color_;
        break;
      case rich::TAG_SI:
        work_.SetSize(std::min(n, FontEngineServices::MAX_SIZE), true);
        lineMax_ = std::max(lineMax_, work_.GetHeight());
        break;
      case rich::TAG_SI_END:
        work_.SetSize(l_.font_.GetSize(), true);
        lineMax_ = std::max(lineMax_, work_.GetHeight());
        break;
      case rich::TAG_ST:
        work_.SetStyle(n);
        break;
      case rich::TAG_ST_END:
        work_.SetStyle(l_.font_.GetStyle());
        break;
      case rich::TAG_BL:
        blink_ = n;
        break;
      case rich::TAG_BL_END:
        blink_ = 0;
        break;
      case rich::TAG_PO:
        rich::Alignment(value, hAlign_, vAlign_);
        y_ = 0;
        break;
      case rich::TAG_PIC:
        needBlock_ = true;  // a picture or button is a block of its own
        Place(at, u'<', PictureAdvance(value), &value, false);
        return;
      case rich::TAG_BO:
        borderColor_ = OpaqueColor(value);
        bordered_ = true;
        break;
      case rich::TAG_BO_END:
        bordered_ = false;
        break;
      case rich::TAG_BTN:
        needBlock_ = true;
        Place(at, u'<', static_cast<float>(work_.GetHeight() + 2), &value, true);
        return;
      case rich::TAG_FF:
        pageBreak_ = true;
        break;
      case rich::TAG_KR:
        break;  // its particle follows it in the prepared text
      case rich::TAG_EM:
        emphasis_ = true;
        break;
      case rich::TAG_EM_END:
        emphasis_ = false;
        break;
      case rich::TAG_RUBY: {
        TextLayout::MacroRuby ruby;
        ruby.ruby_ = String(value);
        for (size_t from = 0;;) {
          const size_t slash = value.find(u'/', from);
          ruby.rubyAry_.emplace_back(std::u16string_view(value).substr(
              from, slash == std::u16string::npos ? std::u16string_view::npos : slash - from));
          if (slash == std::u16string::npos) break;
          from = slash + 1;
        }
        l_.macroRubies_.push_back(std::move(ruby));
        openRuby_ = static_cast<int32_t>(l_.macroRubies_.size()) - 1;
        break;
      }
      case rich::TAG_RUBY_END:
        openRuby_ = -1;
        break;
      default:
        break;
    }
    needBlock_ = true;
  }

  static int32_t OpaqueColor(std::u16string_view value) {
    const int32_t c = rich::ColorValue(value);
    return Graphics::GetColorOfRGB(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF);
  }

  // The advance of an inline picture in layout pixels (0 for an unknown key).
  float PictureAdvance(const std::u16string& value) {
    std::vector<std::u16string> parts;
    for (size_t from = 0;;) {
      const size_t comma = value.find(u',', from);
      parts.push_back(value.substr(from, comma == std::u16string::npos ? std::u16string::npos : comma - from));
      if (comma == std::u16string::npos) break;
      from = comma + 1;
    }
    TextLayout::Pictograph* pic = TextLayout::GetPictograph(String(parts[0]));
    if (pic == nullptr || !pic->Seb) return 0;
    int32_t frame = pic->Frame;
    if (parts.size() > 1 && !parts[1].empty()) frame = parts[1] == u"∞" ? -1 : rich::DecimalValue(parts[1]);
    const int32_t xOffset = parts.size() > 3 && !parts[3].empty() ? rich::DecimalValue(parts[3]) : pic->X;
    type::Rect rect;
    if (frame == -1) {
      rect = pic->Seb->GetBRect();
    } else {
      const int32_t last = std::max(0, pic->Seb->GetMaxFrame() - 1);
      rect = pic->Seb->GetBRect(std::clamp(frame, 0, last));
    }
    float ex = static_cast<float>(rect.X + rect.Width), ey = static_cast<float>(rect.Y + rect.Height);
    pic->Transform.MapPoints(ex, ey);
    float w = static_cast<float>(static_cast<int32_t>(ex + 0.9f) + pic->Margin + xOffset);
    if (pic->Scale != 100) w = w * static_cast<float>(pic->Scale) / 100.0f;
    return static_cast<float>(static_cast<int32_t>(static_cast<float>(work_.GetHeight()) / 12.0f * w + 0.01f));
  }

  float Width(std::u16string_view text) { return advances_.Width(work_, text); }

  // What `c` adds to the block: measured by pairs, or the grown block
  // measured whole less what the block measured.
  float Grow(const TextLayout::TextBlock& block, char16_t c) {
    const std::u16string& text = block.text_.OrEmpty();
    if (advances_.Additive()) return advances_.Advance(work_, text, c) + (text.empty() ? -block.width_ : 0);
    return Width(text + c) - block.width_;
  }

  // Whether a text block grown by pairs measures what its whole text
  // measures.
  bool Verified(const TextLayout::TextBlock& block) {
    if (block.isPictograph_ || block.isButton_ || block.text_.IsNullOrEmpty() || block.text_.Length() < 2) return true;
    Font font = block.font_;
    return advances_.Width(font, block.text_.str()) == block.width_;
  }

  // Places the character at `i` (or a picture or button item with its
  // advance); answers the index after what was consumed.
  size_t Place(size_t i, char16_t c, float itemAdvance, const std::u16string* itemValue = nullptr,
               bool button = false) {
    const bool item = itemValue != nullptr;
    bool combining = false, consumeNext = false;
    if (!item && i >= 1 && s_[i - 1] > limit_ && s_[i] > limit_) {
      const float previous = Width(std::u16string_view(s_).substr(i - 1, 1));
      if (Width(std::u16string_view(s_).substr(i - 1, 2)) == previous) {
        combining = true;
        if (i + 1 < s_.size() && s_[i + 1] > limit_ && Width(std::u16string_view(s_).substr(i - 1, 3)) == previous)
          consumeNext = true;
      }
    }
    TextLayout::TextBlock* open = needBlock_ || l_.textBlocks_.empty() ? nullptr : l_.textBlocks_.back();
    float w;
    if (item)
      w = itemAdvance;
    else if (combining || c == u'\n' || c == u'\r')
      w = 0;
    else if (open)
      w = Grow(*open, c);
    else
      w = Width(std::u16string_view(&c, 1));

    const bool bounded = l_.width_ >= 0;
    bool lineBreak = c == u'\n' && !item;
    if (!lineBreak && bounded && !combining && x_ + w > l_.width_) {
      if (l_.format_ && !item && (c == u'、' || c == u'。'))
        w = 0;
      else if (l_.multiLine_)
        lineBreak = true;
    }
    if (wordWrap_ && wordStart_ && (item || c != u' ')) {
      wordStart_ = false;
      if (WordOverflows(i, item, itemAdvance, open)) lineBreak = true;
    }
    if (spaced_ && lineBreak && c == u' ' && !item) w = 0;
    if (lineBreak) BreakLine();

    if (needBlock_ && (combining || item || w > 0)) NewBlock();
    TextLayout::TextBlock* block = needBlock_ ? nullptr : l_.textBlocks_.back();
    if (item && block) {
      block->isPictograph_ = !button;
      block->isButton_ = button;
      block->isBold_ = false;
      block->isEmphasis_ = false;
      block->pictographParam_.clear();
      for (size_t from = 0;;) {
        const size_t comma = itemValue->find(u',', from);
        block->pictographParam_.emplace_back(
            std::u16string_view(*itemValue)
                .substr(from, comma == std::u16string::npos ? std::u16string_view::npos : comma - from));
        if (comma == std::u16string::npos) break;
        from = comma + 1;
      }
      block->width_ = w;
      x_ += w;
      l_.textWidth_ = std::max(l_.textWidth_, x_);
      NewBlock();
    } else if (block && (w > 0 || combining)) {
      if (!combining) w = Grow(*block, c);
      if (block->start_ == -1) block->start_ = static_cast<int32_t>(i);
      block->length_ = static_cast<int32_t>(i) - block->start_ + 1 + (consumeNext ? 1 : 0);
      if (!combining) block->text_ += c;
      x_ += w;
      block->width_ += w;
      l_.textWidth_ = std::max(l_.textWidth_, x_);
      if (openRuby_ >= 0) {
        auto& ruby = l_.macroRubies_[static_cast<size_t>(openRuby_)];
        if (ruby.index_ == -1) ruby.index_ = static_cast<int32_t>(i);
        if (!combining) ruby.src_ += c;
        if (ruby.rubyAry_.size() > 1 && ruby.src_.size() >= ruby.rubyAry_.size()) openRuby_ = -1;
      }
    }
    if (spaced_ && c == u' ' && !item) wordStart_ = true;
    return i + 1 + (consumeNext ? 1 : 0);
  }

  // The word look-ahead: whether the word from `i` fits on the rest of the
  // line; when it does not, the line breaks before it if anything visible
  // was laid out before it, else word wrapping ends for the rest.
  // The word is measured as Place grows its blocks (each character's
  // advance after the one before it, by pairs), from the block `open` it
  // starts in: measured a character alone at a time, a word could measure
  // narrower than it lays out, and break inside itself at the line's end.
  bool WordOverflows(size_t i, bool item, float itemAdvance, const TextLayout::TextBlock* open) {
    size_t from = item ? NextClose(i) + 1 : i;
    float width = item ? itemAdvance : 0;
    size_t end = from;
    while (end < s_.size() && s_[end] != u' ' && s_[end] != u'\n' && !StartsWith(s_, end, u"<br>")) ++end;
    if (end == from) return false;
    // The character the next one follows in its block: the open block's
    // last, then the word's own since the last tag (a tag starts a block).
    std::u16string_view before;
    if (!item && open != nullptr && !open->text_.IsNullOrEmpty()) {
      const std::u16string& text = open->text_.OrEmpty();
      before = std::u16string_view(text).substr(text.size() - 1);
    }
    for (size_t k = from; k < end; ++k) {
      if (s_[k] == u'<') {
        const size_t close = NextClose(k);
        if (close != std::u16string::npos) {
          before = {};
          const std::u16string_view tag = std::u16string_view(s_).substr(k, close - k + 1);
          static constexpr std::u16string_view silent[] = {u"<co=", u"<si=", u"<st=", u"<po=", u"<bl=",
                                                           u"<bo=", u"<ff>", u"</",   u"<br>"};
          bool quiet = false;
          for (auto prefix : silent) quiet = quiet || tag.substr(0, prefix.size()) == prefix;
          if (!quiet) {
            width += Width(u"<");
            if (tag.substr(0, 5) == u"<pic=" || tag.substr(0, 5) == u"<btn=") width += item ? itemAdvance : 0;
          }
          k = close;
          continue;
        }
      }
      const std::u16string_view c = std::u16string_view(s_).substr(k, 1);
      width += advances_.Additive() ? advances_.Advance(work_, before, s_[k]) : Width(c);
      before = c;
    }
    if (l_.width_ < 0 || x_ + width <= l_.width_) return false;
    if (firstVisible_ < i) return true;
    wordWrap_ = false;
    return false;
  }

  void NewBlock() {
    TextLayout::TextBlock* block = l_.TakeBlock();
    block->parent_ = &l_;
    block->font_ = work_;
    block->color_ = color_;
    block->blink_ = blink_;
    block->borderColor_ = borderColor_;
    block->isBold_ = bordered_;
    block->isEmphasis_ = emphasis_;
    l_.textBlocks_.push_back(block);
    needBlock_ = false;
  }

  // Positions the finished line's blocks by the alignment.
  void AlignLine() {
    float offset = 0;
    const bool bounded = l_.width_ >= 0;
    if (hAlign_ == 4)
      offset = (bounded ? l_.width_ : 0) - x_;
    else if (hAlign_ == 2)
      offset = (bounded ? l_.width_ / 2 : 0) - x_ / 2;
    float bx = offset;
    for (size_t k = lineStart_; k < l_.textBlocks_.size(); ++k) {
      auto& block = *l_.textBlocks_[k];
      block.x_ = bx;
      bx += block.width_;
      block.y_ = y_ + static_cast<float>((lineMax_ - block.font_.GetHeight()) / 2);
    }
    lineStart_ = l_.textBlocks_.size();
  }

  void BreakLine() {
    AlignLine();
    if (pageBreak_ && !l_.autoScale_) {
      const float step = static_cast<float>(l_.lineSpace_ + lineMax_);
      if (step > 0) {
        // A box lower than one line still holds one line per page.
        const int32_t perPage =
            std::max(1, static_cast<int32_t>((l_.height_ + static_cast<float>(l_.lineSpace_)) / step));
        while (static_cast<int64_t>(y_ / step + 0.1f) % perPage != 0) y_ += step;
        y_ -= step;
      }
    }
    x_ = 0;
    pageBreak_ = false;
    y_ += static_cast<float>(l_.lineSpace_ + lineMax_);
    lineMax_ = work_.GetHeight();
    needBlock_ = true;
  }

  // Aligns the last line and the whole text, gives every block its units of
  // the laid-out text and adds up the layout's length, in one walk over the
  // blocks. False when a block grown by pairs does not measure what its
  // whole text measures: the face is marked and nothing of this pass is kept.
  bool Finish() {
    if (lineStart_ < l_.textBlocks_.size()) {
      AlignLine();
      y_ += static_cast<float>(lineMax_);
    }
    const bool boundedHeight = l_.height_ >= 0;
    float offset = 0;
    if (vAlign_ == 32)
      offset = ((boundedHeight ? l_.height_ : 0) - y_) / 2;
    else if (vAlign_ == 64)
      offset = (boundedHeight ? l_.height_ : 0) - y_;
    if (boundedHeight && offset < 0) offset = 0;
    const bool additive = advances_.Additive();
    const bool boxed = l_.width_ >= 0 && !l_.autoScale_;
    for (TextLayout::TextBlock* block : l_.textBlocks_) {
      if (additive && !Verified(*block)) {
        advances_.MarkNotAdditive();
        return false;
      }
      block->y_ += offset;
      if (block->start_ >= 0 && block->length_ > 0)
        block->text_.Assign(
            std::u16string_view(s_).substr(static_cast<size_t>(block->start_), static_cast<size_t>(block->length_)));
      if (boxed && (block->x_ + block->width_ > l_.width_ ||
                    (l_.height_ >= 0 && block->y_ + static_cast<float>(block->font_.GetHeight()) > l_.height_)))
        l_.overArea_ = true;
      l_.length_ += block->isPictograph_ || block->isButton_ ? 1 : block->text_.Length();
    }
    return true;
  }

  static constexpr size_t MAX_KEPT_INDEX = 1 << 16;
  static std::vector<uint32_t>& KeptIndex() {
    thread_local std::vector<uint32_t> kept;
    return kept;
  }
  // The laid-out text keeps its storage the same way (up to MAX_KEPT_TEXT units).
  static constexpr size_t MAX_KEPT_TEXT = 1 << 16;
  static std::u16string& KeptText() {
    thread_local std::u16string kept;
    return kept;
  }

  TextLayout& l_;
  TextAdvances& advances_;
  std::u16string s_;
  std::vector<uint32_t> closes_;
  size_t closeAt_ = 0;
  size_t firstVisible_ = std::u16string::npos;
  Font work_;
  char16_t limit_ = 0xFF;
  bool spaced_ = false, wordWrap_ = false, wordStart_ = true;
  int32_t color_ = 0, hAlign_ = 1, vAlign_ = 16, borderColor_ = -1, blink_ = 0, lineMax_ = 0;
  bool bordered_ = false, emphasis_ = false, pageBreak_ = false, needBlock_ = true;
  int32_t openRuby_ = -1;
  float x_ = 0, y_ = 0;
  size_t lineStart_ = 0;
};

void TextLayout::KeepPassRoom(size_t units) {
  TextLayoutPass::KeepTextRoom(units);
  KeptScratch<TextAdvances>::Shared().KeepRoom(units);
  Service<FontEngineServices>::Get()->ReadyShaping(units);
}

void TextLayout::MakeTextBlocks() {
  TextAdvances local;
  TextAdvances& advances = advances_ != nullptr ? *advances_ : local;
  if (!TextLayoutPass(*this, advances).Run()) TextLayoutPass(*this, advances).Run();
}

}  // namespace ardel::stage::ui
