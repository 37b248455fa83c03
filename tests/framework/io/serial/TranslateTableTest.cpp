// The serializer's save-text table "translate_table.txt" comes from the
// packaged assets through the storage layer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/io/serial/StreamUtil.h"
#include "tests/framework/io/storage/StorageTestSupport.h"

using namespace ardel;
using namespace storage_test;
using ardel::stage::io::Storage;
using ardel::stage::util::StreamUtil;

namespace {

class TranslateTableTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    StreamUtil::ResetTranslateTable();
  }
  void TearDown() override {
    StreamUtil::ResetTranslateTable();
    Storage::InstallTranslateTableReader();
    StorageFixture::TearDown();
  }
};

TEST_F(TranslateTableTest, TheTableIsReadFromThePackagedAssetsWhenTheProgramStarts) {
  // A fresh process: only the storage layer's own start-up installed the reader.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        PutAsset("Data/translate_table.txt", "町\tTown\n");
        const bool read = StreamUtil::ReadTranslate(u"町") == u"Town";
        TearDown();  // the child process ends here: its own folder goes with it
        std::exit(read ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(TranslateTableTest, HostedGamesReadTheirOwnTableAndAMissingTableTranslatesNothing) {
  Storage::InstallTranslateTableReader();
  PutAsset("Data/game2/translate_table.txt", "島\tIsland\n");
  ardel::stage::Config::ROOT_FOLDER = u"game2/";
  EXPECT_EQ(StreamUtil::ReadTranslate(u"島"), u"Island");

  StreamUtil::ResetTranslateTable();
  ardel::stage::Config::ROOT_FOLDER = u"";
  EXPECT_EQ(StreamUtil::ReadTranslate(u"島"), u"島");
}

}  // namespace
