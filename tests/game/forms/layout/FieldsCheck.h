// The check that every field a screen's table reads is bound to a member
// of its fields class, over a list of fields classes, and that the list
// holds every fields class of some folders of the tree that is made
// without arguments.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game::testing {

struct FieldsClass {
  const char* name;
  std::function<std::shared_ptr<LayoutScreen>()> make;
};

template <class T>
FieldsClass Made(const char* name) {
  return {name, [] { return std::static_pointer_cast<LayoutScreen>(std::make_shared<T>()); }};
}

// Makes each class and fails on the fields its table reads that nothing binds.
inline void ExpectEveryFieldBound(const std::vector<FieldsClass>& classes) {
  for (const FieldsClass& c : classes) {
    SCOPED_TRACE(c.name);
    const auto screen = c.make();
    std::string unbound;
    for (int16_t id : screen->UnboundFields()) unbound += " " + std::to_string(id);
    EXPECT_EQ(unbound, "") << "the table reads these fields, which nothing binds";
  }
}

// Fails on a fields class of the folders (from the tree's root, which the
// test's build names) missing in `classes`.
inline void ExpectEveryFieldsClassListed(const std::vector<FieldsClass>& classes,
                                         std::initializer_list<const char*> folders) {
  const std::filesystem::path root = ARDEL_FIELDS_SOURCE_ROOT;
  std::set<std::string> listed;
  for (const FieldsClass& c : classes) listed.insert(c.name);
  const std::regex fieldsClass(R"(class (\w+) : public LayoutScreen)");
  size_t found = 0;
  for (const char* folder : folders) {
    ASSERT_TRUE(std::filesystem::is_directory(root / folder)) << root / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator m(text.begin(), text.end(), fieldsClass), end; m != end; ++m) {
        const std::string name = (*m)[1];
        if (text.find("  " + name + "();") == std::string::npos) continue;  // made with arguments
        ++found;
        EXPECT_TRUE(listed.count(name)) << name << " (" << entry.path().string() << ") is not in the list";
      }
    }
  }
  EXPECT_EQ(found, listed.size());
}

}  // namespace ardel::game::testing
