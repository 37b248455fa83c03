// The purchase restore form waits for the store's restore flow on its worker
// and closes once the flow has answered, with the flow's message.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/services/RestoreForm.h"

using namespace ardel;
using ardel::game::RestoreForm;

namespace {

TEST(RestoreFormTest, TheFormClosesOnceTheFlowHasAnswered) {
  struct Case {
    const char* name;
    bool flow;
    int32_t answer;
    const char16_t* message;
    int32_t result;
  } cases[] = {
      {"restored, with a message", true, 1, u"復元しました", 1},
      {"failed, without a message", true, 0, u"", 0},
      {"no store: failed", false, 0, u"", 0},
  };
  for (const Case& c : cases) {
    if (c.flow)
      RestoreForm::restoreFlow_ = [&c](String& message) {
        message = c.message;
        return c.answer;
      };
    else
      RestoreForm::restoreFlow_ = nullptr;
    RestoreForm form(nullptr);
    form.Init();
    for (int32_t i = 0; i < 5000 && form.RestoreResult() == -1; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    form.Update();
    EXPECT_TRUE(form.Finished()) << c.name;
    EXPECT_EQ(form.RestoreResult(), c.result) << c.name;
    EXPECT_EQ(form.Message().OrEmpty(), std::u16string(c.message)) << c.name;
  }
  RestoreForm::restoreFlow_ = nullptr;
}

}  // namespace
