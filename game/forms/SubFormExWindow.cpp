// The picture of a screen's window: the window image centred in the game
// view, faded and scaled by the window's effect of this draw, at its own
// size or as nine slices of the asked size, and the cancel button in the
// top-right corner once the window is fully open. A tap on the button
// inputs the back key.
#include "framework/base/ScopeExit.h"
#include "framework/form/surface/TouchOption.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/MyMath.h"
#include "game/forms/widgets/Shape.h"

namespace ardel::game {

using surface::GameView;

namespace {
// The caller's image wins over the form editor's. The result may still be null, so both callers
// test it.
SubFormEx::ImageRef FormEditorImage(const SubFormEx::ImageRef& given, int32_t id) {
  if (given) return given;
  return GameDataServices::Get()->GetFormEditorImage(id);
}
}  // namespace

// WINDOW_FLAG_NO_EFFECT drops the effect's vertical offset and its fade, while the scale is still
// taken from windowEffect_. A width or height of -1 stands for the image's own.
void SubFormEx::_DrawWindow(Graphics& g, int32_t flag, const WindowPicture& p) {
  const ImageRef image = FormEditorImage(*p.imageWindow, Res::RESFORMEDITOR_IMG::WINDOW_BASE);
  if (!image) return;
  const int32_t imageW = image->GetWidth(), imageH = image->GetHeight();
  const int32_t w = p.windowWidth == -1 ? imageW : p.windowWidth;
  const int32_t h = p.windowHeight == -1 ? imageH : p.windowHeight;
  const bool noEffect = (flag & WINDOW_FLAG_NO_EFFECT) != 0;
  const int32_t offset = noEffect || !windowEffect_ ? 0 : windowEffect_->offsetY;

  g.PushOrigin();
  RuDoviRediro::MyMath::SetOffsetPosCenter(g, w, h, offset);
  g.PushOrigin(p.addX, p.addY, true);
  // Set up once both origins are pushed, so the two pops match them and the render mode is reset
  // however the function is left.
  ScopeExit restore{[&g] {
    g.SetRenderMode(0, 255, 0);
    g.PopOrigin();
    g.PopOrigin();
  }};
  const int32_t scale = windowEffect_ ? windowEffect_->scale : 100;
  if (windowEffect_ && windowEffect_->alpha < 255 && !noEffect)
    g.SetRenderMode(1, windowEffect_->alpha, 255 - windowEffect_->alpha);

  // One given side is enough for the nine slices; the other then takes the image's size.
  if (p.windowWidth == -1 && p.windowHeight == -1) {
    // At its own size, scaled about its centre.
    const float sw = static_cast<float>(imageW) * static_cast<float>(scale) / 100.0f;
    // An image 200 wide at scale 50 is drawn 100 wide, starting at (200 - 100) / 2 = 50.
    const float sh = static_cast<float>(imageH) * static_cast<float>(scale) / 100.0f;
    g.DrawScaledImage(image, (static_cast<float>(w) - sw) / 2, (static_cast<float>(h) - sh) / 2, sw, sh, 0, 0,
                      static_cast<float>(imageW), static_cast<float>(imageH));
  } else {
    int32_t left = p.leftChip, right = p.rightChip, top = p.topChip, bottom = p.bottomChip;
    // Borders that together exceed the image would overlap inside it, so both are given up as a
    // pair.
    if (left + right > imageW) left = right = -1;
    if (top + bottom > imageH) top = bottom = -1;
    // A width of 240 at scale 50 gives an inset of 60 and a drawn width of 120. Taking the width
    // as w minus two insets keeps it centred when the division rounds: 241 gives 60 and 121.
    const int32_t insetX = (w - w * scale / 100) / 2, insetY = (h - h * scale / 100) / 2;
    RuDoviRediro::Shape::DrawNineSlice(g, image, static_cast<float>(insetX), static_cast<float>(insetY),
                                       static_cast<float>(w - 2 * insetX), static_cast<float>(h - 2 * insetY), 0, 0, -1,
                                       -1, 0, right, left, top, bottom);
  }
  // Ends the window's fade first, so that the button is blended by its own effect and not by the
  // window's.
  g.SetRenderMode(0, 255, 0);
  if (cancelButtonShown_) DrawCancelButton(g, p, w);
}

void SubFormEx::DrawCancelButton(Graphics& g, const WindowPicture& p, int32_t w) {
  // Worked out once, so the picture and the touch area share the same box.
  const auto box = CancelButtonPlace(p, w);
  if (!box) return;
  DrawCancelButtonPicture(g, p, *box);
  AddCancelButtonTouch(g, p, *box);
}

// Where the button stands, 2 in from the window's top-right corner; it
// keeps its centre while it grows. None without its picture.
std::optional<SubFormEx::CancelButtonBox> SubFormEx::CancelButtonPlace(const WindowPicture& p, int32_t w) {
  const ImageRef image = FormEditorImage(*p.imageCancel, Res::RESFORMEDITOR_IMG::CANCEL_BUTTON);
  if (!image) return std::nullopt;
  const int32_t sw = image->GetWidth(), sh = image->GetHeight();
  const std::optional<EffectData>& effect = *p.buttonEffect;
  // The effect's scale multiplies the button's own. With w 240, a picture 40 wide, scaleCancel 100
  // and no extra offset, full size gives x 198 and width 40; an effect of 50 gives x 208 and width
  // 20. Both are centred on 218.
  const int32_t s2 = effect ? p.scaleCancel * effect->scale / 100 : p.scaleCancel;
  return CancelButtonBox{image, p.plusXCancelButton + w - (p.scaleCancel * sw) / 200 - (s2 * sw) / 200 - 2,
                         p.plusYCancelButton + (p.scaleCancel * sh) / 200 - (s2 * sh) / 200 + 2, s2 * sw / 100,
                         s2 * sh / 100};
}

// Draws the picture alone and adds no touch area, unlike DrawCancelButton.
void SubFormEx::DrawCancelButtonPicture(Graphics& g, const WindowPicture& p, int32_t w) {
  if (const auto box = CancelButtonPlace(p, w)) DrawCancelButtonPicture(g, p, *box);
}

void SubFormEx::DrawCancelButtonPicture(Graphics& g, const WindowPicture& p, const CancelButtonBox& box) {
  const std::optional<EffectData>& effect = *p.buttonEffect;
  // An opaque button leaves queue and render mode as they are. A translucent one changes both for
  // this single image, and they must be put back or later draws would inherit them.
  const bool translucent = effect && effect->alpha <= 254;
  const int32_t queue = g.GetRenderQueue();
  if (translucent) {
    g.SetRenderQueue(queue + 1);
    g.SetRenderMode(1, effect->alpha, 255 - effect->alpha);
  }
  const auto sw = static_cast<float>(box.image->GetWidth()), sh = static_cast<float>(box.image->GetHeight());
  g.DrawScaledImage(box.image, static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                    static_cast<float>(box.h), 0, 0, sw, sh);
  if (translucent) {
    g.SetRenderMode(0, 255, 0);
    g.SetRenderQueue(queue);
  }
}

// The area is the box as drawn now, widened by the margins, so it grows along with the button. The
// value carries the BACK key, which is also the "no" of the yes/no dialogs.
void SubFormEx::AddCancelButtonTouch(Graphics& g, const WindowPicture& p, const CancelButtonBox& box) {
  auto opt = stage::surface::TouchOption::Create(stage::surface::TouchOption::FLAG_MAX_PRIORITY);
  opt->Margin(p.marginLeft, p.marginRight, p.marginTop, p.marginBottom);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, box.x, box.y, box.w, box.h,
                     GameView::VALUE_KEY | static_cast<int32_t>(KeyID::BACK), opt);
}

// Placed relative to the current origin, with the font already set on g. The text is anchored at
// its middle, so half the font height plus 8 leaves 8 above it: a font 16 high is centred at y 16.
void SubFormEx::DrawWindowTitle(Graphics& g, const String& title, int32_t windowWidth) {
  g.SetColor(static_cast<int32_t>(0xFFFFFFFFu));
  g.DrawStringBold(title, static_cast<float>(windowWidth / 2), static_cast<float>(g.GetFont().GetHeight() / 2 + 8),
                   static_cast<int32_t>(0xFF000000u),
                   stage::ui::GraphicsServices::ANCHOR_CENTER | stage::ui::GraphicsServices::ANCHOR_MIDDLE);
}

}  // namespace ardel::game
