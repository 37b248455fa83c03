// A menu under test: form-editor button pictures of chosen sizes, a pointer
// whose held state the test sets, and a frame step that updates and draws
// the menu the way the form manager and the repaint do.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Image.h"
#include "game/forms/templates/MenuBase.h"
#include "tests/game/forms/SubFormExFixture.h"

namespace ardel::game::testing {

class PointerHost : public FakeHost {
 public:
  bool held = false;
  bool PrimaryButtonHeld() override { return held; }
};

class PictureData : public FakeGameData {
 public:
  std::map<int32_t, std::shared_ptr<stage::ui::Image>> pictures;
  std::shared_ptr<stage::ui::Image> GetFormEditorImage(int32_t id) override {
    auto it = pictures.find(id);
    return it == pictures.end() ? nullptr : it->second;
  }
  static std::shared_ptr<stage::ui::Image> Picture(int32_t w, int32_t h) {
    return std::make_shared<stage::ui::Image>(
        std::make_shared<stage::ui::Texture2D>(w, h, stage::ui::TextureFormat::ARGB32));
  }
};

// Records the choices and keys the menu offers.
template <class Base>
class RecordingMenu : public Base {
 public:
  using BUTTON_ID = RuDoviRediro::MENU_BUTTON_ID;
  using KeyID = SubFormEx::KeyID;
  std::vector<int32_t> chosen;
  std::vector<std::string> sounds;
  bool selectCloses = false;
  bool OnSelected(BUTTON_ID id) override {
    chosen.push_back(static_cast<int32_t>(id));
    return selectCloses;
  }
  void PlaySe(KeyID k) override {
    sounds.push_back(std::to_string(static_cast<int32_t>(k)));
    Base::PlaySe(k);
  }
  using Base::GetMenuButton;
};

class MenuTest : public ScreenLifeTest {
 protected:
  std::shared_ptr<PointerHost> pointer = std::make_shared<PointerHost>();
  std::shared_ptr<PictureData> pictures = std::make_shared<PictureData>();
  ScopedService<surface::ScreenHostServices> pointerScope{pointer};
  ScopedService<GameDataServices> pictureScope{pictures};

  void SetUp() override {
    ScreenLifeTest::SetUp();
    RuDoviRediro::MenuBase::selectingMenuButtonId_ = {0, 0, 0};
    view->SetSize(240, 481);
    SetButtonSize(100, 40);
    SetSubButtonSize(100, 30);
  }
  void TearDown() override {
    RuDoviRediro::MenuBase::selectingMenuButtonId_ = {0, 0, 0};
    ScreenLifeTest::TearDown();
  }
  void SetButtonSize(int32_t w, int32_t h) {
    pictures->pictures[RuDoviRediro::MenuBase::IMG_TEMPLATE_MENU_BUTTON] = PictureData::Picture(w, h * 2);
  }
  void SetSubButtonSize(int32_t w, int32_t h) {
    pictures->pictures[RuDoviRediro::MenuBase::IMG_TEMPLATE_MENU_BUTTON_SUB] = PictureData::Picture(w, h * 2);
  }
  template <class T>
  std::shared_ptr<T> MakeMenu() {
    auto m = SubForm::Create<T>();
    m->subFormName_ = u"Menu";
    pointer->top = m;
    return m;
  }
  // One frame: the update with this frame's keys, then the drawing that
  // registers the touch areas; the keys are gone afterwards.
  void Frame(SubFormEx& m, int32_t pulseKeys = 0) {
    pointer->pulseKeys = pulseKeys;
    Step(m);
    pointer->pulseKeys = 0;
    BeginFrame();
    if (!m.IsFinished()) m.Draw(g);
  }
  void OpenMenu(SubFormEx& m) {
    for (int i = 0; i < 12 && !m.IsFinished(); ++i) Frame(m);
  }
  static int32_t Mask(SubFormEx::KeyID k) { return RuDoviRediro::Key::CanvasKeyId(k); }
  // The touch area registered for a button in the last drawing.
  stage::surface::TouchComponentRef ButtonArea(RuDoviRediro::MENU_BUTTON_ID id) {
    return view->GetComponent(surface::GameView::ID_KEYUP, 0x30000 | static_cast<int32_t>(id));
  }
};

}  // namespace ardel::game::testing
