// The start-up of the desktop host: installs every production service that
// the lower areas reach through installable seams (the host itself, the
// drawing layer's GL back end, the canvas, the file-backed preference store,
// the engine entries over the GL device and the picture codec, the online
// service client, the host's dialogs and fallback overlays, the resource pack
// loader, the shell's common frame and frame counter, the font engine and the
// text labels, the clip's screen area, the off-screen layers' host answers
// and blur shader, the desktop audio) and takes them out again when the run
// ends, saving the preferences.
#pragma once

#include <filesystem>
#include <memory>

#include "framework/app/IApplication.h"
#include "platform/host/SdlHost.h"
#include "platform/imgui/DesktopOverlays.h"

namespace ardel::platform {

class HostStartup {
 public:
  // Installs the services for `host`, with the preferences kept under
  // `dataFolder`.
  HostStartup(const std::shared_ptr<SdlHost>& host, const std::filesystem::path& dataFolder);
  // Saves the preferences and restores the built-in services.
  ~HostStartup();
  HostStartup(const HostStartup&) = delete;
  HostStartup& operator=(const HostStartup&) = delete;

 private:
  std::shared_ptr<SdlHost> host_;
  std::unique_ptr<DesktopOverlays> overlays_;
  bool audio_ = false;
};

// Runs `app` on a new host made from the command line (see
// HostOptions::Parse) with the production services; answers the process
// exit code. A bad command line or a host that cannot start is reported on
// standard error with exit code 2.
int RunDesktopHost(int argc, const char* const* argv, stage::ui::IApplication& app);

}  // namespace ardel::platform
