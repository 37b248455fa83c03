// One displayed text laid out into positioned blocks: translated, with its
// word replacements, inline markup (colour, size, style, blink, alignment,
// pictures, bordered text, button glyphs, page breaks, Korean particles,
// emphasis, ruby), broken into lines inside a box by characters or by words,
// aligned, and shrunk to fit when asked. Screens keep one layout per text
// field; layouts live on the UI thread, and the class-wide tables are filled
// at start.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/base/String.h"
#include "framework/base/type/Rect.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Matrix.h"

namespace ardel::stage::util {
class TickSource;
}

namespace ardel::stage::ui {

class Graphics;
class Seb;
class TextAdvances;
class TextFormat;

class TextLayout {
 public:
  // An inline picture: a sprite animation shown in the text.
  struct Pictograph {
    String key_;
    std::shared_ptr<ui::Seb> Seb;
    int32_t Frame = -1;  // -1 animates
    int32_t Wait = 1;    // frames per animation step
    int32_t X = 0, Y = 0;
    int32_t Margin = 0;
    Matrix Transform;
    int32_t Scale = 100;
    bool EnableColor = false;
  };

  // A dictionary or tag ruby: readings over a word, one per character or one
  // for the whole word.
  struct Ruby {
    String word_;
    std::u16string charas_;
    std::vector<String> ruby_;
  };

  // A ruby opened by a "<ruby=" tag of the current text.
  struct MacroRuby {
    std::u16string src_;
    String ruby_;
    std::vector<String> rubyAry_;
    int32_t index_ = -1;
  };

  // One run of text in one font, colour and style, or one picture, or one
  // button glyph.
  struct TextBlock {
    struct TextRuby {
      String text_;
      float x_ = 0;  // horizontal centre
      float y_ = 0;
    };
    TextLayout* parent_ = nullptr;
    Font font_;
    int32_t color_ = 0;
    String text_ = String::Empty();
    float x_ = 0, y_ = 0;
    int32_t blink_ = 0;
    int32_t blinkCnt_ = 0;
    float width_ = 0;
    bool isButton_ = false;
    bool isPictograph_ = false;
    std::vector<String> pictographParam_;
    int32_t start_ = -1;
    int32_t length_ = 0;
    int32_t borderColor_ = -1;
    bool isBold_ = false;
    bool isEmphasis_ = false;
    std::vector<TextRuby> textRubies_;

    // Lets go of the font; the text's room is kept for the block's next text.
    void Dispose() {
      font_.Dispose();
      text_.Assign({});
    }
    // Makes this a new block again, keeping its text's and lists' storage.
    void Renew() {
      std::vector<String> params = std::move(pictographParam_);
      std::vector<TextRuby> rubies = std::move(textRubies_);
      String text = std::move(text_);
      params.clear();
      rubies.clear();
      text.Assign({});
      *this = TextBlock();
      pictographParam_ = std::move(params);
      textRubies_ = std::move(rubies);
      text_ = std::move(text);
    }
    // Draws the first `len` units with the layout origin at (x, y) and the
    // box's top and height; answers the units consumed.
    int32_t Draw(Graphics& g, float x, float y, float boxY, float boxH, int32_t len);
    // The source width of the drawn frame's last sprite with a picture; 0
    // when nothing would be drawn.
    int32_t PictographSourceWidth() const;

   private:
    void DrawPictograph(Graphics& g, float x, float y, float boxY, float boxH);
    // The registered picture and the frame and offsets a picture block draws
    // with (none when it would draw nothing).
    Pictograph* PictographFrame(int32_t& frame, int32_t& xOffset, int32_t& yOffset) const;
    void DrawAnnotations(Graphics& g, float a, float b, float rubyX, float rubyY, int32_t shown);
  };

  // The markup vocabulary, in matching order.
  static constexpr int32_t TAG_COUNT = 19;
  static const char16_t* const TAG[TAG_COUNT];
  static constexpr int32_t DEFAULT_CACHE_SIZE = 20;
  // Percent of a block font's size value for rubies and emphasis dots.
  static constexpr int32_t GetRubyFontScale() { return 40; }
  static constexpr int32_t GetEmphasisFontScale() { return 75; }

  // Automatic fitting is on unless the base language is Japanese.
  TextLayout();
  TextLayout(bool autoScale, bool localizeFontEnable);
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  void Init();
  void Dispose();
  // Makes this the layout TextLayout(autoScale, localizeFontEnable) would
  // make, keeping the storage of its blocks and lists for the next text.
  void Renew(bool autoScale, bool localizeFontEnable);

  // Lays the text out (after the word replacements); absent counts as empty.
  void SetText(const String& text);
  void SetText(const String& text, int32_t hashCode);

  void SetSize(float width, float height) { width_ = width, height_ = height; }
  void SetLineSpace(int32_t lineSpace) { lineSpace_ = lineSpace; }
  void SetAnchor(int32_t anchor) { anchor_ = anchor; }
  void SetColor(int32_t color) { color_ = color; }
  void SetTextFormat(bool enable) { format_ = enable; }
  void SetLocalizeFontEnable(bool enable) { localizeFontEnable_ = enable; }
  void SetRubyEnable(bool enable) { rubyEnable_ = enable; }
  void SetGraphicsScale(float scaleRatio) { scaleRatio_ = scaleRatio; }
  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
  void SetAutoScale(bool autoScale) { autoScale_ = autoScale; }
  void SetFontSize(int32_t size);
  void SetFont(const Font& font);

  const String& GetText() const { return text_; }
  int32_t GetTextHashCode() const { return textHashCode_; }
  int32_t GetColor() const { return color_; }
  const Font& GetFont() const { return font_; }
  int32_t GetAnchor() const { return anchor_; }
  int32_t GetSpeed() const { return speed_; }
  int32_t GetLineSpace() const { return lineSpace_; }
  int32_t Length() const { return length_; }
  bool IsOverArea() const { return overArea_; }
  bool IsMultiLine() const { return multiLine_; }
  const std::vector<TextBlock*>& GetTextBlocks() const { return textBlocks_; }
  const std::vector<MacroRuby>& GetMacroRubies() const { return macroRubies_; }

  // ---- Metrics ----
  int32_t GetHeight() const;
  int32_t GetTextWidth() const { return static_cast<int32_t>(textWidth_ + 0.9f); }
  float GetTextWidthF() const { return textWidth_; }
  int32_t GetLineHeight();
  int32_t GetLineStep() { return GetLineHeight() + lineSpace_; }
  int32_t GetRenderingFontSize() const;
  int32_t GetRenderingRequestFontSize() const { return textBlocks_.empty() ? -1 : requestFontSize_; }
  int32_t GetRenderingWidth() const { return static_cast<int32_t>(width_); }
  int32_t GetRenderingHeight() const { return static_cast<int32_t>(height_); }
  float GetRenderingWidthF() const { return width_; }
  float GetRenderingHeightF() const { return height_; }
  // Snaps the box height down to whole lines.
  void AdjustSize();

  // ---- Class-wide tables ----
  static void SetReplaceWord(const String& from, const String& to);
  static void ClearReplaceWords();
  // Fills the placeholders from the tab-separated `args`, then applies the
  // word replacements in the order they were added.
  static String Replace(const String& text, const String& args = String());
  // The text with the word replacements applied: the text itself when none
  // of the words occurs in it (nothing is copied), else `store` holding the
  // replaced text.
  static const String& ReplacedText(const String& text, String& store);
  static Pictograph& AddPictograph(const String& key, std::shared_ptr<Seb> seb, int32_t frame, int32_t wait, int32_t x,
                                   int32_t y, int32_t margin, int32_t scale, bool enableColor);
  static Pictograph* GetPictograph(const String& key);
  static void RemovePictograph(const String& key);
  static void ClearPictographs();
  static void SetPictographVisible(bool visible) { pictographVisible_ = visible; }
  static bool IsPictographVisible() { return pictographVisible_; }
  static void SetButtonVisible(bool visible) { buttonVisible_ = visible; }
  static bool IsButtonVisible() { return buttonVisible_; }
  static void SetRenderRectVisible(bool visible) { renderRectVisible_ = visible; }
  static bool IsRenderRectVisible() { return renderRectVisible_; }

  // The text without its markup tags (absent stays absent).
  static String RemoveTag(const String& text);
  static String RemovePositionTag(const String& text);
  static String RemoveColorTag(const String& text);

  // ---- Rubies ----
  static void AddRuby(const String& word, const String& ruby);
  // One "word|reading" entry per line.
  static void AddRuby(const String& source);
  static void ClearRuby();
  // The ruby that starts at character `charaIndex` of block `textBlockIndex`.
  std::shared_ptr<const Ruby> CheckRuby(int32_t textBlockIndex, int32_t charaIndex) const;

  // ---- Drawing and the typewriter ----
  void Draw(Graphics& g, float dx, float dy) { Draw(g, dx, dy, 0); }
  // The revealed part with the box's top-left at (dx, dy), moved up by `scrollV`.
  void Draw(Graphics& g, float dx, float dy, float scrollV);
  // One typewriter step; once per frame while the text reveals.
  void Frame();
  void Reset();
  // The speed (1000: one character per 50 ms), half as fast again in
  // languages that are not short-worded.
  void SetSpeed(int32_t speed);
  void Flush();
  bool IsEnd() const;
  int32_t GetNextHeight() const;
  // The width of the revealed part.
  int32_t StringWidth();
  // The debug check size (kept only in debug builds).
  void SetTextCheckSize(int32_t size);
  // The typewriter's clock in ticks (null: the wall clock's milliseconds).
  static void SetClock(std::shared_ptr<util::TickSource> clock);

  // ---- One-shot texts through the layout cache ----
  // At (x, y) with an unbounded box, or in a box; in the context's current
  // font; `lf` may be null; an anchor of 0 is 17. Answers the laid-out
  // extent (left and width of the blocks, the drawing y and the box height).
  static type::RectF Draw(Graphics& g, const String& text, float x, float y, int32_t color, int32_t anchor, bool ruby);
  static type::RectF Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y, int32_t color,
                          int32_t anchor, bool ruby);
  static type::RectF Draw(Graphics& g, const String& text, float x, float y, float w, float h, int32_t color,
                          int32_t lineSpace, int32_t anchor, bool ruby);
  static type::RectF Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y, float w, float h,
                          int32_t color, int32_t lineSpace, int32_t anchor, bool ruby);
  // The laid-out width of a marked-up text as one line (shrunk to 1000 px).
  static float StringWidthF(const TextFormat* lf, const Font& font, const String& text);
  static float StringWidthF(const Font& font, const String& text) { return StringWidthF(nullptr, font, text); }
  static int32_t StringWidth(const TextFormat* lf, const Font& font, const String& text);
  static int32_t StringWidth(const Font& font, const String& text) { return StringWidth(nullptr, font, text); }
  static void SetCacheSize(int32_t size);
  // Makes up to `count` layouts ahead (no more than the cache has slots),
  // each with room for a text of a block or two, for the next texts not in
  // the cache: a text first drawn in a steady frame (a pop-up's, a notice's
  // new count) is laid out into storage already there. The layouts kept,
  // their blocks, the cache's slots and the thread's passes that lay a text
  // out and measure it get room for a line of text.
  static void ReadySpareLayouts(size_t count);
  // The units of a line of text readied so: a notice's or a caption's.
  static constexpr size_t SPARE_LAYOUT_UNITS = 64;
  // Disposes every cached layout and clears the translator's cache.
  static void ClearCache();
  static int32_t CacheSize();
  static TextLayout* SearchCache(const String& text, int32_t hashCode, float width, float height, int32_t color,
                                 int32_t lineSpace, int32_t anchor, int32_t font, float scaleRatio);
  static TextLayout* AddCache(const String& text, int32_t hashCode, float width, float height, int32_t color,
                              int32_t lineSpace, int32_t anchor, int32_t font, float scaleRatio,
                              std::unique_ptr<TextLayout> layout);
  // Makes the layout the one fonts and drawing contexts lay marked-up texts out through.
  static void InstallLayoutServices();

  // The hash code a text is laid out under.
  static int32_t HashCode(const String& text);

  // Typewriter state (drawn by the text drawing).
  int32_t pos_ = 0;
  int32_t speed_ = 1000;
  int64_t beginTime_ = 0;
  int32_t timeOffset_ = 0;
  int64_t lastAppFrame_ = 0;
  int32_t frame_ = 0;
  int32_t draw_ = 0;
  int32_t textCheckSize_ = 0;

 private:
  friend class TextLayoutPass;
  // What the layout pass and the ruby pass switch for their measuring, put
  // back when it ends (also on failure): nested text layout off, fonts not
  // laying out their texts, the localised setting off where the layout does
  // not localise or its font is reduced, the reduced (localised) font in
  // place of the layout's, and the measuring font at the layout's scale.
  class PassPreparation {
   public:
    explicit PassPreparation(TextLayout& layout);
    ~PassPreparation();
    PassPreparation(const PassPreparation&) = delete;
    PassPreparation& operator=(const PassPreparation&) = delete;
    // The measuring font: the layout's font adjusted to its scale.
    Font work;

   private:
    TextLayout& l_;
    Font layoutFont_;
    int32_t pushed_ = 0;
  };
  void MakeTextBlocks();
  // Gives the thread's layout passes room for a text of `units` units: the
  // pass's copy of the text, the measuring of its characters and the font
  // engine's shaping.
  static void KeepPassRoom(size_t units);
  void MakeTextRubies();
  void ClearTypewriter() { pos_ = 0, beginTime_ = 0, timeOffset_ = 0; }
  // Gives the blocks back to the kept blocks (the list of blocks is emptied).
  void RecycleBlocks();
  // A new block, made again from a kept one when there is one.
  TextBlock* TakeBlock();
  // Makes `count` blocks ahead, kept for the next texts.
  void KeepBlocks(size_t count);
  // Gives the text and the first SPARE_LAYOUT_BLOCKS blocks' texts room for
  // `units` units, making those blocks when there are fewer.
  void KeepTextRoom(size_t units);

  // The blocks of the text, in order: the first of the kept blocks.
  std::vector<TextBlock*> textBlocks_;
  // Every block this layout made, kept for its next texts: never more than
  // its most blocks at once. They stand in runs whose room is made once (a
  // block stays where it is while the layout lives), each with room for as
  // many blocks as the runs before it, from MIN_BLOCK_RUN up to
  // MAX_BLOCK_RUN: a long text's blocks lie side by side, not one heap
  // object each.
  std::vector<std::vector<TextBlock>> blockRuns_;
  size_t blocksMade_ = 0;
  // Where the next block is taken: the run and the place in it.
  size_t takeRun_ = 0, takeAt_ = 0;
  static constexpr size_t MIN_BLOCK_RUN = 2, MAX_BLOCK_RUN = 4096;
  // The blocks a layout made ahead holds (ReadySpareLayouts).
  static constexpr size_t SPARE_LAYOUT_BLOCKS = 2;
  Font font_;
  int32_t color_ = 0;
  String text_ = String::Empty();
  int32_t textHashCode_ = 0;
  int32_t length_ = 0;
  float width_ = -1, height_ = -1;
  int32_t lineSpace_ = 0;
  int32_t anchor_ = 17;
  float textWidth_ = 0;
  bool format_ = false;
  bool autoScale_ = false;
  float scaleRatio_ = 100;
  bool multiLine_ = true;
  bool localizeFontEnable_ = true;
  bool adjustFontSize_ = false;
  bool overArea_ = false;
  int32_t requestFontSize_ = -1;
  bool rubyEnable_ = true;
  std::vector<MacroRuby> macroRubies_;
  // The short-text widths shared by the passes of one SetText (none: each
  // pass measures afresh).
  TextAdvances* advances_ = nullptr;

  static inline bool renderRectVisible_ = false;
  static inline bool pictographVisible_ = true;
  static inline bool buttonVisible_ = true;
};

}  // namespace ardel::stage::ui
