// The base of every screen on the form stack: its id, process mode, soft-key
// captions, frame and update rates, the key codes the controller buttons
// stand for while it is on top, its retained UI components (the root of
// their tree), and the life-cycle operations the manager calls (each answers
// true when done, false to be called again).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "framework/app/services/FormStackServices.h"
#include "framework/base/String.h"
#include "framework/graphics/component/UIComponent.h"

namespace ardel::stage::ui {
class Graphics;
}

namespace ardel::stage::form {

class FormManagerBase;

// Process modes of a form.
struct FormModes {
  static constexpr int32_t MODE_INIT = 0;
  static constexpr int32_t MODE_PREUPDATE = 1;
  static constexpr int32_t MODE_UPDATE = 2;
  static constexpr int32_t MODE_DRAW = 3;
  static constexpr int32_t MODE_FINISH = 4;
};

class FormBase : public ui::FormServices, public ui::ComponentForm, public std::enable_shared_from_this<FormBase> {
 public:
  static constexpr int32_t FORMID_CONTROLLER = 200, FORMID_LANGUAGESELECT = 201, FORMID_GAMEOVER = 202,
                           FORMID_DIALOG = 203, FORMID_SPLASH = 204, FORMID_TROPHY = 205, FORMID_SOCIAL = 206,
                           FORMID_TROPHY_MANAGER = 207, FORMID_GRAPHICS_FONT = 208, FORMID_ACCOUNT_DELETE = 209,
                           FORMID_REVIEW = 210;
  static constexpr int32_t JOYIDX_A = 0, JOYIDX_B = 1, JOYIDX_X = 2, JOYIDX_Y = 3, JOYIDX_END = 4;
  // Keypad Enter, Backspace, M, keypad Enter.
  static constexpr std::array<int32_t, 4> joystickKeycodeBase_{271, 8, 109, 271};

  explicit FormBase(int32_t id);
  ~FormBase() override;

  // ---- life cycle ----
  virtual bool Init() { return true; }
  virtual void Draw(ui::Graphics& g) { (void)g; }
  virtual bool Update() { return true; }
  virtual bool Resume() { return true; }
  virtual void Suspend() {}
  virtual bool Finish() { return true; }
  virtual void RefreshSoftLabel() {}
  bool CheckMainWindow() override;
  virtual bool ProcessEvent(const ui::AppEvent& evt) {
    (void)evt;
    return false;
  }
  virtual bool ProcessBackKey() { return !CheckMainWindow(); }
  virtual bool IsFilledScreen() { return CheckMainWindow(); }
  virtual bool IsShowLowerForm() { return false; }
  virtual int32_t GetTouchValue(int32_t type, int32_t index) {
    (void)type, (void)index;
    return 0;
  }
  virtual void SetTouchValue(int32_t type, int32_t value) { (void)type, (void)value; }
  // The form's text representation (its class name).
  virtual String ToString() { return GetTypeName(); }

  // ---- captions ----
  // Ignored while the form has no manager or is finishing; otherwise stored
  // and shown on the canvas at once.
  void SetSoftLabel(const String& left, const String& right, const String& soft3, const String& soft4);
  const String& GetLeftSoftLabel() const { return leftSoftLabel_; }
  const String& GetRightSoftLabel() const { return rightSoftLabel_; }
  const String& GetSoftLabel3() const { return softLabel3_; }
  const String& GetSoftLabel4() const { return softLabel4_; }
  String GetFormText() override { return ToString(); }
  String GetLeftSoftLabelText() override { return leftSoftLabel_; }
  String GetRightSoftLabelText() override { return rightSoftLabel_; }

  // ---- stack ----
  bool Push(const std::shared_ptr<FormBase>& form);
  bool Pop();
  bool CheckUsable() const { return formManager_ != nullptr && formProcMode_ != FormModes::MODE_FINISH; }
  bool IsAlive() const override { return formProcMode_ >= 1 && formProcMode_ <= 3; }
  int32_t GetId() const { return id_; }
  int32_t GetProcessMode() const override { return formProcMode_; }
  void SetProcessMode(int32_t mode) { formProcMode_ = mode; }
  FormManagerBase* GetFormManager() const { return formManager_; }

  // ---- rates ----
  void SetFrameRate(int32_t frameRate, int32_t updateFrameRate, bool frameSkip);
  void SetFrameRate(bool frameSkip) { frameSkip_ = frameSkip; }
  int32_t FrameRate() const { return frameRate_; }
  int32_t UpdateFrameRate() const { return updateFrameRate_; }
  bool FrameSkip() const { return frameSkip_; }
  int32_t ContinuousUpdate() const { return continuousUpdate_; }

  // ---- controller buttons ----
  int32_t JoystickAKeycode() override { return JoystickKeycode(JOYIDX_A); }
  int32_t JoystickBKeycode() override { return JoystickKeycode(JOYIDX_B); }
  int32_t JoystickYKeycode() override { return JoystickKeycode(JOYIDX_Y); }
  int32_t JoystickXKeycode() override { return JoystickKeycode(JOYIDX_X); }
  // With automatic prompt assignment on, a button the form did not assign
  // reads as no key (0) for 5 frames after its prompt was drawn.
  int32_t JoystickKeycode(int32_t button) const;
  void SetJoystickKeycode(int32_t button, int32_t code);
  void SetAutoCancelJoystick(int32_t button) override;

  // ---- UI components ----
  ui::ComponentList& Components() override { return components_; }
  std::shared_ptr<ui::UIComponent> AddComponent(std::shared_ptr<ui::UIComponent> component, ui::DisplayModes mode,
                                                int32_t layer) override;
  using ui::ComponentForm::AddComponent;
  // The component is told; it stays in the list.
  void RemoveComponent(ui::UIComponent& component) override;
  bool IsTopForm() const override;
  // The lookups search this form's list first (any display mode), then the
  // floating components of the other forms of the stack, bottom first.
  template <class T>
  std::shared_ptr<T> GetComponent() {
    return std::dynamic_pointer_cast<T>(FindComponent([](const ui::UIComponent& c) { return Is<T>(c); }));
  }
  template <class T>
  std::shared_ptr<T> GetComponent(const String& name) {
    return std::dynamic_pointer_cast<T>(
        FindComponent([&](const ui::UIComponent& c) { return Is<T>(c) && c.Name == name; }));
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponents() {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& c : FindComponents([](const ui::UIComponent& c) { return Is<T>(c); }))
      out.push_back(std::dynamic_pointer_cast<T>(c));
    return out;
  }
  std::shared_ptr<ui::UIComponent> GetComponent(const std::type_info& type);
  std::vector<std::shared_ptr<ui::UIComponent>> GetComponents(const std::type_info& type);
  std::shared_ptr<ui::UIComponent> GetComponent(const std::type_info& type, const String& name);
  std::shared_ptr<ui::UIComponent> GetComponent(const String& name);
  // From the last to the first, every component that is not floating.
  void UpdateComponents();
  // From the first to the last, every component of display mode Form (of
  // that layer, of the layers in the range).
  void DrawComponents(ui::Graphics& g);
  void DrawComponents(ui::Graphics& g, int32_t layer) { DrawComponents(g, layer, layer); }
  void DrawComponents(ui::Graphics& g, int32_t beginLayer, int32_t lastLayer);

  // With the form editor in use: whether this class or a base says it is
  // "SubFormEx" (the screen runtime's form-editor screen base).
  bool IsSubFormEx() override;
  String GetTypeName() override;
  bool TypeNameContains(std::u16string_view part) override;

 protected:
  // A class says its simple name (C++ keeps no names of the bases); the
  // screen runtime's bases say theirs in their constructors.
  void SayClassName(String name) { classNames_.push_back(std::move(name)); }

 private:
  friend class FormManagerBase;
  using Match = std::function<bool(const ui::UIComponent&)>;
  template <class T>
  static bool Is(const ui::UIComponent& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  std::shared_ptr<ui::UIComponent> FindComponent(const Match& match);
  std::vector<std::shared_ptr<ui::UIComponent>> FindComponents(const Match& match);

  int32_t id_;
  String leftSoftLabel_ = String::Empty();
  String rightSoftLabel_ = String::Empty();
  String softLabel3_;
  String softLabel4_;
  int32_t formProcMode_ = FormModes::MODE_INIT;
  FormManagerBase* formManager_ = nullptr;
  int32_t continuousUpdate_ = 0;
  int32_t frameRate_ = -1;
  int32_t updateFrameRate_ = -1;
  bool frameSkip_ = false;
  std::array<int32_t, 4> joystickKeycode_ = joystickKeycodeBase_;
  std::array<int32_t, 4> joystickCancelFrame_{};
  std::array<bool, 4> joystickAssigned_{};
  bool updated_ = false;
  String typeName_;
  std::vector<String> classNames_;
  ui::ComponentList components_;
};

}  // namespace ardel::stage::form
