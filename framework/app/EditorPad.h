// The editor's own pad mapping: the file "stage_joystick.ini" in the user's
// application-data folder names, for each pad role (the arrows, A, B, L, R,
// the keypad digits and Mode), the host pad button that plays it. Lines are
// "name = value"; a number is a 1-based button, kept 0-based; any other value
// is kept as written and matches no button of this host.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string_view>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class EditorPad {
 public:
  // The file's name in the application-data folder.
  static constexpr const char* FILE_NAME = "stage_joystick.ini";

  String Up, Right, Down, Left, A, B, L, R, Mode;
  std::array<String, 10> Num;

  // The mapping of the file in the user's application-data folder (empty
  // when there is none).
  static EditorPad Load();
  // The mapping of `file` (empty when it cannot be read).
  static EditorPad Load(const std::filesystem::path& file);
  // Reads the mapping's lines over the current fields.
  void Parse(std::u16string_view text);

  // The field of a role name ("Up" .. "Mode", "Num0" .. "Num9"), or none.
  String* Field(std::u16string_view name);

  // The host's held / went down this frame / was let go this frame state of
  // the pad button `name` names; false for a null or empty name.
  bool GetKey(const String& name) const;
  bool GetKeyDown(const String& name);
  bool GetKeyUp(const String& name);
  // Moves the frame on: the held states read since become the previous ones.
  void Update();

 private:
  // Per button asked for: {held the previous frame, held this frame}.
  std::map<std::u16string, std::pair<bool, bool>> watched_;
  std::pair<bool, bool>& Watch(const String& name);
};

}  // namespace ardel::stage::ui
