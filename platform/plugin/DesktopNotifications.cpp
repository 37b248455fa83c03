// Notifications through the freedesktop notification service.
#include "platform/plugin/DesktopNotifications.h"

#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "framework/io/runtime/Log.h"

namespace ardel::platform {

namespace {

// How long a call to the service may take before it counts as failed.
constexpr int kReplyMillis = 2000;

// Milliseconds since the epoch by the system clock. Send and Wait both measure with it, and
// offset_ leads from it to the caller's clock.
int64_t SystemMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// The order matters. stop_ is set under the lock so that the waiter cannot miss it between its
// test and its wait; the join comes after the lock is let go, because Wait needs it to leave; the
// bus is closed last, because the waiter may still be in Show.
DesktopNotifications::~DesktopNotifications() {
  {
    std::lock_guard<std::mutex> g(lock_);
    stop_ = true;
  }
  changed_.notify_all();
  if (waiter_.joinable()) waiter_.join();
  if (bus_) {
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
  }
}

// Logs the first failure only, whatever its cause, so a desktop without the service does not fill
// the log.
void DesktopNotifications::Unavailable(const std::string& why) {
  if (warned_) return;
  warned_ = true;
  stage::util::Log::Print(String::FromUtf8("[Notification] not shown: " + why));
}

// Tries once and remembers a failure as well, so later calls return null at once. Send, Wait and
// Cancel reach it with lock_ held, which guards bus_ and busTried_.
DBusConnection* DesktopNotifications::Bus() {
  if (busTried_) return bus_;
  busTried_ = true;
  // The session's bus as the session names it; without a name, the usual
  // socket in the user's runtime folder. Nothing is started to find one.
  std::string address;
  if (const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS"); named && *named) {
    address = named;
  } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    std::error_code missing;
    const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
    if (std::filesystem::exists(socket, missing)) address = "unix:path=" + socket.string();
  }
  if (address.empty()) {
    Unavailable("no session bus");
    return nullptr;
  }
  DBusError error;
  dbus_error_init(&error);
  // A private connection: closing it is this object's own business.
  DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
  // The bus takes no other message before the registration. A private connection has to be closed
  // before its last reference is dropped.
  if (bus && !dbus_bus_register(bus, &error)) {
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    bus = nullptr;
  }
  if (!bus) {
    Unavailable(std::string("the session bus is not reachable (") + (dbus_error_is_set(&error) ? error.message : "") +
                ")");
    dbus_error_free(&error);
    return nullptr;
  }
  // A lost session bus must not end the program.
  dbus_connection_set_exit_on_disconnect(bus, false);
  bus_ = bus;
  return bus_;
}

// Returns the service's id, or 0 when nothing was shown; the callers keep only other ids. It
// blocks for the reply with lock_ held, so the other methods may wait up to kReplyMillis for it.
uint32_t DesktopNotifications::Show(const std::string& text) {
  DBusConnection* bus = Bus();
  if (!bus) return 0;
  DBusMessage* call = dbus_message_new_method_call(SERVICE, PATH, SERVICE, "Notify");
  if (!call) return 0;
  const char* app = APP_NAME;
  const char* icon = "";
  const char* summary = APP_NAME;
  const char* body = text.c_str();
  const dbus_uint32_t replaces = 0;
  const dbus_int32_t expire = -1;
  DBusMessageIter args, actions, hints;
  dbus_message_iter_init_append(call, &args);
  // The order of the appends is the method's signature, susssasa{sv}i. The first failure skips the
  // rest, and the half-built message is dropped below.
  bool built = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
               dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
               dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
               dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
               dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
  // No actions and no hints, yet both arrays must be opened and closed for their types to be part
  // of the signature.
  built = built && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
          dbus_message_iter_close_container(&args, &actions);
  built = built && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
          dbus_message_iter_close_container(&args, &hints);
  built = built && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
  if (!built) {
    dbus_message_unref(call);
    return 0;
  }
  DBusError error;
  dbus_error_init(&error);
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kReplyMillis, &error);
  dbus_message_unref(call);
  if (!reply) {
    Unavailable(std::string("the notification service did not answer (") +
                (dbus_error_is_set(&error) ? error.message : "") + ")");
    dbus_error_free(&error);
    return 0;
  }
  dbus_uint32_t id = 0;
  if (!dbus_message_get_args(reply, &error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
    dbus_error_free(&error);
    id = 0;
  }
  dbus_message_unref(reply);
  return id;
}

void DesktopNotifications::Close(uint32_t id) {
  DBusConnection* bus = Bus();
  if (!bus || id == 0) return;
  DBusMessage* call = dbus_message_new_method_call(SERVICE, PATH, SERVICE, "CloseNotification");
  if (!call) return;
  const dbus_uint32_t which = id;
  if (dbus_message_append_args(call, DBUS_TYPE_UINT32, &which, DBUS_TYPE_INVALID)) {
    // No reply is asked for. Sending only queues the message, and no main loop runs here to write
    // it out, hence the flush.
    dbus_connection_send(bus, call, nullptr);
    dbus_connection_flush(bus);
  }
  dbus_message_unref(call);
}

void DesktopNotifications::Send(int64_t moment, int64_t now, const String& text) {
  const std::string body = text.IsNull() ? std::string() : text.ToUtf8();
  std::unique_lock<std::mutex> g(lock_);
  // Already due: shown on the calling thread, without the waiter.
  if (moment <= now) {
    if (const uint32_t id = Show(body)) shown_.push_back(id);
    return;
  }
  // With `now` 5000000 and a system clock at 4000000 the offset is 1000000, which Wait adds to
  // compare with `moment`. The latest Send sets it for all that are pending.
  offset_ = now - SystemMillis();
  pending_.push_back({moment, body});
  // Started once, at the first notification for later. The new thread waits for the lock until it
  // is let go below.
  if (!waiter_.joinable()) waiter_ = std::thread([this] { Wait(); });
  g.unlock();
  // The new entry may be due before the one the waiter sleeps for.
  changed_.notify_all();
}

void DesktopNotifications::Wait() {
  std::unique_lock<std::mutex> g(lock_);
  while (!stop_) {
    if (pending_.empty()) {
      changed_.wait(g);
      continue;
    }
    auto first = std::min_element(pending_.begin(), pending_.end(),
                                  [](const Pending& a, const Pending& b) { return a.moment < b.moment; });
    const int64_t now = SystemMillis() + offset_;
    if (first->moment > now) {
      // Sleeps a minute at most, so a changed system clock is noticed: with 150 seconds left it
      // waits 60, 60 and 30. Every wake-up starts the loop again, so an early one does no harm.
      changed_.wait_for(g, std::chrono::milliseconds(std::min<int64_t>(first->moment - now, 60000)));
      continue;
    }
    // Copied first, since erasing the entry ends `first`.
    const std::string text = first->text;
    pending_.erase(first);
    if (const uint32_t id = Show(text)) shown_.push_back(id);
  }
}

void DesktopNotifications::Cancel(bool shown, bool waiting) {
  std::lock_guard<std::mutex> g(lock_);
  if (waiting) pending_.clear();
  if (shown) {
    for (uint32_t id : shown_) Close(id);
    shown_.clear();
  }
  // Wakes the waiter to look at the list again; an emptied one lets it sleep without a time limit.
  changed_.notify_all();
}

// A copy, taken under the lock. An id stays in the list until Cancel, even if the user has closed
// the notification.
std::vector<uint32_t> DesktopNotifications::Shown() const {
  std::lock_guard<std::mutex> g(lock_);
  return shown_;
}

size_t DesktopNotifications::Waiting() const {
  std::lock_guard<std::mutex> g(lock_);
  return pending_.size();
}

}  // namespace ardel::platform
