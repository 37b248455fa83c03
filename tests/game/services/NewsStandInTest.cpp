// The service news against the stand-in: the list of the player's language
// and its pictures come from the service and are kept under "news/"; with the
// service down the kept news is shown, its pictures not asked again; an item
// whose picture name would leave the folder is left out and never asked for;
// a picture the service lacks leaves the news inactive and the kept news as
// it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/base/Service.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/storage/Storage.h"
#include "framework/text/Language.h"
#include "game/services/NewsForm.h"
#include "platform/image/StbImageCodec.h"
#include "tests/support/standin/StandInFixture.h"

using namespace ardel;
using namespace online_test;
using ardel::game::NewsForm;

namespace {

class NewsStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    // Comes first because the steps below use what the base sets up, such as the host the news is
    // asked from.
    StandInFixture::SetUp();
    stage::ui::backend::RenderBackend::Install(std::make_shared<stage::ui::backend::RecordingBackend>());
    stage::util::StageEngine::Install(std::make_shared<stage::util::StageEngine>(nullptr, codec));
    stage::io::Http::SetTransport(CurlTransport::ForLoopbackTests());
    // A failed request is then final at once, instead of being repeated and counted again among
    // the fetches.
    stage::io::Http::SetIsRetryEnable(false);
    client = NewClient();
    Service<stage::system::ArdelBaseServices>::Install(client);
    NewsForm::domein_ = String::FromUtf8(host);
    // Without this, GetInstance() could return a form that still holds the news of an earlier
    // test.
    NewsForm::SetInstance(nullptr);
  }
  void TearDown() override {
    NewsForm::SetInstance(nullptr);
    NewsForm::domein_ = u"https://app.example.invalid/";
    Service<stage::system::ArdelBaseServices>::Install(nullptr);
    stage::io::Http::SetTransport(nullptr);
    stage::io::Http::SetIsRetryEnable(true);
    stage::util::StageEngine::Install(nullptr);
    stage::ui::backend::RenderBackend::Install(nullptr);
    StandInFixture::TearDown();
  }
  // Makes a PNG two pixels high whose width serves as its mark: a test can tell from GetWidth()
  // which picture it got. At four bytes a pixel, width 3 gives 24 bytes of changing values.
  std::string Png(int32_t w) {
    stage::ui::RgbaPixels p;
    p.width = w;
    p.height = 2;
    p.data = ByteArray(w * 2 * 4);
    for (int32_t i = 0; i < p.data.Length(); ++i) p.data[i] = static_cast<uint8_t>(i * 5 + 1);
    return Str(codec->EncodePng(p));
  }
  void ServeNews(const std::string& lang, const std::string& list) {
    // Replaces the list already served for this tag and language, which lets a loop serve a new
    // one for each case.
    state.Column("INSERT OR REPLACE INTO news VALUES(?1, ?2, ?3)", {tag, lang, list});
  }
  void ServePicture(const std::string& file, const std::string& data) {
    state.Column("INSERT INTO news_images VALUES(?1, ?2, ?3)", {tag, file, data});
  }
  int Fetches(const std::string& file) {
    return std::stoi(state.One("SELECT COUNT(*) FROM news_fetches WHERE tag = ?1 AND file = ?2", {tag, file}));
  }
  static std::string Kept(const char16_t* name) {
    // "(none)" keeps a missing file apart from one that is kept but empty. The name goes without
    // the "news/" that Storage::Delete() needs.
    return NewsForm::ExistPreferences(name) ? Str(NewsForm::GetPreferences(name)) : std::string("(none)");
  }
  static std::vector<std::string> Texts(const std::vector<String>& list) {
    std::vector<std::string> out;
    for (const String& s : list) out.push_back(s.ToUtf8());
    return out;
  }
  // The same codec makes the served pictures and, through the engine, is there to read them; as a
  // member it exists before SetUp() hands it on.
  std::shared_ptr<platform::StbImageCodec> codec = std::make_shared<platform::StbImageCodec>();
  std::shared_ptr<ServiceClient> client;
};

TEST_F(NewsStandInTest, TheNewsAndItsPicturesComeFromTheServiceAndAreKeptForWhenItIsDown) {
  ASSERT_EQ(NewsForm::GetLangCodeByNews().ToUtf8(), "jaJP") << "the code goes without its hyphen";
  const std::string sale = Png(3), fair = Png(4);
  ServePicture("sale.png", sale);
  // The space and the & test the encoding: left as it is, the & would end the file's name within
  // the query.
  ServePicture("a fair&b.png", fair);
  // Items are parted by | and their fields by #: picture, intro, banner intro, address. The spaces
  // around | do not belong to the fields, as the first address is expected without one at its end.
  const std::string list = "sale.png#夏のセール#セール中#https://x.example.invalid/s | a fair&b.png#市#市の日#u";
  ServeNews("jaJP", list);
  auto news = NewsForm::GetInstance();
  news->GetNewsData();
  ASSERT_TRUE(news->isNewsActive());
  EXPECT_EQ(Texts(news->GetIntroList()), (std::vector<std::string>{"夏のセール", "市"}));
  EXPECT_EQ(Texts(news->GetUrlList()), (std::vector<std::string>{"https://x.example.invalid/s", "u"}));
  ASSERT_EQ(news->GetBnrImgList().size(), 2u);
  // Width 4 is the second picture, so the pictures stand in the order of the list.
  EXPECT_EQ(news->GetBnrImgList()[1]->GetWidth(), 4);
  EXPECT_EQ(Fetches("a fair&b.png"), 1) << "the name reaches the service whole, encoded in the query";
  // The list is kept exactly as it was received, spaces included, and not rebuilt from its parsed
  // items.
  EXPECT_EQ(Kept(u"news.bin"), list);
  EXPECT_EQ(Kept(u"sale.png"), sale);

  // The service down: the kept news, its pictures not asked again.
  state.SetFault(tag, "500", 5);
  // A new instance has nothing in memory, so what it shows can only come from the kept files.
  NewsForm::SetInstance(nullptr);
  auto again = NewsForm::GetInstance();
  again->GetNewsData();
  EXPECT_TRUE(again->isNewsActive());
  EXPECT_EQ(Texts(again->GetBnrIntroList()), (std::vector<std::string>{"セール中", "市の日"}));
  // Still the one request from the first round: the kept picture was used.
  EXPECT_EQ(Fetches("sale.png"), 1);
  EXPECT_EQ(Kept(u"news.bin"), list) << "nothing kept is lost";
}

TEST_F(NewsStandInTest, PictureNamesThatLeaveTheFolderAndMissingPicturesAndNoNewsAtAll) {
  struct Case {
    const char* name;
    std::string list;
    // A bad name costs only its own item and the rest stays active. A picture that cannot be
    // fetched makes the whole news inactive, though both intros are still listed.
    bool active;
    std::vector<std::string> intros;
  } cases[] = {
      {"a name with ..", "../up.png#上#b#u|ok.png#良#b#u", true, {"良"}},
      {"a name with /", "a/b.png#斜#b#u|ok.png#良#b#u", true, {"良"}},
      {"a name with \\", "a\\b.png#逆#b#u|ok.png#良#b#u", true, {"良"}},
      {"a picture the service lacks", "ok.png#良#b#u|gone.png#無#b#u", false, {"良", "無"}},
  };
  ServePicture("ok.png", Png(2));
  for (const Case& c : cases) {
    // With the service's answer not usable, the form falls back to the kept list; the list of the
    // case before has to go, or it would be shown instead.
    stage::io::Storage::Delete(stage::io::Storage::MEDIA_DATAFOLDER, u"news/news.bin");
    ServeNews("jaJP", c.list);
    NewsForm::SetInstance(nullptr);
    auto news = NewsForm::GetInstance();
    news->GetNewsData();
    EXPECT_EQ(news->isNewsActive(), c.active) << c.name;
    EXPECT_EQ(Texts(news->GetIntroList()), c.intros) << c.name;
    if (!c.active) {
      EXPECT_EQ(Kept(u"news.bin"), "(none)") << c.name << ": nothing is kept";
    }
  }
  // "up.png" is checked too, because "../up.png" must not be asked for with its folder part cut
  // off either. The counts cover all the cases above.
  for (const char* name : {"../up.png", "a/b.png", "a\\b.png", "up.png"}) EXPECT_EQ(Fetches(name), 0) << name;
  // No news from the service and none kept: inactive.
  state.Column("DELETE FROM news WHERE tag = ?1", {tag});
  stage::io::Storage::Delete(stage::io::Storage::MEDIA_DATAFOLDER, u"news/news.bin");
  NewsForm::SetInstance(nullptr);
  auto none = NewsForm::GetInstance();
  none->GetNewsData();
  EXPECT_FALSE(none->isNewsActive());
}

}  // namespace
