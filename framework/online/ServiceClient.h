// The online service client's service object (the core the game's service
// layer derives from): the service host and the user's ids at the service,
// the start-up sequence (login, the maker's app list, the game's own steps)
// with its progress, the service record and game block, the protected
// request addresses, the outbox of requests that must reach the service
// later, the per-thread connection scopes, the login with its after-login
// step, the app list and the access counters, and the time request that
// refreshes the trusted clock. The start-up installs it with
// Service<ArdelBaseServices>::Install; nothing starts its start-up sequence
// in this program, so it stays offline and the tests drive it.
//
// Decisions of this implementation:
// - The service host is the setting Config::SERVICE_HOST (the game's
//   MyConfig gives it); a host without a scheme gets "https://", and the
//   transport sends nothing but HTTPS (plain HTTP only to loopback in tests).
// - The query scrambler key and the developer encoding key are the settings
//   Config::SERVICE_QUERY_KEY and SERVICE_ENCODE_KEY.
// - Request addresses are logged without their query (Log::RedactUrl), so
//   the user id and the protected query never reach the log.
// - The outbox is appended to, drained and copied for the record under its
//   list's lock; one run sends at a time, and counting the outbox never waits
//   for a run. A failed counter report adds its sent counts back by name.
// - Each counter list holds at most MAX_COUNTERS names and an attempt count
//   stops at MAX_ATTEMPTS, so that both fit their one-byte counts.
// - Inside a connection scope a failure's code is read from the scope's own
//   request object.
// - The server's time (ConnectTime) is only taken when it lies in
//   [EARLIEST_SERVER_TIME, LATEST_SERVER_TIME).
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/GameDataRecord.h"
#include "framework/online/HttpObject.h"
#include "framework/online/HttpTransport.h"
#include "framework/online/PaymentDataRecord.h"

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::stage::util {
class Progress;
}  // namespace ardel::stage::util

namespace ardel::stage::system {

// One named access count; its wire form is the name, "+" for a value of 0 or
// more, and the value ("boot+3", "x-2").
struct AccessCount {
  String name_;
  int64_t value_ = 0;
  String ToString() const;
};

// One request of the outbox, saved with the service record.
struct ConnectTask {
  String url_;
  ByteArray send_;
  int64_t time_ = 0;
  int32_t count_ = 0;
  int32_t dayMax_ = -1;
  int32_t countMax_ = -1;
};

// One record of the maker's app list.
struct GameAppli {
  int32_t Pid = 0;
  String Language;
  String Name;
  String AndPkg;
  int32_t AndPrice = 0;
  int32_t AndDate = -1;
  String IOSId;
  int32_t IOSPrice = 0;
  int32_t IOSDate = -1;
  String IOSPkg;
  bool IsReleaseAndroid() const { return AndDate != -1; }
  bool IsReleaseIOS() const { return IOSDate != -1; }
};

// One request of the support upload: the header ("info", position 0) or a
// piece of the data ("save", its piece number).
struct SpTask {
  SpTask(ByteArray data, String file, int32_t position)
      : File(std::move(file)), Data(std::move(data)), Position(position) {}
  String File;
  ByteArray Data;
  int32_t Position = 0;
};

// One start-up step and its share of the progress.
struct StartProcess {
  String Name;
  int32_t Weight = 1;
  int32_t TaskIndex = 0;
  int32_t TaskCount = 1;
};

class ServiceClient : public ArdelBaseServices {
 public:
  // 2020-01-01 00:00 UTC and 2100-01-01 00:00 UTC.
  static constexpr int64_t EARLIEST_SERVER_TIME = 1577836800000;
  static constexpr int64_t LATEST_SERVER_TIME = 4102444800000;
  // The longest reply the time request takes.
  static constexpr int32_t MAX_TIME_REPLY_BYTES = 4096;
  // The tick precision handed to the clock with the server's time.
  static constexpr int32_t CLOCK_PRECISION = 10;

  static constexpr int32_t NETLEVEL_LOW = 0;
  static constexpr int32_t NETLEVEL_MIDDLE = 1;
  static constexpr int32_t NETLEVEL_HIGH = 2;
  static constexpr int32_t ACCESSCOUNT_COMMON = 0;
  static constexpr int32_t ACCESSCOUNT_USER = 1;
  static constexpr const char16_t* APPLIST_FILE = u"app/list.bin";
  static constexpr const char16_t* APPLIST_RESOURCE = u"applist.txt";
  static constexpr const char16_t* PREF_RESET = u"_aw_reset";
  static constexpr const char16_t* PAY_ASYNC_TAG = u"startUpSync";
  static constexpr const char16_t* PAY_ASYNC_TAG_S = u"sus";
  static constexpr const char16_t* PAYMENT_CGI = u"virtual_currency.php";
  // The migration bit of the service layer, set whenever the record is
  // written.
  static constexpr int32_t FLAG_MIGRATION_SYSTEM_SAVE_DATA = 0x2;
  // The one-byte counts of the record.
  static constexpr int32_t MAX_COUNTERS = 127;
  static constexpr int32_t MAX_ATTEMPTS = 127;
  // The log level of an endpoint without its own.
  static constexpr int32_t DEFAULT_LOG_LEVEL = 222;

  // Over libcurl, to Config::SERVICE_HOST.
  ServiceClient();
  // `host`: the service host; without a scheme "https://" is put in front,
  // and a trailing "/" is added when missing.
  ServiceClient(std::shared_ptr<HttpTransport> transport, const String& host);
  ~ServiceClient() override;

  // Config::SERVICE_HOST with a scheme and a trailing "/".
  static String DefaultHost();
  // A host with "https://" in front unless it names a scheme, and "/" after.
  static String NormalizeHost(const String& host);
  String Host() const;

  // ---- Offline mode ----
  static bool OfflineMode() { return offlineMode_.load(); }
  static void SetOfflineModeOnly(bool offline) { offlineMode_.store(offline); }
  // What the start-up makes as the service object: the game's service
  // layer sets it before the application starts (none: this client).
  static inline std::function<std::shared_ptr<ServiceClient>()> maker_;
  static std::shared_ptr<ServiceClient> Make() { return maker_ ? maker_() : std::make_shared<ServiceClient>(); }

  // Sets the mode and the app-list and lineup fetches to its opposite.
  static void SetOfflineMode(bool offline);
  static inline std::atomic<bool> IsUpdateAppList{true};
  static inline std::atomic<bool> IsUpdateLineup{true};

  // ---- Start-up ----
  // `data`: the stored service record, or absent.
  void Init(int32_t appliVersion, const String& developHost, const String& publicHost, const ByteArray& data,
            int32_t networkLevel);
  void Start();
  // Where the start-up would end the program (the player cancelled the
  // choice of the service, or gave up on the network) the program goes on:
  // the service runs offline and the player is told so in one message.
  static constexpr const char16_t* CONTINUE_OFFLINE_TEXT = u"オンラインサービスを使わずに続けます。";
  static constexpr const char16_t* CONTINUE_OFFLINE_TEXT_EN = u"The game goes on without the online service.";
  void Restart(const String& userId = String::Empty());
  void Reset();
  void Reboot() { init_ = false; }
  virtual void Finish() { start_ = false; }
  // The service's work once a frame (the form pass calls it): the automatic
  // backup's due check.
  virtual void Update() { UpdateBackupReserve(); }
  bool IsInit() const { return init_; }
  bool IsStart() const { return start_; }
  bool IsLogin() override { return login_.load(); }
  bool IsGamePlaying() const { return isPlaying_; }
  int32_t GetAppliVersion() const { return appliVersion_; }
  int32_t GetStartCount() const { return startCount_; }
  // A change of play cancels the notifications on entering play and lets
  // the notification manager schedule on leaving it (nothing, since play
  // has already stopped by then).
  void SetGameState(bool playing);
  // Whether the device reaches the internet (desktop: always).
  virtual bool CheckNetwork() { return true; }

  void AddStartProcess(const String& name, int32_t taskCount = 1);
  void AddStartProcess(const String& name, int32_t taskCount, int32_t weight);
  void SetSystemStartProgress(int32_t p);
  void SetOnStartProgress(int32_t p);
  int32_t GetStartProgress() const;
  // The processes as they stand (a copy) and the one being run.
  std::vector<StartProcess> StartProcesses() const;
  int32_t ProcessNow() const { return processNow_.load(); }
  int32_t SystemProgress() const { return prgStart_[0].load(); }
  int32_t GameProgress() const { return prgStart_[1].load(); }

  // ---- Service record and game block ----
  ByteArray Write();
  void Load(const ByteArray& data);
  // Both refresh the offer wall's balance first (refreshOfferWall_).
  void NewGame(bool take);
  void LoadGame(const ByteArray& data);
  // Asks the offer wall, when the game has one, to refresh its balance.
  static inline std::function<void()> refreshOfferWall_;
  ByteArray WriteGame();
  bool Check(int32_t bit) const { return (flag_.load() & bit) != 0; }
  void On(int32_t bit) { flag_.fetch_or(bit); }
  void Off(int32_t bit) { flag_.fetch_and(~bit); }
  int32_t Flags() const { return flag_.load(); }
  // The last coin time the record carries.
  static inline std::atomic<int64_t> lastCoinTime_{0};
  // Writes the service record: the hook given with SetSaveHook, if any.
  void Save() override;
  // Everything the service layer keeps: the subclass's, the record at least.
  virtual void SaveAll() { Save(); }
  void SetSaveHook(std::function<void(const ByteArray&)> hook);

  // ---- Request addresses ----
  // "&" + key + "=" + the encoded value; empty for an absent or empty value.
  static String MakeQuery(const String& key, const String& value);
  static String MakeQuery(const String& key, int32_t value);
  // The full protected address. `owner` may be none.
  static String MakeUrl(ServiceClient* owner, int32_t appliVersion, const String& userId, const String& host,
                        const String& cgi, const ByteArray& send);
  String MakeUrl(const String& cgi, const ByteArray& send);
  // The plain script address of the time request (no protected query): the
  // host, "android" for the phone types, "/gm", the PID, "/cgi/", `cgi`.
  String MakeUrl(const String& cgi) const;
  String GetPaymentHost() const;
  virtual String Proc_changeUrl(const String& url, const String& cgi) {
    (void)cgi;
    return url;
  }
  // The first part of a checked request to `host` (absent for absent cgi).
  static ByteArray SConnect(const String& host, const String& cgi, const ByteArray& send,
                            std::shared_ptr<HttpTransport> transport = nullptr);
  void SetLogLevel(const String& cgi, int32_t send, int32_t recv, int32_t query);
  // The developer's number encoding of a text (DEBUG builds) and its inverse.
  static String Encode(const String& src);
  static String Decode(const Array<int32_t>& values);
  // The endpoint name of an endpoint text (the log level's key).
  static String EndpointName(const String& cgi);

  // ---- Outbox and connection scopes ----
  static void ConnectAsync(const String& cgi, const ByteArray& send) { ConnectAsync(cgi, send, 2, 1); }
  static void ConnectAsync(const String& cgi, const ByteArray& send, int32_t countMax, int32_t dayMax);
  void AddConnectTask(const String& cgi, const ByteArray& send, int32_t countMax, int32_t dayMax);
  void ExecuteConnectTask();
  void ExecuteAsyncConnects() override;
  int32_t GetAsyncConnectNum() override;
  // A copy of the outbox.
  std::vector<ConnectTask> ConnectTasks();
  std::unique_ptr<ConnectionScope> ReadyConnection() override;
  int32_t ConnectionCount() const;
  std::vector<ByteArray> HttpConnect(const String& url, const ByteArray& send, bool check, bool split);
  ByteArray HttpConnect(const String& url, const ByteArray& send, bool check);
  // The request entry points: log in first when needed, send, then run the
  // after-login step.
  static std::vector<ByteArray> Connect(const String& cgi, const ByteArray& send, bool split, bool autoLogin);
  static ByteArray Connect(const String& cgi, const ByteArray& send = ByteArray());
  static std::vector<ByteArray> Connect(const String& cgi, bool split) {
    return Connect(cgi, ByteArray(), split, true);
  }
  // The same entry point on this object.
  std::vector<ByteArray> Request(const String& cgi, const ByteArray& send, bool split, bool autoLogin);
  // The code of the calling thread's last failure: its open scope's, else
  // the facade's.
  int32_t LastErrorCode();

  // ---- Login, after-login step, counters, app list ----
  virtual bool ConnectLogin(bool enforce, bool retry);
  Array<String> CgiLogin(const String& userid, const String& c, const String& pkg, const String& r);
  virtual void Connected(const String& cgi, const ByteArray& send, bool split);
  virtual void ConnectAccessCounter();
  void AccessCounter(int32_t kind, const String& name, int64_t up = 1, bool save = true);
  std::vector<AccessCount> AccessCounts(int32_t kind);
  void LoadAppList();
  static std::vector<GameAppli> LoadAppList(const ByteArray& data, int32_t& date);
  ByteArray ConnectAppList(int32_t date);
  // The start process "applist": a newer list fetched, kept and cached.
  void UpdateAppList();
  std::vector<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);
  int32_t AppListDate() const;
  virtual void OnPreConnection(String& cgi, ByteArray& send) { (void)cgi, (void)send; }
  virtual void OnPostConnection(const String& cgi, const ByteArray& send, const ByteArray& recv) {
    (void)cgi, (void)send, (void)recv;
  }
  // Whether push notifications are on: the notification manager's push
  // flag (no notification manager: never).
  virtual bool PushEnabled();
  // The device's push token: the plugin's (empty for none, as on a desktop).
  virtual String PushToken();
  void ConnectNotificationRegist(const String& token);
  // The package name the requests carry (the plugin's answer).
  virtual String PackageName();

  // The gift code's reply lines (offline: none).
  Array<String> ConnectGift(const String& code);

  // The host preference "BACKUP_AUTO" (default 1) is 1; read and written on
  // the UI thread.
  bool IsAutoBackup();
  void SetIsAutoBackup(bool on);
  // A deferred save of the record (1) or of everything (2), never lowered;
  // nothing acts on it yet.
  void SetReserveSave(bool all) {
    const int32_t want = all ? 2 : 1;
    int32_t now = reserveSave_.load();
    while (want > now && !reserveSave_.compare_exchange_weak(now, want)) {
    }
  }
  int32_t ReserveSave() const { return reserveSave_.load(); }
  // The reserved save's kind, taken, while reserved saves may run (0: none).
  int32_t TakeReserveSave() { return reserveSaveEnable_.load() ? reserveSave_.exchange(0) : 0; }
  void SetReserveSaveEnable(bool enable) { reserveSaveEnable_.store(enable); }
  virtual bool HandleActivityResult(int32_t requestCode, int32_t resultCode, const String& data) {
    (void)requestCode, (void)resultCode, (void)data;
    return false;
  }

  String GetUserId() override;
  String GetNetUserId();
  void SetNetUserId(const String& id);
  bool CheckNetUserId() { return !GetNetUserId().IsNullOrEmpty(); }
  int32_t GetNetUserIdInt();
  String GetFriendId() override;
  int32_t GetUserIdInt();
  int32_t GetFriendIdInt();
  bool CheckUserId() { return !GetUserId().IsNullOrEmpty(); }
  bool CheckFriendId() { return !GetFriendId().IsNullOrEmpty(); }
  int32_t GetPackageId() const { return pkgId_; }
  int32_t GetLatestVersion() const { return latestVersion_ != 0 ? latestVersion_ : appliVersion_; }
  int32_t GetArgumentsNum() const { return arguments_.Length(); }
  String GetArgument(int32_t i) const;
  int32_t GetArgumentInt(int32_t i) const;
  int32_t GetAccountType() const { return accountType_; }
  String CommonServer() const;
  // Sets the common host (tests point it at their own service).
  void SetCommonServer(const String& host);

  // ---- Time, version, transfer, push, language-pack and user requests ----
  static constexpr int32_t MIGRATION_NONE = -1;
  static constexpr int32_t MIGRATION_START = 0;
  static constexpr int32_t MIGRATION_COMPLETE = 1;
  // The longest reply the version request takes.
  static constexpr int32_t MAX_VERSION_REPLY_BYTES = 4096;
  String CgiTime();
  String CgiVersion();
  void ConnectVersion();
  String ConnectMigrationStart(const ByteArray& data);
  ByteArray ConnectMigrationRead(const String& pw);
  int32_t ConnectMigrationComplete(const String& pw);
  int32_t ConnectMigrationCancel(const String& pw);
  int32_t ConnectMigrationState(const String& pw);
  int64_t ConnectMigrationCheck(const String& pw, int32_t backUserid);
  void ConnectNotificationSend(const String& friendId, const String& text, const String& key);
  bool ConnectLangPackCheck(const String& file, int32_t ver, int32_t hash);
  void ConnectLangPackSet(const String& file, int32_t ver, int32_t hash, const String& data);
  // Opens the pack's page in the browser; no request of its own.
  void ConnectLangPackWeb(const String& file, const String& copyFile);
  // The page ConnectLangPackWeb opens.
  String LangPackWebUrl(const String& file, const String& copyFile) const;
  std::vector<ByteArray> ConnectLangPackLib();
  std::vector<ByteArray> ConnectLangPackLib(const String& fromLang, const String& toLang);
  // The lineup's list (part 0) and its time stamp (part 1), none while the
  // lineup is not fetched or for a reply without parts; and a picture.
  std::optional<std::vector<ByteArray>> ConnectLineupList(const String& time);
  std::vector<ByteArray> ConnectLineupImage(const String& files);
  // The user-operation report: true once it came back; false without a user
  // id (nothing sent); offline true without a request.
  bool ConnectUserReport(const String& operation_mode, const String& other);
  // The account screens' seam: the report, failing when it could not be made.
  void ConnectUser(const String& operationMode, const String& other) override;

  // ---- Score requests ----
  // The service's score tables, each through the automatically logged-in
  // request: its first reply part, none offline (nothing sent) or for a
  // reply without parts. A parameter with no value is left out.
  ByteArray ConnectRegistScore(const String& m, const String& s, const String& r, const String& all);
  ByteArray ConnectGetScore(const String& m);
  ByteArray ConnectRanking(const String& m, const String& r, const String& p);

  // ---- Request batching ----
  struct ConnectCommand {
    String url_;
    String decodeUrl_;
    ByteArray send_;
    std::optional<ByteArray> result_;
    bool Equals(const String& url, const ByteArray& send) const;
  };
  static constexpr const char16_t* BATCH_CONNECTION_PREF = u"BATCH_CONNECTION";
  // Entries: an optional decimal key and a tab, then a regular expression.
  void StartConnectBatching(const std::vector<String>& extCgiList);
  // The reply items from the batch, or none when the request must be sent.
  std::optional<std::vector<ByteArray>> RegistConnectBatching(const String& url, const ByteArray& send, bool check,
                                                              bool split);
  void EndConnectBatching();
  // The batch request (none while offline).
  std::optional<std::vector<ByteArray>> CgiBatch(const ByteArray& post);
  // The readable form of a request address: the protected query opened, the
  // whole decoded, repeats and the digest, language and log parameters left out.
  static String DecodeUrl(const String& url);
  static bool IsStartConnectBatching() { return isStartConnectBatching_.load(); }
  // Copies of the loaded and the newly recorded commands, and the log.
  static std::vector<ConnectCommand> LoadedBatchCommands();
  static std::vector<ConnectCommand> NewBatchCommands();
  static std::vector<String> BatchLog();

  // ---- Game-data records and requests ----
  // -1 none, 0 number, 1 text, 2 binary (the column's stored form).
  static int32_t GetColumnType(const String& table, const String& column);
  static ByteArray ToDBValue(const String& table, const String& name, const ByteArray& value);
  static ByteArray FromDBValue(const String& table, const String& name, const ByteArray& value);
  GameDataRecord ConnectGameData(const GameDataRecord& gameData) { return ConnectGameData(String(), gameData); }
  GameDataRecord ConnectGameData(const String& tbname, const GameDataRecord& gameData);
  std::vector<GameDataRecord> ConnectGameData(const std::vector<GameDataRecord>& dataList) {
    return ConnectGameData(String(), dataList);
  }
  std::vector<GameDataRecord> ConnectGameData(const String& tbname, const std::vector<GameDataRecord>& dataList);
  std::vector<int32_t> ConnectGameDataNumbers(const String& tbname);
  // No value: the smallest long.
  std::vector<GameDataRecord> ConnectGameDataSearch(const String& tbname, const String& get, const String& where,
                                                    const String& order, const String& column, int64_t value,
                                                    int64_t low, int64_t high, const String& count, int32_t logic);
  std::vector<GameDataRecord> ConnectGameDataSearch(const String& get, const String& where, const String& order,
                                                    const String& count, int32_t logic) {
    return ConnectGameDataSearch(String(), get, where, order, String(), INT64_MIN, 0, 0, count, logic);
  }
  std::vector<GameDataRecord> ConnectGameDataSearch(const String& tbname, const String& get, const String& where,
                                                    const String& order, const String& count, int32_t logic) {
    return ConnectGameDataSearch(tbname, get, where, order, String(), INT64_MIN, 0, 0, count, logic);
  }
  std::vector<GameDataRecord> ConnectGameDataSearch(const String& get, const String& where, const String& order,
                                                    const String& column, int64_t value, int64_t low, int64_t high,
                                                    const String& count, int32_t logic) {
    return ConnectGameDataSearch(String(), get, where, order, column, value, low, high, count, logic);
  }
  // Two lists; a list whose reply item is missing stays absent.
  std::array<std::optional<std::vector<GameDataRecord>>, 2> ConnectGameDataRanking(
      const String& tbname, const String& friendId, const String& get, const String& where, const String& column,
      const String& top, bool self, const String& order);
  std::array<std::optional<std::vector<GameDataRecord>>, 2> ConnectGameDataRanking(
      const String& friendId, const String& get, const String& where, const String& column, const String& top,
      bool self, const String& order) {
    return ConnectGameDataRanking(String(), friendId, get, where, column, top, self, order);
  }
  static String CorrectGetGameData(const String& get);
  static String CorrectWhereGameData(const String& where);

  // ---- Paid-currency ledger ----
  static constexpr int32_t PAY_MODE_GET = 1;
  static constexpr int32_t PAY_MODE_ADD = 2;
  static constexpr int32_t PAY_MODE_USE = 3;
  // Tries per mode (a balance query twice, a purchase three times, a use once).
  static constexpr std::array<int32_t, 4> CONNECT_TRY{1, 2, 3, 1};
  static constexpr int32_t CONNECT_TRY_SLEEP = 100;
  // 1: the ledger answered a text; its code for a number; 0: queued; -1:
  // failed or nothing to send.
  int32_t ConnectPaymemtMoney(int32_t mode, const std::vector<payment::PaymentDataRecord>& paymemtListData, bool async);
  bool AddPaymentMoney(const String& product_id, const String& order_code, const String& purchaseToken, int32_t amount,
                       int32_t action, bool async);
  bool UsePaymentMoney(int32_t use_amount, int32_t action, const std::vector<payment::PaymentDataRecord>* payList,
                       bool async);
  bool UsePaymentMoney(const std::vector<payment::PaymentDataRecord>& payList, bool async) {
    return UsePaymentMoney(0, 0, &payList, async);
  }
  bool UsePaymentMoney(int32_t use_amount, int32_t action) {
    return UsePaymentMoney(use_amount, action, nullptr, false);
  }
  int32_t GetPaymentMoney();
  // The report text of `list` for `mode` (the records to send, tab-joined).
  String PaymentReport(int32_t mode, const std::vector<payment::PaymentDataRecord>& list);
  // The ledger's text replies in arrival order (a copy).
  std::vector<String> PaymentResponses();
  // The pause between tries (tests put their own in place).
  std::function<void(int64_t)> paymentPause_;

  // ---- Coin log ----
  // Reports the changes of `log` ({time in ms, signed amount} each) newer
  // than the last report as daily totals of Tokyo days.
  void SendCoinLog(const std::vector<std::array<int64_t, 2>>& log, bool async);
  bool ConnectCoinLog(const ByteArray& send, bool async);

  // ---- Save server and backups ----
  using BackupDelegate = std::function<ByteArray()>;
  static constexpr const char16_t* BACKUP_AUTO_PREF = u"BACKUP_AUTO";
  static constexpr const char16_t* BACKUP_INTERVAL_PREF = u"BACKUP_INTERVAL";
  static constexpr const char16_t* BACKUP_LASTTIME_PREF = u"BACKUP_LASTTIME";
  static constexpr const char16_t* BACKUP_RESERVE_PREF = u"BACKUP_RESERVE";
  static constexpr const char16_t* BACKUP_LASTDATE_PREF = u"BACKUP_LASTDATE";
  // "ZIP" and the compressor's output when that is shorter (with `verify`,
  // only when it expands to the same bytes); else the data unchanged.
  static ByteArray Compress(const ByteArray& data, bool verify);
  static ByteArray Expand(const ByteArray& data);
  String ConnectSaveServer();
  void ConnectSaveSet(const ByteArray& data);
  void SetBackupMethod(BackupDelegate method);
  void SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval);
  int64_t AutoBackupInterval() const { return autoBackupInterval_.load(); }
  bool BackupUpload();
  void BackupUploadReserve();
  // The per-frame due check: starts the backup thread when a backup is due.
  void UpdateBackupReserve();
  int64_t GetLastBackupTime();
  bool IsBackupRunning() const { return backupRunning_.load(); }
  int32_t FailedBackupCount() const { return failedBackupCount_.load(); }
  // Waits for a running backup thread.
  void JoinBackup();
  // The backup thread's body, also callable on the calling thread.
  void RunBackup();
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}
  // The base address of the backup directory and storage (the service host
  // unless set).
  String BackupServer() const;
  void SetBackupServer(const String& host);
  // The backup thread's pauses (milliseconds); tests put their own in place.
  std::function<void(int64_t)> backupPause_;
  // The backup times kept in the preferences, in seconds (64-bit texts; an
  // int written before reads as itself).
  static int64_t BackupTime(const String& key, int64_t def);
  static void SetBackupTime(const String& key, int64_t seconds);

  // ---- Support upload and inquiry download ----
  // The size of an upload piece and of a download range.
  static constexpr int32_t SP_PIECE_BYTES = 1024 * 1024;
  // The largest download the inquiry takes (a larger size is refused).
  static constexpr int32_t SP_MAX_DOWNLOAD_BYTES = 256 * 1024 * 1024;
  // The support server's script address: Config::SUPPORT_HOST (with
  // "https://" unless it names a scheme), Config::SUPPORT_PATH_TOKEN, the
  // script ("save_debug.php" in debug builds and replays), "?pid=" and the PID.
  static String URL_SP();
  // Uploads `data` in pieces after a header about the device; `error` is
  // the failure that led to the upload, or none. Throws the first request's
  // failure.
  static void SpOut(const ByteArray& data, const String& name, const String& infomation, const std::exception* error);
  static void SpOut(util::Progress* progress, const ByteArray& data, const String& name, const String& infomation,
                    const std::exception* error);
  static std::vector<SpTask> MakeSendDataTask(const ByteArray& data, const String& infomation,
                                              const std::exception* error);
  // The data kept under the inquiry `code` (empty: the default file); an
  // empty array when the server keeps nothing under it.
  static ByteArray SpIn(const String& code);
  static ByteArray SpIn(util::Progress* progress, const String& code);
  // The name parameter of an upload: "(" + stamp + ")" and the encoded label.
  static String SpName(int64_t millis, const String& name);

  // ---- Time ----
  void ConnectTime() override;
  static int64_t ParseServerTime(const String& reply);

  // The transport of every request of this object.
  std::shared_ptr<HttpTransport> Transport() const { return transport_; }
  // Limits given to every request object (tests shorten them).
  int64_t requestTimeout_ = io::HttpObject::TIMEOUT_MILLIS;
  int32_t maxReplyBytes_ = io::HttpObject::MAX_REPLY_BYTES;

 protected:
  // Hooks of the service layer.
  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnStart(const String& processName) { (void)processName; }
  virtual void OnLoad(java::io::InputStream& stream) { (void)stream; }
  virtual void OnWrite(java::io::OutputStream& stream) { (void)stream; }
  // Before the record's fields are written: the subclass sets the system
  // flags that say which of its blocks the record carries.
  virtual void OnPrepareWrite() {}
  virtual void OnNewGame(bool take) { (void)take; }
  virtual void OnLoadGame(java::io::InputStream& stream) { (void)stream; }
  virtual void OnWriteGame(java::io::OutputStream& stream) { (void)stream; }

 private:
  static void ContinueOffline(const String& title);
  struct Connections;
  class Scope;
  // A request object for the calling thread's scope, or none.
  std::shared_ptr<io::HttpObject> ScopeObject();
  // A new request object with this object's transport and limits.
  std::shared_ptr<io::HttpObject> NewRequest(bool retry);
  static std::shared_ptr<ServiceClient> Current();
  void SendCounters(int32_t kind, const String& cgi, bool withPackage);

  static inline std::atomic<bool> offlineMode_{false};
  static inline std::atomic<bool> isStartConnectBatching_{false};

  std::shared_ptr<HttpTransport> transport_;
  mutable std::mutex stateLock_;  // guards the texts below
  String host_;
  String pubHost_;
  String publicHost_;
  String developHost_;
  String commonServer_;
  String userId_ = String::Empty();
  String friendId_ = String::Empty();
  String netUserId_ = String::Empty();
  String gcmId_ = String::Empty();
  int32_t appliVersion_ = 0;
  int32_t latestVersion_ = 0;
  int32_t pkgId_ = -1;
  int32_t networkLevel_ = NETLEVEL_LOW;
  std::atomic<bool> login_{false};
  int32_t startCount_ = 0;
  std::atomic<int32_t> flag_{0};
  bool init_ = false;
  bool start_ = false;
  int64_t opaque_ = 0;
  int32_t accountType_ = -1;
  bool isPlaying_ = false;
  Array<String> arguments_ = Array<String>(0);
  Array<int32_t> argumentsInt_ = Array<int32_t>(0);
  std::map<std::u16string, int32_t> cgiLogLevel_;

  std::mutex countersLock_;
  std::vector<AccessCount> accessCounter_;
  std::vector<AccessCount> userCounter_;

  // One run of the outbox at a time (held across its requests), and the
  // list itself (held only to add, take, count or copy, so that a count or a
  // save on the UI thread never waits for a run whose requests need it).
  std::recursive_mutex ExecuteConnectTask_Lock;
  std::mutex connectTaskListLock_;
  std::vector<ConnectTask> connectTaskList_;

  mutable std::mutex appListLock_;
  std::vector<GameAppli> appList_;
  int32_t appListDate_ = -1;

  std::array<std::atomic<int32_t>, 2> prgStart_{};
  std::atomic<int32_t> processNow_{0};
  mutable std::mutex processLock_;
  std::vector<StartProcess> processList_;
  bool processProgressOn_ = false;

  std::mutex saveHookLock_;
  std::function<void(const ByteArray&)> saveHook_;

  void BackupPause(int64_t millis);
  std::mutex paymentLock_;  // guards the two lists below
  std::vector<payment::PaymentDataRecord> paymemtList_;
  std::vector<String> connectPaymemtMoneyResponse_;
  std::atomic<int64_t> autoBackupInterval_{0};
  std::mutex backupLock_;  // guards the method, the thread and the server
  BackupDelegate backupMethod_;
  std::thread thBackupThread_;
  String backupServer_;
  std::atomic<bool> backupRunning_{false};
  std::atomic<int32_t> failedBackupCount_{0};
  std::mutex backupPauseLock_;
  std::condition_variable backupWake_;
  bool backupStopping_ = false;

  std::shared_ptr<Connections> connections_;
  std::atomic<int32_t> reserveSave_{0};
  std::atomic<bool> reserveSaveEnable_{true};
};

}  // namespace ardel::stage::system
