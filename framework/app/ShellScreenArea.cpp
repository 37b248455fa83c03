// The shell's screen limit and sizes for the clip's display coordinates.
#include "framework/app/ShellScreenArea.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/services/HostServices.h"

namespace ardel::stage::ui {

// The limit is a static setting of the application class, so no running application instance is
// needed to read it.
bool ShellScreenArea::ScreenLimit() { return IApplication::IsScreenLimit(); }

// The host is looked up again on each call and nothing is kept here, so a caller gets the size the
// host reports at that moment.
int32_t ShellScreenArea::ScreenWidth() { return Service<HostServices>::Get()->ScreenWidth(); }

int32_t ShellScreenArea::ScreenHeight() { return Service<HostServices>::Get()->ScreenHeight(); }

int32_t ShellScreenArea::CanvasWidth() { return Canvas::GetInstance()->GetWidth(); }

int32_t ShellScreenArea::CanvasHeight() { return Canvas::GetInstance()->GetHeight(); }

}  // namespace ardel::stage::ui
