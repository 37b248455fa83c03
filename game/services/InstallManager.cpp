/*
 * Runs a claim from request to saved state. The manager's fields are packed into a binary
 * description and handed to the provider, and the answer comes back through a listener as a result
 * code and an optional bonus. A success whose install data was not rewarded before is clamped,
 * applied, recorded and saved. A failure is thrown as an exception. The same fields go into the
 * save block through Write and come back through Load, so writers and readers must keep one field
 * order. One shared instance, built on first request by the game's subclass, holds all of this.
 */
#include "game/services/InstallManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

#include "framework/app/services/PluginShellServices.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/io/codec/IntentUtil.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/io/time/ClockTime.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/Companion.h"
#include "framework/online/ServiceClient.h"
#include "framework/plugin/ArdelPlugin.h"
#include "game/forms/SubForm.h"
#include "game/main/AppUtil.h"
#include "game/services/ArdelService.h"
#include "game/services/InstallForm.h"
#include "game/state/AppData.h"

namespace ardel::game {

using stage::util::StreamUtil;

namespace {

// Guards the shared instance pointer, not the manager's fields. It isn't recursive, so nothing run
// while it is held, such as the constructor or Init, may call GetInstance.
std::mutex installLock;

void InstallLog(const String& msg, bool error) {
  if (!stage::Config::PRINT) return;
  stage::util::Log::Info(String(error ? u"InstallManager error: " : u"InstallManager: ") + msg);
}

// The hook, when set, takes the form instead of the game's form stack.
void PushInstallForm(std::shared_ptr<stage::form::FormBase> form) {
  if (InstallManager::pushForm_) return InstallManager::pushForm_(std::move(form));
  AppUtil::Push(form);
}

// Null when there is no service or it is of another type, so callers test the result before using
// it.
std::shared_ptr<stage::system::ServiceClient> InstallClient() {
  return std::dynamic_pointer_cast<stage::system::ServiceClient>(stage::system::ArdelBase::GetInstance());
}

}  // namespace

// ---- records ----

void GameAppliState::Serialize(java::io::OutputStream& os) const {
  StreamUtil::WriteInt(os, gid_);
  StreamUtil::WriteInt(os, flag_);
}

// Must read in the order Serialize writes. These pairs sit inside both the provider's record and
// the save block, so a change here alters both formats.
void GameAppliState::Deserialize(java::io::InputStream& stream) {
  gid_ = StreamUtil::ReadInt(stream);
  flag_ = StreamUtil::ReadInt(stream);
}

BonusItem::BonusItem(const ByteArray& bytes) {
  if (bytes.IsNull()) throw IOException("no bonus record");
  java::io::ByteArrayInputStream in(bytes);
  gid_ = StreamUtil::ReadInt(in);
  bonusValue_ = StreamUtil::ReadInt(in);
  receivedTimeMillis_ = StreamUtil::ReadLong(in);
  state_ = StreamUtil::ReadInt(in);
  installDataGid_ = StreamUtil::ReadInt(in);
  // A count of zero or less leaves the list empty. A count larger than the data makes a read fail,
  // and the constructor throws instead of giving a partial item.
  const int32_t n = StreamUtil::ReadInt(in);
  for (int32_t i = 0; i < n; ++i) {
    GameAppliState s;
    s.Deserialize(in);
    gameAppliStateList_.push_back(s);
  }
}

std::shared_ptr<BonusItem> BonusItem::FromIntentText(const String& text) {
  return std::make_shared<BonusItem>(stage::util::IntentUtil::UnpackReceivedData(text));
}

// Mirror of the parsing constructor: same fields, same order, the state count just before the
// states.
ByteArray BonusItem::ToBytes() const {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, gid_);
  StreamUtil::WriteInt(out, bonusValue_);
  StreamUtil::WriteLong(out, receivedTimeMillis_);
  StreamUtil::WriteInt(out, state_);
  StreamUtil::WriteInt(out, installDataGid_);
  StreamUtil::WriteInt(out, static_cast<int32_t>(gameAppliStateList_.size()));
  for (const auto& s : gameAppliStateList_) s.Serialize(out);
  return out.ToByteArray();
}

// ---- the companion app's exchange ----

void IbHelper::LaunchBonusFlow(const String& data, int32_t requestCode, const OnIbBonusFinished& listener) {
  // The answer is an array of strings: code, message, bonus text. The listener is called before
  // this returns and just once on each path, which lets the manager read its result right after
  // the call.
  const Array<String> answer =
      plugin_ ? plugin_(data, requestCode) : stage::native::ArdelPlugin::LaunchBonusFlow(data, requestCode);
  int32_t code = IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE;
  try {
    // std::stoi throws on text that has no leading number or is out of int range. Both end as the
    // unknown response code, -4, so garbled text is never taken for 0, which means success.
    code = std::stoi(answer[0].ToUtf8());
  } catch (const std::exception&) {
    code = IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE;
  }
  const IbResult result(code, answer.Length() > 1 && !answer[1].IsNull() ? answer[1] : String::Empty());
  std::shared_ptr<BonusItem> bonus;
  // Without bonus text the provider's code still goes to the listener, with a null bonus. The
  // manager decides what a success without data means.
  if (answer.Length() > 2 && !answer[2].IsNullOrEmpty()) {
    try {
      bonus = BonusItem::FromIntentText(answer[2]);
    } catch (const Exception& e) {
      if (debugLog_)
        stage::util::Log::Info(String(u"Install bonus error: Failed to read install bonus data. ") + e.Message());
      // Unreadable bonus data overrides the provider's own code: even an answer of 0 is reported
      // as -1, with no bonus.
      if (listener) listener(IbResult(IBHELPER_BAD_RESPONSE, u"Failed to read install bonus data."), nullptr);
      return;
    } catch (const std::exception& e) {
      if (debugLog_) stage::util::Log::Info(u"Install bonus error: Failed to read install bonus data.");
      (void)e;
      if (listener) listener(IbResult(IBHELPER_BAD_RESPONSE, u"Failed to read install bonus data."), nullptr);
      return;
    }
  }
  if (listener) listener(result, bonus);
}

// ---- the manager ----

InstallManager::InstallManager() = default;

// Hands out a reference to the pointer itself so that the subclass can fill or reset it. Hold
// installLock while using it.
std::shared_ptr<InstallManager>& InstallManager::Instance() {
  static std::shared_ptr<InstallManager> instance;
  return instance;
}

// Never creates the manager: the result is null until MyInstall::GetInstance has run, and again
// after Dispose.
std::shared_ptr<InstallManager> InstallManager::GetInstance() {
  std::lock_guard<std::mutex> hold(installLock);
  return Instance();
}

stage::util::Property InstallManager::Defaults() {
  Array<int32_t> ints(INSTALLSAVEI_END);
  ints[INSTALLSAVEI_FALG] = 0;
  Array<String> strs(INSTALLSAVES_END);
  strs[INSTALLSAVES_SEND_APPLI] = String::Empty();
  Array<ByteArray> bins(INSTALLSAVEB_END);
  // Each slot gets a zero-length array, which Load takes as nothing stored.
  for (int32_t i = 0; i < INSTALLSAVEB_END; ++i) bins[i] = ByteArray(0);
  return stage::util::Property(Array<std::shared_ptr<stage::util::Property>>(0), ints, Array<int64_t>(0), strs, bins);
}

std::vector<std::vector<int32_t>> InstallManager::GetBonusItemRateTable() const { return {{0, 100}, {100, 300}}; }

void InstallManager::Init() {
  hasReceivedToday_ = 1;
  // Zero stands for never received, which EnableTodayBonus answers with true.
  lastReceivedTimeMillis_ = 0;
  ibResult_.reset();
  ibBonus_.reset();
  state_ = STATE_NONE;
  installList_.clear();
  gameAppliStateList_.clear();
}

// Builds the request in a fixed field order with no field tags, so inserting or reordering a write
// shifts everything after it for the reader.
ByteArray InstallManager::WriteSendData(const String& objId) const {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteString(out, objId.IsNullOrEmpty() ? String(u" ") : objId);
  StreamUtil::WriteInt(out, stage::Config::PID);
  StreamUtil::WriteString(out, Service<stage::native::PluginShellServices>::Get()->GetPackageName());
  const auto table = GetBonusItemRateTable();
  if (!table.empty()) {
    // This byte tells whether a rate table follows: 0 for yes, 1 for none. Each row carries its
    // own length, so {{0, 1000}, {100, 3000}} is written as 2, then 2, 0, 1000, then 2, 100, 3000.
    StreamUtil::WriteByte(out, static_cast<int8_t>(0));
    StreamUtil::WriteInt(out, static_cast<int32_t>(table.size()));
    for (const auto& row : table) {
      StreamUtil::WriteInt(out, static_cast<int32_t>(row.size()));
      for (int32_t v : row) StreamUtil::WriteInt(out, v);
    }
  } else {
    StreamUtil::WriteByte(out, static_cast<int8_t>(1));
  }
  StreamUtil::WriteString(out, BONUS_NAME);
  StreamUtil::WriteByte(out, hasReceivedToday_);
  StreamUtil::WriteLong(out, lastReceivedTimeMillis_);
  StreamUtil::WriteInt(out, LAYOUT_ID);
  StreamUtil::WriteByte(out, static_cast<int8_t>(1));
  StreamUtil::WriteInt(out, state_);
  StreamUtil::WriteInt(out, BONUS_MAX);
  StreamUtil::WriteShort(out, static_cast<int16_t>(installList_.size()));
  for (const auto& d : installList_) {
    StreamUtil::WriteInt(out, d.gid_);
    StreamUtil::WriteLong(out, d.gottenTime_);
  }
  StreamUtil::WriteInt(out, static_cast<int32_t>(gameAppliStateList_.size()));
  for (const auto& s : gameAppliStateList_) s.Serialize(out);
  const ByteArray bytes = out.ToByteArray();
  InstallLog(String(u"[writeSendData] GameDataRecord.Data size is ") +
                 String::FromUtf8(std::to_string(bytes.Length())) + u"bytes.",
             false);
  return bytes;
}

// Load reads these fields back in this order and with these widths, including the short for the
// count. Change the two together.
ByteArray InstallManager::PackInstallBinalyData() const {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteByte(out, hasReceivedToday_);
  StreamUtil::WriteLong(out, lastReceivedTimeMillis_);
  StreamUtil::WriteInt(out, state_);
  StreamUtil::WriteShort(out, static_cast<int16_t>(installList_.size()));
  for (const auto& d : installList_) {
    StreamUtil::WriteInt(out, d.gid_);
    StreamUtil::WriteLong(out, d.gottenTime_);
  }
  return out.ToByteArray();
}

ByteArray InstallManager::PackGameAppliStateList() const {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, static_cast<int32_t>(gameAppliStateList_.size()));
  for (const auto& s : gameAppliStateList_) s.Serialize(out);
  return out.ToByteArray();
}

ByteArray InstallManager::Write() {
  if (auto client = InstallClient()) {
    if (!client->Check(ArdelService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA))
      client->On(ArdelService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
  }
  // The packed slots are refreshed from the live fields just before serializing; changes to the
  // fields reach installSave_ only here.
  installSave_.bins[INSTALLSAVEB_INSTALL_BONUS] = PackInstallBinalyData();
  installSave_.bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST] = PackGameAppliStateList();
  return installSave_.ToByteArray();
}

void InstallManager::Load(const ByteArray& data) {
  stage::util::Property fresh = Defaults();
  // The stored data is loaded over a full set of defaults, so null or empty data still leaves a
  // property with its slots in place.
  if (!data.IsNull() && data.Length() > 0) fresh.Load(data);
  installSave_ = std::move(fresh);
  const ByteArray& b0 = installSave_.bins[INSTALLSAVEB_INSTALL_BONUS];
  // An empty block is skipped and the live fields keep their present values. Resetting them is the
  // work of Init, not of Load.
  if (!b0.IsNull() && b0.Length() > 0) {
    java::io::ByteArrayInputStream in(b0);
    hasReceivedToday_ = StreamUtil::ReadByte(in);
    lastReceivedTimeMillis_ = StreamUtil::ReadLong(in);
    state_ = StreamUtil::ReadInt(in);
    installList_.clear();
    const int16_t n = StreamUtil::ReadShort(in);
    for (int32_t i = 0; i < n; ++i) {
      InstallDataInfo d;
      d.gid_ = StreamUtil::ReadInt(in);
      d.gottenTime_ = StreamUtil::ReadLong(in);
      installList_.push_back(d);
    }
  }
  const ByteArray& b1 = installSave_.bins[INSTALLSAVEB_GAME_APPLI_STATE_LIST];
  if (!b1.IsNull() && b1.Length() > 0) {
    java::io::ByteArrayInputStream in(b1);
    gameAppliStateList_.clear();
    const int32_t n = StreamUtil::ReadInt(in);
    for (int32_t i = 0; i < n; ++i) {
      GameAppliState s;
      s.Deserialize(in);
      gameAppliStateList_.push_back(s);
    }
  }
}

// Raises the service's flag for the game save but contributes no bytes of its own.
ByteArray InstallManager::WriteGame() {
  if (auto client = InstallClient()) {
    if (!client->Check(ArdelService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA))
      client->On(ArdelService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
  }
  return ByteArray(0);
}

// The pointer leads into installList_ and is valid only until that list is changed. Null means
// this gid was never rewarded.
const InstallManager::InstallDataInfo* InstallManager::SearchInstallDataInfo(int32_t gid) const {
  for (const auto& d : installList_)
    if (d.gid_ == gid) return &d;
  return nullptr;
}

int64_t InstallManager::getNextDay0Hour(int64_t timeMillis) {
  const std::time_t seconds = static_cast<std::time_t>(timeMillis / 1000);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  // mktime normalizes an overflowing day, so the 32nd becomes the 1st of the next month. For a
  // time of 15:30:00.250 on 31 January the result is 00:00:00.250 on 1 February.
  tm.tm_mday += 1;
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  // Makes mktime work out whether daylight saving applies on the new day; keeping the old day's
  // flag could shift the result by an hour when the clocks change overnight.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm)) * 1000 + timeMillis % 1000;
}

// Zero or negative once that midnight has been reached.
int64_t InstallManager::getNextDay0HourSec(int64_t timeMillis) {
  const int64_t now = clock_ ? clock_() : stage::util::ClockTime::GetTime();
  return getNextDay0Hour(timeMillis) - now;
}

bool InstallManager::EnableTodayBonus() const {
  if (LAYOUT_ID != LAYOUT_TYPE_ONEDAY_ONCE) return false;
  const int64_t t = lastReceivedTimeMillis_;
  if (t == 0) return true;
  // For a bonus received at 22:00:00.250, the difference is 1 at 00:00:00.249 and the answer is
  // no; at 00:00:00.250 it is 0 and the answer is yes. A negative stored time falls through to no.
  if (t > 0) return getNextDay0HourSec(t) < 1;
  return false;
}

bool InstallManager::EnableBonusItemData(const std::shared_ptr<BonusItem>& item) const {
  if (!item || LAYOUT_ID != LAYOUT_TYPE_ONEDAY_ONCE) return false;
  // Each install data gid pays once: Provisioning records it in installList_, and a later bonus
  // with the same gid is refused here.
  return SearchInstallDataInfo(item->installDataGid_) == nullptr;
}

bool InstallManager::ExecuteApplyBonus(const std::shared_ptr<BonusItem>& item) {
  if (item) item->ClampBonusValue(BONUS_MAX);
  Provisioning(item);
  return true;
}

// The hook replaces the service's save. With neither hook nor ArdelService, nothing is saved and
// no error is raised.
void InstallManager::SaveAll() const {
  if (save_) return save_();
  if (auto service = std::dynamic_pointer_cast<ArdelService>(stage::system::ArdelBase::GetInstance()))
    service->SaveAll();
}

// Records the bonus, then saves. The bookkeeping runs only for the very object held in ibBonus_,
// compared by pointer, so an equal copy changes nothing. The save is made in every case, even for
// a null item.
void InstallManager::Provisioning(const std::shared_ptr<BonusItem>& item) {
  if (item && ibBonus_ && item == ibBonus_) {
    // Taking the later time keeps an answer with an older stamp from moving the last receipt back
    // and reopening the day.
    lastReceivedTimeMillis_ = std::max(lastReceivedTimeMillis_, item->receivedTimeMillis_);
    if (state_ == STATE_RECEIVE && item->state_ == STATE_NONE)
      state_ = STATE_NONE;
    else if (state_ == STATE_NONE && item->state_ == STATE_RECEIVE)
      state_ = STATE_RECEIVE;
    bool found = false;
    for (auto& d : installList_) {
      if (d.gid_ == item->installDataGid_) {
        d.gottenTime_ = item->receivedTimeMillis_;
        found = true;
        break;
      }
    }
    if (!found) installList_.push_back({item->installDataGid_, item->receivedTimeMillis_});
    // The provider's list replaces the old one whole; entries it leaves out are dropped.
    gameAppliStateList_ = item->gameAppliStateList_;
    // LaunchBonusFlow passes ibBonus_ itself down by reference, so this reset can empty item as
    // well. Don't read item below this point.
    ibBonus_.reset();
  }
  // Up to three tries, half a second apart, on the calling thread. If all fail, the exception is
  // swallowed and the recorded bonus stays in memory for a later save.
  for (int32_t attempt = 0; attempt < 3; ++attempt) {
    try {
      SaveAll();
      return;
    } catch (const Exception&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
  }
}

IbHelper& InstallManager::GetIbHelper() {
  if (!helper_) {
    helper_ = std::make_unique<IbHelper>();
    helper_->EnableDebugLogging(stage::Config::PRINT);
    // Runs only when the helper is first made; later calls leave the last result alone.
    ibResult_.reset();
  }
  return *helper_;
}

bool InstallManager::LaunchBonusFlow() {
  auto client = InstallClient();
  GetIbHelper();
  // Reserved saves stay off for the whole exchange. The guard below turns them on again on every
  // way out, exceptions included, and does so after its own save.
  if (client) client->SetReserveSaveEnable(false);
  struct Restore {
    std::shared_ptr<stage::system::ServiceClient> client;
    ~Restore() {
      try {
        if (auto service = std::dynamic_pointer_cast<ArdelService>(client)) {
          if (InstallManager::save_)
            InstallManager::save_();
          else
            service->Save();
        } else if (InstallManager::save_) {
          InstallManager::save_();
        }
      } catch (const Exception&) {
        // The flow's outcome stands; the next save writes it.
      }
      if (client) client->SetReserveSaveEnable(true);
    }
  } restore{client};
  if (stage::system::ZarirOriv::FinishActivity()) {
    PushInstallForm(std::make_shared<InstallForm>(InstallForm::TYPE_BOOT_WAIT));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    InstallForm::close_ = true;
  }
  // Cleared before the call so that a result found afterwards can only come from this exchange.
  ibResult_.reset();
  ibBonus_.reset();
  const String data = stage::util::IntentUtil::PackSendData(WriteSendData(String()));
  // Capturing this is sound because the listener is called before the helper's function returns
  // and isn't kept.
  GetIbHelper().LaunchBonusFlow(data, REQUEST_CODE, [this](const IbResult& r, std::shared_ptr<BonusItem> b) {
    ibResult_ = std::make_shared<IbResult>(r);
    ibBonus_ = std::move(b);
  });
  if (!ibResult_) return false;
  // A success without bonus data is an unreadable answer.
  if (ibResult_->response_ == IbHelper::RESPONSE_RESULT_OK && !ibBonus_)
    ibResult_ = std::make_shared<IbResult>(IbHelper::IBHELPER_BAD_RESPONSE, u"Failed to read install bonus data.");
  if (ibResult_->response_ != IbHelper::RESPONSE_RESULT_OK) {
    if (ibResult_->response_ == IbHelper::IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION)
      PushInstallForm(std::make_shared<InstallForm>(InstallForm::TYPE_NO_INSTALL));
    // Only a granted answer pays: a failure's bonus data is left alone.
    ibBonus_.reset();
    // The text is code, comma, message, so an already received bonus begins with "3,". The guard's
    // save still runs while this exception leaves the function.
    throw IOException(String::FromUtf8(std::to_string(ibResult_->response_)) + u"," + ibResult_->message_);
  }
  // A repeated gid is no error: the bonus is dropped and the caller gets false.
  if (!EnableBonusItemData(ibBonus_)) {
    ibBonus_.reset();
    return false;
  }
  ExecuteApplyBonus(ibBonus_);
  return true;
}

// ---- the game's manager ----

MyInstall::MyInstall() {
  // Matches LAYOUT_TYPE_ONEDAY_ONCE. With another value, both EnableTodayBonus and
  // EnableBonusItemData would refuse everything.
  LAYOUT_ID = 0;
  BONUS_NAME = u"メダル";
  BONUS_MAX = 999;
}

std::shared_ptr<InstallManager> MyInstall::GetInstance() {
  std::lock_guard<std::mutex> hold(installLock);
  auto& instance = Instance();
  // Creation and Init happen under one lock, so two threads can't build two managers or see one
  // that isn't initialized.
  if (!instance) {
    instance = std::make_shared<MyInstall>();
    instance->Init();
  }
  return instance;
}

// Drops only the shared reference; a caller still holding the pointer keeps the old manager alive.
// The next GetInstance builds a new one with Init's values.
void MyInstall::Dispose() {
  std::lock_guard<std::mutex> hold(installLock);
  Instance().reset();
}

// WriteSendData calls this virtually, so these rows replace the base table in the request.
std::vector<std::vector<int32_t>> MyInstall::GetBonusItemRateTable() const { return {{0, 1000}, {100, 3000}}; }

bool MyInstall::ExecuteApplyBonus(const std::shared_ptr<BonusItem>& item) {
  if (item) {
    // Caps the item itself before the value is read, so a bonus of 5000 is credited and announced
    // as 999.
    item->ClampBonusValue(BONUS_MAX);
    // The claim runs on its screen's worker: the town is asked after and
    // credited on the frame loop's thread, in one step, so that the points
    // are never written while the frame loop reads them, nor after the town
    // was left in between.
    // Its message is made and pushed there too: a screen reads the keys
    // and the fonts of the frame loop as it is made.
    const int32_t value = item->bonusValue_;
    stage::ui::UiThread::RunOnUiThread(
        [value] {
          if (townLoaded_ ? townLoaded_() : ArdelService::TownLoaded())
            AppData::GetInstance().AddProperty(AppData::PROPERTY_TYPE::PTS1, value);
          PushInstallForm(SubForm::MakeDialog(String(u"ボーナスを") + String::FromUtf8(std::to_string(value)) +
                                              u"受け取りました!"));
        },
        true);
  }
  // Runs for a null item too, which then only triggers the save.
  Provisioning(item);
  return true;
}

}  // namespace ardel::game
