// The install bonus: at most once a day, a bonus for having installed other
// apps of the maker, decided by an outside provider (the maker's companion
// app on the device, or the maker's account server through the install
// bonus screen). `InstallManager` (the game's `MyInstall`) keeps what goes
// to the provider and what came back: the daily flags, the install data
// already rewarded, the provider's per-app states; it builds the binary
// description sent to the provider, turns a granted bonus into saved state
// and packs its own block. The game credits a granted bonus to the player's
// first points (`AppData::AddProperty(PTS1, value)`), clamped to BONUS_MAX.
// `IbHelper` is the exchange with the companion app through the plugin.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/io/serial/Property.h"

namespace ardel::java::io {
class InputStream;
class OutputStream;
}  // namespace ardel::java::io

namespace ardel::stage::form {
class FormBase;
}

namespace ardel::game {

class GameAppliState {
 public:
  static constexpr int32_t FLAG_INSTALL_ACP_RECEIVED = 1;
  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& stream);
  int32_t gid_ = 0;
  int32_t flag_ = 0;
};

class BonusItem {
 public:
  BonusItem() = default;
  // The record (throws when it is cut short).
  explicit BonusItem(const ByteArray& bytes);
  // The provider's intent text: unpacked first.
  static std::shared_ptr<BonusItem> FromIntentText(const String& text);
  ByteArray ToBytes() const;

  int32_t GetGid() const { return gid_; }
  int32_t GetBonusValue() const { return bonusValue_; }
  int64_t GetReceivedTimeMillis() const { return receivedTimeMillis_; }
  int32_t GetState() const { return state_; }
  int32_t GetInstallDataGid() const { return installDataGid_; }
  void ClampBonusValue(int32_t max) {
    if (bonusValue_ > max) bonusValue_ = max;
  }

  int32_t gid_ = 0;
  int32_t bonusValue_ = 0;
  int64_t receivedTimeMillis_ = 0;
  int32_t state_ = 0;
  int32_t installDataGid_ = 0;
  std::vector<GameAppliState> gameAppliStateList_;
};

class IbResult {
 public:
  IbResult(int32_t response, const String& message) : response_(response), message_(message) {}
  int32_t GetResponse() const { return response_; }
  const String& GetMessage() const { return message_; }
  bool IsSuccess() const { return response_ == 0; }
  int32_t response_;
  String message_;
};

class IbHelper {
 public:
  static constexpr int32_t RESPONSE_RESULT_OK = 0, RESPONSE_RESULT_USER_CANCELED = 1, RESPONSE_RESULT_ERROR = 2,
                           RESPONSE_RESULT_BONUS_ALREADY_RECEIVED = 3;
  static constexpr int32_t IBHELPER_BAD_RESPONSE = -1, IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION = -2,
                           IBHELPER_USER_CANCELLED = -3, IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE = -4,
                           IBHELPER_UNKNOWN_ERROR = -5;
  static constexpr const char16_t* INTENT_ACTION_INSTALL_BONUS = u"net.ardelworks.android.INSTALL_BONUS";
  static constexpr const char16_t* INTENT_EXTRA_RESPONSE_CODE = u"net.ardelworks.android.Response";
  static constexpr const char16_t* INTENT_EXTRA_INSTALL_BONUS_DATA_VERSION =
      u"net.ardelworks.android.InstallBonusDataVersion";
  static constexpr const char16_t* INTENT_EXTRA_INSTALL_BONUS_DATA = u"net.ardelworks.android.InstallBonusData";

  using OnIbBonusFinished = std::function<void(const IbResult&, std::shared_ptr<BonusItem>)>;

  void EnableDebugLogging(bool enable) { debugLog_ = enable; }
  // One exchange with the companion app (blocks until it answered).
  void LaunchBonusFlow(const String& data, int32_t requestCode, const OnIbBonusFinished& listener);

  // The companion app's answer: [code, message, bonus text or none] (the
  // plugin's unless set).
  static inline std::function<Array<String>(const String& data, int32_t requestCode)> plugin_;

  bool debugLog_ = false;
  String debugTag_ = u"IbHelper";
};

class InstallManager {
 public:
  struct InstallDataInfo {
    int32_t gid_ = 0;
    int64_t gottenTime_ = 0;
  };
  static constexpr int32_t REQUEST_CODE = 11000;
  static constexpr int32_t LAYOUT_TYPE_ONEDAY_ONCE = 0;
  static constexpr int32_t STATE_NONE = -1, STATE_RECEIVE = 0, STATE_PROVISION = 1;
  static constexpr int8_t YES = 0, NO = -1;
  static constexpr int32_t INSTALLSAVEI_FALG = 0, INSTALLSAVEI_END = 1;
  static constexpr int32_t INSTALLSAVES_SEND_APPLI = 0, INSTALLSAVES_END = 1;
  static constexpr int32_t INSTALLSAVEB_INSTALL_BONUS = 0, INSTALLSAVEB_GAME_APPLI_STATE_LIST = 1, INSTALLSAVEB_END = 4;

  InstallManager();
  virtual ~InstallManager() = default;
  static std::shared_ptr<InstallManager> GetInstance();

  static stage::util::Property Defaults();

  virtual std::vector<std::vector<int32_t>> GetBonusItemRateTable() const;
  virtual void Init();
  virtual bool ExecuteApplyBonus(const std::shared_ptr<BonusItem>& item);
  virtual void Provisioning(const std::shared_ptr<BonusItem>& item);

  ByteArray WriteSendData(const String& objId) const;
  ByteArray PackInstallBinalyData() const;
  ByteArray PackGameAppliStateList() const;
  ByteArray Write();
  void Load(const ByteArray& data);
  ByteArray WriteGame();

  const InstallDataInfo* SearchInstallDataInfo(int32_t gid) const;
  bool EnableTodayBonus() const;
  bool EnableBonusItemData(const std::shared_ptr<BonusItem>& item) const;
  // The first local midnight after `timeMillis` (its milliseconds kept).
  static int64_t getNextDay0Hour(int64_t timeMillis);
  // That midnight minus the trusted clock's now, in ms.
  static int64_t getNextDay0HourSec(int64_t timeMillis);

  void SetIbResult(int32_t result, const String& message) { ibResult_ = std::make_shared<IbResult>(result, message); }
  void SetIbBonus(std::shared_ptr<BonusItem> item) { ibBonus_ = std::move(item); }
  IbHelper& GetIbHelper();
  // The companion app's flow: true when a bonus was applied, false when no
  // answer came; a failure answer throws its code and message.
  bool LaunchBonusFlow();

  int32_t LAYOUT_ID = 0;
  String BONUS_NAME = u"ﾎﾞｰﾅｽ";
  int32_t BONUS_MAX = 100;

  stage::util::Property installSave_ = Defaults();
  int8_t hasReceivedToday_ = 1;
  int64_t lastReceivedTimeMillis_ = 0;
  std::unique_ptr<IbHelper> helper_;
  std::shared_ptr<IbResult> ibResult_;
  std::shared_ptr<BonusItem> ibBonus_;
  int32_t state_ = STATE_NONE;
  std::vector<InstallDataInfo> installList_;
  std::vector<GameAppliState> gameAppliStateList_;

  // The trusted clock (ms), the service's saves and whether a town is
  // loaded (the service's); tests set them.
  static inline std::function<int64_t()> clock_;
  static inline std::function<void()> save_;
  static inline std::function<bool()> townLoaded_;
  // Where the flow's screens and messages go (the game's form stack).
  static inline std::function<void(std::shared_ptr<stage::form::FormBase>)> pushForm_;

 protected:
  static std::shared_ptr<InstallManager>& Instance();
  void SaveAll() const;
};

class MyInstall : public InstallManager {
 public:
  MyInstall();
  static std::shared_ptr<InstallManager> GetInstance();
  static void Dispose();
  std::vector<std::vector<int32_t>> GetBonusItemRateTable() const override;
  void Init() override { InstallManager::Init(); }
  // The message "ボーナスを<n>受け取りました!", the bonus clamped to
  // BONUS_MAX and, while a town is loaded, credited to its first points
  // (with no town there are no points to credit: the bonus is still
  // recorded), then provisioned; the service's save of everything then
  // saves the town with its points.
  bool ExecuteApplyBonus(const std::shared_ptr<BonusItem>& item) override;
  void Provisioning(const std::shared_ptr<BonusItem>& item) override { InstallManager::Provisioning(item); }
};

}  // namespace ardel::game
