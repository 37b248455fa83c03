// Reading a Seb file into the packed key tables, the frame rectangles, the
// whole rectangle and the "RECT" chunk's rectangles.
#include <algorithm>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/NumberText.h"
#include "framework/graphics/seb/DepthInfo.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/DataInputStream.h"
#include "framework/io/stream/InputStream.h"

namespace ardel::stage::ui {

using java::io::ByteArrayInputStream;
using java::io::DataInputStream;
using java::io::InputStream;

namespace {

// Refuses a stored count before anything is allocated for it: a negative one,
// or one that needs more bytes than the stream certainly has left.
void CheckCount(InputStream& stream, int32_t count, int64_t bytesEach, const char16_t* what) {
  if (count < 0) throw IOException(String(u"Seb: negative ") + what + u" count " + FormatInt(count));
  // A negative answer means that the remaining length is unknown; the size test is then left out
  // and a short stream fails later, while reading.
  const int64_t left = stream.KnownRemaining();
  // Multiplied in 64 bits, so a large count cannot wrap round to a small need.
  const int64_t need = static_cast<int64_t>(count) * bytesEach;
  if (left >= 0 && need > left) {
    throw EOFException(u"request[" + FormatInt(need) + u"] read[" + FormatInt(left) + u"]");
  }
}

bool FitsSigned(int32_t v) { return v >= -128 && v <= 127; }
bool FitsUnsigned(int32_t v) { return v >= 0 && v <= 255; }

// The smallest bytes a key of the version takes (version 1 keys vary).
int64_t MinKeyBytes(int32_t version) { return version == 0 ? 20 : 13; }

}  // namespace

Seb::Seb() = default;

Seb::Seb(const ByteArray& data) { _load(data); }

Seb::Seb(InputStream& stream) { _load(stream); }

// The copy shares the key tables and the image table instead of duplicating them. Playback
// position, cache and flip are not taken over. Disposing either Seb drops just its own reference
// to the tables.
Seb::Seb(const Seb& seb)
    : Resource(seb.Resource),
      Images(seb.Images),
      name_(seb.name_),
      maxFrame_(seb.maxFrame_),
      tables_(seb.tables_),
      pixelBoundingRect_(seb.pixelBoundingRect_) {}

Seb::~Seb() {
  // A Seb registered as drawn in this repaint leaves the list.
  if (isThisFrameRedner_) {
    for (int32_t i = 0; i < thisFrameRenderSebCount_; ++i) {
      if (thisFrameRenderSebs_[static_cast<std::size_t>(i)] == this)
        thisFrameRenderSebs_[static_cast<std::size_t>(i)] = nullptr;
    }
  }
}

// Closes its stream on success and on failure, and passes the exception on.
void Seb::_load(const ByteArray& data) {
  ByteArrayInputStream stream(data);
  try {
    _load(stream);
  } catch (...) {
    stream.Close();
    throw;
  }
  stream.Close();
}

void Seb::_load(InputStream& stream) {
  // The old data goes first, so a read that fails before it sets tables_ leaves a Seb without
  // data, not one with the former tables.
  Dispose();
  Read(stream);
}

// Returns the Seb to the state without data. The cache size goes to 0 as well, while the flip
// settings and Images stay.
void Seb::Dispose() {
  currentFrame_ = 0;
  maxFrame_ = 0;
  cacheSize_ = 0;
  cachePool_.clear();
  cacheSlots_.clear();
  cacheKeys_.clear();
  tables_.reset();
  pixelBoundingRect_ = Rect::Null;
  depthInfoList_.clear();
  depthInfoMade_.clear();
  result_.clear();
  result2_.clear();
  works_.clear();
}

// Builds the tables aside and publishes them once the keys are complete. The frame rectangles
// follow, and then the trailing chunks, which may fall back on those rectangles.
void Seb::Read(InputStream& stream) {
  DataInputStream in(stream);
  auto built = std::make_shared<Tables>();
  Tables& t = *built;

  const int8_t first = in.ReadByte();
  int32_t version = 0;
  int32_t layers = 0;
  // A negative first byte is the negated version: -1 means version 1, with the layer count in the
  // next short. Otherwise the byte is the high half of a version 0 layer count, so 0x01 0x2C is
  // 300 layers.
  if (first < 0) {
    version = -first;
    layers = in.ReadShort();
  } else {
    layers = first << 8 | in.ReadUnsignedByte();
  }
  // Other versions carry no key fields a reader could make sense of, and a
  // tiny file of one would ask for millions of repeated keys.
  if (version != 0 && version != 1) throw IOException(u"Seb: unsupported version " + FormatInt(version));
  const int32_t frames = in.ReadShort();
  // The bytes a layer takes even without keys: its key count, and in version 0 a second short that
  // is skipped below.
  CheckCount(stream, layers, version == 0 ? 4 : 2, u"layer");
  if (frames < 0) throw IOException(u"Seb: negative frame count " + FormatInt(frames));

  t.layerHeads.resize(static_cast<std::size_t>(layers));
  Record w{};  // fields a key does not carry keep the previous key's values
  // Number of the next extended key, counted across the layers; it equals the entries already in
  // spritesBufferEx.
  int32_t extended = 0;
  for (int32_t layer = 0; layer < layers; ++layer) {
    // Taken before the layer's keys are added. An empty layer gets the same head as the next one,
    // which Build sees as no keys.
    t.layerHeads[static_cast<std::size_t>(layer)] = static_cast<int32_t>(t.spriteFrames.size());
    const int32_t keys = in.ReadShort();
    if (version == 0) in.ReadShort();
    CheckCount(stream, keys, MinKeyBytes(version), u"key");
    for (int32_t k = 0; k < keys; ++k) {
      if (version == 0) {
        // The file's order is the order of the SP_ constants from SP_FRAME_NO to SP_REVERS_V;
        // reordering them would misread version 0.
        for (int32_t i = SP_FRAME_NO; i <= SP_REVERS_V; ++i) w[static_cast<std::size_t>(i)] = in.ReadShort();
        w[SP_BLEND] = 0;
        w[SP_COLOR] = -1;
        // With a negative texture id the two reversal fields carry a colour: the high byte of U
        // picks the blend, its low byte is red, and V holds green and blue. U = 0x20FF with V =
        // 0x8000 gives blend 1 and the colour 0x80FF8000.
        if (w[SP_TEX_ID] < 0) {
          const int32_t mode = (w[SP_REVERS_U] >> 8) & 0xFF;
          int32_t alpha = 0x80;
          if (mode == 0x20) {
            w[SP_BLEND] = 1;
          } else if (mode == 0x80) {
            w[SP_BLEND] = 3;
          } else if (mode == 0x40) {
            w[SP_BLEND] = 2;
          } else {
            // Other modes keep blend 0 and are opaque.
            alpha = 0xFF;
          }
          w[SP_COLOR] = static_cast<int32_t>(static_cast<uint32_t>(alpha) << 24 |
                                             static_cast<uint32_t>(w[SP_REVERS_U] & 0xFF) << 16 |
                                             static_cast<uint32_t>(w[SP_REVERS_V] & 0xFFFF));
        }
      } else {
        w[SP_FRAME_NO] = in.ReadShort();
        w[SP_TEX_ID] = in.ReadShort();
        w[SP_TRANS_X] = in.ReadShort();
        w[SP_TRANS_Y] = in.ReadShort();
        w[SP_BLEND] = in.ReadUnsignedByte();
        const int32_t tex = w[SP_TEX_ID];
        // A colour is stored just for ids -6 to -2 and for blended pictures. For other keys
        // nothing may be read here, or the fields after it would shift.
        if ((tex >= -6 && tex <= -2) || (tex >= 0 && w[SP_BLEND] != 0)) {
          uint32_t argb = 0;
          for (int32_t i = 0; i < 4; ++i) argb = argb << 8 | static_cast<uint32_t>(in.ReadUnsignedByte());
          w[SP_COLOR] = static_cast<int32_t>(argb);
        }
        // Keys without a source position do not store one, and U and V then keep the values of an
        // earlier key.
        if (tex >= 0 || tex == TEXID_HIDELINE) {
          w[SP_U] = in.ReadShort();
          w[SP_V] = in.ReadShort();
        }
        w[SP_W] = in.ReadShort();
        w[SP_H] = in.ReadShort();
        // Cleared because the flag byte follows for pictures alone; without this a reversal would
        // carry over from the key before.
        w[SP_REVERS_U] = 0;
        w[SP_REVERS_V] = 0;
        if (tex >= 0) {
          const int32_t flags = in.ReadUnsignedByte();
          w[SP_REVERS_U] = flags & 1;
          w[SP_REVERS_V] = (flags >> 1) & 1;
        }
      }
      // Blend 1 at full alpha is treated as no blend, which also lets such a picture key qualify
      // for the plain form.
      if (((w[SP_COLOR] >> 24) & 0xFF) == 0xFF && w[SP_BLEND] == 1) w[SP_BLEND] = 0;

      t.spriteFrames.push_back(static_cast<int16_t>(w[SP_FRAME_NO]));
      std::array<int8_t, SPBUF_END> b{};
      const int32_t tex = w[SP_TEX_ID];
      b[SPBUF_TEX] = static_cast<int8_t>(tex);
      b[SPBUF_X] = static_cast<int8_t>(w[SP_TRANS_X]);
      b[SPBUF_Y] = static_cast<int8_t>(w[SP_TRANS_Y]);
      b[SPBUF_U] = static_cast<int8_t>(w[SP_U]);
      b[SPBUF_V] = static_cast<int8_t>(w[SP_V]);
      b[SPBUF_W] = static_cast<int8_t>(w[SP_W]);
      b[SPBUF_H] = static_cast<int8_t>(w[SP_H]);
      // The flag byte serves both key forms, so the extended branch below leaves it as it is.
      b[SPBUF_FLAG] = static_cast<int8_t>(w[SP_REVERS_U] << 6 | w[SP_REVERS_V] << 5 | w[SP_BLEND]);
      // A texture id of -128 would read back as the extended mark.
      const bool plain = w[SP_BLEND] == 0 && tex != TEXID_FRECT && tex != TEXID_RECT && tex != TEXID_LINE &&
                         tex != TEXID_HIDELINE && FitsSigned(tex) && tex != -128 && FitsSigned(w[SP_TRANS_X]) &&
                         FitsSigned(w[SP_TRANS_Y]) && FitsUnsigned(w[SP_U]) && FitsUnsigned(w[SP_V]) &&
                         FitsUnsigned(w[SP_W]) && FitsUnsigned(w[SP_H]);
      // A value that does not survive its byte sends the whole key to the extended table: an X of
      // 200 is beyond the signed range, while a width of 200 still fits.
      if (!plain) {
        // The extended number has two bytes in the key, so the limit is tested before the number
        // is written.
        if (extended >= MAX_EXTENDED_KEYS) {
          throw IOException(u"Seb: more than " + FormatInt(MAX_EXTENDED_KEYS) + u" extended keys");
        }
        const uint32_t argb = static_cast<uint32_t>(w[SP_COLOR]);
        b[SPBUF_TEX] = -128;
        b[SPBUF_X] = static_cast<int8_t>(extended & 0xFF);
        b[SPBUF_H] = static_cast<int8_t>((extended >> 8) & 0xFF);
        b[2] = static_cast<int8_t>(argb >> 24);
        b[3] = static_cast<int8_t>(argb >> 16);
        b[4] = static_cast<int8_t>(argb >> 8);
        b[5] = static_cast<int8_t>(argb);
        // This order must match the SPBUFEX_ positions by which Unpack reads the entry.
        for (int32_t field : {SP_TEX_ID, SP_TRANS_X, SP_TRANS_Y, SP_U, SP_V, SP_W, SP_H}) {
          t.spritesBufferEx.push_back(static_cast<int16_t>(w[static_cast<std::size_t>(field)]));
        }
        ++extended;
      }
      t.spriteBuffer.insert(t.spriteBuffer.end(), b.begin(), b.end());
    }
  }

  // Has to be set before BuildFrameRects, whose calls to Unpack read tables_ and not the
  // parameter; maxFrame_ is needed there as well.
  tables_ = built;
  maxFrame_ = frames;
  // The records a lookup builds its sprites in, one a layer, made with the
  // sheet: a sheet first drawn long after it was read allocates nothing.
  works_.assign(static_cast<std::size_t>(layers), Record{});
  BuildFrameRects(t);
  // Comes after BuildFrameRects, because frames without a stored rectangle take the one built
  // there.
  ReadChunks(in, t);
}

void Seb::BuildFrameRects(Tables& t) const {
  // The rectangles are those of the unmirrored frames; queries mirror them.
  // Each layer's keys are walked in order: a key's own frame shows the key,
  // the frames up to the next key show the key interpolated toward it (as the
  // lookup builds them), and the frames a layer does not cover show nothing.
  const int32_t layers = static_cast<int32_t>(t.layerHeads.size());
  const int32_t keys = static_cast<int32_t>(t.spriteFrames.size());
  const int16_t* frames = t.spriteFrames.data();
  auto layerEnd = [&](int32_t l) { return l + 1 < layers ? t.layerHeads[static_cast<std::size_t>(l) + 1] : keys; };
  // The work is charged per key span, as the walk below does it: keys whose
  // frames fall back within a layer walk their spans again.
  int64_t work = 0;
  for (int32_t l = 0; l < layers; ++l) {
    const int32_t head = t.layerHeads[static_cast<std::size_t>(l)], end = layerEnd(l);
    for (int32_t k = head; k < end; ++k) {
      // A key covers the frames up to the next key, the last key just its own. Keys at 0, 10 and
      // 15 with 12 frames count 10 + 2 + 0.
      const int32_t f0 = frames[k], f1 = k + 1 >= end ? f0 + 1 : frames[k + 1];
      const int32_t lo = std::max(f0, 0), hi = std::min(f1, maxFrame_);
      if (hi > lo) work += hi - lo;
    }
  }
  // Tested before the walk, so an oversized file is refused at the cost of one pass over its keys.
  if (work > MAX_LAYER_FRAMES) {
    throw IOException(u"Seb: " + FormatInt(work) + u" layer frames exceed the reader's limit");
  }

  const std::size_t count = static_cast<std::size_t>(maxFrame_);
  std::vector<int32_t> lefts(count), tops(count), rights(count), bottoms(count);
  // Marks frames that have received a first rectangle. Without it the initial zeros would pull
  // every union toward the origin.
  std::vector<uint8_t> seen(count, 0);
  Record k0{}, k1{};
  for (int32_t l = 0; l < layers; ++l) {
    const int32_t head = t.layerHeads[static_cast<std::size_t>(l)], end = layerEnd(l);
    for (int32_t k = head; k < end; ++k) {
      const int32_t f0 = frames[k];
      const bool last = k + 1 >= end;
      const int32_t f1 = last ? f0 + 1 : frames[k + 1];
      const int32_t lo = std::max(f0, 0), hi = std::min(f1, maxFrame_);
      // Also drops spans that run backwards, so the interval used as divisor below is at least 1.
      if (lo >= hi) continue;
      Unpack(k, false, 0, k0.data());
      const int32_t tex = k0[SP_TEX_ID];
      // Ids that draw nothing add nothing to the frame's rectangle.
      if (tex == TEXID_NONE || tex == TEXID_HIDELINE || tex == TEXID_HIDERECT) continue;
      // The last key spans just its own frame, so k1 is not read for it.
      if (!last) Unpack(k + 1, false, 0, k1.data());
      const int32_t interval = f1 - f0;
      for (int32_t f = lo; f < hi; ++f) {
        int32_t x = k0[SP_TRANS_X], y = k0[SP_TRANS_Y];
        if (f != f0) {
          const int32_t elapsed = f - f0;
          // The same rounding as in Build; a difference would put the rectangle a pixel away from
          // the sprite. The size is that of the earlier key.
          x += (((k1[SP_TRANS_X] - x) << 12) / interval) * elapsed / 4096;
          y += (((k1[SP_TRANS_Y] - y) << 12) / interval) * elapsed / 4096;
        }
        const std::size_t i = static_cast<std::size_t>(f);
        const int32_t r = x + k0[SP_W], b = y + k0[SP_H];
        if (!seen[i]) {
          lefts[i] = x, tops[i] = y, rights[i] = r, bottoms[i] = b;
          seen[i] = 1;
        } else {
          lefts[i] = std::min(lefts[i], x), tops[i] = std::min(tops[i], y);
          rights[i] = std::max(rights[i], r), bottoms[i] = std::max(bottoms[i], b);
        }
      }
    }
  }

  t.boundingRects.reserve(count * 4);
  Rect whole = Rect::Null;
  for (int32_t f = 0; f < maxFrame_; ++f) {
    const std::size_t i = static_cast<std::size_t>(f);
    const int32_t left = lefts[i], top = tops[i], right = rights[i], bottom = bottoms[i];
    const int32_t w = right - left, h = bottom - top;
    // Four signed bytes a frame when they fit. A left of -128 is the mark of the long form, so a
    // true -128 goes there too, as does a width of 200.
    if (FitsSigned(left) && left != -128 && FitsSigned(top) && FitsSigned(w) && FitsSigned(h)) {
      for (int32_t v : {left, top, w, h}) t.boundingRects.push_back(static_cast<int8_t>(v));
    } else {
      // The index takes the three bytes after the mark: every frame fits.
      const int32_t index = static_cast<int32_t>(t.boundingRectsEx.size() / 4);
      t.boundingRects.push_back(-128);
      t.boundingRects.push_back(static_cast<int8_t>(index & 0xFF));
      t.boundingRects.push_back(static_cast<int8_t>((index >> 8) & 0xFF));
      t.boundingRects.push_back(static_cast<int8_t>((index >> 16) & 0xFF));
      for (int32_t v : {left, top, w, h}) t.boundingRectsEx.push_back(static_cast<int16_t>(v));
    }
    // Read back from the packed form, so the whole rectangle is made of the values that queries
    // get.
    const Rect r = UnpackFrameRect(f);
    if (whole.IsEmpty()) {
      whole = r;
    } else {
      const int32_t x0 = std::min(whole.X, r.X), y0 = std::min(whole.Y, r.Y);
      const int32_t x1 = std::max(whole.Right(), r.Right()), y1 = std::max(whole.Bottom(), r.Bottom());
      whole = Rect(x0, y0, x1 - x0, y1 - y0);
    }
  }
  // When no frame gave an area, zeros are packed instead of the fields of Rect::Null.
  if (whole.IsEmpty()) whole = Rect(0, 0, 0, 0);
  // Cuts a value to its 16 bits, so that a negative X or Y does not spread its sign over the
  // neighbouring fields: -5 becomes 0xFFFB.
  auto u16 = [](int32_t v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
  t.boundingRect =
      static_cast<int64_t>(u16(whole.X) << 48 | u16(whole.Y) << 32 | u16(whole.Width) << 16 | u16(whole.Height));
}

// Reads chunks up to the end of the stream, each a four-byte big-endian length followed by a
// payload that begins with a four-byte tag.
void Seb::ReadChunks(InputStream& in, Tables& t) const {
  // The last "RECT" chunk holds; the frame table is built once, after the
  // chunks, from its rectangles.
  std::vector<Rect> rects;
  bool anyRects = false;
  for (;;) {
    const int32_t b0 = in.Read();
    // The stream may end here, between chunks; an end inside the length is an error.
    if (b0 < 0) break;
    uint32_t length = static_cast<uint32_t>(b0);
    for (int32_t i = 0; i < 3; ++i) {
      const int32_t b = in.Read();
      if (b < 0) throw EOFException(u"request[4] read[" + FormatInt(i + 1) + u"]");
      length = length << 8 | static_cast<uint32_t>(b);
    }
    const int32_t size = static_cast<int32_t>(length);
    // A length with its top bit set turns negative in the cast and is refused before the payload
    // is read.
    if (size < 0) throw IOException(u"Seb: negative chunk length " + FormatInt(size));
    // The payload is taken whole, so after an unknown tag the stream already stands at the next
    // chunk.
    const ByteArray payload = util::StreamUtil::Read(in, size);
    ByteArrayInputStream body(payload);
    DataInputStream chunk(body);
    std::array<uint8_t, 4> tag{};
    for (uint8_t& c : tag) c = static_cast<uint8_t>(chunk.ReadByte());
    if (tag != std::array<uint8_t, 4>{'R', 'E', 'C', 'T'}) continue;
    const int32_t count = chunk.ReadShort();
    // Eight bytes are the four shorts of one rectangle; the count is checked against the payload,
    // not the file.
    CheckCount(body, count, 8, u"rectangle");
    rects.clear();
    rects.reserve(static_cast<std::size_t>(std::min(count, maxFrame_)));
    for (int32_t i = 0; i < count; ++i) {
      const int32_t x = chunk.ReadShort(), y = chunk.ReadShort();
      const int32_t w = chunk.ReadShort(), h = chunk.ReadShort();
      // Rectangles beyond the frame count are read and dropped.
      if (i < maxFrame_) rects.emplace_back(x, y, w, h);
    }
    anyRects = true;
  }
  if (!anyRects) return;
  t.pixelBoundingRects.clear();
  t.pixelBoundingRects.reserve(static_cast<std::size_t>(maxFrame_));
  for (int32_t f = 0; f < maxFrame_; ++f) {
    // With 10 frames and 4 stored rectangles, frames 4 to 9 take their built frame rectangles, so
    // the table has an entry for each frame.
    t.pixelBoundingRects.push_back(f < static_cast<int32_t>(rects.size()) ? rects[static_cast<std::size_t>(f)]
                                                                          : UnpackFrameRect(f));
  }
  t.hasPixelRects = true;
}

}  // namespace ardel::stage::ui
