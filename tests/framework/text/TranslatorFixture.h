// A translator test's host (frame counter, input device, game-pad glyphs,
// recorded dialogs and page views) and the reset of the translator's state.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/text/Language.h"
#include "framework/text/TranslatorServices.h"
#include "framework/text/services/LanguageHostServices.h"

namespace ardel::stage::util {

// Time stands still unless a test moves the frame itself, which makes cache ages exact: 19 frames
// added and an entry stays, 20 added and it goes.
class FakeTranslatorHost : public LanguageHostServices {
 public:
  int32_t TotalFrames() override { return frame; }
  InputDevices LastInputDevice() override { return device; }
  bool JoystickShown() override { return joystick; }
  void TrackPageView(int32_t kind, const String& property, const std::vector<String>& path) override {
    (void)kind, (void)property;
    pageViews.push_back(path);
  }
  java::util::JLocale DefaultLocale() override { return locale; }

  int32_t frame = 1000;
  InputDevices device = InputDevices::Touch;
  bool joystick = false;
  java::util::JLocale locale{u"ja", u"JP"};
  std::vector<std::vector<String>> pageViews;
};

// Dialogs shown, recorded; each answers OK at once.
class RecordingDialogs : public ui::DialogServices {
 public:
  // Returns at once instead of waiting for a user, so code that asks a question can run through
  // within a test.
  int32_t ShowNative(const ui::Dialog& dialog, const String& buttons) override {
    (void)buttons;
    shown.push_back({dialog.Type(), dialog.Title(), dialog.Text()});
    return ui::Dialog::BUTTON_OK;
  }
  struct Shown {
    int32_t type;
    String title;
    String message;
  };
  std::vector<Shown> shown;
};

class TranslatorTest : public ::testing::Test {
 protected:
  // The settings and the language state go back to their defaults before the services go in, so a
  // test doesn't depend on what ran before it.
  void SetUp() override {
    Config::ResetToDefaults();
    Config::PRINT = false;
    Language::ResetState();
    host = std::make_shared<FakeTranslatorHost>();
    Service<LanguageHostServices>::Install(host);
    TranslatorServices::Install();
    dialogs = std::make_shared<RecordingDialogs>();
    Service<ui::DialogServices>::Install(dialogs);
  }
  // Installing null takes the fakes out of the global service slots; otherwise a later test could
  // still reach this test's host and dialogs.
  void TearDown() override {
    Language::ResetState();
    Service<LanguageServices>::Install(nullptr);
    Service<LanguageHostServices>::Install(nullptr);
    Service<ui::DialogServices>::Install(nullptr);
    Config::ResetToDefaults();
  }
  // An English base language.
  void English() { Language::priorityLanguage_ = 1; }

  // The fixture shares ownership with the service slot, so a test can change the frame or the
  // device after installation and the translator sees it.
  std::shared_ptr<FakeTranslatorHost> host;
  std::shared_ptr<RecordingDialogs> dialogs;
};

}  // namespace ardel::stage::util
