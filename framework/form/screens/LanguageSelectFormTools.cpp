// The language picker's translator tools: the sheet download on its own
// thread, and the language-pack template written as CSV files.
#include <memory>
#include <string>

#include "framework/app/services/HostServices.h"
#include "framework/base/JCalendar.h"
#include "framework/base/StringUtil.h"
#include "framework/form/screens/LanguageSelectForm.h"
#include "framework/form/services/LanguageSheetServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Dialog.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/storage/DataFolder.h"
#include "framework/io/storage/FileSystem.h"
#include "framework/io/storage/SafeName.h"
#include "framework/text/LangPackTemplate.h"

namespace ardel::stage::form {

namespace {

// Copies the encoded bytes without adding a terminator, so the array length is exactly the file
// size.
ByteArray Utf8(const String& text) {
  const std::string bytes = text.ToUtf8();
  ByteArray out(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) out[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
  return out;
}

// Line feeds become carriage return and line feed.
String Crlf(const String& text) {
  // Existing pairs are first reduced to a single line feed. Without that step a "\r\n" already in
  // the text would come out as "\r\r\n".
  return util::StringUtil::Replace(util::StringUtil::Replace(text, u"\r\n", u"\n"), u"\n", u"\r\n");
}

// A null result means the language has no suffix, and both callers test for exactly that with
// IsNull. Japanese is among those without one.
String Suffix(const String& language) {
  if (language == u"中文(简体)") return u"_SC";
  if (language == u"中文(繁體)") return u"_TC";
  if (language == u"한국어") return u"_ko";
  return String();
}

// Percent-encodes everything but the unreserved characters of an address
// (letters, digits, "-", ".", "_", "~"), byte by byte of the UTF-8 form.
String PercentEncoded(const String& text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  // The bytes must be unsigned: a signed char above 127 would give a negative index into HEX
  // below. Null text encodes to an empty string.
  for (const unsigned char c : text.IsNull() ? std::string() : text.ToUtf8()) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      // Each byte becomes three characters, so "あ", whose bytes are E3 81 82, turns into
      // "%E3%81%82".
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 15];
    }
  }
  return String::FromUtf8(out);
}

}  // namespace

// Both parts are encoded, so a "/", "&" or "#" in them cannot change the structure of the address.
String LanguageSelectForm::GetSpreadsheetURL(const String& deployId, const String& sheetName) {
  return String(u"https://") + SheetHost + u"/macros/s/" + PercentEncoded(deployId) + u"/exec?sheetName=" +
         PercentEncoded(sheetName);
}

// Starts each download with a fresh Download object. The thread captures that object and not the
// form, so an earlier thread that is still running writes to its own object and cannot disturb the
// new one.
void LanguageSelectForm::LoadLangPack() {
  StopDownload();
  failureShown_ = false;
  auto download = std::make_shared<Download>();
  const int32_t n = sheets_.IsNull() ? 0 : sheets_.Length();
  // Wraps the selection into the list in both directions: with 3 sheets, -1 picks sheet 2 and 4
  // picks sheet 1. The n > 0 test also prevents a division by zero.
  download->url = GetSpreadsheetURL(accessID_, n > 0 ? sheets_[((sheetSelect_ % n) + n) % n] : String::Empty());
  download_ = download;
  th_ = std::make_shared<java::lang::JThread>([download] { RunDownload(download); });
  th_->Start();
}

// Runs on the download thread and reaches the screen only through the shared object. A failed
// connection and a wrong block count both end in the catch block, and either way done is set
// afterwards.
void LanguageSelectForm::RunDownload(const std::shared_ptr<Download>& download) {
  try {
    Array<ByteArray> blocks = Service<LanguageSheetServices>::Get()->Connect(download->url);
    download->blocks = blocks;
    const int32_t count = blocks.IsNull() ? 0 : blocks.Length();
    // Null counts as zero blocks. The blocks are already stored by now, so readers must go by
    // success and not by whether blocks is filled.
    if (count != 1) {
      const String message =
          String(u"受信データの数が違います( receiveBytes_.Length=") + String::FromUtf8(std::to_string(count)) + u" )";
      util::Log::Print(message);
      throw IOException(message);
    }
    download->success.store(true);
  } catch (const Exception& e) {
    download->success.store(false);
    // A cancelled download fails silently. Otherwise done is set only after Show returns, so until
    // then the screen keeps drawing its connecting window.
    if (!download->cancelled.load()) {
      ui::Dialog dialog(ui::Dialog::DIALOG_INFO, u"ｴﾗｰ");
      String text = u"エラーが発生しました。";
      if (Config::DEBUG) text = text + u"<br>" + e.Message();
      dialog.SetText(text);
      dialog.Show();
    }
  }
  // Must stay the last write: the screen takes it as the sign that success and blocks are final.
  download->done.store(true);
}

// True for Japanese itself and for the languages that have a suffix, the two Chinese ones and
// Korean.
bool LanguageSelectForm::JapaneseTemplate(const String& language) {
  return language == u"日本語" || !Suffix(language).IsNull();
}

// For Korean "pack_ja.csv" becomes "pack_ko.csv"; Japanese and languages without a suffix keep the
// name as it is.
String LanguageSelectForm::TemplateFileName(const String& language, const String& templateFile) {
  const String suffix = Suffix(language);
  if (suffix.IsNull() || templateFile.IsNull()) return templateFile;
  return util::StringUtil::Replace(templateFile, u"_ja", suffix);
}

// A sheet of 20 lines gives its first 12 joined by 11 breaks, and a sheet without text gives an
// empty string.
String LanguageSelectForm::Preview(const ByteArray& sheet) {
  const String text = util::StringUtil::GetString(sheet);
  const Array<String> lines = util::StringUtil::Split(text.IsNull() ? String::Empty() : text, u"\n", false);
  String joined = String::Empty();
  for (int32_t i = 0; i < lines.Length() && i < PREVIEW_LINES; ++i) {
    if (i > 0) joined = joined + u"<br>";
    joined = joined + lines[i];
  }
  return joined;
}

// The files go to "Localize" under the data folder, never anywhere else: the
// template's file name must be one plain file name.
Array<String> LanguageSelectForm::CreateLangPack() {
  const int32_t n = langs_.IsNull() ? 0 : langs_.Length();
  // An index outside the list gives an empty name, which selects the template that is not
  // Japanese-based.
  const String language = index_ >= 0 && index_ < n ? langs_[index_] : String::Empty();
  const bool japanese = JapaneseTemplate(language);
  const java::util::JCalendar calendar;
  // Year and month packed into one number: 2024 with a month value of 5 gives 202405.
  const int32_t version = calendar.Get(java::util::JCalendar::YEAR) * 100 + calendar.Get(java::util::JCalendar::MONTH);
  const util::LangPackTemplate::Result made = util::LangPackTemplate::MakeLangPackTemplate(japanese, version, true);
  // The name is checked after the suffix has been put in and before any folder or file is created.
  const String file = io::SafeName::CheckName(TemplateFileName(language, made.file));
  const io::FileSystem::Path folder = io::DataFolder::Path() / "Localize";
  std::shared_ptr<io::FileSystem> fs = io::FileSystem::Instance();
  fs->CreateFolders(folder);
  util::Log::Print(String(u"outputCSV[") + String::FromUtf8(folder.string()) + u"]");
  const std::string name = file.ToUtf8();
  // Only the last dot separates the extension, so "a.b.csv" has the stem "a.b"; a name without a
  // dot is all stem.
  const size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  std::vector<std::string> written;
  // With copy data the template becomes a pair, "(org)" and "(cpy)" placed before ".csv"; without
  // it a single file keeps the checked name.
  if (!made.copyData.IsNull()) {
    fs->ReplaceFile(folder / (stem + "(org).csv"), Utf8(Crlf(made.orgData)));
    fs->ReplaceFile(folder / (stem + "(cpy).csv"), Utf8(Crlf(made.copyData)));
    written = {stem + "(org).csv", stem + "(cpy).csv"};
  } else {
    fs->ReplaceFile(folder / name, Utf8(Crlf(made.orgData.IsNull() ? String::Empty() : made.orgData)));
    written = {name};
  }
  // The folder in the system's file browser.
  Service<ui::HostServices>::Get()->OpenUrl(String(u"file://") + String::FromUtf8(folder.string()));
  Array<String> names(static_cast<int32_t>(written.size()));
  for (size_t i = 0; i < written.size(); ++i) names[static_cast<int32_t>(i)] = String::FromUtf8(written[i]);
  return names;
}

}  // namespace ardel::stage::form
