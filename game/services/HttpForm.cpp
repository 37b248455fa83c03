// The transmission form's worker, its closing pass and its indicator.
#include "game/services/HttpForm.h"

#include "framework/app/IApplication.h"
#include "framework/base/Exceptions.h"
#include "framework/form/library/Ardellib.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/online/HttpThreads.h"
#include "game/forms/SubForm.h"
#include "game/forms/surfaces/GameView.h"

namespace ardel::game {

using R::Library::Ardellib;

HttpForm::HttpForm(HttpMethod connectMethod, HttpMethod resultMethod)
    : MyFormBase(FORMID_HTTP), connectMethod_(std::move(connectMethod)), resultMethod_(std::move(resultMethod)) {}

HttpForm::~HttpForm() { JoinWorker(); }

void HttpForm::JoinWorker() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool HttpForm::Init() {
  MyFormBase::Init();
  JoinWorker();
  threadState_.store(THSTATE_RUN);
  resultData_ = std::make_shared<ResultData>();
  thread_ = std::thread([this] { Run(); });
  SetSoftLabel(String::Empty(), String::Empty(), String(), String());
  return true;
}

void HttpForm::Run() {
  ResultData& data = *resultData_;
  try {
    if (connectMethod_) connectMethod_(*this, data);
    data.Succeed = true;
    threadState_.store(THSTATE_SUCCESS);
  } catch (const std::exception& e) {
    stage::util::Log::Info(String::FromUtf8(e.what() ? e.what() : ""));
    data.Error = stage::io::Http::PopErrorText();
    data.Exception = std::current_exception();
    data.Succeed = false;
    threadState_.store(THSTATE_FAILURE);
  }
}

bool HttpForm::Update() {
  MyFormBase::Update();
  const int32_t state = threadState_.load();
  if (state == THSTATE_NONE || state == THSTATE_RUN) return true;
  JoinWorker();
  threadState_.store(THSTATE_NONE);
  ResultData& data = *resultData_;
  if (state == THSTATE_SUCCESS) {
    Pop();
    if (resultMethod_) resultMethod_(*this, data);
    return true;
  }
  if (stage::Config::PRINT) stage::util::Log::Info(data.Error);
  if (ProcessError) {
    // The message goes in the popped form's place.
    MyFormBase::Push(data.Error.IsNullOrEmpty() ? String(u"通信に失敗しました") : data.Error);
    Pop();
    return true;
  }
  Pop();
  if (resultMethod_) resultMethod_(*this, data);
  return true;
}

String HttpForm::IndicatorText(int64_t frames) {
  const int32_t dots = static_cast<int32_t>((frames / 4) % 4);
  return String(u"Transmission") + String(std::u16string(static_cast<size_t>(dots), u'.'));
}

void HttpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (threadState_.load() == THSTATE_NONE) return;
  g.PushOrigin(0, 0, false);
  try {
    auto view = surface::GameView::GetInstance();
    const int32_t w = view->GetGameWidth(), h = view->GetGameHeight();
    const int32_t cx = w / 2, cy = h / 2;
    const int32_t f = stage::ui::IApplication::TotalFrames();
    const stage::ui::Matrix half = stage::ui::Matrix::Scale(0.5f, 0.5f, 0, 0);
    g.PushMatrix(&half);
    try {
      Ardellib::ConnectingBg().Draw(g, static_cast<float>(cx), static_cast<float>(cy));
      const stage::ui::Matrix turn = stage::ui::Matrix::Rotate(static_cast<float>((f / 2) * 30), 0, 0);
      g.PushMatrix(&turn);
      try {
        Ardellib::ConnectingAnim().Draw(g, static_cast<float>(cx), static_cast<float>(cy));
      } catch (const Exception&) {
      }
      g.PopMatrix();
    } catch (const Exception&) {
    }
    g.PopMatrix();
    g.PushFont(10);
    const int32_t tw = g.StringWidth(u"Transmission");
    g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
    g.DrawString(IndicatorText(f), static_cast<float>(cx - tw / 2 - 7), static_cast<float>(cy - 42), 17);
    g.PopFont();
  } catch (const Exception&) {
    // The indicator is left out when it cannot be drawn.
  }
  g.PopOrigin();
}

bool HttpForm::Finish() {
  MyFormBase::Finish();
  return true;
}

}  // namespace ardel::game
