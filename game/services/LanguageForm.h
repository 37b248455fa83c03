// The language form: the language button the title draws, and the form it
// opens, which shows the language chooser with the built-in packs and the
// player's custom pack and acts on the choice: a built-in or custom pack is
// switched to, a pack typed by address is downloaded behind the
// transmission form and installed, a template of the game's texts is sent
// to the maker's service, or the maker's language-pack page is opened.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/form/surface/TouchEvent.h"
#include "game/forms/MyFormBase.h"

namespace ardel::game {

class HttpForm;

class LanguageForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_LANGUAGE = 908;
  // The language button's touch area.
  static constexpr int32_t TOUCH_ID = 3, TOUCH_VALUE = 20160614;
  // Anchors of the button's place.
  static constexpr int32_t ANCHOR_CENTER = 2, ANCHOR_RIGHT = 4, ANCHOR_MIDDLE = 32, ANCHOR_BOTTOM = 64;
  // The chooser's answers besides an index.
  static constexpr int32_t CHOICE_DOWNLOAD = -1, CHOICE_TEMPLATE = -2, CHOICE_PAGE = -3;
  // The maker's language-pack page (its host is a setting).
  static inline String PortalHost = u"https://portal.example.invalid/";
  static constexpr const char16_t* PACK_PAGE = u"language_pack_en.html";

  explicit LanguageForm(int32_t mode = 0);

  // The button at a corner, edge middle or the centre of the game view.
  static void DrawButton(Graphics& g, std::function<void()> callback, int32_t anchor);
  static void DrawButton(Graphics& g, int32_t x, int32_t y, std::function<void()> callback);
  // Where the button stands for an anchor in a game view of w x h.
  static std::pair<int32_t, int32_t> ButtonPlace(int32_t anchor, int32_t w, int32_t h);
  // false when the touch is the button's (taken); a release opens the form.
  static bool OnButtonTouch(stage::surface::TouchEvent& e);
  // The button's touch area as last drawn (x, y, width, height); none when
  // the last draw at an anchor showed no button.
  static std::optional<std::array<int32_t, 4>> ButtonArea() { return buttonArea_; }
  // Pushes the form on top of the stack, as the button's release does.
  static void Open();

  bool Init() override;
  bool Update() override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  String ToString() override { return u"LanguageForm"; }

  // The chooser's list: (display name, pack file or location).
  const std::vector<std::pair<String, String>>& Languages() const { return languages_; }
  int32_t Mode() const { return mode_; }
  // The list the chooser shows: the built-in packs, then the custom pack
  // when one is stored (its title, "@" and its author when it has one).
  static std::vector<std::pair<String, String>> BuildList();
  // The pack in use: the translator's recorded pack file, else (none is
  // recorded until a pack is switched to) the built-in pack of the
  // language in use.
  static String CurrentPackFile();
  // The custom pack's entry name from its header.
  static String CustomEntryName(const String& title, const String& author);

  // The download of a pack typed by address: the plain request, taking a
  // reply as large as the pack reader takes (above the plain request's own
  // limit). Throws the request's failure.
  static ByteArray DownloadPack(const String& url);

  static inline std::function<void()> callback_;
  static inline std::optional<std::array<int32_t, 4>> buttonArea_;
  static inline String langDownloadUrl_;

 private:
  void Act(const Array<String>& result);
  void Download(HttpForm& form);
  void Apply(HttpForm& form);
  void Upload(HttpForm& form);

  std::vector<std::pair<String, String>> languages_;
  String langPackFile_;
  bool langPackJapanese_ = false;
  ByteArray langDownloadData_;
  bool start_ = false;
  int32_t mode_ = 0;
};

}  // namespace ardel::game
