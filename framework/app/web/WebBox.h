// A web page over the game: one web view placed over a rectangle of a
// surface, its loading state, the page's success, failure and messages
// reported to callbacks, and closing on request, on the back key or when
// the platform reports its view closed ("OnWebViewClose" to the host object
// "WebBox", through the in-process HostMessageBus).
//
// Back ends by flags: the browser tab (0, the system browser here), the
// plugin's older native view (Old; none on the desktop, so Create answers
// none) and an embedded web view component found by type name
// (ExternalView; none is registered in this build, so the overlay has no
// view). In the editor the overlay keeps its state and key colour but shows
// no page.
//
// A page can ask the app to open an address ("jump@<url>"): only https
// addresses are opened (http is upgraded), anything else is refused and
// logged. Main thread only; overlays are held by std::shared_ptr.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/app/services/SurfaceServices.h"
#include "framework/app/web/EmbeddedWebView.h"
#include "framework/app/web/HostMessageBus.h"
#include "framework/base/String.h"
#include "framework/base/type/Rect.h"

namespace ardel::stage::ui {

class Graphics;
class WebBox;

enum class WebBoxFlags : int32_t { None = 0, Old = 1, ExternalView = 2 };
inline WebBoxFlags operator|(WebBoxFlags a, WebBoxFlags b) {
  return static_cast<WebBoxFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

class WebBoxFlagsExtension {
 public:
  WebBoxFlagsExtension() = delete;
  static bool HasFlag(WebBoxFlags source, WebBoxFlags flag) {
    return (static_cast<int32_t>(source) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
  }
};

// The receiver of the platform's close message, registered as "WebBox".
class WebBoxBehaviour {
 public:
  using OnWebViewClosed = std::function<void()>;
  WebBoxBehaviour(OnWebViewClosed callback, const std::shared_ptr<WebBox>& box);
  void OnWebViewClose(const String& message);

  OnWebViewClosed Callback;
  std::weak_ptr<WebBox> Box;

 private:
  std::unique_ptr<HostMessageBus::Registration> registration_;
};

class WebBox : public std::enable_shared_from_this<WebBox> {
 public:
  enum class LoadingStates : int32_t { None = 0, Loading = 1, Success = 2, Failure = 3 };
  using OnLoadSuccessDelegate = std::function<void(const String&)>;
  using OnLoadFailureDelegate = std::function<void(const String&)>;
  using OnMessageDelegate = std::function<void(const String&)>;
  using OnWebViewClosed = WebBoxBehaviour::OnWebViewClosed;

  static constexpr const char16_t* EXTERNAL_VIEW_NAME = u"ExternalWebView";
  static constexpr const char16_t* HOST_OBJECT_NAME = u"WebBox";

  // Open overlays: the editor's keyed by colour, embedded views with key 0.
  static inline std::vector<std::pair<int32_t, std::shared_ptr<WebBox>>> WebList;
  // How a page's jump opens the browser (absent: the canvas's browser).
  static inline std::function<bool(const String&)> OpenBrowserMethod;

  static bool IsOld(WebBoxFlags flags) { return WebBoxFlagsExtension::HasFlag(flags, WebBoxFlags::Old); }
  static bool IsExternalView(WebBoxFlags flags) {
    return WebBoxFlagsExtension::HasFlag(flags, WebBoxFlags::ExternalView);
  }
  bool IsExternalView() const { return IsExternalView(flag_); }
  bool IsDispose() const { return disposed_; }

  // None when the plugin cannot make its view (the older native view).
  static std::shared_ptr<WebBox> Create(OnWebViewClosed callback, WebBoxFlags flag);
  // Use Create, or hold the overlay in a std::shared_ptr before LoadUrl.
  static std::shared_ptr<WebBox> Make(OnWebViewClosed callback, WebBoxFlags flag);
  ~WebBox();

  void SetViewRect(const SurfaceGeometry* surface, int32_t x, int32_t y, int32_t width, int32_t height) {
    SetViewRect(nullptr, surface, x, y, width, height);
  }
  void SetViewRect(Graphics* g, const SurfaceGeometry* surface, int32_t x, int32_t y, int32_t width, int32_t height);
  void UpdateExternalViewMargin();
  void LoadUrl(const String& url);
  void SetVisible(bool visible);
  bool Visible();
  void Back();
  void Dispose();
  void SetJavaScriptEnabled(bool enabled);
  static void OpenAuthWebView(const String& url, WebBoxFlags flag);

  // Page events.
  void OnError(const String& s);
  void OnLoaded(const String& s);
  void OnJS(const String& s);

  // The form stack's back key: the last open full-screen overlay with an
  // embedded view goes back; false when there is none.
  static bool ProcessBackKey();

  type::Rect DisplayRect;
  std::shared_ptr<const SurfaceGeometry> DisplaySurface;
  String Url;
  bool Visibility = false;
  bool Fullscreen = true;
  bool InvisibleLoading = false;
  bool ShowProgress = false;
  LoadingStates LoadingState = LoadingStates::None;
  OnLoadSuccessDelegate OnLoadSuccess;
  OnLoadFailureDelegate OnLoadFailure;
  OnMessageDelegate OnMessage;

  WebBoxFlags Flag() const { return flag_; }
  const std::shared_ptr<EmbeddedWebView>& ExternalView() const { return externalView_; }
  const WebBoxBehaviour* Behaviour() const { return behaviour_.get(); }

 private:
  explicit WebBox(WebBoxFlags flag);
  void Construct(OnWebViewClosed callback);
  void OpenPage(const String& url);
  friend class WebBoxBehaviour;

  std::unique_ptr<WebBoxBehaviour> behaviour_;
  WebBoxFlags flag_;
  std::shared_ptr<EmbeddedWebView> externalView_;
  bool disposed_ = false;
};

}  // namespace ardel::stage::ui
