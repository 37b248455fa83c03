// A screen that records its hooks, and a fixture that steps it the way the
// form manager does (an update answering false is run again at once).
#pragma once

#include <string>
#include <vector>

#include "game/forms/SubFormEx.h"
#include "tests/game/forms/ScreenFixture.h"

namespace ardel::game::testing {

class RecordingScreen : public SubFormEx {
 public:
  std::vector<std::string> calls;
  bool touchCloses = false;
  bool allowBack = true;
  bool OnTouch(KeyID k) override {
    calls.push_back("touch " + std::to_string(static_cast<int32_t>(k)));
    return touchCloses;
  }
  bool OnTouch(CUSTOM_KEY_ID k) override {
    calls.push_back("custom " + std::to_string(static_cast<int32_t>(k)));
    return touchCloses;
  }
  void OnStart() override { calls.push_back("start"); }
  void OnFinish() override { calls.push_back("finish"); }
  void OnFinish(KeyID k) override { calls.push_back("finish key " + std::to_string(static_cast<int32_t>(k))); }
  void OnFinish(CUSTOM_KEY_ID k) override {
    calls.push_back("finish custom " + std::to_string(static_cast<int32_t>(k)));
  }
  void OnTimeLineEvent(int32_t id) override { calls.push_back("event " + std::to_string(id)); }
  bool OnSelectBack() override { return allowBack; }
  std::string Calls() const {
    std::string s;
    for (const auto& c : calls) s += (s.empty() ? "" : ", ") + c;
    return s;
  }
};

class ScreenLifeTest : public ScreenTest {
 protected:
  std::vector<std::string> events;
  void SetUp() override {
    ScreenTest::SetUp();
    SubFormEx::onEvent_ = [this](const String& name, SubFormEx&, SubFormEx::EVENT_ID id) {
      events.push_back(name.ToUtf8() + " " + std::to_string(static_cast<int32_t>(id)));
      return listenerAnswer;
    };
  }
  void TearDown() override {
    SubFormEx::onEvent_ = nullptr;
    ScreenTest::TearDown();
  }
  bool listenerAnswer = true;

  template <class T = RecordingScreen>
  std::shared_ptr<T> Make() {
    auto s = SubForm::Create<T>();
    s->subFormName_ = u"Test";
    host->top = s;
    return s;
  }
  // One frame of the form manager: updates while the form asks for another.
  static bool Step(SubFormEx& s) {
    for (int i = 0; i < 4; ++i)
      if (s.Update()) return true;
    return false;
  }
  // Steps until the buttons have opened and input is read.
  void Open(SubFormEx& s) {
    while (s.LoopCounterEx() <= 8 && !s.IsFinished()) Step(s);
  }
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events) n += x == e;
    return n;
  }
};

}  // namespace ardel::game::testing
