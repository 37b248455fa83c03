// The editor's dialog tool: started without a shell, its answers read from
// its standard output.
#include "framework/plugin/util/Dialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/Exceptions.h"
#include "framework/base/JString.h"
#include "framework/io/runtime/Config.h"
#include "framework/plugin/PluginBase.h"
#include "framework/plugin/services/EditorWindowServices.h"

// Runs an external dialog program as a child process and turns what it prints into strings.
// ShowStageDialog places the dialog over the game view and, unless the first argument is "web",
// blocks until the program has closed its output and ended. The process is published under lock_,
// so another thread can fetch it and call Kill while the dialog is open. DecodeAnswer splits the
// output at spaces and only then undoes the percent escapes in each piece.
extern char** environ;

namespace ardel::stage::native::util {

namespace {

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Waits for the tool to end and marks it ended; the exit callback follows.
void Reap(const std::shared_ptr<Dialog::Process>& p) {
  int status = 0;
  // A signal can interrupt the wait before the tool has ended, so EINTR starts it again; any other
  // error ends it.
  while (::waitpid(p->Pid(), &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

// Only asks the tool to end. The wait in ShowStageDialog still collects it and sets exited_.
void Dialog::Process::Kill() {
  if (!exited_.load()) ::kill(pid_, SIGTERM);
}

std::shared_ptr<Dialog::Process> Dialog::LastProcess() {
  std::lock_guard<std::mutex> g(lock_);
  return lastProcess_;
}

void Dialog::SetLastProcess(std::shared_ptr<Process> p) {
  std::lock_guard<std::mutex> g(lock_);
  lastProcess_ = std::move(p);
}

// Gives the middle of the window, 80 pixels lower, with fractions cut off: a view at 100, 50 of
// 1280 by 720 gives "740,490".
String Dialog::PositionArgument(float x, float y, float width, float height) {
  const int32_t px = static_cast<int32_t>(x + width * 0.5f);
  const int32_t py = static_cast<int32_t>(y + height * 0.5f + 80.0f);
  return String::FromUtf8(std::to_string(px) + "," + std::to_string(py));
}

String Dialog::PercentDecode(const String& piece) {
  const std::u16string& s = piece.OrEmpty();
  std::string bytes;
  std::u16string plain;
  // Plain text is converted a run at a time, not per char16_t, so that a surrogate pair reaches
  // ToUtf8 whole.
  auto flushPlain = [&] {
    if (!plain.empty()) bytes += String(plain).ToUtf8();
    plain.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    // An escape needs two hex digits after the sign; otherwise the sign stays as text, so "50%" is
    // unchanged.
    if (s[i] == u'%' && i + 2 < s.size() + 0 && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
      flushPlain();
      // Escapes yield bytes, not characters, and UTF-8 is decoded only at the end: %E3%81%82 is
      // three bytes but one character.
      bytes += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
      i += 2;
    } else {
      plain += s[i];
    }
  }
  flushPlain();
  return String::FromUtf8(bytes);
}

Array<String> Dialog::DecodeAnswer(const ByteArray& output) {
  const String text = output.IsNull() ? String::Empty() : java::lang::JString::New(output, u"Shift_JIS");
  // A lone NUL character stands for no answer at all and gives a null array. Empty output is
  // different: it gives an array with one empty string.
  if (text.OrEmpty() == std::u16string(1, u'\0')) return Array<String>();
  std::vector<String> pieces;
  const std::u16string& s = text.OrEmpty();
  size_t start = 0;
  for (;;) {
    size_t space = s.find(u' ', start);
    std::u16string piece = s.substr(start, space == std::u16string::npos ? std::u16string::npos : space - start);
    while (!piece.empty() && piece.front() == u'"') piece.erase(0, 1);
    while (!piece.empty() && piece.back() == u'"') piece.pop_back();
    // A piece that is just NUL is a null string, kept in place so the later pieces hold their
    // positions.
    if (piece == std::u16string(1, u'\0')) {
      pieces.emplace_back();
    } else {
      // Decoding comes after the split, so "a%20b" stays one piece and becomes "a b".
      pieces.push_back(PercentDecode(String(piece)));
    }
    if (space == std::u16string::npos) break;
    start = space + 1;
  }
  return Array<String>::FromVector(pieces);
}

Array<String> Dialog::ShowStageDialog(const std::vector<java::util::Object>& args) {
  return ShowStageDialog(nullptr, args);
}

Array<String> Dialog::ShowStageDialog(OnClosed onClosed, const std::vector<java::util::Object>& args) {
  return PluginBase::OnUi([&]() -> Array<String> {
    if (!Config::STAGE_EDITOR) return Array<String>();
    const std::optional<std::array<float, 4>> rect = Service<EditorWindowServices>::Get()->GameViewRect();
    if (!rect) return Array<String>();
    std::vector<std::string> argv{(std::filesystem::current_path() / TOOL_NAME).string(),
                                  PositionArgument((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]).ToUtf8()};
    String kind;
    for (const java::util::Object& a : args) {
      if (a.IsNull()) continue;
      // The first argument that is not null decides the kind; null arguments are not passed on.
      if (kind.IsNull()) kind = a.ToString();
      argv.push_back(a.ToString().ToUtf8());
    }
    int out[2];
    if (::pipe(out) != 0) throw IOException("the dialog tool's output could not be made");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<char*> cargs;
    // These pointers lead into the strings of argv, which must not change or go away before
    // posix_spawn returns.
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    pid_t pid = 0;
    const int failed = ::posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
    // The parent's copy of the write end is closed right after this; while it stayed open, the
    // read loop would never see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (failed != 0) {
      ::close(out[0]);
      throw IOException("the dialog tool " + argv[0] + " could not start: " + std::strerror(failed));
    }
    auto process = std::make_shared<Process>(pid);
    SetLastProcess(process);
    const bool web = kind == u"web";
    if (web) {
      // The tool goes on; its end is seen (and told) by a thread of its own.
      ::close(out[0]);
      // The thread holds its own reference to the process, and onClosed runs on this thread, not
      // on the UI thread.
      std::thread([process, onClosed] {
        Reap(process);
        process->exited_.store(true);
        if (onClosed) onClosed();
      }).detach();
      return Array<String>();
    }
    std::vector<uint8_t> bytes;
    char buf[4096];
    for (;;) {
      const ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n > 0) {
        bytes.insert(bytes.end(), buf, buf + n);
      } else if (n == 0 || errno != EINTR) {
        break;
      }
    }
    ::close(out[0]);
    // Waiting comes after reading: a tool blocked on a full pipe could not end, and both sides
    // would wait forever.
    Reap(process);
    process->exited_.store(true);
    // Forgotten before the callback, which therefore no longer finds this process through
    // LastProcess. A web dialog stays there until another call replaces it.
    SetLastProcess(nullptr);
    if (onClosed) onClosed();
    return DecodeAnswer(ByteArray::FromVector(bytes));
  });
}

}  // namespace ardel::stage::native::util
