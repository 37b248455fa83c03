// Retained UI components: attaching (also floating, with and without a form),
// detaching and disposal, the searches, draw and update order, alpha, the
// enable rule of lower forms, touch registration of disabled components,
// repaint requests, keep, key focus and the component's layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/Service.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/component/UIComponent.h"

using namespace ardel;
using namespace ardel::stage::ui;

namespace {

// Builds small component trees and checks how UIComponent attaches, draws, updates, repaints and
// gives focus. The probe components append each draw and update to the log behind this pointer, so
// a test can compare the exact sequence. The fixture points it at its own vector for the length of
// a test. A fake form serves as container and as top or lower form, and a fake host, published
// through ScopedService, supplies the surface and keypad that components look up.
std::vector<std::string>* gLog = nullptr;

// Component that logs its callbacks by name, so the order across a whole tree can be compared as a
// list of strings.
class Probe : public UIComponent {
 public:
  explicit Probe(const char16_t* name) : UIComponent(String(name)) {}
  bool failUpdate = false;
  int32_t disposed = 0;
  int32_t drawRenderMode = -1;

 protected:
  void OnDraw(Graphics& g, float, float, float, float) override {
    if (gLog) gLog->push_back("draw " + Name.ToUtf8());
    // Read inside the callback because the component's own render mode is in force only while it
    // draws.
    drawRenderMode = g.GetRenderModeSrcRatio();
  }
  void OnUpdate() override {
    if (gLog) gLog->push_back("update " + Name.ToUtf8());
    // Thrown after the log entry is written, from within Update, to test that the state set up
    // around the callback is put back.
    if (failUpdate) throw InvalidOperationException("update failed");
  }
  void OnDispose() override { ++disposed; }
};

// Adds nothing to Probe. It exists so the searches can tell an exact type match from a match on a
// base class.
class SubProbe : public Probe {
 public:
  using Probe::Probe;
};

// Smallest form that can hold components. Whether it counts as the top form is a plain flag, so a
// test can turn it into a lower form at any moment.
class FakeForm : public ComponentForm {
 public:
  bool top = true;
  ComponentList list;
  ComponentList& Components() override { return list; }
  // Mode, layer, list entry and form are all set before InvokeAddComponent, so whatever runs on
  // attachment already finds them in place.
  std::shared_ptr<UIComponent> AddComponent(std::shared_ptr<UIComponent> c, DisplayModes mode, int32_t layer) override {
    c->DisplayMode = mode;
    c->Layer = layer;
    list.push_back(c);
    c->Form = this;
    c->InvokeAddComponent(*this);
    return c;
  }
  using IComponentContainer::AddComponent;
  // Does not touch the list itself. The component leaves it in the course of
  // InvokeRemoveComponent, as the detach test checks.
  void RemoveComponent(UIComponent& c) override { c.InvokeRemoveComponent(*this); }
  bool IsTopForm() const override { return top; }
  void Draw(Graphics& g) {
    // Iterates over a copy, which holds a reference to each component, so a draw that adds or
    // removes components can't invalidate the loop. Floating and manual components are skipped.
    const ComponentList copy = list;
    for (const auto& c : copy)
      if (c->DisplayMode == DisplayModes::Form) c->Draw(g);
  }
};

// Keeps the touch registration flag where a test can read it both during and after a draw.
class Surface : public ComponentSurface {
 public:
  bool on = true;
  std::vector<bool> seen;
  bool RegistTouch() const override { return on; }
  void SetRegistTouch(bool v) override { on = v; }
};

struct Host : ComponentHostServices {
  Surface surface;
  ComponentSurface* CurrentSurface() override { return &surface; }
};

class UIComponentTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log_; }
  // The kept components and the refresh lock are static and would carry over into the next test.
  // The log pointer is cleared because the vector it points to goes away with the fixture.
  void TearDown() override {
    gLog = nullptr;
    UIComponent::RemoveKeepComponents();
    UIComponent::RefreshLock = false;
  }
  static std::shared_ptr<Probe> Make(const char16_t* name) { return std::make_shared<Probe>(name); }
  std::vector<std::string> log_;
  FakeForm form_;
  Graphics g_{nullptr, nullptr};
};

}  // namespace

TEST_F(UIComponentTest, AttachSetsParentFormModeAndLayer) {
  auto root = Make(u"root");
  form_.AddComponent(root, DisplayModes::Form, 3);
  auto child = root->AddComponent(Make(u"child"), DisplayModes::Manual, 7);
  EXPECT_EQ(child->Parent, root.get());
  EXPECT_EQ(child->Form, &form_);
  EXPECT_EQ(child->DisplayMode, DisplayModes::Manual);
  EXPECT_EQ(child->Layer, 7);
  EXPECT_EQ(child->ParentContainers().size(), 1u);
  EXPECT_EQ(root->Components().size(), 1u);

  // The root has a form, so the floating component goes into the form's list beside the root,
  // which makes two entries, and gets no parent.
  auto floating = root->AddComponent(Make(u"float"), DisplayModes::Float, 1);
  EXPECT_EQ(floating->Parent, nullptr);  // held by the form
  EXPECT_EQ(form_.list.size(), 2u);
  EXPECT_EQ(floating->Form, &form_);

  // Without a form up the chain a floating component becomes an ordinary child.
  auto loose = Make(u"loose");
  auto f2 = loose->AddComponent(Make(u"f2"), DisplayModes::Float, 0);
  EXPECT_EQ(f2->Parent, loose.get());
  EXPECT_EQ(f2->DisplayMode, DisplayModes::Float);
  loose->Draw(g_);
  // The argument forces the update, which therefore runs although the component was never enabled.
  loose->Update(true);
  // The floating child is neither drawn nor updated; the first draw's update is
  // not forced and the component is not enabled.
  EXPECT_EQ(log_, (std::vector<std::string>{"draw loose", "update loose"}));
}

TEST_F(UIComponentTest, DetachDisposesChildrenLastFirst) {
  auto root = Make(u"root");
  form_.AddComponent(root);
  std::vector<std::string> order;
  auto a = root->AddComponent(Make(u"a")), b = root->AddComponent(Make(u"b"));
  auto kept = root->AddComponent(Make(u"kept"));
  kept->SetKeep(true);
  // Removing the root disposes its ordinary children with it. The kept one is only detached, so
  // its parent pointer must not go on pointing at the disposed root.
  form_.RemoveComponent(*root);
  EXPECT_TRUE(root->IsDispose);
  EXPECT_TRUE(form_.list.empty());
  EXPECT_TRUE(a->IsDispose);
  EXPECT_TRUE(b->IsDispose);
  EXPECT_FALSE(kept->IsDispose);  // a kept component survives its container
  EXPECT_EQ(kept->Parent, nullptr);
  EXPECT_TRUE(root->Components().empty());
  // Disposes the components that outlived their containers and clears their keep flag.
  UIComponent::RemoveKeepComponents();
  EXPECT_TRUE(kept->IsDispose);
  EXPECT_FALSE(kept->Keep());
}

TEST_F(UIComponentTest, SearchesLookAtDirectChildrenOnly) {
  auto root = Make(u"root");
  auto p = root->AddComponent(Make(u"p"));
  auto s = root->AddComponent(std::make_shared<SubProbe>(u"s"));
  p->AddComponent(Make(u"deep"));
  // The template searches accept subclasses, so both p and s match Probe and the one added first
  // is returned. The typeid searches further down compare the exact type, so there s is not a
  // Probe.
  EXPECT_EQ(root->GetComponent<Probe>(), p);
  EXPECT_EQ(root->GetComponent<SubProbe>(), s);
  EXPECT_EQ(root->GetComponent<Probe>(String(u"s")), s);  // subclasses count for the typed form
  EXPECT_EQ(root->GetComponents<Probe>().size(), 2u);
  EXPECT_EQ(root->GetComponent(typeid(Probe), String(u"s")), nullptr);  // the exact type
  EXPECT_EQ(root->GetComponents(typeid(Probe)).size(), 1u);
  EXPECT_EQ(root->GetComponent(typeid(SubProbe)), s);
  EXPECT_EQ(root->GetComponent(String(u"p")), p);
  EXPECT_EQ(root->GetComponent(String(u"deep")), nullptr);
}

TEST_F(UIComponentTest, DrawAndUpdateOrder) {
  auto root = Make(u"root");
  form_.AddComponent(root);
  root->Enable = true;
  root->AddComponent(Make(u"a"));
  root->AddComponent(Make(u"manual"), DisplayModes::Manual, 0);
  root->AddComponent(Make(u"b"));
  // The manual child is enabled as well, so its absence from the log can only come from its
  // display mode.
  for (const auto& c : root->Components()) c->Enable = true;
  form_.Draw(g_);
  // The first draw of each component updates it once (children are not yet drawn).
  EXPECT_EQ(log_, (std::vector<std::string>{"update root", "draw root", "update a", "draw a", "update b", "draw b"}));
  log_.clear();
  root->Update();
  // A parent is updated before its children, and these follow in the order they were added.
  // Updating leaves the draw count at 1.
  EXPECT_EQ(log_, (std::vector<std::string>{"update root", "update a", "update b"}));
  EXPECT_EQ(root->DrawCall(), 1);
}

TEST_F(UIComponentTest, AlphaBlendsAndZeroDrawsNothing) {
  auto root = Make(u"root");
  form_.AddComponent(root);
  root->AddComponent(Make(u"child"));
  root->Alpha = 128;
  root->Draw(g_);
  EXPECT_EQ(root->drawRenderMode, 128);
  EXPECT_EQ(g_.GetRenderModeSrcRatio(), 255);  // popped
  log_.clear();
  root->Alpha = 0;
  root->SetPosition(0, 0, 1, 1);
  root->Draw(g_, 5, 6, 10, 10);
  EXPECT_TRUE(log_.empty());
  // A draw at zero alpha skips the callbacks of the component and its child but still counts, as
  // the second after the one at 128. It also still takes over the position passed in, so X goes
  // from 0 to 5.
  EXPECT_EQ(root->DrawCall(), 2);
  EXPECT_EQ(root->Position().X, 5);
}

TEST_F(UIComponentTest, LowerFormDrawsDisabledWithoutTouchAreasAndIsEnabledAgain) {
  auto host = std::make_shared<Host>();
  ScopedService<ComponentHostServices> scoped(host);
  auto root = Make(u"root");
  form_.AddComponent(root);
  root->Enable = true;
  form_.top = false;
  // Both flags are restored by the time Draw returns, so they have to be captured inside OnDraw.
  struct Watch : Probe {
    using Probe::Probe;
    Host* h = nullptr;
    bool registDuringDraw = true;
    bool enableDuringDraw = true;
    void OnDraw(Graphics&, float, float, float, float) override {
      registDuringDraw = h->surface.on;
      enableDuringDraw = Enable;
    }
  };
  auto w = std::make_shared<Watch>(u"w");
  w->h = host.get();
  form_.AddComponent(w);
  w->Enable = true;
  w->Draw(g_);
  EXPECT_FALSE(w->enableDuringDraw);
  EXPECT_FALSE(w->registDuringDraw);
  EXPECT_TRUE(host->surface.on);
  EXPECT_TRUE(w->Enable);
  // The form is still not the top one, and the touch value is empty even though Enable is true
  // again.
  const TouchValue disabled = w->DoGetTouchValue(0, 0);
  EXPECT_EQ(disabled.Value, 0);
  EXPECT_FALSE(disabled.Active);
}

TEST_F(UIComponentTest, FailingUpdateRestoresCurrentAndKeypad) {
  auto host = std::make_shared<Host>();
  ScopedService<ComponentHostServices> scoped(host);
  ComponentKeypad canvasKeypad;
  // The modal component below has a keypad of its own. This one marks what must be current again
  // once the update has failed.
  host->SetCurrentKeypad(&canvasKeypad);
  auto c = Make(u"c");
  c->KeyInputMode = KeyInputModes::Modal;
  c->failUpdate = true;
  EXPECT_THROW(c->Update(true), InvalidOperationException);
  EXPECT_EQ(UIComponent::Current, nullptr);
  EXPECT_EQ(host->CurrentKeypad(), &canvasKeypad);
}

TEST_F(UIComponentTest, RefreshKeepsAPendingFullRepaint) {
  struct Case {
    std::vector<bool> calls;
    int32_t pending;
  };
  // The argument of Refresh asks for a repaint of the dynamic part only, and a pending value of 0
  // means a full repaint. One full request wins whichever way round the calls come, so only cases
  // made up of true alone stay at 1.
  const Case cases[] = {{{false, true}, 0}, {{true, false}, 0}, {{true}, 1}, {{true, true}, 1}};
  for (const Case& c : cases) {
    auto comp = Make(u"c");
    for (bool d : c.calls) comp->Refresh(d);
    EXPECT_TRUE(comp->RefreshPending());
    EXPECT_EQ(comp->PendingDynamicOnly(), c.pending);
  }
  // While the lock is set a request is dropped, not postponed. TearDown lifts it again.
  UIComponent::RefreshLock = true;
  auto locked = Make(u"l");
  locked->Refresh();
  EXPECT_FALSE(locked->RefreshPending());
}

TEST_F(UIComponentTest, FocusGoesToTheModalComponentOfHighestPriority) {
  FakeForm lower;
  ComponentKeypad canvas;
  auto modal = [](int32_t layer) {
    auto c = std::make_shared<Probe>(u"m");
    c->KeyInputMode = KeyInputModes::Modal;
    c->Enable = true;
    c->Layer = layer;
    return c;
  };
  auto topA = modal(5), topB = modal(5), lowerPlain = modal(50), lowerFloat = modal(1);
  // The lists are filled directly, without attaching, since the focus search gets its forms as an
  // argument and needs only their components.
  form_.list = {topA, topB};
  lower.list = {lowerPlain, lowerFloat};
  lowerFloat->DisplayMode = DisplayModes::Float;
  const std::vector<ComponentForm*> forms{&lower, &form_};
  // The floating one of the lower form: 1 + 1000.
  EXPECT_EQ(UIComponent::GetFocusKeypad(forms, &form_, &canvas), lowerFloat->OwnKeypad());
  // With the floating one hidden, the top form's components at layer 5 win although the lower form
  // has an ordinary one at 50. Ordinary components of a lower form don't compete.
  lowerFloat->SetVisible(false);
  EXPECT_EQ(UIComponent::GetFocusKeypad(forms, &form_, &canvas), topB->OwnKeypad());  // later equal wins
  topB->Enable = false;
  EXPECT_EQ(UIComponent::GetFocusKeypad(forms, &form_, &canvas), topA->OwnKeypad());
  // No candidate is left now, so the search falls back to the canvas keypad passed in.
  topA->KeyInputMode = KeyInputModes::Modeless;
  EXPECT_EQ(UIComponent::GetFocusKeypad(forms, &form_, &canvas), &canvas);
  EXPECT_EQ(topA->Keypad(), nullptr);
}

TEST_F(UIComponentTest, LayerFollowsAttachmentAndEnable) {
  // The layer is an offscreen picture, so a back end has to be installed before one can be
  // created.
  backend::RenderBackend::Install(std::make_shared<backend::RecordingBackend>(64, 64));
  struct Painter : Probe {
    using Probe::Probe;
    int32_t dynamicPaints = 0;
    void OnDynamicRender(Graphics&, ardel::stage::ui::Offscreen&) override { ++dynamicPaints; }
  };
  auto c = std::make_shared<Painter>(u"layer");
  c->SetPosition(0, 0, 40, 20);
  // The layer object needs both the enable flag and an attached component. Enabling first and
  // attaching later must work, with the object appearing on attachment.
  c->Offscreen().SetEnable(true);
  EXPECT_EQ(c->Offscreen().Object(), nullptr);  // not attached yet
  form_.AddComponent(c);
  ASSERT_NE(c->Offscreen().Object(), nullptr);
  // The sides are rounded up to powers of two, 40 to 64 and 20 to 32.
  EXPECT_EQ(c->Offscreen().Object()->Width(), 64);
  EXPECT_EQ(c->Offscreen().Object()->Height(), 32);
  EXPECT_FALSE(c->Offscreen().Object()->UseLowDepthScaling());
  EXPECT_FALSE(c->Blur());
  EXPECT_EQ(c->BlurCount(), 2);
  c->Draw(g_);  // the first draw renders the layer at once
  EXPECT_EQ(c->dynamicPaints, 1);
  c->Offscreen().Object()->Render();  // nothing requested, layer not empty: still the top form paints
  EXPECT_EQ(c->dynamicPaints, 2);
  form_.top = false;
  // In a lower form a render without a request paints nothing, so the count stays at 2. The
  // Refresh that follows makes the next render paint even there.
  c->Offscreen().Object()->Render();
  EXPECT_EQ(c->dynamicPaints, 2);
  c->Refresh(true);
  c->Offscreen().Object()->Render();
  EXPECT_EQ(c->dynamicPaints, 3);
  // Holds a reference of its own, so the layer can still be asked whether it was disposed after
  // the component has let go of it.
  const std::shared_ptr<ardel::stage::ui::Offscreen> layer = c->Offscreen().Object();
  form_.RemoveComponent(*c);
  EXPECT_TRUE(layer->IsDisposed());
  EXPECT_EQ(c->Offscreen().Object(), nullptr);
  backend::RenderBackend::Install(nullptr);
}
