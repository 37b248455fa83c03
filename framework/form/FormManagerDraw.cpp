// The repaint of the form stack: the paint opened on the canvas, the forms
// drawn bottom-up (the loading overlay instead while a background change
// runs), and the top form re-armed for the next frame.
#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/app/ShellClock.h"
#include "framework/app/services/OnlineShellServices.h"
#include "framework/base/ScopeExit.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/library/Ardellib.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Profiler.h"

namespace ardel::stage::form {

void FormManagerBase::OnDraw() {
  // During a background change the stack is the change's thread's; the
  // repaint shows the change overlay without reading it.
  if (!asyncRunning_.load(std::memory_order_acquire) && formStack_.empty()) return;
  std::shared_ptr<ui::Canvas> canvas = ui::Canvas::GetInstance();
  if (IsFormChanging()) {
    canvas->SetSoftLabel(String::Empty(), String::Empty(), String(), String());
    canvas->UpdateSoftLabel();
  }
  PreDraw();
  if (Config::COUNT_ENABLE) {
    Config::drawImageCount_ = 0, Config::drawStringCount_ = 0, Config::drawShapeCount_ = 0;
    Config::drawImageArea_ = 0, Config::drawSourceImageArea_ = 0;
  }
  Config::checkCount_ = Config::checkCount_ == INT32_MAX ? 0 : Config::checkCount_ + 1;
  std::shared_ptr<surface::SurfaceManagerBase> surfaces = surface::SurfaceManagerBase::GetInstance();
  // Last repaint's rectangles go even when this one is skipped: nothing is
  // touchable that is not drawn.
  if (surfaces) surfaces->ClearTouchComponent();
  if (!drawskip_) {
    if (surfaces) surfaces->DoAdjustSurfaceLayout();
    if (std::shared_ptr<ui::Graphics> g = canvas->BeginPaint()) {
      {
        ScopeExit end{[&canvas] { canvas->EndPaint(); }};
        canvas->ResetJoystickButtonDraw();
        if (surfaceChanged_) {
          drawall_ = true;
          surfaceChanged_ = false;
        }
        // The desktop store build's background behind everything.
        if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM) DrawDesktopBackground(*g);
        ui::Joystick::UpdateOnceButtons();
        if (surfaces) {
          // The surfaces draw the stack (the game's view surface calls Draw),
          // screens registering their touch rectangles meanwhile; the print
          // form draws while registration is still open.
          surfaces->BeginTouchRegist(*g);
          {
            ScopeExit close{[&surfaces, &g] { surfaces->EndTouchRegist(*g); }};
            surfaces->Draw(*g);
            if (printForm_) DrawPrintForm(*g);
          }
          surfaces->DrawComponents(*g);
          // The full-screen advert's waiting overlay (none while no advert waits).
          const auto& list = surfaces->GetSurfaceList();
          const int32_t bottom = list.empty() ? -1 : list.front()->GetY() + list.front()->GetHeight();
          Service<system::OnlineShellServices>::Get()->DrawAdOverlay(*g, bottom);
          canvas->DrawTouchEffect(*g);
        } else {
          // Without surfaces the stack is drawn straight onto the screen.
          Draw(*g);
          if (printForm_) DrawPrintForm(*g);
          canvas->DrawTouchEffect(*g);
        }
        // The pad's button hints and the screen cursor over everything.
        canvas->DrawJoystickButtons(*g);
        canvas->DrawScreenCursor(*g);
        // The profiler over the game view.
        if (util::Profiler::Visible() && surfaces && !surfaces->GetSurfaceList().empty()) {
          const auto& first = surfaces->GetSurfaceList().front();
          util::Profiler::Draw(*g, first->GetX(), first->GetY(), first->GetWidth(), first->GetHeight());
        }
      }
      ui::Image::UnuseExpirationImages();
    }
  }
  FormRef top = asyncRunning_.load(std::memory_order_acquire) ? nullptr : GetTopForm();
  if (top && top->formProcMode_ != MODE_INIT && top->formProcMode_ != MODE_FINISH) {
    top->formProcMode_ = MODE_PREUPDATE;
  }
  drawskip_ = false;
  Drawn();
  ui::ResourcePack::CloseJarCache();
  ui::IApplication* app = ui::IApplication::GetCurrentApp();
  if (termination_.load() || (app && app->IsTermination())) StopEverything();
}

void FormManagerBase::Draw(ui::Graphics& g) {
  ScopeExit clearAll{[this] { drawall_ = false; }};
  try {
    if (IsFormChanging()) {
      DrawChangeOverlay(g);
      return;
    }
    if (formStack_.empty()) return;
    size_t start = 0;
    size_t end = formStack_.size() - 1;
    if (Config::FRAMEWORK) {
      drawall_ = false;
      for (size_t i = formStack_.size(); i-- > 0;) {
        FormRef f = formStack_[i];
        if (f->IsFilledScreen() && f->formProcMode_ != MODE_INIT && f->formProcMode_ != MODE_FINISH &&
            !f->IsShowLowerForm()) {
          start = i;
          break;
        }
      }
      if (wait_ > 0 && waitForm_) {
        const int32_t w = GetFormIndex(waitForm_);
        if (w >= static_cast<int32_t>(start)) end = static_cast<size_t>(w);
      }
    }
    // A repaint inside a repaint (a form drawing the stack again) walks a
    // copy of its own.
    std::vector<FormRef> nested;
    std::vector<FormRef>& forms = drawingForms_ ? nested : drawForms_;
    forms.assign(formStack_.begin(), formStack_.end());
    ScopeExit release{[this, &forms, was = drawingForms_] {
      forms.clear();
      drawingForms_ = was;
    }};
    drawingForms_ = true;
    // Every form starts from the font the stack's drawing started with.
    fontBuf_ = g.GetFont();
    for (size_t i = start; i <= end && i < forms.size(); ++i) {
      FormRef form = forms[i];
      bool draw = drawall_ || i == end;
      if (!draw) {
        draw = true;
        for (size_t j = i + 1; j <= end; ++j) draw = draw && forms[j]->IsShowLowerForm();
      }
      if (!draw) draw = Config::FRAMEWORK ? form->IsFilledScreen() : form->CheckMainWindow();
      if (!draw) continue;
      currentForm_ = form;
      ScopeExit clear{[this] { currentForm_ = nullptr; }};
      // The last form of the range registers its touch rectangles unless a
      // frame wait runs; a lower one only when no wait runs and the surface
      // being drawn lets it.
      std::shared_ptr<surface::SurfaceBase> surface = surface::SurfaceManagerBase::CurrentSurface();
      const bool closeWindow = surface && (i == end ? wait_ > 0 : (wait_ > 0 || !surface->CanForceRegistTouch(form)));
      ScopeExit regist{[s = closeWindow ? surface.get() : nullptr, was = surface && surface->RegistTouchWindow()] {
        if (s) s->SetTouchRegistEnable(was);
      }};
      if (closeWindow) surface->SetTouchRegistEnable(false);
      if (form->formProcMode_ != MODE_INIT && form->formProcMode_ != MODE_FINISH) {
        const bool direct = surface::SurfaceManagerBase::IsAutoGLRender();
        if (direct) g.BeginGLRender(surface::SurfaceManagerBase::IsAutoGLRenderClipEnable());
        ScopeExit endDirect{[&g, direct] {
          if (direct) g.EndGLRender(false);
        }};
        g.SetFont(fontBuf_);
        DoMethod(form, CallMethodType::Draw, &g);
      }
    }
    DrawFloatingComponents(g);
  } catch (const Exception& e) {
    if (Config::PRINT) util::Log::Print(util::Log::ExceptionText(e));
  }
}

void FormManagerBase::DrawDesktopBackground(ui::Graphics& g) {
  const std::shared_ptr<ui::ResourcePack>& pack = R::Library::Ardellib::resource();
  if (!pack || pack->seb.size() <= static_cast<size_t>(R::Library::Ardellib::STEAM_BG) ||
      !pack->seb[static_cast<size_t>(R::Library::Ardellib::STEAM_BG)]) {
    return;
  }
  ui::Seb& bg = R::Library::Ardellib::SteamBg();
  // A pack without the backdrop's sprite draws none.
  if (bg.GetLayersNum() < 1 || bg.GetSpriteLocal(0, 0) == nullptr) return;
  // The sprite repeated at its own size over the whole screen.
  std::shared_ptr<ui::HostServices> host = Service<ui::HostServices>::Get();
  bg.DrawRect(g, 0, 0, static_cast<float>(host->ScreenWidth()), static_cast<float>(host->ScreenHeight()), 0,
              ui::Seb::WrapModes::Repeat, ui::Seb::WrapModes::Repeat);
}

void FormManagerBase::DrawPrintForm(ui::Graphics& g) {
  try {
    g.SetOrigin(0, 0);
    g.ClearClip();
    DoMethod(printForm_, CallMethodType::Draw, &g);
  } catch (const Exception&) {
    // The print form's drawing errors are dropped.
  }
}

void FormManagerBase::DrawFloatingComponents(ui::Graphics& g) {
  // While a frame wait runs, floating components register no touches either.
  std::shared_ptr<surface::SurfaceBase> surface = wait_ > 0 ? surface::SurfaceManagerBase::CurrentSurface() : nullptr;
  ScopeExit regist{[s = surface.get(), was = surface && surface->RegistTouchWindow()] {
    if (s) s->SetTouchRegistEnable(was);
  }};
  if (surface) surface->SetTouchRegistEnable(false);
  // A copy of the stack whose room is kept from repaint to repaint (a nested
  // repaint starts from an empty one).
  std::vector<FormRef> forms = std::move(floatForms_);
  forms.assign(formStack_.begin(), formStack_.end());
  ScopeExit keep{[this, &forms] {
    forms.clear();
    floatForms_ = std::move(forms);
  }};
  for (const FormRef& form : forms) {
    const ui::ComponentList list = form->Components();
    for (const auto& c : list)
      if (c->DisplayMode == ui::DisplayModes::Float) c->Draw(g);
  }
}

void FormManagerBase::SetPrintForm(const FormRef& form) {
  if (printForm_) DoMethod(printForm_, CallMethodType::Finish, nullptr);
  printForm_ = form;
  if (printForm_) DoMethod(printForm_, CallMethodType::Init, nullptr);
}

}  // namespace ardel::stage::form
