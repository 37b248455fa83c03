// The pop drawn over a pressed button: a copy of the button's picture that
// grows and fades out for 400 ms, and the list of running pops.
//
// Effects are started with the pressed component's surface and key, moved
// on with the millisecond clock of the screen host (so tests drive it), and
// kept in a buffer for reuse once they end. Only the kind ID_BUTTON draws;
// the other kinds live out their time unseen. Frame-loop thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/forms/widgets/MyEffectArg.h"

namespace ardel::stage::ui {
class Graphics;
class Seb;
}  // namespace ardel::stage::ui
namespace ardel::stage::surface {
class SurfaceBase;
class TouchComponent;
}  // namespace ardel::stage::surface

namespace ardel::RuDoviRediro {

class ButtonEffect {
 public:
  using Graphics = stage::ui::Graphics;
  using SurfaceBase = stage::surface::SurfaceBase;
  using TouchComponent = stage::surface::TouchComponent;

  // The direction in which the copy grows, per axis.
  enum class EFFECT_VECTOR : int32_t { LEFT_OR_UP = 0, RIGHT_OR_DOWN = 1, BOTH = 2, NONE = 3 };

  static inline int32_t ID_BUTTON = 0;
  static inline int32_t ID_BUILDTAB = 1;
  static inline int32_t ID_HUMAN = 2;
  static inline int32_t ID_MAPCHIP = 3;
  static inline int32_t ID_RES_SCALE = 4;
  static inline int32_t ID_TAB = 5;
  static inline int32_t ID_GRADATION_BOX = 6;

  // An effect lasts while fewer than this many milliseconds have passed.
  static constexpr int32_t LIFE_MS = 400;

  // What one draw of a pop puts on screen: the picture's source region
  // drawn scaled into (x, y, width, height) with blend 1 at these ratios.
  struct Pop {
    bool visible = false;
    float x = 0, y = 0, width = 0, height = 0;
    int32_t srcRatio = 0, dstRatio = 0;
    int32_t flipMode = 0;
    int32_t u = 0, v = 0, swidth = 0, sheight = 0;
  };

  // `surface` is only compared (surfaces live for the run); `component` may be none.
  void Init(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponent* component,
            EFFECT_VECTOR effectVectorX = EFFECT_VECTOR::BOTH, EFFECT_VECTOR effectVectorY = EFFECT_VECTOR::BOTH);
  void Init(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponent* component,
            std::shared_ptr<MyEffectArg> arg, EFFECT_VECTOR effectVectorX, EFFECT_VECTOR effectVectorY);

  // Moves the effect on; true once its time is over.
  bool Frame();
  // The pop of an effect `elapsedMs` old (an ArgumentNullException for a
  // button effect without a picture).
  Pop PopAt(int32_t elapsedMs) const;
  void Draw(Graphics& g);

  // Every layer of the sprite frame that has a picture, scaled to width ×
  // height (-1: the piece's own size), mirrored as the layer says; a frame
  // outside the animation draws nothing.
  static void DrawSebScale(Graphics& g, float x, float y, stage::ui::Seb& seb, int32_t frame, int32_t width,
                           int32_t height);
  // Two nested 1-pixel outlines in color1 and color2 around a fill in color3.
  static void FillRect3(Graphics& g, float x, float y, int32_t width, int32_t height, int32_t color1, int32_t color2,
                        int32_t color3);

  SurfaceBase* Surface() const { return surface_; }
  int32_t Id() const { return id_; }
  int64_t Key() const { return key_; }
  float X() const { return x_; }
  float Y() const { return y_; }
  const std::shared_ptr<MyEffectArg>& Arg() const { return arg_; }
  // Milliseconds since Init on the host clock, taken on its low 32 bits.
  int32_t Elapsed() const;
  bool IsRunning() const { return running_; }
  // An effect taken off the running list lets its picture go.
  void SetRunning(bool running) {
    running_ = running;
    if (!running) arg_.reset();
  }

 private:
  SurfaceBase* surface_ = nullptr;
  float x_ = 0, y_ = 0;
  float vx_ = 0, vy_ = 0, ax_ = 0, ay_ = 0;
  int64_t time_ = 0;
  int64_t key_ = 0;
  int32_t id_ = 0;
  std::shared_ptr<MyEffectArg> arg_;
  int64_t lastFrameTime_ = 0;
  EFFECT_VECTOR effectVectorX_ = EFFECT_VECTOR::BOTH;
  EFFECT_VECTOR effectVectorY_ = EFFECT_VECTOR::BOTH;
  bool running_ = false;
};

class ButtonEffectManager {
 public:
  using Graphics = stage::ui::Graphics;
  using SurfaceBase = stage::surface::SurfaceBase;
  using TouchComponent = stage::surface::TouchComponent;
  using EFFECT_VECTOR = ButtonEffect::EFFECT_VECTOR;
  using EffectRef = std::shared_ptr<ButtonEffect>;

  static ButtonEffectManager& GetInstance();

  EffectRef AddEffect(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponent* component) {
    return AddEffect(surface, id, x, y, component, nullptr);
  }
  // Takes the first idle effect of the buffer (or makes one), starts it and
  // appends it to the running list.
  EffectRef AddEffect(SurfaceBase* surface, int32_t id, float x, float y, const TouchComponent* component,
                      std::shared_ptr<MyEffectArg> arg, EFFECT_VECTOR effectVectorX = EFFECT_VECTOR::BOTH,
                      EFFECT_VECTOR effectVectorY = EFFECT_VECTOR::BOTH);
  void Add(const EffectRef& effect);
  // Moves every running effect on, last to first, dropping those that end.
  void Frame();
  // Draws the running effects in order inside one fill bracket; an effect
  // that fails is logged and the others still draw.
  void Draw(Graphics& g);
  void Clear();
  void RemoveEffect(int32_t index);
  void RemoveEffect(const EffectRef& effect);
  void RemoveSurface(const SurfaceBase* surface);
  void RemoveId(int32_t id);
  // The effects of that surface whose component key has this id part.
  void RemoveComponentId(const SurfaceBase* surface, int32_t componentId);
  void RemoveComponentKey(const SurfaceBase* surface, int64_t componentKey);

  const std::vector<EffectRef>& Effects() const { return effects; }
  size_t BufferSize() const { return effectsBuffer_.size(); }

 private:
  template <class Pred>
  void RemoveWhere(Pred pred);

  std::vector<EffectRef> effects;
  std::vector<EffectRef> effectsBuffer_;
};

}  // namespace ardel::RuDoviRediro
