// The game's application object: start-up, the frame, the crash guard and
// the jingle's ducking of the music.
#include "game/main/Main.h"

#include <cstdio>

#include "framework/app/Canvas.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/JSystem.h"
#include "framework/base/StringUtil.h"
#include "framework/graphics/sound/SoundBase.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/text/Language.h"
#include "game/data/LibRandom.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/widgets/Random.h"
#include "game/main/AppIds.h"
#include "game/main/AppPlugin.h"
#include "game/main/AppSetup.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/main/MyConfig.h"
#include "game/main/TitleForm.h"
#include "game/main/services/AccountKeyServices.h"
#include "game/state/AppData.h"

namespace ardel::game {

using stage::Config;
using stage::ui::Canvas;
using stage::ui::Dialog;
using stage::ui::SoundBase;
using stage::ui::SoundPlayer;
using stage::util::Language;
using stage::util::Log;

namespace {

// Set by the constructor and cleared by the destructor; null while no application object exists.
// It does not own the object.
Main* running = nullptr;

// The boot's measurement: the process's start when the program gave it, and
// whether the first title frame was timed.
std::chrono::steady_clock::time_point processStart;
// NoteTitleFrame prints only while the first flag is true and the second is false, so the
// measurement appears at most once for each SetProcessStart.
bool processStartKnown = false, titleFrameTimed = false;

// Reads the level on each call, so a changed setting counts from the next volume computation. A
// level of 4 gives 204, and callers then take their percentage of that.
int32_t BgmLevelVolume() { return AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_BGM_LEVEL) * 51; }

void SetHostRate(int32_t fps) {
  auto host = Service<stage::ui::HostServices>::Get();
  host->SetVSyncCount(0);
  host->SetTargetFrameRate(fps);
}

// Lines of an archive entry, each cut at tabs.
stage::util::TextRows Rows(const Array<String>& lines, bool lineBreaks) {
  // Each input line gives exactly one row, even when the split returns null, so row positions
  // match the line positions in the file.
  stage::util::TextRows rows;
  for (String line : lines) {
    if (lineBreaks) {
      std::u16string t = line.OrEmpty();
      // The archive writes a line break as the two characters backslash and n. Each pair shrinks
      // to one character, so the search goes on at at + 1, just behind the inserted break.
      for (size_t at = t.find(u"\\n"); at != std::u16string::npos; at = t.find(u"\\n", at + 1)) t.replace(at, 2, u"\n");
      line = String(std::move(t));
    }
    const Array<String> cells = stage::util::StringUtil::Split(line, u"\t", false, false, false);
    rows.emplace_back(cells.IsNull() ? std::vector<String>{} : cells.ToVector());
  }
  return rows;
}

}  // namespace

Main::Main() { running = this; }

Main::~Main() {
  // Clears the pointer only if it is still this object's; a newer instance that has registered
  // itself in the meantime stays reachable.
  if (running == this) running = nullptr;
}

Main* Main::GetInstance() { return running; }

const FieldTable* Main::ConfigType() const { return &MyConfig::Table(); }

stage::ui::Assembly Main::EntryAssembly() const {
  // The game's screens are the form editor's: its runtime classes are here.
  return stage::ui::Assembly{u"Brindle", {u"Main", u"RuDoviRediro.Random"}};
}

std::shared_ptr<stage::ui::FormStackServices> Main::GetFormManager() { return FormManager::GetInstance(); }

void Main::OnCreate() {
  // The game's generators start each run afresh, seeded as at their first
  // draw (fixed while a replay plays or records), whatever a run before
  // this one in the process drew from them.
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  // Both generators get the same clock value, and they get it before the base start-up and the
  // boot form can draw a number.
  LibRandom::SetRandSeed(now);
  RuDoviRediro::Random::SetSeed(now);
  IApplication::OnCreate();
  AppPlugin::Init(Language::Get(), Config::PRINT);
  AppData& app = AppData::GetInstance();
  AppSetup::Init(app);
  Canvas::GetInstance()->SetBackground(static_cast<int32_t>(0xFF000000u));
  // Must follow AppSetup::Init, as the boot form is read from AppSetup here.
  FormManager::GetInstance()->ChangeCurrentForm(AppSetup::frmBoot_, false);
  // The account link's device key, made once per installation.
  if (auto account = AccountKeyServices::Get(); account->GetKey().IsNullOrEmpty()) account->SetKey();
  LoadTextTables();
  // Holds only until the first OnUpdate that runs through, which sets the host's rate from the
  // form manager.
  SetHostRate(60);
}

void Main::LoadTextTables() {
  // The tables turn the program's Japanese texts and soft-key captions into
  // English: they answer before the language is asked, so a Japanese player
  // gets none of them, as the language start-up empties them when it takes
  // the Japanese base language. Choosing English later loads them again.
  if (Language::Japanese()) return;
  // Reading the tables is optional: a missing or empty record becomes an IOException, and the
  // handler below swallows it, so start-up goes on without them. The soft-key table is installed
  // before text.txt is read, so it stays in force if the second entry fails.
  try {
    const ByteArray xls = stage::io::RecordStore::ReadRecord(RS_RESOURCE, RSRES_XLS);
    if (xls.IsNull() || xls.Length() == 0) throw IOException("no master archive");
    stage::util::JarInflater jar(xls);
    try {
      const Array<String> soft = stage::util::StringUtil::LoadStringArray(jar, u"softkey.txt");
      if (!soft.IsNull()) Language::SetSoftLabelTable(Rows(soft, false));
      const Array<String> text = stage::util::StringUtil::LoadStringArray(jar, u"text.txt");
      if (!text.IsNull()) Language::SetTextTable(Rows(text, true));
    } catch (...) {
      // The archive is closed on this path as well as on the normal one, then the exception goes
      // on to the outer handler.
      jar.Close();
      throw;
    }
    jar.Close();
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(String(u"text tables not read: ") + Log::ExceptionText(e));
  }
}

void Main::OnResume() {
  if (resumeHook_) resumeHook_();
}

void Main::OnSuspend() {}

void Main::OnUpdate() {
  auto manager = FormManager::GetInstance();
  // Set before Execute, so that a form may ask for another rate during its frame; the value left
  // at the end is what the host gets. The debug switches come after Execute and therefore override
  // the forms. The slow key is tested last, so 2 wins over 400 when both are held.
  manager->SetTargetFps(20);
  try {
    manager->Execute();
    CountJingleFrame();
    if (Config::FPS_UNLIMITED) manager->SetTargetFps(120);
    auto canvas = Canvas::GetInstance();
    if (Config::DEBUG_FAST && (canvas->CheckKeyState(Canvas::KEY_4) || canvas->CheckKeyState(Canvas::KEY_9))) {
      manager->SetTargetFps(400);
    }
    if (Config::DEBUG_SLOW && canvas->CheckKeyState(Canvas::KEY_ASTERISK)) manager->SetTargetFps(2);
    // Skipped when the frame throws; the host then keeps the rate of the frame before.
    SetHostRate(manager->GetTargetFps());
  } catch (const java::lang::ThreadAbortSignal&) {
    // An abort signal has to leave the frame untouched, so it is caught ahead of std::exception
    // and never reaches the error dialog.
    throw;
  } catch (const std::exception& e) {
    OnFrameException(e);
  }
}

String Main::AppendErrorLog(const String& log, const String& entry) {
  String text = log.IsNull() ? entry : log + entry;
  // The cut happens only above the maximum: 4900 + 220 = 5120 characters stay whole, while 5000 +
  // 200 = 5200 shrink to the newest 1024. The subtraction cannot go below zero, because the text
  // is longer than ERROR_LOG_MAX here.
  if (text.Length() > ERROR_LOG_MAX) text = String(text.view().substr(text.view().size() - ERROR_LOG_KEEP));
  return text;
}

String Main::OpenFormsText() {
  auto manager = FormManager::GetInstance();
  String list = String::Empty();
  for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
    const auto form = manager->GetForm(i);
    // An empty slot still gets its line break, so the line number keeps telling the form's
    // position in the stack.
    if (form) list = list + form->ToString();
    list = list + u"\n";
  }
  return list;
}

void Main::OnFrameException(const std::exception& e) {
  auto manager = FormManager::GetInstance();
  // A refused start is not treated as a crash: nothing goes into the error log and no support
  // screen follows, so the stack ends empty and the program terminates below.
  if (const auto* refused = dynamic_cast<const stage::util::NotPermitException*>(&e)) {
    Dialog dialog(Dialog::DIALOG_INFO, MyFormBase::LT(u"確認"));
    dialog.SetText(MyFormBase::LT(u"起動できません。") + u"<br>" + refused->DisplayMessage());
    Service<stage::ui::HostServices>::Get()->Fail(Log::ExceptionText(e));
    dialog.Show();
    manager->RemoveAllForms();
  } else {
    const String text = Log::ExceptionText(e);
    if (Config::PRINT) Log::Info(text);
    if (gameSaveExists_) {
      AppData& app = AppData::GetInstance();
      String& log = app.sysSave_.strs[AppData::SYSSAVES_ERROR];
      // The list of forms has to be taken here, before RemoveAllForms empties the stack. The
      // reference writes straight into the system save, which SaveSystem then stores.
      log = AppendErrorLog(log, text + u":" + OpenFormsText());
      try {
        app.SaveSystem();
      } catch (const Exception&) {
        // The dialog and the support screen follow all the same.
      }
    }
    Service<stage::ui::HostServices>::Get()->Fail(text);
    Dialog dialog(Dialog::DIALOG_INFO, MyFormBase::LT(u"ｴﾗｰ"));
    String message = MyFormBase::LT(u"エラーが発生しました。");
    if (Config::DEBUG) message = message + u"<br>" + text;
    dialog.SetText(message);
    dialog.Show();
    Canvas::GetInstance()->GetKeypadState();
    manager->RemoveAllForms();
    if (supportForm_) {
      // The builder may return null; then nothing is pushed and the check below ends the program.
      if (FormRef support = supportForm_(text)) manager->Push(support);
    }
  }
  if (manager->GetFormsNum() == 0) Terminate();
}

void Main::OnDraw() {
  try {
    FormManager::GetInstance()->OnDraw();
    // Runs only if drawing did not throw, so a failed frame is not timed as the title's first.
    NoteTitleFrame();
  } catch (const java::lang::ThreadAbortSignal&) {
    throw;
  } catch (const std::exception& e) {
    // A drawing error does not go through OnFrameException: the forms stay, no dialog opens, and
    // the next frame draws again.
    if (Config::PRINT) Log::Info(Log::ExceptionText(e));
  }
}

void Main::OnDestroy() {
  // A quit during the boot: the loader ends before the application does.
  if (AppSetup::frmBoot_) AppSetup::frmBoot_->EndLoader();
  AppPlugin::Finish();
}

void Main::SetProcessStart(std::chrono::steady_clock::time_point start) {
  processStart = start;
  processStartKnown = true;
  // Arms the measurement again, so a new start time gets a printed line of its own.
  titleFrameTimed = false;
}

// Subtracts the pause from the whole: 5200 ms with a pause of 1500 ms reads as 3700 ms besides it.
// snprintf limits the line to the buffer, and the casts make the 64-bit values match %lld on every
// platform.
String Main::BootTimeText(double bootMillis, double pauseMillis, int64_t atlasMillis, int64_t loadMillis) {
  char line[200];
  std::snprintf(line, sizeof line,
                "boot to the first title frame: %.0f ms (%.0f ms besides the loader's closing pause of %.0f ms; "
                "picture atlases %lld ms, packs and tables %lld ms)",
                bootMillis, bootMillis - pauseMillis, pauseMillis, static_cast<long long>(atlasMillis),
                static_cast<long long>(loadMillis));
  return String::FromUtf8(line);
}

void Main::NoteTitleFrame() {
  if (!processStartKnown || titleFrameTimed) return;
  const auto& title = AppSetup::frmTitle_;
  // The title must exist and be the top form; a title lying under another form does not count yet.
  if (!title || FormManager::GetInstance()->GetTopForm() != title) return;
  titleFrameTimed = true;
  const double millis =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
  const auto& boot = AppSetup::frmBoot_;
  // On the program's standard output, whatever the debug log's switch.
  const String text = BootTimeText(millis, boot ? static_cast<double>(boot->PauseMillis()) : 0.0,
                                   boot ? boot->AtlasMillis() : -1, boot ? boot->LoadMillis() : -1);
  std::printf("%s\n", text.ToUtf8().c_str());
  std::fflush(stdout);
}

void Main::SetJingle(Sound sound, int32_t volumeScale, int32_t wait) {
  // Has to be taken before the move below, which leaves the parameter empty.
  const bool ducked = sound != nullptr;
  jingle_ = std::move(sound);
  jingleWait_ = wait;
  const int32_t v = BgmLevelVolume();
  // With level 4 and a scale of 50 the music goes to 204 * 50 / 100 = 102. Without a jingle the
  // scale is ignored and the music returns to 204. The jingle itself is not started here.
  SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_BGM, ducked ? v * volumeScale / 100 : v);
}

void Main::CountJingleFrame() {
  if (!jingle_) return;
  const int32_t state = jingle_->GetState();
  if (state == SoundBase::PAUSED || state == SoundBase::NO_DATA) {
    // The test reads the wait before lowering it, so a wait of 2 ends on the third stopped frame
    // (2, 1, 0). Frames in which the jingle plays leave the count as it is. Passing null drops the
    // jingle and restores the music.
    if (jingleWait_-- <= 0) SetJingle(nullptr, 0, 20);
  }
}

void Main::SetBgmVolume(int32_t volumeScale) {
  // Leaves the stored jingle alone. If one is still held, its end overwrites this volume with the
  // full level.
  SoundPlayer::GetInstance().SetVolume(SoundPlayer::TYPE_BGM, volumeScale * BgmLevelVolume() / 100);
}

}  // namespace ardel::game
