// The repeating-key XOR scrambler and its process-wide global key, key stack
// and backup slot.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/codec/EncodeUtil.h"
#include "framework/io/codec/Encrypter.h"

using namespace ardel;
using ardel::stage::util::EncodeUtil;
using ardel::stage::util::Encrypter;

namespace {

const std::vector<uint8_t> kData = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70};

// What the global key does to kData.
std::vector<uint8_t> ScrambledByGlobalKey() {
  ByteArray data = ByteArray::FromVector(kData);
  Encrypter::Encode(data);
  return data.ToVector();
}

std::vector<uint8_t> XorWith(std::vector<uint8_t> data, const std::vector<uint8_t>& key) {
  for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % key.size()];
  return data;
}

// The global state is shared by the process: every test starts from the
// single zero byte with an empty stack.
class EncrypterTest : public ::testing::Test {
 protected:
  void SetUp() override { Encrypter::SetEncryptionKey(ByteArray(1)); }
  void TearDown() override { Encrypter::SetEncryptionKey(ByteArray(1)); }
};

}  // namespace

// The first state of a process, checked in a fresh process of its own (the
// backup slot cannot be emptied once used).
TEST(EncrypterInitialStateTest, ZeroByteKeyEmptyStackEmptySlot) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool ok = ScrambledByGlobalKey() == kData;
        Encrypter::PopEncryptionKey();
        Encrypter::RestoreKey();
        ok = ok && ScrambledByGlobalKey() == kData;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(EncrypterTest, KeyRepeatsFromTheStartOfEveryCall) {
  const ByteArray key{0x01, 0x02, 0x03};
  ByteArray data = ByteArray::FromVector(kData);
  Encrypter::Encode(data, key);
  EXPECT_EQ(data.ToVector(), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x41, 0x52, 0x63, 0x71}));
  Encrypter::Decode(data, key);
  EXPECT_EQ(data.ToVector(), kData);

  Encrypter::Encode(data, Array<int8_t>{-1, 1});
  EXPECT_EQ(data.ToVector(), XorWith(kData, {0xFF, 0x01}));
  Encrypter::Decode(data, Array<int8_t>{-1, 1});
  EXPECT_EQ(data.ToVector(), kData);
}

// Keys of every size class against the plain definition, over data that is
// not a whole number of keys long.
TEST_F(EncrypterTest, AnyKeyLengthMatchesTheDefinition) {
  std::vector<uint8_t> data(3001);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + 1);
  for (int keyLength : {1, 2, 3, 7, 16, 100, 511, 512, 513, 1023, 1024, 1500, 3001, 4000}) {
    std::vector<uint8_t> key(static_cast<std::size_t>(keyLength));
    for (int i = 0; i < keyLength; ++i) key[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i * 13 + 5);
    ByteArray d = ByteArray::FromVector(data);
    Encrypter::Encode(d, ByteArray::FromVector(key));
    EXPECT_EQ(d.ToVector(), XorWith(data, key)) << "key length " << keyLength;
  }
}

// An array scrambled with itself becomes zeros, short or long.
TEST_F(EncrypterTest, DataAsItsOwnKey) {
  for (int length : {7, 2000}) {
    ByteArray d(length);
    for (int i = 0; i < length; ++i) d[i] = static_cast<uint8_t>(i + 1);
    Encrypter::Encode(d, d);
    EXPECT_EQ(d.ToVector(), std::vector<uint8_t>(static_cast<std::size_t>(length), 0)) << length;
  }
}

TEST_F(EncrypterTest, GlobalKeyRoundTrip) {
  Encrypter::SetEncryptionKey(ByteArray{0xA5, 0x5A, 0x0F});
  ByteArray data = ByteArray::FromVector(kData);
  Encrypter::Encode(data);
  EXPECT_EQ(data.ToVector(), XorWith(kData, {0xA5, 0x5A, 0x0F}));
  Encrypter::Decode(data);
  EXPECT_EQ(data.ToVector(), kData);
}

TEST_F(EncrypterTest, EmptyKeyFailsOnDataAndLeavesItUnchanged) {
  ByteArray data = ByteArray::FromVector(kData);
  EXPECT_THROW(Encrypter::Encode(data, ByteArray(0)), IndexOutOfRangeException);
  EXPECT_THROW(Encrypter::Decode(data, Array<int8_t>(0)), IndexOutOfRangeException);
  EXPECT_EQ(data.ToVector(), kData);
  EXPECT_NO_THROW(Encrypter::Encode(ByteArray(0), ByteArray(0)));

  Encrypter::SetEncryptionKey(ByteArray(0));
  EXPECT_THROW(Encrypter::Encode(data), IndexOutOfRangeException);
  EXPECT_EQ(data.ToVector(), kData);

  EXPECT_THROW(Encrypter::Encode(ByteArray(), ByteArray{1}), NullReferenceException);
  EXPECT_THROW(Encrypter::Encode(data, ByteArray()), NullReferenceException);
}

// Unsigned keys are kept by reference, signed keys are copied.
TEST_F(EncrypterTest, UnsignedKeysAreSharedSignedKeysCopied) {
  ByteArray shared{0x01};
  Encrypter::SetEncryptionKey(shared);
  shared[0] = 0x02;
  EXPECT_EQ(ScrambledByGlobalKey(), XorWith(kData, {0x02}));

  Array<int8_t> copied{0x03};
  Encrypter::PushEncryptionKey(copied);
  copied[0] = 0x04;
  EXPECT_EQ(ScrambledByGlobalKey(), XorWith(kData, {0x03}));
}

TEST_F(EncrypterTest, PushAndPopAreLastInFirstOut) {
  Encrypter::SetEncryptionKey(ByteArray{0x01});
  Encrypter::PushEncryptionKey(ByteArray{0x02});
  Encrypter::PushEncryptionKey(Array<int8_t>{0x03});
  EXPECT_EQ(ScrambledByGlobalKey(), XorWith(kData, {0x03}));
  Encrypter::PopEncryptionKey();
  EXPECT_EQ(ScrambledByGlobalKey(), XorWith(kData, {0x02}));
  Encrypter::PopEncryptionKey();
  EXPECT_EQ(ScrambledByGlobalKey(), XorWith(kData, {0x01}));
  Encrypter::PopEncryptionKey();  // empty stack: nothing
  EXPECT_EQ(ScrambledByGlobalKey(), XorWith(kData, {0x01}));
}

TEST_F(EncrypterTest, SetEmptiesTheStack) {
  Encrypter::PushEncryptionKey(ByteArray{0x02});
  Encrypter::PushEncryptionKey(ByteArray{0x03});
  Encrypter::SetEncryptionKey(Array<int8_t>{0x04});
  Encrypter::PopEncryptionKey();
  EXPECT_EQ(ScrambledByGlobalKey(), XorWith(kData, {0x04}));
}

TEST_F(EncrypterTest, RestoreBringsBackTheBackedUpKeyAndKeepsIt) {
  Encrypter::SetEncryptionKey(ByteArray{0x11, 0x22});
  Encrypter::BackupKey();
  Encrypter::SetEncryptionKey(ByteArray{0x33});
  Encrypter::RestoreKey();
  EXPECT_EQ(ScrambledByGlobalKey(), XorWith(kData, {0x11, 0x22}));
  Encrypter::SetEncryptionKey(ByteArray{0x44});
  Encrypter::RestoreKey();
  EXPECT_EQ(ScrambledByGlobalKey(), XorWith(kData, {0x11, 0x22}));
}

// The default record key of the settings is the 16 bytes of its four 32-bit
// words, lowest byte first; every record file depends on it, and it is not
// installed until someone sets it.
TEST_F(EncrypterTest, DefaultRecordKey) {
  const uint32_t words[4] = {0xC6985D43, 0x8190C93B, 0x89858B97, 0x4DB92D3B};
  ASSERT_EQ(Encrypter::DEFAULT_RECORD_KEY.size(), 16u);
  for (int i = 0; i < 4; ++i) {
    const ByteArray little = EncodeUtil::IntToByteAry(words[i], false);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Encrypter::DEFAULT_RECORD_KEY[4 * i + j], little[j]);
  }
}

// Scrambles with the global key on several threads while another thread
// switches keys: every result is the data under one whole key.
TEST_F(EncrypterTest, ConcurrentUseSeesWholeKeys) {
  const std::vector<uint8_t> keyA(16, 0x5A), keyB(16, 0xC3);
  const std::vector<uint8_t> data(64, 0x01);
  Encrypter::SetEncryptionKey(ByteArray::FromVector(keyA));
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&] {
      while (!stop) {
        ByteArray d = ByteArray::FromVector(data);
        Encrypter::Encode(d);
        const auto out = d.ToVector();
        if (out != XorWith(data, keyA) && out != XorWith(data, keyB)) ++bad;
      }
    });
  }
  for (int n = 0; n < 2000; ++n) {
    Encrypter::PushEncryptionKey(ByteArray::FromVector(n % 2 ? keyA : keyB));
    Encrypter::BackupKey();
    Encrypter::PopEncryptionKey();
    Encrypter::RestoreKey();
    Encrypter::SetEncryptionKey(ByteArray::FromVector(keyA));
  }
  stop = true;
  for (auto& w : workers) w.join();
  EXPECT_EQ(bad, 0);
}
