#include "framework/io/runtime/ArdelException.h"

#include "framework/base/services/LanguageServices.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::util {

namespace {

// The text of an inner exception: a NotPermitException's own ToString, else
// the ordinary text of the exception (its type and message, as logged).
String TextOf(const std::exception_ptr& p) {
  try {
    std::rethrow_exception(p);
  } catch (const NotPermitException& e) {
    return e.ToString();
  } catch (const std::exception& e) {
    return Log::ExceptionText(e);
  }
}

}  // namespace

NotPermitException::NotPermitException(PermissionType type, const String& message, std::exception_ptr exception)
    : ArdelException(message, String::Empty(), std::move(exception)), type_(type) {
  const char16_t* source = type == PermissionType::Storage ? STORAGE_TEXT : OTHER_TEXT;
  displayMessage_ = Service<LanguageServices>::Get()->LT(source, String()) + u"<br>" + message;
}

String NotPermitException::ToString() const {
  if (InnerException()) return TextOf(InnerException());
  return Log::ExceptionText(*this);
}

}  // namespace ardel::stage::util
