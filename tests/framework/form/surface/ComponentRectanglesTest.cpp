// Touch rectangles registered while a UI component is current: the rectangle
// records its component, the id-only queries see only the asking
// component's rectangles, and the scroll bar reads its list position from
// the component before the top form.
#include <gtest/gtest.h>

#include <memory>

#include "framework/form/surface/TouchComponent.h"
#include "framework/graphics/component/UIComponent.h"
#include "tests/framework/form/surface/SurfaceFixture.h"

using namespace ardel;
using namespace ardel::stage;
using namespace ardel::stage::surface;
using namespace ardel::stage::surface::testing;
using ME = MotionEvent;

namespace {

// A list component that keeps its own scroll position.
class ListComponent : public ui::UIComponent {
 public:
  ListComponent() : UIComponent(String(u"list")) {}
  int32_t position = 4;
  int32_t written = -1;

 protected:
  ui::TouchValue GetTouchValue(int32_t type, int32_t index) override {
    (void)index;
    return type == 0x10000 ? ui::TouchValue(position) : ui::TouchValue::Empty();
  }
  bool SetTouchValue(int32_t type, const ui::TouchValue& value) override {
    if (type != 0x10000) return false;
    written = value.Value;
    return true;
  }
};

// Makes `c` the current component for the scope.
class CurrentComponent {
 public:
  explicit CurrentComponent(ui::UIComponent* c) : was_(ui::UIComponent::Current) { ui::UIComponent::Current = c; }
  ~CurrentComponent() { ui::UIComponent::Current = was_; }

 private:
  ui::UIComponent* was_;
};

TEST(ComponentRectanglesTest, RectangleRecordsTheCurrentComponentAndIdQueriesAreScoped) {
  TouchOption::ReleasePool();
  auto list = std::make_shared<ListComponent>();
  SurfaceRig rig;
  rig.registration = [&] {
    {
      CurrentComponent scope(list.get());
      rig.S().AddTouchComponent(4, 0, 0, 50, 50);
    }
    rig.S().AddTouchComponent(5, 100, 0, 50, 50);
  };
  rig.Register();
  ASSERT_EQ(rig.S().GetComponentLength(), 2);
  EXPECT_EQ(rig.S().GetComponentId(4)->Component(), list);
  EXPECT_EQ(rig.S().GetComponentId(5)->Component(), nullptr);

  rig.Step({Touch(ME::ACTION_DOWN, 10, 10)});
  EXPECT_TRUE(rig.S().CheckTouch(4, 0));  // the key query sees every rectangle
  EXPECT_FALSE(rig.S().CheckTouch(4));    // the form does not see the component's rectangle
  {
    CurrentComponent scope(list.get());
    EXPECT_TRUE(rig.S().CheckTouch(4));
  }
  // A rectangle outlives its component without keeping it.
  std::weak_ptr<ListComponent> gone = list;
  const TouchComponentRef rect = rig.S().GetComponentId(4);
  list.reset();
  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(rect->Component(), nullptr);
}

TEST(ComponentRectanglesTest, DisabledComponentLeavesTheValueToTheForm) {
  auto list = std::make_shared<ListComponent>();
  list->Enable = true;
  EXPECT_EQ(list->DoGetTouchValue(0x10000, 0).Value, 4);
  EXPECT_TRUE(list->DoGetTouchValue(0x10000, 0).Active);
  EXPECT_TRUE(list->DoSetTouchValue(0x10000, 9));
  EXPECT_EQ(list->written, 9);
  list->Enable = false;
  EXPECT_FALSE(list->DoGetTouchValue(0x10000, 0).Active);
  EXPECT_FALSE(list->DoSetTouchValue(0x10000, 2));
  {
    CurrentComponent scope(list.get());
    EXPECT_TRUE(list->DoGetTouchValue(0x10000, 0).Active);  // the current one answers though disabled
  }
}

}  // namespace
