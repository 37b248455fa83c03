// A language pack typed by address, downloaded as the language form does
// and installed: a pack above the plain request's 1 MiB reply limit comes
// whole (the pack reader takes up to 16 MiB), the installed pack is used
// again after a restart, and a damaged download leaves it in use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/base/Service.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/text/LanguageStartup.h"
#include "game/services/LanguageForm.h"
#include "tests/framework/text/TranslatorFixture.h"
#include "tests/support/standin/StandInFixture.h"

using namespace ardel;
using namespace online_test;
using ardel::game::LanguageForm;

namespace {

class LangPackDownloadStandInTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    Config::DEBUG = false;
    stage::util::Language::ResetState();
    translatorHost = std::make_shared<stage::util::FakeTranslatorHost>();
    Service<stage::util::LanguageHostServices>::Install(translatorHost);
    stage::util::TranslatorServices::Install();
    dialogs = std::make_shared<stage::util::RecordingDialogs>();
    Service<stage::ui::DialogServices>::Install(dialogs);
    stage::io::PreferenceStore::Install(store);
    Start();
    stage::io::Http::SetTransport(CurlTransport::ForLoopbackTests());
    stage::io::Http::SetIsRetryEnable(false);
  }
  // The translator's start, as at the program's start.
  void Start() {
    stage::io::AssetReader::ResetToDefaults();
    stage::io::PackagedAssetStore::SetRoot(ARDEL_LANGUAGE_ASSETS);
    stage::util::LanguageStartup::InitStaticFields();
    translatorHost->locale = java::util::JLocale(u"fr", u"FR");
    stage::util::LanguageStartup::Init();
  }
  void TearDown() override {
    stage::io::Http::SetTransport(nullptr);
    stage::io::Http::SetIsRetryEnable(true);
    stage::util::LanguageStartup::InitStaticFields();
    stage::io::PackagedAssetStore::SetRoot({});
    stage::io::AssetReader::ResetToDefaults();
    stage::io::PreferenceStore::Install(nullptr);
    stage::util::Language::ResetState();
    Service<stage::util::LanguageServices>::Install(nullptr);
    Service<stage::util::LanguageHostServices>::Install(nullptr);
    Service<stage::ui::DialogServices>::Install(nullptr);
    StandInFixture::TearDown();
  }
  // What the language form's download and its apply step do.
  static bool DownloadAndInstall(const std::string& url) {
    const ByteArray data = LanguageForm::DownloadPack(String::FromUtf8(url));
    return stage::util::Language::SetLanguagePack(String::FromUtf8(url), data, true);
  }
  std::shared_ptr<stage::io::MemoryPreferenceStore> store = std::make_shared<stage::io::MemoryPreferenceStore>();
  std::shared_ptr<stage::util::FakeTranslatorHost> translatorHost;
  std::shared_ptr<stage::util::RecordingDialogs> dialogs;
};

TEST_F(LangPackDownloadStandInTest, ALargePackComesWholeSurvivesARestartAndADamagedDownloadLeavesIt) {
  auto c = NewClient();
  // A pack of 1.5 MiB: its second record is long.
  const std::string big =
      "\"@language\",\"it-IT\"\n\"#1\",\"Negozio\"\n\"#2\",\"" + std::string(1536 * 1024, 'a') + "\"";
  c->ConnectLangPackSet(u"big.csv", 148, 1, String::FromUtf8(big));
  const std::string url = host + "packs/big.csv";
  EXPECT_ANY_THROW(stage::io::Http::Connect(String::FromUtf8(url), ByteArray(), false))
      << "the plain request stops at its 1 MiB";
  ASSERT_TRUE(DownloadAndInstall(url));
  EXPECT_EQ(stage::util::Language::GetLanguageCode(), u"it-IT");
  EXPECT_EQ(stage::util::Language::TranslateText(u"店", true), u"Negozio");

  // Started again: the stored choice and its kept copy.
  Start();
  EXPECT_EQ(stage::util::Language::GetLanguageCode(), u"it-IT") << "the pack survives a restart";
  EXPECT_EQ(stage::util::Language::TranslateText(u"店", true), u"Negozio");

  // A damaged download (10 MB that are no pack) and a failing server.
  for (const char* fault : {"garbage", "500", "close"}) {
    state.SetFault(tag, fault, 1);
    try {
      EXPECT_FALSE(DownloadAndInstall(url)) << fault;
    } catch (const Exception&) {
      // The download failed: nothing reached the pack reader.
    }
    EXPECT_EQ(stage::util::Language::GetLanguageCode(), u"it-IT") << fault;
    EXPECT_EQ(stage::util::Language::TranslateText(u"店", true), u"Negozio") << fault;
  }
}

}  // namespace
