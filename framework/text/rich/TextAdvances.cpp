// The short-text width cache of the layout passes.
#include "framework/text/rich/TextAdvances.h"

#include <algorithm>

#include "framework/base/ScopeExit.h"

namespace ardel::stage::ui {

namespace {

// One to three units and the length, packed.
uint64_t Packed(std::u16string_view text) {
  uint64_t v = text.size();
  for (char16_t c : text) v = v << 16 | c;
  return v;
}

}  // namespace

TextAdvances::FaceKey TextAdvances::KeyOf(const Font& font) {
  return FaceKey{font.size_, font.style_, font.guiStyleId_, font.fontScale_,
                 font.face_, font.scale_, font.usePreset_,  font.useFontTexture_};
}

size_t TextAdvances::Widths::SlotOf(uint64_t key) const {
  uint64_t h = key * 0x9E3779B97F4A7C15ull;
  h ^= h >> 29;
  return static_cast<size_t>(h) & (entries_.size() - 1);
}

const float* TextAdvances::Widths::Find(uint64_t key) const {
  if (entries_.empty()) return nullptr;
  for (size_t at = SlotOf(key);; at = (at + 1) & (entries_.size() - 1)) {
    const Entry& e = entries_[at];
    if (e.key == key) return &e.width;
    if (e.key == 0) return nullptr;
  }
}

void TextAdvances::Widths::Add(uint64_t key, float width) {
  // At most half full, so that every probe meets a free entry soon.
  if ((used_ + 1) * 2 > entries_.size()) Remake(entries_.empty() ? 64 : entries_.size() * 2);
  size_t at = SlotOf(key);
  while (entries_[at].key != 0 && entries_[at].key != key) at = (at + 1) & (entries_.size() - 1);
  if (entries_[at].key == 0) ++used_;
  entries_[at] = Entry{key, width};
}

void TextAdvances::Widths::Clear() {
  if (entries_.size() > MAX_KEPT_WIDTHS)
    std::vector<Entry>().swap(entries_);
  else
    std::fill(entries_.begin(), entries_.end(), Entry{});
  used_ = 0;
}

void TextAdvances::Widths::Remake(size_t size) {
  std::vector<Entry> old;
  old.swap(entries_);
  entries_.assign(size, Entry{});
  used_ = 0;
  for (const Entry& e : old)
    if (e.key != 0) Add(e.key, e.width);
}

void TextAdvances::Widths::KeepRoom(size_t count) {
  size_t size = entries_.empty() ? 64 : entries_.size();
  while (count * 2 > size) size *= 2;
  if (size != entries_.size()) Remake(size);
}

void TextAdvances::KeepRoom(size_t units) {
  measuredText_.Reserve(units);
  if (faces_.empty()) faces_.emplace_back();
  // A text of n units has n characters and n - 1 pairs.
  faces_.front().widths.KeepRoom(2 * units);
}

TextAdvances::Widths& TextAdvances::FaceOf(const Font& font) {
  const FaceKey key = KeyOf(font);
  if (last_ < faceCount_ && faces_[last_].key == key) return faces_[last_].widths;
  for (size_t k = 0; k < faceCount_; ++k) {
    if (faces_[k].key == key) {
      last_ = k;
      return faces_[k].widths;
    }
  }
  if (faceCount_ >= MAX_FACES) {
    for (size_t k = 0; k < faceCount_; ++k) faces_[k].widths.Clear();
    faceCount_ = 0;
  }
  if (faceCount_ == faces_.size()) faces_.emplace_back();
  Face& face = faces_[faceCount_];
  face.key = key;
  face.widths.Clear();
  last_ = faceCount_++;
  return face.widths;
}

void TextAdvances::Reset() {
  for (size_t k = 0; k < faceCount_; ++k) faces_[k].widths.Clear();
  faceCount_ = 0;
  last_ = SIZE_MAX;
  additive_ = growByPairs_.load();
  measured_ = 0;
}

float TextAdvances::Measure(Font& font, std::u16string_view text) {
  ++measured_;
  // A measuring that reaches this object again (a nested layout) finds the
  // kept text in use and measures its own.
  if (measuring_) return font.StringWidthF(String(text));
  measuring_ = true;
  ScopeExit done{[this] { measuring_ = false; }};
  measuredText_.Assign(text);
  return font.StringWidthF(measuredText_);
}

float TextAdvances::Width(Font& font, std::u16string_view text) {
  if (text.empty() || text.size() > 3) return Measure(font, text);
  const uint64_t key = Packed(text);
  if (const float* known = FaceOf(font).Find(key)) return *known;
  const float w = Measure(font, text);
  // Measuring may have reached this object again (a nested layout): the
  // face is looked up anew.
  FaceOf(font).Add(key, w);
  return w;
}

float TextAdvances::Advance(Font& font, std::u16string_view block, char16_t c) {
  if (block.empty()) return Width(font, std::u16string_view(&c, 1));
  const char16_t pair[2] = {block.back(), c};
  return Width(font, std::u16string_view(pair, 2)) - Width(font, block.substr(block.size() - 1));
}

}  // namespace ardel::stage::ui
