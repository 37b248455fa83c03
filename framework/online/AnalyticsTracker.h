// Page-view analytics over the Measurement Protocol, version 1: each page
// view becomes one hit, a complete request address queued in memory and
// mirrored into the host's preference store (so that unsent hits outlive a
// restart), sent oldest first by one sender thread. Nothing is read back
// from the collector. All state is static.
//
// Decisions of this implementation:
// - The collector's base address is the setting Config::ANALYTICS_COLLECTOR
//   (hits go to its "collect" script) and the portal the hits name is
//   Config::ANALYTICS_PORTAL. The shell sets analytics up only when a
//   collector is set, and this build sets none, so the program sends nothing.
// - The queue keeps at most MAX_QUEUED_HITS hits: with the collector down a
//   new hit pushes out the oldest, so the stored queue stays bounded.
// - The install referrer comes from `installReferrer_` (none off the device).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "framework/online/HttpTransport.h"

namespace ardel::stage::analytics {

enum class HitType : int32_t { PageView = 0, ScreenView, Event, Transaction, Item, Social, Exception, Timing };

// One queued hit.
struct AnalyticsData {
  String Url;
  int32_t Retry = 0;
  int64_t Date = 0;
};

class AnalyticsTracker {
 public:
  AnalyticsTracker() = delete;

  static constexpr std::array<const char16_t*, 8> HIT_TYPES{u"pageview", u"screenview", u"event",     u"transaction",
                                                            u"item",     u"social",     u"exception", u"timing"};
  static constexpr const char16_t* ANALYTICS_KEY = u"_AnalyticsTracker";
  // The property of the install hit, of the game's page views and of
  // language-pack choices.
  static constexpr const char16_t* PROPERTY_INSTALL = u"UA-61094352-1";
  static constexpr const char16_t* PROPERTY_GAME = u"QT-85532917-0";
  static constexpr const char16_t* PROPERTY_LANGUAGE = u"UA-61094352-18";
  static constexpr size_t MAX_QUEUED_HITS = 500;

  // Restores the stored queue, or on the first start queues the install
  // hit; then dispatches. Once a process.
  static void Setup();
  // Queues one page view of property `id` at the path made of `p` (under the
  // package name with `packageName`) and saves the queue. Nothing before
  // Setup.
  static void TrackPageView(bool packageName, const String& id, const std::vector<String>& p);
  // Starts the sender when there is something to send and none runs.
  static void DispatchPageView();

  // A new random GUID, 8-4-4-4-12 lower-case hexadecimal digits.
  static String MakeClientId();
  // Every character but A-Z a-z 0-9 - . _ ~ as percent-encoded UTF-8.
  static String Encode(const String& url);
  // The package name after its last ".".
  static String GetApplicationName();
  // The page path of a hit.
  static String PagePath(bool packageName, const std::vector<String>& p);
  // The stored form of a queue, and the queue it restores (a malformed line
  // ends the reading: `ok` false, the hits before it kept).
  static String Stored(const std::vector<AnalyticsData>& queue);
  static std::vector<AnalyticsData> Restored(const String& stored, bool& ok);

  static bool IsSetup();
  // A copy of the queue.
  static std::vector<AnalyticsData> Queue();
  static bool IsSending();
  // Waits for a running sender to end.
  static void WaitForSender();
  // Back to not set up, with an empty queue (the sender waited for).
  static void ResetForTesting();

  // The install referrer (empty for none).
  static inline std::function<String()> installReferrer_;
  // The transport hits go over (libcurl when none).
  static void SetTransport(std::shared_ptr<system::HttpTransport> transport);

 private:
  static void Save();
  static void Run();
};

}  // namespace ardel::stage::analytics
