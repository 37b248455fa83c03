// Fixed-offset zones with the plugin bridge's offsets.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JTimeZone.h"
#include "framework/base/services/JavaPluginServices.h"

namespace j_time_zone_test {

using namespace ardel;
using ardel::java::util::JTimeZone;
using ardel::stage::native::JavaPluginServices;

namespace {

constexpr int32_t HOUR_MS = 3600 * 1000;

// A plugin with its own zone table; every GetUtcOffset call is counted.
struct FakePlugin : JavaPluginServices {
  std::map<String, int32_t> offsets;
  String defaultZone = u"Europe/London";
  std::atomic<int> calls{0};
  String GetDefaultTimeZone() override { return defaultZone; }
  // An unlisted identifier gives 0, the same answer as a real zone at UTC, so callers cannot tell
  // the two apart by the offset.
  int32_t GetUtcOffset(const String& id) override {
    ++calls;
    auto it = offsets.find(id);
    return it == offsets.end() ? 0 : it->second;
  }
};

class JTimeZoneTest : public ::testing::Test {
 protected:
  // The default for each test; what was installed before comes back after.
  ScopedService<JavaPluginServices> pluginScope_;
  std::shared_ptr<FakePlugin> Fake() {
    auto fake = std::make_shared<FakePlugin>();
    // Installed for the code under test and also returned, so a test can change the offsets
    // between calls and read the call count.
    Service<JavaPluginServices>::Install(fake);
    return fake;
  }
};

}  // namespace

TEST_F(JTimeZoneTest, OffDeviceOffsetsComeFromTheBuiltInTable) {
  auto tokyo = JTimeZone::GetTimeZone(u"Asia/Tokyo");
  ASSERT_TRUE(tokyo);
  EXPECT_EQ(tokyo->GetID(), u"Asia/Tokyo");
  EXPECT_EQ(tokyo->ToString(), u"Asia/Tokyo");
  // Offsets are in milliseconds: nine hours are 32,400,000.
  EXPECT_EQ(tokyo->UtcOffset(), 9 * HOUR_MS);
  EXPECT_EQ(tokyo->GetTimeZoneInfo().Id(), u"Asia/Tokyo");
  EXPECT_EQ(tokyo->GetTimeZoneInfo().DisplayName(), u"Asia/Tokyo");
  EXPECT_EQ(tokyo->GetTimeZoneInfo().StandardName(), u"Asia/Tokyo");
  EXPECT_EQ(tokyo->GetTimeZoneInfo().BaseUtcOffset(), 9 * HOUR_MS);

  // The standard offset only: New York in summer is still -05:00.
  EXPECT_EQ(JTimeZone(u"America/New_York").UtcOffset(), -5 * HOUR_MS);
  // Offsets need not be whole hours: 18,000,000 + 1,800,000 = 19,800,000 ms.
  EXPECT_EQ(JTimeZone(u"Asia/Kolkata").UtcOffset(), 5 * HOUR_MS + 30 * 60 * 1000);

  // An identifier the plugin does not know is a zone of offset 0, not absent.
  auto unknown = JTimeZone::GetTimeZone(u"Mars/Olympus_Mons");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->UtcOffset(), 0);
  EXPECT_EQ(unknown->GetID(), u"Mars/Olympus_Mons");

  EXPECT_EQ(JTimeZone::GetDefault()->GetID(), u"Asia/Tokyo");
}

TEST_F(JTimeZoneTest, OffsetsThatNoZoneCanHaveFail) {
  auto fake = Fake();
  // The entries probe two rules. An offset must be whole minutes, which 32,430,000 ms is not, and
  // must lie within 14 hours either way, both ends included. Breaking the first gives
  // ArgumentException, the second ArgumentOutOfRangeException.
  fake->offsets = {{u"Seconds", 9 * HOUR_MS + 30 * 1000},
                   {u"East15", 15 * HOUR_MS},
                   {u"West15", -15 * HOUR_MS},
                   {u"East14", 14 * HOUR_MS},
                   {u"West14", -14 * HOUR_MS},
                   {u"Nepal", 5 * HOUR_MS + 45 * 60 * 1000}};
  EXPECT_THROW(JTimeZone(u"Seconds"), ArgumentException);
  EXPECT_THROW(JTimeZone(u"East15"), ArgumentOutOfRangeException);
  EXPECT_THROW(JTimeZone(u"West15"), ArgumentOutOfRangeException);
  // The factory turns the constructor's failure into a null pointer, so its callers must test the
  // result instead of catching.
  EXPECT_EQ(JTimeZone::GetTimeZone(u"Seconds"), nullptr);
  EXPECT_EQ(JTimeZone::GetTimeZone(u"East15"), nullptr);
  EXPECT_EQ(JTimeZone(u"East14").UtcOffset(), 14 * HOUR_MS);
  EXPECT_EQ(JTimeZone(u"West14").UtcOffset(), -14 * HOUR_MS);
  EXPECT_EQ(JTimeZone(u"Nepal").UtcOffset(), 5 * HOUR_MS + 45 * 60 * 1000);

  // An absent identifier is refused before the plugin is asked.
  int before = fake->calls;
  // The braces matter: with parentheses this statement would declare a function named String
  // instead of building a zone.
  EXPECT_THROW(JTimeZone{String()}, ArgumentNullException);
  EXPECT_EQ(JTimeZone::GetTimeZone(String()), nullptr);
  EXPECT_EQ(fake->calls, before);

  // The default zone passes the failure on.
  fake->defaultZone = u"East15";
  // Unlike GetTimeZone, GetDefault does not turn the failure into null, so a bad default zone
  // reaches the caller as an exception.
  EXPECT_THROW(JTimeZone::GetDefault(), ArgumentOutOfRangeException);
}

TEST_F(JTimeZoneTest, DefaultAndCloneAskThePluginAgain) {
  auto fake = Fake();
  fake->offsets = {{u"Europe/London", 0}, {u"Pacific/Island", 10 * HOUR_MS}};
  auto london = JTimeZone::GetDefault();
  EXPECT_EQ(london->GetID(), u"Europe/London");
  EXPECT_EQ(london->UtcOffset(), 0);

  auto zone = JTimeZone::GetTimeZone(u"Pacific/Island");
  // Must come after the zone is made and before it is cloned. A zone keeps the offset it read when
  // built, so the original stays at 10 hours, while the clone looks the identifier up again and
  // gets 11.
  fake->offsets[u"Pacific/Island"] = 11 * HOUR_MS;
  auto clone = zone->Clone();
  // Clone gives a separate object with the same identifier, but its offset can differ from its
  // source if the plugin's answer has changed.
  EXPECT_NE(clone.get(), zone.get());
  EXPECT_EQ(clone->GetID(), u"Pacific/Island");
  EXPECT_EQ(clone->UtcOffset(), 11 * HOUR_MS);
  EXPECT_EQ(zone->UtcOffset(), 10 * HOUR_MS);
}

}  // namespace j_time_zone_test
