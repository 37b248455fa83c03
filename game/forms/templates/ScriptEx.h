// The player of scripted scenes. A scene is a sequence of steps; in every
// step each object gets a line (where it goes, whether it shows, which way
// it faces, what it says) and the line's type record says how it gets
// there. The player moves on when every object has finished its part, the
// step's wait has passed and, when asked, the player has tapped. A scene
// derives from it and fills each step's lines in InitFrame; its host screen
// calls Init, then Update every frame and Draw every draw.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/templates/ScriptData.h"
#include "game/forms/templates/ScriptObject.h"

namespace ardel::game {
class SubFormEx;
}

namespace ardel::RuDoviRediro {

class ScriptEx {
 public:
  using Graphics = stage::ui::Graphics;
  using SEB_ORIGIN_KIND = ResourceManagerExtension::SEB_ORIGIN_KIND;
  using HorizontalAlignment = ScriptAlign::HorizontalAlignment;
  using VerticalAlignment = ScriptAlign::VerticalAlignment;

  // The origin kind handed to the objects' sprite drawing.
  static inline SEB_ORIGIN_KIND SebOriginKind = SEB_ORIGIN_KIND::LEFT;

  ScriptEx() = default;
  ScriptEx(const ScriptEx&) = delete;
  ScriptEx& operator=(const ScriptEx&) = delete;
  virtual ~ScriptEx() = default;

  void Init() { Init(canvasWidth_, canvasHeight_); }
  // Builds the objects of step 0 on their targets.
  virtual void Init(int32_t canvasWidth, int32_t canvasHeight);
  // One frame; true in the frame in which the last step ends.
  virtual bool Update();
  // Fills scripts_ with the lines of step frameNum_.
  virtual void InitFrame() {}
  virtual void Draw(Graphics& g, float canvasX, float canvasY, int32_t canvasWidth, int32_t canvasHeight,
                    bool isEnableFukidashi);
  virtual void DrawObject(ScriptObjectDrawArg& arg) { (void)arg; }
  // Every object back on its current line's target; resumes at step 1.
  void GotoFirstFrame();
  static String LT(const String& text);

  int32_t MaxFrameNum() const { return maxFrameNum_; }
  void SetMaxFrameNum(int32_t n) { maxFrameNum_ = n; }
  int32_t CanvasWidth() const { return canvasWidth_; }
  int32_t CanvasHeight() const { return canvasHeight_; }
  bool IsDrawForm() const { return isDrawForm_; }
  void SetIsDrawForm(bool v) { isDrawForm_ = v; }
  int32_t FrameNum() const { return frameNum_; }
  int32_t Counter() const { return counter_; }
  const std::map<int32_t, std::shared_ptr<ScriptObject>>& AllScriptObjects() const { return allScriptObjects_; }

 protected:
  int32_t frameNum_ = 0;
  int32_t counter_ = 0;
  std::vector<std::shared_ptr<ScriptEvent>> scriptEvents_;
  std::map<int32_t, std::shared_ptr<Script>> scripts_;
  std::map<int32_t, std::shared_ptr<ScriptObject>> allScriptObjects_;
  std::vector<std::shared_ptr<ScriptObject>> rootScriptObjects_;
  int32_t maxFrameNum_ = 0;
  int32_t canvasWidth_ = -1, canvasHeight_ = -1;
  game::SubFormEx* subForm_ = nullptr;
  bool isDrawForm_ = true;
  bool isWaitForStopFormTimeLine_ = false;

 private:
  // The step index whose event carries the label, or -1.
  int32_t FindEvent(int32_t eventId) const;
};

}  // namespace ardel::RuDoviRediro
