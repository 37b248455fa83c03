// Reading, looking up and placing the parts of block-optimised pictures.
#include "framework/graphics/BlockPicture.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Image.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"

namespace ardel::stage::ui {

namespace {

using util::StreamUtil;

// Decodes an option file into packed tables, then turns a draw request into clipped draws of
// single parts. Read gathers the parts cell by cell, packs them into a byte or a short table and
// builds an access table with pass_ slots per cell. PlaceParts finds the cell for a source
// rectangle, fetches its parts through EntryPart and GetOptimize, and Place clips each one for the
// callback. Lookups fill the shared arrays part_ and rect_, so a result must be used before the
// next lookup, even though the methods are const.
constexpr const char* DAMAGED = "damaged option file";

int32_t UnsignedByte(java::io::InputStream& s) { return StreamUtil::ReadByte(s) & 0xFF; }

// Counts are signed bytes, so a cell holds 0 to 127 parts; zero is a valid, empty cell.
int32_t PartCount(java::io::InputStream& s) {
  int32_t c = StreamUtil::ReadByte(s);
  if (c < 0) throw IOException(DAMAGED);
  return c;
}

}  // namespace

// The list is kept as a raw pointer and consulted at draw time, so it must outlive this object. A
// throw can leave the members half updated; LoadOptimize reads into a fresh table and drops it in
// that case.
void BlockPicture::Read(java::io::InputStream& stream, const std::vector<std::shared_ptr<Image>>* images) {
  images_ = images;
  seb_.clear(), sebEx_.clear();
  std::vector<std::array<int16_t, OPT_END>> parts;
  std::vector<int32_t> cellStart;  // first part of each cell, plus the end
  // The value is signed: byte 0xFF arrives as -1 and selects sprite form, so a block is at most
  // 254 wide.
  int32_t first = StreamUtil::ReadByte(stream);
  // Starting at 1 makes Pass() nonzero after a read even when no cell has parts, and HasOptimize
  // tests just that.
  pass_ = 1;
  if (first == -1) {
    blockWidth_ = -1, blockHeight_ = -1;
    int32_t n = StreamUtil::ReadByte(stream);
    if (n < 0) throw IOException(DAMAGED);
    widthNum_ = n, heightNum_ = 1;
    std::vector<std::array<int32_t, 4>> ext;
    seb_.assign(static_cast<std::size_t>(n) * OPTSEB_END, 0);
    for (int32_t i = 0; i < n; ++i) {
      int32_t c = PartCount(stream);
      std::array<int32_t, 4> r{};
      for (int32_t& v : r) v = UnsignedByte(stream);
      cellStart.push_back(static_cast<int32_t>(parts.size()));
      for (int32_t k = 0; k < c; ++k) {
        std::array<int16_t, OPT_END> p{};
        for (int16_t& v : p) v = StreamUtil::ReadShort(stream);
        parts.push_back(p);
      }
      pass_ = std::max(pass_, c);
      std::size_t at = static_cast<std::size_t>(i) * OPTSEB_END;
      // 255 in the first byte of a seb_ row is a marker, so a rectangle whose U really is 255
      // can't be stored there. It goes to ext and the row keeps its index: a first such rectangle
      // (255, 10, 16, 16) leaves 255, 0 in seb_, which GetOptimizeSeb follows into sebEx_.
      if (r[0] == 255) {
        seb_[at] = 255;
        seb_[at + 1] = static_cast<uint8_t>(ext.size());
        if (ext.size() > 255) throw IOException(DAMAGED);
        ext.push_back(r);
      } else {
        for (int32_t j = 0; j < 4; ++j) seb_[at + static_cast<std::size_t>(j)] = static_cast<uint8_t>(r[j]);
      }
    }
    for (const auto& r : ext) {
      for (int32_t v : r) sebEx_.push_back(static_cast<int16_t>(v));
    }
  } else {
    blockWidth_ = static_cast<int16_t>(first & 0xFF);
    blockHeight_ = static_cast<int16_t>(UnsignedByte(stream));
    widthNum_ = StreamUtil::ReadByte(stream);
    heightNum_ = StreamUtil::ReadByte(stream);
    // Zero block sizes must be refused because PlaceParts divides by them.
    if (blockWidth_ == 0 || blockHeight_ == 0 || widthNum_ < 0 || heightNum_ < 0) throw IOException(DAMAGED);
    for (int32_t cell = 0; cell < widthNum_ * heightNum_; ++cell) {
      int32_t c = PartCount(stream);
      cellStart.push_back(static_cast<int32_t>(parts.size()));
      for (int32_t k = 0; k < c; ++k) {
        std::array<int16_t, OPT_END> p{};
        for (int16_t& v : p) v = StreamUtil::ReadShort(stream);
        parts.push_back(p);
      }
      pass_ = std::max(pass_, c);
    }
  }
  // The closing entry lets cell c span cellStart[c] to cellStart[c + 1], the last cell included.
  // Part counts 1, 3, 2 give 0, 1, 4, 6 and pass_ 3.
  cellStart.push_back(static_cast<int32_t>(parts.size()));

  // Tables: each part into the byte table when it fits, else the short one.
  const std::size_t cells = cellStart.size() - 1;
  std::vector<int8_t> bytes;
  std::vector<int16_t> shorts;
  // Part k of a cell sits at cell * pass_ + k, and 0xFFFF marks slots a shorter cell leaves
  // unused. Counts 1, 3, 2 make 9 slots, of which 1, 2 and 8 stay empty.
  std::vector<uint16_t> full(cells * static_cast<std::size_t>(pass_), 0xFFFF);
  int32_t largest = -1;
  for (std::size_t cell = 0; cell < cells; ++cell) {
    for (int32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i) {
      const auto& p = parts[static_cast<std::size_t>(i)];
      // REF is kept signed so that -1 survives, the other six as unsigned bytes. One value out of
      // range, such as X = -3 or SRCX = 256, sends the whole part to the short table.
      bool small = p[OPT_REF] >= -128 && p[OPT_REF] <= 127;
      for (int32_t j = 1; j < OPT_END && small; ++j) small = p[j] >= 0 && p[j] <= 255;
      int32_t index;
      uint16_t entry;
      if (small) {
        index = static_cast<int32_t>(bytes.size() / OPT_END);
        for (int16_t v : p) bytes.push_back(static_cast<int8_t>(v));
        entry = static_cast<uint16_t>(index);
      } else {
        index = static_cast<int32_t>(shorts.size() / OPT_END);
        shorts.insert(shorts.end(), p.begin(), p.end());
        // Bit 15 names the table: index 5 is 0x0005 for the byte table and 0x8005 for the short
        // one.
        entry = static_cast<uint16_t>(index | 0x8000);
      }
      if (index > 0x7FFF) throw IOException(DAMAGED);
      largest = std::max(largest, index);
      full[cell * static_cast<std::size_t>(pass_) + static_cast<std::size_t>(i - cellStart[cell])] = entry;
    }
  }
  access_.clear(), accessL_.clear();
  // The one-byte form has 7 index bits and uses bit 7 for the table. The limit is 126 because
  // short part 127 would become 0xFF, the empty mark. EntryPart chooses by whether access_ is
  // empty, so access_ must stay empty when accessL_ is used.
  if (largest <= 126) {
    access_.reserve(full.size());
    for (uint16_t e : full) {
      if (e == 0xFFFF) {
        access_.push_back(static_cast<int8_t>(0xFF));
      } else {
        access_.push_back(static_cast<int8_t>((e & 0x8000) ? ((e & 0x7F) | 0x80) : (e & 0x7F)));
      }
    }
  } else {
    accessL_ = std::move(full);
  }
  bytes_ = std::move(bytes);
  shorts_ = std::move(shorts);
}

const int32_t* BlockPicture::GetOptimize(int32_t type, int32_t index) const {
  if (type == 0) {
    for (int32_t j = 0; j < OPT_END; ++j) {
      // A stored 200 sits in the table as -56 and the mask brings it back. at() throws for an
      // index past the table.
      int8_t v = bytes_.at(static_cast<std::size_t>(index) * OPT_END + static_cast<std::size_t>(j));
      part_[static_cast<std::size_t>(j)] = j == OPT_REF ? v : (v & 0xFF);
    }
  } else {
    for (int32_t j = 0; j < OPT_END; ++j) {
      part_[static_cast<std::size_t>(j)] =
          shorts_.at(static_cast<std::size_t>(index) * OPT_END + static_cast<std::size_t>(j));
    }
  }
  return part_.data();
}

// The argument's type decides the decoding: int8_t has 7 index bits, int16_t has 15. Passing a
// plain int would not select either, so EntryPart keeps the exact types.
const int32_t* BlockPicture::GetOptimize(int8_t access) const {
  return GetOptimize((access & 0x80) ? 1 : 0, access & 0x7F);
}

const int32_t* BlockPicture::GetOptimize(int16_t access) const {
  return GetOptimize((access & 0x8000) ? 1 : 0, access & 0x7FFF);
}

const int32_t* BlockPicture::EntryPart(int32_t cell, int32_t k) const {
  std::size_t at = static_cast<std::size_t>(cell) * static_cast<std::size_t>(pass_) + static_cast<std::size_t>(k);
  if (!access_.empty()) {
    if (at >= access_.size() || access_[at] == static_cast<int8_t>(0xFF)) return nullptr;
    return GetOptimize(access_[at]);
  }
  if (at >= accessL_.size() || accessL_[at] == 0xFFFF) return nullptr;
  return GetOptimize(static_cast<int16_t>(accessL_[at]));
}

const int32_t* BlockPicture::GetOptimize(int32_t bx, int32_t by, int32_t passIndex) const {
  // Each axis needs its own check: with 4 blocks across, block (5, 0) would otherwise read block
  // (1, 1).
  if (bx < 0 || by < 0 || bx >= widthNum_ || by >= heightNum_ || passIndex < 0 || passIndex >= pass_) return nullptr;
  return EntryPart(by * widthNum_ + bx, passIndex);
}

const int32_t* BlockPicture::GetOptimizeSeb(int32_t index) const {
  std::size_t at = static_cast<std::size_t>(index) * OPTSEB_END;
  if (index < 0 || at >= seb_.size()) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  if (seb_[at] == 255) {
    std::size_t ex = static_cast<std::size_t>(seb_[at + 1]) * OPTSEB_END;
    for (std::size_t j = 0; j < 4; ++j) rect_[j] = sebEx_.at(ex + j);
  } else {
    for (std::size_t j = 0; j < 4; ++j) rect_[j] = seb_[at + j];
  }
  return rect_.data();
}

void BlockPicture::PlaceParts(Image* self, float dx, float dy, float width, float height, float sx, float sy,
                              float swidth, float sheight, int32_t standardWidth, int32_t standardHeight,
                              const std::function<void(const PartDraw&)>& draw) const {
  if (pass_ < 1 || swidth == 0 || sheight == 0) return;
  const float kx = width / swidth, ky = height / sheight;
  if (SpriteForm()) {
    for (int32_t i = 0; i < SebCount(); ++i) {
      const int32_t* r = GetOptimizeSeb(i);
      // Sprite form needs an exact match of position and size. Without one nothing is drawn, and
      // of equal rectangles the first wins.
      if (r[0] != sx || r[1] != sy || r[2] != swidth || r[3] != sheight) continue;
      for (int32_t k = 0; k < pass_; ++k) {
        const int32_t* part = EntryPart(i, k);
        if (part) Place(self, part, dx, dy, width, height, swidth, sheight, -part[OPT_X], -part[OPT_Y], kx, ky, draw);
      }
      return;
    }
    return;
  }
  if (standardWidth >= 1) {
    // Rescales the request from standard to real pixels, truncating to whole ones. A real width of
    // 512 against a standard 1024 gives f = 0.5, so sx 101 becomes 50.
    float f = static_cast<float>(blockWidth_ * widthNum_) / static_cast<float>(standardWidth);
    sx = static_cast<float>(static_cast<int32_t>(f * sx));
    swidth = static_cast<float>(static_cast<int32_t>(swidth * f));
  }
  if (standardHeight >= 1) {
    float f = static_cast<float>(blockHeight_ * heightNum_) / static_cast<float>(standardHeight);
    sy = static_cast<float>(static_cast<int32_t>(f * sy));
    sheight = static_cast<float>(static_cast<int32_t>(sheight * f));
  }
  // Truncation can turn a size of 1 into 0, which would then be a divisor below.
  if (swidth == 0 || sheight == 0) return;
  const int32_t bx = static_cast<int32_t>(sx) / blockWidth_, by = static_cast<int32_t>(sy) / blockHeight_;
  // The sign is tested on sx itself because division truncates toward zero: -5 / 64 is block 0.
  if (sx < 0 || sy < 0 || bx >= widthNum_ || by >= heightNum_) return;
  const float skx = width / swidth, sky = height / sheight;
  for (int32_t k = 0; k < pass_; ++k) {
    const int32_t* part = GetOptimize(bx, by, k);
    if (!part) continue;
    // Source origin measured inside the part: sx 70 with 64-wide blocks and X = 4 gives 70 - 64 -
    // 4 = 2.
    float ox = sx - static_cast<float>(bx * blockWidth_) - static_cast<float>(part[OPT_X]);
    float oy = sy - static_cast<float>(by * blockHeight_) - static_cast<float>(part[OPT_Y]);
    Place(self, part, dx, dy, width, height, swidth, sheight, ox, oy, skx, sky, draw);
  }
}

void BlockPicture::Place(Image* self, const int32_t* part, float dx, float dy, float width, float height, float swidth,
                         float sheight, float ox, float oy, float kx, float ky,
                         const std::function<void(const PartDraw&)>& draw) const {
  Image* picture = nullptr;
  int32_t ref = part[OPT_REF];
  if (ref == -1) {
    picture = self;
  } else if (images_ && ref >= 0 && ref < static_cast<int32_t>(images_->size())) {
    picture = (*images_)[static_cast<std::size_t>(ref)].get();
  }
  if (!picture) return;
  PartDraw d{picture, 0, 0, swidth, sheight, dx, dy, dx + width, dy + height};
  const float srcW = static_cast<float>(part[OPT_SRCW]), srcH = static_cast<float>(part[OPT_SRCH]);
  // Trims the source to the part and moves the destination edge by the same amount, scaled. With
  // kx 2, ox -3, a source width of 16 and a part width of 10, left moves in by 6 and the width
  // drops to 13; then right moves in by 6 and the width to 10. ox may be zeroed only after both
  // uses.
  if (ox < 0) d.left += kx * -ox, d.srcW += ox, ox = 0;
  if (d.srcW + ox > srcW) d.right -= kx * (d.srcW + ox - srcW), d.srcW = srcW - ox;
  if (oy < 0) d.top += ky * -oy, d.srcH += oy, oy = 0;
  if (d.srcH + oy > srcH) d.bottom -= ky * (d.srcH + oy - srcH), d.srcH = srcH - oy;
  d.srcX = static_cast<float>(part[OPT_SRCX]) + ox;
  d.srcY = static_cast<float>(part[OPT_SRCY]) + oy;
  draw(d);
}

void Image::LoadOptimize(const ByteArray& data, const std::vector<std::shared_ptr<Image>>* images) {
  if (data.IsNull()) return;
  java::io::ByteArrayInputStream stream(data);
  auto table = std::make_shared<BlockPicture>();
  try {
    table->Read(stream, images);
  } catch (...) {
    stream.Close();
    throw;
  }
  stream.Close();
  // Reached only after a complete read, so a failed load keeps the previous table.
  optimize_ = std::move(table);
}

bool Image::HasOptimize() const { return optimize_ && optimize_->Pass() != 0; }

}  // namespace ardel::stage::ui
