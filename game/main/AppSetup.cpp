// The game state object's set-up for the program and the game's answers to
// the lower areas' services.
#include "game/main/AppSetup.h"

#include <optional>
#include <string>

#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/base/Service.h"
#include "framework/form/screens/LibraryScreenOpeners.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/archive/CheckTable.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/ToastServices.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/Storage.h"
#include "game/data/Data.h"
#include "game/data/MotionTables.h"
#include "game/data/lib/LibDraw.h"
#include "game/data/services/LibServices.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/CommonScreenServices.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/surfaces/SurfaceManager.h"
#include "game/forms/widgets/FormEditorInitialize.h"
#include "game/main/AppIds.h"
#include "game/main/AppRes.h"
#include "game/main/AppUtil.h"
#include "game/main/BootForm.h"
#include "game/main/DataFileError.h"
#include "game/main/EntryScreens.h"
#include "game/main/FormManager.h"
#include "game/main/Main.h"
#include "game/main/MyConfig.h"
#include "game/main/SpForm.h"
#include "game/main/TitleForm.h"
#include "game/main/services/TitleScreenServices.h"
#include "game/map/MapSavePasses.h"
#include "game/map/MapTownServices.h"
#include "game/map/services/MapLayoutServices.h"
#include "game/people/HumanDraw.h"
#include "game/people/PeopleMapServices.h"
#include "game/people/PeopleSetup.h"
#include "game/people/services/PeopleServices.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/state/Menu.h"
#include "game/state/Toast.h"
#include "game/state/services/SavePassServices.h"
#include "game/state/services/StateServices.h"
#include "game/town/GameForm.h"
#include "game/town/TownWalkers.h"

namespace ardel::game {

namespace {

using Pack = AppRes::Pack;

Pack PackOf(LayoutResourceServices::PACK pack) {
  using P = LayoutResourceServices::PACK;
  switch (pack) {
    case P::WINDOW:
      return AppRes::resWindow_;
    case P::EVENT:
      return AppRes::resEvent_;
    case P::GAME:
      return AppRes::resGame_;
    case P::HUMAN:
      return AppRes::resHuman_;
    case P::EFFECT:
      return AppRes::resEffect_;
    case P::CHIPS:
      return AppRes::resChips_;
    case P::NUM:
      return AppRes::resNum_;
    case P::COM:
      return AppRes::resCom_;
    case P::FORM_EDITOR:
      return AppRes::resFormEditor_;
    case P::LOAD:
      return AppRes::resLoad_;
    case P::TITLE:
      return AppRes::resTitle_;
    case P::GAUGE:
      return AppRes::resGauge_;
    default:
      return nullptr;
  }
}

std::shared_ptr<stage::ui::Image> ImageOf(const Pack& pack, int32_t id) {
  if (!pack || id < 0 || id >= static_cast<int32_t>(pack->img.size())) return nullptr;
  return pack->GetImage(id);
}

std::shared_ptr<stage::ui::Seb> SebOf(const Pack& pack, int32_t id) {
  if (!pack || id < 0 || id >= static_cast<int32_t>(pack->seb.size())) return nullptr;
  return pack->seb[static_cast<size_t>(id)];
}

class GameSounds : public GameSoundServices {
 public:
  void PlaySe(int32_t se, int32_t volumeScale, int32_t delay) override { AppRes::PlaySe(se, volumeScale, delay); }
  void PlayBgm(int32_t bgm, bool isLoop) override { AppRes::PlayBgm(bgm, isLoop); }
  void StopBgm() override { AppRes::StopBgm(); }
  void PlayJingle(int32_t jingle, int32_t volumeScale, int32_t wait) override {
    AppRes::PlayJingle(jingle, volumeScale, wait);
  }
  bool PlaySeInScreen(int32_t se, int32_t x, int32_t y, int32_t volumeScale, int32_t delay) override {
    return AppRes::PlaySeInScreen(se, x, y, volumeScale, delay);
  }
  void UpdateGameBgm() override { AppRes::UpdateGameBgm(); }
  void StopJingle() override { AppRes::StopJingle(); }
};

// The people's animations and sounds: frame counts of the game and human
// packs' sheets, sounds at a map point while it is on screen.
class GamePeople : public PeopleServices {
 public:
  int32_t GetGameSebMaxFrame(int32_t sebId) override {
    const auto seb = SebOf(AppRes::resGame_, sebId);
    return seb ? seb->GetMaxFrame() : 0;
  }
  // The sparkle is the human pack's first effect sheet; a pack without it
  // ends the sparkle at once, as a sheet of one frame would.
  int32_t GetSparkleFrameCount() override {
    const auto seb = SebOf(AppRes::resHuman_, HumanDraw::RESHUMAN_SEB::EFFECT_00);
    return seb && seb->GetMaxFrame() > 0 ? seb->GetMaxFrame() : 1;
  }
  void PlaySeInScreen(int32_t x, int32_t y, int32_t se, int32_t volumeScale, int32_t delay) override {
    AppRes::PlaySeInScreen(se, x, y, volumeScale, delay);
  }
};

// The map layouts of the packaged map archive, as text.
class MapLayouts : public MapLayoutServices {
 public:
  std::optional<std::string> GetSourceMap(const String& fileName) override {
    stage::util::JarInflater jar{String(RSFILENAMES_RESOURCE[RSRES_MAP])};
    ByteArray data;
    try {
      data = jar.GetData(fileName);
    } catch (...) {
      jar.Close();
      throw;
    }
    jar.Close();
    if (data.IsNull()) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(data.data()), static_cast<size_t>(data.Length()));
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte-order mark
    return text;
  }
};

class GamePictures : public LayoutResourceServices {
 public:
  ImageRef GetImage(PACK pack, int32_t id) override { return ImageOf(PackOf(pack), id); }
  PackRef GetPack(PACK pack) override { return PackOf(pack); }
  int32_t SpriteFrameCount(PACK pack, int32_t sebId) override {
    const auto seb = SebOf(PackOf(pack), sebId);
    return seb ? seb->GetMaxFrame() : 0;
  }
};

class GameData : public GameDataServices {
 public:
  int32_t GetSysSaveInt(int32_t index) override {
    const AppData& app = AppData::GetInstance();
    return index >= 0 && index < AppData::SYSSAVEI_END ? app.SysSaveI(index) : 0;
  }
  void SetSysSaveInt(int32_t index, int32_t value) override {
    if (index >= 0 && index < AppData::SYSSAVEI_END) AppData::GetInstance().SetSysSaveI(index, value);
  }
  std::shared_ptr<stage::ui::Image> GetFormEditorImage(int32_t id) override {
    return ImageOf(AppRes::resFormEditor_, id);
  }
  stage::ui::ResourcePack* GetFormEditorPack() override { return AppRes::resFormEditor_.get(); }
  std::shared_ptr<stage::ui::Image> GetGameImage(int32_t id) override { return ImageOf(AppRes::resGame_, id); }
  std::shared_ptr<stage::ui::Seb> GetFormEditorSeb(int32_t id) override { return SebOf(AppRes::resFormEditor_, id); }
  std::shared_ptr<stage::ui::Seb> GetGameSeb(int32_t id) override { return SebOf(AppRes::resGame_, id); }
  // A save at once (the review request's), the game and the system save.
  void SaveGame(bool autoSave, bool immediate) override { AppData::GetInstance().SaveGame(autoSave, immediate); }
  // The pad's web button held on the title: the support screen on top.
  void PushSupportForm() override {
    if (!Main::supportForm_) return;
    if (auto form = Main::supportForm_(String::Empty())) FormManager::GetInstance()->Push(form);
  }
  // The plain dialogs' window and box.
  void DrawWindow(Graphics& g, int32_t width, int32_t height, const String& title) override {
    AppUtil::DrawWindow(g, width, height, title);
  }
  void DrawBox(Graphics& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    AppUtil::DrawBox(g, x1, y1, x2, y2);
  }
  void FillBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, const int32_t* colors, int32_t count) override {
    RuDoviRediro::LibDraw::FillBox(g, x, y, w, h, colors, count);
  }
  // The main menu's entries that are shown and marked new (the pad's NEW).
  int32_t NewMenuEntryCount() override { return Menu::GetNewCount(); }
  // The live toasts over every form.
  void DrawToasts(Graphics& g) override { Toast::Draw(g); }
};

// The platform's toasts (the plugin's message strip) as the game's own,
// drawn over the top screen, added on the UI thread.
class GameToasts : public stage::native::ToastServices {
 public:
  void Show(const String& text) override {
    const String shown = text.IsNull() ? String::Empty() : text;
    stage::ui::UiThread::RunOnUiThread([shown] { Toast::Add(shown, nullptr); }, false);
  }
};

class CommonScreens : public CommonScreenServices {
 public:
  ImageRef GetWindowImage(int32_t index) override { return ImageOf(AppRes::resWindow_, index); }
  // The table-driven screens' default window: the form editor's window, or
  // the loading set's window of the loading screen.
  ImageRef GetWindowFrame(WINDOW_FRAME frame) override {
    if (frame == WINDOW_FRAME::LOADING_WINDOW) return ImageOf(AppRes::resLoad_, Res::RESLOAD_IMG::WINDOW_LOAD);
    return ImageOf(AppRes::resFormEditor_, Res::RESFORMEDITOR_IMG::WINDOW_BASE);
  }
  PackRef GetSpriteSet(SPRITE_SET set) override {
    return set == SPRITE_SET::LOADING ? AppRes::resLoad_ : AppRes::resCom_;
  }
  int32_t SpriteFrameCount(SPRITE_SET set, int32_t sebId) override {
    const auto seb = SebOf(GetSpriteSet(set), sebId);
    return seb ? seb->GetMaxFrame() : 0;
  }
  ByteArray ReadRecord(int32_t recordId) override { return stage::io::RecordStore::ReadRecord(RS_SYSTEM, recordId); }
  void WriteRecord(int32_t recordId, const ByteArray& data) override {
    stage::io::RecordStore::WriteRecord(RS_SYSTEM, recordId, data);
  }
  DialogRecord GetDialogRecord(int32_t id) override {
    const auto& table = Data::GetInstance().dialogData();
    if (id < 0 || id >= table.Length() || !table.Slot(id)) return DialogRecord{String::Empty(), false};
    return DialogRecord{table[id].text_, table[id].warnSe_};
  }
  // The load runs on the loading screen's worker.
  void LoadGame(int32_t slot, const ByteArray& data) override { AppData::GetInstance().LoadGame(slot, data); }
  int32_t CurrentSaveSlot() override { return AppData::GetInstance().currentSaveSlot_; }
  void ParseSave(const ByteArray& data) override { (void)AppData::LoadGameSave(data); }
  void ClearSave() override { AppData::GetInstance().save_ = stage::util::Property(); }
  void ChangeToTownForm() override {
    if (AppSetup::frmGame_) AppUtil::ChangeCurrentForm(AppSetup::frmGame_);
  }
  void SetTargetFps(int32_t fps) override { FormManager::GetInstance()->SetTargetFps(fps); }
};

class GameLib : public RuDoviRediro::LibServices {
 public:
  stage::ui::ResourcePack* ChipsPack() override { return AppRes::resChips_.get(); }
  stage::ui::ResourcePack* CommonPack() override { return AppRes::resCom_.get(); }
  void PlaySe(int32_t se) override { AppRes::PlaySe(se, -1, 0); }
  // The helpers' number fonts and pictures are sheets and pictures of the
  // number pack.
  float DrawNumImage(Graphics& g, int32_t fontId, int32_t imgId, const String& text, float x, float y, float padding,
                     int32_t anchor) override {
    int32_t sebId = -1;
    if (fontId == NUM_8X10) sebId = AppDraw::RESNUM_SEB::NUM_8X10;
    if (fontId == NUM13) sebId = AppDraw::RESNUM_SEB::NUM13;
    if (sebId < 0) return 0;
    int32_t picture = AppDraw::RESNUM_IMG::MAX_ID;
    if (imgId == NUM_8X10_R) picture = AppDraw::RESNUM_IMG::NUM_8X10_R;
    if (imgId == NUM_8X10_Y) picture = AppDraw::RESNUM_IMG::NUM_8X10_Y;
    return AppDraw::DrawNumImage(g, sebId, picture, text, x, y, static_cast<int32_t>(padding), anchor);
  }
};

// The title's portal-site key opens the maker's site, as the main menu's
// entry does.
class TitleScreens : public TitleScreenServices {
 public:
  void OpenPortalSite() override {
    if (auto message = Menu::OpenArdelPlaza()) FormManager::GetInstance()->Push(message);
  }
};

// The game's support screen, pushed by the shell's support key on the title.
bool PushSupportScreen() {
  if (!Main::supportForm_) return false;
  auto form = Main::supportForm_(String::Empty());
  if (!form) return false;
  FormManager::GetInstance()->Push(form);
  return true;
}

}  // namespace

void AppSetup::NotifyTownTopFormChangedToSubForm() {
  if (frmGame_) frmGame_->OnTopFormChangedToSubForm();
}

ByteArray AppSetup::RecordKey() {
  ByteArray key(16);
  for (int32_t i = 0; i < 16; ++i) {
    const uint32_t word = MyConfig::RECORD_KEY[static_cast<size_t>(i / 4)];
    key[i] = static_cast<uint8_t>((word >> (8 * (i % 4))) & 0xFF);
  }
  return key;
}

stage::io::CheckTable AppSetup::PackagedCheckTable() {
  ByteArray stored;
  try {
    stored = stage::io::AssetReader::GetData(stage::io::CheckTable::FILE);
  } catch (const Exception& e) {
    stage::util::Log::Info(String(u"check table: ") + stage::util::Log::ExceptionText(e));
  }
  const std::optional<stage::io::CheckTable> table = stage::io::CheckTable::Parse(stored);
  checkTableState_ = table ? 0 : stored.IsNull() ? 1 : 2;
  if (table) return *table;
  return stage::io::CheckTable{Array<String>(0), Array<int64_t>(0), Array<int64_t>(0)};
}

void AppSetup::RequireCheckTable() {
  if (stage::Config::DEBUG || checkTableState_ == 0) return;
  if (checkTableState_ == 1) throw DataFileError(stage::io::CheckTable::FILE, nullptr);
  const FormatException malformed(String(u"the check table is not lines of a name, a size and a check value"));
  throw DataFileError(stage::io::CheckTable::FILE, &malformed);
}

void AppSetup::InstallServices() {
  Service<GameSoundServices>::Install(std::make_shared<GameSounds>());
  Service<LayoutResourceServices>::Install(std::make_shared<GamePictures>());
  Service<GameDataServices>::Install(std::make_shared<GameData>());
  Service<CommonScreenServices>::Install(std::make_shared<CommonScreens>());
  Service<RuDoviRediro::LibServices>::Install(std::make_shared<GameLib>());
  Service<MapLayoutServices>::Install(std::make_shared<MapLayouts>());
  MapTownServices::Install();
  InstallMapSavePasses();
  Service<MapServices>::Install(std::make_shared<PeopleMapServices>());
  InstallPeopleServices();
  Service<PeopleServices>::Install(std::make_shared<GamePeople>());
  InstallTownServices();
  std::shared_ptr<TitleScreenServices> title = std::make_shared<TitleScreens>();
  if (TitleScreenServices::wrap_) title = TitleScreenServices::wrap_(std::move(title));
  Service<TitleScreenServices>::Install(std::move(title));
  Service<stage::native::ToastServices>::Install(std::make_shared<GameToasts>());
  stage::form::TrophyScreenOpener::pushSupportScreen_ = &PushSupportScreen;
  // The crash guard's and the title's support screen (unless one is set).
  if (!Main::supportForm_) SpForm::Install();
}

void AppSetup::RemoveServices() {
  Service<GameSoundServices>::Install(nullptr);
  Service<LayoutResourceServices>::Install(nullptr);
  Service<GameDataServices>::Install(nullptr);
  Service<CommonScreenServices>::Install(nullptr);
  Service<RuDoviRediro::LibServices>::Install(nullptr);
  Service<MapLayoutServices>::Install(nullptr);
  Service<TownServices>::Install(nullptr);
  Service<SavePassServices>::Install(nullptr);
  Service<MapServices>::Install(nullptr);
  Service<TownPeopleServices>::Install(nullptr);
  Service<PeopleServices>::Install(nullptr);
  Service<TownScreenServices>::Install(nullptr);
  Service<StateServices>::Install(nullptr);
  Service<TitleScreenServices>::Install(nullptr);
  Service<stage::native::ToastServices>::Install(nullptr);
  stage::form::TrophyScreenOpener::pushSupportScreen_ = nullptr;
  // The texts' inline pictures were made from the game data's sprites,
  // which go with the services: a screen drawn after this run (another run
  // or screen in the same process) registers its own.
  RuDoviRediro::FormEditorInitialize::ForgetPictograms();
}

void AppSetup::Init(AppData& app) {
  app.platform_ = stage::ui::IApplication::GetProperty(u"microedition.platform");
  stage::Config::Init(stage::ui::IApplication::GetProperty(u"MIDlet-Jar-URL"));
  if (configured_) configured_();
  try {
    if (!stage::io::RecordStore::Setup()) stage::io::RecordStore::CreateRecordStore();
  } catch (const Exception& e) {
    stage::util::Log::Info(String(u"record storage: ") + stage::util::Log::ExceptionText(e));
  }
  Array<String> files(RSRES_MAX);
  for (int32_t i = 0; i < RSRES_MAX; ++i) files[i] = RSFILENAMES_RESOURCE[static_cast<size_t>(i)];
  stage::io::RecordStore::SetResourceFiles(files);
  stage::io::Storage::Setup(2, 8, u"ardelworks/brindle");
  stage::util::Encrypter::SetEncryptionKey(RecordKey());
  if (recordsOpened_) {
    try {
      recordsOpened_();
    } catch (const Exception& e) {
      stage::util::Log::Info(String(u"records opened: ") + stage::util::Log::ExceptionText(e));
    }
  }
  // The packaged files our data tools write are plain. The player's
  // configuration checks each top-level data file against the check table
  // the build writes beside them; a DEBUG build hands over none.
  if (stage::Config::DEBUG) {
    stage::io::AssetReader::SetSecurity(nullptr, MyConfig::PACKAGED_DATA_SCRAMBLED);
  } else {
    stage::io::AssetReader::SetSecurity(PackagedCheckTable(), MyConfig::PACKAGED_DATA_SCRAMBLED);
  }
  surface::SurfaceManager::Setup();
  AlphaTest();
  InstallServices();
  // The texts' inline pictures an earlier run in this process registered
  // point at that run's sprites, which the boot disposes as it loads this
  // run's: they go now, and the first screen after the boot registers them
  // from the new sprites.
  RuDoviRediro::FormEditorInitialize::ForgetPictograms();
  frmBoot_ = std::make_shared<BootForm>();
  frmTitle_ = std::make_shared<TitleForm>();
  frmGame_ = std::make_shared<GameForm>();
  RegisterEntryScreens();
  // The joystick layer assigns the displays by itself.
  stage::ui::Joystick::AutoDisplayAssign = true;
}

void AppSetup::Reset() {
  frmBoot_.reset();
  frmTitle_.reset();
  frmGame_.reset();
}

}  // namespace ardel::game
