// Number glyphs: the value form's cells and anchors, the text form's comma,
// point and slash shifts and hidden characters, and the picture strip form.
// The test sheet's frame f is a filled 10-pixel-wide piece 10 + f high, so
// each fill tells which glyph was drawn.
#include "game/forms/widgets/NumImage.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "tests/game/forms/widgets/SpriteDrawFixture.h"

namespace ardel::RuDoviRediro {
namespace num_image_test {

using stage::ui::Seb;
using testing::Key;

class NumImageTest : public testing::SpriteDrawTest {
 protected:
  void SetUp() override {
    SpriteDrawTest::SetUp();
    std::vector<Key> keys;
    for (int32_t f = 0; f < 15; ++f) keys.push_back(Key{.frame = f, .tex = Seb::TEXID_FRECT, .w = 10, .h = 10 + f});
    sheet_ = AddSeb(15, {keys});
  }
  // (x, frame) of each glyph drawn since the last call.
  std::vector<std::pair<float, int32_t>> Glyphs() {
    std::vector<std::pair<float, int32_t>> out;
    for (const auto& f : g_->fills) out.emplace_back(f.x, static_cast<int32_t>(f.h) - 10);
    g_->fills.clear();
    return out;
  }
  using Cells = std::vector<std::pair<float, int32_t>>;
  int32_t sheet_ = 0;
};

TEST_F(NumImageTest, ValuesDrawOneCellPerDigitAfterTheirSign) {
  EXPECT_EQ(NumImage::Draw(*g_, sheet_, int64_t{0}, 100, 0, 0, 17, pack_), 1);
  EXPECT_EQ(Glyphs(), (Cells{{100, 0}}));
  EXPECT_EQ(NumImage::Draw(*g_, sheet_, int64_t{-5}, 100, 0, 2, 17, pack_), 2);
  EXPECT_EQ(Glyphs(), (Cells{{100, 11}, {112, 5}}));
  EXPECT_EQ(NumImage::Draw(*g_, sheet_, int64_t{1234}, 100, 0, 0, 4, pack_, 100, 10), 4);
  EXPECT_EQ(Glyphs(), (Cells{{60, 1}, {70, 2}, {80, 3}, {90, 4}})) << "right-anchored: starts at x - 40";
  EXPECT_EQ(NumImage::Draw(*g_, sheet_, u"9", int64_t{5}, u"0", 0, 0, 0, 2, pack_, 1.0f), 3);
  EXPECT_EQ(Glyphs(), (Cells{{-15, 9}, {-5, 5}, {5, 0}})) << "centred: 30 wide";
  // The most negative value has all 19 digits.
  EXPECT_EQ(NumImage::Draw(*g_, sheet_, std::numeric_limits<int64_t>::min(), 0, 0, 0, 17, pack_), 20);
  EXPECT_EQ(Glyphs().back().second, 8);
  // Hidden cells keep their place; vertical offsets per cell.
  NumImage::Draw(*g_, sheet_, int64_t{-12}, 0, 0, 0, 17, pack_, 100, -1, -1, -1, -1, Array<int32_t>{0, 0, 5},
                 Array<bool>{true, false});
  EXPECT_EQ(Glyphs(), (Cells{{0, 11}, {20, 2}}));
  NumImage::Draw(*g_, sheet_, int64_t{7}, 0, 0, 0, 17, pack_, 100, -1, -1, -1, -1, Array<int32_t>{3});
  ASSERT_EQ(g_->fills.size(), 1u);
  EXPECT_EQ(g_->fills[0].y, 3);
  g_->fills.clear();
}

TEST_F(NumImageTest, TextsTuckTheCommaInAfterTheNextGlyph) {
  EXPECT_EQ(NumImage::Draw(*g_, sheet_, String(u"1,234"), 100, 0, 0, 17, pack_), 40);
  EXPECT_EQ(Glyphs(), (Cells{{100, 1}, {110, 2}, {104, 14}, {120, 3}, {130, 4}}));
  EXPECT_EQ(NumImage::Draw(*g_, sheet_, String(u"12,"), 0, 0, 0, 17, pack_), 20);
  EXPECT_EQ(Glyphs(), (Cells{{0, 1}, {10, 2}})) << "a trailing comma is never drawn";
  NumImage::Draw(*g_, sheet_, String(u"3/4"), 0, 0, 0, 17, pack_);
  EXPECT_EQ(Glyphs(), (Cells{{0, 3}, {11, 10}, {20, 4}}));
  NumImage::Draw(*g_, sheet_, String(u"1.5-"), 0, 0, 0, 17, pack_);
  EXPECT_EQ(Glyphs(), (Cells{{0, 1}, {10 - 3, 14}, {20, 5}, {30, 11}})) << "the point shifts (10 + 2) / 4 left";
  // A hidden character moves by the unscaled cell and the padding, even at half size.
  NumImage::Draw(*g_, sheet_, String(u"123"), 0, 0, 2, 17, pack_, 0.5f, -1, -1, -1, -1, Array<int32_t>(),
                 Array<bool>{true, false, true});
  EXPECT_EQ(Glyphs(), (Cells{{0, 1}, {7 + 12, 3}}));
  // No unit mark while none is set.
  NumImage::Draw(*g_, sheet_, String(u"5"), 0, 0, 0, 17, pack_, 100, -1, -1, -1, -1, Array<int32_t>(), Array<bool>(),
                 14, 14, true);
  EXPECT_EQ(Glyphs().size(), 1u);
}

TEST_F(NumImageTest, BadSheetsAndCharactersDrawNothingForThem) {
  EXPECT_EQ(NumImage::Draw(*g_, 42, int64_t{12}, 0, 0, 0, 17, pack_), 0);
  EXPECT_EQ(NumImage::Draw(*g_, sheet_, String(), 0, 0, 0, 17, pack_), 0);
  NumImage::Draw(*g_, sheet_, String(u"!1"), 0, 0, 0, 17, pack_);  // "!" maps to a negative frame
  EXPECT_EQ(Glyphs(), (Cells{{0, 1}})) << "a frame the sheet lacks is 0 wide";
  EXPECT_EQ(NumImage::DrawImage(*g_, 5, u"12", 0, 0, 0, 17, 15, pack_), 0);
  // Frames past the sheet's end and layers it lacks never fail.
  NumImage::Draw(*g_, sheet_, String(u"Z~9"), 0, 0, 0, 17, pack_);
  NumImage::Draw(*g_, sheet_, int64_t{42}, 0, 0, 0, 17, pack_, 100, -1, -1, 7);
  NumImage::Draw(*g_, sheet_, u"{", int64_t{1}, u"z", 0, 0, 0, 17, pack_);
  g_->fills.clear();
}

TEST_F(NumImageTest, StripsDrawColumnsOfOnePicture) {
  AddPictures(1, 150);  // 15 columns of 10 x 150
  EXPECT_EQ(NumImage::DrawImage(*g_, 0, u"1,2", 50, 0, 0, 17, 15, pack_, 100, -1, 20), 20);
  const auto d = Drawn();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].x, 50);
  EXPECT_EQ(d[1].x, 60);
  EXPECT_EQ(d[2].x, 60 - 6) << "the comma column, (0 + 10 + 2) / 2 left of the comma's place";
  EXPECT_EQ(d[2].y, 5) << "a quarter of the 20-pixel cell down";
  EXPECT_EQ(d[0].w, 10);
  EXPECT_EQ(NumImage::DrawImage(*g_, 0, u"12", 50, 0, 0, 4, 0, pack_), -0) << "no columns: width 0";
}

}  // namespace num_image_test
}  // namespace ardel::RuDoviRediro

namespace ardel::RuDoviRediro {
namespace num_image_test {

class NumImagePictureTest : public testing::SpriteDrawTest {
 protected:
  // The texture of each picture draw since the last call.
  std::vector<int32_t> Textures() {
    std::vector<int32_t> out;
    using Kind = stage::ui::backend::RecordedCall::Kind;
    for (const auto& c : recording_->CallsOf({Kind::Draw}))
      if (c.label.find("Clear/") == std::string::npos && c.label.find("/Clip/") == std::string::npos)
        out.push_back(c.texture);
    recording_->ClearCalls();
    return out;
  }
};

TEST_F(NumImagePictureTest, AnImageIdRepaintsTheDigitsButNotTheHeader) {
  AddPictures(2, 32);
  std::vector<testing::Key> keys;
  for (int32_t f = 0; f < 12; ++f) keys.push_back(testing::Key{.frame = f, .tex = 0, .x = 0, .y = 0, .w = 8, .h = 8});
  const int32_t sheet = AddSeb(12, {keys});
  NumImage::Draw(*g_, sheet, int64_t{7}, 0, 0, 0, 17, pack_);
  const auto own = Textures();
  NumImage::Draw(*g_, sheet, int64_t{7}, 0, 0, 0, 17, pack_, 100, -1, -1, 0, 1);
  const auto replaced = Textures();
  ASSERT_EQ(own.size(), 1u);
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_NE(own[0], replaced[0]);
  NumImage::Draw(*g_, sheet, u"1", int64_t{-7}, u"", 0, 0, 0, 17, pack_, 100, -1, -1, 0, 1);
  const auto framed = Textures();
  ASSERT_EQ(framed.size(), 3u);
  EXPECT_EQ(framed[0], own[0]) << "the header keeps the sheet's picture";
  EXPECT_EQ(framed[1], replaced[0]);
  EXPECT_EQ(framed[2], replaced[0]);
}

}  // namespace num_image_test
}  // namespace ardel::RuDoviRediro
