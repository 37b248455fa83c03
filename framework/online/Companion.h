// The maker's companion app (its names and guide page, and asking it to
// close) and the social app launcher (opening the social app with a packed
// description of the player's game). Neither runs in this build: nothing
// asks the companion app to close, and no game's launcher exists.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::system {

class ZarirOriv {
 public:
  ZarirOriv() = delete;
  static constexpr const char16_t* APP_NAME = u"アーデルクラブ";
  static constexpr const char16_t* PACKAGE_NAME = u"net.ardelworks.android.zariroriv";
  static constexpr const char16_t* CLASS_NAME = u"net.ardelworks.android.zariroriv.Main";
  static constexpr const char16_t* LOBI_CLASS_NAME = u"net.ardelworks.android.zariroriv.LobiMain";
  // The guide page's path on the portal, in Japanese or not.
  static String SITE_URL();
  // The guide page's whole address on the portal site (https).
  static String SiteAddress();
  // Asks the companion app to close its activity; the plugin's answer.
  static bool FinishActivity();
};

}  // namespace ardel::stage::system

namespace ardel::stage::system::lobi {

class LobiManager {
 public:
  static constexpr int32_t TYPE_CHAT = 0;
  static constexpr int32_t TYPE_RANKING = 1;

  // Takes the device locale's country (or the one given).
  LobiManager();
  explicit LobiManager(const String& country) : country_(country) {}
  virtual ~LobiManager() = default;

  static std::shared_ptr<LobiManager> GetInstance();
  static void SetInstance(std::shared_ptr<LobiManager> manager);

  // The player's score lists, and whether the social features are offered
  // outside Japan.
  virtual std::vector<std::vector<int64_t>> GetScoreList() = 0;
  virtual bool IsGlobal() = 0;

  // The product number and `number`, then with TYPE_RANKING the score lists.
  ByteArray WriteSendData(int32_t type, int32_t number);
  // Saves everything, then opens the social app; a failure is logged.
  void Open(int32_t type, int32_t number);
  bool IsEnabled();
  String Country() const { return country_; }

 private:
  String country_;
};

}  // namespace ardel::stage::system::lobi
