// Capture by the C library's unwinder; text by libbacktrace (debug
// information of the running program) when the build found it, else the
// C library's symbol names.
#include "framework/base/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <regex>
#include <vector>

#ifdef ARDEL_HAVE_LIBBACKTRACE
// The few entries of GCC's libbacktrace used here (its C interface).
extern "C" {
struct backtrace_state;
typedef void (*backtrace_error_callback)(void* data, const char* msg, int errnum);
typedef int (*backtrace_full_callback)(void* data, uintptr_t pc, const char* filename, int lineno,
                                       const char* function);
typedef void (*backtrace_syminfo_callback)(void* data, uintptr_t pc, const char* symname, uintptr_t symval,
                                           uintptr_t symsize);
backtrace_state* backtrace_create_state(const char* filename, int threaded, backtrace_error_callback error_callback,
                                        void* data);
int backtrace_pcinfo(backtrace_state* state, uintptr_t pc, backtrace_full_callback callback,
                     backtrace_error_callback error_callback, void* data);
int backtrace_syminfo(backtrace_state* state, uintptr_t addr, backtrace_syminfo_callback callback,
                      backtrace_error_callback error_callback, void* data);
}
#endif

namespace ardel {
namespace {

std::string Demangled(const char* name) {
  if (name == nullptr) return std::string();
  if (std::strncmp(name, "_Z", 2) != 0) return name;
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(name);
}

struct Frame {
  std::string function;  // empty when unknown
  std::string file;      // empty when unknown
  int line = 0;
  void* address = nullptr;
};

// A constructor of an exception kind ("ardel::EOFException::EOFException(...)",
// also inherited and base-class constructors).
bool IsExceptionConstructor(const std::string& function) {
  static const std::regex ctor(R"(^(?:.*::)?\w*Exception::\w*Exception(?:\[.*\])?\()");
  return std::regex_search(function, ctor);
}

#ifdef ARDEL_HAVE_LIBBACKTRACE
backtrace_state* State() {
  // Made on first need and kept for the process (it reads the debug
  // information lazily; threaded use is safe).
  static backtrace_state* state = backtrace_create_state(
      nullptr, 1, [](void*, const char*, int) {}, nullptr);
  return state;
}

void Resolve(void* address, std::vector<Frame>& out) {
  const uintptr_t pc = reinterpret_cast<uintptr_t>(address) - 1;  // inside the call, not after it
  struct Sink {
    std::vector<Frame>* out;
    void* address;
    bool any = false;
  } sink{&out, address};
  backtrace_state* state = State();
  if (state != nullptr) {
    backtrace_pcinfo(
        state, pc,
        [](void* data, uintptr_t, const char* file, int line, const char* function) {
          auto* s = static_cast<Sink*>(data);
          if (function == nullptr && file == nullptr) return 0;
          s->out->push_back(Frame{Demangled(function), file ? file : "", line, s->address});
          s->any = true;
          return 0;
        },
        [](void*, const char*, int) {}, &sink);
    // The symbol table names the containing function in full (namespaces,
    // classes, parameters), where the debug information has its short name.
    std::string symbol;
    backtrace_syminfo(
        state, pc,
        [](void* data, uintptr_t, const char* name, uintptr_t, uintptr_t) {
          if (name != nullptr) *static_cast<std::string*>(data) = Demangled(name);
        },
        [](void*, const char*, int) {}, &symbol);
    if (!symbol.empty()) {
      if (sink.any) {
        out.back().function = symbol;
      } else {
        out.push_back(Frame{symbol, "", 0, address});
        sink.any = true;
      }
    }
  }
  if (!sink.any) out.push_back(Frame{"", "", 0, address});
}
#else
void Resolve(void* address, std::vector<Frame>& out) {
  std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(&address, 1), &std::free);
  Frame f{"", "", 0, address};
  if (names) {
    // "binary(symbol+0x12) [0x...]"
    std::string text = names.get()[0];
    const auto open = text.find('(');
    const auto plus = text.find('+', open == std::string::npos ? 0 : open);
    if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
      f.function = Demangled(text.substr(open + 1, plus - open - 1).c_str());
    }
  }
  out.push_back(std::move(f));
}
#endif

}  // namespace

__attribute__((noinline)) StackTrace StackTrace::Capture() noexcept {
  StackTrace trace;
  void* raw[MAX_FRAMES + 1];
  const int n = ::backtrace(raw, MAX_FRAMES + 1);
  for (int i = 1; i < n; ++i) trace.frames_[trace.count_++] = raw[i];  // without Capture itself
  return trace;
}

std::string StackTrace::ToText() const {
  std::vector<Frame> frames;
  for (int32_t i = 0; i < count_; ++i) Resolve(frames_[i], frames);
  std::size_t first = 0;
  // Capture itself may still be there (an instrumented build's unwinder
  // starts a frame further in), then the exception's constructors.
  while (first < frames.size() && (frames[first].function.starts_with("ardel::StackTrace::Capture") ||
                                   IsExceptionConstructor(frames[first].function))) {
    ++first;
  }
  std::string text;
  for (std::size_t i = first; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    text += "   at ";
    if (f.function.empty() && f.file.empty()) {
      char hex[2 + 2 * sizeof(void*) + 1];
      std::snprintf(hex, sizeof hex, "%p", f.address);
      text += hex;
    } else {
      text += f.function.empty() ? std::string("?") : f.function;
      if (!f.file.empty()) text += " in " + f.file + ":" + std::to_string(f.line);
    }
    text += '\n';
  }
  return text;
}

}  // namespace ardel
