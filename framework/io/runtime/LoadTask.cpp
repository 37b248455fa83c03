#include "framework/io/runtime/LoadTask.h"

#include "framework/io/storage/RecordStore.h"

namespace ardel::stage::util {
namespace {

// The resource packs' version argument.
constexpr int32_t PACK_VERSION = 3;

// The packs' record store: the packaged resource store when the game has
// named its assets, else the records of store 1 in the record folder.
constexpr int32_t RESOURCE_STORE = 1;

}  // namespace

LoadTask::LoadTask(const ReflectedField* field, int32_t resRecord, ObjectRef obj,
                   std::shared_ptr<ui::ResourceManager> res)
    : Object(std::move(obj)), FieldInfo(field), ResRecord(resRecord), Resource(std::move(res)) {}

LoadTask::LoadTask(const ReflectedField* field, String resDirectory, ObjectRef obj,
                   std::shared_ptr<ui::ResourceManager> res)
    : Object(std::move(obj)), FieldInfo(field), ResDirectory(std::move(resDirectory)), Resource(std::move(res)) {}

LoadTask::LoadTask(std::function<void(const String&)> method, String name)
    : Name(std::move(name)), Method(std::move(method)) {}

void LoadTask::Execute() {
  if (FieldInfo == nullptr) {
    if (Method) Method(Name);
    return;
  }
  const ObjectRef target = FieldInfo->IsStatic() ? ObjectRef() : Object;
  if (!FieldInfo->GetValue(target).IsNull()) return;  // filled already

  std::shared_ptr<ui::ResourceManager> pack = Resource;
  if (!pack)
    pack = std::make_shared<ui::ResourceManager>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  if (ResRecord == -1) {
    pack->Load(ResDirectory, PACK_VERSION);
  } else {
    pack->Load(io::RecordStore::ReadRecord(RESOURCE_STORE, ResRecord), PACK_VERSION);
  }
  FieldInfo->SetValue(target, java::util::Object(pack));
}

}  // namespace ardel::stage::util
