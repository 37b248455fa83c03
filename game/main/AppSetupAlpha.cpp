// The set-up's probe of blended rectangles.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/main/AppSetup.h"

namespace ardel::game {

// Paints a tiny off-screen picture, skipping the drawing when it yields no graphics, puts the
// render mode back before disposing, and sets the flag false on both paths, since nothing drawn is
// read back.
void AppSetup::AlphaTest() {
  using stage::ui::Graphics;
  using stage::ui::Image;
  auto image = Image::CreateImage(4, 4, Image::Format::RGB24, Image::Filter::Default);
  auto g = image->GetGraphics();
  if (g) {
    g->SetColor(Graphics::GetColorOfRGB(0, 0, 0));
    g->FillRect(0, 0, 4, 4);
    g->SetRenderMode(1, 128, 128);
    g->SetColor(Graphics::GetColorOfRGB(255, 255, 255));
    g->FillRect(0, 0, 4, 4);
    g->SetRenderMode(0, 255, 0);
    g->Dispose(false);
  }
  image->Dispose();
  alphaRectPossible_ = false;
}

}  // namespace ardel::game
