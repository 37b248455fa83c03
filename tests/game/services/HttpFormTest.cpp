// The transmission form's outcome: without work it succeeds at once; a
// failure reaches the result method only when the form does not show the
// error itself, with the request's error text.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "framework/base/Exceptions.h"
#include "framework/online/HttpThreads.h"
#include "game/services/HttpForm.h"

using namespace ardel;
using ardel::game::HttpForm;

namespace {

// Runs the form's worker to its end and its closing update.
void RunForm(HttpForm& form) {
  form.Init();
  for (int32_t i = 0; i < 5000 && form.ThreadState() == HttpForm::THSTATE_RUN; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  form.Update();
}

TEST(HttpFormTest, TheOutcomeReachesTheResultMethodAsTheFormIsSet) {
  struct Case {
    const char* name;
    bool work, fails, processError;
    int32_t calls;
    bool succeed;
  } cases[] = {
      {"no work: success at once", false, false, true, 1, true},
      {"work that succeeds", true, false, true, 1, true},
      {"a failure the form shows itself", true, true, true, 0, false},
      {"a failure the caller handles", true, true, false, 1, false},
  };
  for (const Case& c : cases) {
    int32_t calls = 0;
    bool succeed = false;
    String error;
    HttpForm::HttpMethod work;
    if (c.work) {
      work = [&c](HttpForm&, HttpForm::ResultData& data) {
        data.Add(u"n", 5);
        if (c.fails) {
          // A request to a closed port: its error text is the form's.
          stage::io::Http::Connect(u"https://127.0.0.1:1/none", ByteArray(), false);
          throw IOException("not reached");
        }
      };
    }
    HttpForm form(work, [&](HttpForm&, HttpForm::ResultData& data) {
      ++calls;
      succeed = data.Succeed;
      error = data.Error;
    });
    form.ProcessError = c.processError;
    RunForm(form);
    EXPECT_EQ(calls, c.calls) << c.name;
    EXPECT_EQ(succeed, c.succeed) << c.name;
    if (c.fails && calls) {
      EXPECT_FALSE(error.IsNullOrEmpty()) << c.name << ": the request's error text";
    }
    EXPECT_EQ(form.ThreadState(), HttpForm::THSTATE_NONE) << c.name;
  }
}

}  // namespace
