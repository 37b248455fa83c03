// What the off-screen layers ask of the application shell and the form stack:
// opening and closing a paint on a layer's drawing context (the canvas's
// paint), whether a form change is in progress, whether the application is
// drawing its frame, and the device's model name. The built-in answers are the
// off-device ones: a paint begins and ends the context's mesh managers itself,
// no form change runs, the application never draws, the model is unknown.
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/mesh/MeshManager.h"

namespace ardel::stage::ui {

class LayerHostServices {
 public:
  virtual ~LayerHostServices() = default;

  // Opens a paint on `g`: the meshes of every mesh manager (`meshId` -1) or of
  // manager `meshId` begin, the context is reset and made current. Answers
  // the context to paint with, or none when there is nothing to paint on.
  virtual Graphics* BeginPaint(Graphics& g, int32_t meshId) {
    ARDEL_DEFAULT_SERVED();
    return Begin(g, meshId, false);
  }
  // Ends those meshes and clears their change marks.
  virtual void EndPaint(Graphics& g, int32_t meshId) {
    ARDEL_DEFAULT_SERVED();
    End(g, meshId, false);
  }
  // As BeginPaint for an in-place edit of the existing meshes (nothing begins).
  virtual Graphics* BeginAlterStaticRender(Graphics& g, int32_t meshId) {
    ARDEL_DEFAULT_SERVED();
    return Begin(g, meshId, true);
  }
  virtual void EndAlterStaticRender(Graphics& g, int32_t meshId) {
    ARDEL_DEFAULT_SERVED();
    End(g, meshId, true);
  }

  // True while the form stack changes forms.
  virtual bool IsFormChanging() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // True while the application draws its own frame.
  virtual bool IsApplicationRendering() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The device's model name.
  virtual String DeviceModel() {
    ARDEL_DEFAULT_SERVED();
    return String::Empty();
  }

 protected:
  static Graphics* Begin(Graphics& g, int32_t meshId, bool alter) {
    if (!alter) {
      if (meshId == -1) {
        g.BeginMeshAll();
      } else {
        g.SetCurrentMeshManager(meshId);
        g.CurrentMeshManager().BeginMesh();
      }
    }
    g.ResetRender();
    g.SetFont(Font());
    if (meshId != -1) g.SetCurrentMeshManager(meshId);
    Graphics::SetCurrent(&g);
    return &g;
  }
  static void End(Graphics& g, int32_t meshId, bool alter) {
    for (int32_t i = 0; i < g.MeshManagerCount(); ++i) {
      MeshManager* m = g.GetMeshManager(i);
      if (m == nullptr || (meshId != -1 && i != meshId)) continue;
      if (alter)
        m->EndAlterRender();
      else
        m->EndMesh();
    }
    for (int32_t i = 0; i < g.MeshManagerCount(); ++i) {
      MeshManager* m = g.GetMeshManager(i);
      if (m != nullptr && (meshId == -1 || i == meshId)) m->ClearChanges();
    }
    g.EndGLRender(true);
  }
};

}  // namespace ardel::stage::ui
