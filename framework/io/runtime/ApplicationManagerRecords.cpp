// The system records of hosted modules and the backup of their static fields.
#include <string>

#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/reflect/FieldTable.h"
#include "framework/io/runtime/ApplicationManager.h"
#include "framework/io/runtime/ArdelException.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"

namespace ardel::stage::ui {
using util::Log;
using util::StreamUtil;

namespace {

const HostedModule* ModuleOf(const String& assemblyName) {
  return ApplicationManager::FindModule(assemblyName.IsNullOrEmpty() ? String(ApplicationManager::ROOT_ASSEMBLY_NAME)
                                                                     : assemblyName);
}

bool Kept(const FieldEntry& e) { return !e.Flags().constant && !e.Flags().readOnly; }

// The records of a transfer block, every count and length checked against
// the bytes before any is taken.
std::vector<ByteArray> ParseTransfer(const ByteArray& data) {
  if (data.IsNull()) throw ArgumentNullException("data");
  java::io::ByteArrayInputStream in(data);
  const int32_t count = StreamUtil::ReadInt(in);
  if (count < 0 || count > io::RecordStore::RECORD_MAX + 1) {
    throw IOException("system record transfer: bad record count " + std::to_string(count));
  }
  if (static_cast<int64_t>(count) * 4 > in.KnownRemaining()) throw EOFException("system record transfer: truncated");
  std::vector<ByteArray> records;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t length = StreamUtil::ReadInt(in);
    if (length < 0) throw IOException("system record transfer: bad record length " + std::to_string(length));
    records.push_back(StreamUtil::Read(in, length));
  }
  if (in.KnownRemaining() != 0) throw IOException("system record transfer: bytes after the last record");
  return records;
}

}  // namespace

bool ApplicationManager::CheckBackupedStaticFields(const String& assemblyName) {
  const HostedModule* module = ModuleOf(assemblyName);
  return module && assemblyTable_.count(module->name) != 0;
}

void ApplicationManager::BackupStaticFields(const String& assemblyName) {
  const HostedModule* module = ModuleOf(assemblyName);
  if (!module) return;
  AssemblyData data;
  data.Name = module->name;
  for (const auto& type : module->staticFields) {
    if (!type.second) continue;
    AssemblyData::TypeData typeData;
    typeData.Name = type.first;
    for (const FieldEntry& e : type.second->Entries()) {
      if (!Kept(e)) continue;
      try {
        typeData.Fields[e.Name()] = e.Type().CopyValue(e.Get());
      } catch (const Exception& ex) {
        Log::Info(u"ApplicationManager.BackupStaticFields: " + type.first + u"." + e.Name(), &ex);
      }
    }
    data.Types[type.first] = std::move(typeData);
  }
  assemblyTable_[module->name] = std::move(data);
}

void ApplicationManager::RestoreStaticFields(const String& assemblyName) {
  const HostedModule* module = ModuleOf(assemblyName);
  if (!module) return;
  auto saved = assemblyTable_.find(module->name);
  if (saved == assemblyTable_.end()) return;
  for (const auto& type : module->staticFields) {
    if (!type.second) continue;
    auto typeData = saved->second.Types.find(type.first);
    if (typeData == saved->second.Types.end()) continue;
    for (const FieldEntry& e : type.second->Entries()) {
      if (!Kept(e)) continue;
      auto value = typeData->second.Fields.find(e.Name());
      if (value == typeData->second.Fields.end()) continue;
      try {
        e.Set(e.Type().CopyValue(value->second));
      } catch (const Exception& ex) {
        Log::Info(u"ApplicationManager.RestoreStaticFields: " + type.first + u"." + e.Name(), &ex);
      }
    }
  }
}

ByteArray ApplicationManager::ReadSystemRecord(const String& assemblyName) {
  return UiThread::RunOnUiThread(
      [&]() -> ByteArray {
        if (!BeginContainerPlugin(assemblyName)) return nullptr;
        ScopeExit end([] { EndAssemblyCall(); });
        std::shared_ptr<io::RecordStore> store =
            io::RecordStore::OpenRecordStore(0, assemblyName, GetEncryptionKey(assemblyName));
        java::io::ByteArrayOutputStream out;
        const int32_t count = store->GetNumRecords();
        StreamUtil::WriteInt(out, count);
        for (int32_t i = 0; i < count; ++i) {
          ByteArray record;
          try {
            record = store->ReadRecord(i);
          } catch (const util::IllegalFileException&) {
            // Written under another module's key: try the registered keys in order.
            bool found = false;
            for (const auto& entry : encryptionKeyTable_) {
              if (entry.second.IsNull()) continue;
              std::shared_ptr<io::RecordStore> other = io::RecordStore::OpenRecordStore(0, assemblyName, entry.second);
              try {
                record = other->ReadRecord(i);
              } catch (const util::IllegalFileException&) {
                continue;
              }
              store = other;
              util::Encrypter::SetEncryptionKey(entry.second);
              Log::Info(u"[ApplicationManager.ReadSystemRecord] " + assemblyName + u"「" + entry.first +
                        u"」の暗号化キーが適用されていました。");
              found = true;
              break;
            }
            if (!found) throw;
          }
          StreamUtil::Write(out, record, true);
        }
        store->CloseRecordStore();
        out.Close();
        return out.ToByteArray();
      },
      true);
}

void ApplicationManager::WriteSystemRecord(const String& assemblyName, const ByteArray& data) {
  UiThread::RunOnUiThread(
      [&] {
        std::vector<ByteArray> records = ParseTransfer(data);
        if (!BeginContainerPlugin(assemblyName)) return;
        ScopeExit end([] { EndAssemblyCall(); });
        std::shared_ptr<io::RecordStore> store =
            io::RecordStore::OpenRecordStore(0, assemblyName, GetEncryptionKey(assemblyName));
        for (size_t i = 0; i < records.size(); ++i) store->WriteRecord(static_cast<int32_t>(i), records[i]);
        store->CloseRecordStore();
      },
      true);
}

}  // namespace ardel::stage::ui
