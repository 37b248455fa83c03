// The screens between the title and the town in the running program
// (headless host, real packs and fonts), kept beside the build's data to be
// looked at: the slot list (save-slots.png; with a used slot, whose rank icon
// stands whole in its box, save-slots-used.png), whose empty slots' "はじめから"
// buttons carry a white caption on a dark fill, and the new game's set-up
// page (new-game-setup.png), whose pickers of the first resident and its
// personality show an arrow at each end, pointing the way the half steps,
// and a bar between them that stops where the arrows begin; the slot
// list's back key over a dark screen, whose face hides the dark behind it
// (save-slots-back-key.png); the title's two keys, whose faces show whole at
// the screen's edges (title-keys-edges.png); and the intro of the town's
// first talk, whose black caption stands on a light sky (talk-intro.png);
// the map page's intro, black on a light panel (new-game-maps.png);
// and the set-up page's key focus, taken afresh from the map list by the
// town name's field and ringing it as drawn (new-game-name-focus.png),
// then on the first resident's picker, shown by its bar alone
// (new-game-picker-focus.png); the boot's loading page, whose white status
// "起動中" stands on the dark plate along its window's bottom
// (boot-status.png); and a resident's talk made from the resident itself,
// drawn in the running revitalization project's outfit
// (talk-resident-outfit.png) and without one (talk-resident.png); the
// title's name under the logo in another language, on its dark band
// (title-name-fr.png, title-name-th.png: 4 higher for Thai); and the
// manual's pages, whose Latin words (the keys' names) stay whole on a line
// in Japanese and in English (manual-keys.png: the first chapter's last
// page in Japanese).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "framework/form/FormBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageStartup.h"
#include "game/data/Data.h"
#include "game/forms/surfaces/GameView.h"
#include "game/forms/widgets/MyTextLayout.h"
#include "game/hud/SubFormTalk.h"
#include "game/main/AppSetup.h"
#include "game/main/SubFormBoot.h"
#include "game/main/SubFormGameStart.h"
#include "game/main/SubFormManual.h"
#include "game/main/SubFormSaveSlotSelect.h"
#include "game/main/SubFormTitle.h"
#include "game/main/TitleForm.h"
#include "game/map/services/Citizen.h"
#include "game/state/AppData.h"
#include "game/state/TownRevitalization.h"
#include "tests/game/screens_capture/TitleCapture.h"

using namespace ardel;
using namespace ardel::game;

namespace entry_screens_capture_test {

class EntryScreensCaptureTest : public ardel::testing::ProgramFolderTest {
 protected:
  EntryScreensCaptureTest() : ProgramFolderTest("entry-screens-capture") {}
  // The screen made by `open`, shown over the title for 60 frames, kept as
  // `name`; with `k_` the capture's pixels per game pixel.
  stage::ui::RgbaPixels Shot(const std::function<std::shared_ptr<stage::form::FormBase>()>& open, const char* name,
                             int32_t frames = 60) {
    auto p = ardel::testing::CapturePixels(ardel::testing::CaptureOverTitle(folder_, open, name, frames));
    k_ = p.width > 0 ? p.width / surface::GameView::GetInstance()->GetGameWidth() : 0;
    return p;
  }
  // The screen `make` builds, shown as Shot shows it, its pixels in `p_`;
  // none without a capture.
  template <class S>
  std::shared_ptr<S> ShotOf(const std::function<std::shared_ptr<S>()>& make, const char* name, int32_t frames = 60) {
    std::shared_ptr<S> screen;
    p_ = Shot(
        [&] {
          screen = make();
          return screen;
        },
        name, frames);
    EXPECT_GE(k_, 1) << "no capture";
    return k_ >= 1 ? screen : nullptr;
  }
  int32_t k_ = 0;
  stage::ui::RgbaPixels p_;
};

// The white (the arrow's) pixels of [x0, x1) x [y0, y1).
int32_t WhiteIn(const stage::ui::RgbaPixels& p, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  return ardel::testing::PixelsWhere(p, x0, y0, x1, y1,
                                     [](int32_t r, int32_t g, int32_t b) { return r > 230 && g > 230 && b > 230; });
}

// The mean of the three channels of a pixel.
int32_t Light(const stage::ui::RgbaPixels& p, int32_t x, int32_t y) {
  const int32_t i = static_cast<int32_t>(p.Offset(x, y));
  return (static_cast<uint8_t>(p.data[i]) + static_cast<uint8_t>(p.data[i + 1]) + static_cast<uint8_t>(p.data[i + 2])) /
         3;
}

// A caption's pixels in a box of game pixels: its letters' (those whose
// light `isLetter` picks) and the ground's around them, with the ground's
// mean light.
struct Letters {
  int32_t letters = 0, ground = 0;
  int64_t groundLight = 0;
  int64_t GroundLight() const { return ground > 0 ? groundLight / ground : 0; }
};
template <class IsLetter>
Letters LettersIn(const stage::ui::RgbaPixels& p, int32_t k, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                  IsLetter isLetter) {
  Letters t;
  for (int32_t y = y0 * k; y < y1 * k; ++y)
    for (int32_t x = x0 * k; x < x1 * k; ++x) {
      const int32_t l = Light(p, x, y);
      if (isLetter(l)) {
        ++t.letters;
      } else {
        ++t.ground, t.groundLight += l;
      }
    }
  return t;
}

// The soft key in the bottom left (`left`) or right corner of `p`, over a
// dark screen, shows whole: in the middle of its face's rows, the screen's
// edge column is still the screen, and the key's border stands between the
// edge and the face.
void ExpectKeyWithinTheEdge(const stage::ui::RgbaPixels& p, int32_t k, bool left) {
  SCOPED_TRACE(left ? "the left key" : "the right key");
  const int32_t x0 = left ? 0 : p.width - 40 * k, x1 = left ? 40 * k : p.width;
  int32_t top = -1, bottom = -1;
  for (int32_t y = p.height - 30 * k; y < p.height; ++y)
    for (int32_t x = x0; x < x1; ++x)
      if (Light(p, x, y) > 200) {
        if (top < 0) top = y;
        bottom = y;
      }
  ASSERT_GE(top, 0) << "no key";
  const int32_t y = (top + bottom) / 2, edge = left ? 0 : p.width - 1, step = left ? 1 : -1;
  EXPECT_LT(Light(p, edge, y), 80) << "the key's face runs past the screen's edge";
  int32_t x = edge, border = 0;
  for (; x != edge + step * 40 * k && Light(p, x, y) <= 200; x += step) border += Light(p, x, y) >= 80;
  EXPECT_GE(border, 1) << "no border between the screen's edge and the face";
}

TEST_F(EntryScreensCaptureTest, AnEmptySlotsStartButtonShowsItsWhiteCaptionOnADarkFill) {
  const auto slots =
      ShotOf<SubFormSaveSlotSelectSub>([] { return SubForm::Create<SubFormSaveSlotSelectSub>(); }, "save-slots.png");
  ASSERT_TRUE(slots);
  const auto& p = p_;
  const int32_t k = k_;
  // The button of the last slot drawn (99 x 20): inside its frame, the
  // caption's white and a fill dark enough to read it on.
  const auto& button = slots->Elem(49);
  ASSERT_GT(button.x, 0) << "no start button was drawn";
  const Letters caption =
      LettersIn(p, k, button.x + 5, button.y + 4, button.x + 94, button.y + 16, [](int32_t l) { return l > 230; });
  EXPECT_GT(caption.letters, 20 * k * k) << "no caption";
  ASSERT_GT(caption.ground, 0);
  EXPECT_LT(caption.GroundLight(), 170) << "the white caption stands on a pale fill";
}

// The slot list with its first slot in use (the second empty).
class UsedSlotList : public SubFormSaveSlotSelectSub {
 public:
  UsedSlotList() {
    isEmpty_[0] = false;
    saveName_[0] = u"かもめ島";
    moneyText_[0] = u"735";
    townRank_[0] = 0;
    townRankName_[0] = u"村";
  }
};

// A used slot's town-rank icon stands whole in its 20 x 20 box at (125, 4)
// of the slot: both halves of the box hold the icon (its top half was cut
// off by the row's top edge, the icon centred on the box's corner).
TEST_F(EntryScreensCaptureTest, AUsedSlotsRankIconStandsWholeInItsBox) {
  const auto slots = ShotOf<UsedSlotList>([] { return SubForm::Create<UsedSlotList>(); }, "save-slots-used.png");
  ASSERT_TRUE(slots);
  const auto& p = p_;
  const int32_t k = k_;
  const auto& slot = slots->Elem(13);
  ASSERT_GT(slot.y, 0) << "no used slot was drawn";
  // The slot's fill beside the box, and the pixels of each half of the box
  // that differ from it.
  const int32_t i = static_cast<int32_t>(p.Offset((slot.x + 112) * k, (slot.y + 14) * k));
  const int32_t fr = static_cast<uint8_t>(p.data[i]), fg = static_cast<uint8_t>(p.data[i + 1]),
                fb = static_cast<uint8_t>(p.data[i + 2]);
  const auto Icon = [&](int32_t r, int32_t g, int32_t b) {
    return std::abs(r - fr) > 40 || std::abs(g - fg) > 40 || std::abs(b - fb) > 40;
  };
  const int32_t x0 = slot.x + 125, y0 = slot.y + 4;
  const int32_t top = ardel::testing::PixelsIn(p, k, x0, y0, x0 + 20, y0 + 10, Icon);
  const int32_t bottom = ardel::testing::PixelsIn(p, k, x0, y0 + 10, x0 + 20, y0 + 20, Icon);
  EXPECT_GT(top, 40 * k * k) << "the icon's top is cut off";
  EXPECT_GT(bottom, 40 * k * k) << "no icon in the box's lower half";
}

TEST_F(EntryScreensCaptureTest, EachPickerShowsItsTwoArrowsPointingOutwardsBesideTheBar) {
  static std::shared_ptr<SubFormGameStartSub> setup;
  const auto p = Shot(
      [] {
        setup = SubForm::Create<SubFormGameStartSub>(0, false);
        setup->OnSelectedScrollList(0);
        return setup;
      },
      "new-game-setup.png");
  ASSERT_TRUE(setup);
  const int32_t k = k_;
  ASSERT_GE(k, 1);
  for (const int32_t uid : {44, 59}) {
    SCOPED_TRACE(uid);
    const auto& picker = setup->Elem(uid);
    ASSERT_TRUE(picker.drawn.width > 0 || picker.x != 0) << "the set-up page was not drawn";
    const int32_t x = picker.x * k, y = picker.y * k, h = 30 * k, w = 173 * k;
    // The arrow picture is 32 wide: each half 16. The bar's green starts
    // where the left half ends and stops where the right half begins.
    const int32_t half = 16 * k;
    const auto Green = [&](int32_t px, int32_t py) {
      const int32_t i = static_cast<int32_t>(p.Offset(px, py));
      return static_cast<uint8_t>(p.data[i]) == 229 && static_cast<uint8_t>(p.data[i + 1]) == 255 &&
             static_cast<uint8_t>(p.data[i + 2]) == 184;
    };
    EXPECT_TRUE(Green(x + half + k, y + h / 2 - 6 * k)) << "the bar does not start after the left arrow";
    EXPECT_FALSE(Green(x + half - 2 * k, y + h / 2)) << "the bar covers the left arrow";
    EXPECT_FALSE(Green(x + w - half + k, y + h / 2)) << "the bar covers the right arrow";
    // Each arrow's head is at its outer end: the outer quarter of a half
    // holds the head's tall white, the inner quarter only the thin shaft.
    const int32_t q = half / 2, band0 = y + 2 * k, band1 = y + h - 2 * k;
    const int32_t leftOuter = WhiteIn(p, x + 2 * k, x + q, band0, band1);
    const int32_t leftInner = WhiteIn(p, x + q, x + half, band0, band1);
    const int32_t rightInner = WhiteIn(p, x + w - half, x + w - q, band0, band1);
    const int32_t rightOuter = WhiteIn(p, x + w - q, x + w - 2 * k, band0, band1);
    EXPECT_GT(leftInner, 0) << "no arrow in the left half";
    EXPECT_GT(rightInner, 0) << "no arrow in the right half";
    EXPECT_GT(leftOuter, leftInner) << "the left half does not point left";
    EXPECT_GT(rightOuter, rightInner) << "the right half does not point right";
  }
}

// The map page's intro, below the list: its black letters on a light
// panel (the panel was a dark slate, under which the black hardly read).
TEST_F(EntryScreensCaptureTest, TheMapPagesIntroReadsInBlackOnALightPanel) {
  const auto maps =
      ShotOf<SubFormGameStartSub>([] { return SubForm::Create<SubFormGameStartSub>(0, false); }, "new-game-maps.png");
  ASSERT_TRUE(maps);
  const auto& p = p_;
  const int32_t k = k_;
  const auto& panel = maps->Elem(34);
  ASSERT_GT(panel.y, 0) << "the intro panel was not drawn";
  ASSERT_FALSE(maps->mapIntro_.IsNullOrEmpty());
  const Letters intro = LettersIn(p, k, panel.x + 8, panel.y + 8, panel.x + panel.drawn.width - 8,
                                  panel.y + panel.drawn.height - 8, [](int32_t l) { return l < 60; });
  EXPECT_GT(intro.letters, 20 * k * k) << "no black intro";
  ASSERT_GT(intro.ground, 0);
  EXPECT_GT(intro.GroundLight(), 180) << "the intro's black stands on a dark panel";
}

// The new game's set-up as a player reaches it: the key focus on the map
// list's row (where a touch or the pad puts it), the row decided, and on
// the second page, with `padDown`, the pad's down pressed once, then its
// select.
class FocusedSetup : public SubFormGameStartSub {
 public:
  explicit FocusedSetup(bool padDown) : SubFormGameStartSub(0, false), padDown_(padDown) {}
  bool Update() override {
    const bool kept = SubFormGameStartSub::Update();
    ++updates_;
    if (updates_ == 12) KeyFocus_().ResetFocus(8, true, false, false);
    if (updates_ == 20) listFocused_ = KeyFocus_().isVisible_ && KeyFocus_().GetFocusUId() == 8;
    if (updates_ == 24) OnSelectedScrollList(0);
    if (updates_ == 34 && padDown_) SetKeyFocus(KeyID::DOWN);
    if (updates_ == 36 && padDown_) onFirstPicker_ = KeyFocus_().GetFocusUId() == 44;
    if (updates_ == 38 && padDown_) SetKeyFocus(KeyID::SELECT);
    return kept;
  }
  bool listFocused_ = false, onFirstPicker_ = false;

 private:
  bool padDown_;
  int32_t updates_ = 0;
};

// The key focus frame's dark and bright rings (form-editor picture 3).
bool FocusFrame(int32_t r, int32_t g, int32_t b) {
  const auto Near = [&](uint32_t rgb) {
    return std::abs(r - static_cast<int32_t>(rgb >> 16)) <= 8 &&
           std::abs(g - static_cast<int32_t>((rgb >> 8) & 0xFF)) <= 8 &&
           std::abs(b - static_cast<int32_t>(rgb & 0xFF)) <= 8;
  };
  return Near(0xD86A10) || Near(0xFFC840);
}

// The second page takes the focus afresh: the map list's (one row at the
// list's top-left, the list now hidden) is dropped and the topmost button,
// the town name's field, takes it, its frame ringing the field as drawn
// (176 x 24), neither over the name nor down over the scene. The pad's
// down then takes the first resident's picker, and its select there the
// next row, the personality's picker, which shows the focus in its bar's
// colour, without the frame or the finger.
TEST_F(EntryScreensCaptureTest, TheSetUpPagesKeyFocusRingsTheTownNamesFieldAsDrawn) {
  for (const bool padDown : {false, true}) {
    SCOPED_TRACE(padDown ? "after the pad's down" : "on opening the page");
    const auto setup = ShotOf<FocusedSetup>([padDown] { return SubForm::Create<FocusedSetup>(padDown); },
                                            padDown ? "new-game-picker-focus.png" : "new-game-name-focus.png", 50);
    ASSERT_TRUE(setup);
    const auto& p = p_;
    const int32_t k = k_;
    EXPECT_TRUE(setup->listFocused_) << "the map list never held the focus";
    const auto& field = setup->Elem(32);
    ASSERT_GT(field.y, 0) << "the set-up page was not drawn";
    const int32_t x = field.x, y = field.y, w = field.drawn.width, h = field.drawn.height;
    ASSERT_EQ(w, 176);
    ASSERT_EQ(h, 24);
    const auto In = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
      return ardel::testing::PixelsIn(p, k, x0, y0, x1, y1, FocusFrame);
    };
    // The name's letters and the scene below the field carry no frame.
    EXPECT_EQ(In(x + 8, y + 7, x + w - 8, y + h - 7), 0) << "the frame crosses the town's name";
    EXPECT_EQ(In(x - 6, y + h + 6, x + w + 6, y + h + 40), 0) << "a frame lies over the scene";
    if (padDown) {
      EXPECT_TRUE(setup->onFirstPicker_) << "the pad's down did not take the first picker";
      EXPECT_EQ(setup->KeyFocus_().GetFocusUId(), 59) << "select on a picker does not move on";
      EXPECT_EQ(In(0, 0, p.width / k, p.height / k), 0) << "a frame rings the picker";
      const auto& picker = setup->Elem(59);
      const auto Skin = [](int32_t r, int32_t g, int32_t b) {
        return r > 220 && g > 180 && g < 215 && b > 140 && r - b > 75;
      };
      EXPECT_EQ(ardel::testing::PixelsIn(p, k, picker.x - 40, picker.y, picker.x + 16, picker.y + 30, Skin), 0)
          << "a finger points at the picker";
      const auto Lit = [](int32_t r, int32_t g, int32_t b) { return r == 0xFF && g == 0xDD && b == 0x8D; };
      EXPECT_GT(ardel::testing::PixelsIn(p, k, picker.x + 20, picker.y, picker.x + 150, picker.y + 30, Lit),
                1000 * k * k)
          << "the picker's bar does not show the focus";
    } else {
      EXPECT_EQ(setup->KeyFocus_().GetFocusUId(), 32);
      EXPECT_GT(In(x - 6, y, x, y + h), 10 * k * k) << "no frame left of the field";
      EXPECT_GT(In(x + w, y, x + w + 6, y + h), 10 * k * k) << "no frame right of the field";
      EXPECT_GT(In(x, y - 6, x + w, y), 40 * k * k) << "no frame above the field";
      EXPECT_GT(In(x, y + h, x + w, y + h + 6), 40 * k * k) << "no frame below the field";
      // The caption "町の名前", centred 1 above the field's top edge, reads
      // over the frame's ring there: its letters' white across the ring.
      const int32_t cx = x + 88;
      EXPECT_GT(WhiteIn(p, (cx - 20) * k, (cx + 20) * k, (y - 2) * k, (y + 3) * k), 15 * k * k)
          << "the frame hides the caption";
    }
  }
}

// A dark screen with the slot list's back key "戻る" alone.
class BackKeyForm : public stage::form::FormBase {
 public:
  BackKeyForm() : FormBase(952) {}
  bool Init() override {
    SetSoftLabel(String(), u"戻る", String(), String());
    return true;
  }
  void Draw(stage::ui::Graphics& g) override {
    g.FillRect(-2000, -2000, 8000, 8000, static_cast<int32_t>(0xFF102030u));
  }
  bool IsFilledScreen() override { return true; }
};

TEST_F(EntryScreensCaptureTest, TheBackKeyShowsItsWholeFaceOverTheDarkEdge) {
  // The "戻る" key at the bottom right, drawn over a dark screen (the slot
  // list's tiles now cover its edges): its face is opaque from its top
  // border down, so no row of the key above its caption lets the dark
  // through, and it stays inside the screen's edge.
  const auto p = Shot([] { return std::make_shared<BackKeyForm>(); }, "save-slots-back-key.png");
  const int32_t k = k_;
  ASSERT_GE(k, 1);
  // The key's face: the light pixels of the bottom right corner.
  int32_t top = -1, bottom = -1, left = p.width;
  for (int32_t y = p.height * 3 / 4; y < p.height; ++y)
    for (int32_t x = p.width - 28 * k; x < p.width; ++x)
      if (Light(p, x, y) > 200) {
        if (top < 0) top = y;
        bottom = y, left = std::min(left, x);
      }
  ASSERT_GE(top, 0) << "no back key";
  ASSERT_GT(bottom - top, 12 * k) << "the key shows only a sliver";
  for (int32_t y = top + 2 * k; y < top + 5 * k; ++y) {
    int32_t dark = 0;
    for (int32_t x = left + 2 * k; x < p.width - 2 * k; ++x) dark += Light(p, x, y) < 120;
    EXPECT_EQ(dark, 0) << "row " << y << " of the key's top lets the dark screen through";
  }
  ExpectKeyWithinTheEdge(p, k, false);
}

// A dark screen with the title's two keys.
class TitleKeysForm : public stage::form::FormBase {
 public:
  TitleKeysForm() : FormBase(950) {}
  bool Init() override {
    SetSoftLabel(u"ｻｲﾄ", u"終了", String(), String());
    return true;
  }
  void Draw(stage::ui::Graphics& g) override {
    g.FillRect(-2000, -2000, 8000, 8000, static_cast<int32_t>(0xFF102030u));
  }
  bool IsFilledScreen() override { return true; }
};
// The title's keys over a dark screen: the left key's blinking logo stands
// beside "ｻｲﾄ", not over its first letter.
TEST_F(EntryScreensCaptureTest, TheSiteKeysLogoStaysLeftOfItsCaption) {
  const auto p = Shot([] { return std::make_shared<TitleKeysForm>(); }, "title-keys.png");
  const int32_t k = k_;
  ASSERT_GE(k, 1);
  int32_t logoRight = -1, captionLeft = p.width;
  for (int32_t y = p.height - 30 * k; y < p.height; ++y)
    for (int32_t x = 0; x < 40 * k; ++x) {
      const int32_t i = static_cast<int32_t>(p.Offset(x, y));
      const int32_t r = static_cast<uint8_t>(p.data[i]), g = static_cast<uint8_t>(p.data[i + 1]),
                    b = static_cast<uint8_t>(p.data[i + 2]);
      if (r < 120 && g > 140 && b > 180) logoRight = std::max(logoRight, x);
      if (r < 60 && g < 60 && b < 60 && Light(p, x, y - k) > 150) captionLeft = std::min(captionLeft, x);
    }
  ASSERT_GE(logoRight, 0) << "no logo";
  ASSERT_LT(captionLeft, p.width) << "no caption";
  EXPECT_LE(logoRight, captionLeft + k) << "the logo covers the caption's first letter";
}

// The town's first talk opens on its intro: the visitor's scene with the caption "お話のある人が訪れました" in black
// over it. The caption stands on a light part of the scene, so it reads.
TEST_F(EntryScreensCaptureTest, TheTalksIntroCaptionStandsInBlackOnALightPartOfItsScene) {
  static std::shared_ptr<SubFormTalkSub> talk;
  const auto p = Shot(
      [] {
        talk = SubForm::Create<SubFormTalkSub>(0, String(u""), SubFormTalkSub::callback());
        return talk;
      },
      "talk-intro.png", 24);
  ASSERT_TRUE(talk);
  const int32_t k = k_;
  ASSERT_GE(k, 1);
  ASSERT_LE(talk->CurrentTimeLineFrame(), 17) << "the intro is over";
  const auto& caption = talk->Elem(16);
  ASSERT_GT(caption.y, 0) << "the caption was not drawn";
  // The caption's box (197 x 23): its letters' black, and the scene around
  // them light.
  const Letters text =
      LettersIn(p, k, caption.x, caption.y, caption.x + 197, caption.y + 23, [](int32_t l) { return l < 60; });
  EXPECT_GT(text.letters, 40 * k * k) << "no black caption";
  ASSERT_GT(text.ground, 0);
  EXPECT_GT(text.GroundLight(), 180) << "the black caption stands on a dark scene";
}

// The title's two keys stand 8 units past the screen's edges: each shows
// its whole face, its border inside the screen.
TEST_F(EntryScreensCaptureTest, TheTitlesKeysShowTheirWholeFacesAtTheScreensEdges) {
  const auto p = Shot([] { return std::make_shared<TitleKeysForm>(); }, "title-keys-edges.png");
  const int32_t k = k_;
  ASSERT_GE(k, 1);
  for (const bool left : {true, false}) ExpectKeyWithinTheEdge(p, k, left);
}

// The loading page with 12 of 40 steps done: the status's white letters
// on a dark ground.
TEST_F(EntryScreensCaptureTest, TheBootsStatusStandsInWhiteOnADarkPlate) {
  const auto boot = ShotOf<SubFormBootSub>(
      [] {
        auto b = SubForm::Create<SubFormBootSub>();
        b->bootStat_ = SubFormBootSub::BOOT_STAT_LOAD, b->bootCnt_ = 12, b->bootMax_ = 40;
        return b;
      },
      "boot-status.png", 30);
  ASSERT_TRUE(boot);
  EXPECT_EQ(boot->stat_.ToUtf8(), "起動中");
  const auto& window = boot->Elem(3);
  ASSERT_GT(window.x, 0) << "the window was not drawn";
  // The status is centred on (120, 166) in the window.
  const int32_t cx = window.x + 120, cy = window.y + 166;
  const Letters status = LettersIn(p_, k_, cx - 22, cy - 6, cx + 22, cy + 6, [](int32_t l) { return l > 230; });
  EXPECT_GT(status.letters, 20 * k_ * k_) << "no white status";
  ASSERT_GT(status.ground, 0);
  EXPECT_LT(status.GroundLight(), 110) << "the white status stands on a light ground";
}

// A resident's talk made from the resident: its name, and its figure in
// the running project's outfit, not as it stands without one.
TEST_F(EntryScreensCaptureTest, AResidentsTalkShowsItInTheRunningProjectsOutfit) {
  struct Figure {
    std::shared_ptr<SubFormTalkSub> talk;
    stage::ui::RgbaPixels p;
  };
  auto shoot = [this](bool project, const char* name) {
    static bool withProject;
    withProject = project;
    Figure f;
    f.talk = ShotOf<SubFormTalkSub>(
        [] {
          auto& app = AppData::GetInstance();
          app.townRevitalizationList_.clear();
          const auto& projects = Data::GetInstance().townRevitalizationData();
          for (const auto& rec : projects) {
            if (!rec) continue;
            // The bundled project dresses nobody: for this look it dresses
            // a man as the unidentified figure (body, face and hands). The
            // next start reads the table afresh.
            const auto adult = CitizenData::AGE::ADULT;
            rec->bodyImgIdList_ = rec->bodyImgIdList_.Clone(), rec->bodyImgIdList_[adult] = 12;
            rec->headImgIdList_ = rec->headImgIdList_.Clone(), rec->headImgIdList_[adult] = 13;
            rec->armImgIdList_ = rec->armImgIdList_.Clone(), rec->armImgIdList_[adult] = 14;
            auto r = std::make_shared<TownRevitalization>();
            r->Init(rec);
            r->period_ = withProject ? 5 : 0;
            app.townRevitalizationList_.push_back(r);
            break;
          }
          auto c = std::make_shared<Citizen>();
          for (const auto& d : Data::GetInstance().citizenData().Slots()) {
            if (d && d->type_ == CitizenData::TYPE::CITIZEN && d->gender_ == 0) {
              c->data_ = d;
              break;
            }
          }
          c->age_ = CitizenData::AGE::ADULT;
          c->lastName_ = u"浜田";
          return SubForm::Create<SubFormTalkSub>(c, String(u"こんにちは"), false);
        },
        name, 30);
    f.p = p_;
    return f;
  };
  const Figure dressed = shoot(true, "talk-resident-outfit.png");
  const Figure plain = shoot(false, "talk-resident.png");
  ASSERT_TRUE(dressed.talk && plain.talk);
  ASSERT_TRUE(dressed.talk->townRevitalization_) << "the running project";
  EXPECT_FALSE(plain.talk->townRevitalization_);
  EXPECT_EQ(dressed.talk->talkText_.ToUtf8(), "こんにちは");
  EXPECT_FALSE(dressed.talk->talkName_.IsNullOrEmpty()) << "the resident's name";
  // The figure's box (36 x 36 about element 6's point): drawn in both, and
  // not the same picture.
  const auto& e = dressed.talk->Elem(6);
  ASSERT_GT(e.x, 0) << "the figure was not drawn";
  int32_t differ = 0, drawn = 0;
  for (int32_t y = (e.y - 40) * k_; y < (e.y + 8) * k_; ++y)
    for (int32_t x = (e.x - 20) * k_; x < (e.x + 20) * k_; ++x) {
      const size_t i = dressed.p.Offset(x, y);
      const int32_t d =
          std::abs(static_cast<uint8_t>(dressed.p.data[i]) - static_cast<uint8_t>(plain.p.data[i])) +
          std::abs(static_cast<uint8_t>(dressed.p.data[i + 1]) - static_cast<uint8_t>(plain.p.data[i + 1])) +
          std::abs(static_cast<uint8_t>(dressed.p.data[i + 2]) - static_cast<uint8_t>(plain.p.data[i + 2]));
      differ += d > 60;
      drawn += Light(dressed.p, x, y) < 200;
    }
  EXPECT_GT(drawn, 40 * k_ * k_) << "no figure";
  EXPECT_GT(differ, 30 * k_ * k_) << "the outfit does not show";
  AppData::GetInstance().townRevitalizationList_.clear();
}

// A form that leaves at its first update, so the title is the top form
// again; while the title shows, it notes where the logo was drawn.
class LeavingForm : public stage::form::FormBase {
 public:
  LeavingForm() : FormBase(951) {}
  bool Init() override { return true; }
  bool Update() override {
    Pop();
    return true;
  }
};
// The title in a language (a pack's code and English as the base; none:
// Japanese), with the logo's top where it was drawn.
struct TitleShot {
  stage::ui::RgbaPixels p;
  int32_t logoY = 0;
};

// Below the logo, in any language but Japanese and American English, the
// game's name stands on a dark band 115 below the logo's top (the pad is
// laid out over the full screen in the 640 x 480 window); the band is as
// high as the font's size plus 1, 4 more for Thai.
TEST_F(EntryScreensCaptureTest, TheTitlesNameInAnotherLanguageStandsUnderTheLogoOnItsBand) {
  using stage::util::Language;
  auto shoot = [this](const char16_t* code, const char* name) {
    static const char16_t* language;
    language = code;
    TitleShot t;
    t.p = Shot(
        [] {
          if (language) {
            auto pack = std::make_shared<Language::PackState>();
            pack->code = language;
            Language::SetPack(pack);
            Language::priorityLanguage_.store(1);
          }
          return std::make_shared<LeavingForm>();
        },
        name, 40);
    t.logoY = AppSetup::frmTitle_ && AppSetup::frmTitle_->TitleSub() ? AppSetup::frmTitle_->TitleSub()->Elem(9).y : 0;
    Language::priorityLanguage_.store(-1);
    Language::SetPack(nullptr);
    return t;
  };
  const TitleShot ja = shoot(nullptr, "title-name-ja.png");
  const TitleShot fr = shoot(u"fr-FR", "title-name-fr.png");
  const TitleShot th = shoot(u"th-TH", "title-name-th.png");
  ASSERT_GE(k_, 1);
  // The rows of the band: a column inside it (it is at least 82 wide) that
  // the letters leave, darker than in Japanese.
  auto band = [&](const TitleShot& t) {
    const int32_t x = (surface::GameView::GetInstance()->GetGameWidth() / 2 - 39) * k_;
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < t.p.height; ++y)
      if (Light(t.p, x, y) + 8 < Light(ja.p, x, y)) rows.push_back(y);
    return rows;
  };
  EXPECT_EQ(fr.logoY, ja.logoY);
  EXPECT_EQ(th.logoY, ja.logoY);
  const auto f = band(fr), t = band(th);
  ASSERT_FALSE(f.empty()) << "no band in French";
  ASSERT_FALSE(t.empty()) << "no band in Thai";
  const int32_t fontHeight = 9;
  EXPECT_NEAR(f.front(), (fr.logoY + 115) * k_, k_) << "the band's top";
  EXPECT_NEAR(static_cast<int32_t>(f.size()), (fontHeight + 1) * k_, k_) << "the band's height";
  EXPECT_NEAR(t.front(), f.front(), 1);
  EXPECT_NEAR(static_cast<int32_t>(t.size() - f.size()), 4 * k_, 1) << "4 higher for Thai";
  // The name's white letters centred on the band: as many left of the
  // game area's middle as right of it.
  const int32_t mid = fr.p.width / 2, y0 = f.front(), y1 = f.back() + 1;
  auto letters = [&](int32_t x0, int32_t x1) {
    return ardel::testing::PixelsWhere(fr.p, x0, y0, x1, y1,
                                       [](int32_t r, int32_t g, int32_t b) { return r > 200 && g > 200 && b > 200; });
  };
  const int32_t left = letters(mid - 45 * k_, mid), right = letters(mid, mid + 45 * k_);
  EXPECT_GT(left + right, 30 * k_ * k_) << "no name";
  EXPECT_NEAR(left, right, (left + right) / 4) << "the name is not centred";
}

// The Latin words of every manual page that a line break cuts, laid out in
// the page's text box with the program's font: "Backsp / ace".
std::vector<std::string> CutWords(SubFormManualSub& s) {
  const auto& box = *s.Elem(16).def;
  auto latin = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  std::vector<std::string> cut;
  for (int32_t chapter = 0; chapter < s.titleList_.Length(); ++chapter) {
    s.OnSelectedScrollList(chapter);
    for (int32_t page = 0; page < s.maxPage_; ++page) {
      s.pageNum_ = page;
      s.UpdatePage();
      RuDoviRediro::MyTextLayout l(true, false);
      l.SetFontSize(box.fontSize);
      l.SetLineSpace(box.lineSpace);
      l.SetSize(static_cast<float>(box.width), static_cast<float>(box.height));
      l.SetAnchor(box.anchor);
      l.SetText(s.manualText_);
      const stage::ui::TextLayout::TextBlock* last = nullptr;
      for (const auto* b : l.GetTextBlocks()) {
        if (b->text_.IsNullOrEmpty()) continue;
        // A line that ends where the next begins broke inside a word (a
        // break at a space drops the space).
        if (last && b->y_ != last->y_ && last->start_ + last->length_ == b->start_ && latin(last->text_.str().back()) &&
            latin(b->text_.str().front()))
          cut.push_back(last->text_.ToUtf8() + " / " + b->text_.ToUtf8());
        last = b;
      }
    }
  }
  s.OnSelectedScrollList(0);
  return cut;
}

// In Japanese a line may break between any two characters, so the pages
// put a key's name where no line ends inside it; in English the lines
// break at the spaces.
TEST_F(EntryScreensCaptureTest, TheManualsKeyNamesStayWholeOnALine) {
  using stage::util::Language;
  static std::vector<std::string> japanese, english;
  japanese.clear(), english.clear();
  auto s = ShotOf<SubFormManualSub>(
      [] {
        auto m = SubForm::Create<SubFormManualSub>();
        japanese = CutWords(*m);
        auto pack = std::make_shared<Language::PackState>();
        pack->code = u"en-US";
        Language::SetPack(pack);
        Language::priorityLanguage_.store(1);
        stage::util::LanguageStartup::LoadTranslateTable();
        english = CutWords(*SubForm::Create<SubFormManualSub>());
        // Back to Japanese as the language setting goes back.
        Language::ClearTextTable();
        Language::ClearSoftLabelTable();
        Language::ClearCache();
        Language::priorityLanguage_.store(-1);
        Language::SetPack(nullptr);
        m->pageNum_ = 2;
        m->UpdatePage();
        return m;
      },
      "manual-keys.png");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->titleList_[0].ToUtf8(), "はじめに") << "the shot shows the Japanese manual";
  EXPECT_EQ(japanese, std::vector<std::string>{});
  EXPECT_EQ(english, std::vector<std::string>{});
}

}  // namespace entry_screens_capture_test
