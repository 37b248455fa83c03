#include "framework/io/ArdelException.h"

#include "framework/text/Language.h"

namespace ardel::stage::util {

namespace {

// The ordinary text of an exception: its kind, ": " and its message, or the
// kind alone when the message is empty.
String OwnText(const Exception& e) {
  String kind = String::FromUtf8(e.KindName());
  String message = e.Message();
  return message.IsNullOrEmpty() ? kind : kind + u": " + message;
}

String TextOf(const std::exception_ptr& p) {
  try {
    std::rethrow_exception(p);
  } catch (const NotPermitException& e) {
    return e.ToString();
  } catch (const Exception& e) {
    return OwnText(e);
  } catch (const std::exception& e) {
    return String::FromUtf8(e.what());
  }
}

}  // namespace

NotPermitException::NotPermitException(PermissionType type, const String& message, std::exception_ptr exception)
    : ArdelException(message, String::Empty(), std::move(exception)), type_(type) {
  const char16_t* source = type == PermissionType::Storage ? STORAGE_TEXT : OTHER_TEXT;
  displayMessage_ = Language::LT(source, String()) + u"<br>" + message;
}

String NotPermitException::ToString() const {
  if (InnerException()) return TextOf(InnerException());
  return OwnText(*this);
}

}  // namespace ardel::stage::util
