// The framework's own exceptions: player texts, inner exceptions, kinds.
#include <gtest/gtest.h>

#include <exception>
#include <memory>

#include "framework/base/Exceptions.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/text/Language.h"

using namespace ardel;
using ardel::stage::util::ArdelException;
using ardel::stage::util::IllegalFileException;
using ardel::stage::util::JarFormatException;
using ardel::stage::util::Language;
using ardel::stage::util::LanguageServices;
using ardel::stage::util::NotPermitException;
using ardel::stage::util::SignInException;
using PermissionType = NotPermitException::PermissionType;

namespace {

// Marks every translated text, so a test sees which parts went through the
// translator.
class MarkingTranslator : public LanguageServices {
 public:
  String TranslateText(const String& text, bool) override { return text.IsNull() ? text : u"T(" + text + u")"; }
};

class ArdelExceptionTest : public ::testing::Test {
 protected:
  ScopedService<LanguageServices> languageScope_{std::make_shared<MarkingTranslator>()};
};

// A denial as the storage layer reports it: the platform error becomes the
// inner exception of a NotPermitException of type Storage.
NotPermitException StorageDenial(const char* platformMessage) {
  try {
    throw UnauthorizedAccessException(platformMessage);
  } catch (const UnauthorizedAccessException& e) {
    return NotPermitException(PermissionType::Storage, e.Message(), std::current_exception());
  }
}

}  // namespace

TEST_F(ArdelExceptionTest, StorageDenialCarriesTranslatedTextPlatformMessageAndInnerError) {
  NotPermitException e = StorageDenial("Access to the path '/data/rs/0000' is denied.");
  EXPECT_EQ(e.Type(), PermissionType::Storage);
  EXPECT_EQ(e.Message(), u"Access to the path '/data/rs/0000' is denied.");
  EXPECT_EQ(e.DisplayMessage(),
            u"T(権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。)"
            u"<br>Access to the path '/data/rs/0000' is denied.");
  ASSERT_TRUE(e.InnerException());
  EXPECT_THROW(std::rethrow_exception(e.InnerException()), UnauthorizedAccessException);
  EXPECT_EQ(e.ToString(), u"ardel::UnauthorizedAccessException: Access to the path '/data/rs/0000' is denied.");
}

TEST_F(ArdelExceptionTest, PlayerTextOfOtherPermissionTypes) {
  NotPermitException e(static_cast<PermissionType>(3), u"camera", nullptr);
  EXPECT_EQ(e.DisplayMessage(),
            u"T(アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。)<br>camera");
  // Without a message the player text still ends in the line break.
  NotPermitException noMessage(PermissionType::Storage, String(), nullptr);
  EXPECT_EQ(noMessage.DisplayMessage(),
            u"T(権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。)<br>");
}

// The texts are the log's full exception texts (type and message).
TEST_F(ArdelExceptionTest, ToStringWithoutInnerExceptionIsTheOwnText) {
  NotPermitException given(PermissionType::Storage, u"denied", u"表示", nullptr);
  EXPECT_EQ(given.DisplayMessage(), u"表示");  // taken as given, not translated
  EXPECT_EQ(given.ToString(), u"ardel::stage::util::NotPermitException: denied");
  EXPECT_EQ(NotPermitException(PermissionType::Storage, String(), u"", nullptr).ToString(),
            u"ardel::stage::util::NotPermitException");
  // An inner NotPermitException answers with its own ToString.
  NotPermitException outer(PermissionType::Storage, u"outer", std::make_exception_ptr(StorageDenial("M")));
  EXPECT_EQ(outer.ToString(), u"ardel::UnauthorizedAccessException: M");
}

TEST_F(ArdelExceptionTest, ArdelExceptionMessagesAndPlayerText) {
  ArdelException onlyDisplay(u"通信エラー");
  EXPECT_EQ(onlyDisplay.Message(), u"");
  EXPECT_EQ(onlyDisplay.DisplayMessage(), u"通信エラー");
  EXPECT_FALSE(onlyDisplay.InnerException());

  ArdelException http(u"http error", u"サーバーが混み合っています。", std::make_exception_ptr(IOException("timeout")));
  EXPECT_EQ(http.Message(), u"http error");
  EXPECT_STREQ(http.what(), "http error");
  EXPECT_EQ(http.DisplayMessage(), u"サーバーが混み合っています。");
  EXPECT_THROW(std::rethrow_exception(http.InnerException()), IOException);
}

TEST_F(ArdelExceptionTest, KindsAndTheirBases) {
  // What each handler catches, as the callers rely on it.
  EXPECT_THROW(throw StorageDenial("M"), ArdelException);
  EXPECT_THROW(throw ArdelException(u"x"), Exception);
  EXPECT_THROW(throw IllegalFileException(), IOException);
  EXPECT_THROW(throw SignInException("sign in"), IOException);
  EXPECT_THROW(throw JarFormatException(), Exception);

  EXPECT_STREQ(ArdelException(u"x").KindName(), "ArdelException");
  EXPECT_STREQ(StorageDenial("M").KindName(), "NotPermitException");
  EXPECT_STREQ(IllegalFileException().KindName(), "IllegalFileException");
  EXPECT_STREQ(SignInException().KindName(), "SignInException");
  EXPECT_STREQ(JarFormatException().KindName(), "JarFormatException");

  // The damaged-record error has no message; the sign-in error keeps its own.
  EXPECT_EQ(IllegalFileException().Message(), u"");
  EXPECT_EQ(SignInException("ログインできません").Message(), u"ログインできません");
  EXPECT_EQ(JarFormatException().Message(), u"");

  // An ArdelException is not an I/O error, nor is a damaged record an
  // ArdelException.
  bool caughtAsIo = false;
  try {
    throw ArdelException(u"x");
  } catch (const IOException&) {
    caughtAsIo = true;
  } catch (const Exception&) {
  }
  EXPECT_FALSE(caughtAsIo);
  IllegalFileException damaged;
  const Exception& base = damaged;
  EXPECT_EQ(dynamic_cast<const ArdelException*>(&base), nullptr);
}
