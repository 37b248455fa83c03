// The house lineup and the news: the lineup's show counts block, its
// downloaded list (packed, one line an app, a tab before each language's
// field) read into the entries that may be shown and a draw of them
// against a cached app list, and the news list (items at "|", fields at
// "#"). The input is the list, packed as the service sends it, and is
// also read as the counts block and as the news text.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/StringUtil.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/codec/Compressor.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/Storage.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/HttpTransport.h"
#include "framework/online/Lineup.h"
#include "framework/online/ServiceClient.h"
#include "game/services/NewsForm.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/fuzz/support/RunFolder.h"
#include "tools/archive/ArchiveTool.h"

namespace fuzz_lineup_news {

namespace fs = std::filesystem;
using ardel::ByteArray;
using ardel::String;
using ardel::stage::system::ServiceClient;
using ardel::stage::system::lineup::ui::LineupManager;

class Offline : public ardel::stage::system::HttpTransport {
 public:
  ByteArray Get(const String&, int32_t) override { throw ardel::IOException("offline"); }
  ByteArray Post(const String&, const ByteArray&, int32_t) override { throw ardel::IOException("offline"); }
};

ByteArray Int32(int32_t v) {
  ardel::java::io::ByteArrayOutputStream out;
  ardel::stage::util::StreamUtil::WriteInt(out, v);
  return out.ToByteArray();
}

// This run's folders (see RunFolder): the packaged lineup archive (empty)
// and a cached app list naming the apps the seeds list, the largest id among
// them.
std::shared_ptr<ServiceClient> Client() {
  static const std::shared_ptr<ServiceClient> client = [] {
    const fs::path root = ardel::fuzz::RunFolder("ardel-fuzz-lineup-");
    fs::create_directories(root / "data");
    fs::create_directories(root / "assets" / "Data");
    ardel::stage::Config::PRINT = false;
    ardel::stage::Config::PID = 40;
    ardel::stage::io::DataFolder::Set(root / "data");
    ardel::stage::io::PackagedAssetStore::SetRoot(root / "assets");
    ardel::stage::util::Encrypter::SetEncryptionKey(
        ByteArray::FromRange(ardel::stage::util::Encrypter::DEFAULT_RECORD_KEY.begin(),
                             ardel::stage::util::Encrypter::DEFAULT_RECORD_KEY.end()));
    const std::vector<uint8_t> none = ardel::tools::archive::WriteArchive({});
    std::ofstream(root / "assets" / "Data" / "lineup.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(none.data()), static_cast<std::streamsize>(none.size()));
    ardel::stage::io::AssetReader::ResetToDefaults();
    const std::string list = "0,2,1,12\n41,Cove,,3\n42,Bay,,3\n2147483647,Far,,3";
    std::string apps;
    for (const ByteArray& b : {Int32(30), Int32(static_cast<int32_t>(list.size()))}) apps.append(b.begin(), b.end());
    ByteArray cache = ardel::fuzz::Bytes(apps + list);
    ardel::stage::util::Encrypter::Encode(cache);
    ardel::stage::io::Storage::Write(ardel::stage::io::Storage::MEDIA_DATAFOLDER, true, ServiceClient::APPLIST_FILE,
                                     cache);
    std::atexit([] {
      ardel::stage::io::PackagedAssetStore::SetRoot({});
      ardel::stage::io::DataFolder::Set({});
    });
    return std::make_shared<ServiceClient>(std::make_shared<Offline>(), u"https://h.example.invalid/");
  }();
  return client;
}

ByteArray Packed(const std::string& text) { return ardel::stage::util::Compressor::Compress(ardel::fuzz::Bytes(text)); }

ardel::fuzz::Seeds Seeds() {
  return {Packed("41\tCove@jp.example.cove@@1@0,5\n42\tBay@http://b/@@1@0,5&40,9\tBaie@http://b/@_fr@0@0,3"),
          Packed("42\tBay@http://b/@@0@0,5\n2147483647\tFar@http://f/@@1@0,1"),
          ardel::fuzz::Bytes(std::string("\x00\x03\x01\x00\x05", 5)),
          ardel::fuzz::Bytes("bnr01.png#島の便り#お知らせ#http://n/1|bnr02.png#b#c#http://n/2")};
}

void One(const ByteArray& input) {
  const std::shared_ptr<ServiceClient> client = Client();
  // The show counts.
  LineupManager counts(nullptr);
  counts.Load(input);
  ardel::fuzz::Check(counts.ShowCounts().size() <= 0xFFFF, "a counts block holds at most its count's range");
  // The list, cached as a download leaves it, and a draw from it.
  LineupManager::PutPreferences(u"list.bin", input);
  LineupManager::PutPreferences(u"update.txt", ByteArray(0));
  LineupManager lineup(client);
  for (const auto& entry : lineup.GetLineups())
    ardel::fuzz::Check(LineupManager::SafeFileName(entry->GetFileName()), "an entry's picture stays in its folder");
  LineupManager drawn(client);
  drawn.Start(2, 7);
  // The news.
  const String text = ardel::stage::util::StringUtil::GetString(input);
  const std::vector<String> items = ardel::game::NewsForm::Items(text);
  for (int32_t type : {ardel::game::NewsForm::IMG_NAME, ardel::game::NewsForm::URL}) {
    try {
      ardel::fuzz::Check(ardel::game::NewsForm::GetDataFromList(items, type).size() == items.size(),
                         "a field of every item");
    } catch (const ardel::Exception&) {
      // An item of too few fields is refused so.
    }
  }
}

}  // namespace fuzz_lineup_news

ARDEL_FUZZ_TARGET(lineup_news, fuzz_lineup_news::Seeds, fuzz_lineup_news::One);
