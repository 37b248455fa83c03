/*
 * Ties the store, friend, transfer, lineup and install managers to the service core's life cycle,
 * and translates text for the online screens. The core calls the On... hooks, which pass each
 * manager its own length-prefixed block; blocks carry no names, so reading must follow the order
 * of writing exactly. Save() writes the system save and the service record, and SaveAll() adds the
 * running game when a town is loaded. ArdelText looks in the language tables first and in its own
 * table second.
 */
#include "game/services/ArdelService.h"

#include "framework/base/StringUtil.h"
#include "framework/form/FormManagerBase.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/online/ArdelBase.h"
#include "framework/online/Lineup.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "game/main/AppSetup.h"
#include "game/services/FriendData.h"
#include "game/services/InstallManager.h"
#include "game/services/Migration.h"
#include "game/state/AppData.h"
#include "game/state/SaveRecorder.h"
#include "game/town/GameForm.h"

namespace ardel::game {

using stage::util::StreamUtil;

// The friend manager is taken once, at construction; a later FriendData::SetInstance does not
// change the one this service loads and writes.
ArdelService::ArdelService() : friend_(FriendData::GetInstance()) {}

ArdelService::ArdelService(std::shared_ptr<stage::system::HttpTransport> transport, const String& host)
    : ServiceClient(std::move(transport), host), friend_(FriendData::GetInstance()) {}

void ArdelService::OnInit() {
  if (billing_.init) billing_.init();
  if (auto lineup = stage::system::lineup::ui::LineupManager::GetInstance()) lineup->Init();
  friend_->Init();
}

void ArdelService::OnLoad(java::io::InputStream& stream) {
  // OnWrite raises this flag whenever it writes the transfer block. In a record without the flag
  // the store's block comes first, so reading a transfer block there would shift all that follow.
  if (Check(FLAG_MIGRATION_SYSTEM_SAVE_DATA)) {
    const ByteArray transfer = StreamUtil::Read(stream, true);
    // The function is tested here because Block::Load would silently drop the data when none is
    // set, and MyMigration would never get it.
    if (migration_.load)
      migration_.Load(transfer);
    else
      MyMigration::GetInstance()->Load(transfer);
  }
  billing_.Load(StreamUtil::Read(stream, true));
  friend_->Load(StreamUtil::Read(stream, true));
  // Read before the manager is looked up, so the stream moves past this block even when there is
  // no manager to take it.
  const ByteArray lineup = StreamUtil::Read(stream, true);
  if (auto manager = stage::system::lineup::ui::LineupManager::GetInstance()) manager->Load(lineup);
  // The install bonus's block: its daily mark, the install data rewarded
  // and the provider's app states.
  if (Check(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA)) MyInstall::GetInstance()->Load(StreamUtil::Read(stream, true));
}

void ArdelService::OnPrepareWrite() {
  // OnWrite and OnLoad both test this flag before touching the fifth block, which keeps the two in
  // step.
  if (InstallManager::GetInstance()) On(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
}

void ArdelService::OnWrite(java::io::OutputStream& stream) {
  On(FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  StreamUtil::Write(stream, migration_.write ? migration_.Write() : MyMigration::GetInstance()->Write(), true);
  StreamUtil::Write(stream, billing_.Write(), true);
  StreamUtil::Write(stream, friend_->Write(), true);
  auto manager = stage::system::lineup::ui::LineupManager::GetInstance();
  // Without a manager an empty block still goes out and holds the place, so the install block
  // after it is found.
  StreamUtil::Write(stream, manager ? manager->Write() : ByteArray(0), true);
  if (Check(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA)) StreamUtil::Write(stream, MyInstall::GetInstance()->Write(), true);
}

void ArdelService::OnNewGame(bool take) {
  if (billingGame_.newGame)
    billingGame_.newGame(take);
  else
    billingGame_.Load(ByteArray());
  friend_->NewGame(take ? 1 : 0);
}

void ArdelService::OnLoadGame(java::io::InputStream& stream) {
  billingGame_.Load(StreamUtil::Read(stream, true));
  const ByteArray friendBlock = StreamUtil::Read(stream, true);
  friend_->LoadGame(friendBlock);
}

void ArdelService::OnWriteGame(java::io::OutputStream& stream) {
  StreamUtil::Write(stream, billingGame_.Write(), true);
  StreamUtil::Write(stream, friend_->WriteGame(), true);
}

void ArdelService::Connected(const String& cgi, const ByteArray& send, bool split) {
  ServiceClient::Connected(cgi, send, split);
  if (!IsLogin() || !billing_.connected) return;
  try {
    // Runs after the core has handled the request; an exception from the store is dropped here and
    // does not reach the requester.
    billing_.connected();
  } catch (const std::exception&) {
    // Reported again after the next request.
  }
}

void ArdelService::Save() {
  AppData::GetInstance().SaveSystem();
  const ByteArray record = Write();
  // An empty record is not written, so the one already stored stays.
  if (record.Length() > 0) stage::io::RecordStore::WriteRecord(RECORD_STORE, RECORD, record);
}

bool ArdelService::TownLoaded() {
  return stage::ui::UiThread::RunOnUiThread(
      [] {
        const auto manager = stage::form::FormManagerBase::GetInstance();
        const std::shared_ptr<stage::form::FormBase> town = AppSetup::frmGame_;
        return manager && town && manager->GetFormIndex(town) >= 0 && town->IsAlive();
      },
      true);
}

void ArdelService::SaveAll() {
  if (!stage::ui::UiThread::CheckUiThread()) {
    if (TownLoaded()) {
      // The town's game may be saved only on the frame loop's thread, so nothing is written here.
      // With no town there is no game to save and Save() runs on the calling thread.
      SetReserveSave(true);
    } else {
      Save();
    }
    return;
  }
  Save();
  if (TownLoaded()) AppData::GetInstance().SaveGame(false, true);
  // A save of everything answers every save reserved so far.
  (void)TakeReserveSave();
}

void ArdelService::StartFromStoredRecord() {
  auto service = std::dynamic_pointer_cast<ArdelService>(stage::system::ArdelBase::GetInstance());
  if (!service || service->IsInit()) return;
  ByteArray stored;
  try {
    stored = stage::io::RecordStore::ReadRecord(RECORD_STORE, RECORD);
  } catch (const Exception& e) {
    // The record stays empty after a failed read, and the start goes on with it.
    stage::util::Log::Info(String(u"service record unreadable, left out: ") + e.Message());
  }
  const String host = service->Host();
  try {
    service->Init(AppData::APP_VER, host, host, stored, NETLEVEL_LOW);
    return;
  } catch (const Exception& e) {
    stage::util::Log::Info(String(u"service record: ") + stage::util::Log::ExceptionText(e));
  }
  // An Init that threw after the service had become initialised is not repeated.
  if (service->IsInit()) return;
  // The stored record did not read: the service starts without it.
  try {
    service->Init(AppData::APP_VER, host, host, ByteArray(), NETLEVEL_LOW);
  } catch (const Exception& e) {
    stage::util::Log::Info(String(u"service start: ") + stage::util::Log::ExceptionText(e));
  }
}

String ArdelText::LT(const String& text) {
  using stage::util::Language;
  const String translated = Language::TranslateText(text, true);
  // An unchanged text counts as not found and goes on to the class's own table.
  if (translated != text) return translated;
  if (Language::Japanese()) return text;
  if (!converted_) {
    // Done once, so the table must be filled before the first lookup that gets here, or
    // ResetTable() called after refilling it; a later row with plain line breaks would not match
    // the converted key.
    for (auto& row : TRANSLATE_TABLE)
      for (String& cell : row) cell = String(stage::util::text::ReplaceAll(cell.OrEmpty(), u"\n", u"<br>"));
    converted_ = true;
  }
  const std::u16string key = stage::util::text::ReplaceAll(text.OrEmpty(), u"\n", u"<br>");
  for (const auto& row : TRANSLATE_TABLE)
    if (row.size() >= 2 && row[0].OrEmpty() == key) return row[1];
  return text;
}

String ArdelText::LT(const String& text, const String& args) {
  std::u16string out = LT(text).OrEmpty();
  const std::vector<std::u16string> pieces = stage::util::text::SplitAt(args.OrEmpty(), u'\t');
  for (size_t i = 0; i < pieces.size(); ++i) {
    // With the arguments "A\tB", "<0>" becomes the translation of A and "<1>" that of B; a mark
    // with no piece stays in the text.
    const std::u16string mark = u"<" + std::u16string(String::FromUtf8(std::to_string(i)).OrEmpty()) + u">";
    out = stage::util::text::ReplaceAll(out, mark, LT(String(pieces[i])).OrEmpty());
  }
  return String(out);
}

String ArdelText::LT(const String& text, int32_t arg) {
  return String(
      stage::util::text::ReplaceAll(LT(text).OrEmpty(), u"<0>", String::FromUtf8(std::to_string(arg)).OrEmpty()));
}

}  // namespace ardel::game
