// The drawing thread's scratch texts: each nesting level has its own buffer,
// an outer level's text stays where it is while inner levels are added, and
// a level reused by the next call keeps its room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/ScratchText.h"

using ardel::String;
using ardel::stage::ui::ScratchText;

TEST(ScratchTextTest, NestedLevelsKeepTheirTexts) {
  ScratchText outer;
  outer.Get() = String(u"the outer level's translated text");
  const String* where = &outer.Get();
  {
    // Many inner levels at once: the outer buffer must not move.
    std::vector<std::unique_ptr<ScratchText>> inner;
    for (int i = 0; i < 100; ++i) {
      inner.push_back(std::make_unique<ScratchText>());
      inner.back()->Get() = String(u"inner " + std::u16string(static_cast<std::size_t>(i), u'x'));
    }
    EXPECT_NE(&inner.front()->Get(), where);
    EXPECT_EQ(inner[7]->Get(), String(u"inner xxxxxxx"));
  }
  EXPECT_EQ(&outer.Get(), where);
  EXPECT_EQ(outer.Get(), String(u"the outer level's translated text"));
  // The next call at the same level finds the same buffer and its room.
  const std::size_t room = [] {
    ScratchText next;
    next.Get() = String(u"a long enough text to leave the inline room");
    return next.Get().str().capacity();
  }();
  ScratchText again;
  EXPECT_GE(again.Get().str().capacity(), room);
}
