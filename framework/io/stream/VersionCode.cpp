/*
 * Ties the lifetime of a reading stream to one entry on a shared version stack, so code reading or
 * writing inside a block sees that block's version. Opening a reader pushes the version found in
 * the data, and disposing or destroying it pops. Writers only sample the current version once,
 * when constructed, and leave the stack alone.
 */
#include "framework/io/stream/VersionCode.h"

#include "framework/base/Exceptions.h"
#include "framework/base/NumberText.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/serial/StreamUtil.h"

namespace ardel::common::ver {

using stage::util::StreamUtil;

VersionCode& VersionCode::Push(int32_t version) {
  queue_.push_back(version);
  return *this;
}

void VersionCode::Pop() {
  if (!queue_.empty()) queue_.pop_back();
}

std::unique_ptr<java::io::ByteArrayOutputStream> VersionCode::OpenWrite() {
  return std::make_unique<VersionOutputStream>(*this);
}

std::unique_ptr<java::io::ByteArrayInputStream> VersionCode::OpenRead(const ByteArray& data) {
  return std::make_unique<VersionInputStream>(data, *this);
}

std::unique_ptr<java::io::ByteArrayInputStream> VersionCode::OpenRead(const stage::util::JarInflater& jar,
                                                                      const String& file) {
  if (!jar.Exist(file)) return nullptr;
  return std::make_unique<VersionInputStream>(jar.GetData(file), *this);
}

VersionOutputStream::VersionOutputStream(VersionCode& version) : version_(&version) {
  StreamUtil::WriteInt(*this, version_->Version());
}

void VersionOutputStream::Dispose() { Flush(); }

String VersionInputStream::TooNewMessage(int32_t dataVersion, int32_t latest) {
  return u"書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。データバージョン[" +
         FormatInt(dataVersion) + u"] > アプリバージョン[" + FormatInt(latest) + u"]";
}

VersionInputStream::VersionInputStream(const ByteArray& data, VersionCode& version)
    : ByteArrayInputStream(data), version_(&version) {
  const int32_t d = StreamUtil::ReadInt(*this);
  // Compared with Latest, not Version, so a nested block may be newer than the block around it.
  if (d > version_->Latest()) throw IOException(TooNewMessage(d, version_->Latest()));
  // The push comes last because a constructor that throws never runs its destructor: an entry
  // pushed before a failed read or check would stay on the stack.
  version_->Push(d);
}

VersionInputStream::~VersionInputStream() {
  // Without the flag, a disposed stream would pop a second time here. Pop removes the top entry
  // whoever pushed it, so nested streams must end in reverse order of opening.
  if (!disposed_) version_->Pop();
}

void VersionInputStream::Dispose() {
  disposed_ = true;
  version_->Pop();
  Close();
}

}  // namespace ardel::common::ver
