// What the shell's server procedure needs of the online client's transport:
// a form posted to an address in the background, polled once per frame.
// The online client (framework/online) installs its libcurl form poster; the
// built-in one has no network, so each request fails at once.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

// One posted form. State queries may be made from any thread.
class WebFormRequest {
 public:
  virtual ~WebFormRequest() = default;
  // The reply is complete (a 2xx status).
  virtual bool IsDone() = 0;
  // The request failed (network, status, verification or cancellation).
  virtual bool IsError() = 0;
  // The reply body as text (UTF-8 decoded); empty before it is done.
  virtual String Text() = 0;
  // Stops the transfer; the request then reports an error.
  virtual void Cancel() = 0;
};

class WebRequestServices {
 public:
  using Fields = std::vector<std::pair<String, String>>;
  virtual ~WebRequestServices() = default;

  // Starts a POST of `fields` (name, value; url-encoded form) to `url`.
  virtual std::shared_ptr<WebFormRequest> PostForm(const String& url, const Fields& fields);
  // The address a request goes to: "http://" at the start becomes "https://".
  virtual String GetHttpsUrl(const String& url);
};

}  // namespace ardel::stage::ui
