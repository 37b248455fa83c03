// The game's built packs as the boot reads them: every packaged file loads
// through the framework's own readers (resource pack, Seb, atlas hint, sound
// list and Vorbis decoder), every position the position list names answers an
// entry of its kind, the sprites of buildings and walkers have their frames in
// four directions and at night, and a frame of the town drawn from the packs'
// sprite keys and pictures (ground, a house, a cafe, two people) is a picture.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "framework/graphics/ImageFile.h"
#include "framework/graphics/atlas/ImageAtlas.h"
#include "framework/graphics/atlas/ImageAtlasManager.h"
#include "framework/graphics/backend/RecordingBackend.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/io/archive/JarInflater.h"
#include "framework/io/runtime/Config.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/EventTables.h"
#include "game/data/MotionTables.h"
#include "game/data/TownData.h"
#include "game/forms/widgets/GraphManager.h"
#include "game/forms/widgets/MyBalloon.h"
#include "platform/audio/VorbisClipDecoder.h"
#include "tools/art/Painter.h"

using namespace ardel;
using ardel::stage::ui::Image;
using ardel::stage::ui::Seb;
using ardel::tools::art::Canvas;

namespace {

const std::filesystem::path kData = ARDEL_GAME_DATA_DIR;
const std::filesystem::path kArt = ARDEL_GAME_ART;

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ByteArray Bytes(const std::vector<uint8_t>& v) {
  ByteArray b(static_cast<int32_t>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) b[static_cast<int32_t>(i)] = static_cast<int8_t>(v[i]);
  return b;
}

std::vector<uint8_t> Unbytes(const ByteArray& b) {
  std::vector<uint8_t> v(static_cast<std::size_t>(b.Length()));
  for (int32_t i = 0; i < b.Length(); ++i) v[static_cast<std::size_t>(i)] = static_cast<uint8_t>(b[i]);
  return v;
}

// A pack that keeps each picture's file bytes instead of making GPU pictures,
// and makes no sound players (the sound list is read all the same).
class BytesPack : public stage::ui::ResourcePack {
 public:
  BytesPack() : ResourcePack(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) { SetRecordNameBits(3); }
  std::shared_ptr<Image> LoadImage(const ByteArray& data, Image::Format, Image::Filter) override {
    auto picture = std::make_shared<Image>();
    bytes[picture.get()] = data;
    return picture;
  }
  std::shared_ptr<stage::ui::SoundBase> LoadSound(const String&, int32_t) override { return nullptr; }

  const ByteArray& PictureBytes(std::size_t position) const { return bytes.at(img.at(position).get()); }
  std::array<int32_t, 2> PictureSize(std::size_t position) const {
    const Array<int32_t>& size = stage::ui::ImageFile::GetAreaSize(PictureBytes(position));
    return {size[0], size[1]};
  }
  Canvas Picture(std::size_t position) const { return Canvas::FromPng(Unbytes(PictureBytes(position))); }

  std::map<const Image*, ByteArray> bytes;
};

std::unique_ptr<BytesPack> LoadPack(const std::string& name) {
  auto pack = std::make_unique<BytesPack>();
  const std::vector<uint8_t> file = ReadFile(kData / (name + ".dat"));
  if (file.empty()) return nullptr;
  pack->LoadBytes(Bytes(file));
  return pack;
}

class GamePacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage::Config::ResetToDefaults();
    stage::Config::PRINT = false;
  }
  static std::map<std::string, std::unique_ptr<BytesPack>>& Packs() {
    static std::map<std::string, std::unique_ptr<BytesPack>> packs;
    return packs;
  }
  static BytesPack& Pack(const std::string& name) {
    auto& packs = Packs();
    if (!packs.count(name)) packs[name] = LoadPack(name);
    if (!packs[name]) throw std::runtime_error("no pack " + name);
    return *packs[name];
  }
};

// The position list's lines, split into words (comments dropped).
std::vector<std::vector<std::string>> PositionLines() {
  std::ifstream in(kArt / "positions.txt");
  std::vector<std::vector<std::string>> out;
  for (std::string line; std::getline(in, line);) {
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream split(line);
    std::vector<std::string> w;
    for (std::string s; split >> s;) w.push_back(s);
    if (!w.empty()) out.push_back(w);
  }
  return out;
}

TEST_F(GamePacksTest, EveryPackLoadsAndEveryNamedPositionAnswersItsKind) {
  const auto lines = PositionLines();
  ASSERT_GT(lines.size(), 150u);
  std::set<std::string> sized;
  for (const auto& w : lines) {
    // A line has two words ("sound 72") or more.
    std::string words;
    for (const std::string& word : w) words += word + " ";
    SCOPED_TRACE(words);
    if (w[0] == "size") {
      BytesPack& pack = Pack(w[1]);
      ASSERT_TRUE(pack.IsLoaded());
      ASSERT_GE(pack.img.size(), std::stoul(w[2]));
      ASSERT_GE(pack.seb.size(), std::stoul(w[3]));
      // Every position below the size holds an entry (a blank at the least).
      for (std::size_t i = 0; i < std::stoul(w[2]); ++i) ASSERT_NE(pack.img[i], nullptr) << "picture " << i;
      for (std::size_t i = 0; i < std::stoul(w[3]); ++i) {
        ASSERT_NE(pack.seb[i], nullptr) << "sprite set " << i;
        EXPECT_GE(pack.seb[i]->GetMaxFrame(), 1) << i;
      }
      sized.insert(w[1]);
      continue;
    }
    if (w[0] == "sound" && w.size() == 2) {
      BytesPack& pack = Pack("sound");
      EXPECT_EQ(pack.GetLoadFileList(2).size(), std::stoul(w[1]));
      continue;
    }
    BytesPack& pack = Pack(w[0]);
    const std::size_t pos = std::stoul(w[2]);
    if (w[1] == "pic") {
      ASSERT_LT(pos, pack.img.size());
      ASSERT_NE(pack.img[pos], nullptr);
      EXPECT_EQ(stage::ui::ImageFile::GetFileFormat(pack.PictureBytes(pos)), String(u"png"));
      const auto size = pack.PictureSize(pos);
      EXPECT_GT(size[0] * size[1], 1) << "a blank stands at a named picture";
      if (w.size() > 4) {
        // A picture a layout draws whole has the size the layout draws it at.
        const std::size_t by = w[4].find('x');
        ASSERT_NE(by, std::string::npos) << "a picture's size is <width>x<height>";
        EXPECT_EQ(size[0], std::stoi(w[4].substr(0, by)));
        EXPECT_EQ(size[1], std::stoi(w[4].substr(by + 1)));
      }
    } else if (w[1] == "seb") {
      ASSERT_LT(pos, pack.seb.size());
      ASSERT_NE(pack.seb[pos], nullptr);
      EXPECT_GE(pack.seb[pos]->GetMaxFrame(), w.size() > 4 ? std::stoi(w[4]) : 1);
      EXPECT_NE(pack.seb[pos]->GetSprite(0, 0), nullptr) << "an empty sprite set stands at a named position";
    } else {
      const auto& list = pack.GetLoadFileList(2);
      ASSERT_LT(pos, list.size());
      const std::string file = list[pos].ToUtf8();
      ASSERT_TRUE(file.ends_with(".ogg")) << file;
      // The sound itself lies beside the packs, where the list's name finds it.
      platform::audio::VorbisClipDecoder decoder;
      auto clip = decoder.Decode(Bytes(ReadFile(kData / file)), String(u"clip"));
      ASSERT_NE(clip, nullptr) << file;
      EXPECT_GT(clip->Length(), 0.02) << file;
    }
  }
  EXPECT_EQ(sized.size(), 13u) << "every pack the code names (the offer wall's billing pack with them)";
  // Every sprite key of every pack names a picture the pack holds.
  for (const auto& [name, pack] : Packs()) {
    if (!pack) continue;
    for (std::size_t s = 0; s < pack->seb.size(); ++s) {
      Seb& seb = *pack->seb[s];
      for (int32_t f = 0; f < seb.GetMaxFrame(); ++f) {
        for (int32_t l = 0; l < seb.GetLayersNum(); ++l) {
          const int32_t* k = seb.GetSprite(f, l);
          if (!k || k[Seb::SP_TEX_ID] < 0) continue;
          ASSERT_LT(static_cast<std::size_t>(k[Seb::SP_TEX_ID]), pack->img.size()) << name << " " << s;
          const auto size = pack->PictureSize(static_cast<std::size_t>(k[Seb::SP_TEX_ID]));
          EXPECT_LE(k[Seb::SP_U] + k[Seb::SP_W], size[0]) << name << " sprite set " << s << " frame " << f;
          EXPECT_LE(k[Seb::SP_V] + k[Seb::SP_H], size[1]) << name << " sprite set " << s << " frame " << f;
        }
      }
    }
  }
}

TEST_F(GamePacksTest, MusicLoopsAndTheSoundGroupsHaveTheirLengths) {
  BytesPack& pack = Pack("sound");
  const auto& list = pack.GetLoadFileList(2);
  ASSERT_EQ(list.size(), 72u);
  platform::audio::VorbisClipDecoder decoder;
  auto length = [&](int32_t id) {
    auto clip = decoder.Decode(Bytes(ReadFile(kData / list[static_cast<std::size_t>(id)].ToUtf8())), String(u"c"));
    return clip ? clip->Length() : 0.0;
  };
  // Music of several seconds (a loop), effects short, jingles between.
  for (int32_t bgm : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15}) EXPECT_GT(length(bgm), 8.0) << bgm;
  for (int32_t se : {7, 8, 37, 41, 43, 53, 62, 64, 67, 68}) EXPECT_LT(length(se), 1.0) << se;
  for (int32_t jingle : {16, 18, 20, 25, 31, 57}) {
    EXPECT_GT(length(jingle), 0.5) << jingle;
    EXPECT_LT(length(jingle), 6.0) << jingle;
  }
}

TEST_F(GamePacksTest, PrebuiltAtlasesCarryHintsTheAtlasReadsBack) {
  stage::ui::backend::RenderBackend::Install(std::make_shared<stage::ui::backend::RecordingBackend>());
  const std::vector<uint8_t> file = ReadFile(kData / "image_atlas.dat");
  ASSERT_FALSE(file.empty());
  stage::util::JarInflater jar(Bytes(file));
  for (int32_t n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    const String png = String::FromUtf8("ImageAtlas" + std::to_string(n) + ".png");
    const String txt = String::FromUtf8("ImageAtlas" + std::to_string(n) + ".txt");
    ASSERT_TRUE(jar.Exist(png));
    ASSERT_TRUE(jar.Exist(txt));
    const Array<int32_t>& size = stage::ui::ImageFile::GetAreaSize(jar.GetData(png));
    const int32_t w = size[0], h = size[1];
    const std::vector<uint8_t> text = Unbytes(jar.GetData(txt));
    const String hint = String::FromUtf8(std::string(text.begin(), text.end()));
    auto atlas = stage::ui::ImageAtlas::CreateImageAtlas(n, w, h, Image::Format::Default, Image::Filter::Default);
    atlas->SetHint(hint);
    // A damaged text would leave the fresh height map: the raised corner shows it was read.
    EXPECT_EQ(atlas->GetHint(), hint);
    int32_t raised = 0;
    for (const auto& p : atlas->HeightMap()) raised += p.Y > 0;
    EXPECT_GT(raised, 0);
  }
  stage::ui::ImageAtlasManager::GetInstance().Dispose();
  stage::ui::backend::RenderBackend::Install(nullptr);
}

// A head drawn by the head icon is centred on its point whatever its age:
// the icon's cut of every head picture (children's, adults', the aged's,
// visitors', the baby's and a vacant place's) holds a face about 15 pixels
// across whose middle is the icon's origin.
TEST_F(GamePacksTest, TheHeadIconCentresEveryHeadOnItsPoint) {
  BytesPack& human = Pack("human");
  const int32_t* key = human.seb[39]->GetSprite(0, 0);
  ASSERT_NE(key, nullptr);
  const int32_t u = key[Seb::SP_U], v = key[Seb::SP_V], w = key[Seb::SP_W], h = key[Seb::SP_H];
  ASSERT_EQ(w, 36);
  ASSERT_EQ(h, 36);
  for (std::size_t head : {13u, 134u, 19u, 17u, 20u, 23u, 26u, 40u, 43u, 46u, 60u, 63u, 66u, 671u, 723u}) {
    SCOPED_TRACE(head);
    const Canvas sheet = human.Picture(head);
    ASSERT_LE(v + h, sheet.Height());
    int32_t x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int32_t y = 0; y < h; ++y) {
      for (int32_t x = 0; x < w; ++x) {
        if ((sheet.Pixel(u + x, v + y) >> 24) < 128) continue;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    ASSERT_GE(x1, 0) << "an empty icon";
    // The face's middle at the origin (the sprite's point), give or take a
    // pixel and a half (a woman's long hair or an aged woman's bun reach a
    // little further on one side).
    const double cx = key[Seb::SP_TRANS_X] + (x0 + x1 + 1) / 2.0, cy = key[Seb::SP_TRANS_Y] + (y0 + y1 + 1) / 2.0;
    EXPECT_NEAR(cx, 0, 1.5);
    EXPECT_NEAR(cy, 0, 1.5);
    EXPECT_GE(x1 - x0 + 1, 13);
    EXPECT_LE(x1 - x0 + 1, 18);
  }
}

// The 8 x 10 digits: in every colour each glyph keeps a clear column at the
// right of its cell (a "+" before a "5" does not run into it, nor a "万"
// into the "+" beside it), the minus of drawn numbers (frame 11) is there
// beside the sign texts' one (17), and the black digits are black.
TEST_F(GamePacksTest, TheEightByTenDigitsStayApartAndTheBlackOnesAreBlack) {
  BytesPack& num = Pack("num");
  Seb& digits = *num.seb[5];
  ASSERT_EQ(digits.GetMaxFrame(), 19);
  // The ink of frame f of picture pic: opaque pixels, and how many of them
  // are dark grey, how many bluish and how many in the cell's last column.
  struct Ink {
    int32_t opaque = 0, dark = 0, blue = 0, lastColumn = 0;
  };
  auto ink = [&](std::size_t pic, int32_t f) {
    const int32_t* k = digits.GetSprite(f, 0);
    Ink out;
    if (k == nullptr) return out;
    const Canvas sheet = num.Picture(pic);
    for (int32_t y = 0; y < k[Seb::SP_H]; ++y) {
      for (int32_t x = 0; x < k[Seb::SP_W]; ++x) {
        const uint32_t p = sheet.Pixel(k[Seb::SP_U] + x, k[Seb::SP_V] + y);
        if ((p >> 24) < 96) continue;
        ++out.opaque;
        const int32_t r = p >> 16 & 0xff, g = p >> 8 & 0xff, b = p & 0xff;
        out.dark += std::max({r, g, b}) < 90 && std::max({r, g, b}) - std::min({r, g, b}) < 24;
        out.blue += b - r > 40;
        out.lastColumn += x == k[Seb::SP_W] - 1;
      }
    }
    return out;
  };
  for (std::size_t pic : {0u, 1u, 11u, 12u, 13u, 14u}) {
    for (int32_t f : {0, 1, 5, 8, 11, 14, 15, 16, 17, 18}) {
      SCOPED_TRACE(testing::Message() << "picture " << pic << ", frame " << f);
      const Ink i = ink(pic, f);
      EXPECT_GT(i.opaque, 3);
      EXPECT_EQ(i.lastColumn, 0);
    }
  }
  for (int32_t f : {0, 5, 8, 11, 15}) {
    const Ink black = ink(11, f);
    if (f < 10) {
      EXPECT_GE(black.dark, 3) << "frame " << f;
    }
    EXPECT_EQ(black.blue, 0) << "frame " << f;
  }
}

TEST_F(GamePacksTest, BuildingsAndWalkersHaveTheirFramesInFourDirectionsAndAtNight) {
  BytesPack& human = Pack("human");
  // WALK (sets 4..7): four frames per direction, four body layers, the walk
  // cycle moving through the part sheet's columns, each direction its row.
  for (int32_t dir = 0; dir < 4; ++dir) {
    Seb& walk = *human.seb[static_cast<std::size_t>(4 + dir)];
    ASSERT_EQ(walk.GetMaxFrame(), 4) << dir;
    ASSERT_GE(walk.GetLayersNum(), 4) << dir;
    std::set<int32_t> columns;
    for (int32_t f = 0; f < 4; ++f) {
      const int32_t* body = walk.GetSprite(f, 1);
      ASSERT_NE(body, nullptr);
      columns.insert(body[Seb::SP_U]);
      EXPECT_EQ(body[Seb::SP_V], dir * tools::art::kPersonH);
      EXPECT_EQ(body[Seb::SP_W], 36);
      EXPECT_EQ(body[Seb::SP_H], 45);
    }
    EXPECT_EQ(columns.size(), 4u) << dir;
  }
  // Carrying motions have the held thing's layer.
  EXPECT_GE(human.seb[12]->GetLayersNum(), 5);
  EXPECT_GE(human.seb[68]->GetLayersNum(), 5);
  // Every resident's part pictures share the sheet layout the motions key
  // into; a body or arm sheet keeps its tint plane, a second sheet, under
  // it; a head sheet (and the baby's) has one more row of cells, for the
  // head icon, and a resident's head sheet its hair's tint plane under both.
  for (std::size_t part : {21u, 22u, 24u, 25u, 27u, 28u, 44u, 45u, 65u}) {
    EXPECT_EQ(human.PictureSize(part), (std::array<int32_t, 2>{288, 2 * 180})) << part;
  }
  for (std::size_t head : {20u, 23u, 26u, 43u}) {
    EXPECT_EQ(human.PictureSize(head), (std::array<int32_t, 2>{288, 2 * (180 + 36)})) << head;
  }
  // A capped head keeps its cap's tint plane as a third grid, a tourist's
  // body in trousers its trousers' (a dress has none).
  EXPECT_EQ(human.PictureSize(60), (std::array<int32_t, 2>{288, 3 * (180 + 36)}));
  for (std::size_t body : {61u, 64u, 67u, 1059u, 1095u}) {
    EXPECT_EQ(human.PictureSize(body), (std::array<int32_t, 2>{288, 3 * 180})) << body;
  }
  EXPECT_EQ(human.PictureSize(1068), (std::array<int32_t, 2>{288, 2 * 180}));
  for (std::size_t head : {13u, 671u}) {
    EXPECT_EQ(human.PictureSize(head), (std::array<int32_t, 2>{288, 180 + 36})) << head;
  }

  BytesPack& chips = Pack("chips");
  // The house and the cafe: their night pictures fit the same sprite keys.
  for (auto [seb, day, night] : {std::array<std::size_t, 3>{11, 11, 30}, {20, 20, 31}, {21, 22, 32}}) {
    const int32_t* k = chips.seb[seb]->GetSprite(0, 0);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k[Seb::SP_TEX_ID], static_cast<int32_t>(day));
    EXPECT_EQ(chips.PictureSize(day), chips.PictureSize(night)) << night;
    // Lit windows: the night picture is not the day picture.
    EXPECT_NE(Unbytes(chips.PictureBytes(day)), Unbytes(chips.PictureBytes(night)));
  }
  // Scaffolds: five stages for each footprint.
  for (std::size_t s = 14; s <= 17; ++s) EXPECT_EQ(chips.seb[s]->GetMaxFrame(), 5) << s;
  // The ground set: parts 0..4 rise 12 px per layer from a 48 x 24 diamond.
  for (int32_t part = 0; part < 5; ++part) {
    const int32_t* k = chips.seb[0]->GetSprite(0, part);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k[Seb::SP_W], 48);
    EXPECT_EQ(k[Seb::SP_H], 24 + 12 * part);
  }
}

// Draws every layer (or only `layer`) of a sprite frame at (x, y), each
// layer's picture taken from `pictures` (the layer's own when absent).
void DrawFrame(Canvas& frame, BytesPack& pack, std::size_t seb, int32_t f, double x, double y,
               const std::map<int32_t, int32_t>& pictures = {}, int32_t layer = -1) {
  Seb& s = *pack.seb[seb];
  for (int32_t l = 0; l < s.GetLayersNum(); ++l) {
    if (layer >= 0 && l != layer) continue;
    const int32_t* k = s.GetSprite(f, l);
    if (!k || k[Seb::SP_TEX_ID] < 0) continue;
    auto it = pictures.find(l);
    const Canvas picture =
        pack.Picture(static_cast<std::size_t>(it == pictures.end() ? k[Seb::SP_TEX_ID] : it->second));
    frame.DrawPart(picture, k[Seb::SP_U], k[Seb::SP_V], k[Seb::SP_W], k[Seb::SP_H], x + k[Seb::SP_TRANS_X],
                   y + k[Seb::SP_TRANS_Y]);
  }
}

TEST_F(GamePacksTest, AFrameOfTheTownDrawnFromThePacksIsAPicture) {
  BytesPack& chips = Pack("chips");
  BytesPack& human = Pack("human");
  Canvas frame(480, 320);
  frame.Gradient(0, 0, 480, 320, 0xFF7AC0F0, 0xFFCDEBFA);
  // The foot of cell (cx, cy): cells are 48 x 24 diamonds.
  auto foot = [](int32_t cx, int32_t cy) {
    return std::pair<double, double>{240 + (cx - cy) * 24, 40 + (cx + cy) * 12 + 24};
  };
  for (int32_t cy = 0; cy < 9; ++cy) {
    for (int32_t cx = 0; cx < 9; ++cx) {
      auto [x, y] = foot(cx, cy);
      // A road through grass, sand at the front, a raised corner of two layers.
      const int32_t ground = cx == 4 ? 1 : cy == 8 ? 3 : 0;
      const int32_t part = cx >= 7 && cy <= 1 ? 2 : 0;
      DrawFrame(frame, chips, 0, 0, x, y, {{part, ground}}, part);
    }
  }
  auto [hx, hy] = foot(3, 2);
  DrawFrame(frame, chips, 11, 0, hx, hy);  // the house, three by three cells up to (3, 2)
  auto [cx, cy] = foot(5, 5);
  DrawFrame(frame, chips, 20, 0, cx, cy);  // the cafe
  // A resident man walking (WALK, direction 0, frame 1) and a woman waiting
  // (WAIT, direction 1), their own pictures on the shadow, body, arm and head layers.
  auto [m1x, m1y] = foot(4, 3);
  DrawFrame(frame, human, 4, 1, m1x, m1y, {{0, 3}, {1, 24}, {2, 25}, {3, 23}});
  auto [m2x, m2y] = foot(3, 6);
  DrawFrame(frame, human, 0 + 1, 0, m2x, m2y, {{0, 3}, {1, 44}, {2, 45}, {3, 43}});
  const std::filesystem::path out = kData / "town-frame.png";
  frame.Save(out);
  ASSERT_TRUE(std::filesystem::exists(out));

  std::set<uint32_t> colours;
  for (int32_t y = 0; y < 320; y += 2) {
    for (int32_t x = 0; x < 480; x += 2) colours.insert(frame.Pixel(x, y));
  }
  EXPECT_GT(colours.size(), 50u);
  // The grass is green, the road grey, the house's roof red, a person's head is drawn.
  auto [gx, gy] = foot(1, 7);
  const uint32_t grass = frame.Pixel(static_cast<int32_t>(gx), static_cast<int32_t>(gy - 12));
  EXPECT_GT((grass >> 8) & 0xFF, (grass >> 16) & 0xFF) << std::hex << grass;
  EXPECT_NE(frame.Pixel(static_cast<int32_t>(m1x), static_cast<int32_t>(m1y - 33)),
            frame.Pixel(static_cast<int32_t>(m1x) + 30, static_cast<int32_t>(m1y - 33)));
}

// The master tables' references into the people pack (motion sprite sets,
// part pictures, product pictures and sprites) each land on art of their own:
// authored, not on a position the code names for something else, not shared
// between two motions, and with pictures that cover the sprite keys that show them.
TEST_F(GamePacksTest, TheTablesPeoplePositionsHoldTheirOwnArtAndNoNamedPositionOfTheCode) {
  using namespace ardel::game;
  std::vector<uint8_t> xls = ReadFile(ARDEL_GAME_XLS);
  ASSERT_FALSE(xls.empty());
  int32_t progress = 0;
  Data::GetInstance().Load(Bytes(xls), progress);
  Data::GetInstance().InitAllData();
  ASSERT_EQ(progress, 71);

  std::map<std::pair<std::string, int32_t>, std::string> named;  // (kind, position) -> the code's name
  for (const auto& w : PositionLines()) {
    if (w.size() >= 4 && w[0] == "human") named[{w[1], std::stoi(w[2])}] = w[3];
  }
  BytesPack& human = Pack("human");
  auto spriteSet = [&](int32_t pos, const std::string& what, const std::set<std::string>& mayBe) {
    SCOPED_TRACE(what + ", sprite set " + std::to_string(pos));
    ASSERT_GE(pos, 0);
    ASSERT_LT(static_cast<std::size_t>(pos), human.seb.size());
    EXPECT_NE(human.seb[static_cast<std::size_t>(pos)]->GetSprite(0, 0), nullptr) << "no art";
    if (auto it = named.find({"seb", pos}); it != named.end()) {
      EXPECT_TRUE(mayBe.count(it->second)) << it->second;
    }
  };
  auto picture = [&](int32_t pos, const std::string& what, const std::set<std::string>& mayBe) {
    if (pos < 0) return;
    SCOPED_TRACE(what + ", picture " + std::to_string(pos));
    ASSERT_LT(static_cast<std::size_t>(pos), human.img.size());
    const auto size = human.PictureSize(static_cast<std::size_t>(pos));
    EXPECT_GT(size[0] * size[1], 1) << "no art";
    if (auto it = named.find({"pic", pos}); it != named.end()) {
      EXPECT_TRUE(mayBe.count(it->second)) << it->second;
    }
  };
  // Every picture shown in place of a sprite set's own covers its keys.
  auto covers = [&](int32_t seb, int32_t pic, const std::string& what) {
    if (seb < 0 || pic < 0 || static_cast<std::size_t>(seb) >= human.seb.size()) return;
    Seb& s = *human.seb[static_cast<std::size_t>(seb)];
    const auto size = human.PictureSize(static_cast<std::size_t>(pic));
    for (int32_t f = 0; f < s.GetMaxFrame(); ++f) {
      for (int32_t l = 0; l < s.GetLayersNum(); ++l) {
        const int32_t* k = s.GetSprite(f, l);
        if (!k || k[Seb::SP_TEX_ID] < 0) continue;
        EXPECT_LE(k[Seb::SP_U] + k[Seb::SP_W], size[0]) << what << " on sprite set " << seb;
        EXPECT_LE(k[Seb::SP_V] + k[Seb::SP_H], size[1]) << what << " on sprite set " << seb;
      }
    }
  };

  // Motions: the code's names for motion sprite sets belong to the motion they name.
  const std::map<int32_t, std::string> motionNames = {{MotionData::ID::WAIT, "MT_WAIT_FRONT"},
                                                      {MotionData::ID::WAIT_BRING, "MT_BRING_FRONT"},
                                                      {MotionData::ID::HAPPY, "MT_HAPPY"}};
  std::map<int32_t, int32_t> owner;  // sprite set -> motion
  for (const auto& m : Data::GetInstance().motionData()) {
    if (!m) continue;
    const std::string what = "motion " + std::to_string(m->id_);
    std::set<std::string> mayBe;
    if (auto it = motionNames.find(m->id_); it != motionNames.end()) mayBe.insert(it->second);
    for (int32_t base : {m->childSeb_, m->adultSeb_, m->agedSeb_}) {
      if (base < 0) continue;
      for (int32_t dir = 0; dir < (m->dir_ == 1 ? 4 : 2); ++dir) {
        // Only the front set carries the code's name; the other directions follow it unnamed.
        spriteSet(base + dir, what, dir == 0 ? mayBe : std::set<std::string>{});
        auto [it, fresh] = owner.emplace(base + dir, m->id_);
        EXPECT_TRUE(fresh || it->second == m->id_)
            << what << " shares sprite set " << base + dir << " with motion " << it->second;
        for (int32_t p : m->manImgIdList_) covers(base + dir, p, what);
      }
    }
    for (const auto* list : {&m->manImgIdList_, &m->womanImgIdList_}) {
      for (int32_t i = 0; i < list->Length(); ++i) {
        picture((*list)[i], what, i == 0 ? std::set<std::string>{"SHADOW"} : std::set<std::string>{});
      }
    }
  }
  for (const auto& [id, name] : motionNames) {
    int32_t pos = -1;
    for (const auto& [where, n] : named) {
      if (where.first == "seb" && n == name) pos = where.second;
    }
    EXPECT_EQ(MotionData::GetData(id).adultSeb_, pos) << name << " is its motion's adult sprite set";
  }
  // Residents' and tourists' part pictures are their own.
  for (const auto& c : Data::GetInstance().citizenData()) {
    if (!c) continue;
    const std::string what = "citizen " + std::to_string(c->id_);
    for (const auto* list : {&c->childImgId_, &c->adultImgId_, &c->agedImgId_}) {
      for (int32_t i = 0; i < list->Length(); ++i) {
        picture((*list)[i], what, {});
        covers(MotionData::GetData(MotionData::ID::WAIT).adultSeb_, (*list)[i], what);
      }
    }
  }
  // Pets and vehicles show their picture on the code's pet and vehicle sprite sets.
  for (const auto& p : Data::GetInstance().productData()) {
    if (!p) continue;
    const std::string what = "product " + std::to_string(p->id_);
    if (p->type_ == ProductData::TYPE::PET) {
      spriteSet(p->sebId1_, what, {"MT_PET_WAIT_FRONT", "MT_PET_WALK_FRONT", "MT_PET_SLEEP"});
      picture(p->imgId_, what, {});
      for (int32_t s : {24, 28, 32}) {
        for (int32_t dir = 0; dir < 4; ++dir) covers(s + dir, p->imgId_, what);
      }
    } else if (p->type_ == ProductData::TYPE::VEHICLE) {
      spriteSet(p->sebId1_, what, {"MT_VH_FRONT", "MT_VH_SHIP_FRONT"});
      picture(p->imgId_, what, {});
      for (int32_t dir = 0; dir < 4; ++dir) covers(p->sebId1_ + dir, p->imgId_, what);
    } else {
      // The letter shows the posted letter the residents carry.
      picture(p->imgId_, what, {"PRODUCT_00", "PRODUCT_01", "ITEM_POST_0"});
    }
  }
}

// No two records of different things share one picture: neither the same
// picture of a pack nor two pictures drawn alike. A record may use several
// pictures (its seasons, its turned view, its night); the allowed exceptions
// are the few records that are views of one thing.
TEST_F(GamePacksTest, NoTwoRecordsOfDifferentThingsShareOnePicture) {
  using namespace ardel::game;
  std::vector<uint8_t> xls = ReadFile(ARDEL_GAME_XLS);
  ASSERT_FALSE(xls.empty());
  int32_t progress = 0;
  Data::GetInstance().Load(Bytes(xls), progress);
  Data::GetInstance().InitAllData();
  struct Allowed {
    const char* pack;
    int32_t a, b;
    const char* why;
  };
  // Pairs of records (by their ids) allowed to share: none in our data set
  // today; a record that is another's view of one thing goes here.
  const std::vector<Allowed> allowed = {};
  auto isAllowed = [&](const std::string& pack, int32_t a, int32_t b) {
    for (const Allowed& x : allowed) {
      if (pack == x.pack && ((a == x.a && b == x.b) || (a == x.b && b == x.a))) return true;
    }
    return false;
  };
  // pack -> (picture -> the first record naming it), and the same by the
  // picture's drawn bytes.
  auto check = [&](const std::string& pack, const std::string& table,
                   const std::vector<std::pair<int32_t, std::set<int32_t>>>& records) {
    BytesPack& p = Pack(pack);
    std::map<int32_t, int32_t> byPicture;
    std::map<std::vector<uint8_t>, std::pair<int32_t, int32_t>> byLook;  // bytes -> (record, picture)
    for (const auto& [record, pictures] : records) {
      for (int32_t pic : pictures) {
        if (pic < 0) continue;
        ASSERT_LT(static_cast<std::size_t>(pic), p.img.size()) << table << " " << record;
        auto [it, fresh] = byPicture.emplace(pic, record);
        EXPECT_TRUE(fresh || it->second == record || isAllowed(pack, it->second, record))
            << table << " records " << it->second << " and " << record << " share picture " << pic << " of the " << pack
            << " pack";
        const std::vector<uint8_t> bytes = Unbytes(p.PictureBytes(static_cast<std::size_t>(pic)));
        auto [look, newLook] = byLook.emplace(bytes, std::make_pair(record, pic));
        EXPECT_TRUE(newLook || look->second.first == record || isAllowed(pack, look->second.first, record))
            << table << " records " << look->second.first << " and " << record << " show the same drawing (pictures "
            << look->second.second << " and " << pic << " of the " << pack << " pack)";
      }
    }
  };
  std::vector<std::pair<int32_t, std::set<int32_t>>> chips;
  for (const auto& c : Data::GetInstance().chipModelData()) {
    if (!c) continue;
    std::set<int32_t> pics;
    for (const auto* list : {&c->img_, &c->rotateImg_}) {
      if (*list != nullptr) pics.insert(list->begin(), list->end());
    }
    pics.insert(c->nightImg_);
    pics.insert(c->nightRotateImg_);
    pics.erase(-1);
    chips.emplace_back(c->id_, pics);
  }
  check("chips", "ChipModel", chips);
  // Residents and tourists: each kind's own parts at every age.
  std::vector<std::pair<int32_t, std::set<int32_t>>> people;
  for (const auto& c : Data::GetInstance().citizenData()) {
    if (!c) continue;
    std::set<int32_t> pics;
    for (const auto* list : {&c->childImgId_, &c->adultImgId_, &c->agedImgId_}) {
      if (*list != nullptr) pics.insert(list->begin(), list->end());
    }
    pics.erase(-1);
    people.emplace_back(c->id_, pics);
  }
  check("human", "Citizen", people);
  // Named characters (the secretary, the pumpkin, the owners): each its own
  // portrait, drawn.
  std::vector<std::pair<int32_t, std::set<int32_t>>> characters;
  for (const auto& c : Data::GetInstance().characterData()) {
    if (!c) continue;
    characters.emplace_back(c->id_, std::set<int32_t>{c->imgId_});
    const auto size = Pack("game").PictureSize(static_cast<std::size_t>(c->imgId_));
    EXPECT_GT(size[0] * size[1], 1) << "character " << c->id_ << "'s portrait " << c->imgId_ << " is not drawn";
  }
  check("game", "Character", characters);
  // Missions: each row shows a thing of its own, its building or else its
  // person (a character or a resident kind), and no two missions the same.
  std::map<std::pair<std::string, int32_t>, int32_t> shown;  // (kind, record) -> mission
  for (const auto& m : Data::GetInstance().missionData()) {
    if (!m) continue;
    std::pair<std::string, int32_t> what;
    if (m->chipModelId_ >= 0) {
      ASSERT_NE(ChipModelData::FindData(m->chipModelId_), nullptr) << "mission " << m->id_;
      what = {"building", m->chipModelId_};
    } else if (m->humanType_ == MissionData::HUMAN_TYPE::CHARACTER) {
      ASSERT_NE(Data::GetInstance().characterData().Find(m->humanDataId_), nullptr) << "mission " << m->id_;
      what = {"character", m->humanDataId_};
    } else if (m->humanType_ == MissionData::HUMAN_TYPE::CITIZEN) {
      ASSERT_NE(Data::GetInstance().citizenData().Find(m->humanDataId_), nullptr) << "mission " << m->id_;
      what = {"resident kind", m->humanDataId_};
    } else {
      ADD_FAILURE() << "mission " << m->id_ << " shows nothing";
      continue;
    }
    auto [it, fresh] = shown.emplace(what, m->id_);
    EXPECT_TRUE(fresh) << "missions " << it->second << " and " << m->id_ << " both show " << what.first << " "
                       << what.second;
  }
  EXPECT_EQ(shown.size(), 24u);
  // Pets and vehicles: each its own sheet; foods and goods each their own
  // picture, drawn.
  std::vector<std::pair<int32_t, std::set<int32_t>>> products;
  for (const auto& p : Data::GetInstance().productData()) {
    if (!p) continue;
    products.emplace_back(p->id_, std::set<int32_t>{p->imgId_});
    const auto size = Pack("human").PictureSize(static_cast<std::size_t>(p->imgId_));
    EXPECT_GT(size[0] * size[1], 1) << "product " << p->id_ << "'s picture " << p->imgId_ << " is not drawn";
  }
  EXPECT_GE(products.size(), 60u);
  check("human", "Product", products);
  // Items: each its own icon frame.
  std::map<int32_t, int32_t> icons;
  for (const auto& item : Data::GetInstance().itemData()) {
    if (!item) continue;
    auto [it, fresh] = icons.emplace(item->icon_, item->id_);
    EXPECT_TRUE(fresh) << "items " << it->second << " and " << item->id_ << " share icon " << item->icon_;
  }
}

}  // namespace

namespace {

// The graph's finger in the form-editor pack, at a place of its own (not
// the balloons' tails): a hand pointing down, its fist wide across the top
// of the picture and one narrow finger below it, whose tip is the lowest
// ink, at the middle of the bottom.
TEST_F(GamePacksTest, TheGraphsFingerIsAHandPointingDownAtAPlaceOfItsOwn) {
  using ardel::RuDoviRediro::GraphManager;
  using ardel::RuDoviRediro::MyBalloon;
  ASSERT_NE(GraphManager::IMG_FINGER_DOWN, MyBalloon::IMG_NINE_SLICE) << "the balloons' tails are no finger";
  const Canvas finger = Pack("formEditor").Picture(GraphManager::IMG_FINGER_DOWN);
  const int32_t w = finger.Width(), h = finger.Height();
  ASSERT_GE(h, 16);
  ASSERT_GE(w, 12);
  // The inked columns of a row (alpha over half), and the ink and the skin
  // in all.
  int32_t ink = 0, skin = 0;
  auto span = [&](int32_t y) {
    int32_t left = w, right = -1;
    for (int32_t x = 0; x < w; ++x) {
      const ardel::tools::art::Argb p = finger.Pixel(x, y);
      if ((p >> 24) < 128) continue;
      left = std::min(left, x), right = std::max(right, x);
      ++ink;
      const int32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      skin += r > 200 && g > 160 && b > 120 && r > b + 40 ? 1 : 0;
    }
    return std::pair{left, right};
  };
  int32_t fist = 0, widestFinger = 0, lowest = -1;
  std::pair<int32_t, int32_t> tip{w, -1};
  for (int32_t y = 0; y < h; ++y) {
    const auto [left, right] = span(y);
    if (right < 0) continue;
    const int32_t across = right - left + 1;
    if (y < h / 3) fist = std::max(fist, across);
    if (y >= h * 2 / 3) widestFinger = std::max(widestFinger, across);
    lowest = y, tip = {left, right};
  }
  EXPECT_GE(fist, w * 2 / 3) << "the fist";
  EXPECT_LE(widestFinger, w / 3 + 1) << "one finger below it";
  EXPECT_GE(lowest, h - 2) << "the finger reaches the bottom";
  EXPECT_NEAR((tip.first + tip.second) / 2.0, w / 2.0, 2.0) << "its tip at the middle";
  EXPECT_GT(skin, ink / 2) << "a hand's skin";
}

}  // namespace

namespace {

// The pixels a sprite key shows, row by row.
std::vector<uint32_t> KeyPixels(BytesPack& pack, const int32_t* k) {
  const Canvas sheet = pack.Picture(static_cast<std::size_t>(k[Seb::SP_TEX_ID]));
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < k[Seb::SP_H]; ++y) {
    for (int32_t x = 0; x < k[Seb::SP_W]; ++x) out.push_back(sheet.Pixel(k[Seb::SP_U] + x, k[Seb::SP_V] + y));
  }
  return out;
}

// The achievements' trophies: an open category's (frame 0) is a grey cup,
// a complete one's (frame 1) the gold cup; and the town hall's tabs each
// show an icon of their own (frame = tab).
TEST_F(GamePacksTest, TrophiesLightWhenCompleteAndEachMissionTabHasItsOwnIcon) {
  BytesPack& game = Pack("game");
  Seb& trophy = *game.seb[36];
  ASSERT_EQ(trophy.GetMaxFrame(), 2);
  auto gold = [](const std::vector<uint32_t>& px) {
    int32_t n = 0;
    for (uint32_t p : px) {
      const int32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      n += a > 128 && r > 200 && g > 140 && b < 100 ? 1 : 0;
    }
    return n;
  };
  auto ink = [](const std::vector<uint32_t>& px) {
    int32_t n = 0;
    for (uint32_t p : px) n += (p >> 24) > 128 ? 1 : 0;
    return n;
  };
  // (A key points into the set's one buffer: read each before the next.)
  const int32_t* key = trophy.GetSprite(0, 0);
  ASSERT_NE(key, nullptr);
  const auto openPx = KeyPixels(game, key);
  const std::array<int32_t, 2> openAt = {key[Seb::SP_TRANS_X], key[Seb::SP_TRANS_Y]};
  key = trophy.GetSprite(1, 0);
  ASSERT_NE(key, nullptr);
  const auto donePx = KeyPixels(game, key);
  const std::array<int32_t, 2> doneAt = {key[Seb::SP_TRANS_X], key[Seb::SP_TRANS_Y]};
  EXPECT_GT(ink(openPx), 150) << "an open category's trophy is drawn";
  EXPECT_EQ(gold(openPx), 0) << "an open category's trophy is grey";
  EXPECT_GT(gold(donePx), 150) << "a complete category's trophy is gold";
  // Both stand on one point.
  EXPECT_EQ(openAt, doneAt);

  Seb& tabs = *game.seb[58];
  ASSERT_EQ(tabs.GetMaxFrame(), 4);
  std::set<std::vector<uint32_t>> looks;
  for (int32_t f = 0; f < 4; ++f) {
    const int32_t* k = tabs.GetSprite(f, 0);
    ASSERT_NE(k, nullptr) << "tab " << f;
    const auto px = KeyPixels(game, k);
    EXPECT_GT(ink(px), 60) << "tab " << f << "'s icon is drawn";
    EXPECT_TRUE(looks.insert(px).second) << "tab " << f << " shows another tab's icon";
  }
}

}  // namespace
