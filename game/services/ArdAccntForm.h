// What the maker's account server knows of the linked player: the maker's
// apps installed under the account, the player's portal friend id, name and
// avatar, and the account's friends. A data holder: never pushed or drawn;
// a fetch runs on a worker thread of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

class ArdAccntForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_ACCOUNT = 914;
  // The account data server (its host and product folder are settings).
  static inline String domein_ = u"https://account.example.invalid/brindle/";

  ArdAccntForm() : MyFormBase(FORMID_ACCOUNT) {}
  ~ArdAccntForm() override;
  static std::shared_ptr<ArdAccntForm> GetInstance();
  static void SetInstance(std::shared_ptr<ArdAccntForm> form);

  // Starts the fetch when linked (nothing otherwise).
  void GetUsrData();
  void Join();
  // The fetch itself: the reply's bytes, or none.
  ByteArray GetUsrDataFrmSrv();

  bool isRecvArdAccntData() const { return !parts_.empty(); }
  std::vector<int32_t> GetArdInstPidList() const;
  bool isInstall(int32_t pid) const;
  static std::vector<String> RemakeInstAppList(const std::vector<String>& list);
  const String& GetArdMyFriId() const { return friendId_; }
  const String& GetName() const { return name_; }
  int32_t GetAvatarId() const { return avatarId_; }
  bool isRecvArdAccntFriList() const { return !friends_.empty(); }
  std::vector<std::vector<String>> GetArdAccntFriList() const;
  const std::vector<String>& GetAppList() const { return apps_; }

  String ToString() override { return u"ArdAccntForm"; }

 private:
  std::vector<String> parts_, apps_, friends_;
  String friendId_ = String::Empty(), name_ = String::Empty();
  int32_t avatarId_ = -1;
  std::thread thread_;
};

}  // namespace ardel::game
