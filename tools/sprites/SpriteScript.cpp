// Reading sprite descriptions and writing the pack folder.
#include "tools/sprites/SpriteScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace ardel::tools::sprites {

namespace {

// Turns a line-based sprite description into a SpritePack in memory, then writes that pack out as
// a folder. ReadDescription splits each line into words, wraps them in a LineReader for checked
// access, and draws on the current sheet or adds keys to the current layer. Which sheet, set and
// layer are current is remembered from line to line, so the order of lines matters. Any bad line
// throws, so a caller gets a whole pack or none. WritePackFolder runs on the finished pack and
// touches the disk only then.
class LineReader {
 public:
  LineReader(const std::string& source, int32_t line, std::vector<std::string> words)
      : source_(source), line_(line), words_(std::move(words)) {}

  // Gives messages such as "pack.txt:12: not a number: x". Being noreturn, it lets the checks
  // below carry on without an else branch.
  [[noreturn]] void Fail(const std::string& message) const {
    throw std::runtime_error(source_ + ":" + std::to_string(line_) + ": " + message);
  }
  std::size_t Count() const { return words_.size(); }
  // Both limits are inclusive and count the operation word itself, so a line with four values
  // needs five words. There must be at least one word, since the message quotes the first; blank
  // lines never get this far.
  void Need(std::size_t least, std::size_t most) const {
    if (words_.size() < least || words_.size() > most) Fail("wrong number of values for \"" + words_[0] + "\"");
  }
  const std::string& Word(std::size_t i) const { return words_.at(i); }
  // Takes a whole decimal word from -32768 to 32767. That range keeps the products of two values,
  // as in strip and cells, within int32_t.
  int32_t Int(std::size_t i) const {
    const std::string& w = Word(i);
    std::size_t used = 0;
    long v = 0;
    try {
      v = std::stol(w, &used, 10);
    } catch (const std::exception&) {
      Fail("not a number: " + w);
    }
    // stol stops at the first character it can't use, so "12px" yields 12 with used at 2;
    // comparing used with the length rejects it.
    if (used != w.size() || v < -32768 || v > 32767) Fail("not a number in range: " + w);
    return static_cast<int32_t>(v);
  }
  // Wants exactly eight hex digits, with no "0x" or sign, so the value always fits 32 bits.
  // "80FF0000" becomes 0x80FF0000.
  uint32_t Color(std::size_t i) const {
    const std::string& w = Word(i);
    if (w.size() != 8 || w.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      Fail("not a colour AARRGGBB: " + w);
    }
    return static_cast<uint32_t>(std::stoul(w, nullptr, 16));
  }
  // Joins the words with single spaces, so runs of blanks in the description collapse to one.
  std::string Rest(std::size_t from) const {
    std::string out;
    for (std::size_t i = from; i < words_.size(); ++i) out += (i > from ? " " : "") + words_[i];
    return out;
  }

 private:
  // A reference, not a copy: the string must outlive the reader.
  const std::string& source_;
  int32_t line_;
  std::vector<std::string> words_;
};

// Accepts a bare name only, as it is later joined to the pack folder: "a.png" passes, while "",
// "..", "img/a.png" and "img\a.png" fail.
bool SafeFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

}  // namespace

SpritePack ReadDescription(std::istream& in, const std::string& source) {
  SpritePack pack;
  // These point into the pack being built. Map entries stay put when others are added, and layer
  // is reset whenever its vector grows. A non-null layer implies a non-null seb.
  Sheet* sheet = nullptr;
  SebFile* seb = nullptr;
  SebLayer* layer = nullptr;
  std::string text;
  int32_t number = 0;
  while (std::getline(in, text)) {
    ++number;
    // The cut applies anywhere in the line, so drawn text and labels can't contain '#'.
    if (const std::size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream split(text);
    std::vector<std::string> words;
    for (std::string w; split >> w;) words.push_back(w);
    if (words.empty()) continue;
    LineReader r(source, number, words);
    const std::string& op = words[0];
    // Shared by key, rect, none and strip. Frames run from 0 to frames - 1 and must strictly rise
    // within a layer, so a repeated frame is refused too.
    auto addKey = [&](const SebKey& k) {
      if (!layer) r.Fail("\"" + op + "\" outside a layer");
      if (k.frame < 0 || k.frame >= seb->frames) r.Fail("frame outside the sprite set");
      if (!layer->keys.empty() && layer->keys.back().frame >= k.frame) r.Fail("frames of a layer must rise");
      layer->keys.push_back(k);
    };
    if (op == "sheet") {
      r.Need(5, 5);
      const int32_t index = r.Int(1);
      if (index < 0 || pack.sheets.count(index)) r.Fail("picture number used twice or negative");
      if (!SafeFileName(r.Word(2))) r.Fail("bad file name");
      if (r.Int(3) < 1 || r.Int(4) < 1 || r.Int(3) > 4096 || r.Int(4) > 4096) r.Fail("sheet size out of range");
      auto [it, _] = pack.sheets.emplace(index, SpritePack::NamedSheet{r.Word(2), Sheet(r.Int(3), r.Int(4))});
      sheet = &it->second.sheet;
      // Opening a sheet closes the current set, so a following "layer" or "key" fails until
      // another "seb" line.
      seb = nullptr, layer = nullptr;
    } else if (op == "seb") {
      r.Need(4, 4);
      const int32_t index = r.Int(1);
      if (index < 0 || pack.sebs.count(index)) r.Fail("set number used twice or negative");
      if (!SafeFileName(r.Word(2))) r.Fail("bad file name");
      if (r.Int(3) < 1) r.Fail("a sprite set needs frames");
      auto [it, _] = pack.sebs.emplace(index, SpritePack::NamedSeb{r.Word(2), SebFile{r.Int(3), {}}});
      seb = &it->second.seb;
      sheet = nullptr, layer = nullptr;
    } else if (op == "layer") {
      r.Need(1, 1);
      if (!seb) r.Fail("\"layer\" outside a sprite set");
      seb->layers.emplace_back();
      layer = &seb->layers.back();
    } else if (op == "key") {
      r.Need(9, 11);
      // Nine words leave blend and colour at their defaults and eleven set both; ten would give a
      // blend alone.
      if (r.Count() == 10) r.Fail("a blend needs its colour");
      SebKey k{.frame = r.Int(1),
               .tex = r.Int(2),
               .u = r.Int(3),
               .v = r.Int(4),
               .w = r.Int(5),
               .h = r.Int(6),
               .x = r.Int(7),
               .y = r.Int(8)};
      // Negative numbers have their own use here: "none" stores -1 and "rect" stores -2.
      if (k.tex < 0) r.Fail("a key's picture number must not be negative");
      if (r.Count() == 11) k.blend = r.Int(9), k.argb = r.Color(10);
      addKey(k);
    } else if (op == "rect") {
      r.Need(7, 7);
      addKey(SebKey{.frame = r.Int(1),
                    .tex = -2,
                    .w = r.Int(2),
                    .h = r.Int(3),
                    .x = r.Int(4),
                    .y = r.Int(5),
                    .argb = r.Color(6)});
    } else if (op == "none") {
      r.Need(2, 2);
      addKey(SebKey{.frame = r.Int(1), .tex = -1});
    } else if (op == "strip") {
      r.Need(11, 11);
      const int32_t first = r.Int(1), count = r.Int(2), columns = r.Int(8);
      if (count < 1 || columns < 1) r.Fail("a strip needs a count and columns");
      // Cuts cells row by row, one per frame. With u and v 0, size 16 by 16 and 4 columns, i = 5
      // is column 1, row 1, giving u = 16 and v = 16. A strip that passes the set's last frame
      // fails in addKey.
      for (int32_t i = 0; i < count; ++i) {
        addKey(SebKey{.frame = first + i,
                      .tex = r.Int(3),
                      .u = r.Int(4) + (i % columns) * r.Int(6),
                      .v = r.Int(5) + (i / columns) * r.Int(7),
                      .w = r.Int(6),
                      .h = r.Int(7),
                      .x = r.Int(9),
                      .y = r.Int(10)});
      }
    } else {
      // Everything left is a drawing operation and needs an open sheet; an unknown word outside a
      // sheet also ends here.
      if (!sheet) r.Fail("unknown or misplaced \"" + op + "\"");
      if (op == "box") {
        r.Need(6, 6);
        sheet->Box(r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Color(5));
      } else if (op == "outline") {
        r.Need(7, 7);
        sheet->Outline(r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Color(6));
      } else if (op == "disc") {
        r.Need(5, 5);
        sheet->Disc(r.Int(1), r.Int(2), r.Int(3), r.Color(4));
      } else if (op == "ring") {
        r.Need(6, 6);
        sheet->Ring(r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Color(5));
      } else if (op == "ellipse") {
        r.Need(7, 7);
        sheet->EllipseRing(r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Color(6));
      } else if (op == "line") {
        r.Need(7, 7);
        sheet->Line(r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Color(6));
      } else if (op == "gradient") {
        r.Need(7, 7);
        sheet->Gradient(r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Color(5), r.Color(6));
      } else if (op == "rounded") {
        r.Need(8, 8);
        sheet->RoundBox(r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Color(6), r.Color(7));
      } else if (op == "roundline") {
        r.Need(8, 8);
        sheet->RoundOutline(r.Int(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Int(6), r.Color(7));
      } else if (op == "text") {
        r.Need(6, 1000);
        sheet->Text(r.Int(1), r.Int(2), std::max(1, r.Int(3)), r.Color(4), r.Rest(5));
      } else if (op == "cells") {
        r.Need(9, 10000);
        const int32_t x = r.Int(1), y = r.Int(2), w = r.Int(3), h = r.Int(4), columns = r.Int(5);
        // A size of at least 2 keeps the disc radius below from going negative: 2 / 2 - 1 is 0.
        if (w < 2 || h < 2 || columns < 1) r.Fail("cells need a size and columns");
        const uint32_t back = r.Color(6), fore = r.Color(7);
        for (std::size_t i = 8; i < r.Count(); ++i) {
          const int32_t n = static_cast<int32_t>(i - 8);
          const int32_t cx = x + (n % columns) * w, cy = y + (n / columns) * h;
          sheet->Disc(cx + w / 2, cy + h / 2, std::min(w, h) / 2 - 1, back);
          const std::string& label = r.Word(i);
          // The disc is already drawn, so "_" leaves a blank cell that still takes its place in
          // the grid.
          if (label == "_") continue;
          // Picks the largest whole scale that fits both ways, but at least 1. For a 26 by 26 cell
          // and a label 7 wide at scale 1, the width allows 20 / 8 = 2 and the height 20 / 5 = 4,
          // so 2 is used. The text, taken as 5 * scale high, then starts (26 - 10) / 2 = 8 below
          // the cell's top.
          int32_t scale = std::max(1, (w - 6) / std::max(1, Sheet::TextWidth(1, label) + 1));
          scale = std::min(scale, std::max(1, (h - 6) / 5));
          sheet->Text(cx + (w - Sheet::TextWidth(scale, label)) / 2, cy + (h - 5 * scale) / 2, scale, fore, label);
        }
      } else {
        r.Fail("unknown \"" + op + "\"");
      }
    }
  }
  return pack;
}

// The path serves as the source name, so errors in a line point to the file.
SpritePack ReadDescription(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return ReadDescription(in, file.string());
}

// Maps iterate by rising index, so the list files come out sorted whatever the order in the
// description. A failure throws midway and leaves the files written so far.
void WritePackFolder(const SpritePack& pack, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  auto writeText = [&](const std::string& name, const std::string& text) {
    std::ofstream out(folder / name, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + (folder / name).string());
  };
  std::string images, sets;
  for (const auto& [index, s] : pack.sheets) {
    s.sheet.Save(folder / s.file);
    images += std::to_string(index) + "\t" + s.file + "\n";
  }
  for (const auto& [index, s] : pack.sebs) {
    const std::vector<uint8_t> bytes = WriteSeb(s.seb);
    std::ofstream out(folder / s.file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + (folder / s.file).string());
    sets += std::to_string(index) + "\t" + s.file + "\n";
  }
  writeText("img.inf", images);
  writeText("seb.inf", sets);
  // Opening for output truncates, so lists left from an earlier run are emptied as well.
  for (const char* list : {"snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"}) writeText(list, "");
}

}  // namespace ardel::tools::sprites
