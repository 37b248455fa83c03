// The stream forms of the packaged asset reader.
#include "framework/io/archive/AssetReader.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/stream/InputStream.h"

namespace ardel::stage::io {

namespace {

// Absent bytes give an absent stream; a present but empty array still gives a stream, one that
// ends at once.
std::shared_ptr<java::io::InputStream> StreamOver(const ByteArray& data) {
  if (data.IsNull()) return nullptr;
  return std::make_shared<java::io::ByteArrayInputStream>(data);
}

}  // namespace

// Exist can say yes from the file list while GetData finds no stored candidate, so the result may
// still be absent. Exceptions from GetData's check against the table pass through to the caller.
std::shared_ptr<java::io::InputStream> AssetReader::GetInputStream(const String& file) {
  if (!Exist(file)) return nullptr;
  return StreamOver(GetData(file));
}

std::shared_ptr<java::io::InputStream> AssetReader::_open(const String& path) { return StreamOver(_getData(path)); }

std::shared_ptr<java::io::InputStream> AssetReader::_getInputStream(const String& file) {
  const Array<String> candidates = GetAccessFilesList(file);
  // The lambda may borrow the local list because the call waits for the UI task to finish.
  return ui::UiThread::RunOnUiThread(
      [&candidates]() -> std::shared_ptr<java::io::InputStream> {
        for (const String& c : candidates) {
          if (std::shared_ptr<java::io::InputStream> in = StreamOver(_getTextAsset(c))) return in;
        }
        return nullptr;
      },
      true);
}

}  // namespace ardel::stage::io
