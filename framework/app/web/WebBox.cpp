/*
 * Runs a web overlay on a back end chosen by its flags; in the editor, LoadUrl only records state.
 * Make builds the object and Construct then wires it, LoadUrl starts the page, and Dispose ends
 * the overlay once. An embedded view reports through OnJS, OnError and OnLoaded, while the plugin
 * back ends report closing through WebBoxBehaviour. The static WebList holds strong references, so
 * a listed overlay lives until its entry is dropped.
 */
#include "framework/app/web/WebBox.h"

#include <algorithm>
#include <string>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/web/WebBoxPlugin.h"
#include "framework/base/Arith.h"
#include "framework/base/StringEx.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {
namespace {

using util::Log;

bool Editor() { return Config::STAGE_EDITOR; }

// Every "http://" of the address becomes "https://".
String UpgradeAll(const String& url) {
  if (url.IsNull()) return url;
  std::u16string s = url.str();
  const std::u16string from = u"http://", to = u"https://";
  // The search resumes behind each replacement, so an address nested in a query is upgraded too.
  // The match is case-sensitive; other spellings stay as they are.
  for (size_t at = s.find(from); at != std::u16string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
  return String(std::move(s));
}

// Only `s` is folded, and only its ASCII letters, so `prefix` must be given in lower case.
bool StartsWithNoCase(const std::u16string& s, const std::u16string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = s[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// A page may only send the player to a web page: https as it is, http made
// https; absent for every other scheme.
String AllowedJumpTarget(const String& target) {
  const std::u16string s = target.str();
  // The length checks refuse a bare scheme with nothing behind it.
  if (StartsWithNoCase(s, u"https://") && s.size() > 8) return target;
  if (StartsWithNoCase(s, u"http://") && s.size() > 7) return String(u"https://" + s.substr(7));
  return String();
}

// `ratio` is a percentage. The 0.01 keeps a product just under a whole number from losing one to
// truncation: 9.995 becomes 10.005 and gives 10, while 150 percent of 7 is 10.51 and still gives
// 10.
int32_t Scaled(float ratio, int32_t value) { return ToInt(static_cast<double>(ratio) * value / 100.0 + 0.01); }

}  // namespace

bool WebViewPluginServices::TabLoadUrl(const String& url) {
  ARDEL_DEFAULT_SERVED();
  return WebBox::OpenBrowserMethod ? WebBox::OpenBrowserMethod(url) : Canvas::OpenBrowser(url);
}

// The overlay owns this object, so the link back is weak; a strong one would keep both alive
// forever.
WebBoxBehaviour::WebBoxBehaviour(OnWebViewClosed callback, const std::shared_ptr<WebBox>& box)
    : Callback(std::move(callback)), Box(box) {
  registration_ = HostMessageBus::Register(WebBox::HOST_OBJECT_NAME, [this](const String& method, const String& arg) {
    if (method == u"OnWebViewClose") OnWebViewClose(arg);
  });
}

void WebBoxBehaviour::OnWebViewClose(const String& message) {
  (void)message;
  // Take what is needed first: dropping the behaviour destroys this object.
  OnWebViewClosed callback = Callback;
  std::shared_ptr<WebBox> box = Box.lock();
  // The callback may itself dispose the overlay and so destroy this object; from here on only
  // locals are used.
  if (callback) callback();
  if (box) {
    // Moving the behaviour out keeps this object alive through Dispose, which would otherwise
    // destroy it midway. It goes at the end of this block, and its registration with it.
    std::unique_ptr<WebBoxBehaviour> self = std::move(box->behaviour_);
    box->Dispose();
  }
}

WebBox::WebBox(WebBoxFlags flag) : flag_(flag) {}

WebBox::~WebBox() = default;

std::shared_ptr<WebBox> WebBox::Make(OnWebViewClosed callback, WebBoxFlags flag) {
  std::shared_ptr<WebBox> box(new WebBox(flag));
  // This has to follow the construction of the shared pointer, because Construct calls
  // shared_from_this, which throws while no shared pointer owns the object.
  box->Construct(std::move(callback));
  return box;
}

void WebBox::Construct(OnWebViewClosed callback) {
  SurfaceGeometry first;
  if (Service<SurfaceServices>::Get()->FirstSurfaceGeometry(first)) {
    DisplayRect = type::Rect(first.x, first.y, first.width, first.height);
  }
  // ProcessBackKey skips overlays that are not Fullscreen, so an embedded view takes the back key
  // only after its owner sets this to true again.
  if (IsOld(flag_) || IsExternalView(flag_)) Fullscreen = false;
  if (Editor()) return;
  // An embedded view gets no behaviour: `callback` is dropped here and the platform's close
  // message does not reach this overlay.
  if (IsExternalView(flag_)) {
    externalView_ = EmbeddedWebViewTypes::Create(EXTERNAL_VIEW_NAME);
    if (externalView_) {
      auto surface = std::make_shared<SurfaceGeometry>(first);
      SetViewRect(surface.get(), 0, 0, first.gameWidth, first.gameHeight);
      DisplaySurface = std::move(surface);
    }
    return;
  }
  behaviour_ = std::make_unique<WebBoxBehaviour>(std::move(callback), shared_from_this());
  if (IsOld(flag_)) {
    WebBoxPluginOld::Create();
  } else {
    WebBoxPlugin::Create();
  }
}

std::shared_ptr<WebBox> WebBox::Create(OnWebViewClosed callback, WebBoxFlags flag) {
  if (!Editor() && !IsExternalView(flag)) {
    // The plugin is asked before an overlay exists, since Construct ignores the answer of its own
    // Create call.
    const bool can = IsOld(flag) ? WebBoxPluginOld::Create() : WebBoxPlugin::Create();
    if (!can) return nullptr;
  }
  return Make(std::move(callback), flag);
}

void WebBox::SetViewRect(Graphics* g, const SurfaceGeometry* surface, int32_t x, int32_t y, int32_t width,
                         int32_t height) {
  // The origin is added before scaling and the surface's position after it. With origin 10, x 30,
  // ratio 150 and a surface at 20, x becomes 20 + 60 = 80. Without a surface the values are taken
  // unscaled.
  if (g) {
    x += g->GetOriginX();
    y += g->GetOriginY();
  }
  if (surface) {
    const float s = surface->scaleRatio;
    width = Scaled(s, width);
    height = Scaled(s, height);
    x = surface->x + Scaled(s, x);
    y = surface->y + Scaled(s, y);
    // The caller's geometry is copied, so it need not outlive this call; passing the stored one
    // again keeps it as it is.
    if (DisplaySurface.get() != surface) DisplaySurface = std::make_shared<SurfaceGeometry>(*surface);
  } else {
    DisplaySurface = nullptr;
  }
  DisplayRect = type::Rect(x, y, width, height);
  if (Editor()) return;
  if (IsExternalView(flag_)) {
    UpdateExternalViewMargin();
  } else if (IsOld(flag_)) {
    WebBoxPluginOld::SetViewRect(x, y, width, height);
  } else {
    WebBoxPlugin::SetViewRect(x, y, width, height);
  }
}

void WebBox::UpdateExternalViewMargin() {
  if (!externalView_) return;
  IApplication* app = IApplication::GetCurrentApp();
  const int32_t sw = app ? app->GetWidth() : 0;
  const int32_t sh = app ? app->GetHeight() : 0;
  const type::Rect& r = DisplayRect;
  // The view takes distances from the four edges, not a size. In a 1280 by 720 app, a rectangle at
  // (80, 60) of 300 by 200 gives margins 80, 60, 900 and 460.
  externalView_->SetMargins(r.X, r.Y, sw - (r.X + r.Width), sh - (r.Y + r.Height), false);
}

void WebBox::LoadUrl(const String& url) {
  Url = UpgradeAll(url);
  if (Editor()) {
    if (!InvisibleLoading && !ShowProgress) Visibility = true;
    LoadingState = LoadingStates::Loading;
    auto self = shared_from_this();
    auto mine = std::find_if(WebList.begin(), WebList.end(), [&](const auto& e) { return e.second == self; });
    if (mine == WebList.end()) {
      // A closed overlay's slot is reused together with its colour, so the list grows only when
      // every slot is in use. New slots count the blue part down: 253 for the first, 252 for the
      // second.
      auto closed = std::find_if(WebList.begin(), WebList.end(),
                                 [](const auto& e) { return !e.second || e.second->IsDispose(); });
      if (closed != WebList.end()) {
        closed->second = self;
      } else {
        const int32_t n = static_cast<int32_t>(WebList.size());
        WebList.emplace_back(Graphics::GetColorOfRGB(255, 254, 253 - n), self);
      }
    }
    return;
  }
  if (IsExternalView(flag_)) {
    // Set before Load, because OnLoaded and OnError ignore reports in any other state.
    LoadingState = LoadingStates::Loading;
    if (externalView_) {
      // The overlay owns the view, so the view's callbacks hold it weakly and do nothing once it
      // is gone.
      std::weak_ptr<WebBox> weak = weak_from_this();
      auto call = [weak](void (WebBox::*m)(const String&)) {
        return [weak, m](const String& s) {
          if (auto b = weak.lock()) ((*b).*m)(s);
        };
      };
      externalView_->Init(call(&WebBox::OnJS), call(&WebBox::OnError), call(&WebBox::OnLoaded));
      externalView_->Load(Url);
      UpdateExternalViewMargin();
      if (!InvisibleLoading && !ShowProgress) externalView_->SetVisibility(true);
    }
    WebList.emplace_back(0, shared_from_this());
    return;
  }
  if (IsOld(flag_)) {
    WebBoxPluginOld::LoadUrl(Url);
  } else {
    OpenPage(Url);
  }
  // No load events are wired up for the plugin back ends, so the state moves on at once and
  // OnLoadSuccess is not called.
  LoadingState = LoadingStates::Success;
}

void WebBox::OpenPage(const String& url) {
  // AllowedJumpTarget reads the text directly, so a null address is kept away from it and refused
  // below.
  const String target = url.IsNull() ? url : AllowedJumpTarget(url);
  if (target.IsNull()) {
    Log::Print(String(u"WebBox: refused to open ") + Log::RedactUrl(url));
    return;
  }
  WebBoxPlugin::LoadUrl(target);
}

void WebBox::SetVisible(bool visible) {
  if (!Editor()) {
    if (externalView_) {
      externalView_->SetVisibility(visible);
    } else if (IsOld(flag_)) {
      WebBoxPluginOld::SetVisible(visible);
    }
  }
  // For the browser tab only this field changes; Visible asks the plugin instead of reading it.
  Visibility = visible;
}

bool WebBox::Visible() {
  if (Editor()) return Visibility;
  if (IsExternalView(flag_)) return externalView_ ? externalView_->GetVisibility() : false;
  return IsOld(flag_) ? WebBoxPluginOld::Visible() : WebBoxPlugin::Visible();
}

void WebBox::Back() {
  if (disposed_) return;
  if (IsExternalView(flag_) && externalView_ && externalView_->CanGoBack()) {
    externalView_->GoBack();
    return;
  }
  Dispose();
}

// Needs a shared pointer owner, and is not run by the destructor. It does not call the close
// callback; that happens only on the platform's message.
void WebBox::Dispose() {
  if (disposed_) return;
  // Set first, so that a nested call returns at once.
  disposed_ = true;
  // Entries are dropped last: the list may hold the last reference.
  std::shared_ptr<WebBox> keep = shared_from_this();
  if (Editor()) {
    Visibility = false;
    for (auto& e : WebList) {
      // The slot stays with its colour key for LoadUrl to reuse.
      if (e.second.get() == this) e.second = nullptr;
    }
  } else {
    if (IsExternalView(flag_)) {
      if (externalView_) {
        externalView_->SetVisibility(false);
        externalView_ = nullptr;
      }
      // Each LoadUrl of an embedded view adds an entry, so all of them are removed; walking
      // backwards keeps the remaining indices valid after an erase.
      for (size_t i = WebList.size(); i-- > 0;) {
        if (WebList[i].second.get() == this) WebList.erase(WebList.begin() + static_cast<std::ptrdiff_t>(i));
      }
    } else if (IsOld(flag_)) {
      WebBoxPluginOld::Dispose();
    } else {
      WebBoxPlugin::Dispose();
    }
  }
  behaviour_ = nullptr;
}

void WebBox::SetJavaScriptEnabled(bool enabled) {
  if (Editor() || IsExternalView(flag_)) return;
  if (IsOld(flag_)) {
    WebBoxPluginOld::SetJavaScriptEnabled(enabled);
  } else {
    WebBoxPlugin::SetJavaScriptEnabled(enabled);
  }
}

void WebBox::OpenAuthWebView(const String& url, WebBoxFlags flag) {
  if (Editor() || IsExternalView(flag)) return;
  if (IsOld(flag)) {
    WebBoxPluginOld::OpenAuthWebView(url, static_cast<int32_t>(flag));
  } else {
    WebBoxPlugin::OpenAuthWebView(url, static_cast<int32_t>(flag));
  }
}

void WebBox::OnError(const String& s) {
  if (LoadingState != LoadingStates::Loading) return;
  LoadingState = LoadingStates::Failure;
  if (OnLoadFailure) OnLoadFailure(s);
}

void WebBox::OnLoaded(const String& s) {
  // Only the first result of a load counts; a late or repeated report is dropped.
  if (LoadingState != LoadingStates::Loading) return;
  LoadingState = LoadingStates::Success;
  if (OnLoadSuccess) OnLoadSuccess(s);
  // Runs after the callback, so it overrides a visibility set there. Overlays loaded with
  // InvisibleLoading or ShowProgress first appear here, and a failed load does not show them.
  SetVisible(true);
}

void WebBox::OnJS(const String& s) {
  if (!s.IsNull()) {
    const std::u16string text = s.str();
    // Only the first '@' splits, so later ones stay in the address. The command matches in any
    // case; a message such as "score@5" goes whole to OnMessage, as does a null one.
    const size_t at = text.find(u'@');
    if (at != std::u16string::npos && java::lang::StringEx::ToLowerCase(String(text.substr(0, at))) == u"jump") {
      OpenPage(String(text.substr(at + 1)));
      return;
    }
  }
  if (OnMessage) OnMessage(s);
}

bool WebBox::ProcessBackKey() {
  for (size_t i = WebList.size(); i-- > 0;) {
    // The copy keeps the overlay alive while Back may erase its entry; returning right after means
    // the changed list is not walked further.
    std::shared_ptr<WebBox> b = WebList[i].second;
    if (b && b->Fullscreen && b->IsExternalView() && !b->IsDispose()) {
      b->Back();
      return true;
    }
  }
  return false;
}

}  // namespace ardel::stage::ui
