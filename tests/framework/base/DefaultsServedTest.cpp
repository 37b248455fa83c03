// The process's record of served defaults: Service<T>::Get() counts each
// fall-back to the built-in default under T's name (and not the answers of
// an installed object), a marked default body counts "Class::member" each
// time it runs (also from many threads at once), an installed seam is known
// by name with whether it is installed now, and the names are taken from the
// compilers' signatures as they print them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::served_test {

// A seam with two marked default bodies, one returning a value and one a reference. It can be used
// by itself, so it also serves as the built-in default.
class ProbeServices {
 public:
  virtual ~ProbeServices() = default;
  virtual int32_t Count() const {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
  virtual const std::vector<int32_t>& List(std::function<void(int32_t)> each) {
    ARDEL_DEFAULT_SERVED();
    (void)each;
    // Static because the caller receives a reference, which must stay valid after the call
    // returns.
    static const std::vector<int32_t> none;
    return none;
  }
};

// Replaces Count without a marker and inherits List, so one object shows both an answer of its own
// and a default that is still served.
class Installed final : public ProbeServices {
 public:
  int32_t Count() const override { return 7; }
};

// Reads a key that was never served as 0, so the tests need not tell a missing entry from a zero;
// the one that does looks at the map itself.
uint64_t ServedOf(const std::string& key) {
  const auto served = DefaultsServed::Served();
  const auto it = served.find(key);
  return it == served.end() ? 0 : it->second;
}

TEST(DefaultsServedTest, TheDefaultSeamAndItsMarkedMembersAreCountedAndAnInstalledObjectIsNot) {
  // The counts belong to the whole process, so whatever earlier tests served has to be cleared
  // before exact numbers can be expected.
  DefaultsServed::Reset();
  Service<ProbeServices>::Install(nullptr);
  EXPECT_EQ(Service<ProbeServices>::Get()->Count(), 0);
  Service<ProbeServices>::Get()->List({});
  // Two, because each of the two Get calls above fell back to the default, while each member ran
  // only once.
  EXPECT_EQ(ServedOf("ProbeServices"), 2u);
  EXPECT_EQ(ServedOf("ProbeServices::Count"), 1u);
  EXPECT_EQ(ServedOf("ProbeServices::List"), 1u);

  ScopedService<ProbeServices> scope(std::make_shared<Installed>());
  EXPECT_EQ(Service<ProbeServices>::Get()->Count(), 7);
  // The installed object inherits this body, so its marker still runs: the member's count rises to
  // 2 while the seam's stays at 2.
  Service<ProbeServices>::Get()->List({});
  EXPECT_EQ(ServedOf("ProbeServices"), 2u) << "the installed object answers";
  EXPECT_EQ(ServedOf("ProbeServices::Count"), 1u) << "its own member is no default";
  EXPECT_EQ(ServedOf("ProbeServices::List"), 2u) << "the member it keeps is";
  EXPECT_TRUE(DefaultsServed::Seams().at("ProbeServices"));

  DefaultsServed::Reset();
  EXPECT_EQ(ServedOf("ProbeServices::List"), 0u);
  EXPECT_EQ(DefaultsServed::Served().count("ProbeServices::List"), 0u) << "an unserved key is not listed";
}

TEST(DefaultsServedTest, TheSeamTableTellsWhetherTheSeamIsInstalledNow) {
  Service<ProbeServices>::Install(std::make_shared<Installed>());
  EXPECT_TRUE(DefaultsServed::Seams().at("ProbeServices"));
  // Installing null empties the seam, yet its name stays in the table, now marked as not
  // installed.
  Service<ProbeServices>::Install(nullptr);
  EXPECT_FALSE(DefaultsServed::Seams().at("ProbeServices"));
}

TEST(DefaultsServedTest, ServingsFromManyThreadsAreAllCounted) {
  DefaultsServed::Reset();
  // The object is called directly and not through the service, so only the member's key grows.
  ProbeServices probe;
  std::vector<std::thread> threads;
  for (int32_t t = 0; t < 4; ++t)
    threads.emplace_back([&probe] {
      for (int32_t i = 0; i < 10000; ++i) (void)probe.Count();
    });
  for (auto& t : threads) t.join();
  // Four threads of 10000 calls each. The number must match exactly, so a single increment lost
  // between threads fails the test.
  EXPECT_EQ(ServedOf("ProbeServices::Count"), 40000u);
}

TEST(DefaultsServedTest, NamesComeFromTheSignaturesAsTheCompilersPrintThem) {
  struct Case {
    const char* pretty;
    const char* key;
  };
  // A key keeps only the class and the member. The cases cover what can mislead the search for the
  // name: templates and spaces in the return type, a trailing const, parentheses within the
  // parameter list, and a function with no class at all.
  const std::array<Case, 6> members = {{
      {"virtual int32_t ardel::game::TownServices::CitizenCount()", "TownServices::CitizenCount"},
      {"virtual bool ardel::stage::ui::HostServices::KeyHeld(int32_t) const", "HostServices::KeyHeld"},
      {"virtual const std::vector<ardel::game::TownMeetingCitizen*>& ardel::game::TownServices::GetMeetingCitizens()",
       "TownServices::GetMeetingCitizens"},
      {"virtual const std::vector<TownMeetingCitizen *> &ardel::game::TownServices::GetMeetingCitizens()",
       "TownServices::GetMeetingCitizens"},
      {"virtual void ardel::X::Each(std::function<void(int)>, int (*)(int))", "X::Each"},
      {"virtual void Free(int)", "Free"},
  }};
  for (const Case& c : members) EXPECT_EQ(DefaultsServed::MemberKey(c.pretty), c.key) << c.pretty;
  // The type is the one bound to T, without its namespaces. The last case has a second binding
  // after a semicolon, which must not end up in the name.
  const std::array<Case, 3> types = {{
      {"static std::shared_ptr<_Tp> ardel::Service<T>::Get() [with T = ardel::game::TownServices]", "TownServices"},
      {"static std::shared_ptr<T> ardel::Service<ardel::game::TownServices>::Get() [T = ardel::game::TownServices]",
       "TownServices"},
      {"static void ardel::Service<T>::Install(std::shared_ptr<_Tp>) [with T = ardel::stage::io::PreferenceStore; "
       "std::shared_ptr<_Tp> = std::shared_ptr<ardel::stage::io::PreferenceStore>]",
       "PreferenceStore"},
  }};
  for (const Case& c : types) EXPECT_EQ(DefaultsServed::TypeKey(c.pretty), c.key) << c.pretty;
}

}  // namespace ardel::served_test
