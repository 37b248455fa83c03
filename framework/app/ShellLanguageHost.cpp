// The translator's frame counter from the shell.
#include "framework/app/ShellLanguageHost.h"

#include "framework/app/IApplication.h"

namespace ardel::stage::ui {

int32_t ShellLanguageHost::TotalFrames() { return IApplication::TotalFrames(); }

}  // namespace ardel::stage::ui
