// Numbers and short number texts drawn with picture glyphs: the frames of a
// pack's number sheet (frame n is glyph n; 0-9 the digits), or the columns
// of one picture strip.
//
// The value form draws a number (with an optional header and footer) cell
// by cell and answers the number of cells; the text form draws a text of
// digits, "/", "-", "." and "," (a comma tucked in after the following
// glyph, never drawn at the end) and answers its width; the strip form does
// the same from a picture cut into equal columns. Scale is a factor (the
// int overloads take percent), applied as a drawing transform around
// (0, 0). Bad input draws what it can: an animation number without an
// animation or a picture number without a picture draws nothing, glyphs
// that map to negative frames are skipped, and short plusYs or
// isVisibleChars arrays count as 0 and visible beyond their end.
#pragma once

#include <cstdint>
#include <map>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/pack/ResourcePack.h"

namespace ardel::RuDoviRediro {

class NumImage {
 public:
  using ResourcePack = stage::ui::ResourcePack;
  using Graphics = stage::ui::Graphics;

  // ---- Value forms ----
  static int32_t Draw(Graphics& g, int32_t seb, int64_t value, float x, float y, int32_t padding, int32_t anchor,
                      ResourcePack& rm, int32_t scale = 100, int32_t w = -1, int32_t h = -1, int32_t lineNo = -1,
                      int32_t imageId = -1, const Array<int32_t>& plusYs = {}, const Array<bool>& isVisibleChars = {},
                      int32_t decimalPoint = 14, int32_t commaPoint = 14, int32_t minusPoint = 11,
                      bool isShowUnit = false);
  static int32_t Draw(Graphics& g, int32_t seb, int64_t value, float x, float y, int32_t padding, int32_t anchor,
                      ResourcePack& rm, float scale, int32_t w = -1, int32_t h = -1, int32_t lineNo = -1,
                      int32_t imageId = -1, const Array<int32_t>& plusYs = {}, const Array<bool>& isVisibleChars = {},
                      int32_t decimalPoint = 14, int32_t commaPoint = 14, int32_t minusPoint = 11,
                      bool isShowUnit = false, int32_t plusCommaX = 0, int32_t plusCommaY = 0, int32_t unitX = 0,
                      int32_t unitY = 0);
  static int32_t Draw(Graphics& g, int32_t seb, const String& header, int64_t value, const String& footer, float x,
                      float y, int32_t padding, int32_t anchor, ResourcePack& rm, int32_t scale = 100, int32_t w = -1,
                      int32_t h = -1, int32_t lineNo = -1, int32_t imageId = -1, const Array<int32_t>& plusYs = {},
                      const Array<bool>& isVisibleChars = {}, int32_t decimalPoint = 14, int32_t commaPoint = 14,
                      int32_t minusPoint = 11, bool isShowUnit = false, int32_t plusCommaX = 0, int32_t plusCommaY = 0);
  // The value form itself: answers the number of cells.
  static int32_t Draw(Graphics& g, int32_t seb, const String& header, int64_t value, const String& footer, float x,
                      float y, int32_t padding, int32_t anchor, ResourcePack& rm, float scale, int32_t w = -1,
                      int32_t h = -1, int32_t lineNo = -1, int32_t imageId = -1, const Array<int32_t>& plusYs = {},
                      const Array<bool>& isVisibleChars = {}, int32_t decimalPoint = 14, int32_t commaPoint = 14,
                      int32_t minusPoint = 11, bool isShowUnit = false, int32_t plusCommaX = 0, int32_t plusCommaY = 0,
                      int32_t unitX = 0, int32_t unitY = 0);

  // ---- Text forms ----
  static int32_t Draw(Graphics& g, int32_t seb, const String& value, float x, float y, int32_t padding, int32_t anchor,
                      ResourcePack& rm, int32_t scale = 100, int32_t w = -1, int32_t h = -1, int32_t lineNo = -1,
                      int32_t imageId = -1, const Array<int32_t>& plusYs = {}, const Array<bool>& isVisibleChars = {},
                      int32_t decimalPoint = 14, int32_t commaPoint = 14, bool isShowUnit = false);
  // The text form itself: answers the width.
  static int32_t Draw(Graphics& g, int32_t seb, const String& value, float x, float y, int32_t padding, int32_t anchor,
                      ResourcePack& rm, float scale, int32_t w = -1, int32_t h = -1, int32_t lineNo = -1,
                      int32_t imageId = -1, const Array<int32_t>& plusYs = {}, const Array<bool>& isVisibleChars = {},
                      int32_t decimalPoint = 14, int32_t commaPoint = 14, int32_t minusPoint = 11,
                      bool isShowUnit = false, int32_t plusCommaX = 0, int32_t plusCommaY = 0, int32_t unitX = 0,
                      int32_t unitY = 0);

  // ---- Strip forms: picture `imageId` cut into `splitNum` columns ----
  static int32_t DrawImage(Graphics& g, int32_t imageId, const String& value, float x, float y, int32_t padding,
                           int32_t anchor, int32_t splitNum, ResourcePack& rm, int32_t scale = 100, int32_t w = -1,
                           int32_t h = -1, const Array<int32_t>& plusYs = {}, const Array<bool>& isVisibleChar = {},
                           int32_t decimalPoint = 14, int32_t commaPoint = 14, bool isShowUnit = false);
  // The strip form itself: answers the width.
  static int32_t DrawImage(Graphics& g, int32_t imageId, const String& value, float x, float y, int32_t padding,
                           int32_t anchor, int32_t splitNum, ResourcePack& rm, float scale, int32_t w = -1,
                           int32_t h = -1, const Array<int32_t>& plusYs = {}, const Array<bool>& isVisibleChar = {},
                           int32_t decimalPoint = 14, int32_t commaPoint = 14, int32_t minusPoint = 11,
                           bool isShowUnit = false, int32_t commaPlusX = 0, int32_t commaPlusY = 0);

  // The unit marks: a number sheet's texture id to the picture drawn after
  // the number when isShowUnit is set. Empty unless a caller fills it.
  // Read and written on the frame loop's thread.
  static const std::map<int32_t, int32_t>& DictUnitId() { return dictUnitId_; }
  static void SetDictUnitId(std::map<int32_t, int32_t> value) { dictUnitId_ = std::move(value); }

 private:
  static inline std::map<int32_t, int32_t> dictUnitId_;
};

}  // namespace ardel::RuDoviRediro
