// Decorated texts (gradient colours, outlines, a shadow) shown as pictures
// rendered in advance, one set per display language, in the packaged
// resources under "graphics_font/" + the language code in lower case: F/name
// + ".png" with an optional F/name + "_hash.txt" holding the decimal hash of
// the request that made it. Draw shows a picture at half size (pictures are
// rendered at twice the logical size). In editor builds Create queues a
// request for the text picture generator, which renders it and writes both
// files.
//
// The request hash is a fixed string hash (h = 31 h + unit over the UTF-16
// units, 32 bits wrapping, from 0) of the request text, which writes colours
// as "RGBA(r, g, b, a)" with three decimals per channel; the generator and
// the reader share both, so a hash file stays valid across runs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/base/type/EngineColor.h"

namespace ardel::stage::ui {
class Graphics;
class Image;
}  // namespace ardel::stage::ui

namespace ardel::stage::util {

class GraphicsFont {
 public:
  GraphicsFont() = delete;

  // One picture request or loaded picture.
  class Data {
   public:
    using Color = ui::EngineColor;

    // File absent, empty text, size 12, one opaque black font colour, no
    // outline, no shadow.
    Data();
    // Colours as packed ARGB values; an absent colour array becomes empty.
    Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize, const Array<int32_t>& fontColors,
         const Array<int32_t>& fontColorEasing, int32_t shadowColor, const Array<int32_t>& outlineColors);
    Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize, const Array<Color>& fontColors,
         const Array<int32_t>& fontColorEasing, const Color& shadowColor, const Array<Color>& outlineColors);
    // Colour lists as GetColor texts separated by "|" (absent lists:
    // ArgumentNullException), the easing list as GetInts, the shadow as
    // GetColor.
    Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize, const String& fontColors,
         const String& fontColorEasing, const String& shadowColor, const String& outlineColors);

    // Stores the values (the text translated), takes the current language
    // and cuts the file name at its first ".".
    void Init(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
              const Array<Color>& fontColors, const Array<int32_t>& fontColorEasing, const Color& shadowColor,
              const Array<Color>& outlineColors);
    // Disposes the picture and forgets it.
    void Dispose();
    // The hash read from the picture's hash file when there was one, else
    // the hash of RequestText().
    int32_t GetHashCode() const;
    // File, text, size, wide size, shadow, then each font colour, easing
    // value and outline colour, all after a ",".
    String RequestText() const;

    String File;
    String Text = String::Empty();
    int32_t FontSize = 12;
    int32_t WideSize = 0;
    Array<Color> FontColors;
    Array<int32_t> FontColorEasing;
    Array<Color> OutlineColors;
    Color ShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<ui::Image> image_;
    String langCode_;
    int32_t hashCode_ = 0;
  };

  // "graphics_font/" + the display language code in lower case.
  static String GetFolder();
  // The loaded picture of the current language, loading it when needed;
  // none when the picture file is missing.
  static std::shared_ptr<Data> Search(const String& file);
  // The same, but with a non-zero `hashCode` a picture whose hash differs is
  // not accepted (a hash file that is no number counts as no hash).
  static std::shared_ptr<Data> Search(const String& file, int32_t hashCode);
  // Draws the picture at half size, or scaled down to `widthMax` (-1: no
  // limit); false, drawing nothing, when it is missing.
  static bool Draw(ui::Graphics& g, const String& file, float x, float y, int32_t widthMax, int32_t anchor);
  // Editor builds only: queues a rendering request and brings up the
  // generator. `enforce` renders again a picture that exists.
  static void Create(const std::shared_ptr<Data>& data, bool enforce);

  // "R,G,B" or "R,G,B,A" in 0..255, each / 255 (alpha 1 when absent); absent
  // or empty: transparent black. Another number of parts, or a part that is
  // no integer: FormatException.
  static ui::EngineColor GetColor(const String& s);
  // The comma-separated integers of `s`, each trimmed; absent for absent.
  static Array<int32_t> GetInts(const String& s);
  // The colour's text in the request text.
  static String ColorText(const ui::EngineColor& c);
  // The fixed string hash of the request text.
  static int32_t StringHash(const String& s);
  // The scale Draw uses for a picture `width` wide.
  static float DrawScale(int32_t width, int32_t widthMax);

  // The requests waiting for the generator, oldest first.
  static std::shared_ptr<Data> FirstTask();
  static bool HasTasks();
  static void RemoveTask(const std::shared_ptr<Data>& data);

  // Forgets the loaded pictures and the queue (for tests).
  static void Reset();
};

}  // namespace ardel::stage::util
