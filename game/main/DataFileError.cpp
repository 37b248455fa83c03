/*
 * Turns a failed read of a packaged file into one message for the player. The wrapper runs the
 * read and hands an escaping std::exception to the builder. The builder chooses the wording from
 * the exception's dynamic type, testing for a missing file first, then for an early end of data,
 * and calling the rest damaged. The text getter later unwraps that message.
 */
#include "game/main/DataFileError.h"

#include "framework/base/JThread.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Log.h"

namespace ardel::game {

namespace {

// Where the file lies (or should lie): under the asset root's data folder.
String Where(const String& file) {
  const std::filesystem::path root = stage::io::PackagedAssetStore::Root();
  // Without a root the path stays relative, such as Data/chips.dat.
  if (root.empty()) return String(u"Data/") + file;
  return String::FromUtf8((root / "Data" / file.ToUtf8()).string());
}

}  // namespace

DataFileException DataFileError(const String& file, const std::exception* cause) {
  const String where = Where(file);
  const bool missing = cause == nullptr || dynamic_cast<const FileNotFoundException*>(cause) != nullptr;
  // The whole data folder missing is said as such.
  const std::filesystem::path root = stage::io::PackagedAssetStore::Root();
  // With an error code is_directory does not throw; a folder that cannot be examined counts as
  // absent.
  std::error_code error;
  if (missing && (root.empty() || !std::filesystem::is_directory(root / "Data", error)))
    return DataFileException(String(u"ゲームデータのフォルダ ") + String::FromUtf8((root / "Data").string()) +
                             u" がありません。");
  if (missing) return DataFileException(String(u"ゲームデータのファイル ") + where + u" がありません。");
  // A null cause has already returned as missing, so dereferencing it below is valid.
  const bool cut = dynamic_cast<const EOFException*>(cause) != nullptr;
  return DataFileException(String(u"ゲームデータのファイル ") + where +
                           (cut ? u" が途中で切れています。" : u" が壊れています。") + u"\n(" +
                           stage::util::Log::ExceptionText(*cause) + u")");
}

void ReadingDataFile(const String& file, const std::function<void()>& read) {
  try {
    read();
  } catch (const java::lang::ThreadAbortSignal&) {
    // The abort signal must leave unchanged, or ending the thread would be reported as a damaged
    // file.
    throw;
  } catch (const DataFileException&) {
    throw;
  } catch (const std::exception& e) {
    throw DataFileError(file, &e);
  }
}

String ErrorInformation(const std::exception& e) {
  if (const auto* data = dynamic_cast<const DataFileException*>(&e)) return data->Message();
  return stage::util::Log::ExceptionText(e);
}

}  // namespace ardel::game
