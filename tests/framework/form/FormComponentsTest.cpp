// Forms as the roots of the retained UI components: attaching, lookups that
// also see the floating components of the other forms, removal, update and
// draw order, floating components drawn above all
// forms, the canvas's focus keypad, and the shell's answers to components
// and layers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/Canvas.h"
#include "framework/app/Keypad.h"
#include "framework/app/services/HostServices.h"
#include "framework/base/Service.h"
#include "framework/form/FormBase.h"
#include "framework/form/FormComponentHost.h"
#include "framework/form/FormManagerBase.h"
#include "framework/form/surface/SurfaceManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/component/UIComponent.h"
#include "tests/framework/app/FakeHost.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

using namespace ardel;
using namespace ardel::stage;
using form::FormBase;
using form::FormManagerBase;
using ui::DisplayModes;
using ui::UIComponent;

namespace {

std::vector<std::string> gLog;

class Widget : public UIComponent {
 public:
  explicit Widget(const char16_t* name) : UIComponent(String(name)) {}
  ui::Keypad* keypadDuringUpdate = nullptr;

 protected:
  void OnDraw(ui::Graphics&, float, float, float, float) override { gLog.push_back("draw " + Name.ToUtf8()); }
  void OnUpdate() override {
    gLog.push_back("update " + Name.ToUtf8());
    keypadDuringUpdate = &ui::Canvas::GetInstance()->CurrentKeypad();
  }
};

class Button : public Widget {
 public:
  using Widget::Widget;
};

// A form that draws its components itself.
class DrawingForm : public FormBase {
 public:
  explicit DrawingForm(int32_t id) : FormBase(id) {}
  void Draw(ui::Graphics& g) override {
    gLog.push_back("form " + std::to_string(GetId()));
    DrawComponents(g);
  }
};

class FormComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog.clear();
    form::FormComponentHost::Install(true);
    FormManagerBase::Install(forms);
    ui::Canvas::Install(canvas);
    forms->Push(lower);
    forms->Push(top);
  }
  void TearDown() override {
    ui::Canvas::Install(nullptr);
    FormManagerBase::Install(nullptr);
    form::FormComponentHost::Install(false);
  }
  std::shared_ptr<FormManagerBase> forms = std::make_shared<FormManagerBase>();
  std::shared_ptr<ui::Canvas> canvas = std::make_shared<ui::Canvas>();
  std::shared_ptr<DrawingForm> lower = std::make_shared<DrawingForm>(1);
  std::shared_ptr<DrawingForm> top = std::make_shared<DrawingForm>(2);
};

TEST_F(FormComponentsTest, LookupsSeeOwnComponentsAndOtherFormsFloatingOnes) {
  auto own = std::make_shared<Button>(u"own");
  top->AddComponent(own, DisplayModes::Float, 3);
  EXPECT_EQ(own->Form, top.get());
  EXPECT_EQ(own->Layer, 3);
  auto plain = std::make_shared<Widget>(u"plain");
  lower->AddComponent(plain, DisplayModes::Form, 0);
  auto floating = std::make_shared<Widget>(u"floating");
  lower->AddComponent(floating, DisplayModes::Float, 0);

  EXPECT_EQ(top->GetComponent<Button>(), own);              // its own, though floating
  EXPECT_EQ(top->GetComponent<Widget>(), own);              // a subclass counts
  EXPECT_EQ(top->GetComponent(typeid(Widget)), floating);   // the exact type: the lower form's floating one
  EXPECT_EQ(top->GetComponent(String(u"plain")), nullptr);  // not floating on another form
  EXPECT_EQ(lower->GetComponent(String(u"own")), own);
  EXPECT_EQ(top->GetComponents<Widget>(), (std::vector<std::shared_ptr<Widget>>{own, floating}));
  EXPECT_TRUE(top->IsTopForm());
  EXPECT_FALSE(lower->IsTopForm());

  // Removed from its only container, the component is disposed.
  lower->RemoveComponent(*plain);
  EXPECT_TRUE(plain->IsDispose);
  EXPECT_TRUE(plain->ParentContainers().empty());
}

TEST_F(FormComponentsTest, FormsUpdateBackwardsAndTheManagerDrawsFloatingOnesLast) {
  top->AddComponent(std::make_shared<Widget>(u"a"), DisplayModes::Form, 0);
  top->AddComponent(std::make_shared<Widget>(u"b"), DisplayModes::Form, 1);
  top->AddComponent(std::make_shared<Widget>(u"m"), DisplayModes::Manual, 0);
  lower->AddComponent(std::make_shared<Widget>(u"f"), DisplayModes::Float, 0);
  for (const auto& c : top->Components()) c->Enable = true;
  ui::Graphics g;
  top->DrawComponents(g, 1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"update b", "draw b"}));  // the first draw updates first
  gLog.clear();
  top->UpdateComponents();
  EXPECT_EQ(gLog, (std::vector<std::string>{"update b"}));  // only drawn ones update on their own
  gLog.clear();
  top->SetProcessMode(form::FormModes::MODE_UPDATE);
  lower->SetProcessMode(form::FormModes::MODE_UPDATE);
  forms->Draw(g);
  // The lower form is hidden under the top one; its floating component is drawn above all.
  ASSERT_FALSE(gLog.empty());
  EXPECT_EQ(gLog.back(), "draw f");
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "form 2"), gLog.end());
  EXPECT_EQ(std::find(gLog.begin(), gLog.end(), "draw m"), gLog.end());
}

TEST_F(FormComponentsTest, CanvasFocusFollowsTheModalComponentOfHighestPriority) {
  EXPECT_EQ(&canvas->GetFocusKeypad(), &canvas->CurrentKeypad());
  auto low = std::make_shared<Widget>(u"low");
  auto high = std::make_shared<Widget>(u"high");
  for (const auto& c : {low, high}) {
    c->KeyInputMode = ui::KeyInputModes::Modal;
    c->Enable = true;
  }
  top->AddComponent(high, DisplayModes::Form, 5);
  top->AddComponent(low, DisplayModes::Form, 1);
  ASSERT_NE(dynamic_cast<ui::Keypad*>(high->Keypad()), nullptr);  // the shell's kind of keypad
  EXPECT_EQ(&canvas->GetFocusKeypad(), high->Keypad());
  high->Enable = false;
  EXPECT_EQ(&canvas->GetFocusKeypad(), low->Keypad());
  // A plain component on a lower form does not take the focus.
  low->Enable = false;
  auto below = std::make_shared<Widget>(u"below");
  below->KeyInputMode = ui::KeyInputModes::Modal;
  below->Enable = true;
  lower->AddComponent(below, DisplayModes::Form, 9);
  ui::Keypad& own = canvas->GetFocusKeypad();
  EXPECT_NE(&own, below->Keypad());
  EXPECT_EQ(own.ToString().ToUtf8().rfind("[default]", 0), 0u) << own.ToString().ToUtf8();

  // The frame's key decision presses the focused component's keypad.
  high->Enable = true;
  auto host = std::make_shared<ardel::testing::FakeHost>();
  ScopedService<ui::HostServices> hostScope(host);
  host->held = {ui::Canvas::KEYCODE_KEYPAD_ENTER};
  canvas->DecideKeyState();
  auto* focused = dynamic_cast<ui::Keypad*>(high->Keypad());
  focused->DecideKeyState();
  EXPECT_TRUE(focused->CheckKeyState(ui::Canvas::KEY_SELECT));
  EXPECT_FALSE(canvas->CheckKeyState(ui::Canvas::KEY_SELECT));
  host->held.clear();

  // While a modal component updates, the canvas reads its keypad.
  high->Update(true);
  EXPECT_EQ(high->keypadDuringUpdate, high->Keypad());
  EXPECT_EQ(&canvas->CurrentKeypad(), &own);
}

TEST_F(FormComponentsTest, ComponentsSeeTheSurfaceBeingDrawn) {
  auto& host = *Service<ui::ComponentHostServices>::Get();
  EXPECT_EQ(host.CurrentSurface(), nullptr);
  auto surface = std::make_shared<surface::testing::RecordingSurface>();
  surface::SurfaceManagerBase::SetCurrentSurface(surface);
  ASSERT_EQ(host.CurrentSurface(), surface.get());
  surface->SetRegistTouch(true);
  EXPECT_TRUE(host.CurrentSurface()->RegistTouch());
  surface::SurfaceManagerBase::SetCurrentSurface(nullptr);
}

}  // namespace
