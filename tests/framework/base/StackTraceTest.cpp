// The call stack that a framework exception takes when it is made: kept
// through copies and rethrows, and turned into text naming the raiser first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/StackTrace.h"

using namespace ardel;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

[[gnu::noinline]] void ReadPastTheEnd() { throw EOFException("short"); }

[[gnu::noinline]] std::exception_ptr CaughtElsewhere() {
  try {
    ReadPastTheEnd();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace

TEST(StackTraceTest, AnExceptionKeepsTheStackWhereItWasMade) {
  const std::exception_ptr p = CaughtElsewhere();
  ASSERT_TRUE(p);
  try {
    std::rethrow_exception(p);
  } catch (const Exception& e) {
    ASSERT_FALSE(e.Stack().Empty());
    EXPECT_LE(e.Stack().Size(), StackTrace::MAX_FRAMES);
    const std::string text = e.Stack().ToText();
    // The first line is the raiser (the constructors are left out); the
    // callers follow, and the place of the rethrow is not among them.
    EXPECT_THAT(text, StartsWith("   at "));
    EXPECT_THAT(text.substr(0, text.find('\n')), HasSubstr("ReadPastTheEnd"));
    EXPECT_THAT(text, HasSubstr("CaughtElsewhere"));
    EXPECT_EQ(text.find("Exception::"), std::string::npos) << text;
    const EOFException copy = dynamic_cast<const EOFException&>(e);
    EXPECT_EQ(copy.Stack().ToText(), text);
  }
}

TEST(StackTraceTest, NoFramesGiveNoText) {
  const StackTrace none;
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(none.ToText(), "");
  const StackTrace here = StackTrace::Capture();
  EXPECT_FALSE(here.Empty());
  EXPECT_THAT(here.ToText(), HasSubstr("NoFramesGiveNoText"));
}
