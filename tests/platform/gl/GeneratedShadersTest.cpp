// Every shader of the export tree compiles and links on Mesa.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "framework/graphics/ShaderBuilder.h"
#include "tests/platform/gl/GlBackendFixture.h"

using namespace ardel::stage::ui;
using namespace ardel::stage::ui::backend;
using B = ShaderBuilder;

namespace {
class GeneratedShadersTest : public ardel::test::GlBackendSuite {};
}  // namespace

TEST_F(GeneratedShadersTest, EveryExportedShaderCompilesAndLinks) {
  auto backend = ardel::test::SharedGlBackend();
  std::set<std::string> exported;
  ShaderBuilder::OutputShaders([&](const ardel::String& name, const std::string&) { exported.insert(name.ToUtf8()); });
  // The same walk by name bits builds each program once.
  std::set<std::string> built;
  // Each level adds one of its flags to the mask, and only a node without children builds
  // programs: flags {1, 2} above a leaf's {4, 8} give 5, 9, 6 and 10.
  std::function<void(const B::Node&, int32_t)> walk = [&](const B::Node& node, int32_t flag) {
    for (int32_t f : node.Flags) {
      if (!node.Nodes.empty()) {
        for (const auto& child : node.Nodes) walk(*child, flag | f);
        continue;
      }
      const ShaderSource s = ShaderBuilder::GetSource(flag | f);
      // Masks that lead to the same name compile once; the name is recorded before the build, so a
      // failed program still counts as walked.
      if (!built.insert(s.name).second) continue;
      SCOPED_TRACE(s.name);
      EXPECT_NO_THROW(backend->CreateProgram(ProgramSource{s.name, s.vertex, s.fragment}));
    }
  };
  walk(*ShaderBuilder::ExportTree(), 0);
  // Fails on a name missing from either side; the count below keeps two empty sets from passing.
  EXPECT_EQ(built, exported);
  EXPECT_GT(built.size(), 300u);
}
