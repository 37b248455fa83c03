// The sprite lookup: interpolation, the key search, mirrored frames and
// flips, the per-layer cache, the frame helpers and the failures.
#include <gtest/gtest.h>

#include "framework/base/Exceptions.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/graphics/services/CommonFrameService.h"
#include "tests/framework/graphics/seb/SebBytes.h"
#include "tests/support/CountedNew.h"

namespace ardel::stage::ui {
namespace {

using testing::Key;
using testing::SebOf;

// INT32_MIN stands for "no sprite", so a null lookup fails its comparison instead of crashing the
// test.
int32_t XAt(Seb& seb, int32_t frame) {
  const int32_t* sp = seb.GetSprite(frame, 0);
  return sp == nullptr ? INT32_MIN : sp[Seb::SP_TRANS_X];
}

TEST(SebLookupTest, OffsetsAreInterpolatedBetweenKeys) {
  Seb seb(SebOf(12, {{Key{.frame = 0, .tex = 1, .x = 0, .w = 4, .h = 4},
                      Key{.frame = 10, .tex = 1, .x = 100, .y = 0, .w = 4, .h = 4}}}));
  // The offset moves by 100 * 5 / 10 from the key at 0. Frame 10 below is a key itself, and frame
  // 11 is still inside the sheet's 12 frames but has no key after it.
  EXPECT_EQ(XAt(seb, 5), 50);
  EXPECT_EQ(XAt(seb, 3), 30);
  EXPECT_EQ(XAt(seb, 10), 100);
  EXPECT_EQ(XAt(seb, 11), INT32_MIN);  // past the last key: nothing
  EXPECT_EQ(seb.GetSprite(5, 0)[Seb::SP_FRAME_NO], 5);

  // Each division truncates toward zero.
  Seb down(SebOf(
      4, {{Key{.frame = 0, .tex = 1, .x = 0, .w = 4, .h = 4}, Key{.frame = 3, .tex = 1, .x = -10, .w = 4, .h = 4}}}));
  // -10 * 1 / 3 is cut to -3, and -10 * 2 / 3 to -6; rounding down would give -4 and -7.
  EXPECT_EQ(XAt(down, 1), -3);
  EXPECT_EQ(XAt(down, 2), -6);
}

// A sheet's first lookups, on each of its layers, build their sprites in
// records made as the sheet was read: a sheet first drawn long after it was
// read allocates nothing for it.
TEST(SebLookupTest, ASheetsFirstLookupAllocatesNothing) {
  testing::SebBytes b;
  b.Header1(3, 4);
  for (int32_t layer = 0; layer < 3; ++layer) {
    b.Layer1(2).Key1(Key{.frame = 0, .tex = 1, .x = layer, .w = 4, .h = 4});
    b.Key1(Key{.frame = 3, .tex = 1, .x = layer + 30, .w = 4, .h = 4});
  }
  Seb seb(b.Bytes());
  // Counted from after the read, so that only the lookups are measured.
  const uint64_t before = ardel::testing::NewCount();
  // The results are kept here and compared after the count is checked, since the test macros may
  // allocate on their own.
  int32_t xs[3] = {};
  for (int32_t layer = 0; layer < 3; ++layer) {
    const int32_t* sp = seb.GetSprite(1, layer);
    xs[layer] = sp == nullptr ? INT32_MIN : sp[Seb::SP_TRANS_X];
  }
  // The count means something only where the counting operator new is in use; elsewhere just the
  // offsets are checked.
  if (ardel::testing::NewCounted()) {
    EXPECT_EQ(ardel::testing::NewCount() - before, 0u);
  }
  // Frame 1 of 3 adds 30 * 1 / 3 = 10 to the layer's own starting x.
  for (int32_t layer = 0; layer < 3; ++layer) EXPECT_EQ(xs[layer], layer + 10) << layer;
}

TEST(SebLookupTest, BetweenKeysTheEarlierKeysPictureShows) {
  Seb seb(SebOf(6, {{Key{.frame = 1, .tex = 1, .u = 8, .w = 4, .h = 4},
                     Key{.frame = 5, .tex = 2, .u = 16, .w = 8, .h = 8, .blend = 2, .argb = 0x80000000}}}));
  EXPECT_EQ(seb.GetSprite(0, 0), nullptr);  // before the first key
  // Frame 4 lies nearer to the key at 5, yet texture, U and blend still come from the key at 1:
  // only offsets are interpolated, and the picture changes at the key's own frame.
  const int32_t* sp = seb.GetSprite(4, 0);
  EXPECT_EQ(sp[Seb::SP_TEX_ID], 1);
  EXPECT_EQ(sp[Seb::SP_U], 8);
  EXPECT_EQ(sp[Seb::SP_BLEND], 0);
  EXPECT_EQ(seb.GetSprite(5, 0)[Seb::SP_TEX_ID], 2);
}

TEST(SebLookupTest, SearchFindsEveryFrameOfALongLayer) {
  // Keys at even frames, x = 10 * frame: odd frames are halfway.
  std::vector<Key> keys;
  for (int32_t f = 0; f < 200; f += 2) keys.push_back(Key{.frame = f, .tex = 0, .x = 10 * f, .w = 1, .h = 1});
  testing::SebBytes b;
  b.Header1(2, 200).Layer1(static_cast<int32_t>(keys.size()));
  for (const Key& k : keys) b.Key1(k);
  // A second layer's key follows the hundred keys of the first, so the search has to stop at its
  // own layer's end.
  b.Layer1(1).Key1(Key{.frame = 0, .tex = 0, .w = 1, .h = 1});
  Seb seb(b.Bytes());
  // Frame 3, for example, lies between x = 20 at frame 2 and x = 40 at frame 4, which gives 30.
  for (int32_t f = 0; f < 199; ++f) EXPECT_EQ(XAt(seb, f), 10 * f) << f;
  EXPECT_EQ(XAt(seb, 199), INT32_MIN);
}

TEST(SebLookupTest, MirroredFramesAndFlips) {
  Seb seb(SebOf(6, {{Key{.frame = 5, .tex = 1, .x = 2, .y = 3, .w = 16, .h = 5}},
                    {Key{.frame = 5, .tex = -8, .x = 2, .y = 3, .u = 4, .v = 5, .w = 6, .h = 7}}}));
  // Adding 10000 to a frame number asks for its mirrored form; the record holds the plain number,
  // 5.
  const int32_t* sp = seb.GetSprite(10005, 0);
  EXPECT_EQ(sp[Seb::SP_FRAME_NO], 5);
  // The mirrored x is -2 * (16 / 2) - 2 = -18, from the width and the plain offset.
  EXPECT_EQ(sp[Seb::SP_TRANS_X], -18);
  EXPECT_EQ(sp[Seb::SP_REVERS_U], 1);
  EXPECT_EQ(sp[Seb::SP_TRANS_Y], 3);
  // A hidden line's vectors are negated rather than shifted.
  const int32_t* line = seb.GetSprite(10005, 1);
  EXPECT_EQ(line[Seb::SP_TRANS_X], -2);
  EXPECT_EQ(line[Seb::SP_U], -4);
  EXPECT_EQ(line[Seb::SP_W], -6);
  EXPECT_EQ(line[Seb::SP_V], 5);

  seb.Reverse(1, 0);  // flipped left to right: the mirrored frame shows plain
  EXPECT_TRUE(seb.IsFlipHorizontal());
  EXPECT_EQ(seb.GetSprite(10005, 0)[Seb::SP_TRANS_X], 2);
  EXPECT_EQ(seb.GetSprite(10005, 0)[Seb::SP_REVERS_U], 0);
  // The flip and the frame's own mirroring cancel out, so now it is the plain frame that shows
  // mirrored.
  EXPECT_EQ(seb.GetSprite(5, 0)[Seb::SP_TRANS_X], -18);

  seb.Reverse(0, 1);  // top to bottom: y = -2 * (5 / 2) - 3
  EXPECT_TRUE(seb.IsFlipVertical());
  EXPECT_EQ(seb.GetSprite(5, 0)[Seb::SP_TRANS_Y], -7);
  EXPECT_EQ(seb.GetSprite(5, 0)[Seb::SP_REVERS_V], 1);
  // The hidden line's y is only negated here too; shifting by its height of 7 would give -2 * (7 /
  // 2) - 3 = -9.
  EXPECT_EQ(seb.GetSprite(5, 1)[Seb::SP_TRANS_Y], -3);

  // Flip toggles the picture's mirroring only; the position stays.
  Seb pictures(SebOf(1, {{Key{.tex = 1, .x = 2, .w = 16, .h = 5}}}));
  pictures.SetFlip(true);
  EXPECT_EQ(pictures.GetSprite(0, 0)[Seb::SP_REVERS_U], 1);
  // Reverse(1, 0) would have moved this picture to -18.
  EXPECT_EQ(pictures.GetSprite(0, 0)[Seb::SP_TRANS_X], 2);
  EXPECT_EQ(pictures.GetSpriteLocal(0, 0)[Seb::SP_REVERS_U], 1);
}

TEST(SebLookupTest, TwoSlotCacheKeepsTheMostRecentFrames) {
  Seb seb(SebOf(
      4, {{Key{.frame = 0, .tex = 1, .x = 0, .w = 2, .h = 2}, Key{.frame = 3, .tex = 1, .x = 30, .w = 2, .h = 2}}}));
  seb.SetCacheSize(2);
  // The pointer is kept to compare records by address, not by content.
  const int32_t* first = seb.GetSprite(1, 0);
  seb.GetSprite(2, 0);
  // The hit also moves frame 1 to the front, which leaves frame 2 as the older slot.
  EXPECT_EQ(seb.GetSprite(1, 0), first);  // a hit returns the same record
  EXPECT_EQ(seb.CacheSlot(0, 0)[Seb::SP_FRAME_NO], 1);
  EXPECT_EQ(seb.CacheSlot(1, 0)[Seb::SP_FRAME_NO], 2);
  // Both slots are taken, so frame 3 pushes out frame 2, the least recently used, and frame 1
  // moves back to slot 1.
  seb.GetSprite(3, 0);
  EXPECT_EQ(seb.CacheSlot(0, 0)[Seb::SP_FRAME_NO], 3);
  EXPECT_EQ(seb.CacheSlot(1, 0)[Seb::SP_FRAME_NO], 1);
  // The slot keeps its values as it moves: 30 * 1 / 3 = 10.
  EXPECT_EQ(seb.CacheSlot(1, 0)[Seb::SP_TRANS_X], 10);
  // This happens even when neither flip is asked for. A frame number of -1 marks a free slot.
  seb.Reverse(0, 0);  // frees every slot
  EXPECT_EQ(seb.CacheSlot(0, 0)[Seb::SP_FRAME_NO], -1);
}

TEST(SebLookupTest, CacheTellsAFrameFromItsMirroredFrame) {
  Seb seb(SebOf(1, {{Key{.tex = 1, .x = 2, .w = 16, .h = 4}}}));
  seb.SetCacheSize(2);
  EXPECT_EQ(seb.GetSprite(0, 0)[Seb::SP_TRANS_X], 2);
  // Both forms record frame number 0, so the cache must also compare the mirroring, or this lookup
  // would return the plain record.
  EXPECT_EQ(seb.GetSprite(10000, 0)[Seb::SP_TRANS_X], -18);
  EXPECT_EQ(seb.GetSprite(10000, 0)[Seb::SP_REVERS_U], 1);
  EXPECT_EQ(seb.GetSprite(0, 0)[Seb::SP_TRANS_X], 2);
  EXPECT_EQ(seb.GetSprite(0, 0)[Seb::SP_REVERS_U], 0);
}

TEST(SebLookupTest, FrameHelpers) {
  EXPECT_EQ(Seb::GetFlipFrame(10003, 0), 3);
  EXPECT_EQ(Seb::GetFlipFrame(3, 1), 10003);
  EXPECT_EQ(Seb::GetRemoveFlipFrame(10007), 7);
  // 10000 is the mirrored form of frame 0, so the border lies exactly between 9999 and 10000.
  EXPECT_TRUE(Seb::IsFlipFrame(10000));
  EXPECT_FALSE(Seb::IsFlipFrame(9999));
}

TEST(SebLookupTest, FrameAdvancesOnNewCommonFramesOnly) {
  Seb four(SebOf(4, {{Key{.tex = 1, .w = 1, .h = 1}}}));
  four.SetCurFrame(3);
  // The step from 3 reaches the frame count of 4 and wraps to 0.
  four.Frame();
  EXPECT_EQ(four.GetCurFrame(), 0);
  Seb none(SebOf(0, {}));
  none.SetCurFrame(7);
  // With a frame count of 0 there is nothing to wrap at, so the number just grows.
  none.Frame();
  EXPECT_EQ(none.GetCurFrame(), 8);

  // The installed function reports no new common frame, so Frame() must leave the number alone.
  CommonFrameService::Install([] { return false; });
  four.Frame();
  EXPECT_EQ(four.GetCurFrame(), 0);
  // The hook is shared state: it is removed so that the next check, and later tests, do not run
  // with it.
  CommonFrameService::Install(nullptr);
  // With the hook gone, only this flag holds the frame at 0. It is static, so it is cleared again
  // before the check.
  Seb::AutoAnimation = true;
  four.Frame();
  Seb::AutoAnimation = false;
  EXPECT_EQ(four.GetCurFrame(), 0);
}

TEST(SebLookupTest, CheckEmptyAndLayerRectangles) {
  Seb seb(SebOf(3, {{Key{.frame = 0, .tex = -1}, Key{.frame = 1, .tex = -9, .w = 3, .h = 3},
                     Key{.frame = 2, .tex = 0, .x = 1, .y = 2, .w = 3, .h = 4}},
                    {Key{.frame = 1, .tex = -2, .w = 0, .h = 0, .argb = 0xFF000000}}}));
  // Layer 0 holds texture id -1 here, and layer 1 has not reached its first key.
  EXPECT_TRUE(seb.CheckEmpty(0));
  // A hidden shape of id -9 and a rectangle of no size both count as empty, whatever size or
  // colour they carry.
  EXPECT_TRUE(seb.CheckEmpty(1));
  EXPECT_FALSE(seb.CheckEmpty(10002));
  const type::Rect r = seb.GetBRect(2, 0);
  EXPECT_EQ(r.X, 1);
  EXPECT_EQ(r.Height, 4);
  // Layer 1's only key is at frame 1, so it has no sprite at frame 2, and asking for that layer's
  // rectangle raises instead of giving an empty one.
  EXPECT_THROW(seb.GetBRect(2, 1), NullReferenceException);
}

TEST(SebLookupTest, LayersOutOfRangeRaise) {
  Seb seb(SebOf(1, {{Key{.tex = 1, .w = 1, .h = 1}}}));
  EXPECT_THROW(seb.GetSprite(0, 1), IndexOutOfRangeException);
  EXPECT_THROW(seb.GetSprite(0, -1), IndexOutOfRangeException);
  EXPECT_THROW(seb.GetSpriteLocal(0, 1), IndexOutOfRangeException);
  // The lists hold one entry for each layer.
  EXPECT_EQ(seb.GetSprites(0).size(), 1u);
  EXPECT_EQ(seb.GetSpritesLocal(0).size(), 1u);
}

TEST(SebLookupTest, SpriteViewsReadTheRecordAndCompareByIdentity) {
  Seb seb(SebOf(
      2, {{Key{.frame = 0, .tex = 1, .x = 3, .w = 5, .h = 6}, Key{.frame = 1, .tex = 1, .x = 7, .w = 5, .h = 6}}}));
  Sprite a = seb.Get(0)[0];
  EXPECT_EQ(a.X(), 3);
  EXPECT_EQ(a.W(), 5);
  Sprite b = seb.Get(1)[0];  // the same reused record, now frame 1
  // Equality means the same record, so a view kept across lookups follows the record: a now reads
  // frame 1's x of 7.
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.X(), 7);
  EXPECT_TRUE(a == seb.GetSprite(1, 0));
  // Views write through to the record, so b sees the change.
  a[Seb::SP_TRANS_X] = 9;
  EXPECT_EQ(b.TransX(), 9);
  Sprite empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(static_cast<bool>(empty));
  // A default view has no record; reading it raises instead of following a null pointer.
  EXPECT_THROW(empty.X(), NullReferenceException);
  // The view checks the index, which a plain pointer from GetSprite cannot do.
  EXPECT_THROW(a[12], IndexOutOfRangeException);
}

}  // namespace
}  // namespace ardel::stage::ui
