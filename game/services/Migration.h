// Moving a player's game to another device. The sending device uploads its
// saves and gets a data code; the player types that code on the receiving
// device, which downloads the saves and starts again on them.
//
// `Migration` (the game's `MyMigration`) keeps the sending side's transfer
// state in the service record: whether a code is pending or was taken, and
// the code. While one is pending a game screen that calls the hooks is
// blocked, shows the banner with the code and offers only the cancel key.
// `MigrationForm` (915) is the send/receive menu and the carrier of every
// transfer request: its worker runs one request, its frame update turns the
// answer into state, dialogs and the restart. `MigrationRecords` writes a
// received transfer so that a folder is either as it was or wholly received.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/serial/Property.h"
#include "game/forms/MyFormBase.h"

namespace ardel::stage::surface {
class TouchEvent;
}

namespace ardel::game {

class SubForm;
namespace panel {
class MainPanel;
}

class Migration {
 public:
  static constexpr int32_t DLGID_MIG_CANCEL = 900;
  static constexpr int32_t MIGSAVEP_END = 0;
  static constexpr int32_t MIGSAVEI_MIGRATION_VER = 0, MIGSAVEI_MIGRATION_STATE = 1, MIGSAVEI_FORCE_MIGRATION = 2,
                           MIGSAVEI_END = 3;
  static constexpr int32_t MIGSAVEL_END = 0;
  static constexpr int32_t MIGSAVES_MIGRATION_CODE = 0, MIGSAVES_END = 1;
  static constexpr int32_t MIGSAVEB_END = 0;
  static constexpr int32_t WRITE_VERSION = 148;
  // The transfer button's touch rectangle.
  static constexpr int32_t BUTTON_TOUCH_ID = 3, BUTTON_TOUCH_VALUE = 20180622;
  // Between two state polls, in ms.
  static constexpr int64_t POLL_INTERVAL_MS = 10000;

  Migration();
  virtual ~Migration() = default;

  // The block's defaults: version 100, state -1, force 0, code "".
  static stage::util::Property Defaults();

  virtual void Init();
  // The block's bytes (version 148; sets the service record's transfer bit).
  virtual ByteArray Write();
  virtual void Load(const ByteArray& data);

  static bool IsMigrationStarted();
  bool Started() const;

  // The per-frame hooks of a game screen. `Update` is false while a
  // transfer is pending (except in the frame the cancel key was handled).
  bool Update(stage::form::FormBase& form);
  bool Draw(stage::ui::Graphics& g);
  static void DrawButton(stage::ui::Graphics& g, int32_t x, int32_t y, float scale);
  // False when the event was the button's (a release opens the transfer
  // screen), true otherwise.
  static bool OnTouchEvent(stage::surface::TouchEvent& e);
  // Pushes the transfer screen, as the button's release does.
  static void Open();
  // The button's touch area as last drawn (x, y, width, height); none when
  // it was not drawn.
  static inline std::optional<std::array<int32_t, 4>> buttonArea_;
  static bool MigrationReboot();

  // The banner's text for a state and code.
  static String BannerText(int32_t state, const String& code);
  // The five rectangles and four quarter arcs of a rounded box.
  static void FillArcRect(stage::ui::Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r);

  int32_t State() const { return migSave_.ints[MIGSAVEI_MIGRATION_STATE]; }
  int32_t Force() const { return migSave_.ints[MIGSAVEI_FORCE_MIGRATION]; }
  String Code() const { return migSave_.strs[MIGSAVES_MIGRATION_CODE]; }
  void SetState(int32_t state) { migSave_.ints[MIGSAVEI_MIGRATION_STATE] = state; }
  void SetForce(int32_t force) { migSave_.ints[MIGSAVEI_FORCE_MIGRATION] = force; }
  void SetCode(const String& code) { migSave_.strs[MIGSAVES_MIGRATION_CODE] = code; }
  stage::util::Property& Save() { return migSave_; }

  int32_t CANCEL_SOFT_KEY = 2;
  int64_t migrationCheckTime_ = 0;
  std::shared_ptr<SubForm> dialog_;
  bool dialogShown_ = false;

  // The clock of the state poll (ms) and where the hooks push their screens
  // (the game's form manager, the current top-level form); tests set them.
  static inline std::function<int64_t()> clock_;
  static inline std::function<void(std::shared_ptr<stage::form::FormBase>)> pushForm_;
  // Where the transfer's state changes are saved (the system save).
  static inline std::function<void()> saveSystem_;

 protected:
  stage::util::Property migSave_ = Defaults();
};

class MyMigration : public Migration {
 public:
  static std::shared_ptr<MyMigration> GetInstance();
  // Forgets the instance (tests).
  static void Dispose();
  void Init() override;
};

// A received transfer written to store 0 as one step, and its code marked
// taken at the service only once the records are in place. The journal
// (store 4, record 0; one file replaced at once) goes first with the code
// and the blocks, then the records, then the journal is rewritten to hold
// the code alone ("to be marked taken"), and a worker sends "complete" and
// removes it. A start that finds a journal writes its records again (when
// it still holds them) and sends the pending "complete". A write that fails
// sends nothing. While offline a pending code waits for a later start.
class MigrationRecords {
 public:
  static constexpr int32_t JOURNAL_STORE = 4, JOURNAL_RECORD = 0;
  // The steps `afterStep_` sees: -1 before anything is written, 0 the
  // journal, k + 1 record k, then the journal holding the code alone (or
  // removed when there is no code), the service's answer, the removal.
  static constexpr int32_t STEP_BEGIN = -1, STEP_JOURNAL = 0, STEP_WRITTEN = 10, STEP_ANSWERED = 11, STEP_CLEARED = 12;
  // Whether every block reads as the record it replaces (block 0 a system
  // save with its high scores, blocks 1 and 2 a whole game load); throws an
  // IOException naming the first that does not. Nothing is written.
  static void Check(const std::vector<ByteArray>& blocks);
  // Writes block k as record k of store 0; `code` (none for a write with
  // nothing to mark taken) stays in the journal until the service took it.
  // The records replaced are kept first as their backups (0 as 3, 1 as 4,
  // 2 as 5) when they still load. A set of two blocks comes from a sender
  // without a second slot: the receiver's own second slot is kept as its
  // backup and emptied, so that only the received games stand.
  static void Write(const std::vector<ByteArray>& blocks, const String& code = String());
  // Finishes a write a stop cut short; true when records were written.
  static bool Recover();
  // The code a finished write still has to mark taken (empty: none).
  static String PendingCode();
  // Starts the worker that marks the pending code taken, unless there is
  // none, the service is offline or the worker runs already.
  static void SendPending();
  // Whether that worker runs, and waiting for it (tests).
  static bool IsSending();
  static void WaitForSender();
  // Called after each step; tests end the process there.
  static inline std::function<void(int32_t step)> afterStep_;
  // The check of one block against record `record` (the game's loads when
  // absent); tests set it.
  static inline std::function<void(int32_t record, const ByteArray& block)> checkRecord_;

 private:
  static void Apply(const std::vector<ByteArray>& blocks, const String& code);
  static void KeepBackups();
};

class MigrationForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_MIGRATION = 915;
  static constexpr int32_t STATE_MIGRATION = 0;
  static constexpr int32_t THMODE_START = 1, THMODE_MIG_START = 2, THMODE_MIG_READ = 3, THMODE_MIG_CANCEL = 4,
                           THMODE_MIG_STATE = 5, THMODE_MIG_ACCOUNTT = 6;
  static constexpr int32_t THSTATE_NONE = -1, THSTATE_RUN = 0, THSTATE_SUCCEED = 1, THSTATE_FAILURE = 2;
  static constexpr int32_t DLGID_MIG_START = 901;
  // The choice offering the data kept under the linked account.
  static constexpr int32_t DLGID_MIG_ACCOUNT = 902;
  static constexpr int32_t KEY_VALUE_MIGRATION_SELECT = 8192000;
  // The records sent: the system save and both slots (slot 2 only when
  // present, as a third block).
  static constexpr int32_t SENT_RECORDS = 3;
  // What a transfer tries while the online service is not set up.
  static constexpr const char16_t* NO_SERVICE_TEXT =
      u"オンラインサービスが\n設定されていないため、\nデータ移行は使えません";

  MigrationForm() : MyFormBase(FORMID_MIGRATION) {}
  ~MigrationForm() override;

  static std::shared_ptr<MigrationForm> CreateMigration();
  static std::shared_ptr<MigrationForm> CreateMigrationThread(int32_t thMode, const String& arg);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  String ToString() override;

  void ThreadStart(int32_t thMode, const String& arg);
  void ThreadInterrupt();

  // The upload of records 0, 1 and (when present) 2 of store 0, each a
  // length-prefixed block.
  static ByteArray BuildUpload();
  // The blocks of a download; none unless blocks 0 and 1 are there and not
  // empty.
  static std::vector<ByteArray> ReadBlocks(const ByteArray& data);
  // "2015/03/07 09:05:02" of a time in seconds (the default time zone).
  static String FormatDate(int64_t seconds);

  int32_t ThState() const { return thState_.load(); }
  int32_t ThMode() const { return thMode_; }
  int32_t Select() const { return migrationSelect_; }
  const std::vector<ByteArray>& Received() const { return received_; }
  // The text of the message the last failure showed (empty before one).
  const String& FailureText() const { return failureText_; }

  // The receive step after the data was written: the system save read
  // again and the boot form made current (the program's); tests set it.
  static inline std::function<void()> reboot_;
  // The text entry of the receive path (the framework's panel when
  // absent); it answers the code typed, none when cancelled.
  static inline std::function<void(std::function<void(const String&)>)> askCode_;
  static inline std::atomic<bool> migrationReboot_{false};

  int32_t frame_ = 0;
  String date_;
  int32_t state_ = STATE_MIGRATION;
  int32_t migrationSelect_ = 0;
  int32_t thExeOrderMode_ = -1;
  String thExeOrderArg_;
  String kaUserId_, kaUserCode_;
  int64_t kaTimeStamp_ = 0;

 private:
  void Run();
  void HandleResult();
  void Menu();
  void Receive();
  void AskCode();
  void ShowFailure();

  std::thread thread_;
  std::atomic<bool> running_{false};
  int32_t thMode_ = THMODE_START;
  std::atomic<int32_t> thState_{THSTATE_NONE};
  String thArguments_;
  // Results by mode: the code, the blocks, the number, the account data.
  String resultCode_;
  std::vector<ByteArray> received_;
  int32_t resultNumber_ = -1;
  Array<String> resultAccount_;
  String thError_;
  int32_t thHttpCode_ = 0;
  String thHttpText_;
  // The failure was a reply that came but was no reply (the service's fault).
  bool thReplyUnreadable_ = false;
  String failureText_;
  std::shared_ptr<SubForm> shownDialog_;
  std::shared_ptr<panel::MainPanel> panel_;
};

}  // namespace ardel::game
