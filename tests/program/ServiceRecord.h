// A stored service record as the service writes it, for runs that start on
// a data folder holding one: `starts` starts, a pending transfer `code`
// (state 0) and the friend name `name`; no counters, no queued requests,
// empty store and lineup blocks.
#pragma once

#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/OutputStream.h"
#include "game/services/ArdelService.h"
#include "game/services/FriendData.h"
#include "game/services/Migration.h"

namespace ardel::testing {

inline ByteArray ServiceRecordWith(int32_t starts, const String& code, const String& name) {
  using stage::util::StreamUtil;
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteByte(out, int8_t{1});
  StreamUtil::WriteString(out, String::Empty());
  StreamUtil::WriteString(out, String::Empty());
  StreamUtil::WriteByte(out, int8_t{-1});
  StreamUtil::WriteInt(out, starts);
  StreamUtil::WriteLong(out, int64_t{0});
  StreamUtil::WriteInt(out, game::ArdelService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  StreamUtil::WriteLong(out, int64_t{0});
  StreamUtil::WriteByte(out, int8_t{0});
  StreamUtil::WriteByte(out, int8_t{0});
  StreamUtil::WriteInt(out, 0);
  game::Migration transfer;
  transfer.SetState(0);
  transfer.SetCode(code);
  StreamUtil::Write(out, transfer.Write(), true);
  StreamUtil::Write(out, ByteArray(0), true);
  auto friends = game::FriendData::GetInstance();
  const String before = friends->GetFriendName();
  friends->SetFriendName(name);
  StreamUtil::Write(out, friends->Write(), true);
  friends->SetFriendName(before);
  StreamUtil::Write(out, ByteArray(0), true);
  return out.ToByteArray();
}

}  // namespace ardel::testing
