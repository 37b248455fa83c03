// The editor's generator of pre-rendered text pictures: for each queued
// request it draws the text in colour codes on pure blue (first update),
// asks for a screenshot (second), then cuts, smooths and recolours the text
// (GraphicsFontPixels) and writes the picture and its hash file into the
// project's resource folder (third). With the queue empty it shows a message
// and pops itself.
//
// A request whose text shows nothing (an empty text) or whose screenshot does
// not appear within SCREENSHOT_WAIT updates is dropped with a log line; so is
// one whose file name is not one plain name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "framework/form/library/LibraryFormBase.h"
#include "framework/text/picture/GraphicsFont.h"

namespace ardel::stage::form {

class GraphicsFontForm : public LibraryFormBase {
 public:
  static constexpr const char16_t* TEMP_FILE = u"gfont_temp.png";
  // The project's packaged resources, below the project folder.
  static constexpr const char16_t* RESOURCE_FOLDER = u"Assets/Resources/Data/";
  // Updates after the screenshot request that the file may take to appear.
  static constexpr int32_t SCREENSHOT_WAIT = 60;
  // Drawn at this offset so the cut can leave a margin.
  static constexpr int32_t ORIGIN = 20;

  struct CaptureRect {
    int32_t x = 0, y = 0, w = 0, h = 0;
  };

  GraphicsFontForm() : LibraryFormBase(FORMID_GRAPHICS_FONT) {}

  bool Init() override;
  bool Update() override;
  void Draw(ui::Graphics& g) override;

  const CaptureRect& GetCaptureRect() const { return captureRect_; }
  int32_t TaskFrame() const { return frame_; }

  // The folder the editor's project lies in; the screenshot and the resource
  // folder are below it. The working folder until set.
  static void SetProjectFolder(const std::filesystem::path& folder);
  static std::filesystem::path ProjectFolder();

  // Answers the pictures' questions about the form stack (whether this form
  // is on top, pushing a new one) through the installed form manager.
  static void InstallHost(bool on);

 private:
  // The third update's work; false while the screenshot is not there yet.
  bool Process(const std::shared_ptr<util::GraphicsFont::Data>& task);
  // Ends the current task: the screenshot removed, the task dequeued.
  void EndTask(const std::shared_ptr<util::GraphicsFont::Data>& task);
  void PopSelf();

  CaptureRect captureRect_;
  int32_t frame_ = 0;
  bool processed_ = false;
};

}  // namespace ardel::stage::form
