// The framework's failure kinds. Every failure is an exception derived from
// ardel::Exception, which carries the message as text; tests assert the kind.
// The framework's own exceptions (for the player) derive from these later.
// Each one takes the raw call stack where it is made (StackTrace), turned into
// text only for the exception's full log text.
#pragma once

#include <exception>
#include <string>

#include "framework/base/StackTrace.h"
#include "framework/base/String.h"

namespace ardel {

class Exception : public std::exception {
 public:
  Exception() = default;
  explicit Exception(String message) : message_(std::move(message)) {}
  // A UTF-8 message (the usual form for literals in code).
  explicit Exception(const char* utf8) : message_(String::FromUtf8(utf8)) {}
  explicit Exception(const std::string& utf8) : message_(String::FromUtf8(utf8)) {}

  // The message; the empty text when none was given.
  String Message() const { return message_.IsNull() ? String::Empty() : message_; }
  const char* what() const noexcept override;
  // A short name of the kind, for log lines ("IOException").
  virtual const char* KindName() const noexcept { return "Exception"; }
  // The call stack where the exception was made.
  const StackTrace& Stack() const noexcept { return stack_; }

 private:
  StackTrace stack_ = StackTrace::Capture();
  String message_;
  mutable std::string what_;
};

// Declares an exception kind; later areas declare theirs the same way.
#define ARDEL_EXCEPTION_KIND(Name, Base)                             \
  class Name : public Base {                                         \
   public:                                                           \
    using Base::Base;                                                \
    const char* KindName() const noexcept override { return #Name; } \
  };

// An index or range outside a text, an array or a list.
ARDEL_EXCEPTION_KIND(IndexOutOfRangeException, Exception)
// A value argument outside its allowed range (a negative capacity, Sleep(-2)).
// It is an index-out-of-range kind too, so callers can catch both as one.
ARDEL_EXCEPTION_KIND(ArgumentOutOfRangeException, IndexOutOfRangeException)
ARDEL_EXCEPTION_KIND(ArgumentException, Exception)
ARDEL_EXCEPTION_KIND(ArgumentNullException, ArgumentException)
// Text that is not a number in the expected form (and other malformed text).
ARDEL_EXCEPTION_KIND(FormatException, Exception)
ARDEL_EXCEPTION_KIND(ArithmeticException, Exception)
// A number outside the range of its type.
ARDEL_EXCEPTION_KIND(OverflowException, ArithmeticException)
ARDEL_EXCEPTION_KIND(NotSupportedException, Exception)
ARDEL_EXCEPTION_KIND(NotImplementedException, Exception)
ARDEL_EXCEPTION_KIND(InvalidOperationException, Exception)
ARDEL_EXCEPTION_KIND(InvalidCastException, Exception)
ARDEL_EXCEPTION_KIND(NullReferenceException, Exception)
ARDEL_EXCEPTION_KIND(IOException, Exception)
// Data that ends early.
ARDEL_EXCEPTION_KIND(EOFException, IOException)
ARDEL_EXCEPTION_KIND(FileNotFoundException, IOException)
// The platform refused access to a file or folder.
ARDEL_EXCEPTION_KIND(UnauthorizedAccessException, Exception)
// A thread operation in the wrong state (starting a thread twice).
ARDEL_EXCEPTION_KIND(ThreadStateException, Exception)
// A sleeping or waiting thread was interrupted.
ARDEL_EXCEPTION_KIND(ThreadInterruptedException, Exception)

}  // namespace ardel
