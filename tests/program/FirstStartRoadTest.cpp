// A new player's first start, from an empty data folder: the boot loads
// everything, shows the first-start notice and waits there; the player
// passes it as a player does, by a click on "スタート画面へ", by the Return
// key or by Escape (SDL events pushed into the host's queue, nothing called
// on the screen), and the title follows with the notice's flag saved. A
// notice left alone stays up. The run plays a replay whose store is empty
// (the program's input player starts at the first form after the boot, so
// the notice is passed by live input and the replay then runs on the title).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "game/main/BootForm.h"
#include "game/main/SubFormBoot.h"
#include "tests/program/ProgramReplay.h"

using namespace ardel::testing::replay;

namespace first_start {

enum class Pass { CLICK, RETURN, ESCAPE, NOTHING };

void PushMouse(Uint32 type, int32_t x, int32_t y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}
void PushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

struct Seen {
  int32_t noticeFrame = -1;  // host frame the notice stood still at
  int32_t titleFrame = -1;   // host frame the title became the top form
  std::u16string topAtEnd;
  int32_t storedAttention = -1;  // the notice's flag at the title's first frame
  stage::ui::RgbaPixels notice;
};

class FirstStartRoadTest : public ProgramReplayTest {
 protected:
  // One start from the empty folder; the notice is passed by `pass` 20
  // frames after it shows.
  Seen Run(Pass pass) {
    // The replay the title then plays (40 passes), starting from no store.
    PutReplay(ReplayFile(Records({}, 40), {}));
    Seen seen;
    int32_t frame = 0;
    Play([&](int32_t at, const std::u16string& top, platform::SdlHost& host) {
      ++frame;
      seen.topAtEnd = top;
      if (top == u"TitleForm" && seen.titleFrame < 0) {
        seen.titleFrame = frame;
        seen.storedAttention = AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_ATTENTION);
      }
      auto boot = AppSetup::frmBoot_;
      if (at >= 0 || !boot || FormManager::GetInstance()->GetTopForm() != boot) return;
      auto sub = boot->BootSub();
      if (!sub || sub->GetCurrentFrameEvent() != SubFormBoot::attention) return;
      if (seen.noticeFrame < 0) seen.noticeFrame = frame;
      const int32_t since = frame - seen.noticeFrame;
      if (since == 18) seen.notice = host.Device()->ReadScreen();
      if (since == 200) host.Quit();  // the notice never left
      // "スタート画面へ" where it was drawn, in the window's pixels.
      const auto& button = sub->Elem(10);
      const int32_t s = 640 / SubFormEx::GetGameWidth();
      const int32_t x = (button.x + 56) * s, y = (button.y + 11) * s;
      switch (pass) {
        case Pass::CLICK:
          if (since == 20) PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
          if (since == 23) PushMouse(SDL_MOUSEBUTTONUP, x, y);
          break;
        case Pass::RETURN:
          if (since == 20) PushKey(SDLK_RETURN, true);
          if (since == 23) PushKey(SDLK_RETURN, false);
          break;
        case Pass::ESCAPE:
          if (since == 20) PushKey(SDLK_ESCAPE, true);
          if (since == 23) PushKey(SDLK_ESCAPE, false);
          break;
        case Pass::NOTHING:
          if (since == 120) host.Quit();
          break;
      }
    });
    return seen;
  }
};

TEST_F(FirstStartRoadTest, APlayerPassesTheFirstStartNoticeByAClickReturnOrEscape) {
  struct Case {
    Pass pass;
    const char* name;
  };
  for (const Case c : {Case{Pass::CLICK, "a click on the button"}, Case{Pass::RETURN, "the Return key"},
                       Case{Pass::ESCAPE, "the Escape key"}}) {
    SCOPED_TRACE(c.name);
    const Seen seen = Run(c.pass);
    ASSERT_GE(seen.noticeFrame, 0) << "an empty data folder shows the notice";
    ASSERT_GT(seen.titleFrame, seen.noticeFrame + 20) << "passing it opens the title";
    EXPECT_LT(seen.titleFrame, seen.noticeFrame + 60);
    EXPECT_EQ(String(seen.topAtEnd).ToUtf8(), "TitleForm");
    EXPECT_EQ(seen.storedAttention, 1) << "the notice is seen for good";
    // The notice as it stood: its page's cream and the button's text drawn.
    if (c.pass == Pass::CLICK) {
      ASSERT_GT(seen.notice.width, 0);
      if (const char* keep = std::getenv("ARDEL_KEEP_CAPTURE")) {
        platform::StbImageCodec().WritePng(seen.notice, String::FromUtf8(keep));
      }
      EXPECT_GT(PixelsWhere(seen.notice, 0, 0, seen.notice.width, seen.notice.height, Black), 200);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(FirstStartRoadTest, ANoticeLeftAloneStaysUp) {
  const Seen seen = Run(Pass::NOTHING);
  ASSERT_GE(seen.noticeFrame, 0);
  EXPECT_LT(seen.titleFrame, 0);
  EXPECT_EQ(String(seen.topAtEnd).ToUtf8(), "BootForm");
}

}  // namespace first_start
