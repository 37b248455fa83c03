// The boot form: the save store's recovery, the loader thread and the paced
// boot screen, the hand-over to the title or the first-boot notice, and the
// error state.
#include "game/main/BootForm.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/BackgroundWork.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/Property.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/RecordStore.h"
#include "game/data/Data.h"
#include "game/data/DataCheck.h"
#include "game/data/lib/ThreadPool.h"
#include "game/forms/SubForm.h"
#include "game/forms/widgets/FormEditorInitialize.h"
#include "game/main/AppIds.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/main/AppUtil.h"
#include "game/main/DataFileError.h"
#include "game/main/FormManager.h"
#include "game/main/LegacyUpload.h"
#include "game/main/MyConfig.h"
#include "game/main/SubFormBoot.h"
#include "game/main/TitleForm.h"
#include "game/state/AppData.h"

namespace ardel::game {

using stage::Config;
using stage::io::RecordStore;
using stage::ui::Canvas;
using stage::util::Log;

namespace {

// Recovers the system save on the caller's thread, then starts one loader thread that reads
// pictures and tables while Update and Draw run the progress screen. The two sides share atomics
// for state, progress, cancelling and the player's key press, and a folder message under a mutex.
// The loader ends in the finished or the error state; Update then joins it, publishes what it
// loaded and hands over to the title, the notice or the error dialog. Tearing the form down goes
// through EndLoader, because the thread works on this object.
constexpr int32_t SYSTEM_RECORD_SIZE = 2048, SLOT_RECORD_SIZE = 100352;

void Info(const String& text) {
  if (Config::PRINT) Log::Info(text);
}

int64_t Now() { return java::lang::JSystem::CurrentTimeMillis(); }

// Raised on the loader thread at its next step once the program quits.
struct LoadCancelled {};

}  // namespace

BootForm::BootForm() : MyFormBase(FORMID_BOOT) {}

// The thread's function captures `this`, so the loader must have ended before the members go.
BootForm::~BootForm() { EndLoader(); }

void BootForm::EndLoader() {
  // WaitLoader empties th_, so a second call, as from Finish and then the destructor, returns at
  // once.
  if (!th_) return;
  // Raised before the wait: the loader tests it between its steps and in its pauses, and the loop
  // below ends only when the loader does.
  cancel_.store(true);
  // The loader hands pictures and form changes to the UI thread and waits
  // for them: the queue runs here until the loader has ended.
  stage::ui::IApplication* app = stage::ui::IApplication::GetCurrentApp();
  // Only the UI thread may run the queue; called from another thread, this merely sleeps until the
  // loader is done.
  const bool onUi = app && stage::ui::IApplication::CheckUiThread();
  while (loading_.load()) {
    if (onUi) app->ExecuteUIMethods();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Takes whatever was queued between the loop's last pass and the moment loading_ fell.
  if (onUi) app->ExecuteUIMethods();
  WaitLoader();
}

// Sleeps the main pause, then up to five steps, and returns the milliseconds asked for, or -1 once
// a sleep reports a cancel. With a pause of 200 and a step of 100, no decision gives 700; a
// decision found after the second step gives 400. `decide` is asked only after a step, so at least
// one step runs.
int64_t BootForm::ClosingPause(const std::function<bool(int32_t ms)>& sleep, const std::function<bool()>& decide) {
  const int32_t pause = loadPauseMs_.load(), step = bowStepMs_.load();
  if (!sleep(pause)) return -1;
  int64_t paused = pause;
  for (int32_t bowWait = 5; bowWait > 0;) {
    if (!sleep(step)) return -1;
    paused += step;
    bowWait -= 1;
    if (decide()) bowWait = 0;
  }
  return paused;
}

// Turns elapsed time into 50 ms steps and moves `base` by whole steps only, so the remainder
// carries over: 130 ms gives 2 steps and leaves 30. At most 20 steps are returned, yet `base`
// still advances by the full time, so a 5 second stall is not replayed later. A clock that stood
// still or went back gives 0 and leaves `base` alone.
int32_t BootForm::PacedSteps(int64_t& base, int64_t now) {
  const int64_t d = now - base;
  if (d <= 0) return 0;
  base += (d / 50) * 50;
  return d >= 1050 ? 20 : static_cast<int32_t>(d / 50);
}

// Sleeps in slices so that a cancel is noticed within about 20 ms: 50 becomes 20, 20 and 10. False
// means cancelled; a length of zero only reports the flag.
bool BootForm::Pause(int32_t ms) {
  constexpr int32_t STEP_MS = 20;
  for (int32_t left = ms; left > 0; left -= STEP_MS) {
    if (cancel_.load()) return false;
    java::lang::JThread::Sleep(std::min(left, STEP_MS));
  }
  return !cancel_.load();
}

// Blocks until the thread has ended, then drops it. Update calls this on each frame of the
// finished state, which is harmless because th_ is empty after the first call.
void BootForm::WaitLoader() {
  if (th_) {
    try {
      th_->Join();
    } catch (...) {
      // A thread that never started or already ended.
    }
    th_.reset();
  }
}

// The full length of the progress display. The argument must be the same switch that Load tests,
// or atlases would be counted without being loaded, or the reverse.
int32_t BootForm::LoadMax(bool loadAtlas) {
  return Data::num + RSRES_MAX - static_cast<int32_t>(EXCLUSION_BOOT_RES.size()) +
         (loadAtlas ? static_cast<int32_t>(IMAGE_ATLAS_SETTINGS.size()) : 0);
}

// Adding the state to '0' gives a digit only while the state numbers stay within 0 to 9.
String BootForm::ToString() { return String(u"BootForm:") + String(std::u16string(1, u'0' + state_.load())); }

// Called from the loader as well as from the form's own side. The two stores are separate, so a
// reader may briefly see the new state with the old frame.
void BootForm::ChangeState(int32_t state) {
  state_.store(state);
  frame_.store(0);
}

// Every boot write that may meet an unwritable folder goes through here. It returns false instead
// of throwing, and the first failure is kept as the message for the player.
bool BootForm::BootWrite(const std::function<void()>& write) {
  {
    // Held for the check alone: the failure path below takes the same mutex again, and std::mutex
    // cannot be locked twice by one thread.
    std::lock_guard<std::mutex> hold(folderLock_);
    // After one failure further writes are not attempted until Init clears the message.
    if (!folderProblem_.IsNull()) return false;
  }
  try {
    write();
    return true;
  } catch (const java::lang::ThreadAbortSignal&) {
    // Passed on, so that stopping the thread is not recorded as a folder problem.
    throw;
  } catch (const std::exception& e) {
    const String text = FolderProblemText(stage::io::DataFolder::Path().string(), e);
    Info(Log::ExceptionText(e));
    // Said at once on standard error as well (a script's run, a terminal).
    std::fprintf(stderr, "warning: %s\n(%s)\n", text.ToUtf8().c_str(), Log::ExceptionText(e).ToUtf8().c_str());
    // The session runs on without writing the system save.
    AppData::GetInstance().SetReadOnlyStart(true);
    std::lock_guard<std::mutex> hold(folderLock_);
    folderProblem_ = text;
    return false;
  }
}

String BootForm::FolderProblem() const {
  // The loader may be storing the message at this moment, so it is copied under the lock.
  std::lock_guard<std::mutex> hold(folderLock_);
  return folderProblem_;
}

// Picks the reason from the exception's type, falling back to the exception's own text, and puts
// folder and reason into one of two messages.
String BootForm::FolderProblemText(const std::string& folder, const std::exception& e) {
  using namespace stage::io;
  String why;
  bool nothingToRead = false;
  if (dynamic_cast<const StorageFullException*>(&e)) {
    why = LT(u"ディスクの空きが足りません。");
  } else if (dynamic_cast<const ReadOnlyStorageException*>(&e) ||
             dynamic_cast<const UnauthorizedAccessException*>(&e) ||
             dynamic_cast<const stage::util::NotPermitException*>(&e)) {
    why = LT(u"書き込みが許可されていません(読み取り専用です)。");
  } else if (dynamic_cast<const NotAFolderException*>(&e)) {
    why = LT(u"フォルダのあるべき所にファイルがあります。");
    // With a file in the folder's place there are no saves to look at, so the message must not
    // promise that they can be viewed.
    nothingToRead = true;
  } else {
    why = Log::ExceptionText(e);
  }
  const String text =
      nothingToRead
          ? LT(u"データフォルダ <0> に書き込めません。\n<1>\nセーブはできません。")
          : LT(u"データフォルダ <0> に書き込めません。\n<1>\nセーブデータを見ることはできますが、セーブはできません。");
  return Replace(Replace(text, u"<0>", String::FromUtf8(folder)), u"<1>", why);
}

bool BootForm::Init() {
  MyFormBase::Init();
  stage::ui::Image::DEFAULT_FORMAT = stage::ui::Image::Format::ARGB4444;
  AppData& app = AppData::GetInstance();
  // The marks of an earlier boot are cleared first; a message left in folderProblem_ would make
  // BootWrite refuse all writes.
  app.SetReadOnlyStart(false);
  {
    std::lock_guard<std::mutex> hold(folderLock_);
    folderProblem_ = nullptr;
    folderTold_ = false;
  }
  try {
    // The system save and its high scores from record 0 (false: the store
    // has no records); a damaged record throws and changes nothing.
    // A folder that cannot be written (BootWrite) leaves the store as it
    // is: the saves are read, and the game starts without writing.
    if (app.LoadSystem()) {
      BootWrite([this] { UpdateRecordStore(); });
    } else if (!BootWrite([this] { InitApp(); })) {
      // InitApp may have failed before it reached its own initialisation, so the defaults are set
      // in memory here and the game can start without a store.
      app.InitSystemSaveData();
    }
  } catch (const std::exception&) {
    Info(u"[DBG] システムセーブをバックアップから復元");
    try {
      // Fills up a store that has too few records, so that the copy's record is there to be read.
      BootWrite([this] { UpdateRecordStore(); });
      const ByteArray backup = RecordStore::ReadRecord(RS_SYSTEM, AppData::RSSYS_SYSSAVE_BACKUP);
      // An empty copy is treated like a damaged one: both lead to the fresh save below.
      if (backup.IsNull() || backup.Length() == 0) throw IOException("no system save backup");
      (void)AppData::LoadSystemSave(backup);
      app.LoadSystem(backup);
      // Puts the good copy back over the main record, so that the next start loads it in the
      // normal way.
      BootWrite([&backup] { RecordStore::WriteRecord(RS_SYSTEM, AppData::RSSYS_SYSSAVE, backup); });
    } catch (const std::exception&) {
      // The last resort is a default system save. The slot records are not touched, and Init2
      // rebuilds their summaries from them.
      app.InitSystemSaveData();
      BootWrite([&app] { app.SaveSystem(); });
    }
  }
  // The system save is settled on all paths by now, and the loader, which also reads and changes
  // it, has not started.
  if (AppSetup::systemLoaded_) AppSetup::systemLoaded_();
  Init2();
  return true;
}

void BootForm::InitApp() {
  RecordStore::CreateRecordStore();
  auto store = RecordStore::OpenRecordStore(RS_SYSTEM);
  // i % 3 == 0 picks records 0 and 3 for the small system-save size; 1, 2, 4 and 5 get the slot
  // size. UpdateRecordStore relies on the same rule.
  for (int32_t i = 0; i < 6; ++i) store->AddRecord(i % 3 == 0 ? SYSTEM_RECORD_SIZE : SLOT_RECORD_SIZE);
  store->CloseRecordStore();
  AppData& app = AppData::GetInstance();
  app.InitSystemSaveData();
  app.SaveSystem();
}

void BootForm::UpdateRecordStore() {
  auto store = RecordStore::OpenRecordStore(RS_SYSTEM);
  // Records 0 and 3 hold the system save and its copy, the others the slots.
  for (int32_t n = store->GetNumRecords(); n < 6; n = store->GetNumRecords()) {
    // The index of the next record decides its size: a store with three records gains number 3 at
    // 2048, then 4 and 5 at 100352. A store that already has six is left alone.
    store->AddRecord(n % 3 == 0 ? SYSTEM_RECORD_SIZE : SLOT_RECORD_SIZE);
  }
  store->CloseRecordStore();
}

// Brings the slot summaries into line with the slots, loads the small packs, resets the shared
// flags and starts the loader. The flags must be set before the thread starts, since it reads them
// at once.
void BootForm::Init2() {
  AppData& app = AppData::GetInstance();
  struct Slot {
    // Indices, not values: date and rank point into the system save's integers, name and money
    // into its strings, and record is the slot's record number.
    int32_t date, name, money, rank, record;
  };
  constexpr Slot slots[] = {
      {AppData::SYSSAVEI_SAVE1_DATE, AppData::SYSSAVES_SAVE1_NAME, AppData::SYSSAVES_SAVE1_MONEY,
       AppData::SYSSAVEI_SAVE1_TOWN_RANK, AppData::RSSYS_SAVE1},
      {AppData::SYSSAVEI_SAVE2_DATE, AppData::SYSSAVES_SAVE2_NAME, AppData::SYSSAVES_SAVE2_MONEY,
       AppData::SYSSAVEI_SAVE2_TOWN_RANK, AppData::RSSYS_SAVE2},
  };
  bool rebuilt = false;
  for (const Slot& s : slots) {
    try {
      const ByteArray data = RecordStore::ReadRecord(RS_SYSTEM, s.record);
      // A slot never written has nothing to compare, so its summary stays as it is.
      if (data.IsNull() || data.Length() == 0) continue;
      const stage::util::Property game = AppData::LoadGameSave(data);
      // A summary missing, or one that disagrees with its slot (a stop
      // between the slot's write and the system save's), is made again from
      // the slot, as the save writes it.
      const int32_t slot = s.record - AppData::RSSYS_SAVE1;
      const int32_t date = AppData::DateCode(game.ints[AppData::SAVEI_YEAR], game.ints[AppData::SAVEI_MONTH],
                                             game.ints[AppData::SAVEI_HOLIDAY]);
      // The summary holds money as decimal text, so the slot's number is turned into the same form
      // before comparing.
      const String money = String::FromUtf8(std::to_string(game.lngs[AppData::SAVEL_MONEY]));
      const int32_t loops = game.ints[AppData::SAVEI_GAME_LOOP_NUM], ending = game.ints[AppData::SAVEI_ENDING];
      if (app.SysSaveI(s.date) == date && app.sysSave_.strs[s.money] == money &&
          app.sysSave_.strs[s.name] == game.strs[AppData::SAVES_NAME] &&
          app.SysSaveI(s.rank) == game.ints[AppData::SAVEI_TOWN_RANK] &&
          app.SysSaveI(AppData::SYSSAVEI_SAVE1_GAME_LOOP_NUM + slot) == loops &&
          app.SysSaveI(AppData::SYSSAVEI_SAVE1_ENDING + slot) == ending) {
        continue;
      }
      app.SetSysSaveI(s.date, date);
      app.sysSave_.strs[s.money] = money;
      app.sysSave_.strs[s.name] = game.strs[AppData::SAVES_NAME];
      app.SetSysSaveI(s.rank, game.ints[AppData::SAVEI_TOWN_RANK]);
      // The loop count and the ending are reached as the first slot's index plus the slot number,
      // so their indices must follow each other in the same order as the slot records.
      app.SetSysSaveI(AppData::SYSSAVEI_SAVE1_GAME_LOOP_NUM + slot, loops);
      app.SetSysSaveI(AppData::SYSSAVEI_SAVE1_ENDING + slot, ending);
      rebuilt = true;
    } catch (const std::exception&) {
      // An empty or damaged slot keeps its summary.
    }
  }
  // One write serves both slots, and none happens when the summaries already agreed.
  if (rebuilt) BootWrite([&app] { app.SaveSystem(); });
  auto canvas = Canvas::GetInstance();
  canvas->SetKeyRepeatInterval(10);
  canvas->SetKeyDoubleInterval(4);
  // A small pack that cannot be read ends the boot in the load's error, as
  // a failure of the loader does (the loader does not start).
  String packError;
  try {
    // Comes before the packs, so that a bad check table is reported as itself and not as a failure
    // of the first pack.
    AppSetup::RequireCheckTable();
    AppRes::resLoad_ = AppRes::LoadPackFile(u"load.dat");
    AppRes::resFormEditor_ = AppRes::LoadPack(RSRES_FORMEDITOR);
    AppRes::resGauge_ = AppRes::LoadPack(RSRES_GAUGE);
  } catch (const Exception& e) {
    Info(Log::ExceptionText(e));
    packError = ErrorInformation(e);
  }
  stage::ui::Image::SetSourceImageValidateFrames(10);
  stage::ui::Graphics::SetOutlineWidth(0.5f);
  stage::ui::Graphics::SetImageExpand(0);
  bowWait_ = 0;
  ChangeState(STATE_BOOT);
  error_ = nullptr;
  // An earlier EndLoader may have left this raised, which would stop the new loader at its first
  // check.
  cancel_.store(false);
  if (!packError.IsNull()) {
    exceptionText_ = packError;
    error_ = LT(u"読み込みに失敗しました。\nエラー情報:<0>", exceptionText_);
    // No loader is started on this path; Update finds the error state with no thread to join and
    // shows the message.
    ChangeState(STATE_ERROR);
    bootSub_ = std::make_shared<SubFormBootSub>();
    bootSub_->Init();
    return;
  }
  // Must be set before Start: the thread's last act clears it, and setting it afterwards could
  // overwrite that and leave EndLoader waiting without end.
  loading_.store(true);
  // Each Begin needs one End. The thread's scope exit gives it, or the catch around Start does
  // when the thread could not start and its function never runs.
  java::lang::BackgroundWork::Begin();
  th_ = std::make_shared<java::lang::JThread>([this] {
    ScopeExit counted{[] { java::lang::BackgroundWork::End(); }};
    Run();
  });
  try {
    th_->Start();
  } catch (...) {
    java::lang::BackgroundWork::End();
    throw;
  }
  // Taken after the packs are read, so that their loading time does not turn into a burst of
  // animation steps.
  oldUpdateTime_ = Now();
  bootSub_ = std::make_shared<SubFormBootSub>();
  bootSub_->Init();
  if (auto* app2 = stage::ui::IApplication::GetCurrentApp()) {
    app2->SetOrientation(app.SysSaveI(AppData::SYSSAVEI_SCREEN_ORIENTATION));
  }
}

// The loader thread's body. It raises the stored version, loads everything, holds the closing
// pause and reports through the state; failures become error texts here, while a cancel ends it
// quietly without touching the state.
void BootForm::Run() {
  AppData& app = AppData::GetInstance();
  // The last act of the thread, however it ends.
  ScopeExit ended{[this] { loading_.store(false); }};
  try {
    loadMax_ = 0;
    loadCnt_ = 0;
    try {
      // Only a lower number is raised; a save that carries a higher one keeps it.
      if (app.SysSaveI(AppData::SYSSAVEI_VER) < APPLI_VERSION) {
        app.SetSysSaveI(AppData::SYSSAVEI_VER, APPLI_VERSION);
        BootWrite([&app] { app.SaveSystem(); });
      }
      ChangeState(STATE_LOAD);
    } catch (const std::exception& e) {
      // Both texts are filled in before the state changes, because Update reads them as soon as it
      // sees the error state.
      exceptionText_ = Log::ExceptionText(e);
      error_ = LT(u"読み込みに失敗しました。");
      ChangeState(STATE_ERROR);
      return;
    }
    try {
      Load();
      BootWrite([&app] { app.SaveSystem(); });
      // The screens' shared settings (the boot screen, the first screen
      // built, has normally set them up already; then this only checks).
      RuDoviRediro::FormEditorInitialize::Init();
    } catch (const LoadCancelled&) {
      // The state stays at loading, so Update begins neither the hand-over nor the error dialog
      // while the program quits.
      return;
    } catch (const std::exception& e) {
      Info(Log::ExceptionText(e));
      exceptionText_ = ErrorInformation(e);
      error_ = LT(u"読み込みに失敗しました。\nエラー情報:<0>", exceptionText_);
      try {
        app.SetSysSaveI(AppData::SYSSAVEI_FLAG,
                        app.SysSaveI(AppData::SYSSAVEI_FLAG) & ~AppData::SYSSAVE_FLAG_RES_DOWNLOADED);
        app.SetSysSaveI(AppData::SYSSAVEI_DLCNT, 0);
        // The packaged store is read-only: asking it to forget its records
        // changes nothing.
        app.SaveSystem();
      } catch (const std::exception& e2) {
        // A failure to save is only logged, so the player is told of the load error that came
        // first.
        Info(Log::ExceptionText(e2));
      }
      ChangeState(STATE_ERROR);
      return;
    }
    // The key flag is taken and cleared in one operation. A press made while loading still ran is
    // found at the first question, so it cuts the closing wait to one step.
    const int64_t paused =
        ClosingPause([this](int32_t ms) { return Pause(ms); }, [this] { return decided_.exchange(false); });
    // Negative means the program is quitting, so the finished state is not set.
    if (paused < 0) return;
    pauseMillis_ = paused;
    ChangeState(STATE_FINISH);
  } catch (const LoadCancelled&) {
    // The program quits.
  }
}

// Reads the table archive's bytes first, then the atlases, the resource packs and last the tables,
// adding to loadCnt_ along the way. Any failure leaves by exception for Run to report, and a
// cancel leaves as LoadCancelled.
void BootForm::Load() {
  loadMax_ = LoadMax(MyConfig::LOAD_ATLAS);
  loadCnt_ = 0;
  const String xlsFile = RecordStore::GetFileName(RS_RESOURCE, RSRES_XLS);
  ByteArray xls;
  ReadingDataFile(xlsFile, [&] { xls = RecordStore::ReadRecord(RS_RESOURCE, RSRES_XLS); });
  // A missing or empty record may come back without an exception, so it is turned into this file's
  // data error here.
  if (xls.IsNull() || xls.Length() == 0) throw DataFileError(xlsFile, nullptr);
  loadCnt_ += 1;
  if (MyConfig::LOAD_ATLAS) {
    const auto atlasStart = std::chrono::steady_clock::now();
    // The atlas job counts down the outstanding atlases; a failure ends the
    // wait at once with its message instead of leaving it outstanding.
    // The loader waits for the job to end, also on a quit (the job then
    // stops after its current atlas), so no atlas work outlives the loader.
    struct AtlasJob {
      std::atomic<int32_t> outstanding{static_cast<int32_t>(IMAGE_ATLAS_SETTINGS.size())};
      std::atomic<bool> failed{false};
      std::atomic<bool> done{false};
      String error;
    };
    auto job = std::make_shared<AtlasJob>();
    // The job gets bare pointers to this form's counters. They stay valid because Load waits for
    // the job below and EndLoader waits for Load; the job's own flags are shared and need no such
    // care.
    std::atomic<int32_t>* count = &loadCnt_;
    std::atomic<bool>* cancel = &cancel_;
    RuDoviRediro::ThreadPool::QueueThread([job, count, cancel](std::shared_ptr<java::lang::JObject>) {
      // Declared outside the try, so it fires after the handler has stored the error and the
      // failed flag; a loader that sees `done` reads their final values.
      ScopeExit finished{[&job] { job->done.store(true); }};
      try {
        auto& atlases = stage::ui::ImageAtlasManager::GetInstance();
        atlases.SetEnable(true);
        const String name(RSFILENAMES_RESOURCE[RSRES_IMAGE_ATLAS]);
        if (!stage::io::PackagedAssetStore::Find(String(u"Data/") + name)) throw FileNotFoundException(name);
        stage::util::JarInflater jar{name};
        try {
          for (const ImageAtlasSetting& s : IMAGE_ATLAS_SETTINGS) {
            if (cancel->load()) break;
            const String n = String::FromUtf8(std::to_string(s.Id));
            const ByteArray png = jar.GetData(String(u"ImageAtlas") + n + u".png");
            // The picture is required, while the text beside it is optional and an absent one
            // becomes an empty string.
            if (png.IsNull()) throw IOException(String(u"no picture atlas ") + n);
            auto image =
                stage::ui::Image::Load(png, stage::ui::Image::Format::Default, stage::ui::Image::Filter::Default);
            if (!image) throw IOException(String(u"picture atlas ") + n + u" does not decode");
            const ByteArray hint = jar.GetData(String(u"ImageAtlas") + n + u".txt");
            atlases.LoadImageAtlas(s.Id, image,
                                   hint.IsNull() ? String::Empty() : stage::util::StringUtil::GetString(hint),
                                   Array<String>());
            count->fetch_add(1);
            job->outstanding.fetch_sub(1);
          }
        } catch (...) {
          // The archive is closed here on a failure and after the loop otherwise, so it is closed
          // once on either path.
          jar.Close();
          throw;
        }
        jar.Close();
      } catch (const std::exception& e) {
        // An exception cannot cross from this thread to the loader, so it is kept as text and
        // thrown again there.
        job->error = ErrorInformation(DataFileError(RecordStore::GetFileName(RS_RESOURCE, RSRES_IMAGE_ATLAS), &e));
        job->failed.store(true);
      }
    });
    {
      java::lang::JThread::Waiting blocked;
      while (!job->done.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Tested before the failure flag, so that quitting is not reported as a load error.
    if (cancel_.load()) throw LoadCancelled{};
    if (job->failed.load()) throw DataFileException(job->error);
    atlasMillis_ =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - atlasStart).count();
  }
  const auto loadStart = std::chrono::steady_clock::now();
  try {
    // The shared counter is atomic and LoadRes works on a plain integer, so the count goes through
    // a local. If LoadRes throws, the log shows the count from before the call.
    int32_t steps = loadCnt_.load();
    AppRes::LoadRes(steps);
    loadCnt_ = steps;
    if (cancel_.load()) throw LoadCancelled{};
  } catch (const Exception&) {
    Info(String(u"[ERR] 読み込み=") + String::FromUtf8(std::to_string(loadCnt_.load())));
    throw;
  }
  // Built inside the callback so that a failure to open is covered by the same file name. It is
  // optional because the handler below must close it only if it was opened.
  std::optional<stage::util::JarInflater> archive;
  try {
    ReadingDataFile(xlsFile, [&] {
      archive.emplace(xls);
      int32_t tables = 0;
      Data::GetInstance().Load(*archive, tables);
      loadCnt_ += tables;
      // Runs only after all tables are loaded, and the completeness check comes after it.
      Data::GetInstance().InitAllData();
      // Tables lacking records the code needs are refused here, by name.
      RequireCompleteData();
    });
    loadCnt_ += 1;
  } catch (const Exception&) {
    if (archive) archive->Close();
    Info(String(u"[ERR] 読み込み=") + String::FromUtf8(std::to_string(loadCnt_.load())));
    throw;
  }
  archive->Close();
  // The last test before Run saves and moves on towards the finished state.
  if (cancel_.load()) throw LoadCancelled{};
  loadMillis_ =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - loadStart).count();
  Info(String(u"[DBG] 読み込み=") + String::FromUtf8(std::to_string(loadCnt_.load())));
}

bool BootForm::Update() {
  MyFormBase::Update();
  if (loading_.load()) {
    FormManager::GetInstance()->SetTargetFps(120);
    const int32_t runs = PacedSteps(oldUpdateTime_, Now());
    if (bootSub_) {
      // Several steps may fall into one frame, or none; only the first of them gets true. Once
      // loading is over there is one step per frame instead.
      for (int32_t i = 0; i < runs; ++i) bootSub_->Step(i == 0);
    }
  } else if (bootSub_) {
    bootSub_->Step(true);
  }
  auto canvas = Canvas::GetInstance();
  if (loading_.load() && canvas->CheckKeyPulse(Canvas::KEY_SELECT)) decided_.store(true);
  if (canvas->CheckKeyPulse(Canvas::KEY_1)) Config::SHOW_DEBUG = !Config::SHOW_DEBUG;
  frame_.store((frame_.load() + 1) % 16);
  // Read once, so that the branches below judge the same value even if the loader changes it
  // meanwhile.
  const int32_t state = state_.load();
  if (state == STATE_FINISH) {
    // The finished state is set just before the thread's function returns, so this joins its last
    // moments before the loaded resources are published.
    WaitLoader();
    AppRes::PublishLoaded();
    // A data folder that cannot be written is told before the title, in the
    // game's own dialog; the boot goes on once it is closed.
    if (const String problem = FolderProblem(); !problem.IsNull() && !folderTold_) {
      // Marked before the dialog opens, so the message appears once per boot. The state stays
      // finished, and a later Update continues with the hand-over.
      folderTold_ = true;
      dialog_ = SubForm::MakeDialog(problem);
      Push(dialog_);
      return true;
    }
    AppData& app = AppData::GetInstance();
    if (app.SysSaveI(AppData::SYSSAVEI_ATTENTION) != 0) {
      AppUtil::ChangeCurrentForm(AppSetup::frmTitle_);
    } else if (bootSub_ && bootSub_->GetCurrentFrameEvent() == SubFormBoot::top) {
      // Moves on only from the opening part of the timeline, so that repeated updates do not start
      // the notice again.
      bootSub_->GotoTimeLineFrame(SubFormBoot::attention, false, false);  // stopped at the notice
    }
  } else if (state == STATE_ERROR) {
    WaitLoader();
    AppRes::PublishLoaded();
    if (!dialog_ && !frameworkDialogShown_) {
      String told = error_;
      // The load error already contains the exception's text, while the error from the version
      // save does not; the detail is added only where it is lacking.
      if (!exceptionText_.IsNullOrEmpty() && told.view().find(exceptionText_.view()) == std::u16string::npos) {
        told = told + u"\n" + exceptionText_;
      }
      Service<stage::ui::HostServices>::Get()->Fail(told);
      // The game's own dialog is used only when the common resources are loaded; otherwise the
      // framework's dialog shows the message.
      if (AppRes::resCom_) {
        dialog_ = SubForm::MakeDialog(error_);
        Push(dialog_);
        // The forms stay while the dialog is open; the next Update finds dialog_ set, skips this
        // block and removes them all.
        return true;
      }
      frameworkDialogShown_ = true;
      stage::ui::Dialog dialog(stage::ui::Dialog::DIALOG_INFO, LT(u"ｴﾗｰ"));
      dialog.SetText(error_);
      dialog.Show();
    }
    // The pound key held: the older save upload before the program ends.
    if (auto canvas = stage::ui::Canvas::GetInstance();
        canvas && (canvas->GetKeypadState() & stage::ui::Canvas::KEY_POUND)) {
      LegacyUpload::SendSaveData(String(u"ERR[") + error_ + u"]", true);
    }
    FormManager::GetInstance()->RemoveAllForms();
  }
  return true;
}

void BootForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (!bootSub_) return;
  const int32_t state = state_.load();
  // The counters are copied only while loading. In the finished state the screen is drawn with the
  // last ones given, and in the other states nothing of it is drawn.
  if (state == STATE_LOAD) {
    bootSub_->bootStat_ = SubFormBootSub::BOOT_STAT_LOAD;
    bootSub_->bootCnt_ = loadCnt_.load();
    bootSub_->bootMax_ = loadMax_.load();
    bootSub_->Draw(g);
  } else if (state == STATE_FINISH) {
    bootSub_->Draw(g);
  }
}

bool BootForm::OnTouchEvent(stage::surface::TouchEvent& e) {
  if (bootSub_) bootSub_->OnTouchEvent(e);
  // The touch counts as handled even when there is no boot screen to pass it to.
  return true;
}

bool BootForm::ProcessBackKey() {
  if (bootSub_ && state_.load() == STATE_FINISH && bootSub_->GetCurrentFrameEvent() == SubFormBoot::attention) {
    // While the first-boot notice is showing the back key is swallowed, so it cannot be used to
    // leave the notice.
    return true;
  }
  return MyFormBase::ProcessBackKey();
}

bool BootForm::Finish() {
  // The loader must have ended before the base class finishes the form it is still using.
  EndLoader();
  return MyFormBase::Finish();
}

}  // namespace ardel::game
