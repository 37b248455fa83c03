// The manager of hosted games (shared by the application shell and the
// configuration, so it lives here). The application can host other game
// modules: boot one in place of itself and come back, read and write a hosted
// game's system records, ask it for its play data and let it call the root.
//
// Modules are never loaded by name: a hosted game is a compiled-in module
// descriptor registered with RegisterModule (its name, the factory of its
// application component, its container plugin and the static fields that
// the backup takes). A name that no descriptor carries is a module that does
// not exist, and a module's name becomes its storage root folder only when it
// is one plain file name. This build registers no hosted module, so the
// application is always the root.
//
// Boot, play-data, system-record and root-plugin calls do their work on the
// UI thread and block the caller until it is done; the tables have no lock
// of their own beyond the current module, which any thread may read.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Object.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/String.h"
#include "framework/io/reflect/Assembly.h"
#include "framework/io/runtime/UiThread.h"

namespace ardel {
class FieldTable;
}
namespace ardel::stage::util {
class Component;
}

namespace ardel::stage::ui {

enum class BootFlags : int32_t {
  Default = 1,
  AdMob = 4,
  OpenAppliPurchasing = 8,
  OpenPointPurchasing = 16,
  BackToRoot = 32,
  OpenMonthlyPurchasing = 64,
};
constexpr BootFlags operator|(BootFlags a, BootFlags b) {
  return static_cast<BootFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

struct BootFlagsExtension {
  // True when every bit of `flag` is set in `source`.
  static bool HasFlag(BootFlags source, BootFlags flag) {
    return (static_cast<int32_t>(source) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
  }
};

// What every hostable game offers the root.
class IContainerPlugin {
 public:
  virtual ~IContainerPlugin() = default;
  virtual std::map<String, java::util::Object> GetGamePlayData(const Array<String>& args) = 0;
  // The game's record key.
  virtual ByteArray GetEncryptionKey() = 0;
};

// The root game's shared services for hosted games (its coin account); the
// root game derives its plugin from this and hosted games cast to it.
class IRootPlugin {
 public:
  virtual ~IRootPlugin() = default;
};

// A compiled-in game module.
struct HostedModule {
  // The module's name: its id for Boot and the record keys.
  String name;
  // The module's classes by full name.
  std::vector<String> typeNames;
  // Makes the module's application component (a hosted game's Main); none
  // for a module that cannot be booted.
  std::function<std::shared_ptr<util::Component>()> createMain;
  // Makes a container plugin (a new one on every call); none when the module
  // holds none.
  std::function<std::shared_ptr<IContainerPlugin>()> containerPlugin;
  // Makes the root plugin (root module only).
  std::function<std::shared_ptr<IRootPlugin>()> rootPlugin;
  // The static fields of the module's types, by the type's short name.
  std::vector<std::pair<String, std::shared_ptr<const FieldTable>>> staticFields;
};

class ApplicationManager {
 public:
  // The static-field backup of one module.
  struct AssemblyData {
    struct TypeData {
      String Name;
      std::map<String, java::util::Object> Fields;
    };
    String Name;
    std::map<String, TypeData> Types;
  };

  static constexpr const char16_t* ROOT_ASSEMBLY_NAME = u"ArdelRoot";

  ApplicationManager() = delete;

  // ---- the running module ----
  static bool IsRootApplication() { return currentAssembly_.load() == nullptr; }
  // The hosted game's module, or none while the application runs as the root.
  static std::shared_ptr<const Assembly> CurrentAssembly() { return currentAssembly_.load(); }
  static std::shared_ptr<const Assembly> Current() { return CurrentAssembly(); }
  static void SetCurrentAssembly(std::shared_ptr<const Assembly> assembly) {
    currentAssembly_.store(std::move(assembly));
  }
  static String currentAssemblyName();
  static int32_t BootArg() { return bootArg_; }
  static BootFlags BootFlag() { return bootFlag_; }
  static void ResetBootFlag() { bootFlag_ = BootFlags::Default; }

  // ---- the registry of compiled-in modules ----
  // Registers (or replaces) a module under its name; the name must be a
  // plain file name (ArgumentException otherwise).
  static void RegisterModule(HostedModule module);
  // The root game's own module (its root plugin and static fields).
  static void SetRootModule(HostedModule module);
  static const HostedModule* FindModule(const String& name);

  // ---- static-field backup (a null name: the root module) ----
  static bool CheckBackupedStaticFields(const String& assemblyName);
  static void BackupStaticFields(const String& assemblyName);
  static void RestoreStaticFields(const String& assemblyName);

  // ---- boot ----
  static void Boot(const String& assemblyName, BootFlags bootFlags) { Boot(assemblyName, 0, bootFlags); }
  static void Boot(const String& assemblyName, int32_t arg, BootFlags bootFlags);
  static void ReleaseAllResource();

  // ---- record keys ----
  static void RegisterEncryptionKey(const String& assemblyName);
  static void RegisterEncryptionKey(const String& assemblyName, const ByteArray& key);
  static ByteArray GetEncryptionKey(const String& assemblyName);
  static String SearchKeyAssembly(const ByteArray& key);

  // ---- plugins ----
  static std::shared_ptr<IContainerPlugin> GetContainerPlugin(const String& assemblyName);
  static std::shared_ptr<IRootPlugin> GetRootPlugin();
  static std::shared_ptr<IContainerPlugin> BeginContainerPlugin(const String& assemblyName);
  static void EndAssemblyCall();
  // Absent when the module has no container plugin.
  static std::optional<std::map<String, java::util::Object>> GetGamePlayData(const String& assemblyName,
                                                                             const Array<String>& args);
  template <class T>
  static T InvokeRootPlugin(const std::function<T(const std::shared_ptr<IRootPlugin>&)>& func);

  // ---- system records (store 0 of a hosted game) ----
  // Transfer form: int32 record count, then per record int32 length and the
  // bytes (big-endian). Absent when the module has no container plugin.
  static ByteArray ReadSystemRecord(const String& assemblyName);
  // A count or length that does not fit the bytes is an IOException and
  // nothing is written.
  static void WriteSystemRecord(const String& assemblyName, const ByteArray& data);

  // Back to the state at start, the registry emptied (tests).
  static void Reset();

 private:
  static void BootOnUiThread(const String& assemblyName, int32_t arg, BootFlags bootFlags);
  static void SetRootFolder(const String& folder);
  static void SaveCallState(String& folder);
  static void RestoreCallState(const String& folder);

  static inline std::atomic<std::shared_ptr<const Assembly>> currentAssembly_;
  static inline std::function<std::shared_ptr<util::Component>()> firstEntry_;
  static inline String currentAssemblyName_ = ROOT_ASSEMBLY_NAME;
  static inline int32_t bootArg_ = 0;
  static inline BootFlags bootFlag_ = BootFlags::Default;
  static inline std::shared_ptr<IRootPlugin> rootPlugin_;
  static inline String rootFolderBackup_ = String::Empty();
  // In the order of registration: the first registered key is tried first.
  static inline std::vector<std::pair<String, ByteArray>> encryptionKeyTable_;
  static inline std::map<String, AssemblyData> assemblyTable_;
  static inline std::vector<HostedModule> modules_;
  static inline std::optional<HostedModule> rootModule_;
};

}  // namespace ardel::stage::ui

namespace ardel::stage::ui {

// Runs `func` with the root plugin on the UI thread (the caller waits), with
// the root's own storage and the global record key in force for the call;
// both are put back afterwards, also on failure.
template <class T>
T ApplicationManager::InvokeRootPlugin(const std::function<T(const std::shared_ptr<IRootPlugin>&)>& func) {
  return UiThread::RunOnUiThread(
      [&func]() -> T {
        String folder;
        SaveCallState(folder);
        ScopeExit restore([&folder] { RestoreCallState(folder); });
        if (!func) throw ArgumentNullException("func");
        SetRootFolder(String::Empty());
        return func(GetRootPlugin());
      },
      true);
}

}  // namespace ardel::stage::ui
