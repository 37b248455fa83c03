// A pushed-input run with our online service on loopback: the service is
// started in a folder beside the run's data folder and given to the game by
// ARDEL_SERVICE_URL before the case, and stopped, its folder removed and the
// online facade's transport let go after it. A case may stop the service
// itself (`service_` then empty).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "framework/online/HttpThreads.h"
#include "tests/program/PushedInput.h"
#include "tests/support/standin/ServedService.h"

namespace ardel::testing::pushed {

class ServedServiceTest : public PushedInputTest {
 protected:
  void SetUp() override {
    PushedInputTest::SetUp();
    serviceDir_ = folder_.string() + "-service";
    service_.emplace(serviceDir_);
    setenv("ARDEL_SERVICE_URL", service_->Url("/island/").c_str(), 1);
    ASSERT_EQ(service_->Get("/island/collect"), "GIF89a") << "the service answers";
  }
  void TearDown() override {
    unsetenv("ARDEL_SERVICE_URL");
    stage::io::Http::SetTransport(nullptr);
    if (service_) {
      EXPECT_EQ(service_->Stop(SIGTERM), 0);
    }
    fs::remove_all(serviceDir_);
    PushedInputTest::TearDown();
  }

  fs::path serviceDir_;
  std::optional<online_test::ServedService> service_;
};

}  // namespace ardel::testing::pushed
