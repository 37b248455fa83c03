/*
 * Moves a player's saves to another device through the online service, under a data code. The
 * sending side uploads its records, stores the code with state 0, then blocks its host screen with
 * a banner while short-lived request screens poll the service. On the receiving side a worker
 * thread only fetches, and the frame update then checks the blocks, writes them under a journal
 * and reloads the game. The journal lets a later start finish a broken write, and it keeps the
 * code until a background thread has reported the transfer complete. Its lock is shared by the
 * frame loop and that thread.
 */
#include "game/services/Migration.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "framework/app/Canvas.h"
#include "framework/base/Exceptions.h"
#include "framework/form/library/Ardellib.h"
#include "framework/form/surface/TouchComponent.h"
#include "framework/form/surface/TouchEvent.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/HttpThreads.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppIds.h"
#include "game/main/AppRes.h"
#include "game/main/AppSetup.h"
#include "game/main/AppUtil.h"
#include "game/main/BootForm.h"
#include "game/main/FormManager.h"
#include "game/services/ArdelService.h"
#include "game/services/KeyboardForm.h"
#include "game/services/LoginForm.h"
#include "game/services/ServiceButton.h"
#include "game/state/AppData.h"

namespace ardel::game {

using stage::io::RecordStore;
using stage::util::StreamUtil;

namespace {

// Guards creating and dropping the shared instance. It is not recursive, and GetInstance runs Init
// while holding it, so Init must not call GetInstance or Dispose.
std::mutex migrationLock;
std::shared_ptr<MyMigration> migrationInstance;

// The steady clock does not jump when the device's date is changed, so differences between two
// readings are dependable. The value means nothing as a date. A set clock_ hook replaces it.
int64_t NowMs() {
  if (Migration::clock_) return Migration::clock_();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void PushForm(std::shared_ptr<stage::form::FormBase> form) {
  if (Migration::pushForm_) return Migration::pushForm_(std::move(form));
  AppUtil::Push(form);
}

// Without an ArdelService installed only the system save in AppData is written.
void SaveSystem() {
  if (Migration::saveSystem_) return Migration::saveSystem_();
  // The service's save writes its record (the transfer state) after the
  // system save.
  if (auto service = std::dynamic_pointer_cast<ArdelService>(stage::system::ArdelBase::GetInstance())) {
    return service->Save();
  }
  AppData::GetInstance().SaveSystem();
}

void Labels(stage::form::FormBase& form, int32_t left, int32_t right) {
  // An id outside the label table gives an empty label instead of reading past its end.
  auto label = [](int32_t id) {
    return id >= 0 && id < static_cast<int32_t>(SOFT_LABELS.size()) ? String(SOFT_LABELS[static_cast<size_t>(id)])
                                                                    : String::Empty();
  };
  form.SetSoftLabel(label(left), label(right), String(), String());
}

// Throws rather than returning null, so a worker that finds no client ends in its own catch block
// like any other failed request.
std::shared_ptr<stage::system::ServiceClient> TransferClient() {
  auto client = std::dynamic_pointer_cast<stage::system::ServiceClient>(stage::system::ArdelBase::GetInstance());
  if (!client) throw InvalidOperationException("No online service client is installed.");
  return client;
}

}  // namespace

// ---- the transfer state ----

Migration::Migration() = default;

// State -1 is neither 0 nor 1, so Started is false for a player who has never begun a transfer.
stage::util::Property Migration::Defaults() {
  Array<int32_t> ints(MIGSAVEI_END);
  ints[MIGSAVEI_MIGRATION_VER] = 100;
  ints[MIGSAVEI_MIGRATION_STATE] = -1;
  ints[MIGSAVEI_FORCE_MIGRATION] = 0;
  Array<String> strs(MIGSAVES_END);
  strs[MIGSAVES_MIGRATION_CODE] = String::Empty();
  return stage::util::Property(Array<std::shared_ptr<stage::util::Property>>(0), ints, Array<int64_t>(0), strs,
                               Array<ByteArray>(0));
}

void Migration::Init() {}

// Stamps the current version just before serialising, whatever version was loaded, and raises the
// client's flag for this record if it is not up yet. With no ServiceClient installed the bytes are
// still returned.
ByteArray Migration::Write() {
  migSave_.ints[MIGSAVEI_MIGRATION_VER] = WRITE_VERSION;
  auto service = stage::system::ArdelBase::GetInstance();
  if (auto client = std::dynamic_pointer_cast<stage::system::ServiceClient>(service)) {
    if (!client->Check(ArdelService::FLAG_MIGRATION_SYSTEM_SAVE_DATA))
      client->On(ArdelService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  }
  return migSave_.ToByteArray();
}

// Parses into a fresh set of defaults and moves it over at the end, so data that throws while
// loading leaves the present state as it was. Null or empty data resets the state to the defaults.
void Migration::Load(const ByteArray& data) {
  stage::util::Property fresh = Defaults();
  if (!data.IsNull() && data.Length() > 0) fresh.Load(data);
  migSave_ = std::move(fresh);
}

// State 0 means the code is waiting to be used on the other device, and 1 that the data has been
// taken there. Both hold this device; any other value lets it play on.
bool Migration::Started() const { return State() == 0 || State() == 1; }

bool Migration::IsMigrationStarted() { return MyMigration::GetInstance()->Started(); }

bool Migration::MigrationReboot() { return MigrationForm::migrationReboot_.load(); }

// Called by a host screen as it updates. The order matters: an answered dialog is settled first,
// then the cancel key is tested, and the service is polled only when neither had anything to do.
// With no transfer started the result is true, and during an ordinary waiting frame it is false.
bool Migration::Update(stage::form::FormBase& form) {
  // The confirmation's answer is taken once it has closed: the screen that
  // calls the hooks goes on being updated under it.
  if (dialog_ && dialog_->IsAlive()) {
    dialogShown_ = true;
    return !Started();
  }
  // A dialog that was just pushed may not be alive yet, which looks the same as one already
  // closed. It counts as closed if it was once seen alive, or if it has a result other than -1,
  // which covers one opened and answered between two updates.
  if (dialog_ && (dialogShown_ || dialog_->Result() != -1)) {
    auto dialog = std::move(dialog_);
    dialog_.reset();
    dialogShown_ = false;
    // Results follow the order of the tab-separated buttons: 0 is "はい" and 1 is "いいえ". Any answer
    // but 0 simply drops the dialog.
    if (dialog->dialogId_ == DLGID_MIG_CANCEL && dialog->Result() == 0)
      PushForm(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_CANCEL, Code()));
  }
  if (!Started()) return true;
  Labels(form, SOFT_NONE, CANCEL_SOFT_KEY);
  if (AppUtil::IsPushSoftLabel(CANCEL_SOFT_KEY)) {
    // With force set to 1 the cancel request goes out at once; otherwise the player has to confirm
    // it first.
    if (Force() == 1) {
      PushForm(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_CANCEL, Code()));
    } else {
      dialog_ = SubForm::MakeDialog(MyFormBase::LT(u"データ移行を中止します"),
                                    MyFormBase::LT(u"はい") + u"\t" + MyFormBase::LT(u"いいえ"), 1);
      dialog_->dialogId_ = DLGID_MIG_CANCEL;
      dialogShown_ = false;
      PushForm(dialog_);
    }
    return true;
  }
  const int64_t now = NowMs();
  // Zero means no poll has been timed yet. Starting the count here puts the first request a full
  // interval later instead of on the first frame.
  if (migrationCheckTime_ == 0) migrationCheckTime_ = now;
  // The request screen that gets pushed covers this form, so testing for the top form keeps a
  // second request from being stacked while one is running.
  const bool top = surface::ScreenHostServices::Get()->TopForm().get() == &form;
  if (top && now - migrationCheckTime_ > POLL_INTERVAL_MS) {
    // Set before the push, so the next interval is counted from the start of this request, however
    // long the reply takes.
    migrationCheckTime_ = now;
    PushForm(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_STATE, Code()));
  }
  return false;
}

// The template is translated before the code is put in, so the text looked up stays the same for
// each code. State 0 gives the instructions for the other device, other states the completion
// text, and a null code leaves the brackets empty.
String Migration::BannerText(int32_t state, const String& code) {
  const String text =
      state != 0
          ? String(u"データの移行が完了しました。\nこちらのアプリは削除して下さい。\nﾃﾞｰﾀｺｰﾄﾞ『<0>』")
          : String(u"移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\nﾃﾞｰﾀｺｰﾄﾞ『<co=255,255,0><0></co>』");
  return MyFormBase::Replace(MyFormBase::LT(text), u"<0>", code.IsNull() ? String::Empty() : code);
}

// Builds a rounded rectangle from four edge strips, a centre and a quarter circle in each corner.
// For w 210, h 80 and r 3 the side strips are 3 by 74, the centre is 204 by 74 and each arc sits
// in a 6 by 6 box. Width and height must be at least 2 * r, or the strips get negative sizes.
void Migration::FillArcRect(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r) {
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  g.FillRect(f(x), f(y + r), f(r), f(h - 2 * r));
  g.FillRect(f(x + w - r), f(y + r), f(r), f(h - 2 * r));
  g.FillRect(f(x + r), f(y), f(w - 2 * r), f(r));
  g.FillRect(f(x + r), f(y + h - r), f(w - 2 * r), f(r));
  g.FillRect(f(x + r), f(y + r), f(w - 2 * r), f(h - 2 * r));
  g.FillArc(f(x), f(y), f(2 * r), f(2 * r), 90, 90);
  g.FillArc(f(x), f(y + h - 2 * r), f(2 * r), f(2 * r), 180, 90);
  g.FillArc(f(x + w - 2 * r), f(y), f(2 * r), f(2 * r), 0, 90);
  g.FillArc(f(x + w - 2 * r), f(y + h - 2 * r), f(2 * r), f(2 * r), 270, 90);
}

// Returns true when there is nothing to show, and false once the banner is drawn.
bool Migration::Draw(stage::ui::Graphics& g) {
  if (!Started()) return true;
  auto view = surface::GameView::GetInstance();
  const int32_t cx = view->GetGameWidth() / 2;
  // Taking 160 off before halving puts the banner's top 40 below the middle of the view: a height
  // of 400 gives cy 120, and the box runs from 240 to 320.
  const int32_t cy = (view->GetGameHeight() - 160) / 2;
  g.SetColor(stage::ui::Graphics::GetColorOfRGB(255, 255, 255));
  FillArcRect(g, cx - 105, cy + 120, 210, 80, 3);
  g.SetColor(stage::ui::Graphics::GetColorOfRGB(0, 60, 120));
  // Inset by 2 on each side of the white box, so 210 by 80 becomes 206 by 76 and a white border 2
  // wide remains. The text area is 3 further in, 200 by 70.
  FillArcRect(g, cx - 103, cy + 122, 206, 76, 2);
  stage::ui::TextLayout::Draw(g, BannerText(State(), Code()), static_cast<float>(cx - 100),
                              static_cast<float>(cy + 125), 200, 70, stage::ui::Graphics::GetColorOfRGB(255, 255, 255),
                              6, 34, false);
  return !Started();
}

// An Exception from loading or drawing the button is caught before PopOrigin, so the origin stack
// stays balanced and the host screen goes on drawing without the button.
void Migration::DrawButton(stage::ui::Graphics& g, int32_t x, int32_t y, float scale) {
  (void)scale;
  g.PushOrigin(0, 0, false);
  auto view = surface::GameView::GetInstance();
  try {
    stage::ui::Seb& button = R::Library::Ardellib::ButtonMigration();
    const bool touched = view->CheckTouch(BUTTON_TOUCH_ID, BUTTON_TOUCH_VALUE);
    DrawServiceButton(g, button, x, y, touched);
    const int32_t* sprite = button.GetSprite(0, 0);
    if (sprite) {
      // The touch area comes from the sprite's own numbers at half size: entries 6 and 7 shift it,
      // entries 4 and 5 give its width and height. With x 100, sprite[6] 20 and sprite[4] 80 it
      // starts at 110 and is 40 wide. The same rectangle is kept in buttonArea_, so the two must
      // change together.
      surface::GameView::AddTouch(g, BUTTON_TOUCH_ID, x + sprite[6] / 2, y + sprite[7] / 2, sprite[4] / 2,
                                  sprite[5] / 2, BUTTON_TOUCH_VALUE);
      buttonArea_ = std::array<int32_t, 4>{x + sprite[6] / 2, y + sprite[7] / 2, sprite[4] / 2, sprite[5] / 2};
    }
  } catch (const Exception& e) {
    if (stage::Config::PRINT) stage::util::Log::Info(String(u"transfer button: ") + e.Message());
  }
  g.PopOrigin();
}

// True passes the event on, because it belongs to another component. Any event on this button is
// swallowed with false, but the screen opens only on the release.
bool Migration::OnTouchEvent(stage::surface::TouchEvent& e) {
  if (!e.component || e.component->id != BUTTON_TOUCH_ID || e.component->value != BUTTON_TOUCH_VALUE) return true;
  if (e.type == stage::surface::TouchEvent::TYPE_UP) Open();
  return false;
}

void Migration::Open() { PushForm(MigrationForm::CreateMigration()); }

// Callers get shared ownership, so an instance still in use survives Dispose, and the next call
// after that builds a new one with default state.
std::shared_ptr<MyMigration> MyMigration::GetInstance() {
  std::lock_guard<std::mutex> hold(migrationLock);
  if (!migrationInstance) {
    migrationInstance = std::make_shared<MyMigration>();
    migrationInstance->Init();
  }
  return migrationInstance;
}

void MyMigration::Dispose() {
  std::lock_guard<std::mutex> hold(migrationLock);
  migrationInstance.reset();
}

// Sets the soft key that Update both labels and tests. It has to be in place before the first
// Update.
void MyMigration::Init() {
  Migration::Init();
  CANCEL_SOFT_KEY = SOFT_CANCEL;
}

// ---- the received records ----

namespace {

// The journal's first int: the blocks with their code, or the code alone
// once the records are in place. A count of 0 or more is the older form
// (the blocks without a code).
constexpr int32_t JOURNAL_BLOCKS = -2, JOURNAL_PENDING = -3;

// Every read and write of the journal (the frame loop's and the sender's).
std::mutex journalLock;

// The lock covers starting the thread and taking it away to join. The running flag is atomic
// because the thread clears it at its end without holding the lock.
struct Sender {
  std::mutex lock;
  std::thread thread;
  std::atomic<bool> running{false};
};

// Never destroyed: a send still waiting on its reply when the program ends
// must not end it.
Sender& TheSender() {
  static Sender* sender = new Sender;
  return *sender;
}

// Reports how far a write or send has come. A hook that throws stops the work at that point,
// leaving the records and the journal as they are then.
void Step(int32_t step) {
  if (MigrationRecords::afterStep_) MigrationRecords::afterStep_(step);
}

// Stores the code as UTF-8, which CodeText turns back. Null and empty codes both become zero bytes
// and read back as an empty string.
ByteArray CodeBytes(const String& code) {
  const std::string u = code.IsNullOrEmpty() ? std::string() : code.ToUtf8();
  return ByteArray::FromRange(u.begin(), u.end());
}

String CodeText(const ByteArray& b) {
  if (b.IsNull() || b.Length() == 0) return String::Empty();
  return String::FromUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(b.Length())));
}

// The mark is the first int exactly as read. In the older form it is therefore the block count
// itself, and the code stays unset.
struct Journal {
  int32_t mark = 0;
  String code;
  std::vector<ByteArray> blocks;
};

// The journal read, under journalLock; none when it is empty. Throws when
// it is unreadable or damaged.
std::optional<Journal> ReadJournal() {
  const ByteArray bytes = RecordStore::ReadRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD);
  if (bytes.IsNull() || bytes.Length() == 0) return std::nullopt;
  java::io::ByteArrayInputStream in(bytes);
  Journal j;
  j.mark = StreamUtil::ReadInt(in);
  // In the older form the first int already is the count: 3 means three blocks follow at once.
  // With -2 the code comes next, then the count and the blocks, and with -3 the code is the end.
  // Other negative values, such as -1, are refused below.
  int32_t n = j.mark;
  if (j.mark == JOURNAL_BLOCKS || j.mark == JOURNAL_PENDING) {
    j.code = CodeText(StreamUtil::Read(in, true));
    if (j.mark == JOURNAL_PENDING) return j;
    n = StreamUtil::ReadInt(in);
  }
  if (n < 0) throw IOException("the transfer journal has no blocks");
  for (int32_t i = 0; i < n && i < MigrationForm::SENT_RECORDS; ++i) j.blocks.push_back(StreamUtil::Read(in, true));
  return j;
}

// An empty record stands for no journal, which is how ReadJournal takes it. The caller must
// already hold journalLock.
void ClearJournal() {
  RecordStore::WriteRecord(MigrationRecords::JOURNAL_STORE, MigrationRecords::JOURNAL_RECORD, ByteArray(0));
}

}  // namespace

// Tests the blocks before a single record is touched, so one bad block refuses the whole transfer.
// A block's position is its record number, which decides whether it is tested as the system save
// or as a game save.
void MigrationRecords::Check(const std::vector<ByteArray>& blocks) {
  if (blocks.size() < 2) throw IOException("the transfer holds no saves");
  for (size_t k = 0; k < blocks.size() && k < static_cast<size_t>(MigrationForm::SENT_RECORDS); ++k) {
    const int32_t record = static_cast<int32_t>(k);
    const ByteArray& block = blocks[k];
    try {
      if (block.IsNull() || block.Length() == 0) throw IOException("empty");
      if (checkRecord_) {
        checkRecord_(record, block);
      } else if (record == AppData::RSSYS_SYSSAVE) {
        AppData::CheckSystemRecord(block);
      } else {
        AppData::GetInstance().CheckGameRecord(block);
      }
    } catch (const std::exception& e) {
      // Errors of other types are rewrapped as IOException too, because the caller catches
      // Exception. The text names the block: a failure in the second one reads "a received game
      // save (block 1) does not load", followed by the cause.
      const auto* own = dynamic_cast<const Exception*>(&e);
      throw IOException(
          String(record == AppData::RSSYS_SYSSAVE ? u"the received system save" : u"a received game save") +
          u" (block " + String::FromUtf8(std::to_string(record)) + u") does not load: " +
          (own ? own->Message() : String::FromUtf8(e.what())));
    }
  }
}

// Copies the system save and both game slots to their backups, passing over missing and empty
// records. The loaded result is thrown away: loading serves only as the test that a record is
// worth keeping.
void MigrationRecords::KeepBackups() {
  auto store = RecordStore::OpenRecordStore(0);
  for (int32_t k = AppData::RSSYS_SYSSAVE; k <= AppData::RSSYS_SAVE2; ++k) {
    if (!store->ExistRecord(k)) continue;
    ByteArray old;
    try {
      old = store->ReadRecord(k);
      if (old.IsNull() || old.Length() == 0) continue;
      if (k == AppData::RSSYS_SYSSAVE) {
        AppData::LoadSystemSave(old);
      } else {
        AppData::LoadGameSave(old);
      }
    } catch (const std::exception&) {
      // A record that does not load leaves the older backup in place, as
      // a save does.
      continue;
    }
    // One fixed distance leads from each record to its backup, so the backup ids must follow the
    // same order as the originals. Putting a new id between them would send a copy to the wrong
    // record.
    store->WriteRecord(k + (AppData::RSSYS_SYSSAVE_BACKUP - AppData::RSSYS_SYSSAVE), old);
  }
}

// The complete set of blocks is in the journal before the first record is overwritten. If writing
// then stops halfway, Recover can repeat all of it. The lock is held to the end, so nobody reads a
// journal that is about to change.
void MigrationRecords::Write(const std::vector<ByteArray>& blocks, const String& code) {
  std::lock_guard<std::mutex> hold(journalLock);
  Step(STEP_BEGIN);
  // Before the journal: a start that finishes a journal must never take
  // the received records for the old ones.
  KeepBackups();
  java::io::ByteArrayOutputStream journal;
  // This order has to match ReadJournal: mark, code, count, blocks. A transfer of three blocks is
  // stored as -2, the code, 3 and then the blocks.
  StreamUtil::WriteInt(journal, JOURNAL_BLOCKS);
  StreamUtil::Write(journal, CodeBytes(code), true);
  StreamUtil::WriteInt(journal, static_cast<int32_t>(blocks.size()));
  for (const ByteArray& b : blocks) StreamUtil::Write(journal, b, true);
  RecordStore::WriteRecord(JOURNAL_STORE, JOURNAL_RECORD, journal.ToByteArray());
  Step(STEP_JOURNAL);
  Apply(blocks, code);
}

// Block k replaces record k. Running it again with the same blocks gives the same records, which
// is what lets Recover start over after an interruption. The caller holds journalLock, and the
// journal still has the blocks until the end.
void MigrationRecords::Apply(const std::vector<ByteArray>& blocks, const String& code) {
  auto store = RecordStore::OpenRecordStore(0);
  for (size_t k = 0; k < blocks.size(); ++k) {
    store->WriteRecord(static_cast<int32_t>(k), blocks[k].IsNull() ? ByteArray(0) : blocks[k]);
    Step(static_cast<int32_t>(k) + 1);
  }
  // A sender without a second slot: the receiver's own does not stay beside
  // the received game. It is kept as its backup here too, for a journal an
  // earlier build left, which kept no backups before it.
  if (blocks.size() == 2 && store->ExistRecord(AppData::RSSYS_SAVE2)) {
    const ByteArray own = store->ReadRecord(AppData::RSSYS_SAVE2);
    // On a repeated run the slot has already been emptied, so this test keeps the backup made the
    // first time.
    if (!own.IsNull() && own.Length() > 0) {
      try {
        AppData::LoadGameSave(own);
        store->WriteRecord(AppData::RSSYS_SAVE2_BACKUP, own);
      } catch (const std::exception&) {
        // A slot that does not load leaves the older backup.
      }
      store->WriteRecord(AppData::RSSYS_SAVE2, ByteArray(0));
      // Uses the numbering of the loop above, where record k reports step k + 1.
      Step(AppData::RSSYS_SAVE2 + 1);
    }
  }
  // The blocks leave the journal now: a later start must never write them
  // over what was played since.
  if (code.IsNullOrEmpty()) {
    ClearJournal();
  } else {
    java::io::ByteArrayOutputStream pending;
    StreamUtil::WriteInt(pending, JOURNAL_PENDING);
    StreamUtil::Write(pending, CodeBytes(code), true);
    RecordStore::WriteRecord(JOURNAL_STORE, JOURNAL_RECORD, pending.ToByteArray());
  }
  Step(STEP_WRITTEN);
}

// Finishes a write that was cut off, and returns true when it has written the records again. A
// journal that holds just a code is left for SendPending. A damaged one is cleared, or it would
// fail again at each start.
bool MigrationRecords::Recover() {
  std::lock_guard<std::mutex> hold(journalLock);
  std::optional<Journal> journal;
  try {
    journal = ReadJournal();
  } catch (const Exception& e) {
    stage::util::Log::Info(String(u"transfer journal damaged, left out: ") + e.Message());
    ClearJournal();
    return false;
  }
  if (!journal || journal->mark == JOURNAL_PENDING) return false;
  Apply(journal->blocks, journal->code);
  return true;
}

// Gives an empty string unless the records are in place and the code is still unreported. It takes
// journalLock itself, so a caller must not hold it.
String MigrationRecords::PendingCode() {
  std::lock_guard<std::mutex> hold(journalLock);
  try {
    const std::optional<Journal> journal = ReadJournal();
    if (journal && journal->mark == JOURNAL_PENDING) return journal->code;
  } catch (const Exception&) {
    // A damaged journal holds nothing to send; the next start clears it.
  }
  return String::Empty();
}

// Tells the service that the code has been used, without making the caller wait. It does nothing
// offline, with no code pending or while a send is running. After a failure the journal still
// holds the code, so a later call tries again.
void MigrationRecords::SendPending() {
  if (stage::system::ServiceClient::OfflineMode()) return;
  const String code = PendingCode();
  if (code.IsNullOrEmpty()) return;
  Sender& sender = TheSender();
  std::lock_guard<std::mutex> hold(sender.lock);
  if (sender.running.load()) return;
  if (sender.thread.joinable()) sender.thread.join();  // an ended one
  // Set before the thread exists. Set afterwards, it could overwrite the false of a thread that
  // had already finished, and no further send would start.
  sender.running = true;
  try {
    // The code is captured by value because the thread outlives this call.
    sender.thread = std::thread([code] {
      try {
        // The request runs without journalLock, so the frame loop can use the journal while the
        // reply is awaited.
        TransferClient()->ConnectMigrationComplete(code);
        Step(STEP_ANSWERED);
        std::lock_guard<std::mutex> journal(journalLock);
        // The journal is read again because a new transfer may have replaced it during the
        // request. If code A was sent and the journal now holds B, it stays, and B is still
        // reported later.
        const std::optional<Journal> now = ReadJournal();
        if (now && now->mark == JOURNAL_PENDING && now->code == code) ClearJournal();
        Step(STEP_CLEARED);
      } catch (const std::exception& e) {
        const auto* own = dynamic_cast<const Exception*>(&e);
        stage::util::Log::Info(String(u"transfer: the code is marked taken at a later start: ") +
                               (own ? own->Message() : String::FromUtf8(e.what())));
      }
      TheSender().running = false;
    });
  } catch (const std::system_error& e) {
    sender.running = false;
    stage::util::Log::Info(String(u"transfer: no worker to mark the code taken: ") + String::FromUtf8(e.what()));
  }
}

bool MigrationRecords::IsSending() { return TheSender().running.load(); }

// The thread is moved out under the lock but joined outside it, so others are not held up at the
// lock while a reply is pending. A second call finds nothing joinable and returns at once.
void MigrationRecords::WaitForSender() {
  std::thread ended;
  {
    std::lock_guard<std::mutex> hold(TheSender().lock);
    ended = std::move(TheSender().thread);
  }
  if (ended.joinable()) ended.join();
}

// ---- the transfer screen ----

MigrationForm::~MigrationForm() {
  // The worker uses this object's fields, and destroying a std::thread that is still joinable
  // would end the program.
  if (thread_.joinable()) thread_.join();
}

std::shared_ptr<MigrationForm> MigrationForm::CreateMigration() { return std::make_shared<MigrationForm>(); }

// Makes a screen that runs one request as soon as Init is called and pops itself once the outcome
// is handled. Without such an order the same class shows the menu.
std::shared_ptr<MigrationForm> MigrationForm::CreateMigrationThread(int32_t thMode, const String& arg) {
  auto form = std::make_shared<MigrationForm>();
  form->thExeOrderMode_ = thMode;
  form->thExeOrderArg_ = arg;
  return form;
}

String MigrationForm::ToString() { return String(u"MigrationForm:") + String::FromUtf8(std::to_string(state_)); }

bool MigrationForm::Init() {
  MyFormBase::Init();
  state_ = STATE_MIGRATION;
  Labels(*this, SOFT_NONE, SOFT_MODORU);
  thState_ = THSTATE_NONE;
  if (thExeOrderMode_ != -1) {
    ThreadStart(thExeOrderMode_, thExeOrderArg_);
  } else {
    // Looks for data linked to the account, so that Receive can offer it without a code. This is
    // skipped once a user id is known.
    auto client = std::dynamic_pointer_cast<stage::system::ServiceClient>(stage::system::ArdelBase::GetInstance());
    if (client && client->IsLogin() && LoginForm::IsLogined() && kaUserId_.IsNullOrEmpty())
      ThreadStart(THMODE_MIG_ACCOUNTT, String());
  }
  return true;
}

bool MigrationForm::Finish() {
  // A running request ends by its time-out; the worker is joined when the
  // screen goes (a join here could wait on the thread the reply needs).
  return MyFormBase::Finish();
}

// Draw registers each row as KEY_VALUE_MIGRATION_SELECT | row. Clearing the low 16 bits brings
// rows 0 and 1 back to the same type, which stands for the selected row.
int32_t MigrationForm::GetTouchValue(int32_t type, int32_t index) {
  const int32_t t = type & ~0xFFFF;
  if (t == KEY_VALUE_MIGRATION_SELECT) return migrationSelect_;
  return MyFormBase::GetTouchValue(t, index);
}

void MigrationForm::SetTouchValue(int32_t type, int32_t value) {
  const int32_t t = type & ~0xFFFF;
  if (t == KEY_VALUE_MIGRATION_SELECT) {
    migrationSelect_ = value;
    return;
  }
  MyFormBase::SetTouchValue(t, value);
}

void MigrationForm::ThreadStart(int32_t thMode, const String& arg) {
  Labels(*this, SOFT_NONE, SOFT_NONE);
  // Waits for an earlier worker before its fields are reset. Assigning over a thread that is still
  // joinable would end the program.
  ThreadInterrupt();
  thError_ = String();
  thHttpCode_ = 0;
  thHttpText_ = String();
  thReplyUnreadable_ = false;
  thMode_ = thMode;
  thArguments_ = arg;
  // The state must be RUN before the worker starts. Set later, it could overwrite a quick worker's
  // result and leave the screen loading for good.
  thState_ = THSTATE_RUN;
  running_ = true;
  thread_ = std::thread([this] { Run(); });
}

void MigrationForm::ThreadInterrupt() {
  // The requests end by their own time-outs; the worker is waited for.
  if (thread_.joinable()) thread_.join();
}

// The order is fixed: system save, first slot, second slot. The receiver takes positions as record
// numbers. An empty second slot is left out, so the receiver sees two blocks and empties its own
// second slot.
ByteArray MigrationForm::BuildUpload() {
  auto store = RecordStore::OpenRecordStore(0);
  java::io::ByteArrayOutputStream out;
  StreamUtil::Write(out, store->ReadRecord(AppData::RSSYS_SYSSAVE), true);
  StreamUtil::Write(out, store->ReadRecord(AppData::RSSYS_SAVE1), true);
  // The second slot goes too when there is one: older readers stop after
  // the first two blocks' worth of what they need, newer ones loop on.
  if (store->ExistRecord(AppData::RSSYS_SAVE2)) {
    const ByteArray slot2 = store->ReadRecord(AppData::RSSYS_SAVE2);
    if (!slot2.IsNull() && slot2.Length() > 0) StreamUtil::Write(out, slot2, true);
  }
  return out.ToByteArray();
}

// An empty result means the data cannot be used: null data, fewer than two blocks, or nothing in
// the system save or first slot. Blocks beyond SENT_RECORDS are cut off. An empty third block
// still passes here and is refused by MigrationRecords::Check.
std::vector<ByteArray> MigrationForm::ReadBlocks(const ByteArray& data) {
  std::vector<ByteArray> blocks;
  if (data.IsNull()) return {};
  java::io::ByteArrayInputStream in(data);
  while (in.Available() > 0) blocks.push_back(StreamUtil::Read(in, true));
  if (blocks.size() < 2) return {};
  for (int32_t k = 0; k < 2; ++k)
    if (blocks[k].IsNull() || blocks[k].Length() == 0) return {};
  if (blocks.size() > static_cast<size_t>(SENT_RECORDS)) blocks.resize(SENT_RECORDS);
  return blocks;
}

// Turns seconds since 1970 into local time. The tm fields count years from 1900 and months from 0,
// so tm_year 124 and tm_mon 0 print as 2024/01. localtime_r fills a local struct, where localtime
// would share one between threads.
String MigrationForm::FormatDate(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d/%02d/%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return String::FromUtf8(buf);
}

// Runs on the worker thread and leaves its results in fields. Saving, dialogs and screen changes
// are left to Update on the frame loop, which acts once thState_ is no longer RUN.
void MigrationForm::Run() {
  try {
    auto client = TransferClient();
    switch (thMode_) {
      case THMODE_MIG_START: {
        resultCode_ = client->ConnectMigrationStart(BuildUpload());
        if (resultCode_.IsNull()) throw IOException("no data code was given");
        // Links the code to the account as well, which is where the account lookup on another
        // device can find it.
        if (LoginForm::IsLogined()) ArdelAccountConnect::GetInstance()->SendArdelAccountMigData(resultCode_);
        break;
      }
      case THMODE_MIG_READ: {
        const ByteArray data = client->ConnectMigrationRead(thArguments_);
        received_ = ReadBlocks(data);
        // Nothing is written nor marked taken unless the system save and
        // the first slot both came; the frame update writes them and only
        // then is the code marked taken.
        if (received_.empty()) throw IOException("the transfer holds no saves");
        break;
      }
      case THMODE_MIG_CANCEL:
        resultNumber_ = client->ConnectMigrationCancel(thArguments_);
        break;
      case THMODE_MIG_STATE:
        resultNumber_ = client->ConnectMigrationState(thArguments_);
        break;
      case THMODE_MIG_ACCOUNTT: {
        resultAccount_ = Array<String>();
        const Array<String> linked = ArdelAccountConnect::GetInstance()->GetArdelAccountMigData();
        if (!linked.IsNull() && linked.Length() >= 3) {
          const int32_t userId = std::stoi(linked[0].ToUtf8());
          const String code = linked[1];
          const int64_t stamp = std::stoll(linked[2].ToUtf8());
          const int64_t check = client->ConnectMigrationCheck(code, userId);
          // The link counts only if the service knows the code and its time is within 59 of the
          // account's stamp: 1000 against 1059 is accepted, 1060 is not. Otherwise the result
          // stays unset, and Receive asks for a code.
          if (check >= 1 && std::llabs(stamp - check) <= 59) {
            resultAccount_ = Array<String>(3);
            resultAccount_[0] = String::FromUtf8(std::to_string(userId));
            resultAccount_[1] = code;
            resultAccount_[2] = String::FromUtf8(std::to_string(check));
          }
        }
        break;
      }
      default:
        break;
    }
    // Set after the results are stored, since this change is what allows Update to read them.
    thState_ = THSTATE_SUCCEED;
  } catch (const Exception& e) {
    thError_ = e.Message();
    thHttpCode_ = stage::io::Http::GetErrorCode();
    thHttpText_ = stage::io::Http::GetErrorText();
    thReplyUnreadable_ = stage::io::Http::ReplyUnreadable();
    thState_ = THSTATE_FAILURE;
  } catch (const std::exception& e) {
    thError_ = String::FromUtf8(e.what());
    thHttpCode_ = stage::io::Http::GetErrorCode();
    thHttpText_ = stage::io::Http::GetErrorText();
    thReplyUnreadable_ = stage::io::Http::ReplyUnreadable();
    thState_ = THSTATE_FAILURE;
  }
  running_ = false;
}

void MigrationForm::ShowFailure() {
  // Offline (no online service set up) the requests answer nothing: the
  // player is told so, not that the network failed.
  if (stage::system::ServiceClient::OfflineMode()) {
    failureText_ = LT(NO_SERVICE_TEXT);
  } else if (thReplyUnreadable_) {
    // The service answered with what is no reply (far too long, or not in
    // the reply's form): its failure, not the network's.
    failureText_ = LT(u"エラーが発生しました");
  } else {
    // The service's own text is shown only when there is both an error code and a text; a code
    // with an empty text falls back to the general message.
    failureText_ = thHttpCode_ != 0 && !thHttpText_.IsNullOrEmpty() ? thHttpText_ : LT(u"エラーが発生しました");
  }
  Push(failureText_);
}

// Closed dialogs are settled first, because an answer may start a request. The state is then RUN,
// and the same frame stops at the check below instead of running the menu.
bool MigrationForm::Update() {
  MyFormBase::Update();
  if (shownDialog_ && !shownDialog_->IsAlive()) {
    auto dialog = std::move(shownDialog_);
    shownDialog_.reset();
    if (dialog->dialogId_ == DLGID_MIG_START && dialog->Result() == 0) ThreadStart(THMODE_MIG_START, String());
    // The account's data: "はい" reads it, "ｺｰﾄﾞ入力" asks for a code.
    if (dialog->dialogId_ == DLGID_MIG_ACCOUNT && dialog->Result() == 2) ThreadStart(THMODE_MIG_READ, kaUserCode_);
    if (dialog->dialogId_ == DLGID_MIG_ACCOUNT && dialog->Result() == 0) AskCode();
  }
  // Wraps to 0 by hand, since overflowing a signed int is undefined.
  frame_ = frame_ == 2147483647 ? 0 : frame_ + 1;
  const int32_t st = thState_.load();
  if (st == THSTATE_RUN) return true;
  if (st == THSTATE_NONE) {
    Menu();
    return true;
  }
  // The worker has already stored its outcome and has next to nothing left to do, so this wait is
  // short. After it the result fields have no other user.
  if (thread_.joinable()) thread_.join();
  auto mig = MyMigration::GetInstance();
  bool result = true;
  try {
    if (st == THSTATE_SUCCEED) {
      switch (thMode_) {
        case THMODE_MIG_START:
          mig->SetState(0);
          mig->SetCode(resultCode_);
          // Saved straight away, so this device still counts as handed over after a restart.
          SaveSystem();
          Pop();
          break;
        case THMODE_MIG_READ:
          // Every block must load as the record it replaces: a refused
          // transfer writes nothing, marks nothing taken and says why.
          try {
            MigrationRecords::Check(received_);
          } catch (const Exception& e) {
            stage::util::Log::Info(String(u"transfer refused: ") + e.Message());
            failureText_ = LT(u"受け取ったデータはセーブデータとして\n読み込めないため、データ移行を中止しました");
            Push(failureText_);
            // Leaves the switch, not just the handler: the clean-up below still runs and the
            // screen stays open for another try.
            break;
          }
          // The code is marked taken once the records are in place; a
          // write that fails ends here and sends nothing.
          MigrationRecords::Write(received_, thArguments_);
          MigrationRecords::SendPending();
          mig->SetForce(0);
          kaUserCode_ = String::Empty();
          kaUserId_ = String::Empty();
          kaTimeStamp_ = 0;
          migrationReboot_ = true;
          if (reboot_) {
            reboot_();
          } else {
            // Has to follow the write, so that memory holds the received system data and a later
            // save does not put the old data back.
            AppData::GetInstance().LoadSystem();
            AppRes::PlayBgm(AppRes::BgmNone, true);
            if (auto client =
                    std::dynamic_pointer_cast<stage::system::ServiceClient>(stage::system::ArdelBase::GetInstance()))
              client->Reboot();
            LoginForm::ResetUsrObjId();
            result = AppUtil::ChangeCurrentForm(AppSetup::frmBoot_);
            AppUtil::Push(SubForm::MakeDialog(LT(u"データの移行が完了しました。\nアプリを再起動します")));
          }
          break;
        case THMODE_MIG_CANCEL:
        case THMODE_MIG_STATE:
          // Polling repeats at each interval, so the save is written only when the state has
          // really changed. Any state but 0 also drops the force flag.
          if (resultNumber_ != mig->State()) {
            mig->SetState(resultNumber_);
            if (resultNumber_ != 0) mig->SetForce(0);
            SaveSystem();
          }
          break;
        case THMODE_MIG_ACCOUNTT:
          if (!resultAccount_.IsNull() && resultAccount_.Length() >= 3) {
            kaUserId_ = resultAccount_[0];
            kaUserCode_ = resultAccount_[1];
            kaTimeStamp_ = std::stoll(resultAccount_[2].ToUtf8());
          }
          break;
        default:
          break;
      }
    } else if (thMode_ != THMODE_MIG_STATE) {
      if (thMode_ == THMODE_MIG_START) mig->SetForce(0);
      ShowFailure();
    }
  } catch (const Exception& e) {
    stage::util::Log::Info(String(u"transfer: ") + e.Message());
    failureText_ = LT(u"エラーが発生しました");
    Push(failureText_);
  }
  // A request started during the handling above keeps its RUN state; otherwise the menu becomes
  // usable again.
  if (thState_.load() != THSTATE_RUN) thState_ = THSTATE_NONE;
  thArguments_ = String();
  resultCode_ = String();
  resultAccount_ = Array<String>();
  Labels(*this, SOFT_NONE, SOFT_MODORU);
  // A screen made for one request closes here, whether it succeeded or failed. The order is
  // cleared first so that it cannot pop twice.
  if (thExeOrderMode_ != -1) {
    thExeOrderMode_ = -1;
    thExeOrderArg_ = String();
    Pop();
  }
  return result;
}

void MigrationForm::Menu() {
  if (state_ != STATE_MIGRATION || !Active()) return;
  auto canvas = stage::ui::Canvas::GetInstance();
  if (canvas->CheckKeyRepeat(stage::ui::Canvas::KEY_UP)) {
    // With two rows both keys move to the other one. Adding 3 is a step back modulo 2 without
    // going below zero: from 0 it gives 1, and from 1 it gives 0.
    migrationSelect_ = (migrationSelect_ + 1) % 2;
  } else if (canvas->CheckKeyRepeat(stage::ui::Canvas::KEY_DOWN)) {
    migrationSelect_ = (migrationSelect_ + 3) % 2;
  }
  if (canvas->CheckKeyPulse(stage::ui::Canvas::KEY_SELECT)) {
    if (migrationSelect_ == 0) {
      shownDialog_ = SubForm::MakeDialog(LT(u"ゲームデータの移行を始めます"), LT(u"はい") + u"\t" + LT(u"いいえ"), 0);
      shownDialog_->dialogId_ = DLGID_MIG_START;
      MyFormBase::Push(shownDialog_);
    } else {
      Receive();
    }
    return;
  }
  if (AppUtil::IsPushSoftLabel(SOFT_MODORU)) Pop();
}

// A time stamp of 1 or more means the account lookup found linked data, which is offered first.
// Otherwise the code is asked for directly.
void MigrationForm::Receive() {
  if (LoginForm::IsLogined() && kaTimeStamp_ >= 1) {
    date_ = FormatDate(kaTimeStamp_);
    // The button order sets the results that Update tests: 0 asks for a code, 1 does nothing and 2
    // reads the account's data. Reordering the buttons means changing those tests too.
    shownDialog_ = SubForm::MakeDialog(
        ArdelText::LT(u"最終更新[<0>]\nアーデルアカウントに紐づいたデータが見つかりました。\nこのデータで復元しますか?",
                      date_),
        ArdelText::LT(u"ｺｰﾄﾞ入力") + u"\t" + ArdelText::LT(u"いいえ") + u"\t" + ArdelText::LT(u"はい"), 2);
    shownDialog_->dialogId_ = DLGID_MIG_ACCOUNT;
    MyFormBase::Push(shownDialog_);
    return;
  }
  AskCode();
}

void MigrationForm::AskCode() {
  // An empty entry starts nothing. The callback holds a plain pointer to this form, so it must not
  // be called after the form is gone.
  auto start = [this](const String& text) {
    if (!text.IsNullOrEmpty()) ThreadStart(THMODE_MIG_READ, text);
  };
  if (askCode_) return askCode_(start);
  panel_ = std::make_shared<panel::MainPanel>(ArdelText::LT(u"ﾃﾞｰﾀｺｰﾄﾞを入力して下さい"), String::Empty(), 12);
  panel_->SetItemName(ArdelText::LT(u"ﾃﾞｰﾀｺｰﾄﾞ"));
  panel_->Show(stage::ui::Canvas::GetInstance(), start);
}

void MigrationForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  auto view = surface::GameView::GetInstance();
  const int32_t W = view->GetGameWidth(), H = view->GetGameHeight();
  // Centres a 240 by 240 area in the view: a width of 320 moves the origin right by 40.
  g.PushOrigin(static_cast<float>((W - 240) / 2), static_cast<float>((H - 240) / 2), false);
  try {
    if (thState_.load() == THSTATE_RUN && Active()) {
      String dots = ArdelText::LT(u"読込中");
      // Adds a dot every 20 draws and starts again after three: counts 0 to 19 show none, 60 to 79
      // show three, and 80 shows none again.
      for (int32_t i = 0; i < (DrawCount() / 20) % 4; ++i) dots = dots + u".";
      stage::ui::TextLayout::Draw(g, dots, static_cast<float>(W - 48), static_cast<float>(H - 8),
                                  stage::ui::Graphics::GetColorOfRGB(32, 32, 32), 64, false);
    }
    if (state_ == STATE_MIGRATION && thState_.load() == THSTATE_NONE && Active()) {
      // Centres the 223 by 249 panel in the view, less the shift already made above. For a 240 by
      // 240 view this gives 8 and -4, so the panel reaches a little above the area.
      const int32_t px = (W - 223) / 2 - (W - 240) / 2, py = (H - 249) / 2 - (H - 240) / 2;
      g.PushOrigin(static_cast<float>(px), static_cast<float>(py), true);
      // Three filled rectangles, each 1 smaller on every side than the last, leave a two-tone
      // border around the white panel.
      g.FillRect(0, 0, 223, 249, stage::ui::Graphics::GetColorOfRGB(205, 205, 205));
      g.FillRect(1, 1, 221, 247, stage::ui::Graphics::GetColorOfRGB(133, 133, 133));
      g.FillRect(2, 2, 219, 245, stage::ui::Graphics::GetColorOfRGB(255, 255, 255));
      g.FillRect(2, 2, 219, 17, stage::ui::Graphics::GetColorOfRGB(255, 235, 190));
      stage::ui::TextLayout::Draw(g, LT(u"<co=60,100,200>◆ ゲームデータの移行方法 ◆</co>"), 111, 5,
                                  stage::ui::Graphics::GetColorOfRGB(30, 30, 30), 2, false);
      const String how = ArdelText::LT(
          u"① 現在プレイしている端末で\n「ゲームデータを送る」を選び、\n表示されるデータコードをメモします。\n\n② "
          u"移行先の端末でアプリを起動し\n「ゲームデータを受け取る」を選び、\nパスワードを入力してダウンロードします。"
          u"\n\n<co="
          u"255,64,0>データコードの有効期限は1週間です\n移行元の端末ではプレイ出来なくなります\n<0>から<1>"
          u"へのデータ移行は出来ません</co>",
          u"Android\tiOS");
      stage::ui::TextLayout::Draw(g, how, 5, 25, 213, 167, stage::ui::Graphics::GetColorOfRGB(30, 30, 30), 4, 34,
                                  false);
      int32_t y = 223;
      // Rows are laid out from the bottom up: row 1 at 223 and row 0 at 202. The touch areas are
      // 20 high in steps of 21, from 216 and from 195, so they never overlap.
      for (int32_t row = 1; row >= 0; --row, y -= 21) {
        if (row == migrationSelect_)
          g.FillRect(14, static_cast<float>(y - 6), 194, 18, stage::ui::Graphics::GetColorOfRGB(255, 153, 0));
        try {
          R::Library::Ardellib::DataTransfer().Draw(g, 15, static_cast<float>(y - 5), row, -1);
        } catch (const Exception&) {
          // A missing icon leaves the row's text alone.
        }
        stage::ui::TextLayout::Draw(g, LT(row == 1 ? u"ゲームデータを受け取る" : u"ゲームデータを送る"), 57,
                                    static_cast<float>(y - 3), stage::ui::Graphics::GetColorOfRGB(30, 30, 30), 0,
                                    false);
        surface::GameView::AddTouch(g, 3, 0, y - 7, 223, 20, KEY_VALUE_MIGRATION_SELECT | row);
      }
      g.PopOrigin();
    }
  } catch (const Exception& e) {
    stage::util::Log::Info(String(u"transfer screen: ") + e.Message());
  }
  g.PopOrigin();
}

}  // namespace ardel::game
