// The compressor: its exact bytes for known inputs, round trips over inputs of
// every shape, the timing log, and crafted or damaged blocks, which must end
// in the absent answer or the documented errors, never a hang or a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/runtime/Config.h"
#include "tests/framework/io/runtime/RecordingLog.h"
#include "tests/framework/io/stream/StreamTestSupport.h"

namespace compressor_test {

using namespace ardel;
using ardel::stage::Config;
using ardel::stage::util::Compressor;
using ardel::testing::Bytes;
using ardel::testing::RecordingLog;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

ByteArray Text(const std::string& s) { return ByteArray::FromRange(s.begin(), s.end()); }

std::vector<int> AsInts(const ByteArray& a) { return std::vector<int>(a.begin(), a.end()); }

// Writes a compressed block by hand: bits least significant first, the count
// in front is the number of bits written after it unless one is given.
class BlockWriter {
 public:
  BlockWriter& Bit(int b) {
    bits_.push_back(static_cast<uint8_t>(b & 1));
    return *this;
  }
  BlockWriter& Leaf(int value) {
    Bit(1);
    for (int i = 0; i < 8; ++i) Bit(value >> i);
    return *this;
  }
  // A complete tree of 2^levels leaves, values counting up from `next`.
  BlockWriter& FullTree(int levels, int& next) {
    if (levels == 0) return Leaf(next++ & 0xFF);
    Bit(0);
    FullTree(levels - 1, next);
    Bit(0);
    return FullTree(levels - 1, next);
  }
  ByteArray Build() const { return Build(static_cast<int64_t>(bits_.size())); }
  ByteArray Build(int64_t claimedBits) const {
    ByteArray out(4 + static_cast<int32_t>((bits_.size() + 7) / 8));
    const uint32_t b = static_cast<uint32_t>(claimedBits);
    out[0] = static_cast<uint8_t>(b >> 24);
    out[1] = static_cast<uint8_t>(b >> 16);
    out[2] = static_cast<uint8_t>(b >> 8);
    out[3] = static_cast<uint8_t>(b);
    for (std::size_t k = 0; k < bits_.size(); ++k) out[4 + static_cast<int32_t>(k / 8)] |= bits_[k] << (k % 8);
    return out;
  }

 private:
  std::vector<uint8_t> bits_;
};

class CompressorTest : public ::testing::Test {
 protected:
  void SetUp() override { log_ = RecordingLog::Install(); }
  void TearDown() override { RecordingLog::Remove(); }
  std::shared_ptr<RecordingLog> log_;
};

TEST_F(CompressorTest, KnownInputsGiveTheirExactBytes) {
  struct Case {
    ByteArray input;
    std::vector<int> compressed;
  };
  const Case cases[] = {
      // 20 tree bits (a root over the one leaf twice), then the code 0.
      {Bytes({0x61}), {0x00, 0x00, 0x00, 0x15, 0x86, 0x19, 0x06}},
      {Bytes({0x61, 0x61, 0x61, 0x61}), {0x00, 0x00, 0x00, 0x18, 0x86, 0x19, 0x06}},
      // Codes: a = 1, b = 00, c = 01.
      {Text("abc"), {0x00, 0x00, 0x00, 0x24, 0x14, 0x73, 0xCC, 0xB0, 0x08}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AsInts(Compressor::Compress(c.input)), c.compressed);
    const ByteArray block = ByteArray::FromVector(std::vector<uint8_t>(c.compressed.begin(), c.compressed.end()));
    EXPECT_EQ(AsInts(Compressor::Expand(block)), AsInts(c.input));
  }
}

TEST_F(CompressorTest, EmptyAndAbsentInputPassUnchanged) {
  const ByteArray empty(0);
  EXPECT_TRUE(Compressor::Compress(empty).SameAs(empty));
  EXPECT_TRUE(Compressor::Expand(empty).SameAs(empty));
  EXPECT_TRUE(Compressor::Compress(ByteArray()).IsNull());
  EXPECT_TRUE(Compressor::Expand(ByteArray()).IsNull());
}

std::vector<ByteArray> VariedInputs() {
  std::vector<ByteArray> inputs;
  std::mt19937 random(7);
  ByteArray all(256);
  for (int v = 0; v < 256; ++v) all[v] = static_cast<uint8_t>(v);
  inputs.push_back(all);
  inputs.push_back(ByteArray::FromVector(std::vector<uint8_t>(100000, 0xFF)));  // one long run
  inputs.push_back(Bytes({0}));
  inputs.push_back(Bytes({0, 255}));
  for (int32_t size : {1, 2, 3, 17, 1000, 65537}) {
    ByteArray a(size);
    for (uint8_t& b : a) b = static_cast<uint8_t>(random());
    inputs.push_back(a);
  }
  // Text-like data with a skewed distribution.
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "the town grows by the sea; ";
  inputs.push_back(Text(text));
  // Weights that grow like Fibonacci numbers give the deepest trees.
  std::vector<uint8_t> deep;
  int64_t a = 1, b = 1;
  for (int v = 0; v < 24; ++v) {
    deep.insert(deep.end(), static_cast<std::size_t>(a), static_cast<uint8_t>(v * 7));
    const int64_t next = a + b;
    a = b;
    b = next;
  }
  std::shuffle(deep.begin(), deep.end(), random);
  inputs.push_back(ByteArray::FromVector(deep));
  return inputs;
}

TEST_F(CompressorTest, ExpandUndoesCompress) {
  Config::PRINT = false;
  for (const ByteArray& input : VariedInputs()) {
    const ByteArray packed = Compressor::Compress(input);
    const ByteArray back = Compressor::Expand(packed);
    ASSERT_FALSE(back.IsNull()) << "input of " << input.Length() << " bytes";
    EXPECT_TRUE(ElementsEqual(back, input)) << "input of " << input.Length() << " bytes";
  }
}

// Codes of more than 32 bits need weights that grow like Fibonacci numbers
// over 34 values (about 15 MB of input).
TEST_F(CompressorTest, CodesLongerThan32BitsRoundTrip) {
  Config::PRINT = false;
  std::vector<uint8_t> input;
  int64_t a = 1, b = 1;
  for (int v = 0; v < 34; ++v) {
    input.insert(input.end(), static_cast<std::size_t>(a), static_cast<uint8_t>(v));
    const int64_t next = a + b;
    a = b;
    b = next;
  }
  std::mt19937 random(13);
  std::shuffle(input.begin(), input.end(), random);
  const ByteArray data = ByteArray::FromVector(input);
  const ByteArray back = Compressor::Expand(Compressor::Compress(data));
  ASSERT_FALSE(back.IsNull());
  EXPECT_TRUE(ElementsEqual(back, data));
}

TEST_F(CompressorTest, CompressIsDeterministic) {
  Config::PRINT = false;
  for (const ByteArray& input : VariedInputs()) {
    EXPECT_TRUE(ElementsEqual(Compressor::Compress(input), Compressor::Compress(input.Clone())));
  }
}

TEST_F(CompressorTest, TimingLinesGoToTheLogWhenBothFlagsAreOn) {
  Compressor::Expand(Compressor::Compress(Text("abc")));
  const std::vector<std::string> lines = log_->Entries();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], StartsWith("符号化時間="));
  EXPECT_THAT(lines[1], StartsWith("圧縮時間="));
  EXPECT_THAT(lines[2], StartsWith("解凍時間="));

  log_->Clear();
  Config::LOG_COMPRESS = false;
  Compressor::Expand(Compressor::Compress(Text("abc")));
  EXPECT_TRUE(log_->Entries().empty());
}

// Blocks that no Compress writes but a damaged or hostile input may hold.
TEST_F(CompressorTest, UndecodableBlocksAnswerAbsent) {
  Config::PRINT = false;
  int next = 0;
  struct Case {
    const char* what;
    ByteArray block;
  };
  // clang-format off
  const Case cases[] = {
      // A leaf root would emit its byte forever without reading a bit.
      {"single leaf root", BlockWriter().Leaf(0x61).Build(1000)},
      {"single leaf root, one bit after the tree", BlockWriter().Leaf(0x61).Build(10)},
      // More bits claimed than the block holds.
      {"bit count past the end", [] {
         ByteArray ok = Compressor::Compress(ByteArray::FromVector(std::vector<uint8_t>{'a', 'b', 'c'}));
         ok[3] = static_cast<uint8_t>(ok[3] + 9);
         return ok;
       }()},
      {"bit count near the int32 limit", BlockWriter().Bit(0).Leaf(1).Bit(0).Leaf(2).Bit(0).Build(0x7FFFFFF0)},
      // A root with only a left child, then the code 1 (a step right).
      {"step to a missing child", BlockWriter().Bit(0).Leaf(0x41).Bit(1).Bit(1).Build()},
      // 512 leaves: more than one per byte value.
      {"more than 256 leaves", BlockWriter().FullTree(9, next).Bit(0).Build()},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_TRUE(Compressor::Expand(c.block).IsNull()) << c.what;

  // A chain of inner nodes deeper than any tree of 256 values.
  BlockWriter deep;
  for (int i = 0; i < 100000; ++i) deep.Bit(0);
  EXPECT_TRUE(Compressor::Expand(deep.Build()).IsNull());
  // Exactly at the limit: 255 levels of left children over one leaf decode.
  BlockWriter chain;
  for (int i = 0; i < Compressor::MAX_DEPTH; ++i) chain.Bit(0);
  chain.Leaf(0x5A);
  for (int i = 0; i < Compressor::MAX_DEPTH; ++i) chain.Bit(1);  // no right children
  const int64_t treeBits = Compressor::MAX_DEPTH * 2 + 9;
  for (int i = 0; i < Compressor::MAX_DEPTH * 2; ++i) chain.Bit(0);  // two codes
  EXPECT_THAT(AsInts(Compressor::Expand(chain.Build(treeBits + Compressor::MAX_DEPTH * 2))), ElementsAre(0x5A, 0x5A));
}

// Codes longer than the expander's table amid enough others for its table:
// a root whose right child is 'B' (code 1) and whose left child starts a
// chain of left children, 20 deep, down to 'A' (code 0 and 20 zeros). A step
// right inside the chain has no child.
TEST_F(CompressorTest, LongCodesAmidTableCodesDecodeOrAnswerAbsent) {
  Config::PRINT = false;
  std::function<void(BlockWriter&, int)> chain = [&chain](BlockWriter& w, int depth) {
    if (depth == 0) {
      w.Leaf('A');
      return;
    }
    w.Bit(0);
    chain(w, depth - 1);
    w.Bit(1);  // no right child
  };
  for (const int before : {30000, 70000, 600000}) {
    for (const int missingAt : {-1, 3, 12, 19}) {
      BlockWriter w;
      w.Bit(0);
      chain(w, 20);
      w.Bit(0).Leaf('B');
      for (int i = 0; i < before; ++i) w.Bit(1);
      w.Bit(0);
      for (int i = 0; i < 20; ++i) w.Bit(i == missingAt ? 1 : 0);
      for (int i = 0; i < 3000; ++i) w.Bit(1);
      const ByteArray got = Compressor::Expand(w.Build());
      if (missingAt >= 0) {
        EXPECT_TRUE(got.IsNull()) << before << " " << missingAt;
        continue;
      }
      std::vector<int> expected(static_cast<std::size_t>(before), 'B');
      expected.push_back('A');
      expected.insert(expected.end(), 3000, 'B');
      EXPECT_EQ(AsInts(got), expected) << before;
    }
  }
}

// A lone leaf whose bit count ends with the tree holds no codes: nothing.
TEST_F(CompressorTest, ALeafRootWithNoCodesIsEmpty) {
  Config::PRINT = false;
  const ByteArray empty = Compressor::Expand(BlockWriter().Leaf(0x61).Build());
  ASSERT_FALSE(empty.IsNull());
  EXPECT_EQ(empty.Length(), 0);
  // A count that ends inside the tree reads no code either.
  const ByteArray shorter = Compressor::Expand(BlockWriter().Leaf(0x61).Build(3));
  ASSERT_FALSE(shorter.IsNull());
  EXPECT_EQ(shorter.Length(), 0);
}

// The expander's table lookups against a bit-by-bit walk of the same tree,
// over random trees of every code length and random code bits (also near
// and past the end of the input, where the walk runs out of bits).
TEST_F(CompressorTest, TableDecodingAgreesWithABitByBitWalk) {
  Config::PRINT = false;
  std::mt19937 random(17);
  for (int round = 0; round < 300; ++round) {
    // A random full tree: split leaves until there are `leaves` of them.
    struct T {
      int left = -1, right = -1, value = 0;
    };
    std::vector<T> tree(1);
    std::vector<int> leafIds{0};
    const int leaves = 2 + static_cast<int>(random() % 255);
    while (static_cast<int>(leafIds.size()) < leaves) {
      // Deep, lopsided trees as well as balanced ones.
      const std::size_t pick = round % 3 == 0 ? leafIds.size() - 1 : random() % leafIds.size();
      const int id = leafIds[pick];
      tree[static_cast<std::size_t>(id)].left = static_cast<int>(tree.size());
      tree.emplace_back();
      tree[static_cast<std::size_t>(id)].right = static_cast<int>(tree.size());
      tree.emplace_back();
      leafIds.erase(leafIds.begin() + static_cast<std::ptrdiff_t>(pick));
      leafIds.push_back(tree[static_cast<std::size_t>(id)].left);
      leafIds.push_back(tree[static_cast<std::size_t>(id)].right);
    }
    int value = 0;
    for (int id : leafIds) tree[static_cast<std::size_t>(id)].value = value++;
    BlockWriter w;
    std::function<void(int)> write = [&](int id) {
      const T& n = tree[static_cast<std::size_t>(id)];
      if (n.left < 0) {
        w.Leaf(n.value);
        return;
      }
      w.Bit(0);
      write(n.left);
      w.Bit(0);
      write(n.right);
    };
    write(0);
    std::vector<int> codeBits;
    // Some inputs large enough for the expander's wider tables (over 4 KiB
    // and over 64 KiB of codes).
    const int codes = static_cast<int>(round % 15 == 0  ? 530000 + random() % 2000
                                       : round % 5 == 0 ? 40000 + random() % 2000
                                                        : random() % 3000);
    for (int i = 0; i < codes; ++i) codeBits.push_back(static_cast<int>(random() & 1));
    for (int b : codeBits) w.Bit(b);
    // The expected bytes by walking the tree bit by bit.
    std::vector<int> expected;
    bool runsOut = false;
    std::size_t k = 0;
    while (k < codeBits.size()) {
      int id = 0;
      while (tree[static_cast<std::size_t>(id)].left >= 0) {
        if (k >= codeBits.size()) {
          runsOut = true;
          break;
        }
        id = codeBits[k++] == 0 ? tree[static_cast<std::size_t>(id)].left : tree[static_cast<std::size_t>(id)].right;
      }
      if (runsOut) break;
      expected.push_back(tree[static_cast<std::size_t>(id)].value);
    }
    const ByteArray block = w.Build();
    const ByteArray got = Compressor::Expand(block);
    // The walk may end inside a code, whose missing bits are the zero
    // padding of the last byte when there is one.
    if (!runsOut) {
      ASSERT_FALSE(got.IsNull()) << round;
      ASSERT_EQ(AsInts(got), expected) << round;
    } else if (!got.IsNull()) {
      ASSERT_GE(got.Length(), static_cast<int32_t>(expected.size())) << round;
      ASSERT_EQ(std::vector<int>(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    }
  }
}

TEST_F(CompressorTest, ValidTreesBeyondWhatCompressWritesDecode) {
  Config::PRINT = false;
  // A full tree of all 256 values (8 levels): the code 00000000 is value 0,
  // 11111111 value 255.
  int next = 0;
  BlockWriter full;
  full.FullTree(8, next);
  for (int i = 0; i < 8; ++i) full.Bit(0);
  for (int i = 0; i < 8; ++i) full.Bit(1);
  EXPECT_THAT(AsInts(Compressor::Expand(full.Build())), ElementsAre(0, 255));
}

TEST_F(CompressorTest, DataShorterThanItsTreeFailsWithTheDocumentedErrors) {
  Config::PRINT = false;
  EXPECT_THROW(Compressor::Expand(Bytes({0x00, 0x00, 0x15})), ArgumentException);
  // The count, then a tree that keeps going past the input.
  EXPECT_THROW(Compressor::Expand(Bytes({0x00, 0x00, 0x00, 0x15})), IndexOutOfRangeException);
  EXPECT_THROW(Compressor::Expand(Bytes({0x00, 0x00, 0x00, 0x15, 0x00, 0x00})), IndexOutOfRangeException);
}

// Truncated and random blocks: an answer, absent, or one of the two
// documented errors; never anything else, and never an endless loop.
TEST_F(CompressorTest, DamagedAndRandomBlocksNeverCrashOrHang) {
  Config::PRINT = false;
  std::mt19937 random(11);
  auto expandSafely = [](const ByteArray& block) {
    try {
      const ByteArray out = Compressor::Expand(block);
      if (!out.IsNull()) {
        EXPECT_LE(static_cast<int64_t>(out.Length()), static_cast<int64_t>(block.Length()) * 8);
      }
    } catch (const ArgumentException&) {
    } catch (const IndexOutOfRangeException&) {
    }
  };
  std::string text;
  for (int i = 0; i < 300; ++i) text += "island " + std::to_string(i) + "\n";
  const ByteArray packed = Compressor::Compress(Text(text));
  for (int32_t n = 0; n < packed.Length(); ++n) expandSafely(ByteArray::FromRange(packed.begin(), packed.begin() + n));
  for (int round = 0; round < 3000; ++round) {
    ByteArray block = packed.Clone();
    for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
      block[static_cast<int32_t>(random() % static_cast<uint32_t>(block.Length()))] ^=
          static_cast<uint8_t>(1u << (random() % 8));
    }
    expandSafely(block);
  }
  for (int round = 0; round < 3000; ++round) {
    ByteArray block(static_cast<int32_t>(random() % 64));
    for (uint8_t& b : block) b = static_cast<uint8_t>(random());
    expandSafely(block);
  }
}

}  // namespace

}  // namespace compressor_test
