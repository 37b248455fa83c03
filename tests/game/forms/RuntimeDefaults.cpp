// Every test of the screens starts from the settings of the running program:
// the form-editor set-up has run, and its screen-wide switches hold their
// configured values whatever an earlier test changed. Without this a test
// that sets a switch before building its first screen sees the set-up
// overwrite it when it runs alone, but not after other tests.
#include <gtest/gtest.h>

#include <string>

#include "game/forms/widgets/FormEditorInitialize.h"

namespace {

class RuntimeDefaults : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& info) override {
    // The tests of a fresh run's first screens do without it.
    if (std::string(info.test_suite_name()) == "FreshRunTest") return;
    ardel::RuDoviRediro::FormEditorInitialize::Init();
    ardel::RuDoviRediro::FormEditorInitialize::InitConfig();
  }
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new RuntimeDefaults);
  return true;
}();

}  // namespace
