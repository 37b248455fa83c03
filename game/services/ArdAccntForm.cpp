/*
 * Fetches one text reply about the linked account on a worker thread and cuts it into the lists
 * the getters read. The reply has three parts joined by '|': the apps, the player's own id, name
 * and avatar, and the friends. GetUsrData() starts the worker, GetUsrDataFrmSrv() fills the
 * fields, and Join() waits until they are final. accountLock covers the shared pointer, not those
 * fields.
 */
#include "game/services/ArdAccntForm.h"

#include <mutex>

#include "framework/base/StringUtil.h"
#include "framework/base/URLEncoder.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/online/HttpThreads.h"
#include "framework/text/TextOps.h"
#include "game/services/LoginForm.h"

namespace ardel::game {

namespace {

std::mutex accountLock;
std::shared_ptr<ArdAccntForm> accountInstance;

// Split at `sep`, every piece trimmed, empty pieces kept.
std::vector<String> Pieces(const std::u16string& s, char16_t sep) {
  std::vector<String> out;
  for (const std::u16string& p : stage::util::text::SplitAt(s, sep)) {
    const std::u16string piece = stage::util::text::Trim(p);
    out.emplace_back(std::u16string_view(piece));
  }
  return out;
}

}  // namespace

// A std::thread destroyed while still joinable ends the program, and the worker uses this object
// until it returns.
ArdAccntForm::~ArdAccntForm() { Join(); }

std::shared_ptr<ArdAccntForm> ArdAccntForm::GetInstance() {
  std::lock_guard<std::mutex> hold(accountLock);
  if (!accountInstance) {
    accountInstance = std::make_shared<ArdAccntForm>();
    accountInstance->MyFormBase::Init();
  }
  return accountInstance;
}

void ArdAccntForm::SetInstance(std::shared_ptr<ArdAccntForm> form) {
  std::lock_guard<std::mutex> hold(accountLock);
  accountInstance = std::move(form);
}

void ArdAccntForm::Join() {
  // A thread cannot join itself, so a call made from the worker does nothing.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void ArdAccntForm::GetUsrData() {
  if (!LoginForm::IsLogined()) return;
  // Waits for an earlier fetch: assigning over a joinable std::thread terminates the program, and
  // two workers would write the same lists.
  Join();
  thread_ = std::thread([this] {
    try {
      GetUsrDataFrmSrv();
    } catch (const std::exception& e) {
      if (stage::Config::PRINT) stage::util::Log::Info(String::FromUtf8(e.what()));
    }
  });
}

ByteArray ArdAccntForm::GetUsrDataFrmSrv() {
  // Emptied before the request, so an unanswered fetch does not leave an earlier account's data
  // readable.
  parts_.clear();
  apps_.clear();
  friends_.clear();
  friendId_ = String::Empty();
  name_ = String::Empty();
  avatarId_ = -1;
  try {
    const ByteArray reply = stage::io::Http::Connect(
        domein_ + u"getUsrData.php?keyword1=" + java::net::URLEncoder::Encode(LoginForm::GetUsrObjId()), ByteArray(),
        false);
    if (reply.IsNull() || reply.Length() == 0) return ByteArray();
    const std::u16string text = stage::util::StringUtil::GetString(reply).OrEmpty();
    const std::vector<String> parts = Pieces(text, u'|');
    parts_ = parts;
    // at() throws when a piece is missing and stoi when the avatar is not a number; the catch
    // below then answers with no bytes.
    apps_ = Pieces(parts.at(0).OrEmpty(), u'#');
    const std::vector<String> own = Pieces(parts.at(1).OrEmpty(), u',');
    friendId_ = own.at(0);
    name_ = own.at(1);
    avatarId_ = std::stoi(own.at(2).ToUtf8());
    friends_ = Pieces(parts.at(2).OrEmpty(), u'#');
    return reply;
  } catch (const std::exception&) {
    if (stage::Config::PRINT) stage::util::Log::Info(u"ユーザ情報の取得に失敗しました。");
    return ByteArray();
  }
}

std::vector<int32_t> ArdAccntForm::GetArdInstPidList() const {
  std::vector<int32_t> out;
  for (const String& entry : apps_) {
    // "12:abc" gives 12. Without a colon the whole entry is read, and text that does not begin
    // with a number throws to the caller.
    const std::u16string& s = entry.OrEmpty();
    out.push_back(std::stoi(String(s.substr(0, s.find(u':'))).ToUtf8()));
  }
  return out;
}

bool ArdAccntForm::isInstall(int32_t pid) const {
  try {
    for (int32_t p : GetArdInstPidList())
      if (p == pid) return true;
  } catch (const std::exception&) {
  }
  return false;
}

std::vector<String> ArdAccntForm::RemakeInstAppList(const std::vector<String>& list) {
  std::vector<String> out;
  for (const String& entry : list)
    if (entry.OrEmpty().find(u':') != std::u16string::npos) out.push_back(entry);
  return out;
}

std::vector<std::vector<String>> ArdAccntForm::GetArdAccntFriList() const {
  std::vector<std::vector<String>> out;
  for (const String& f : friends_) {
    std::vector<String> fields;
    for (const std::u16string& p : stage::util::text::SplitAt(f.OrEmpty(), u',')) fields.emplace_back(p);
    out.push_back(std::move(fields));
  }
  return out;
}

}  // namespace ardel::game
