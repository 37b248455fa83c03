// The sprite lookup of a Seb: finding a layer's key at a frame, interpolating
// the offset between two keys, mirroring, and the small per-layer cache.
// Records are rebuilt into reused arrays: no allocation per lookup.
#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/services/CommonFrameService.h"

namespace ardel::stage::ui {

namespace {

// A thread's scratch arrays, shared by every Seb looked up on that thread.
struct WorkStaticValue {
  // A record per layer for GetSpriteLocal, which overwrites them on its next call for the same
  // layer number, whichever Seb it serves.
  std::vector<std::array<int32_t, Seb::SP_END>> works_;
  std::vector<int32_t*> result_;
  // The two keys on either side of a frame, unpacked by Build while it interpolates; nothing in
  // them is kept from one Build to the next.
  std::array<int32_t, Seb::SP_END> getSprite_sp1{};
  std::array<int32_t, Seb::SP_END> getSprite_sp2{};
};

// thread_local gives each thread its own arrays on first use, so the local lookups need no lock
// against other threads.
WorkStaticValue& ThreadWork() {
  thread_local WorkStaticValue value;
  return value;
}

}  // namespace

const Seb::Tables& Seb::Table() const {
  if (!tables_) throw NullReferenceException("the Seb has no data (disposed or never read)");
  return *tables_;
}

// Without data this gives 0 where Table() throws, so GetSprites returns an empty array for a
// disposed Seb.
int32_t Seb::GetLayersNum() const { return tables_ ? static_cast<int32_t>(tables_->layerHeads.size()) : 0; }

// A Seb without data fails with NullReferenceException in Table(), before the layer number is
// tested.
void Seb::CheckLayer(int32_t lineNo) const {
  const Tables& t = Table();
  if (lineNo < 0 || lineNo >= static_cast<int32_t>(t.layerHeads.size())) {
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  }
}

// Expands one packed key into a full record, then mirrors it. It reads tables_ unchecked, so the
// caller must have made sure that there is data and that the key exists. A plain key stores no
// colour: out[SP_COLOR] then keeps the value it had on entry.
void Seb::Unpack(int32_t key, bool mirrored, uint8_t flip, int32_t* out) const {
  const Tables& t = *tables_;
  const int8_t* b = &t.spriteBuffer[static_cast<std::size_t>(key) * SPBUF_END];
  out[SP_FRAME_NO] = t.spriteFrames[static_cast<std::size_t>(key)];
  // A texture byte of -128 marks an extended key, whose fields lie in spritesBufferEx. Its number
  // is split over the X byte (low) and the H byte (high): entry 300 is stored as 0x2C and 0x01 and
  // read as 44 + 256. The unsigned casts keep a low byte above 127 from turning the index
  // negative.
  if (b[SPBUF_TEX] == -128) {
    const std::size_t index =
        static_cast<uint8_t>(b[SPBUF_X]) | static_cast<std::size_t>(static_cast<uint8_t>(b[SPBUF_H])) << 8;
    const int16_t* e = &t.spritesBufferEx[index * SPBUFEX_END];
    out[SP_COLOR] = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(b[2])) << 24 |
                                         static_cast<uint32_t>(static_cast<uint8_t>(b[3])) << 16 |
                                         static_cast<uint32_t>(static_cast<uint8_t>(b[4])) << 8 |
                                         static_cast<uint32_t>(static_cast<uint8_t>(b[5])));
    out[SP_TEX_ID] = e[SPBUFEX_TEX];
    out[SP_TRANS_X] = e[SPBUFEX_X];
    out[SP_TRANS_Y] = e[SPBUFEX_Y];
    out[SP_U] = e[SPBUFEX_U];
    out[SP_V] = e[SPBUFEX_V];
    out[SP_W] = e[SPBUFEX_W];
    out[SP_H] = e[SPBUFEX_H];
  } else {
    out[SP_TEX_ID] = b[SPBUF_TEX];
    // Offsets are signed bytes, while source position and size are unsigned: the byte 0xC8 is -56
    // as an X and 200 as a width.
    out[SP_TRANS_X] = b[SPBUF_X];
    out[SP_TRANS_Y] = b[SPBUF_Y];
    out[SP_U] = static_cast<uint8_t>(b[SPBUF_U]);
    out[SP_V] = static_cast<uint8_t>(b[SPBUF_V]);
    out[SP_W] = static_cast<uint8_t>(b[SPBUF_W]);
    out[SP_H] = static_cast<uint8_t>(b[SPBUF_H]);
  }
  // The low four bits hold the blend, bit 5 the vertical and bit 6 the horizontal reversal: 0x43
  // is blend 3, reversed left-right.
  const int32_t flags = static_cast<uint8_t>(b[SPBUF_FLAG]);
  out[SP_BLEND] = flags & 0x0F;
  out[SP_REVERS_U] = (flags >> 6) & 1;
  out[SP_REVERS_V] = (flags >> 5) & 1;
  const bool hideLine = out[SP_TEX_ID] == TEXID_HIDELINE;
  // A mirrored frame and a horizontal flip cancel each other, so the record changes only when
  // exactly one of them is set.
  if (mirrored != ((flip & 2) != 0)) {
    out[SP_REVERS_U] ^= 1;
    if (hideLine) {
      // For a hide line U and W change sign together with X, and the offset is not shifted by the
      // width.
      out[SP_TRANS_X] = -out[SP_TRANS_X];
      out[SP_U] = -out[SP_U];
      out[SP_W] = -out[SP_W];
    } else {
      // Mirrors the sprite about x = 0: one 10 wide at 3 covers 3 to 13 and moves to -13, covering
      // -13 to -3. The half width is rounded down before it is doubled, so an odd width counts as
      // one less.
      out[SP_TRANS_X] = -2 * (static_cast<int16_t>(out[SP_W]) / 2) - out[SP_TRANS_X];
    }
  }
  if ((flip & 1) != 0) {
    out[SP_REVERS_V] ^= 1;
    if (hideLine) {
      out[SP_TRANS_Y] = -out[SP_TRANS_Y];
      out[SP_V] = -out[SP_V];
      out[SP_H] = -out[SP_H];
    } else {
      out[SP_TRANS_Y] = -2 * (static_cast<int16_t>(out[SP_H]) / 2) - out[SP_TRANS_Y];
    }
  }
}

// Fills `out` with what the layer shows at the frame. False means that the layer has no keys or
// that the frame lies before its first or after its last key; `out` is then untouched, which
// GetSprite relies on. The layer number must be valid.
bool Seb::Build(int32_t frameNo, int32_t lineNo, int32_t* out, uint8_t flip) const {
  const Tables& t = *tables_;
  // Frame numbers from FLIP_FRAME up ask for the mirrored sprite: FLIP_FRAME + 5 is frame 5
  // mirrored.
  const int32_t f = frameNo % FLIP_FRAME;
  const bool mirrored = frameNo >= FLIP_FRAME;
  const int32_t layers = static_cast<int32_t>(t.layerHeads.size());
  const int32_t head = t.layerHeads[static_cast<std::size_t>(lineNo)];
  // The keys of all layers lie in one array, so a layer ends where the next one begins and the
  // last layer ends with the array.
  const int32_t end = lineNo + 1 < layers ? t.layerHeads[static_cast<std::size_t>(lineNo) + 1]
                                          : static_cast<int32_t>(t.spriteFrames.size());
  if (head >= end) return false;
  const int16_t* frames = t.spriteFrames.data();
  if (f < frames[head] || f > frames[end - 1]) return false;

  int32_t first = head, last = end - 1;
  // Halves the range while frames[first] stays at or below f. With keys at 0, 10, 20, 30, 40 and f
  // = 25 it ends at first = 2, and the scan below stops at 30, the key after it.
  if (f >= 2) {
    while (last - first >= 2) {
      const int32_t middle = first + (last - first) / 2;
      if (frames[middle] == f) {
        first = middle;
        break;
      }
      if (frames[middle] < f) {
        first = middle;
      } else {
        last = middle;
      }
    }
  }
  for (int32_t i = first; i < end; ++i) {
    if (frames[i] == f) {
      Unpack(i, mirrored, flip, out);
      return true;
    }
    if (frames[i] > f) {
      WorkStaticValue& scratch = ThreadWork();
      int32_t* sp1 = scratch.getSprite_sp1.data();
      int32_t* sp2 = scratch.getSprite_sp2.data();
      // Key i - 1 belongs to the same layer and lies before f, because the scan starts at a key
      // not after f and an equal one has returned. The interval is therefore never zero.
      Unpack(i - 1, mirrored, flip, sp1);
      Unpack(i, mirrored, flip, sp2);
      // Everything but the offset comes from the earlier key; texture, size and blend change only
      // when the next key's frame is reached.
      std::copy(sp1, sp1 + SP_END, out);
      out[SP_FRAME_NO] = f;
      const int32_t interval = frames[i] - frames[i - 1];
      const int32_t elapsed = f - frames[i - 1];
      for (int32_t field : {SP_TRANS_X, SP_TRANS_Y}) {
        const int32_t v0 = sp1[field], v1 = sp2[field];
        // Fixed point with 12 fraction bits: from 0 to 10 over 4 frames the step is 10240, and
        // after 1 frame 10240 / 4096 gives 2. BuildFrameRects repeats this arithmetic and must
        // round the same way.
        out[field] = v0 + (((v1 - v0) << 12) / interval) * elapsed / 4096;
      }
      return true;
    }
  }
  return false;
}

std::vector<Seb::Record>& Seb::Works() {
  const std::size_t layers = static_cast<std::size_t>(GetLayersNum());
  if (works_.size() < layers) works_.resize(layers);
  return works_;
}

// Returns a record owned by the Seb, or nullptr when the layer shows nothing. Without a cache the
// next lookup of the same layer overwrites it; with one it lasts until its slot is reused.
int32_t* Seb::GetSprite(int32_t frameNo, int32_t lineNo) {
  CheckLayer(lineNo);
  if (cacheSize_ <= 0) {
    int32_t* rec = Works()[static_cast<std::size_t>(lineNo)].data();
    if (!Build(frameNo, lineNo, rec, flip_)) return nullptr;
    // Turns the picture over in place: the offset is left alone, unlike the mirroring in Unpack. A
    // cached record already has this applied, so a hit must not repeat it.
    if (flipPictures_) rec[SP_REVERS_U] ^= 1;
    return rec;
  }
  // Slot s of layer l is position s * layers + l; slot 0 is the most recent.
  const std::size_t layers = static_cast<std::size_t>(GetLayersNum());
  const std::size_t l = static_cast<std::size_t>(lineNo);
  auto position = [&](int32_t s) { return static_cast<std::size_t>(s) * layers + l; };
  // Only the pool numbers move, not the records: 4, 7, 9 with s = 2 becomes 9, 4, 7. Pointers
  // handed out earlier still point at their own records.
  auto moveToFront = [&](int32_t s) {
    const int32_t taken = cacheSlots_[position(s)];
    for (int32_t k = s; k > 0; --k) cacheSlots_[position(k)] = cacheSlots_[position(k - 1)];
    cacheSlots_[position(0)] = taken;
    return taken;
  };
  for (int32_t s = 0; s < cacheSize_; ++s) {
    const int32_t key = cacheKeys_[static_cast<std::size_t>(cacheSlots_[position(s)])];
    if (key == CACHE_FREE) break;
    // Keyed by the whole frame number: a frame and its mirrored frame are
    // different records.
    if (key == frameNo) return cachePool_[static_cast<std::size_t>(moveToFront(s))].data();
  }
  // On a miss the layer's last slot gives up its record and becomes the first.
  const int32_t taken = moveToFront(cacheSize_ - 1);
  int32_t* rec = cachePool_[static_cast<std::size_t>(taken)].data();
  // A failed Build has written nothing, so the slot's old key and old record still belong
  // together; the key is replaced only after success.
  if (!Build(frameNo, lineNo, rec, flip_)) return nullptr;
  cacheKeys_[static_cast<std::size_t>(taken)] = frameNo;
  if (flipPictures_) rec[SP_REVERS_U] ^= 1;
  return rec;
}

// Layers that show nothing have a null entry. The array is reused by the next call.
const std::vector<int32_t*>& Seb::GetSprites(int32_t frameNo) {
  const int32_t layers = GetLayersNum();
  result_.resize(static_cast<std::size_t>(layers));
  for (int32_t l = 0; l < layers; ++l) result_[static_cast<std::size_t>(l)] = GetSprite(frameNo, l);
  return result_;
}

const std::vector<Sprite>& Seb::Get(int32_t frameNo) {
  const std::vector<int32_t*>& records = GetSprites(frameNo);
  result2_.resize(records.size());
  for (std::size_t l = 0; l < records.size(); ++l) result2_[l] = Sprite(records[l]);
  return result2_;
}

// The const lookup: it bypasses the cache and writes to the thread's arrays instead of the Seb's.
// CheckLayer must come first, as it also proves that tables_ is set.
int32_t* Seb::GetSpriteLocal(int32_t frameNo, int32_t lineNo) const {
  CheckLayer(lineNo);
  WorkStaticValue& local = ThreadWork();
  const std::size_t layers = tables_->layerHeads.size();
  if (local.works_.size() < layers) local.works_.resize(layers);
  int32_t* rec = local.works_[static_cast<std::size_t>(lineNo)].data();
  if (!Build(frameNo, lineNo, rec, flip_)) return nullptr;
  if (flipPictures_) rec[SP_REVERS_U] ^= 1;
  return rec;
}

const std::vector<int32_t*>& Seb::GetSpritesLocal(int32_t frameNo) const {
  const int32_t layers = static_cast<int32_t>(Table().layerHeads.size());
  WorkStaticValue& local = ThreadWork();
  // The records must reach their full number before the loop: growing works_ inside it would move
  // them and leave the pointers already stored in result_ dangling.
  if (local.works_.size() < static_cast<std::size_t>(layers)) local.works_.resize(static_cast<std::size_t>(layers));
  local.result_.resize(static_cast<std::size_t>(layers));
  for (int32_t l = 0; l < layers; ++l) local.result_[static_cast<std::size_t>(l)] = GetSpriteLocal(frameNo, l);
  return local.result_;
}

// Packs the two switches into the bits Unpack tests, so Reverse(1, 0) gives 2. Cached records were
// built with the old flip and have to be dropped.
void Seb::Reverse(int32_t u, int32_t v) {
  flip_ = static_cast<uint8_t>(((u << 1) & 2) | (v & 1));
  for (std::size_t i = 0; i < cachePool_.size(); ++i) {
    cacheKeys_[i] = CACHE_FREE;
    cachePool_[i][SP_FRAME_NO] = -1;
  }
}

// Needs loaded data, since the pool is sized by the layer count; without layers the cache stays
// off. Dispose turns it off too, so it has to be set again after a load.
void Seb::SetCacheSize(int32_t size) {
  cacheSize_ = std::max(size, 0);
  const std::size_t count = static_cast<std::size_t>(cacheSize_) * static_cast<std::size_t>(GetLayersNum());
  cachePool_.assign(count, Record{});
  cacheKeys_.assign(count, CACHE_FREE);
  cacheSlots_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    cachePool_[i][SP_FRAME_NO] = -1;
    // At the start slot s of layer l owns pool entry s * layers + l: with 3 layers and size 2,
    // layer 1 owns entries 1 and 4.
    cacheSlots_[i] = static_cast<int32_t>(i);
  }
  if (count == 0) cacheSize_ = 0;
}

// A slot not filled since SetCacheSize or Reverse gives a record whose SP_FRAME_NO is -1.
const int32_t* Seb::CacheSlot(int32_t slot, int32_t layer) const {
  if (cacheSize_ <= 0) return nullptr;
  CheckLayer(layer);
  if (slot < 0 || slot >= cacheSize_) throw IndexOutOfRangeException("Index was outside the bounds of the array.");
  const std::size_t position =
      static_cast<std::size_t>(slot) * static_cast<std::size_t>(GetLayersNum()) + static_cast<std::size_t>(layer);
  return cachePool_[static_cast<std::size_t>(cacheSlots_[position])].data();
}

void Seb::Frame() {
  if (AutoAnimation || !CommonFrameService::CommonFramesUpdate()) return;
  // With no frame count the number simply grows; with 8 frames, 7 is followed by 0.
  currentFrame_ = maxFrame_ == 0 ? currentFrame_ + 1 : (currentFrame_ + 1) % maxFrame_;
}

// Tests the unmirrored frame, as mirroring does not change whether something shows. It builds into
// a record of its own, so the cache and earlier results stay as they are.
bool Seb::CheckEmpty(int32_t frame) {
  const int32_t f = frame % FLIP_FRAME;
  const int32_t layers = static_cast<int32_t>(Table().layerHeads.size());
  Record sp{};
  for (int32_t l = 0; l < layers; ++l) {
    if (!Build(f, l, sp.data(), flip_)) continue;
    const int32_t tex = sp[SP_TEX_ID];
    if (tex < 0 && tex != TEXID_FRECT && tex != TEXID_RECT && tex != TEXID_LINE) continue;
    if (sp[SP_W] == 0 && sp[SP_H] == 0) continue;
    return false;
  }
  return true;
}

// The rectangle includes mirroring and interpolation, since it comes from the looked-up record.
Seb::Rect Seb::GetBRect(int32_t frame, int32_t layer) {
  const int32_t* sp = GetSprite(frame, layer);
  if (sp == nullptr) throw NullReferenceException("the layer shows no sprite at this frame");
  return Rect(sp[SP_TRANS_X], sp[SP_TRANS_Y], sp[SP_W], sp[SP_H]);
}

std::shared_ptr<Image> Seb::GetImage(int32_t texId) const { return Images ? Images->GetImage(texId) : nullptr; }

int32_t Seb::GetPixel(int32_t frame, int32_t layer, int32_t x, int32_t y) {
  const int32_t* sp = GetSprite(frame, layer);
  if (sp == nullptr) throw NullReferenceException("the layer shows no sprite at this frame");
  if (Images == nullptr) throw NullReferenceException("the Seb has no image table");
  // x and y count from the top-left corner of the sprite's source part.
  return Images->GetPixel(sp[SP_TEX_ID], x + sp[SP_U], y + sp[SP_V]);
}

int32_t Seb::GetTextureColor(int32_t frame, int32_t layer) {
  const int32_t* sp = GetSprite(frame, layer);
  if (sp == nullptr) throw NullReferenceException("the layer shows no sprite at this frame");
  // Negative ids have no picture to sample and answer opaque black, even without an image table.
  if (sp[SP_TEX_ID] < 0) return static_cast<int32_t>(0xFF000000u);
  if (Images == nullptr) throw NullReferenceException("the Seb has no image table");
  return Images->GetPixel(sp[SP_TEX_ID], sp[SP_U], sp[SP_V]);
}

}  // namespace ardel::stage::ui
