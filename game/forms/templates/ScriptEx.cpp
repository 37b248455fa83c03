/*
 * Plays a scene step by step, with frameNum_ as the step and counter_ as the count of updates
 * spent in it. Init builds an object for each line of the first step and places it on its target.
 * Update loads the lines of a later step when counter_ is 0, runs the objects and moves on when
 * they are done. Draw stores the canvas size that the next Update hands to the objects. Type
 * records and animations are looked up in one shared ScriptData.
 */
#include "game/forms/templates/ScriptEx.h"

#include "framework/text/Language.h"
#include "game/forms/ScreenArith.h"
#include "game/forms/SubFormEx.h"
#include "game/forms/services/ScreenHostServices.h"

namespace ardel::RuDoviRediro {

ScriptData& ScriptData::GetInstance() {
  static ScriptData instance;
  return instance;
}

std::shared_ptr<ScriptTypeData> ScriptData::FindType(TYPE_ID id) const {
  const auto it = scriptTypeData_.find(id);
  return it == scriptTypeData_.end() ? nullptr : it->second;
}

std::shared_ptr<SebAnimData> ScriptData::FindAnim(SEB_ID id) const {
  const auto it = sebAnimData_.find(id);
  return it == sebAnimData_.end() ? nullptr : it->second;
}

String ScriptEx::LT(const String& text) { return stage::util::Language::TranslateText(text, true); }

void ScriptEx::Init(int32_t canvasWidth, int32_t canvasHeight) {
  InitFrame();
  canvasWidth_ = canvasWidth;
  canvasHeight_ = canvasHeight;
  for (const auto& entry : scripts_) {
    if (!entry.second) continue;
    float x = 0, y = 0;
    ScriptObject::GetEndPos(*entry.second, canvasWidth_, canvasHeight_, x, y);
    auto object = std::make_shared<ScriptObject>(x, y, this);
    object->SetScript(entry.second);
    allScriptObjects_[entry.first] = object;
  }
  frameNum_ = 0;
  counter_ = 0;
}

void ScriptEx::GotoFirstFrame() {
  for (const auto& entry : scripts_) {
    const auto it = allScriptObjects_.find(entry.first);
    if (!entry.second || it == allScriptObjects_.end()) continue;
    float x = 0, y = 0;
    ScriptObject::GetEndPos(*entry.second, canvasWidth_, canvasHeight_, x, y);
    it->second->SetPosX(x);
    it->second->SetPosY(y);
  }
  // With counter_ at 0 the next Update loads step 1's lines, so the objects leave from the places
  // set above.
  frameNum_ = 1;
  counter_ = 0;
}

// The position in the list is the step number. Empty entries are skipped, and of equal labels the
// first wins.
int32_t ScriptEx::FindEvent(int32_t eventId) const {
  for (size_t i = 0; i < scriptEvents_.size(); ++i) {
    if (scriptEvents_[i] && scriptEvents_[i]->EventId == eventId) return static_cast<int32_t>(i);
  }
  return -1;
}

bool ScriptEx::Update() {
  // -1 means no canvas size has been given yet, so targets could not be computed.
  if (canvasWidth_ == -1) return false;
  if (counter_ == 0 && frameNum_ > 0) {
    if (frameNum_ >= maxFrameNum_) return false;
    InitFrame();
    for (const auto& entry : scripts_) {
      if (entry.first == -1) continue;
      const auto it = allScriptObjects_.find(entry.first);
      // A line for an object the scene never built has no one to play it.
      if (it != allScriptObjects_.end()) it->second->SetScript(entry.second);
    }
  }
  bool ready = counter_ > 0 && (!subForm_ || !subForm_->IsRunningLayoutText());
  if (subForm_ && subForm_->IsPlayTimeLine() && isWaitForStopFormTimeLine_) ready = false;
  for (const auto& entry : allScriptObjects_) {
    // Kept out of the && below, since a false ready would otherwise skip the remaining objects and
    // freeze them.
    const bool done = entry.second->Update(counter_, canvasWidth_, canvasHeight_);
    ready = ready && done;
  }
  // Steps without an entry (or beyond the list) play as steps without an event.
  const std::shared_ptr<ScriptEvent> event = frameNum_ >= 0 && static_cast<size_t>(frameNum_) < scriptEvents_.size()
                                                 ? scriptEvents_[static_cast<size_t>(frameNum_)]
                                                 : nullptr;
  if (event) {
    // The tap must fall in a frame in which all else is ready and the wait has passed; nothing
    // here remembers an earlier one.
    if (event->IsWaitForClick) ready = ready && surface::ScreenHostServices::Get()->PrimaryButtonWentUp();
    const int32_t before = counter_;
    counter_ = game::NextCount(counter_);
    if (!ready || before < event->WaitFrame) return false;
    if (event->EventIdEnd != -1) {
      const int32_t index = FindEvent(event->EventIdEnd);
      // A label that no event carries leaves frameNum_ as it is, so the same step starts over.
      if (index >= 0) frameNum_ = index;
      counter_ = 0;
      return false;
    }
  } else {
    counter_ = game::NextCount(counter_);
    if (!ready) return false;
  }
  ++frameNum_;
  if (frameNum_ >= maxFrameNum_) return true;
  counter_ = 0;
  return false;
}

void ScriptEx::Draw(Graphics& g, float canvasX, float canvasY, int32_t canvasWidth, int32_t canvasHeight,
                    bool isEnableFukidashi) {
  canvasWidth_ = canvasWidth;
  canvasHeight_ = canvasHeight;
  // Walks the root list alone; objects found just in allScriptObjects_ are updated but not drawn
  // by this loop.
  for (size_t i = 0; i < rootScriptObjects_.size(); ++i) {
    if (rootScriptObjects_[i]) {
      rootScriptObjects_[i]->Draw(g, static_cast<int32_t>(i), canvasX, canvasY, counter_, isEnableFukidashi,
                                  SebOriginKind);
    }
  }
}

}  // namespace ardel::RuDoviRediro
