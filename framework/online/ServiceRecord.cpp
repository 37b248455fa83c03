// The service record (a block of the system save) and the service game block
// (a block of every game save).
#include <algorithm>

#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "framework/online/ServiceClient.h"

namespace ardel::stage::system {
namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using util::StreamUtil;

// A count that fits its signed byte.
int8_t ByteCount(size_t n, int32_t max) { return static_cast<int8_t>(std::min<size_t>(n, static_cast<size_t>(max))); }

void WriteCounters(ByteArrayOutputStream& out, const std::vector<AccessCount>& list) {
  const int8_t n = ByteCount(list.size(), ServiceClient::MAX_COUNTERS);
  StreamUtil::WriteByte(out, n);
  for (int32_t i = 0; i < n; ++i) {
    StreamUtil::WriteString(out, list[static_cast<size_t>(i)].name_);
    StreamUtil::WriteLong(out, list[static_cast<size_t>(i)].value_);
  }
}

std::vector<AccessCount> ReadCounters(ByteArrayInputStream& in) {
  std::vector<AccessCount> list;
  const int32_t n = StreamUtil::ReadByte(in);
  for (int32_t i = 0; i < n; ++i) {
    AccessCount c;
    c.name_ = StreamUtil::ReadString(in);
    c.value_ = StreamUtil::ReadLong(in);
    list.push_back(std::move(c));
  }
  return list;
}

}  // namespace

String AccessCount::ToString() const {
  return name_ + (value_ >= 0 ? u"+" : u"") + String::FromUtf8(std::to_string(value_));
}

ByteArray ServiceClient::Write() {
  if (!init_) return ByteArray(0);
  On(FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  OnPrepareWrite();
  ByteArrayOutputStream out;
  StreamUtil::WriteByte(out, static_cast<int8_t>(1));
  {
    std::lock_guard<std::mutex> hold(stateLock_);
    StreamUtil::WriteString(out, userId_);
    StreamUtil::WriteString(out, friendId_);
  }
  StreamUtil::WriteByte(out, static_cast<int8_t>(accountType_));
  StreamUtil::WriteInt(out, startCount_);
  StreamUtil::WriteLong(out, opaque_);
  StreamUtil::WriteInt(out, flag_.load() & 0xFFFF);
  StreamUtil::WriteLong(out, lastCoinTime_.load());
  {
    std::lock_guard<std::mutex> hold(countersLock_);
    WriteCounters(out, accessCounter_);
    WriteCounters(out, userCounter_);
  }
  {
    // The copy is taken under the outbox's lock, so a task queued meanwhile
    // is either wholly in it or not at all.
    std::lock_guard<std::mutex> hold(connectTaskListLock_);
    StreamUtil::WriteInt(out, static_cast<int32_t>(connectTaskList_.size()));
    for (const ConnectTask& t : connectTaskList_) {
      StreamUtil::WriteString(out, t.url_);
      StreamUtil::WriteBoolean(out, !t.send_.IsNull());
      if (!t.send_.IsNull()) StreamUtil::Write(out, t.send_, true);
      StreamUtil::WriteLong(out, t.time_);
      StreamUtil::WriteByte(out, static_cast<int8_t>(std::min(t.count_, MAX_ATTEMPTS)));
      StreamUtil::WriteByte(out, static_cast<int8_t>(t.dayMax_));
      StreamUtil::WriteByte(out, static_cast<int8_t>(t.countMax_));
    }
  }
  OnWrite(out);
  return out.ToByteArray();
}

void ServiceClient::Load(const ByteArray& data) {
  if (data.IsNull() || data.Length() == 0) return;
  ByteArrayInputStream in(data);
  const int32_t version = StreamUtil::ReadByte(in);
  {
    String user = StreamUtil::ReadString(in);
    String friendId = StreamUtil::ReadString(in);
    std::lock_guard<std::mutex> hold(stateLock_);
    userId_ = user.IsNull() ? String::Empty() : user;
    friendId_ = friendId.IsNull() ? String::Empty() : friendId;
  }
  accountType_ = StreamUtil::ReadByte(in);
  startCount_ = StreamUtil::ReadInt(in);
  opaque_ = StreamUtil::ReadLong(in);
  flag_.store(StreamUtil::ReadInt(in));
  if (version > 0) lastCoinTime_.store(StreamUtil::ReadLong(in));
  std::vector<AccessCount> common = ReadCounters(in);
  std::vector<AccessCount> user = ReadCounters(in);
  {
    std::lock_guard<std::mutex> hold(countersLock_);
    accessCounter_ = std::move(common);
    userCounter_ = std::move(user);
  }
  std::vector<ConnectTask> tasks;
  const int32_t n = StreamUtil::ReadInt(in);
  if (n < 0) throw IOException("The service record's outbox size is negative.");
  for (int32_t i = 0; i < n; ++i) {
    ConnectTask t;
    t.url_ = StreamUtil::ReadString(in);
    if (StreamUtil::ReadBoolean(in)) t.send_ = StreamUtil::Read(in, true);
    t.time_ = StreamUtil::ReadLong(in);
    t.count_ = StreamUtil::ReadByte(in);
    t.dayMax_ = StreamUtil::ReadByte(in);
    t.countMax_ = StreamUtil::ReadByte(in);
    tasks.push_back(std::move(t));
  }
  {
    std::lock_guard<std::mutex> hold(connectTaskListLock_);
    connectTaskList_ = std::move(tasks);
  }
  OnLoad(in);
}

void ServiceClient::NewGame(bool take) {
  if (refreshOfferWall_) refreshOfferWall_();
  flag_.fetch_and(0xFFFF);
  OnNewGame(take);
  SetGameState(true);
}

void ServiceClient::LoadGame(const ByteArray& data) {
  if (refreshOfferWall_) refreshOfferWall_();
  if (!data.IsNull() && data.Length() > 0) {
    ByteArrayInputStream in(data);
    const int32_t game = StreamUtil::ReadInt(in);
    flag_.store(game | (flag_.load() & 0xFFFF));
    OnLoadGame(in);
  }
  SetGameState(true);
}

ByteArray ServiceClient::WriteGame() {
  ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, static_cast<int32_t>(flag_.load() & 0xFFFF0000u));
  OnWriteGame(out);
  return out.ToByteArray();
}

}  // namespace ardel::stage::system
