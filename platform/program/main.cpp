// The game's program. The game's own application class comes later; until
// then the shell runs with an application that shows nothing, so the host
// starts, finds no screen to show and quits.
#include <cstdio>

#include "framework/app/IApplication.h"
#include "platform/host/HostStartup.h"

namespace {

class EmptyApplication : public ardel::stage::ui::IApplication {
 public:
  void OnUpdate() override {}
  void OnDraw() override {}

 protected:
  ardel::stage::ui::Assembly EntryAssembly() const override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
  std::fprintf(stderr, "The game does not boot yet: the shell starts and quits at once.\n");
  EmptyApplication app;
  return ardel::platform::RunDesktopHost(argc, argv, app);
}
