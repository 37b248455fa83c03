// The text layout's settings, the setting of a text (page breaks, the
// multi-line size correction, automatic fitting), the metrics and the
// class-wide word replacements and pictures.
#include "framework/text/rich/TextLayout.h"

#include <algorithm>
#include <memory>

#include "framework/base/KeptScratch.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextAdvances.h"
#include "framework/text/rich/TextLayoutTables.h"

namespace ardel::stage::ui {

using util::Language;

const char16_t* const TextLayout::TAG[TAG_COUNT] = {
    u"<co=>", u"</co>", u"<si=>",  u"</si>", u"<st=>", u"</st>", u"<bl=>", u"</bl>",   u"<po=>",  u"<pic=>",
    u"<bo=>", u"</bo>", u"<btn=>", u"<ff>",  u"<kr=>", u"<em>",  u"</em>", u"<ruby=>", u"</ruby>"};

namespace {

// The word must be given in lower case, as only the text's side is folded, and only for A to Z. A
// word that would run past the end does not match.
bool EqualsIgnoreCaseAt(const std::u16string& s, size_t at, std::u16string_view word) {
  if (at + word.size() > s.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    char16_t c = s[at + k];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != word[k]) return false;
  }
  return true;
}

bool StartsWithBreak(const std::u16string& s) {
  return (!s.empty() && s[0] == u'\n') || EqualsIgnoreCaseAt(s, 0, u"<br>");
}
bool EndsWithBreak(const std::u16string& s) {
  return (!s.empty() && s.back() == u'\n') || (s.size() >= 4 && EqualsIgnoreCaseAt(s, s.size() - 4, u"<br>"));
}

// Whether the text holds a page break; when it does, `out` is the text with
// every page break on a line of its own: the text split at "<ff>" and
// "<FF>", empty pieces dropped, and joined again with line breaks added
// around each break where the pieces lack them.
bool NormalisePageBreaks(const std::u16string& text, std::u16string& out) {
  bool any = false;
  for (size_t k = 0; k + 4 <= text.size() && !any; ++k) any = EqualsIgnoreCaseAt(text, k, u"<ff>");
  if (!any) return false;
  std::vector<std::u16string> pieces;
  size_t from = 0;
  for (size_t k = 0; k + 4 <= text.size();) {
    if (text.compare(k, 4, u"<ff>") == 0 || text.compare(k, 4, u"<FF>") == 0) {
      if (k > from) pieces.push_back(text.substr(from, k - from));
      k += 4;
      from = k;
    } else {
      ++k;
    }
  }
  if (from < text.size()) pieces.push_back(text.substr(from));
  out.clear();
  // "a<ff>b" becomes "a<br><ff><br>b", and "a<ff><ff>b" gives the same, since the empty piece
  // between the breaks is gone. A break at the very start or end has no piece on its outer side
  // and disappears.
  for (size_t p = 0; p < pieces.size(); ++p) {
    std::u16string piece = pieces[p];
    if (p > 0 && !StartsWithBreak(piece)) piece.insert(0, u"<br>");
    if (p + 1 < pieces.size() && !EndsWithBreak(piece)) piece += u"<br>";
    if (p > 0) out += u"<ff>";
    out += piece;
  }
  return true;
}

}  // namespace

// The sum is unsigned so that overflow wraps instead of being undefined. "ab" gives 97 * 31 + 98 =
// 3105, and a null text hashes like an empty one, to 0.
int32_t TextLayout::HashCode(const String& text) {
  uint32_t h = 0;
  for (char16_t c : text.OrEmpty()) h = h * 31u + c;
  return static_cast<int32_t>(h);
}

TextLayout::TextLayout() : TextLayout(!Language::Japanese(), true) {}

// Init does not touch the two switches, so they are set here.
TextLayout::TextLayout(bool autoScale, bool localizeFontEnable) {
  Init();
  autoScale_ = autoScale;
  localizeFontEnable_ = localizeFontEnable;
}

void TextLayout::Init() {
  font_ = Font();
  color_ = 0;
  text_ = String::Empty();
  textHashCode_ = HashCode(text_);
  ClearTypewriter();
  width_ = -1;
  height_ = -1;
  speed_ = 1000;
  anchor_ = 17;
  textWidth_ = 0;
  format_ = false;
  multiLine_ = true;
  lineSpace_ = Graphics::GetLineSpace();
  scaleRatio_ = ApplicationCalls::GetScaleRatio(false);
}

void TextLayout::Dispose() {
  // The blocks are reached through the list that RecycleBlocks empties, so they are disposed
  // first.
  for (TextBlock* block : textBlocks_) block->Dispose();
  RecycleBlocks();
  font_.Dispose();
  text_.Assign({});
}

// Clears only the list of pointers and rewinds the taking position. The block objects stay in
// their runs for TakeBlock to hand out again, so pointers from before must not be used any more.
void TextLayout::RecycleBlocks() {
  textBlocks_.clear();
  takeRun_ = 0;
  takeAt_ = 0;
}

TextLayout::TextBlock* TextLayout::TakeBlock() {
  // The test is against the capacity, not the size: a run with room left can still make blocks in
  // place.
  if (takeRun_ < blockRuns_.size() && takeAt_ == blockRuns_[takeRun_].capacity()) ++takeRun_, takeAt_ = 0;
  if (takeRun_ == blockRuns_.size()) {
    blockRuns_.emplace_back();
    // The room is reserved up front because growing a run would move its blocks and leave the
    // pointers in textBlocks_ dangling. Between the two limits a new run is as large as all blocks
    // made so far.
    blockRuns_.back().reserve(std::clamp(blocksMade_, MIN_BLOCK_RUN, MAX_BLOCK_RUN));
  }
  // Blocks are taken in order, so the run's next block is kept or the
  // first not yet made; the run never grows past its room.
  std::vector<TextBlock>& run = blockRuns_[takeRun_];
  TextBlock* block;
  if (takeAt_ < run.size()) {
    block = &run[takeAt_];
    // A kept block still holds its last text's state and is renewed before use.
    block->Renew();
  } else {
    block = &run.emplace_back();
    ++blocksMade_;
  }
  ++takeAt_;
  return block;
}

// Takes blocks only to have them made, then gives them all back. This also drops the blocks of a
// text already set, so it belongs before setting one.
void TextLayout::KeepBlocks(size_t count) {
  for (size_t i = 0; i < count; ++i) textBlocks_.push_back(TakeBlock());
  RecycleBlocks();
}

// Makes the layout like a newly constructed one while its storage survives: the parts worth
// keeping are moved out, the object is rebuilt in place, and they are moved back. A new member
// that should outlive this needs the same treatment, otherwise it starts over.
void TextLayout::Renew(bool autoScale, bool localizeFontEnable) {
  RecycleBlocks();
  std::vector<TextBlock*> blocks = std::move(textBlocks_);
  std::vector<std::vector<TextBlock>> runs = std::move(blockRuns_);
  const size_t made = blocksMade_;
  std::vector<MacroRuby> rubies = std::move(macroRubies_);
  rubies.clear();
  String text = std::move(text_);
  text.Assign({});
  std::destroy_at(this);
  std::construct_at(this, autoScale, localizeFontEnable);
  textBlocks_ = std::move(blocks);
  blockRuns_ = std::move(runs);
  blocksMade_ = made;
  macroRubies_ = std::move(rubies);
  text_ = std::move(text);
}

void TextLayout::KeepTextRoom(size_t units) {
  // After this step at least one block has been made, so the runs are not empty when the first is
  // taken below.
  if (blocksMade_ < SPARE_LAYOUT_BLOCKS) {
    textBlocks_.reserve(SPARE_LAYOUT_BLOCKS);
    KeepBlocks(SPARE_LAYOUT_BLOCKS);
  }
  text_.Reserve(units);
  // A short text's blocks are the first ones taken.
  std::vector<TextBlock>& first = blockRuns_.front();
  // The first run may hold fewer blocks than the spare count, hence the second bound.
  for (size_t k = 0; k < SPARE_LAYOUT_BLOCKS && k < first.size(); ++k) first[k].text_.Reserve(units);
}

void TextLayout::SetFontSize(int32_t size) {
  // A newly set size has not had the multi-line correction yet, so the next SetText applies it.
  adjustFontSize_ = false;
  font_.SetSize(size, true);
}

void TextLayout::SetFont(const Font& font) {
  adjustFontSize_ = false;
  font_ = font;
}

void TextLayout::SetText(const String& text) {
  // The text itself unless a word replacement applies (a long text is not
  // copied on its way in).
  const String empty = String::Empty();
  String store;
  // The result refers either to the text passed in or to the local store, so both have to live
  // until the inner SetText returns.
  const String& replaced = ReplacedText(text.IsNull() ? empty : text, store);
  SetText(replaced, HashCode(replaced));
}

// The hash is stored as given and belongs to the text before page breaks are normalised, so it can
// differ from the hash of text_.
void TextLayout::SetText(const String& text, int32_t hashCode) {
  const String empty = String::Empty();
  const String* source = text.IsNull() ? &empty : &text;
  String console;
  source = &Language::ConsoleText(*source, console);
  std::u16string normalised;
  if (NormalisePageBreaks(source->str(), normalised))
    text_ = String(std::move(normalised));
  else if (source != &text_)
    text_ = *source;
  textHashCode_ = hashCode;
  ClearTypewriter();

  // The correction is made once per font set, otherwise each new text would shrink the font
  // further. It divides by the scale twice in whole numbers: at a scale of 150, a height of 24
  // becomes 16 and then 10. At 100 nothing changes.
  if (!adjustFontSize_ && multiLine_) {
    const int32_t scale = std::max(1, Font::requestFontScale_);
    font_.SetSize(font_.GetHeight() * 100 / scale * 100 / scale, false);
    adjustFontSize_ = true;
  }
  requestFontSize_ = -1;
  // Every pass of this text (the fitting repeats them) shares one cache of
  // short-text widths: the thread's kept one, started over, whose tables
  // keep their storage from text to text; a text set from inside another's
  // measuring has its own.
  KeptScratch<TextAdvances> held;
  if (held.Kept()) held->Reset();
  advances_ = &*held;
  // The cache lives only as long as this call. The guard is declared after it and therefore clears
  // the pointer before the cache goes away.
  ScopeExit forget{[this] { advances_ = nullptr; }};
  MakeTextBlocks();

  // Taken after the correction but before the fitting, so that the next text starts fitting from
  // the full size again.
  const Font unshrunk = font_;
  if (autoScale_ && height_ > 0) {
    // Each pass asks for one pixel less than the last (also when the font
    // scale rounds the used size back up), down to size 1.
    int32_t request = font_.GetHeight();
    auto shrink = [&] {
      // If 19 was asked for and the font still reports 20, the next request is 18. Counting from
      // the reported height alone would ask for 19 forever.
      request = std::max(1, std::min(request, font_.GetHeight()) - 1);
      font_.SetSize(request, false);
      MakeTextBlocks();
    };
    // Several lines are fitted by height with one pixel of tolerance: a box of 40 accepts a text
    // of 41 and shrinks one of 42. A single line is fitted by width, and only if a width is set.
    if (multiLine_) {
      while (height_ + 1 < static_cast<float>(GetHeight()) && request > 1) shrink();
      // Where even the smallest size is too tall, the box grows to the text.
      if (height_ + 1 < static_cast<float>(GetHeight())) height_ = static_cast<float>(GetHeight());
    } else if (width_ > 0) {
      while (width_ < textWidth_ && request > 1) shrink();
    }
  }
  // The rubies are made while font_ still has the fitted size; only then is the full size put
  // back.
  MakeTextRubies();
  font_ = unshrunk;
}

// The lowest bottom edge of the blocks that have text, or 0 if there are none. Adding 0.9 rounds
// most fractions up but forgives tiny ones: 30.2 gives 31 and 30.05 gives 30.
int32_t TextLayout::GetHeight() const {
  float bottom = 0;
  bool any = false;
  for (const auto& block : textBlocks_) {
    if (block->text_.IsNullOrEmpty()) continue;
    bottom = std::max(bottom, block->y_ + static_cast<float>(block->font_.GetHeight()));
    any = true;
  }
  return any ? static_cast<int32_t>(bottom + 0.9f) : 0;
}

int32_t TextLayout::GetRenderingFontSize() const {
  return textBlocks_.empty() ? -1 : textBlocks_.front()->font_.GetHeight();
}

// With a text set, the first block's height is the answer. Without one, the size is worked out on
// a copy of the font, with the same multi-line correction as in SetText, so the layout itself does
// not change.
int32_t TextLayout::GetLineHeight() {
  if (!textBlocks_.empty()) return textBlocks_.front()->font_.GetHeight();
  Font font = font_;
  if (!adjustFontSize_ && multiLine_) {
    const int32_t scale = std::max(1, Font::requestFontScale_);
    font.SetSize(font.GetHeight() * 100 / scale * 100 / scale, false);
  }
  // Counts the localize settings pushed, so that the loop at the end takes off exactly as many.
  // They have to stay in force until the font size is adjusted.
  int32_t pushed = 0;
  if (!localizeFontEnable_) Font::PushLocalizeSetting(false), ++pushed;
  if (font.IsNeedLocalizeScale()) {
    font.SetSize(font.GetLocalizeScale(), true);
    Font::PushLocalizeSetting(false), ++pushed;
  }
  font.AdjustFontSize(scaleRatio_);
  while (pushed-- > 0) Font::PopLocalizeSetting();
  return font.GetHeight();
}

// Cuts the height down to whole lines, the last without its spacing. With lines of 20, a spacing
// of 4 and a height of 100, 104 / 24 gives 4 lines and a height of 92.
void TextLayout::AdjustSize() {
  const int32_t step = GetLineHeight() + lineSpace_;
  if (step <= 0) return;
  height_ = static_cast<float>(
      step * static_cast<int32_t>((height_ + static_cast<float>(lineSpace_)) / static_cast<float>(step)) - lineSpace_);
}

// ---------------------------------------------------------------------------
// Class-wide tables

void TextLayout::SetReplaceWord(const String& from, const String& to) {
  auto& table = rich::Tables().replace;
  // A known word keeps its place in the table and only gets a new replacement. The place matters,
  // because Replace goes through the entries in order.
  for (auto& entry : table) {
    if (entry.first == from) {
      entry.second = to;
      return;
    }
  }
  table.emplace_back(from, to);
}

void TextLayout::ClearReplaceWords() { rich::Tables().replace.clear(); }

// The arguments go in first, so the word replacements also apply to what they inserted. Each entry
// works on the result of the one before: with "a" to "b" followed by "b" to "c", an "a" ends up as
// "c".
String TextLayout::Replace(const String& text, const String& args) {
  String out = args.IsNullOrEmpty() ? text : util::StringUtil::Replace(text, args);
  if (out.IsNull()) return out;
  for (const auto& [from, to] : rich::Tables().replace) {
    if (from.IsNullOrEmpty()) continue;
    out = util::StringUtil::Replace(out, from, to);
  }
  return out;
}

// Looking for the words in the original text is enough: a word that appears only through another
// replacement needs that one to apply first. The returned reference is to one of the two
// arguments, which must outlive it.
const String& TextLayout::ReplacedText(const String& text, String& store) {
  if (text.IsNull()) return text;
  for (const auto& [from, to] : rich::Tables().replace) {
    if (!from.IsNullOrEmpty() && text.OrEmpty().find(from.OrEmpty()) != std::u16string::npos) {
      store = Replace(text);
      return store;
    }
  }
  return text;
}

TextLayout::Pictograph& TextLayout::AddPictograph(const String& key, std::shared_ptr<ui::Seb> seb, int32_t frame,
                                                  int32_t wait, int32_t x, int32_t y, int32_t margin, int32_t scale,
                                                  bool enableColor) {
  // An existing entry is overwritten in place, so pointers to it stay valid and show the new
  // settings. A null key is filed under the empty text.
  auto& entry = rich::Tables().pictographs[key.OrEmpty()];
  if (!entry) entry = std::make_unique<Pictograph>();
  entry->key_ = key;
  entry->Seb = std::move(seb);
  entry->Frame = frame;
  // Waits of 0 and below are raised to 1.
  entry->Wait = wait < 2 ? 1 : wait;
  entry->X = x;
  entry->Y = y;
  entry->Margin = margin;
  entry->Transform = Matrix();
  entry->Scale = scale;
  entry->EnableColor = enableColor;
  return *entry;
}

// Null for an unknown key. The table owns the picture, so the pointer holds until the key is
// removed or the table cleared.
TextLayout::Pictograph* TextLayout::GetPictograph(const String& key) {
  auto& table = rich::Tables().pictographs;
  auto it = table.find(key.OrEmpty());
  return it == table.end() ? nullptr : it->second.get();
}

void TextLayout::RemovePictograph(const String& key) { rich::Tables().pictographs.erase(key.OrEmpty()); }
void TextLayout::ClearPictographs() { rich::Tables().pictographs.clear(); }

}  // namespace ardel::stage::ui
