#include "game/services/InstallForm.h"

#include <chrono>
#include <ctime>

#include "framework/app/Canvas.h"
#include "framework/app/web/WebBox.h"
#include "framework/base/Exceptions.h"
#include "framework/form/FormManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/codec/Base64.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/Companion.h"
#include "framework/online/ServiceClient.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "game/forms/SubForm.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/main/AppIds.h"
#include "game/main/AppUtil.h"
#include "game/services/ArdelService.h"
#include "game/services/InstallManager.h"
#include "game/services/LoginForm.h"
#include "game/services/ServerRoutine.h"

namespace ardel::game {

namespace {

String InstallLabel(int32_t id) {
  return id >= 0 && id < static_cast<int32_t>(SOFT_LABELS.size()) ? String(SOFT_LABELS[static_cast<size_t>(id)])
                                                                  : String::Empty();
}

String TimeZoneId() {
  const char* tz = std::getenv("TZ");
  if (tz && *tz) return String::FromUtf8(tz);
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return String::FromUtf8(tm.tm_zone ? tm.tm_zone : "UTC");
}

}  // namespace

InstallForm::~InstallForm() {
  if (th_.joinable()) th_.join();
}

std::shared_ptr<InstallForm> InstallForm::CreateWeb(const String& url, const String& postData) {
  auto form = std::make_shared<InstallForm>(TYPE_WEB_VIEW);
  form->url_ = url;
  if (!postData.IsNull()) form->postData_ = postData;
  return form;
}

std::shared_ptr<InstallForm> InstallForm::MakeInstallBootWait(const String& arg) {
  auto form = std::make_shared<InstallForm>(TYPE_BOOT_WAIT);
  form->arg_ = arg;
  return form;
}

String InstallForm::ToString() { return String(u"InstallForm:") + String::FromUtf8(std::to_string(type_)); }

bool InstallForm::Init() {
  MyFormBase::Init();
  if (type_ == TYPE_BOOT_WAIT)
    close_ = false;
  else
    processStep_ = 0;
  return true;
}

bool InstallForm::Finish() {
  if (web_) {
    web_->Dispose();
    web_.reset();
  }
  return MyFormBase::Finish();
}

void InstallForm::ThreadStart(int32_t type) {
  if (th_.joinable()) th_.join();
  threadType_ = type;
  error_ = String();
  threadState_ = THSTATE_RUN;
  threadFrame_ = 0;
  th_ = std::thread([this] { Run(); });
}

String InstallForm::BonusQuery(const String& page) const {
  return LoginForm::ARDEL_ACOUNT_SERVER + page + u"?code=" + arg_ +
         stage::system::ServiceClient::MakeQuery(u"tmzone", TimeZoneId()) +
         stage::system::ServiceClient::MakeQuery(u"_lh", stage::util::Language::GetLanguageCode());
}

void InstallForm::Run() {
  try {
    auto manager = MyInstall::GetInstance();
    const ByteArray body = manager->WriteSendData(LoginForm::GetUsrObjId());
    if (threadType_ == THTYPE_INSTALL_BONUS) {
      const ByteArray reply = stage::system::ServiceClient::Connect(
          LoginForm::ARDEL_ACOUNT_SERVER + u"recv_app_data/oneTimePassword.php?tmtyp=1", body);
      const String text = reply.IsNull() ? String::Empty() : String::FromUtf8(std::string(reply.begin(), reply.end()));
      // An empty password ends the wait as a failure (the screen closes).
      if (text.IsNullOrEmpty()) throw IOException("no one-time password was given");
      arg_ = text;
      url_ = BonusQuery(u"installList.php");
      threadState_ = THSTATE_SUCCESS;
    } else if (threadType_ == THTYPE_INSTALL_RECIEVE) {
      const ByteArray reply = stage::system::ServiceClient::Connect(BonusQuery(u"recv_app_data/getBonus.php"), body);
      const String text = reply.IsNull() ? String::Empty() : String::FromUtf8(std::string(reply.begin(), reply.end()));
      if (!text.IsNullOrEmpty()) {
        const std::vector<std::u16string> parts = stage::util::text::SplitAt(text.OrEmpty(), u'|');
        if (parts.size() < 3) throw IOException("the bonus reply has fewer than three parts");
        const int32_t code = std::stoi(String(parts[0]).ToUtf8());
        manager->SetIbResult(code, String(parts[1]));
        auto bonus = std::make_shared<BonusItem>(stage::util::Base64::Decode(String(parts[2])));
        // Only a granted answer for install data not yet rewarded pays.
        if (code == IbHelper::RESPONSE_RESULT_OK && manager->EnableBonusItemData(bonus)) {
          manager->SetIbBonus(bonus);
          manager->ExecuteApplyBonus(bonus);
        }
      }
      threadState_ = THSTATE_SUCCESS;
    }
  } catch (const Exception& e) {
    error_ = e.Message();
    threadState_ = THSTATE_FAILURE;
  } catch (const std::exception& e) {
    error_ = String::FromUtf8(e.what());
    threadState_ = THSTATE_FAILURE;
  }
}

bool InstallForm::PopScreen() {
  popped_ = true;
  return Pop();
}

void InstallForm::PushAbove(std::shared_ptr<stage::form::FormBase> form) {
  if (pushAbove_) return pushAbove_(shared_from_this(), std::move(form));
  if (formMan_) formMan_->Push(shared_from_this(), form, false);
}

void InstallForm::SetSoftlabel() {
  if (threadState_.load() != THSTATE_NONE) {
    SetSoftLabel(String::Empty(), String::Empty(), String(), String());
  } else {
    SetSoftLabel(InstallLabel(configData_[type_][0]), InstallLabel(configData_[type_][1]), String(), String());
  }
}

bool InstallForm::Update() {
  MyFormBase::Update();
  const bool result = _update();
  if (!popped_) {
    SetSoftlabel();
    if (threadState_.load() == THSTATE_NONE && configData_[type_][1] == SOFT_MODORU &&
        AppUtil::IsPushSoftLabel(SOFT_MODORU))
      PopScreen();
  }
  return result;
}

bool InstallForm::_update() {
  untilActiveHide_ = false;
  switch (threadState_.load()) {
    case THSTATE_FAILURE:
      if (th_.joinable()) th_.join();
      threadState_ = THSTATE_NONE;
      if (stage::Config::PRINT) stage::util::Log::Info(String(u"install bonus: ") + error_);
      if (threadType_ == THTYPE_INSTALL_BONUS || threadType_ == THTYPE_INSTALL_RECIEVE) return PopScreen();
      break;
    case THSTATE_SUCCESS: {
      if (th_.joinable()) th_.join();
      threadState_ = THSTATE_NONE;
      if (threadType_ == THTYPE_INSTALL_RECIEVE) {
        if (auto service = std::dynamic_pointer_cast<ArdelService>(stage::system::ArdelBase::GetInstance()))
          service->SaveAll();
        return PopScreen();
      }
      // The app list in a web box on top; the waiting screen below it when
      // today's bonus is still open.
      PushAbove(CreateWeb(url_, String()));
      if (MyInstall::GetInstance()->EnableTodayBonus()) PushAbove(MakeInstallBootWait(arg_));
      return PopScreen();
    }
    case THSTATE_RUN:
      ++threadFrame_;
      return true;
    default:
      break;
  }
  loopCounter_ = loopCounter_ == 2147483647 ? 0 : loopCounter_ + 1;
  switch (type_) {
    case TYPE_INSTALL_BONUS:
      if (processStep_ == 0) {
        if (auto service = std::dynamic_pointer_cast<ArdelService>(stage::system::ArdelBase::GetInstance()))
          service->SaveAll();
        processStep_ = 1;
      } else if (processStep_ == 1) {
        if (!LoginForm::IsLogined()) {
          ServerRoutine::Run(LoginForm::OpenLoginPage());
          return PopScreen();
        }
        ThreadStart(THTYPE_INSTALL_BONUS);
        processStep_ = 2;
      }
      break;
    case TYPE_NO_INSTALL:
      if (processStep_ == 0) {
        processStep_ = 1;
      } else if (processStep_ == 1) {
        processStep_ = 2;
        if (!stage::ui::Canvas::OpenBrowser(stage::system::ZarirOriv::SITE_URL()))
          PushAbove(SubForm::MakeDialog(ArdelText::LT(u"通信に失敗しました")));
      } else {
        return PopScreen();
      }
      break;
    case TYPE_BOOT_WAIT:
      frame_ = frame_ == 2147483647 ? 0 : frame_ + 1;
      if (close_.load()) return PopScreen();
      if (processStep_ == 0) {
        ThreadStart(THTYPE_INSTALL_RECIEVE);
        processStep_ = 1;
      }
      break;
    case TYPE_WEB_VIEW:
      if (processStep_ == 0) {
        processStep_ = 1;
      } else if (processStep_ == 1) {
        web_ = stage::ui::WebBox::Create([] {}, stage::ui::WebBoxFlags::None);
        if (web_) {
          web_->LoadUrl(url_);
          auto view = surface::GameView::GetInstance();
          const auto r = WebRect(view->GetGameWidth(), view->GetGameHeight());
          web_->SetViewRect(nullptr, r[0], r[1], r[2], r[3]);
        }
        processStep_ = 2;
      } else {
        if (web_) {
          web_->Dispose();
          web_.reset();
        }
        return PopScreen();
      }
      break;
    default:
      break;
  }
  return true;
}

std::array<int32_t, 4> InstallForm::WebRect(int32_t w, int32_t h) {
  const int32_t width = w * 95 / 100, height = h * 80 / 100;
  return {(w - width) / 2, (h - height) / 2, width, height};
}

void InstallForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (untilActiveHide_) return;
  if (!Active() || threadState_.load() == THSTATE_NONE) return;
  if (formMan_) formMan_->DrawLoading(g, 128, 0xFF000000, u"Loading");
}

}  // namespace ardel::game
