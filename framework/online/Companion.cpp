/*
 * Gives the companion app's guide address, passes on the request to close it, and opens the social
 * app with packed game data. LobiManager::Open runs the main path: it checks IsEnabled, saves
 * through the service client, has WriteSendData build the bytes and hands the packed text to the
 * installed CompanionPluginServices. The one shared manager sits behind a lock, and GetInstance
 * gives null until SetInstance has stored one.
 */
#include "framework/online/Companion.h"

#include <mutex>

#include "framework/base/JLocale.h"
#include "framework/base/Service.h"
#include "framework/io/codec/IntentUtil.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/CompanionPluginServices.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"

namespace ardel::stage::system {

String ZarirOriv::SITE_URL() {
  // The language is asked once, at the first call; a later change of language does not alter the
  // path.
  static const String url =
      util::Language::Japanese() ? u"android/zariroriv/guide.html" : u"android/zariroriv/guide_en.html";
  return url;
}

String ZarirOriv::SiteAddress() { return String(u"https://") + Config::PORTAL_HOST + u"/" + SITE_URL(); }

bool ZarirOriv::FinishActivity() { return Service<CompanionPluginServices>::Get()->CloseZarirOriv(); }

}  // namespace ardel::stage::system

namespace ardel::stage::system::lobi {
namespace {
std::mutex instanceLock;
std::shared_ptr<LobiManager> instance;
}  // namespace

LobiManager::LobiManager() : country_(java::util::JLocale::GetDefault().GetCountry()) {}

std::shared_ptr<LobiManager> LobiManager::GetInstance() {
  std::lock_guard<std::mutex> hold(instanceLock);
  return instance;
}

void LobiManager::SetInstance(std::shared_ptr<LobiManager> manager) {
  std::lock_guard<std::mutex> hold(instanceLock);
  instance = std::move(manager);
}

ByteArray LobiManager::WriteSendData(int32_t type, int32_t number) {
  java::io::ByteArrayOutputStream out;
  util::StreamUtil::WriteInt(out, Config::PID);
  util::StreamUtil::WriteLong(out, static_cast<int64_t>(number));
  // Each list is preceded by its length, so the lists {5, 7} and {} go out as 2, then 2, 5, 7,
  // then 0. Other types stop after the number.
  if (type == TYPE_RANKING) {
    const std::vector<std::vector<int64_t>> lists = GetScoreList();
    util::StreamUtil::WriteInt(out, static_cast<int32_t>(lists.size()));
    for (const std::vector<int64_t>& list : lists) {
      util::StreamUtil::WriteInt(out, static_cast<int32_t>(list.size()));
      for (int64_t v : list) util::StreamUtil::WriteLong(out, v);
    }
  }
  return out.ToByteArray();
}

bool LobiManager::IsEnabled() { return IsGlobal() || country_ == u"JP"; }

void LobiManager::Open(int32_t type, int32_t number) {
  if (!IsEnabled()) return;
  try {
    // A service object that is not a ServiceClient is skipped without saving. A save that throws
    // also stops the launch, since both share this try.
    if (auto service = std::dynamic_pointer_cast<ServiceClient>(ArdelBase::GetInstance())) service->SaveAll();
    Service<CompanionPluginServices>::Get()->LaunchLobi(util::IntentUtil::PackSendData(WriteSendData(type, number)),
                                                        type, number);
  } catch (const std::exception& e) {
    util::Log::Print(u"LobiManager: Open Lobi failed.");
    if (Config::PRINT) util::Log::Info(&e);
  }
}

}  // namespace ardel::stage::system::lobi
