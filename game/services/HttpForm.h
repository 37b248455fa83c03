// The transmission form: one piece of network work runs on a worker thread
// while the form covers the screen with the "Transmission" indicator; then
// the form closes and hands the outcome to its result method on the main
// thread. A failure shows its error text in an OK message instead, unless
// the caller handles failures itself (ProcessError off).
#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

class HttpForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_HTTP = 909;
  static constexpr int32_t THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_SUCCESS = 2, THSTATE_FAILURE = 3;

  // The values the work hands to the result method, and its outcome.
  class ResultData {
   public:
    void Add(const String& key, std::any data) { data_[key.ToUtf8()] = std::move(data); }
    // The entry (empty when the key is absent).
    std::any Get(const String& key) const {
      auto it = data_.find(key.ToUtf8());
      return it == data_.end() ? std::any() : it->second;
    }
    bool HasKey(const String& key) const { return data_.count(key.ToUtf8()) != 0; }
    const std::map<std::string, std::any>& Entries() const { return data_; }

    std::exception_ptr Exception;
    String Error;
    bool Succeed = false;

   private:
    std::map<std::string, std::any> data_;
  };

  using HttpMethod = std::function<void(HttpForm& form, ResultData& data)>;

  HttpForm(HttpMethod connectMethod, HttpMethod resultMethod);
  ~HttpForm() override;

  void SetConnectMethod(HttpMethod method) { connectMethod_ = std::move(method); }
  void SetResultMethod(HttpMethod method) { resultMethod_ = std::move(method); }

  bool ProcessError = true;
  bool IsCancelable = false;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  String ToString() override { return u"HttpForm"; }

  int32_t ThreadState() const { return threadState_.load(); }
  const ResultData& Result() const { return *resultData_; }
  // The indicator's text at a frame count: "Transmission" and 0 to 3 dots.
  static String IndicatorText(int64_t frames);

 protected:
  // Waits for the worker to end (not from the worker itself).
  void JoinWorker();

 private:
  void Run();

  HttpMethod connectMethod_;
  HttpMethod resultMethod_;
  std::atomic<int32_t> threadState_{THSTATE_NONE};
  std::thread thread_;
  std::shared_ptr<ResultData> resultData_ = std::make_shared<ResultData>();
};

}  // namespace ardel::game
