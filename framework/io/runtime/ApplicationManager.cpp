// Boot of hosted modules, their plugins and record keys.
#include "framework/io/runtime/ApplicationManager.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/base/ScopeExit.h"
#include "framework/io/archive/AssetReader.h"
#include "framework/io/codec/Encrypter.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/HostingServices.h"
#include "framework/io/storage/RecordStore.h"
#include "framework/io/storage/SafeName.h"

namespace ardel::stage::ui {
using util::Log;

namespace {

bool IsBlank(const String& s) {
  if (s.IsNull()) return true;
  return std::all_of(s.OrEmpty().begin(), s.OrEmpty().end(),
                     [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x3000; });
}

String Fill(const char16_t* pattern, const String& name) {
  std::u16string s = pattern;
  const size_t at = s.find(u"{0}");
  if (at != std::u16string::npos) s.replace(at, 3, name.OrEmpty());
  return String(s);
}

std::shared_ptr<HostingServices> Host() { return Service<HostingServices>::Get(); }

}  // namespace

String ApplicationManager::currentAssemblyName() { return currentAssemblyName_; }

// ---- registry ----

void ApplicationManager::RegisterModule(HostedModule module) {
  // The name becomes the module's storage root folder: one plain name only.
  io::SafeName::CheckName(module.name);
  if (module.name == String(ROOT_ASSEMBLY_NAME)) throw ArgumentException("a hosted module cannot take the root's name");
  for (HostedModule& m : modules_) {
    if (m.name == module.name) {
      m = std::move(module);
      return;
    }
  }
  modules_.push_back(std::move(module));
}

void ApplicationManager::SetRootModule(HostedModule module) {
  module.name = ROOT_ASSEMBLY_NAME;
  rootModule_ = std::move(module);
  rootPlugin_ = nullptr;
}

const HostedModule* ApplicationManager::FindModule(const String& name) {
  if (name.IsNull()) return nullptr;
  if (name == String(ROOT_ASSEMBLY_NAME)) return rootModule_ ? &*rootModule_ : nullptr;
  for (const HostedModule& m : modules_) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

// ---- boot ----

void ApplicationManager::Boot(const String& assemblyName, int32_t arg, BootFlags bootFlags) {
  UiThread::RunOnUiThread([&] { BootOnUiThread(assemblyName, arg, bootFlags); }, true);
}

void ApplicationManager::BootOnUiThread(const String& assemblyName, int32_t arg, BootFlags bootFlags) {
  std::shared_ptr<util::GameObject> host = util::Scene::Find(u"main");
  if (!host) host = util::Scene::Find(u"Main");
  if (!host) throw InvalidOperationException("no host object named \"main\" or \"Main\" exists");

  const bool toRoot = assemblyName.IsNullOrEmpty();
  if (toRoot) bootFlags = bootFlags | BootFlags::BackToRoot;
  bootArg_ = arg;
  bootFlag_ = bootFlags;
  std::shared_ptr<HostingServices> services = Host();
  services->DestroyOffscreens();

  if (!toRoot) {
    const HostedModule* module = FindModule(assemblyName);
    if (!module || assemblyName == String(ROOT_ASSEMBLY_NAME)) {
      throw InvalidOperationException(u"「" + assemblyName + u"」のDLLが見つかりません。");
    }
    if (!firstEntry_) {
      firstEntry_ = services->RunningApplication(host);
      if (!firstEntry_ && rootModule_) firstEntry_ = rootModule_->createMain;
    }
    services->DestroyApplication(host);
    ReleaseAllResource();
    Config::ROOT_FOLDER = assemblyName + u"/";
    currentAssembly_.store(std::make_shared<const Assembly>(Assembly{module->name, module->typeNames}));
    currentAssemblyName_ = assemblyName;
    if (!module->createMain)
      throw InvalidOperationException(u"「" + assemblyName + u"」の Main クラスが見つかりません。");
    services->AttachApplication(host, module->createMain);
    Config::ADMOB_ENABLE = BootFlagsExtension::HasFlag(bootFlags, BootFlags::AdMob);
    io::AssetReader::ResetFileList();
    return;
  }
  if (!firstEntry_) return;
  services->DestroyApplication(host);
  ReleaseAllResource();
  Config::ROOT_FOLDER = String::Empty();
  currentAssembly_.store(nullptr);
  currentAssemblyName_ = ROOT_ASSEMBLY_NAME;
  services->AttachApplication(host, firstEntry_);
  io::AssetReader::ResetFileList();
}

void ApplicationManager::ReleaseAllResource() { Host()->ReleaseAllResource(); }

// ---- record keys ----

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName) {
  if (IsBlank(assemblyName) || !GetEncryptionKey(assemblyName).IsNull()) return;
  std::shared_ptr<IContainerPlugin> plugin = GetContainerPlugin(assemblyName);
  if (!plugin) return;
  util::Encrypter::BackupKey();
  ScopeExit restore([] { util::Encrypter::RestoreKey(); });
  ByteArray key = plugin->GetEncryptionKey();
  encryptionKeyTable_.emplace_back(assemblyName, key);
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName, const ByteArray& key) {
  if (IsBlank(assemblyName) || !GetEncryptionKey(assemblyName).IsNull()) return;
  encryptionKeyTable_.emplace_back(assemblyName, key);
}

ByteArray ApplicationManager::GetEncryptionKey(const String& assemblyName) {
  for (const auto& entry : encryptionKeyTable_) {
    if (entry.first == assemblyName) return entry.second;
  }
  return nullptr;
}

String ApplicationManager::SearchKeyAssembly(const ByteArray& key) {
  if (key.IsNull()) return String();
  for (const auto& entry : encryptionKeyTable_) {
    if (!entry.second.IsNull() && entry.second.ToVector() == key.ToVector()) return entry.first;
  }
  return String();
}

// ---- plugins ----

std::shared_ptr<IContainerPlugin> ApplicationManager::GetContainerPlugin(const String& assemblyName) {
  const HostedModule* module = FindModule(assemblyName);
  if (!module) {
    Log::Error(
        Fill(u"[ApplicationManager.GetContainerPlugin] アセンブリ {0} の読み込みに失敗しました。", assemblyName));
    return nullptr;
  }
  if (!module->containerPlugin) {
    Log::Error(
        Fill(u"[ApplicationManager.GetContainerPlugin] {0} に IContainerPlugin を実装したクラスが見つかりません。",
             assemblyName));
    return nullptr;
  }
  const String failed =
      Fill(u"[ApplicationManager.GetContainerPlugin] {0} のコンテナプラグインメソッドの呼び出しに失敗しました。",
           assemblyName) +
      u"\r\n" + Fill(u"{0} のコンテナプラグインクラスの生成に失敗しました。", assemblyName);
  try {
    std::shared_ptr<IContainerPlugin> plugin = module->containerPlugin();
    if (!plugin) Log::Error(failed);
    return plugin;
  } catch (const Exception& e) {
    Log::Error(failed, &e);
    return nullptr;
  }
}

std::shared_ptr<IRootPlugin> ApplicationManager::GetRootPlugin() {
  if (rootPlugin_) return rootPlugin_;
  const String root = ROOT_ASSEMBLY_NAME;
  if (!rootModule_) {
    Log::Error(Fill(u"[ApplicationManager.GetRootPlugin] アセンブリ {0} の読み込みに失敗しました。", root));
    return nullptr;
  }
  if (!rootModule_->rootPlugin) {
    Log::Error(Fill(u"[ApplicationManager.GetRootPlugin] {0} に IRootPlugin を実装したクラスが見つかりません。", root));
    return nullptr;
  }
  const String failed =
      Fill(u"[ApplicationManager.GetRootPlugin] {0} のルートプラグインメソッドの呼び出しに失敗しました。", root) +
      u"\r\n" + Fill(u"{0} のルートプラグインクラスの生成に失敗しました。", root);
  try {
    rootPlugin_ = rootModule_->rootPlugin();
    if (!rootPlugin_) Log::Error(failed);
  } catch (const Exception& e) {
    Log::Error(failed, &e);
  }
  return rootPlugin_;
}

void ApplicationManager::SetRootFolder(const String& folder) {
  Config::ROOT_FOLDER = folder;
  io::RecordStore::Setup();
}

void ApplicationManager::SaveCallState(String& folder) {
  folder = Config::ROOT_FOLDER;
  util::Encrypter::BackupKey();
}

void ApplicationManager::RestoreCallState(const String& folder) {
  SetRootFolder(folder);
  util::Encrypter::RestoreKey();
}

std::shared_ptr<IContainerPlugin> ApplicationManager::BeginContainerPlugin(const String& assemblyName) {
  std::shared_ptr<IContainerPlugin> plugin = GetContainerPlugin(assemblyName);
  if (!plugin) return nullptr;
  SaveCallState(rootFolderBackup_);
  // Registered modules carry plain names only (RegisterModule), so the
  // folder stays one level below the record folder.
  const bool root = IsBlank(assemblyName) || assemblyName == String(ROOT_ASSEMBLY_NAME);
  SetRootFolder(root ? String::Empty() : assemblyName + u"/");
  ByteArray key = GetEncryptionKey(assemblyName);
  if (!key.IsNull()) util::Encrypter::SetEncryptionKey(key);
  return plugin;
}

void ApplicationManager::EndAssemblyCall() { RestoreCallState(rootFolderBackup_); }

std::optional<std::map<String, java::util::Object>> ApplicationManager::GetGamePlayData(const String& assemblyName,
                                                                                        const Array<String>& args) {
  return UiThread::RunOnUiThread(
      [&]() -> std::optional<std::map<String, java::util::Object>> {
        std::shared_ptr<IContainerPlugin> plugin = BeginContainerPlugin(assemblyName);
        if (!plugin) return std::nullopt;
        ScopeExit end([] { EndAssemblyCall(); });
        return plugin->GetGamePlayData(args);
      },
      true);
}

void ApplicationManager::Reset() {
  currentAssembly_.store(nullptr);
  firstEntry_ = nullptr;
  currentAssemblyName_ = ROOT_ASSEMBLY_NAME;
  bootArg_ = 0;
  bootFlag_ = BootFlags::Default;
  rootPlugin_ = nullptr;
  rootFolderBackup_ = String::Empty();
  encryptionKeyTable_.clear();
  assemblyTable_.clear();
  modules_.clear();
  rootModule_.reset();
}

}  // namespace ardel::stage::ui
