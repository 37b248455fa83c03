// Installing and removing the production services of the desktop host.
#include "platform/host/HostStartup.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/ShellLayerHost.h"
#include "framework/app/ShellScreenArea.h"
#include "framework/app/services/ControllerHostServices.h"
#include "framework/app/services/LibraryPackServices.h"
#include "framework/base/Exceptions.h"
#include "framework/form/FormComponentHost.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/library/ArdellibLoader.h"
#include "framework/form/screens/DialogFormServices.h"
#include "framework/form/screens/ReviewFormServices.h"
#include "framework/form/services/LanguageSheetServices.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/graphics/layer/BlurEffect.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/pack/ResourcePackLoader.h"
#include "framework/graphics/services/CommonFrameService.h"
#include "framework/graphics/services/GraphicsFrameServices.h"
#include "framework/graphics/services/GuiLabelServices.h"
#include "framework/graphics/services/LayerHostServices.h"
#include "framework/graphics/services/ScreenAreaServices.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/StageEngine.h"
#include "framework/io/services/PreferenceStore.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/online/CurlFormPoster.h"
#include "framework/online/CurlTransport.h"
#include "framework/online/ServiceClient.h"
#include "framework/online/ServiceShell.h"
#include "framework/plugin/PluginDialogServices.h"
#include "framework/plugin/PluginServices.h"
#include "framework/text/LangPack.h"
#include "framework/text/LanguageStartup.h"
#include "framework/text/rich/Balloon.h"
#include "platform/audio/DesktopAudio.h"
#include "platform/fonts/FreeTypeFontEngine.h"
#include "platform/fonts/TextLabelRenderer.h"
#include "platform/host/HostInterrupt.h"
#include "platform/image/StbImageCodec.h"
#include "platform/imgui/DesktopOverlays.h"
#include "platform/plugin/DesktopDialogs.h"
#include "platform/plugin/DesktopJavaBridge.h"
#include "platform/prefs/FilePreferenceStore.h"

namespace ardel::platform {

using namespace stage;

namespace {

// Where the framework library pack may lie: the data folder named by
// ARDEL_DATA_DIR, the installed asset root beside the program, the build's
// data.
std::vector<std::filesystem::path> LibraryPackFiles() {
  std::vector<std::filesystem::path> files;
  if (const char* dir = std::getenv("ARDEL_DATA_DIR"); dir && *dir) {
    files.emplace_back(std::filesystem::path(dir) / "ardellib.bytes");
  }
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    files.push_back(exe.parent_path().parent_path() / "share" / "ardel" / "assets" / "Data" / "ardellib.bytes");
  }
#ifdef ARDEL_BUILD_DATA_DIR
  files.emplace_back(std::filesystem::path(ARDEL_BUILD_DATA_DIR) / "ardellib.bytes");
#endif
  return files;
}

// The shell's after-frame work, as the drawing layer asks for it.
class ShellGraphicsFrames : public ui::GraphicsFrameServices {
 public:
  void AddUpdatedEvent(std::function<void()> handler) override {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    if (!app || !handler) return;
    app->AddUpdatedEvent(std::make_shared<const std::function<void(ui::IApplication&)>>(
        [h = std::move(handler)](ui::IApplication&) { h(); }));
  }
};

// The language screen's sheets over the HTTPS transport: the whole reply is
// one block, at most as long as a language pack may be.
class SheetDownloads : public form::LanguageSheetServices {
 public:
  Array<ByteArray> Connect(const String& url) override {
    Array<ByteArray> blocks(1);
    blocks[0] = stage::system::CurlTransport().Get(url, util::LangPack::MAX_PACK_BYTES);
    return blocks;
  }
};

}  // namespace

HostStartup::HostStartup(const std::shared_ptr<SdlHost>& host, const std::filesystem::path& dataFolder) : host_(host) {
  Service<ui::HostServices>::Install(host);
  // The plugin bridge over the desktop layer's Java bridge.
  InstallDesktopPlugin();
  stage::native::PluginServices::Install();
  // Text first, before anything makes a font: the font engine, and labels
  // drawn from its glyph atlas through the installed back end.
  const std::shared_ptr<fonts::FreeTypeFontEngine> fontEngine = fonts::InstallFontEngine();
  fontEngine->SetDpi(host->Dpi());  // texts rasterise at the display's density
  Service<ui::GuiLabelServices>::Install(std::make_shared<fonts::TextLabelRenderer>(fontEngine));
  ui::backend::RenderBackend::Install(host->Backend());
  Service<ui::ControllerHostServices>::Install(host->Controllers());
  ui::Canvas::Install(std::make_shared<ui::Canvas>());
  Service<ui::ScreenAreaServices>::Install(std::make_shared<ui::ShellScreenArea>());
  Service<ui::LayerHostServices>::Install(std::make_shared<ui::ShellLayerHost>());
  // The off-screen layers' blur draws with the drawing layer's own shader.
  ui::BlurEffect::RegistShader();
  io::PreferenceStore::Install(std::make_shared<FilePreferenceStore>(dataFolder));
  util::StageEngine::Install(std::make_shared<util::StageEngine>(host->Device(), std::make_shared<StbImageCodec>()));
  // The online client (its start-up sequence never runs) and its answers to
  // the shell and the form pass.
  const auto service = stage::system::ServiceClient::Make();
  Service<stage::system::ArdelBaseServices>::Install(service);
  Service<stage::system::OnlineShellServices>::Install(std::make_shared<stage::system::ServiceShell>(service));
  // In-frame dialogs are dialog forms; the modal ones go through the plugin
  // bridge to the desktop layer's message box (which the editor, without
  // the bridge, is given directly); headless runs answer from a script. A
  // box open while the program is asked to end gives its escape answer.
  DesktopDialogs::SetGuard(ShowUnlessInterrupted);
  Service<ui::DialogServices>::Install(std::make_shared<form::DialogFormServices>(
      std::make_shared<stage::native::PluginDialogServices>(host->Headless(), DesktopDialogs::ShowDialog)));
  Service<ui::ReviewScreenServices>::Install(std::make_shared<form::ReviewFormServices>());
  Service<form::LanguageSheetServices>::Install(std::make_shared<SheetDownloads>());
  Service<ui::WebRequestServices>::Install(std::make_shared<stage::system::CurlFormPoster>());
  Service<ui::ResourcePackServices>::Install(std::make_shared<ui::ResourcePackLoader>());
  const std::shared_ptr<GlDevice> device = host->Device();
  overlays_ = std::make_unique<DesktopOverlays>(device->Context()->Window(), device->Context()->NativeContext(),
                                                [device](int32_t& w, int32_t& h) {
                                                  device->BindScreen();
                                                  w = device->Width(), h = device->Height();
                                                });
  host->SetGuiHooks([o = overlays_.get()](const SDL_Event& e) { o->OnEvent(e); },
                    [o = overlays_.get()] { o->OnFrame(); },
                    [o = overlays_.get()](const ui::RgbaPixels* p) { o->SetBackdrop(p); });
  ui::CommonFrameService::Install([] { return ui::IApplication::commonFramesUpdate_.load(); });
  ui::CommonFrameService::InstallTotalFrames([] { return ui::IApplication::TotalFrames(); });
  Service<ui::LibraryPackServices>::Install(std::make_shared<R::Library::ArdellibLoader>(LibraryPackFiles()));
  form::FormComponentHost::Install(true);
  Service<ui::GraphicsFrameServices>::Install(std::make_shared<ShellGraphicsFrames>());
  // An automatic pack scale compares widths in a new default font.
  util::LanguageStartup::measureWidth_ = [](const String& text) {
    ui::Font font;
    return font.StringWidth(text);
  };
  // Headless runs (tests, captures) play no sound.
  if (!host->Headless()) {
    audio_ = true;
    audio::InstallDesktopAudio();
  }
  // The display set-up, once everything drawing needs is in place: the depth
  // precision of the screen and of the off-screen layers.
  ui::Offscreen::SetUpDepthBits();
}

HostStartup::~HostStartup() {
  try {
    io::PreferenceStore::Instance()->Save();
  } catch (const Exception& e) {
    util::Log::Print(String(u"preferences not saved: ") + util::Log::ExceptionText(e));
  }
  // The off-screen layers' targets and meshes live in this back end's context:
  // a layer kept past it (a walker's picture in a town still open) is made
  // again on the next one.
  ui::Offscreen::DisposeAll();
  // So is the balloons' template picture, made from this run's library pack:
  // the next run makes its own from its pack, and its balloons are drawn
  // from it (kept, it would match no sprite of the next pack, and every
  // balloon would be pieced together from the sprite instead).
  ui::Balloon::ResetShared();
  if (audio_) audio::RemoveDesktopAudio();
  if (host_) host_->SetGuiHooks(nullptr, nullptr);
  overlays_.reset();
  util::LanguageStartup::measureWidth_ = nullptr;
  Service<ui::GuiLabelServices>::Install(nullptr);
  if (auto engine = std::dynamic_pointer_cast<fonts::FreeTypeFontEngine>(Service<ui::FontEngineServices>::Installed()))
    engine->SetDpi(96);  // the shared engine goes back to one device pixel per pixel
  Service<ui::FontEngineServices>::Install(nullptr);
  Service<ui::GraphicsFrameServices>::Install(nullptr);
  ui::CommonFrameService::InstallTotalFrames(nullptr);
  form::FormComponentHost::Install(false);
  R::Library::Ardellib::SetResource(nullptr);
  Service<ui::LibraryPackServices>::Install(nullptr);
  ui::CommonFrameService::Install(nullptr);
  Service<ui::ResourcePackServices>::Install(nullptr);
  Service<form::LanguageSheetServices>::Install(nullptr);
  Service<ui::ReviewScreenServices>::Install(nullptr);
  Service<ui::DialogServices>::Install(nullptr);
  DesktopDialogs::SetGuard(nullptr);
  Service<stage::system::OnlineShellServices>::Install(nullptr);
  Service<stage::system::ArdelBaseServices>::Install(nullptr);
  Service<ui::WebRequestServices>::Install(nullptr);
  util::StageEngine::Install(nullptr);
  io::PreferenceStore::Install(nullptr);
  Service<ui::LayerHostServices>::Install(nullptr);
  Service<ui::ScreenAreaServices>::Install(nullptr);
  ui::Canvas::Install(nullptr);
  Service<ui::ControllerHostServices>::Install(nullptr);
  ui::backend::RenderBackend::Install(nullptr);
  stage::native::PluginServices::Remove();
  RemoveDesktopPlugin();
  Service<ui::HostServices>::Install(nullptr);
}

int RunDesktopHost(int argc, const char* const* argv, ui::IApplication& app) {
  HostOptions options;
  std::shared_ptr<SdlHost> host;
  try {
    options = HostOptions::Parse(argc, argv);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n%s", util::Log::ExceptionText(e).ToUtf8().c_str(), HostOptions::Usage());
    return 2;
  }
  if (options.help) {
    std::fputs(HostOptions::Usage(), stdout);
    return 0;
  }
  // The game's log setting holds before the drawing layer starts (which
  // logs the shaders it builds while PRINT is set); the rest of the game's
  // settings come with the application's start.
  if (const FieldTable* game = app.ConfigType()) {
    const FieldEntry* print = game->Find(u"PRINT");
    const FieldEntry* own = Config::Fields().Find(u"PRINT");
    if (print != nullptr && own != nullptr && print->Type() == own->Type()) own->CopyFrom(*print);
  }
  try {
    host = std::make_shared<SdlHost>(options);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", util::Log::ExceptionText(e).ToUtf8().c_str());
    return 2;
  }
  std::string args;
  for (int i = 1; i < argc; ++i) args += std::string(i > 1 ? " " : "") + argv[i];
  host->SetLaunchArguments(String::FromUtf8(args));
  // A headless run that fails ends there with status 1, so that a script
  // tells a broken data set from a good run.
  host->SetEndOnFailure(true);
  // The data of an earlier build, kept under other folder names, comes into
  // the program's own folder once, before anything reads it.
  const io::DataFolder::MoveReport moved = io::DataFolder::MoveEarlierFolders();
  for (const std::filesystem::path& kept : moved.kept) {
    std::fprintf(stderr, "data folder: %s was not moved (%s already holds one of that name)\n", kept.c_str(),
                 io::DataFolder::Path().c_str());
  }
  HostStartup startup(host, io::DataFolder::Path());
  host->Run(app);
  return host->Failed() ? 1 : 0;
}

}  // namespace ardel::platform
