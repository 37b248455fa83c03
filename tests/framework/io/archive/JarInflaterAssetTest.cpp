// The archive reader over the packaged asset store: a reader backed by an
// asset folder (its files first, then the folder's own archive), and the
// archive embedded in a program module with its override folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/archive/ResourceModule.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "tests/framework/io/runtime/RecordingLog.h"
#include "tests/framework/io/storage/StorageTestSupport.h"

using namespace ardel;
using ardel::stage::util::JarInflater;
using ardel::stage::util::Log;
using ardel::stage::util::ResourceModule;
using ardel::stage::util::StreamUtil;
using ardel::testing::RecordingLog;
using ::testing::ElementsAre;

namespace {

// The tests plant assets with PutAsset, open a JarInflater on a folder name or on a MemoryModule,
// and compare the contents, sizes and existence it reports. Most of them store the same
// eight-entry fixture archive under some asset or resource name. Its text "x picture\n" then marks
// an answer from the archive, while texts such as "folder file" mark a loose asset. The fixture
// class records the log, so a test can also tell which lookups report a miss.
std::string FixtureArchive() {
  std::ifstream in(ARDEL_FIXTURE_ARCHIVE, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An absent entry becomes "<absent>" while an empty one becomes "", so a comparison tells the two
// apart.
std::string AsText(const ByteArray& a) { return a.IsNull() ? "<absent>" : std::string(a.begin(), a.end()); }

// A module whose resources are held in memory, in order.
class MemoryModule : public ResourceModule {
 public:
  explicit MemoryModule(std::vector<std::pair<std::u16string, std::string>> resources)
      : resources_(std::move(resources)) {}
  Array<String> GetManifestResourceNames() const override {
    std::vector<String> names;
    for (const auto& r : resources_) names.emplace_back(r.first);
    return Array<String>::FromVector(names);
  }
  // Names are compared exactly, letter case included, and an unknown one yields a null array, not
  // an empty one.
  ByteArray GetManifestResource(const String& name) const override {
    for (const auto& r : resources_) {
      if (String(r.first) == name) return storage_test::BytesOf(r.second);
    }
    return ByteArray();
  }

 private:
  std::vector<std::pair<std::u16string, std::string>> resources_;
};

class JarInflaterAssetTest : public storage_test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    log_ = std::make_shared<RecordingLog>();
    Log::SetDebugLogSink(log_);
  }
  // The sink is set through a static call and would outlast this fixture object, so it is cleared
  // before the storage is torn down.
  void TearDown() override {
    Log::SetDebugLogSink(nullptr);
    StorageFixture::TearDown();
  }
  std::shared_ptr<RecordingLog> log_;
};

TEST_F(JarInflaterAssetTest, AFolderReaderServesItsFilesThenItsOwnArchive) {
  PutAsset("Data/map.dat", FixtureArchive());
  PutAsset("Data/map/a02.txt", "folder file");
  JarInflater jar(u"map");
  // The name was given without a slash and the reader adds it; "pack/" in the next test keeps its
  // single one.
  EXPECT_EQ(jar.GetDirectory(), u"map/");
  EXPECT_EQ(jar.GetFiles().Length(), 8);  // the entries of map.dat

  // The fixture archive has no a02.txt, so this answer can only come from the folder.
  EXPECT_EQ(AsText(jar.GetData(u"a02.txt")), "folder file");
  EXPECT_EQ(jar.GetSize(u"a02.txt"), 11);
  std::unique_ptr<java::io::InputStream> file = jar.GetInputStream(u"a02.txt");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(AsText(StreamUtil::Read(*file)), "folder file");

  // Names the folder lacks come from the archive.
  EXPECT_EQ(AsText(jar.GetData(u"MAP/A01.TXT")), "w\t3\nh\t2\n0\t1\t0\n");
  EXPECT_EQ(jar.GetSize(u"x.png"), 10);
  // Existence asks the folder only.
  EXPECT_TRUE(jar.Exist(u"a02.txt"));
  // GetSize has just found x.png in the archive, so for a folder reader a false Exist doesn't mean
  // that GetData will miss.
  EXPECT_FALSE(jar.Exist(u"x.png"));
  // Falling through from the folder to the archive logs nothing.
  EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(JarInflaterAssetTest, TheFolderArchiveMayLieInsideTheFolder) {
  PutAsset("Data/pack/pack.dat.bytes", FixtureArchive());
  JarInflater jar(u"pack/");
  EXPECT_EQ(jar.GetDirectory(), u"pack/");
  EXPECT_EQ(AsText(jar.GetData(u"x.png")), "x picture\n");
}

TEST_F(JarInflaterAssetTest, AFolderWithoutArchiveServesOnlyItsFilesAndReadsInfAsTxt) {
  PutAsset("Data/lists/img.txt", "0\ttitle.png\n");
  JarInflater jar(u"lists/");
  // Without an archive the list is null, whereas an archive with no entries gives a list of length
  // 0.
  EXPECT_TRUE(jar.GetFiles().IsNull());
  EXPECT_EQ(AsText(jar.GetData(u"img.inf")), "0\ttitle.png\n");
  EXPECT_TRUE(jar.Exist(u"img.ini"));
  // The size is that of img.txt: 1 digit, 1 tab, 9 letters of title.png and 1 newline make 12.
  EXPECT_EQ(jar.GetSize(u"img.inf"), 12);

  EXPECT_TRUE(jar.GetData(u"missing.txt").IsNull());
  // Exactly one line is expected, so the mapped .inf reads above logged nothing. The check comes
  // before GetSize and GetInputStream, which have their own ways to report a miss: -1 and nullptr.
  EXPECT_THAT(log_->Entries(), ElementsAre("JarInflater.getData: [missing.txt]が見つかりません"));
  EXPECT_EQ(jar.GetSize(u"missing.txt"), -1);
  EXPECT_EQ(jar.GetInputStream(u"missing.txt"), nullptr);

  jar.Close();
  // The asset is still stored, but Close drops the directory, so the reader no longer looks there.
  EXPECT_FALSE(jar.Exist(u"img.inf"));
  EXPECT_TRUE(jar.GetDirectory().IsNull());
}

TEST_F(JarInflaterAssetTest, AModuleArchiveIsOverriddenByItsAssetFolder) {
  PutAsset("Data/lib/ardellib/title.png", "override picture");
  PutAsset("Data/lib/ardellib/extra.txt", "not in the archive");
  // The wanted resource comes second, so the search has to go past a name that doesn't match.
  MemoryModule module(
      {{u"Game.Data.other.bytes", "not an archive"}, {u"Ardel.Framework.ardellib.bytes", FixtureArchive()}});
  JarInflater jar(module, u"ardellib");
  // The list holds the archive's entries alone; extra.txt in the override folder doesn't raise it
  // to 9.
  EXPECT_EQ(jar.GetFiles().Length(), 8);
  EXPECT_EQ(AsText(jar.GetData(u"title.png")), "override picture");
  EXPECT_EQ(jar.GetSize(u"title.png"), 16);
  std::unique_ptr<java::io::InputStream> in = jar.GetInputStream(u"Title.png");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(AsText(StreamUtil::Read(*in)), "override picture");
  // Entries without an override come from the archive; the override folder
  // is asked only for names the archive holds.
  EXPECT_EQ(AsText(jar.GetData(u"x.png")), "x picture\n");
  EXPECT_EQ(jar.GetSize(u"x.png"), 10);
  EXPECT_FALSE(jar.Exist(u"extra.txt"));
  EXPECT_TRUE(jar.GetData(u"extra.txt").IsNull());
}

TEST_F(JarInflaterAssetTest, AModuleResourceMatchesByItsDottedName) {
  const std::string archive = FixtureArchive();
  struct Case {
    const char16_t* resource;
    bool matches;
  };
  // A match needs a dotted prefix, then the name in the same letter case, then either the end or
  // ".bytes". Text after ".bytes" is accepted, so "Ardel.ardellib.bytes.old" matches, but
  // "Ardel.ardellib.txt" does not.
  const Case cases[] = {
      {u"Ardel.ardellib.bytes", true}, {u"Ardel.ardellib", true},   {u"Ardel.ardellib.bytes.old", true},
      {u"ardellib.bytes", false},      {u"Ardel.ardellibx", false}, {u"Ardel.ARDELLIB.bytes", false},
      {u"Ardel.ardellib.txt", false},
  };
  for (const Case& c : cases) {
    MemoryModule module({{c.resource, archive}});
    if (c.matches) {
      JarInflater jar(module, u"ardellib");
      EXPECT_EQ(jar.GetFiles().Length(), 8) << String(c.resource);
    } else {
      // No asset is planted in this test, so the fallback to an asset of that name finds nothing
      // either and the constructor throws.
      EXPECT_THROW(JarInflater(module, u"ardellib"), FileNotFoundException) << String(c.resource);
    }
  }
  // The name's own dots match literally.
  MemoryModule dotted({{u"A.xbyz.bytes", archive}});
  // If the dot stood for any character, "x.yz" would match "xbyz" and this reader would open.
  EXPECT_THROW(JarInflater(dotted, u"x.yz"), FileNotFoundException);
  MemoryModule exact({{u"A.x.yz.bytes", archive}});
  JarInflater jar(exact, u"x.yz");
  EXPECT_EQ(jar.GetFiles().Length(), 8);
}

TEST_F(JarInflaterAssetTest, WithoutAModuleResourceTheAssetOfThatNameIsRead) {
  PutAsset("Data/banner.dat", FixtureArchive());
  // The override folder applies to an archive found in the module. This one is read from the
  // assets, so x.png keeps the archive's content.
  PutAsset("Data/lib/banner/x.png", "never an override");
  MemoryModule module({});
  JarInflater jar(module, u"banner.dat");
  EXPECT_EQ(AsText(jar.GetData(u"x.png")), "x picture\n");

  // A try block is used because the message is checked too, and it is compared in full, quotes
  // included.
  try {
    JarInflater missing(module, u"nothing");
    ADD_FAILURE() << "a missing archive was opened";
  } catch (const FileNotFoundException& e) {
    EXPECT_EQ(e.Message(), u"No resource assmbly. \"nothing\"");
  }
}

}  // namespace
