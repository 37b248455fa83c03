// Reading the editor's pad mapping and asking the host for its buttons.
#include "framework/app/EditorPad.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/app/services/ControllerHostServices.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/Config.h"

namespace ardel::stage::ui {

namespace {

// Reads a text mapping into String fields and answers button questions from them. Load fetches the
// bytes, Parse splits them into lines and Field finds where each value goes. GetKey turns a kept
// number back into a host button and asks for its state. GetKeyDown and GetKeyUp compare the two
// states kept in watched_, so Update has to run once per frame, or they go on giving the same
// answer.
std::u16string_view Trim(std::u16string_view s) {
  auto space = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The whole value as a decimal integer (an optional sign, then digits).
bool ParseInteger(std::u16string_view s, int64_t& out) {
  // Twenty characters hold a sign and the 19 digits of the largest int64_t. Anything longer is
  // treated as text.
  if (s.empty() || s.size() > 20) return false;
  std::string ascii;
  for (char16_t c : s) {
    if (c > 0x7f) return false;
    ascii.push_back(static_cast<char>(c));
  }
  const char* begin = ascii.data();
  // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand.
  if (*begin == '+') ++begin;
  const char* end = ascii.data() + ascii.size();
  auto [at, error] = std::from_chars(begin, end, out);
  // Both tests are needed: a number out of range sets the error, while "3a" parses as 3 and stops
  // before the end.
  return error == std::errc() && at == end;
}

// The host button of a kept value: its number when it is one.
bool ButtonOf(const String& name, int32_t& button) {
  int64_t n = 0;
  // Text, negative numbers and numbers above 1000 name no button. The limit also keeps the sum in
  // GetKey small.
  if (!ParseInteger(name.view(), n) || n < 0 || n > 1000) return false;
  button = static_cast<int32_t>(n);
  return true;
}

}  // namespace

EditorPad EditorPad::Load() {
  const std::string folder = Config::ApplicationDataFolder();
  if (folder.empty()) return EditorPad();
  return Load(std::filesystem::path(folder) / FILE_NAME);
}

EditorPad EditorPad::Load(const std::filesystem::path& file) {
  EditorPad pad;
  std::ifstream in(file, std::ios::binary);
  if (!in) return pad;
  // The file is opened as binary, so a carriage return stays at the end of a line until Trim
  // removes it.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  pad.Parse(String::FromUtf8(bytes).view());
  return pad;
}

void EditorPad::Parse(std::u16string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u'\n', start);
    // The last line may lack a line break. It then ends with the text, and start moves past the
    // end and stops the loop.
    if (end == std::u16string_view::npos) end = text.size();
    const std::u16string_view line = text.substr(start, end - start);
    start = end + 1;
    const size_t eq = line.find(u'=');
    if (eq == std::u16string_view::npos) continue;
    // Only the first two parts of a line count.
    std::u16string_view value = line.substr(eq + 1);
    // "A = 3 = x" is read as 3.
    if (const size_t next = value.find(u'='); next != std::u16string_view::npos) value = value.substr(0, next);
    value = Trim(value);
    if (value.empty()) continue;
    String kept;
    int64_t n = 0;
    if (ParseInteger(value, n)) {
      // Buttons count from 1 in the file, so "A = 1" is kept as "0". Zero names no button and
      // leaves the field as it was.
      if (n == 0) continue;
      const std::string number = std::to_string(n - 1);
      kept = String(std::u16string(number.begin(), number.end()));
    } else {
      kept = String(std::u16string(value));
    }
    // Unknown names are skipped, and when a name is repeated the last usable line wins.
    if (String* field = Field(Trim(line.substr(0, eq)))) *field = kept;
  }
}

String* EditorPad::Field(std::u16string_view name) {
  if (name == u"Up") return &Up;
  if (name == u"Right") return &Right;
  if (name == u"Down") return &Down;
  if (name == u"Left") return &Left;
  if (name == u"A") return &A;
  if (name == u"B") return &B;
  if (name == u"L") return &L;
  if (name == u"R") return &R;
  if (name == u"Mode") return &Mode;
  if (name.size() == 4 && name.substr(0, 3) == u"Num" && name[3] >= u'0' && name[3] <= u'9')
    return &Num[name[3] - u'0'];
  return nullptr;
}

bool EditorPad::GetKey(const String& name) const {
  if (name.IsNullOrEmpty()) return false;
  int32_t button = 0;
  if (!ButtonOf(name, button)) return false;
  return Service<ControllerHostServices>::Get()->ButtonHeld(ControllerHostServices::JOYSTICK_BUTTON_0 + button);
}

// The first question about a name fills both states with the current one, so a button already held
// is not reported as a new press. It must be let go and pressed again.
std::pair<bool, bool>& EditorPad::Watch(const String& name) {
  auto [it, added] = watched_.try_emplace(name.OrEmpty(), std::pair<bool, bool>{false, false});
  if (added) {
    const bool held = GetKey(name);
    it->second = {held, held};
  }
  return it->second;
}

bool EditorPad::GetKeyDown(const String& name) {
  if (name.IsNullOrEmpty()) return false;
  const auto& [was, is] = Watch(name);
  return is && !was;
}

bool EditorPad::GetKeyUp(const String& name) {
  if (name.IsNullOrEmpty()) return false;
  const auto& [was, is] = Watch(name);
  return was && !is;
}

// Shifts each pair and reads the host again, only for names already asked about: {false, false}
// becomes {false, true} in the frame of a press.
void EditorPad::Update() {
  for (auto& [name, held] : watched_) held = {held.second, GetKey(String(name))};
}

}  // namespace ardel::stage::ui
