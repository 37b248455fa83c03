// The services without function on this build answer their fixed results.
#include <gtest/gtest.h>

#include "framework/io/storage/IosSupport.h"
#include "framework/io/storage/ScratchPad.h"
#include "framework/io/storage/XGameSaveManager.h"

using namespace ardel;
using ardel::stage::io::ScratchPad;
using ardel::stage::io::XGameSaveManager;

namespace {

// Calls the scratch pad, the game-save manager and the old-save lookup directly, with no fixture,
// and pins the empty answers they give: null arrays, null streams, zero, false or -1. Both
// services are written to before a later read, so a store that began to keep data would fail here.
TEST(StorageStubsTest, FixedAnswers) {
  // What the support upload asks of the scratch pad.
  EXPECT_EQ(ScratchPad::GetSPSize(0), 0);
  EXPECT_TRUE(ScratchPad::ReadByteArray(0, 0, 16).IsNull());
  // Four bytes go to the very place the next line reads, and that read still answers null.
  ScratchPad::WriteByteArray(0, 0, ByteArray(4));
  EXPECT_TRUE(ScratchPad::ReadByteArray(0, 0, 4).IsNull());
  EXPECT_EQ(ScratchPad::ReadInt(0, 0), 0);
  EXPECT_EQ(ScratchPad::ReadLong(0, 0), 0);
  EXPECT_EQ(ScratchPad::OpenDataInputStream(0, 0), nullptr);
  EXPECT_EQ(ScratchPad::OpenDataOutputStream(0, 0), nullptr);
  EXPECT_EQ(ScratchPad::Open(0, 0), nullptr);

  XGameSaveManager::Initialize();
  XGameSaveManager::Write(u"c", XGameSaveManager::DEFAULT_BLOB_NAME, ByteArray(2));
  EXPECT_TRUE(XGameSaveManager::Read(u"c", XGameSaveManager::DEFAULT_BLOB_NAME).IsNull());
  EXPECT_FALSE(XGameSaveManager::Exists(u"c"));
  EXPECT_EQ(XGameSaveManager::GetSize(u"c"), -1);
  EXPECT_TRUE(XGameSaveManager::GetFiles().IsNull());

  EXPECT_TRUE(ardel::stage::iOSsupport::RecordUtil::GetOldSave(u"/old").IsNull());
}

}  // namespace
