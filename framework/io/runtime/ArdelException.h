// The framework's own exceptions. `ArdelException` carries, besides the
// technical message, a text for the player (a translated Japanese text with
// "<br>" for a line break) and optionally the exception that caused it.
// `NotPermitException` is what the storage layer raises when the platform
// denies access; `IllegalFileException` marks a damaged record.
#pragma once

#include <cstdint>
#include <exception>

#include "framework/base/Exceptions.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class ArdelException : public Exception {
 public:
  // The default (empty) message and the player text.
  explicit ArdelException(String displayMessage) : displayMessage_(std::move(displayMessage)) {}
  // Message, player text and the inner exception (none: nullptr).
  ArdelException(String message, String displayMessage, std::exception_ptr exception)
      : Exception(std::move(message)), displayMessage_(std::move(displayMessage)), inner_(std::move(exception)) {}

  // The text for the player.
  const String& DisplayMessage() const noexcept { return displayMessage_; }
  // The exception that caused this one; nullptr when there is none.
  const std::exception_ptr& InnerException() const noexcept { return inner_; }

  const char* KindName() const noexcept override { return "ArdelException"; }

 protected:
  String displayMessage_;

 private:
  std::exception_ptr inner_;
};

class NotPermitException : public ArdelException {
 public:
  enum class PermissionType : int32_t { Storage = 0 };

  NotPermitException(PermissionType type, String message, String displayMessage, std::exception_ptr exception)
      : ArdelException(std::move(message), std::move(displayMessage), std::move(exception)), type_(type) {}
  // The player text is made from the type: the translated request to grant
  // the permission, "<br>" and `message`.
  NotPermitException(PermissionType type, const String& message, std::exception_ptr exception);

  PermissionType Type() const noexcept { return type_; }

  // The inner exception's text when there is one, otherwise this exception's
  // own text (Log::ExceptionText: its type, ": " and its message).
  String ToString() const;

  const char* KindName() const noexcept override { return "NotPermitException"; }

  // The source texts of the player text, before translation.
  static constexpr const char16_t* STORAGE_TEXT =
      u"権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。";
  static constexpr const char16_t* OTHER_TEXT =
      u"アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。";

 private:
  PermissionType type_;
};

// A stored record whose check value does not match (a damaged record).
ARDEL_EXCEPTION_KIND(IllegalFileException, IOException)
// An error of the start-up that the application shell treats apart from all
// others: its message is what the boot-error screen shows.
ARDEL_EXCEPTION_KIND(SignInException, IOException)

// A malformed archive; it carries no message.
class JarFormatException : public Exception {
 public:
  JarFormatException() = default;
  const char* KindName() const noexcept override { return "JarFormatException"; }
};

}  // namespace ardel::stage::util
