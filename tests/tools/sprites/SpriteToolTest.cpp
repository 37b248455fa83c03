// The sprite tool: Seb files it writes read back through the framework's
// reader, descriptions are checked line by line, and the library pack built
// from data/ardellib loads with every sprite set and picture the framework
// draws.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "tools/sprites/SebWriter.h"
#include "tools/sprites/SpriteScript.h"

using namespace ardel;
using namespace ardel::tools::sprites;
using ardel::stage::ui::Seb;

namespace {

ByteArray Bytes(const std::vector<uint8_t>& v) {
  ByteArray b(static_cast<int32_t>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) b[static_cast<int32_t>(i)] = static_cast<int8_t>(v[i]);
  return b;
}

TEST(SpriteToolTest, WrittenSebReadsBackKeyByKey) {
  SebFile file{.frames = 6};
  file.layers.push_back(
      SebLayer{{SebKey{.frame = 0, .tex = 3, .u = 300, .v = 2, .w = 40, .h = 20, .x = -200, .y = 5},
                SebKey{.frame = 4, .tex = 3, .u = 1, .v = 2, .w = 8, .h = 8, .x = 0, .y = 0, .mirrorU = true}}});
  file.layers.push_back(SebLayer{{SebKey{.frame = 1, .tex = -2, .w = 5, .h = 6, .x = 1, .y = 2, .argb = 0x80102030}}});
  file.layers.push_back(SebLayer{});
  Seb seb(Bytes(WriteSeb(file)));
  ASSERT_EQ(seb.GetMaxFrame(), 6);
  ASSERT_EQ(seb.GetLayersNum(), 3);
  const int32_t* k = seb.GetSprite(0, 0);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k[Seb::SP_TEX_ID], 3);
  EXPECT_EQ(k[Seb::SP_U], 300);
  EXPECT_EQ(k[Seb::SP_W], 40);
  EXPECT_EQ(k[Seb::SP_TRANS_X], -200);
  EXPECT_EQ(k[Seb::SP_TRANS_Y], 5);
  // Between keys the position moves toward the next key.
  k = seb.GetSprite(2, 0);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k[Seb::SP_TRANS_X], -100);
  k = seb.GetSprite(4, 0);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k[Seb::SP_U], 1);
  EXPECT_EQ(k[Seb::SP_REVERS_U], 1);
  EXPECT_EQ(seb.GetSprite(0, 1), nullptr);
  k = seb.GetSprite(1, 1);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k[Seb::SP_TEX_ID], Seb::TEXID_FRECT);
  EXPECT_EQ(static_cast<uint32_t>(k[Seb::SP_COLOR]), 0x80102030u);
  EXPECT_EQ(seb.GetSprite(0, 2), nullptr);
}

TEST(SpriteToolTest, WriterRefusesWhatTheFormatCannotHold) {
  SebFile falling{.frames = 3};
  falling.layers.push_back(SebLayer{{SebKey{.frame = 2, .tex = 0}, SebKey{.frame = 1, .tex = 0}}});
  EXPECT_THROW(WriteSeb(falling), std::invalid_argument);
  SebFile wide{.frames = 1};
  wide.layers.push_back(SebLayer{{SebKey{.frame = 0, .tex = 0, .w = 40000}}});
  EXPECT_THROW(WriteSeb(wide), std::invalid_argument);
}

TEST(SpriteToolTest, DescriptionBuildsSheetsAndStrips) {
  std::istringstream in(
      "sheet 2 a.png 8 4 # comment\n"
      "box 0 0 2 2 ff112233\n"
      "seb 5 s.seb 3\n"
      "layer\n"
      "strip 0 3 2 0 0 2 2 2 -1 -1\n");
  SpritePack pack = ReadDescription(in, "test");
  ASSERT_EQ(pack.sheets.count(2), 1u);
  EXPECT_EQ(pack.sheets.at(2).sheet.Pixel(1, 1), 0xff112233u);
  EXPECT_EQ(pack.sheets.at(2).sheet.Pixel(2, 2), 0u);
  const SebFile& s = pack.sebs.at(5).seb;
  ASSERT_EQ(s.layers.size(), 1u);
  ASSERT_EQ(s.layers[0].keys.size(), 3u);
  EXPECT_EQ(s.layers[0].keys[1].u, 2);
  EXPECT_EQ(s.layers[0].keys[2].u, 0);
  EXPECT_EQ(s.layers[0].keys[2].v, 2);
}

TEST(SpriteToolTest, RoundedBoxesAreShadedAndCutAtTheCorners) {
  std::istringstream in(
      "sheet 0 a.png 20 12\n"
      "gradient 0 0 20 1 ff000000 ff000000\n"
      "rounded 0 0 20 11 4 ff000000 ff0000fe\n"
      "roundline 0 0 20 11 4 1 ffff0000\n");
  const SpritePack pack = ReadDescription(in, "test");
  const Sheet& sheet = pack.sheets.at(0).sheet;
  // The corners are cut: the gradient's first row still shows there, the
  // border runs round inside them.
  EXPECT_EQ(sheet.Pixel(0, 0), 0xff000000u);
  EXPECT_EQ(sheet.Pixel(0, 1), 0u);
  EXPECT_EQ(sheet.Pixel(4, 0), 0xffff0000u);
  EXPECT_EQ(sheet.Pixel(0, 5), 0xffff0000u);
  // Inside, the shade runs from the top colour on the first row to the
  // bottom colour on the last.
  EXPECT_EQ(sheet.Pixel(10, 1) & 0xffu, 0x19u);
  EXPECT_EQ(sheet.Pixel(10, 5), 0xff00007fu);
  EXPECT_EQ(sheet.Pixel(10, 9) & 0xffu, 0xe5u);
  EXPECT_EQ(sheet.Pixel(10, 10), 0xffff0000u);
  EXPECT_EQ(sheet.Pixel(10, 11), 0u);
}

TEST(SpriteToolTest, MalformedLinesNameTheirLine) {
  const char* bad[] = {
      "box 0 0 1 1 ff000000\n",                           // shape before a sheet
      "sheet 0 a.png 0 4\n",                              // empty sheet
      "sheet 0 ../a.png 4 4\n",                           // file outside the folder
      "seb 0 s.seb 2\nkey 0 0 0 0 1 1 0 0\n",             // key outside a layer
      "seb 0 s.seb 2\nlayer\nkey 2 0 0 0 1 1 0 0\n",      // frame outside the set
      "seb 0 s.seb 2\nlayer\nnone 1\nnone 1\n",           // frames not rising
      "sheet 0 a.png 4 4\nbox 0 0 1 1 red\n",             // colour
      "sheet 0 a.png 4 4\nbox 0 0 1 x1 ff000000\n",       // number
      "sheet 0 a.png 4 4\nsheet 0 b.png 4 4\n",           // number used twice
      "sheet 0 a.png 4 4\nrounded 0 0 4 4 1 ff000000\n",  // missing colour
      "frobnicate\n",
  };
  for (const char* text : bad) {
    std::istringstream in(text);
    try {
      ReadDescription(in, "desc");
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("desc:", 0), 0u) << e.what();
    }
  }
}

// A pack that keeps each picture's bytes instead of making GPU pictures.
class BytesPack : public stage::ui::ResourcePack {
 public:
  BytesPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  std::shared_ptr<stage::ui::Image> LoadImage(const ByteArray& data, stage::ui::Image::Format,
                                              stage::ui::Image::Filter) override {
    pictures.push_back(data);
    return std::make_shared<stage::ui::Image>();
  }
  std::vector<ByteArray> pictures;
};

int32_t PngSide(const ByteArray& png, int32_t at) {
  int32_t v = 0;
  for (int32_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(png[at + i]);
  return v;
}

TEST(SpriteToolTest, LibraryPackLoadsEverySpriteSetAndPicture) {
  std::ifstream file(ARDEL_ARDELLIB_PACK, std::ios::binary);
  ASSERT_TRUE(file) << ARDEL_ARDELLIB_PACK;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  BytesPack pack;
  pack.LoadBytes(Bytes(bytes));
  ASSERT_TRUE(pack.IsLoaded());
  ASSERT_GE(pack.seb.size(), 31u);
  for (std::size_t i = 0; i <= 30; ++i) {
    ASSERT_NE(pack.seb[i], nullptr) << "sprite set " << i;
    EXPECT_GE(pack.seb[i]->GetMaxFrame(), 1) << i;
  }
  for (std::size_t i : {8u, 16u, 25u, 34u}) {
    ASSERT_GT(pack.img.size(), i);
    EXPECT_NE(pack.img[i], nullptr) << "picture " << i;
  }
  // The glyph sheets hold every button picture, the label its 16 frames,
  // the cursor and review art their layers.
  for (int32_t set : {13, 19, 29}) EXPECT_GE(pack.seb[set]->GetMaxFrame(), 44) << set;
  EXPECT_EQ(pack.seb[21]->GetMaxFrame(), 16);
  EXPECT_GE(pack.seb[10]->GetLayersNum(), 4);
  EXPECT_GE(pack.seb[30]->GetLayersNum(), 16);
  for (int32_t layer : {12, 13, 14, 15}) EXPECT_NE(pack.seb[30]->GetSprite(0, layer), nullptr) << layer;
  // Every Seb picture number names a picture of the pack.
  for (std::size_t i = 0; i <= 30; ++i) {
    for (int32_t f = 0; f < pack.seb[i]->GetMaxFrame(); ++f) {
      for (int32_t l = 0; l < pack.seb[i]->GetLayersNum(); ++l) {
        const int32_t* k = pack.seb[i]->GetSprite(f, l);
        if (k && k[Seb::SP_TEX_ID] >= 0) {
          ASSERT_LT(static_cast<std::size_t>(k[Seb::SP_TEX_ID]), pack.img.size()) << i;
          EXPECT_NE(pack.img[static_cast<std::size_t>(k[Seb::SP_TEX_ID])], nullptr) << i << "/" << f << "/" << l;
        }
      }
    }
  }
  // The balloon box (set 3): a balloon is as high as its top and bottom
  // corners, and its 9-point line starts 4 below the top, so the corners
  // leave room for the line and the bottom edge beneath it; the tail is
  // under the box, as wide as a corner and a little more.
  const auto& balloon = *pack.seb[3];
  ASSERT_EQ(balloon.GetMaxFrame(), 10);
  const int32_t th = balloon.GetBoundingRect(0)[3], bh = balloon.GetBoundingRect(6)[3];
  EXPECT_GE(th + bh, 4 + 9 + 1);
  EXPECT_GT(balloon.GetBoundingRect(9)[3], 4) << "the tail reaches below the bottom edge";
  // The ripple picture is 80 x 80 (the PNG header's width and height).
  bool ripple = false;
  for (const ByteArray& png : pack.pictures) {
    if (png.Length() > 24 && PngSide(png, 16) == 80 && PngSide(png, 20) == 80) ripple = true;
  }
  EXPECT_TRUE(ripple);
}

}  // namespace

// The library's language button: a globe whose white lines and rim stay
// inside the 32 x 32 cell the button's sprite cuts out, and whose cell none
// of the review's pictures (cut from the same sheet) reaches.
TEST(SpriteToolTest, TheLanguageButtonsGlobeFitsItsCell) {
  using ardel::tools::sprites::ReadDescription;
  const auto pack = ReadDescription(std::filesystem::path(ARDEL_ARDELLIB_SOURCE));
  const auto& art = pack.sheets.at(5).sheet;
  const SebKey& key = pack.sebs.at(0).seb.layers.at(0).keys.at(0);
  const int32_t u = key.u, v = key.v, w = key.w, h = key.h;
  ASSERT_EQ(w, 32);
  ASSERT_EQ(h, 32);
  constexpr uint32_t kWhite = 0xffffffffu, kSea = 0xff3f8fe0u;
  int white = 0, sea = 0;
  for (int32_t y = v; y < v + h; ++y) {
    for (int32_t x = u; x < u + w; ++x) {
      white += art.Pixel(x, y) == kWhite;
      sea += art.Pixel(x, y) == kSea;
    }
  }
  EXPECT_GT(white, 150) << "the rim and the globe's lines";
  EXPECT_GT(sea, 200) << "the sea between them";
  EXPECT_EQ(art.Pixel(u + 16, v + 16), kWhite) << "the lines cross at the middle";
  // No line of the globe runs past the cell's left edge.
  for (int32_t y = v; y < v + h; ++y) EXPECT_NE(art.Pixel(u - 1, y), kSea) << y;
  // The review's mascots' cells do not overlap the button's.
  for (const SebLayer& layer : pack.sebs.at(30).seb.layers) {
    for (const SebKey& r : layer.keys) {
      const bool apart = r.u + r.w <= u || u + w <= r.u || r.v + r.h <= v || v + h <= r.v;
      EXPECT_TRUE(apart) << "the review's picture at " << r.u << "," << r.v;
    }
  }
}

// Shapes and letters a description draws: a line with round ends, an
// ellipse's border and the block font's E, which must differ from its S.
TEST(SpriteToolTest, LinesEllipsesAndLettersLandOnTheirPixels) {
  std::istringstream in(
      "sheet 0 a.png 40 20\n"
      "line 1 1 9 1 1 ff0000ff\n"
      "line 1 4 9 12 2 ff00ff00\n"
      "ellipse 20 10 6 3 1 ffff0000\n"
      "text 30 1 1 ffffffff E\n"
      "text 34 1 1 ffffffff S\n"
      "text 1 14 1 ffffffff PFHW\n");
  const SpritePack pack = ReadDescription(in, "test");
  const Sheet& sheet = pack.sheets.at(0).sheet;
  struct Case {
    int32_t x, y;
    uint32_t argb;
    const char* what;
  } cases[] = {
      {1, 1, 0xff0000ffu, "the line's first end"},
      {9, 1, 0xff0000ffu, "its last end"},
      {5, 1, 0xff0000ffu, "its middle"},
      {5, 0, 0u, "one pixel thin: above"},
      {5, 2, 0u, "one pixel thin: below"},
      {10, 1, 0u, "not past its end"},
      {5, 8, 0xff00ff00u, "the diagonal's middle"},
      {9, 4, 0u, "off the diagonal"},
      {14, 10, 0xffff0000u, "the ellipse's left end"},
      {26, 10, 0xffff0000u, "its right end"},
      {20, 7, 0xffff0000u, "its top"},
      {20, 13, 0xffff0000u, "its bottom"},
      {20, 10, 0u, "its inside is left as it was"},
      {13, 10, 0u, "nothing past its end"},
      {30, 4, 0xffffffffu, "the E's lower left stem"},
      {34, 4, 0u, "the S has no lower left stem"},
      {36, 4, 0xffffffffu, "but a lower right one"},
      {1, 18, 0xffffffffu, "the P's stem reaches its foot"},
      {3, 18, 0u, "the P has no lower right stem"},
      {5, 18, 0xffffffffu, "the F's stem reaches its foot"},
      {7, 18, 0u, "the F has no lower right stem"},
      {9, 18, 0xffffffffu, "the H stands on two legs: left"},
      {11, 18, 0xffffffffu, "and right"},
      {13, 18, 0xffffffffu, "the W's feet: left"},
      {14, 18, 0u, "apart in the middle"},
      {15, 18, 0xffffffffu, "and right"},
  };
  for (const Case& c : cases) EXPECT_EQ(sheet.Pixel(c.x, c.y), c.argb) << c.what;
}

// The transfer screen's row icons: one for sending (frame 0) and one for
// receiving (frame 1), each inside its row's highlight (18 high) and clear of
// the label that starts 42 pixels to the icon's right.
TEST(SpriteToolTest, TheTransferRowsHaveAnIconEachThatFitsTheRow) {
  const auto pack = ReadDescription(std::filesystem::path(ARDEL_ARDELLIB_SOURCE));
  const SebFile& icons = pack.sebs.at(12).seb;
  ASSERT_EQ(icons.frames, 2);
  ASSERT_EQ(icons.layers.size(), 1u);
  const std::vector<SebKey>& keys = icons.layers[0].keys;
  ASSERT_EQ(keys.size(), 2u);
  for (const SebKey& k : keys) {
    EXPECT_LE(k.x + k.w, 42) << "frame " << k.frame;
    EXPECT_LE(k.y + k.h, 17) << "frame " << k.frame;
  }
  EXPECT_TRUE(keys[0].u != keys[1].u || keys[0].v != keys[1].v) << "send and receive differ";
}

// Discs, rings and ellipse borders are round: each of their four edges is a
// flat run of several pixels (no single pixel standing out at the top,
// bottom, left or right), the shape is the same turned a quarter or mirrored,
// and it is 2r + 1 pixels across.
TEST(SpriteToolTest, CirclesAreRoundWithoutBumpsAtTheirEdges) {
  struct Case {
    const char* line;
    int32_t cx, cy, rx, ry;
  } cases[] = {
      {"disc 20 20 3 ff00ff00", 20, 20, 3, 3},        {"disc 20 20 4 ff00ff00", 20, 20, 4, 4},
      {"disc 20 20 14 ff00ff00", 20, 20, 14, 14},     {"ring 20 20 8 1 ff00ff00", 20, 20, 8, 8},
      {"ring 20 20 14 3 ff00ff00", 20, 20, 14, 14},   {"ellipse 20 20 6 13 2 ff00ff00", 20, 20, 6, 13},
      {"ellipse 20 20 3 4 2 ff00ff00", 20, 20, 3, 4},
  };
  for (const Case& c : cases) {
    std::istringstream in(std::string("sheet 0 a.png 41 41\n") + c.line + "\n");
    const SpritePack pack = ReadDescription(in, "test");
    const Sheet& sheet = pack.sheets.at(0).sheet;
    auto on = [&](int32_t i, int32_t j) { return sheet.Pixel(c.cx + i, c.cy + j) != 0u; };
    int32_t right = 0, bottom = 0;
    for (int32_t j = -c.ry; j <= c.ry; ++j) right += on(c.rx, j);
    for (int32_t i = -c.rx; i <= c.rx; ++i) bottom += on(i, c.ry);
    EXPECT_GE(right, 3) << c.line << ": the right edge is a run, not a bump";
    EXPECT_GE(bottom, 3) << c.line << ": the bottom edge is a run, not a bump";
    for (int32_t j = -c.ry - 1; j <= c.ry + 1; ++j) {
      EXPECT_FALSE(on(c.rx + 1, j)) << c.line << ": no wider than 2r + 1";
      for (int32_t i = -c.rx - 1; i <= c.rx + 1; ++i) {
        ASSERT_EQ(on(i, j), on(-i, j)) << c.line << " mirrored at " << i << "," << j;
        ASSERT_EQ(on(i, j), on(i, -j)) << c.line << " flipped at " << i << "," << j;
        if (c.rx == c.ry) {
          ASSERT_EQ(on(i, j), on(j, i)) << c.line << " turned at " << i << "," << j;
        }
      }
    }
  }
}
