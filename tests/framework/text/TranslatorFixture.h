// A translator test's host (frame counter, input device, game-pad glyphs,
// recorded dialogs and page views) and the reset of the translator's state.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/io/runtime/Config.h"
#include "framework/text/Language.h"
#include "framework/text/Translator.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/services/TranslatorHost.h"

namespace ardel::stage::util {

class FakeTranslatorHost : public TranslatorHost {
 public:
  int32_t TotalFrames() override { return frame; }
  InputDevices LastInputDevice() override { return device; }
  bool JoystickShown() override { return joystick; }
  void ShowDialog(int32_t type, const String& title, const String& message) override {
    dialogs.push_back({type, title, message});
  }
  void TrackPageView(int32_t kind, const String& property, const std::vector<String>& path) override {
    (void)kind, (void)property;
    pageViews.push_back(path);
  }
  java::util::JLocale DefaultLocale() override { return locale; }

  struct Shown {
    int32_t type;
    String title;
    String message;
  };
  int32_t frame = 1000;
  InputDevices device = InputDevices::Touch;
  bool joystick = false;
  java::util::JLocale locale{u"ja", u"JP"};
  std::vector<Shown> dialogs;
  std::vector<std::vector<String>> pageViews;
};

class TranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    Translator::ResetState();
    host = std::make_shared<FakeTranslatorHost>();
    TranslatorHost::Install(host);
    TranslatorServices::Install();
  }
  void TearDown() override {
    Translator::ResetState();
    Language::Install(nullptr);
    TranslatorHost::Install(nullptr);
    Config::ResetToDefaults();
  }
  // An English base language.
  void English() { Translator::priorityLanguage_ = 1; }

  std::shared_ptr<FakeTranslatorHost> host;
};

}  // namespace ardel::stage::util
