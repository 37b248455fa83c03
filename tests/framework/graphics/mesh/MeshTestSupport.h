// Test helpers of the mesh tests: a material of a given render queue over a
// trivial shader, and a screen-path manager with a recording back end.
#pragma once

#include <memory>

#include "framework/graphics/Material.h"
#include "framework/graphics/Shader.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/mesh/MeshManager.h"

namespace ardel::stage::ui::test {

inline std::shared_ptr<Material> QueueMaterial(int32_t queue, const char* name = "Test/Queue") {
  ShaderSource source;
  source.name = name;
  source.renderQueue = queue;
  source.vertex = "void main() {}";
  source.fragment = "void main() {}";
  return std::make_shared<Material>(std::make_shared<Shader>(source), nullptr);
}

}  // namespace ardel::stage::ui::test
