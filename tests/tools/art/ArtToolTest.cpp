// The art tool: descriptions checked line by line, pictures drawn as their
// kind (ground, buildings by day and night, people), the pack folder filled
// with blanks up to its size, the position check naming what is missing,
// blank or short, and the atlas hint text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "tools/art/ArtScript.h"
#include "tools/art/Positions.h"

using namespace ardel::tools::art;

namespace {

std::filesystem::path TempFolder(const std::string& name) {
  const std::filesystem::path p = std::filesystem::path(::testing::TempDir()) / ("art_" + name);
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

ArtPack Read(const std::string& text) {
  std::istringstream in(text);
  return ReadArt(in, "desc", ".");
}

TEST(ArtToolTest, MalformedLinesNameTheirLine) {
  const char* bad[] = {
      "pic 0 4 4\n",                                           // no pack line first
      "pack p 2 2\npic 0 0 4\n",                               // empty picture
      "pack p 2 2\npic 0 4 4\npic 0 4 4\n",                    // a position twice
      "pack p 2 2\nbox 0 0 1 1 ff000000\n",                    // a shape outside a picture
      "pack p 2 2\npic 0 4 4\nbox 0 0 1 1 red\n",              // a colour
      "pack p 2 2\npic 0 4 4\ntile 0 0 0 lava\n",              // an unknown ground
      "pack p 2 2\npic 0 4 4\nicon 0 0 4 unicorn ff000000\n",  // an unknown icon
      "pack p 2 2\npic 0 4 4\nbuilding 0 0 0 10 ff000000 ff000000 castle\n",
      "pack p 2 2\nsprite 0 1 bottom\n",                    // a sprite of an undescribed picture
      "pack p 2 2\npic 0 4 4\nsprite 0 0 middle\n",         // an anchor
      "pack p 2 2\nseb 0 2\nlayer\nkey 2 0 0 0 1 1 0 0\n",  // a frame outside the set
      "pack p 2 2\nmotion 0 2 0,9\n",                       // a pose beyond the sheet
      "pack p 2 2\npic 0 4 4\nsvg 0 0 4 4 ../x.svg\n",      // a file outside the folder
      "pack p 2 2\natlas 0 100 64 0 0\n",                   // an atlas not a power of two
      "pack p 2 2\nfrobnicate\n",
      "pack p 2 2\npic 0 288 216\nperson 0 0 head 1 0 fff2c9a0 ff3a2818 ff3c78c8 ff404858 hat\n",    // a look
      "pack p 2 2\npic 0 288 216\nperson 0 0 head 1 0 fff2c9a0 ff3a2818 ff3c78c8 ff404858 hair4\n",  // a man's cut
  };
  for (const char* text : bad) {
    try {
      Read(text);
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("desc:", 0), 0u) << e.what();
    }
  }
  // Positions beyond the pack's size are refused too.
  EXPECT_THROW(Read("pack p 1 1\npic 3 4 4\n"), std::runtime_error);
}

TEST(ArtToolTest, GroundAndBuildingsLookLikeWhatTheyAre) {
  ArtPack pack = Read(
      "pack p 4 0\n"
      "pic 0 240 72\ntiles 0 0 grass\n"
      "pic 1 48 76\nbuilding 0 0 0 30 fffff4dc ff3a8a5a cafe\n"
      "pic 2 48 76\nbuilding 0 0 0 30 fffff4dc ff3a8a5a cafe night\n"
      "pic 3 288 180\nperson 0 0 whole 1 0 fff2c9a0 ff3a2818 ff3c78c8 ff404858\n");
  const Canvas& ground = *pack.pictures.at(0).canvas;
  // Height 0: a green diamond with nothing outside it; height 4: earth 48 px below its top.
  const uint32_t top = ground.Pixel(24, 48 + 12);
  EXPECT_GT((top >> 8) & 0xFF, (top >> 16) & 0xFF);
  EXPECT_EQ(ground.Pixel(1, 49), 0u);
  const uint32_t side = ground.Pixel(4 * 48 + 12, 24 + 30);
  EXPECT_GT((side >> 16) & 0xFF, (side >> 8) & 0xFF) << std::hex << side;
  // At night some windows are lit (yellow) that are glass-blue by day.
  int32_t lit = 0;
  const Canvas& day = *pack.pictures.at(1).canvas;
  const Canvas& night = *pack.pictures.at(2).canvas;
  for (int32_t y = 0; y < 76; ++y) {
    for (int32_t x = 0; x < 48; ++x) {
      const uint32_t d = day.Pixel(x, y), n = night.Pixel(x, y);
      if ((d & 0xFF) > 0xC0 && ((n >> 16) & 0xFF) > 0xF0 && (n & 0xFF) < 0x90) ++lit;
    }
  }
  EXPECT_GT(lit, 10);
  // A person stands in every cell of the sheet: something drawn above the feet of each.
  const Canvas& person = *pack.pictures.at(3).canvas;
  for (int32_t dir = 0; dir < 4; ++dir) {
    for (int32_t pose = 0; pose < 6; ++pose) {
      bool drawn = false;
      for (int32_t y = 0; y < kPersonH && !drawn; ++y)
        drawn = person.Pixel(pose * kPersonW + 18, dir * kPersonH + y) != 0;
      EXPECT_TRUE(drawn) << dir << "/" << pose;
    }
  }
}

namespace {
// The standing front cell of picture `i`'s person sheet, pixel by pixel.
std::vector<uint32_t> StandingFrontCell(const ArtPack& pack, size_t i) {
  std::vector<uint32_t> px;
  const Canvas& c = *pack.pictures.at(static_cast<int32_t>(i)).canvas;
  for (int32_t y = 0; y < kPersonH; ++y)
    for (int32_t x = 0; x < kPersonW; ++x) px.push_back(c.Pixel(4 * kPersonW + x, y));
  return px;
}
}  // namespace

// The same person with another cut of hair, glasses, another face, a beard
// or a hat is another drawing: the kinds of residents differ at a glance.
TEST(ArtToolTest, HairCutsGlassesFacesAndHatsChangeAPersonsHead) {
  const std::string colours = " fff2c9a0 ff3a2818 ff3c78c8 ff404858";
  const std::vector<std::pair<int32_t, std::string>> looks = {
      {0, ""},       {0, " hair1"},    {0, " hair2"}, {0, " hair3"},         {0, " glasses"}, {0, " face1"},
      {0, " face2"}, {0, " face3"},    {0, " beard"}, {0, " cap"},           {1, ""},         {1, " hair1"},
      {1, " hair2"}, {1, " hair3"},    {1, " hair4"}, {1, " glasses hair2"}, {1, " face1"},   {1, " face2"},
      {1, " face3"}, {1, " strawhat"},
  };
  std::string text = "pack p " + std::to_string(looks.size()) + " 0\n";
  for (size_t i = 0; i < looks.size(); ++i) {
    text += "pic " + std::to_string(i) + " 288 216\nperson 0 0 head 1 " + std::to_string(looks[i].first) + colours +
            looks[i].second + "\n";
  }
  ArtPack pack = Read(text);
  const auto cell = [&pack](size_t i) { return StandingFrontCell(pack, i); };
  for (size_t a = 0; a < looks.size(); ++a)
    for (size_t b = a + 1; b < looks.size(); ++b)
      if (looks[a].first == looks[b].first) {
        EXPECT_NE(cell(a), cell(b)) << looks[a].second << " /" << looks[b].second;
      }
}

// Each cut of clothes is another body at every age, for men and women; a
// beard is a man's, and an unknown word is refused.
TEST(ArtToolTest, EachCutOfClothesIsAnotherBody) {
  const std::string colours = " fff2c9a0 ff3a2818 ff3c78c8 ff404858";
  const std::vector<std::string> cuts = {"", " suit", " dress", " shorts", " stripes", " overalls"};
  for (int32_t age = 0; age < 3; ++age) {
    for (int32_t gender = 0; gender < 2; ++gender) {
      std::string text = "pack p " + std::to_string(cuts.size()) + " 0\n";
      for (size_t i = 0; i < cuts.size(); ++i) {
        text += "pic " + std::to_string(i) + " 288 180\nperson 0 0 body " + std::to_string(age) + " " +
                std::to_string(gender) + colours + cuts[i] + "\n";
      }
      ArtPack pack = Read(text);
      const auto cell = [&pack](size_t i) { return StandingFrontCell(pack, i); };
      for (size_t a = 0; a < cuts.size(); ++a)
        for (size_t b = a + 1; b < cuts.size(); ++b) {
          EXPECT_NE(cell(a), cell(b)) << "age " << age << " gender " << gender << ":" << cuts[a] << " /" << cuts[b];
        }
    }
  }
  EXPECT_THROW(Read("pack p 1 0\npic 0 288 216\nperson 0 0 head 1 1" + colours + " beard\n"), std::runtime_error);
  EXPECT_THROW(Read("pack p 1 0\npic 0 288 216\nperson 0 0 head 1 0" + colours + " face4\n"), std::runtime_error);
  EXPECT_THROW(Read("pack p 1 0\npic 0 288 216\nperson 0 0 head 1 0" + colours + " tophat\n"), std::runtime_error);
}

// A body or arm sheet with room for a second grid under it keeps its tint
// plane there: the top's pixels in the neutral grey, the skin, the shirt,
// the tie and the trousers clear; the sheet above it is the one a sheet
// without room shows.
TEST(ArtToolTest, ABodySheetWithRoomUnderItKeepsItsTopInATintPlane) {
  const Argb skin = 0xFFF2C9A0, top = 0xFF3C78C8, bottom = 0xFF404858;
  const std::string colours = " fff2c9a0 ff3a2818 ff3c78c8 ff404858";
  for (const std::string part : {"body", "arm"}) {
    for (const std::string cut : {"", " suit", " dress", " stripes", " shorts"}) {
      const std::string person = "person 0 0 " + part + " 1 " + (cut == " dress" ? "1" : "0") + colours + cut + "\n";
      ArtPack pack = Read("pack p 2 0\npic 0 288 180\n" + person + "pic 1 288 360\n" + person);
      const Canvas &plain = *pack.pictures.at(0).canvas, &planed = *pack.pictures.at(1).canvas;
      int32_t tops = 0, others = 0;
      for (int32_t y = 0; y < 4 * kPersonH; ++y) {
        for (int32_t x = 0; x < kPoses * kPersonW; ++x) {
          const Argb shown = plain.Pixel(x, y), plane = planed.Pixel(x, y + 4 * kPersonH);
          ASSERT_EQ(planed.Pixel(x, y), shown) << part << cut << " at " << x << ", " << y;
          if (shown == top) {
            ++tops;
            // (the turned poses round a shade off)
            const auto near = [&](int sh) {
              return std::abs(int((plane >> sh) & 0xFF) - int((kTintNeutral >> sh) & 0xFF)) <= 2;
            };
            EXPECT_TRUE(plane >> 24 == 0xFF && near(16) && near(8) && near(0))
                << part << cut << " at " << x << ", " << y << ": " << std::hex << plane;
          } else if (shown == skin || shown == bottom || shown == 0xFFF8F8F8 || shown == 0xFFC8303A) {
            ++others;
            EXPECT_EQ(plane >> 24, 0u) << part << cut << " at " << x << ", " << y;
          }
        }
      }
      EXPECT_GT(tops, 100) << part << cut;
      EXPECT_GT(others, 40) << part << cut;
    }
  }
}

// A head sheet with room for a second one under it and its icon row keeps
// its hair (brows and beard too) in a tint plane there, in the light grey,
// whatever the age; the face, skin and eyes stay clear, and the sheet
// itself is the same as without the plane.
TEST(ArtToolTest, AHeadSheetWithRoomUnderItKeepsItsHairInATintPlane) {
  constexpr int32_t kSheet = 4 * kPersonH + kPersonW;
  const auto person = [](const std::string& look, const std::string& hair) {
    return "person 0 0 head " + look.substr(0, 4) + "fff2c9a0 " + hair + " ff3c78c8 ff404858" + look.substr(4) + "\n";
  };
  for (const std::string look : {"1 0 ", "1 0  hair2 beard", "1 1  hair4", "0 1  hair3", "2 0  beard face3",
                                 "2 1  hair1", "0 0  hair1 glasses"}) {
    ArtPack pack = Read("pack p 3 0\npic 0 288 216\n" + person(look, "ff3a2818") + "pic 1 288 432\n" +
                        person(look, "ff3a2818") + "pic 2 288 216\n" + person(look, "ffc08040"));
    const Canvas &plain = *pack.pictures.at(0).canvas, &planed = *pack.pictures.at(1).canvas,
                 &other = *pack.pictures.at(2).canvas;
    // (hair pixels in the plane's light grey; in the head icon's row)
    int32_t hairs = 0, planedHairs = 0, icons = 0, others = 0;
    for (int32_t y = 0; y < kSheet; ++y) {
      for (int32_t x = 0; x < kPoses * kPersonW; ++x) {
        const Argb shown = plain.Pixel(x, y), plane = planed.Pixel(x, y + kSheet);
        ASSERT_EQ(planed.Pixel(x, y), shown) << look << " at " << x << ", " << y;
        if (shown >> 24 != 0xFF) continue;
        if (shown == other.Pixel(x, y)) {
          // Not the hair's: the skin, the eyes, the mouth, a cap.
          ++others;
          EXPECT_EQ(plane >> 24, 0u) << look << " at " << x << ", " << y;
        } else {
          ++hairs;
          const auto near = [&](int sh) {
            return std::abs(int((plane >> sh) & 0xFF) - int((kTintNeutral >> sh) & 0xFF)) <= 2;
          };
          if (plane >> 24 == 0xFF && near(16) && near(8) && near(0)) {
            ++planedHairs;
            icons += y >= 4 * kPersonH;
          }
        }
      }
    }
    EXPECT_GT(hairs, 300) << look;
    EXPECT_GT(planedHairs, hairs * 3 / 4) << look;
    EXPECT_GT(icons, 5) << look;
    EXPECT_GT(others, 300) << look;
  }
}

// A cap stays the colour of the trousers whatever the top: two heads of
// tops far apart are the same picture, the cap's pixels in the bottom's
// colour or its shades (the game recolours a resident's top, never its
// trousers, and a head's plane only its hair).
TEST(ArtToolTest, ACapIsDrawnInTheTrousersColourWhateverTheTop) {
  const auto head = [](const std::string& top) {
    return "person 0 0 head 1 0 fff2c9a0 ff3a2818 " + top + " ffc8b080 shorts cap face2\n";
  };
  ArtPack pack = Read("pack p 2 0\npic 0 288 216\n" + head("ff3c78c8") + "pic 1 288 216\n" + head("ffe04030"));
  const Canvas &blue = *pack.pictures.at(0).canvas, &red = *pack.pictures.at(1).canvas;
  constexpr int32_t kSheet = 4 * kPersonH + kPersonW;
  int32_t differ = 0, khaki = 0;
  for (int32_t y = 0; y < kSheet; ++y) {
    for (int32_t x = 0; x < kPoses * kPersonW; ++x) {
      const Argb a = blue.Pixel(x, y);
      differ += a != red.Pixel(x, y);
      const auto near = [&](int sh) { return std::abs(int((a >> sh) & 0xFF) - int((0xFFC8B080u >> sh) & 0xFF)) <= 4; };
      khaki += a >> 24 == 0xFF && near(16) && near(8) && near(0);
    }
  }
  EXPECT_EQ(differ, 0) << "the head changed with the top";
  EXPECT_GT(khaki, 200) << "the cap in the trousers' colour";
}

// A capped head sheet with room for a third one keeps its cap in a plane
// under the hair's: the pixels a cap of another trousers' colour changes,
// in the light grey or its shades, and nothing else; the sheet and the hair's plane are
// those of the head without that room.
TEST(ArtToolTest, ACappedHeadWithRoomKeepsItsCapInAThirdPlane) {
  constexpr int32_t kSheet = 4 * kPersonH + kPersonW;
  const auto head = [](const std::string& bottom) {
    return "person 0 0 head 1 0 fff2c9a0 ff3a2818 ff3c78c8 " + bottom + " shorts cap face2\n";
  };
  ArtPack pack = Read("pack p 3 0\npic 0 288 432\n" + head("ffc8b080") + "pic 1 288 648\n" + head("ffc8b080") +
                      "pic 2 288 216\n" + head("ff3a8ac0"));
  const Canvas &two = *pack.pictures.at(0).canvas, &three = *pack.pictures.at(1).canvas,
               &blue = *pack.pictures.at(2).canvas;
  int32_t caps = 0, planedCaps = 0;
  for (int32_t y = 0; y < kSheet; ++y) {
    for (int32_t x = 0; x < kPoses * kPersonW; ++x) {
      ASSERT_EQ(three.Pixel(x, y), two.Pixel(x, y)) << "the sheet at " << x << ", " << y;
      ASSERT_EQ(three.Pixel(x, y + kSheet), two.Pixel(x, y + kSheet)) << "the hair's plane at " << x << ", " << y;
      const Argb shown = two.Pixel(x, y), plane = three.Pixel(x, y + 2 * kSheet);
      if (shown >> 24 != 0xFF) continue;
      if (shown == blue.Pixel(x, y)) {
        EXPECT_EQ(plane >> 24, 0u) << "not the cap's, at " << x << ", " << y;
        continue;
      }
      ++caps;
      // In the light grey or, for the peak and the button, a grey shade of it.
      const int r = (plane >> 16) & 0xFF, g = (plane >> 8) & 0xFF, b = plane & 0xFF;
      planedCaps += plane >> 24 >= 0x80 && std::abs(r - g) <= 2 && std::abs(g - b) <= 2 && r >= 0x60;
    }
  }
  EXPECT_GT(caps, 200);
  EXPECT_GT(planedCaps, caps * 3 / 4);
}

// A body sheet three times as high keeps, under its sheet and its top's
// plane (as a sheet twice as high has them), its trousers' plane: where a
// body in other trousers differs plainly, the plane holds the light grey (or
// a grey shade of it), where it is the same nothing (or a faint edge).
// Shorts, a skirt and an overall's bib are the trousers' too; a dress has
// none.
TEST(ArtToolTest, ABodyWithRoomKeepsItsTrousersInAThirdPlane) {
  constexpr int32_t kSheet = 4 * kPersonH;
  struct Case {
    std::string gender, words;  // the look's gender and clothes
    bool trousers;
  } cases[] = {{"0", "", true}, {"0", "shorts", true}, {"1", "", true}, {"0", "overalls", true}, {"1", "dress", false}};
  for (const Case& c : cases) {
    const std::string look = c.gender + " " + c.words;
    const auto line = [&](const std::string& bottom) {
      return "person 0 0 body 1 " + c.gender + " fff2c9a0 ff3a2818 fff0f0f0 " + bottom + " " + c.words + "\n";
    };
    ArtPack pack = Read("pack p 3 0\npic 0 288 360\n" + line("ff3a8ac0") + "pic 1 288 540\n" + line("ff3a8ac0") +
                        "pic 2 288 180\n" + line("ff8a5a3a"));
    const Canvas &two = *pack.pictures.at(0).canvas, &three = *pack.pictures.at(1).canvas,
                 &other = *pack.pictures.at(2).canvas;
    int32_t trousers = 0, planed = 0;
    for (int32_t y = 0; y < kSheet; ++y) {
      for (int32_t x = 0; x < kPoses * kPersonW; ++x) {
        ASSERT_EQ(three.Pixel(x, y), two.Pixel(x, y)) << look << ": the sheet at " << x << ", " << y;
        ASSERT_EQ(three.Pixel(x, y + kSheet), two.Pixel(x, y + kSheet)) << look << ": the top's plane";
        const Argb shown = two.Pixel(x, y), plane = three.Pixel(x, y + 2 * kSheet), in = other.Pixel(x, y);
        if (shown == in) {
          EXPECT_LT(plane >> 24, 0x20u) << look << ": not the trousers', at " << x << ", " << y;
          continue;
        }
        // The trousers themselves, not an edge they share with the legs.
        if (shown >> 24 != 0xFF || in >> 24 != 0xFF || std::abs(int(shown & 0xFF) - int(in & 0xFF)) < 64) continue;
        ++trousers;
        const int r = (plane >> 16) & 0xFF, g = (plane >> 8) & 0xFF, b = plane & 0xFF;
        planed += plane >> 24 >= 0x80 && std::abs(r - g) <= 2 && std::abs(g - b) <= 2 && r >= 0x60;
      }
    }
    if (!c.trousers) {
      EXPECT_EQ(trousers, 0) << look;
      continue;
    }
    EXPECT_GT(trousers, 300) << look;
    EXPECT_GT(planed, trousers * 3 / 4) << look;
  }
}

// A small person (a character whose balloons stand 26 pixels above its
// feet) stands on the same feet as a full-sized one, its head whole and
// below the balloon's foot.
TEST(ArtToolTest, ASmallPersonStandsOnTheSameFeetWithItsHeadUnderABalloon) {
  ArtPack pack = Read(
      "pack p 2 0\n"
      "pic 0 288 180\nperson 0 0 whole 1 1 fff4d0aa ffc08040 ffe0a030 ff6a5a8a\n"
      "pic 1 288 180\nperson 0 0 whole 1 1 fff4d0aa ffc08040 ffe0a030 ff6a5a8a small\n");
  // The first and last drawn rows of the standing front cell.
  auto rows = [&](int32_t i) {
    const Canvas& c = *pack.pictures.at(i).canvas;
    int32_t top = -1, bottom = -1;
    for (int32_t y = 0; y < kPersonH; ++y)
      for (int32_t x = 0; x < kPersonW; ++x)
        if (c.Pixel(4 * kPersonW + x, y) >> 24 != 0) {
          if (top < 0) top = y;
          bottom = y;
        }
    return std::make_pair(top, bottom);
  };
  const auto [fullTop, fullBottom] = rows(0);
  const auto [smallTop, smallBottom] = rows(1);
  ASSERT_GE(fullTop, 0);
  ASSERT_GE(smallTop, 0);
  EXPECT_LT(fullTop, kPersonFeet - 26) << "a full-sized person's head reaches above a balloon's foot";
  EXPECT_GE(smallTop, kPersonFeet - 26) << "a small one's head stays under it";
  EXPECT_GE(smallBottom, fullBottom - 1) << "on the same feet";
  EXPECT_LE(smallBottom, fullBottom);
  // Its head is drawn: skin in the upper third of the figure.
  const Canvas& c = *pack.pictures.at(1).canvas;
  bool skin = false;
  for (int32_t y = smallTop; y < smallTop + (smallBottom - smallTop) / 3; ++y)
    for (int32_t x = 0; x < kPersonW; ++x) {
      const uint32_t p = c.Pixel(4 * kPersonW + x, y);
      auto near = [&](int32_t shift, int32_t want) {
        return std::abs(static_cast<int32_t>((p >> shift) & 0xFF) - want) <= 6;
      };
      skin = skin || (p >> 24 == 0xFF && near(16, 0xF4) && near(8, 0xD0) && near(0, 0xAA));
    }
  EXPECT_TRUE(skin) << "a face under the hair";
}

// Every road cell draws the one road picture, so its tile is paving up to all
// four edges (no kerb across a join between two road cells).
TEST(ArtToolTest, TheSharedRoadTileIsPavedUpToEveryEdge) {
  ArtPack pack = Read("pack p 1 0\npic 0 240 72\ntiles 0 0 road\n");
  const Canvas& road = *pack.pictures.at(0).canvas;
  // The height-0 diamond's centre is (24, 60); each point lies just inside
  // the middle of one edge, where a kerb would be drawn.
  const int32_t inside[4][2] = {{34, 55}, {34, 65}, {14, 65}, {14, 55}};
  for (const auto& p : inside) {
    const uint32_t c = road.Pixel(p[0], p[1]);
    EXPECT_LT((c >> 16) & 0xFF, 0xB0u) << p[0] << "," << p[1] << " " << std::hex << c;
    EXPECT_EQ(c >> 24, 0xFFu) << p[0] << "," << p[1];
  }
}

// The sea's tiles show no edge of their own, so open water is one surface,
// and the foam along a shore is a narrow line: 3 pixels in from the shore's
// edge the water is blue again.
TEST(ArtToolTest, TheSeaIsOneSurfaceWithANarrowFoamAtTheShore) {
  ArtPack pack = Read("pack p 1 0\npic 0 432 132\nsea 0 0\n");
  const Canvas& sea = *pack.pictures.at(0).canvas;
  const auto blue = [](uint32_t c) { return (c >> 24) == 0xFFu && (c & 0xFF) > ((c >> 16) & 0xFF) + 0x40; };
  // Open water (part 0): just inside the middle of each edge, the water's own blue, as at its centre.
  const uint32_t centre = sea.Pixel(24, 12);
  ASSERT_TRUE(blue(centre)) << std::hex << centre;
  const int32_t inside[4][2] = {{35, 7}, {35, 17}, {13, 17}, {13, 7}};
  for (const auto& p : inside) {
    const uint32_t c = sea.Pixel(p[0], p[1]);
    EXPECT_TRUE(blue(c)) << p[0] << "," << p[1] << " " << std::hex << c;
    EXPECT_LT(std::abs(static_cast<int32_t>(c & 0xFF) - static_cast<int32_t>(centre & 0xFF)), 0x30)
        << p[0] << "," << p[1] << " " << std::hex << c;
  }
  // A shore along the first edge (part 1, from the top corner to the right
  // one): white on the edge, blue 3 pixels in from its middle (along the
  // edge's inward normal, (-1, 2) / sqrt 5), in every phase.
  for (int32_t f = 0; f < 4; ++f) {
    const int32_t y = f * 24;
    EXPECT_GT(sea.Pixel(48 + 36, y + 6) & 0xFF, 0xD0u) << "foam on the edge, phase " << f;
    const uint32_t in = sea.Pixel(48 + 36 - 1, y + 6 + 3);
    EXPECT_TRUE(blue(in)) << "phase " << f << " " << std::hex << in;
    EXPECT_LT((in >> 16) & 0xFF, 0xA0u) << "phase " << f << " " << std::hex << in;
  }
}

TEST(ArtToolTest, FolderFillsBlanksAndMotionsKeyEveryDirection) {
  ArtPack pack = Read(
      "pack p 30 12\n"
      "pic 3 288 180\nperson 0 0 shadow 1 0 fff2c9a0 ff3a2818 ff3c78c8 ff404858\n"
      "pic 23 288 180\nperson 0 0 head 1 0 fff2c9a0 ff3a2818 ff3c78c8 ff404858\n"
      "pic 24 288 180\nperson 0 0 body 1 0 fff2c9a0 ff3a2818 ff3c78c8 ff404858\n"
      "pic 25 288 180\nperson 0 0 arm 1 0 fff2c9a0 ff3a2818 ff3c78c8 ff404858\n"
      "motion 4 4 0,1,2,3 MT_WALK\n"
      "sprite 9 24 bottom\n");
  ASSERT_EQ(pack.sprites.size(), 5u);
  for (int32_t dir = 0; dir < 4; ++dir) {
    const auto& seb = pack.sprites.at(4 + dir).seb;
    ASSERT_EQ(seb.frames, 4);
    ASSERT_EQ(seb.layers.size(), 4u);
    EXPECT_EQ(seb.layers[1].keys[2].tex, 24);
    EXPECT_EQ(seb.layers[1].keys[2].u, 2 * kPersonW);
    EXPECT_EQ(seb.layers[3].keys[0].v, dir * kPersonH);
  }
  const auto folder = TempFolder("fill");
  WriteArtFolder(pack, folder);
  const std::string images = ReadText(folder / "img.inf");
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 29);
  EXPECT_NE(images.find("0\tblank.png"), std::string::npos);
  EXPECT_NE(images.find("23\tp23.png"), std::string::npos);
  const std::string sets = ReadText(folder / "seb.inf");
  EXPECT_NE(sets.find("11\tblank.seb"), std::string::npos);
  EXPECT_NE(sets.find("7\ts7.seb"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder / "blank.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "snd.inf"));
}

TEST(ArtToolTest, PositionCheckNamesWhatIsMissingBlankOrShort) {
  ArtPack pack = Read(
      "pack p 4 3\n"
      "pic 1 8 8\nbox 0 0 8 8 ff102030\n"
      "sprite 0 1 centre\n"
      "cells 2 1 4 4 4 2 topleft\n");
  const auto root = TempFolder("check");
  WriteArtFolder(pack, root / "p");
  const auto list = root / "positions.txt";
  std::ofstream(list) << "size p 4 3\n"
                         "p pic 1 GOOD\n"
                         "p seb 2 FOUR_FRAMES 4\n"
                         "# a comment\n";
  EXPECT_TRUE(CheckPositions(list, root).empty());
  std::ofstream(list) << "size p 5 3\n"
                         "p pic 0 BLANK_ONE\n"
                         "p pic 7 MISSING_ONE\n"
                         "p seb 0 SHORT_ONE 2\n"
                         "p seb 1 BLANK_SET\n";
  const auto failures = CheckPositions(list, root);
  ASSERT_EQ(failures.size(), 5u);
  EXPECT_NE(failures[0].find("fewer than 5 pictures"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("BLANK_ONE holds no authored picture"), std::string::npos) << failures[1];
  EXPECT_NE(failures[2].find("MISSING_ONE is missing"), std::string::npos) << failures[2];
  EXPECT_NE(failures[3].find("SHORT_ONE has 1 frames, needs 2"), std::string::npos) << failures[3];
  EXPECT_NE(failures[4].find("BLANK_SET"), std::string::npos) << failures[4];
}

TEST(ArtToolTest, AtlasHintRaisesTheUsedCorner) {
  ArtPack pack = Read("pack a 0 0\natlas 2 8 8 2 3\nbox 0 0 2 3 ffffffff\n");
  // Columns 0..2 (the corner and its margin) stand at 4, the rest at 0, in
  // the atlas's order: the lowest first, left before right.
  EXPECT_EQ(AtlasHint(pack.atlases.at(2)), "8\n3,0\n4,0\n5,0\n6,0\n7,0\n0,4\n1,4\n2,4\n0");
  const auto folder = TempFolder("atlas");
  WriteArtFolder(pack, folder);
  EXPECT_TRUE(std::filesystem::exists(folder / "ImageAtlas2.png"));
  EXPECT_EQ(ReadText(folder / "ImageAtlas2.txt"), AtlasHint(pack.atlases.at(2)));
  EXPECT_FALSE(std::filesystem::exists(folder / "img.inf"));
}

}  // namespace
