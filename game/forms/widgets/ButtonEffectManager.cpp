/*
 * Keeps the button effects that are playing and recycles their objects. An effect lives in a pool,
 * effectsBuffer_, and while it plays it is also in the list effects; its running flag ties the two
 * together. AddEffect takes an idle object from the pool and starts it, Frame steps the list and
 * drops the effects that report their end, and Draw paints the rest. Any removal must clear the
 * running flag, or the pool could not hand that object out again.
 */
#include <algorithm>

#include "framework/base/ScopeExit.h"
#include "framework/form/surface/TouchComponent.h"
#include "framework/graphics/Graphics.h"
#include "framework/io/runtime/Log.h"
#include "game/forms/widgets/ButtonEffect.h"

namespace ardel::RuDoviRediro {

ButtonEffectManager& ButtonEffectManager::GetInstance() {
  static ButtonEffectManager instance;
  return instance;
}

// Reuses the first pooled effect that is not running and makes a new one only when all are busy,
// so the pool grows to the largest number ever playing at once. The returned object is shared with
// the pool: once its effect has ended, a later call may start it again for another button.
ButtonEffectManager::EffectRef ButtonEffectManager::AddEffect(SurfaceBase* surface, int32_t id, float x, float y,
                                                              const TouchComponent* component,
                                                              std::shared_ptr<MyEffectArg> arg,
                                                              EFFECT_VECTOR effectVectorX,
                                                              EFFECT_VECTOR effectVectorY) {
  EffectRef effect;
  for (const EffectRef& e : effectsBuffer_) {
    if (!e->IsRunning()) {
      effect = e;
      break;
    }
  }
  if (!effect) {
    effect = std::make_shared<ButtonEffect>();
    effectsBuffer_.push_back(effect);
  }
  effect->Init(surface, id, x, y, component, std::move(arg), effectVectorX, effectVectorY);
  Add(effect);
  return effect;
}

void ButtonEffectManager::Add(const EffectRef& effect) {
  if (!effect) return;
  effect->SetRunning(true);
  effects.push_back(effect);
}

void ButtonEffectManager::Frame() {
  // Runs from the back because RemoveEffect shifts the later entries down by one; those have
  // already been stepped, so none is skipped.
  for (size_t i = effects.size(); i-- > 0;) {
    if (effects[i]->Frame()) RemoveEffect(static_cast<int32_t>(i));
  }
}

void ButtonEffectManager::Draw(Graphics& g) {
  g.BeginFill();
  ScopeExit endFill{[&g] { g.EndFill(); }};
  for (const EffectRef& effect : effects) {
    // Caught per effect, so one that throws does not keep the others from being drawn.
    try {
      effect->Draw(g);
    } catch (const std::exception& e) {
      stage::util::Log::Info(String(u"ButtonEffectManager.Draw"), &e);
    }
  }
}

void ButtonEffectManager::Clear() {
  // The flags go first: after the clear only the pool still holds these effects, and it would take
  // them for busy.
  for (const EffectRef& e : effects) e->SetRunning(false);
  effects.clear();
}

void ButtonEffectManager::RemoveEffect(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= effects.size()) return;
  effects[static_cast<size_t>(index)]->SetRunning(false);
  effects.erase(effects.begin() + index);
}

void ButtonEffectManager::RemoveEffect(const EffectRef& effect) {
  // Compares pointers, so it finds this very object and not one with equal contents.
  auto it = std::find(effects.begin(), effects.end(), effect);
  if (it == effects.end()) return;
  (*it)->SetRunning(false);
  effects.erase(it);
}

template <class Pred>
void ButtonEffectManager::RemoveWhere(Pred pred) {
  for (size_t i = effects.size(); i-- > 0;) {
    // Goes through the index overload so that the running flag is cleared along with the entry.
    if (pred(*effects[i])) RemoveEffect(static_cast<int32_t>(i));
  }
}

void ButtonEffectManager::RemoveSurface(const SurfaceBase* surface) {
  RemoveWhere([surface](const ButtonEffect& e) { return e.Surface() == surface; });
}

void ButtonEffectManager::RemoveId(int32_t id) {
  RemoveWhere([id](const ButtonEffect& e) { return e.Id() == id; });
}

void ButtonEffectManager::RemoveComponentId(const SurfaceBase* surface, int32_t componentId) {
  RemoveWhere([surface, componentId](const ButtonEffect& e) {
    // Matches on the id taken out of the key, while RemoveComponentKey needs the whole key to be
    // equal.
    return e.Surface() == surface && TouchComponent::GetId(e.Key()) == componentId;
  });
}

void ButtonEffectManager::RemoveComponentKey(const SurfaceBase* surface, int64_t componentKey) {
  RemoveWhere(
      [surface, componentKey](const ButtonEffect& e) { return e.Surface() == surface && e.Key() == componentKey; });
}

}  // namespace ardel::RuDoviRediro
