#include "framework/base/JThread.h"

#include <chrono>
#include <condition_variable>
#include <system_error>
#include <utility>

#include "framework/base/Exceptions.h"

namespace ardel::java::lang {

// One platform thread, shared by every JThread that wraps it. `status` and
// `interrupted` change under the sleep lock, so that a change can wake the
// threads waiting on the sleep condition.
struct JThread::State {
  std::atomic<Status> status{Status::NotStarted};
  std::atomic<std::thread::id> id{};
  std::atomic<Level> level{Level::Normal};
  bool interrupted = false;  // under the sleep lock
  bool foreign = false;      // a thread that is not the body of a JThread
  std::function<void()> body;

  std::mutex threadLock;  // guards `thread`
  std::thread thread;

  ~State() {
    if (thread.joinable()) thread.detach();
  }
};

namespace {

// Every Sleep, Join and state change meets here. One lock for all threads is
// plenty for the handful of workers the system runs.
std::mutex& SleepLock() {
  static std::mutex* m = new std::mutex;  // lives until the process ends
  return *m;
}
std::condition_variable& SleepCondition() {
  static std::condition_variable* c = new std::condition_variable;
  return *c;
}

// The state of the calling thread. For a thread that is not a JThread's body
// it is made on first need and marked finished when the thread exits.
struct CallingThread {
  std::shared_ptr<JThread::State> state;
  ~CallingThread();
};
thread_local CallingThread tlsCalling;

using Status = JThread::Status;

void SetStatus(JThread::State& st, Status status) {
  std::lock_guard<std::mutex> lk(SleepLock());
  st.status = status;
  SleepCondition().notify_all();
}

[[noreturn]] void ThrowInterrupted() {
  throw ThreadInterruptedException("Thread was interrupted from a waiting state.");
}

// Blocks the calling thread (state `st`) until `done` holds, the deadline (if
// any) passes, or the thread is interrupted. A pending interrupt is consumed
// and raised. Returns with the status back at running.
template <class Done>
void Block(JThread::State& st, int32_t millis, Done done) {
  std::unique_lock<std::mutex> lk(SleepLock());
  if (st.interrupted) {
    st.interrupted = false;
    ThrowInterrupted();
  }
  Status prev = st.status.load();
  st.status = Status::Blocked;
  auto wake = [&] { return st.interrupted || done(); };
  if (millis < 0) {
    SleepCondition().wait(lk, wake);
  } else {
    SleepCondition().wait_until(lk, std::chrono::steady_clock::now() + std::chrono::milliseconds(millis), wake);
  }
  st.status = prev;
  if (st.interrupted) {
    st.interrupted = false;
    ThrowInterrupted();
  }
}

}  // namespace

CallingThread::~CallingThread() {
  if (state && state->foreign) SetStatus(*state, Status::Finished);
}

JThread::JThread(std::shared_ptr<JRunnable> target) {
  if (!target) throw ArgumentNullException("target");
  thread_ = std::make_shared<State>();
  thread_->body = [target = std::move(target)] { target->Run(); };
}

JThread::JThread(std::function<void()> start) {
  if (!start) throw ArgumentNullException("start");
  thread_ = std::make_shared<State>();
  thread_->body = std::move(start);
}

// The platform thread keeps running; its handle is detached when the last
// reference to it goes.
JThread::~JThread() = default;

std::shared_ptr<JThread::State> JThread::CallingState() {
  if (!tlsCalling.state) {
    auto st = std::make_shared<State>();
    st->foreign = true;
    st->id = std::this_thread::get_id();
    st->status = Status::Running;
    tlsCalling.state = std::move(st);
  }
  return tlsCalling.state;
}

void JThread::Body(std::shared_ptr<State> st) {
  st->id = std::this_thread::get_id();
  tlsCalling.state = st;
  try {
    st->body();
  } catch (const ThreadAbortSignal&) {
    // The thread's work has unwound after termination: the thread ends here.
  }
  st->body = nullptr;
  SetStatus(*st, Status::Finished);
  tlsCalling.state.reset();
}

void JThread::Start() {
  if (!thread_) return;
  State& st = *thread_;
  std::lock_guard<std::mutex> g(st.threadLock);
  Status expected = Status::NotStarted;
  if (!st.status.compare_exchange_strong(expected, Status::Running)) {
    throw ThreadStateException("Thread is running or terminated; it cannot restart.");
  }
  try {
    st.thread = std::thread(&JThread::Body, thread_);
  } catch (const std::system_error& e) {
    st.status = Status::NotStarted;
    throw InvalidOperationException(std::string("The thread could not be started: ") + e.what());
  }
  st.id = st.thread.get_id();
}

void JThread::Interrupt() {
  if (!thread_) return;
  std::lock_guard<std::mutex> lk(SleepLock());
  thread_->interrupted = true;
  SleepCondition().notify_all();
}

void JThread::Join() {
  if (!thread_) return;
  State& st = *thread_;
  if (st.status == Status::NotStarted) throw ThreadStateException("Thread has not been started.");
  std::shared_ptr<State> me = CallingState();
  if (me.get() == &st) throw ThreadStateException("A thread cannot join itself.");
  if (st.status != Status::Finished) {
    Block(*me, -1, [&] { return st.status == Status::Finished; });
  }
  std::lock_guard<std::mutex> g(st.threadLock);
  if (st.thread.joinable()) st.thread.join();
}

JThread::Waiting::Waiting() : state_(CallingState()) {
  std::lock_guard<std::mutex> lk(SleepLock());
  previous_ = state_->status.load();
  state_->status = Status::Blocked;
}

JThread::Waiting::~Waiting() {
  std::lock_guard<std::mutex> lk(SleepLock());
  state_->status = previous_;
}

void JThread::SetPriority(int32_t newPriority) {
  priority_ = newPriority;
  if (!thread_) return;
  switch (newPriority) {
    case NORM_PRIORITY:
      thread_->level = Level::Normal;
      break;
    case MAX_PRIORITY:
      thread_->level = Level::Highest;
      break;
    case MIN_PRIORITY:
      thread_->level = Level::Lowest;
      break;
    default:
      break;
  }
}

void JThread::Sleep(int64_t millis) {
  // The low 32 bits, read as a signed count.
  int32_t ms = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(millis)));
  if (ms < -1) {
    throw ArgumentOutOfRangeException(
        "Number must be either non-negative and less than or equal to Int32.MaxValue or -1.");
  }
  std::shared_ptr<State> me = CallingState();
  if (ms == 0) {
    Block(*me, 0, [] { return true; });
    std::this_thread::yield();
  } else {
    Block(*me, ms, [] { return abort_.load(); });
  }
  if (abort_.load()) throw ThreadAbortSignal();
}

void JThread::Yield() {
  std::shared_ptr<State> me = CallingState();
  Block(*me, 0, [] { return true; });
  std::this_thread::yield();
}

void JThread::SetAbort() {
  std::lock_guard<std::mutex> lk(SleepLock());
  abort_ = true;
  SleepCondition().notify_all();
}

JThread::ThreadRegistry& JThread::Registry() {
  static ThreadRegistry* r = new ThreadRegistry;  // lives until the process ends
  return *r;
}

std::shared_ptr<JThread> JThread::CurrentThread() {
  std::shared_ptr<State> me = CallingState();
  ThreadRegistry& reg = Registry();
  std::lock_guard<std::mutex> g(reg.lock_);
  auto& buf = reg.threadBuffer_;
  for (const auto& entry : buf) {
    if (entry->thread_ == me) return entry;
  }
  if (buf.size() >= 7) {
    for (std::size_t i = buf.size(); i-- > 0;) {
      if (StatusOf(*buf[i]) != Status::Running) buf.erase(buf.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  auto entry = std::make_shared<JThread>(PrivateTag{}, me);
  buf.push_back(entry);
  return entry;
}

bool JThread::IsCurrentThread(const JThread& thread) { return thread.thread_ && thread.thread_ == tlsCalling.state; }

bool JThread::IsCurrentThread(const std::shared_ptr<JThread>& thread) { return thread && IsCurrentThread(*thread); }

bool JThread::Equals(std::thread::id id) const noexcept {
  return thread_ && thread_->status != Status::NotStarted && thread_->id.load() == id;
}

int32_t JThread::GetHashCode() const noexcept {
  auto p = reinterpret_cast<std::uintptr_t>(this);
  return static_cast<int32_t>(p ^ (p >> 32));
}

JThread::Status JThread::StatusOf(const JThread& t) noexcept {
  return t.thread_ ? t.thread_->status.load() : Status::NotStarted;
}

JThread::Level JThread::LevelOf(const JThread& t) noexcept {
  return t.thread_ ? t.thread_->level.load() : Level::Normal;
}

}  // namespace ardel::java::lang
