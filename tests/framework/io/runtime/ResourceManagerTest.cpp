// The resource pack's list names and the installed pack loading.
#include <gtest/gtest.h>

#include <memory>

#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/io/runtime/ResourceManager.h"

namespace resource_manager_test {

using namespace ardel;
using ardel::stage::ui::ResourceManager;
using ardel::stage::ui::ResourcePackServices;

namespace {

class CountingLoader : public ResourcePackServices {
 public:
  void Load(ResourceManager&, const String& directory, int32_t version) override {
    loaded = directory;
    loadedVersion = version;
  }
  void Dispose(ResourceManager&) override { ++disposed; }
  String loaded;
  int32_t loadedVersion = 0;
  int disposed = 0;
};

TEST(ResourceManagerTest, ResourcePackListNamesAndLoader) {
  ResourceManager defaults(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(defaults.ListFile(i), ResourceManager::LIST_FILE[i]);
  EXPECT_THROW(defaults.ListFile(7), IndexOutOfRangeException);

  ResourceManager named(u"pics", u"anim.lst", u"", nullptr, nullptr, nullptr, u"g");
  EXPECT_EQ(named.ListFile(0), u"pics.inf");
  EXPECT_EQ(named.ListFile(1), u"anim.lst");
  EXPECT_EQ(named.ListFile(2), u"");
  EXPECT_EQ(named.ListFile(3), u"fig.inf");
  EXPECT_EQ(named.ListFile(6), u"g.inf");

  EXPECT_THROW(defaults.Load(String(u"pack.dat"), 1), NotSupportedException);
  EXPECT_THROW(defaults.Load(ByteArray(4), 1), NotSupportedException);
  auto loader = std::make_shared<CountingLoader>();
  ScopedService<ResourcePackServices> installed(loader);
  defaults.Load(String(u"pack.dat"), 3);
  defaults.Dispose();
  EXPECT_EQ(loader->loaded, u"pack.dat");
  EXPECT_EQ(loader->loadedVersion, 3);
  EXPECT_EQ(loader->disposed, 1);
}

}  // namespace

}  // namespace resource_manager_test
