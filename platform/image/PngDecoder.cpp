#include "platform/image/PngDecoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/image/DecodeBudget.h"

namespace ardel::platform {

using stage::ui::ImageFormatException;
using stage::ui::RgbaPixels;

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// What libpng may take before the picture's size is known and accepted.
constexpr std::size_t kPngHeaderBudget = std::size_t{1} << 20;

// What the rows still to read may take of the file: twice their size, a few
// bytes a row (a flush of the compressed stream), the stream's end and one
// read ahead of libpng.
std::size_t PngRowsAllowance(std::size_t rowsLeft, std::size_t fileRowBytes) {
  return rowsLeft * (2 * (1 + fileRowBytes) + 8) + PNG_IDAT_READ_SIZE + 1024;
}

// One decode's libpng state and where libpng reports a fault. libpng reports
// by calling PngFailed, which jumps back to the setjmp of the step that is
// running (the functions below that return bool); only libpng's own C frames
// and the plain callbacks of this file lie between, so the jump skips no
// destructor. The steps then return false and the caller throws.
struct PngRead {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t at = 0;
  std::size_t limit = SIZE_MAX;  // the end of what libpng may read now
  char reason[160] = {};
  std::jmp_buf jump;

  PngRead(const uint8_t* bytes, std::size_t length) : data(bytes), size(length) {}
  ~PngRead() {
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
  PngRead(const PngRead&) = delete;
  PngRead& operator=(const PngRead&) = delete;
};

[[noreturn]] void PngFailed(png_structp png, png_const_charp message) {
  auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(read->reason, sizeof read->reason, "%s", message ? message : "unknown error");
  std::longjmp(read->jump, 1);
}

// A warning (an ancillary chunk's bad checksum, say) changes nothing the
// picture shows, and libpng's own handler would print it.
void PngWarned(png_structp, png_const_charp) {}

void PngReadBytes(png_structp png, png_bytep out, std::size_t length) {
  auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
  if (length > read->size - read->at) png_error(png, "the data ends inside the picture");
  if (length > read->limit - read->at) png_error(png, "more picture data than its rows hold");
  std::memcpy(out, read->data + read->at, length);
  read->at += length;
}

png_voidp PngAllocate(png_structp, png_alloc_size_t size) { return DecodeBudgetMalloc(size); }

void PngRelease(png_structp, png_voidp p) { DecodeBudgetFree(p); }

bool CreatePngReader(PngRead& read) {
  if (setjmp(read.jump)) return false;
  read.png =
      png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &read, PngFailed, PngWarned, nullptr, PngAllocate, PngRelease);
  if (!read.png) {
    std::snprintf(read.reason, sizeof read.reason, "out of memory");
    return false;
  }
  read.info = png_create_info_struct(read.png);
  if (!read.info) {
    std::snprintf(read.reason, sizeof read.reason, "out of memory");
    return false;
  }
  png_set_read_fn(read.png, &read, PngReadBytes);
  // The pixels need only IHDR, PLTE, tRNS, IDAT and IEND: every other chunk
  // (texts, colour profiles, times) is skipped unread, so none of them can
  // stop a picture from showing or change how it shows.
  png_set_keep_unknown_chunks(read.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  // What libpng would otherwise let pass with a warning is damage to the
  // picture itself: more data than its rows hold, bytes after the end of the
  // compressed stream, a transparency chunk that does not fit the picture.
  png_set_benign_errors(read.png, 0);
  // Every chunk's checksum already covers the compressed data; the stream's
  // own check value would only have zlib go over every byte it inflated once more.
  png_set_option(read.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  return true;
}

// Reads the signature and the chunks up to the first picture data.
bool ReadPngHeader(PngRead& read) {
  if (setjmp(read.jump)) return false;
  png_read_info(read.png, read.info);
  return true;
}

// Reads every row, pass by pass, into `rows` (h of them). After the picture's
// last row libpng inflates whatever is left of its data before calling it too
// much, and a small file of compressed zeros takes it seconds to minutes: so
// each row may read only what the rows still to come could take.
void ReadPngRowsWithinAllowance(PngRead& read, png_bytepp rows, uint32_t h, int passes, std::size_t fileRowBytes) {
  std::size_t rowsLeft = static_cast<std::size_t>(passes) * h;
  for (int pass = 0; pass < passes; ++pass) {
    for (uint32_t y = 0; y < h; ++y, --rowsLeft) {
      read.limit = read.at + std::min(read.size - read.at, PngRowsAllowance(rowsLeft, fileRowBytes));
      png_read_row(read.png, rows[y], nullptr);
    }
  }
  read.limit = SIZE_MAX;
}

// Asks for 8-bit RGBA rows whatever the file's kind and reads every row into
// `rows` (each rowBytes long).
bool ReadPngRows(PngRead& read, png_bytepp rows, std::size_t rowBytes) {
  if (setjmp(read.jump)) return false;
  png_structp png = read.png;
  png_infop info = read.info;
  const int depth = png_get_bit_depth(png, info);
  const int type = png_get_color_type(png, info);
  const bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (keyed) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  if ((type & PNG_COLOR_MASK_ALPHA) == 0 && !keyed) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const std::size_t fileRowBytes = png_get_rowbytes(png, info);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row layout");
  ReadPngRowsWithinAllowance(read, rows, png_get_image_height(png, info), passes, fileRowBytes);
  return true;
}

// Reads the end of the picture data and the chunks up to the end marker.
bool ReadPngEnd(PngRead& read) {
  if (setjmp(read.jump)) return false;
  png_read_end(read.png, nullptr);
  return true;
}

[[noreturn]] void PngDecodeFailed(const PngRead& read) {
  throw ImageFormatException(std::string("image data could not be decoded: ") + read.reason);
}

}  // namespace

bool HasPngSignature(const ByteArray& bytes) {
  return bytes.Length() >= 8 && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

RgbaPixels DecodePng(const ByteArray& bytes) {
  // The header alone tells the size; the rows are read only for a size we accept.
  DecodeBudget budget{kPngHeaderBudget};
  DecodeBudgetScope scope(&budget);
  PngRead read(bytes.data(), static_cast<std::size_t>(bytes.Length()));
  if (!CreatePngReader(read) || !ReadPngHeader(read)) PngDecodeFailed(read);
  const int64_t w = png_get_image_width(read.png, read.info);
  const int64_t h = png_get_image_height(read.png, read.info);
  if (!WithinPictureLimits(w, h)) {
    throw ImageFormatException("image size " + std::to_string(w) + " x " + std::to_string(h) +
                               " is beyond the accepted limits");
  }

  RgbaPixels result;
  result.width = static_cast<int32_t>(w);
  result.height = static_cast<int32_t>(h);
  const std::size_t rowBytes = static_cast<std::size_t>(w) * RgbaPixels::BYTES_PER_PIXEL;
  result.data = ByteArray(static_cast<int32_t>(rowBytes * static_cast<std::size_t>(h)));
  std::vector<png_bytep> rows(static_cast<std::size_t>(h));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = result.data.data() + y * rowBytes;

  budget.left += DecodeBudgetFor(result.width, result.height, bytes.Length()) - kPngHeaderBudget;
  if (!ReadPngRows(read, rows.data(), rowBytes)) PngDecodeFailed(read);
  if (!ReadPngEnd(read)) PngDecodeFailed(read);
  return result;
}

}  // namespace ardel::platform
