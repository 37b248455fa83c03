// A menu button travels by its registered class name.
#include <gtest/gtest.h>

#include "framework/io/stream/InputStream.h"
#include "framework/io/stream/OutputStream.h"
#include "game/forms/templates/MenuBase.h"
#include "game/forms/templates/SaveOrLoad.h"
#include "game/forms/templates/SerialClassRegistry.h"

using namespace ardel;
using namespace ardel::RuDoviRediro;

// Writes a button through SaveOrLoad and reads it into an empty pointer, which makes a new object
// from the class name in the stream. Registration comes first, since the name has to lead to a
// class.
TEST(MenuButtonSerial, WritesItsNameAndReadsBackANewButton) {
  SerialClassRegistry::RegisterRuntimeClasses();
  auto button = std::make_shared<MenuButton>();
  java::io::ByteArrayOutputStream os;
  SaveOrLoad::SetWithClassName(os, button);
  const std::string name = "RuDoviRediro.MenuButton";
  // The length is a four-byte big-endian number, here 23. Nothing follows the name, so the button
  // read back has its default values.
  std::vector<uint8_t> expected{0, 0, 0, static_cast<uint8_t>(name.size())};
  expected.insert(expected.end(), name.begin(), name.end());
  EXPECT_EQ(os.ToByteArray().ToVector(), expected);

  java::io::ByteArrayInputStream in(os.ToByteArray());
  std::shared_ptr<MenuButton> back;
  SaveOrLoad::SetWithClassName(in, back);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ButtonId(), MENU_BUTTON_ID::NONE);
  EXPECT_TRUE(back->IsVisible);
}
