// Residents told apart at a glance, as a player pages through them: the
// kept second road's town of session 20 continued from the title, the roster opened from
// the main menu and its first row's information paged through by the right
// arrow, every resident's figure in the header read from the drawn frame.
// Grown residents of one sex but of different kinds wear other clothes: the
// borders of the figure's parts (the tie and shirt of a suit, the stripes,
// the bib of overalls, a dress or shorts) lie elsewhere, not the same shapes
// in other colours; residents of one kind and age differ by their tops and
// hair. ARDEL_KEEP_CAPTURE=<folder> keeps the pages looked at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/CitizenTables.h"
#include "game/hud/MenuSub.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/people/Friendship.h"
#include "game/screens/residents/SubFormCitizenInfo.h"
#include "game/screens/residents/SubFormCitizenList.h"
#include "game/screens/visitors/SubFormPreCitizenList.h"
#include "game/state/AppData.h"
#include "game/town/GameForm.h"
#include "tests/program/Applicants.h"
#include "tests/program/KeptTown.h"
#include "tests/program/PushedInput.h"
#include "tests/program/TownCells.h"

using namespace ardel::testing::replay;
using namespace ardel::testing::pushed;

namespace resident_looks_road {

using B = RuDoviRediro::MENU_BUTTON_ID;
constexpr int32_t kMenuButton = 0x30000, kRow = 0x20000, kKey = 0x10000;

// The header's figure on the window's cream, in the frame's pixels (the
// 640 x 480 frame of the 320 x 240 game): the head from row 44, the body
// from its shoulders (row 80) to the header's foot; the head alone above the
// collar (row 76).
constexpr int32_t kLeft = 96, kRight = 142, kHead = 44, kNeck = 76, kShoulders = 80, kFoot = 106;

// Where the drawn body's parts meet, whatever their colours: for each pixel
// whether it has the colour of its right and of its lower neighbour. A body
// of one cut in other colours has its borders where the other has them, but
// for a few pixels' rounding.
std::vector<bool> Borders(const stage::ui::RgbaPixels& p) {
  const auto rgb = [&p](int32_t x, int32_t y) {
    const auto* c = p.data.data() + p.Offset(x, y);
    return (uint32_t{c[0]} << 16) | (uint32_t{c[1]} << 8) | c[2];
  };
  std::vector<bool> borders;
  for (int32_t y = kShoulders; y < kFoot; ++y) {
    for (int32_t x = kLeft; x < kRight; ++x) {
      borders.push_back(rgb(x, y) != rgb(x + 1, y));
      borders.push_back(rgb(x, y) != rgb(x, y + 1));
    }
  }
  return borders;
}
int32_t Apart(const std::vector<bool>& a, const std::vector<bool>& b) {
  int32_t n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}
// Another cut moves the borders of some tens of pixels (a suit's tie and
// shirt against a plain shirt's buttons: about 90); the same cut in other
// colours of a dozen or fewer.
constexpr int32_t kAnotherCut = 40, kOneCut = 20;

struct Shown {
  int32_t kind = -1, age = -1, gender = -1;
  // The top and hair the resident's record gives it (CitizenData::TopTint,
  // CitizenData::HairTint).
  int32_t top = 0, hair = 0;
  std::u16string id;
  std::vector<bool> borders;
  stage::ui::RgbaPixels frame;
};

// The pixels of the header figure's body (or, from `top` to `foot`, its
// head) whose colours lie apart in two frames: another colour of top moves
// a few hundred, the same none.
int32_t ColoursApart(const stage::ui::RgbaPixels& a, const stage::ui::RgbaPixels& b, int32_t top = kShoulders,
                     int32_t foot = kFoot) {
  int32_t n = 0;
  for (int32_t y = top; y < foot; ++y) {
    for (int32_t x = kLeft; x < kRight; ++x) {
      const auto* p = a.data.data() + a.Offset(x, y);
      const auto* q = b.data.data() + b.Offset(x, y);
      const bool apart = std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24;
      n += apart ? 1 : 0;
    }
  }
  return n;
}
constexpr int32_t kAnotherTop = 80, kOneTop = 10;
// Another hair moves some tens of the head's pixels, the same none.
constexpr int32_t kAnotherHair = 30;

// Each pair of `shown` drawn alike but for their hair (`alike`): those of
// one hair entry lie fewer than kOneTop pixels apart (`apart`), those of
// others at least kAnotherHair, and the town shows at least one such pair.
template <class Item, class Alike, class Apart>
void ExpectHairTellsApart(const std::vector<Item>& shown, const char* what, Alike alike, Apart apart) {
  int32_t toldApart = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Item &a = shown[i], &b = shown[j];
      if (!alike(a, b)) continue;
      const int32_t n = apart(a, b);
      if (a.hair == b.hair) {
        EXPECT_LT(n, kOneTop) << what << " " << i << " and " << j << " have one hair";
      } else {
        ++toldApart;
        EXPECT_GE(n, kAnotherHair) << what << " " << i << " and " << j << " have hair " << a.hair << " and " << b.hair;
      }
    }
  }
  EXPECT_GE(toldApart, 1) << "the town shows two residents of one kind and age with other hair";
}

class ResidentLooksRoadTest : public PushedInputTest {
 protected:
  // Session 20's town holds the four men of the first kind and the older
  // man found at five residents, all grown: each resident's information
  // page as the roster's first row opens it and the right arrow turns it.
  std::vector<Shown> PageThrough(int32_t& residents, int32_t session = 20) {
    LayStore(KeptSessionStore(session));
    constexpr int32_t kFirstPage = 220, kPageEvery = 30, kMostPages = 12;
    int32_t town = -1;
    std::vector<Shown> shown;
    Player player;
    stage::ui::RgbaPixels street, rosterFrame;
    PlayTown(player, town, [&](const std::u16string&, platform::SdlHost& host) {
      // The street close up (kept for a look), zoomed in by the keypad's +.
      player.Key(2, town, SDLK_KP_PLUS);
      player.Key(8, town, SDLK_KP_PLUS);
      if (town == 30) street = host.Device()->ReadScreen();
      player.Click(40, town, 605, 452);
      player.ClickArea(80, town, kMenuButton | static_cast<int32_t>(B::MAIN_2));
      player.ClickArea(110, town, kMenuButton | static_cast<int32_t>(B::CITIZEN_LIST));
      if (town == 150) {
        if (auto* roster = dynamic_cast<SubFormCitizenListSub*>(TopForm())) residents = roster->citizenName_.Length();
        rosterFrame = host.Device()->ReadScreen();
      }
      player.ClickArea(160, town, kRow | 0);
      const int32_t page = (town - kFirstPage) / kPageEvery;
      if (town >= kFirstPage && (town - kFirstPage) % kPageEvery == 0) {
        auto* info = dynamic_cast<SubFormCitizenInfoSub*>(TopForm());
        const auto citizen = info ? info->Shown() : nullptr;
        if (citizen == nullptr || page >= std::min(residents, kMostPages)) {
          host.Quit();
          return;
        }
        Shown s;
        s.kind = citizen->data_->id_, s.age = citizen->age_, s.gender = citizen->data_->gender_;
        s.top = CitizenData::TopTint(citizen->id_, citizen->age_);
        s.hair = CitizenData::HairTint(citizen->id_, citizen->age_);
        s.id = citizen->id_.OrEmpty();
        s.frame = host.Device()->ReadScreen();
        s.borders = Borders(s.frame);
        shown.push_back(std::move(s));
      }
      // The right page arrow: the next resident.
      if (town > kFirstPage) player.ClickArea(kFirstPage + page * kPageEvery + 5, town, kKey | 9);
    });
    const std::string kept = "resident-looks-" + std::to_string(session) + "-";
    KeepCapture(street, kept + "street.png");
    KeepCapture(rosterFrame, kept + "roster.png");
    for (size_t i = 0; i < shown.size(); ++i) KeepCapture(shown[i].frame, kept + std::to_string(i) + ".png");
    EXPECT_GT(residents, 3) << "the kept town has residents";
    EXPECT_EQ(static_cast<int32_t>(shown.size()), std::min(residents, kMostPages)) << "every page was shown";
    return shown;
  }
};

TEST_F(ResidentLooksRoadTest, GrownResidentsOfDifferentKindsAreNotDressedInOneCut) {
  int32_t residents = -1;
  const std::vector<Shown> shown = PageThrough(residents);
  // The grown residents by sex: residents of one kind are drawn alike, of
  // two kinds in another cut.
  int32_t kindsMet = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Shown &a = shown[i], &b = shown[j];
      if (a.gender != b.gender || a.age != CitizenData::AGE::ADULT || b.age != CitizenData::AGE::ADULT) continue;
      const int32_t apart = Apart(a.borders, b.borders);
      if (a.kind == b.kind) {
        EXPECT_LT(apart, kOneCut) << "pages " << i << " and " << j << ", both of kind " << a.kind;
      } else {
        ++kindsMet;
        EXPECT_GE(apart, kAnotherCut) << "pages " << i << " and " << j << ": kinds " << a.kind << " and " << b.kind
                                      << " wear one cut in other colours";
      }
    }
  }
  EXPECT_GE(kindsMet, 1) << "the town shows grown residents of two kinds of one sex";
}

// Residents of one kind and age wear the tops their records give them: two
// whose ids choose other colours are told apart by the colour of their
// clothes, two of one colour look alike, and the town shows at least one
// such pair. The cut and the skin stay the kind's.
TEST_F(ResidentLooksRoadTest, ResidentsOfOneKindAndAgeWearTheirOwnTops) {
  int32_t residents = -1;
  const std::vector<Shown> shown = PageThrough(residents);
  int32_t toldApart = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Shown &a = shown[i], &b = shown[j];
      if (a.kind != b.kind || a.age != b.age) continue;
      const int32_t apart = ColoursApart(a.frame, b.frame);
      EXPECT_LT(Apart(a.borders, b.borders), kOneCut) << "pages " << i << " and " << j << " keep the kind's cut";
      if (a.top == b.top) {
        EXPECT_LT(apart, kOneTop) << "pages " << i << " and " << j << " wear one top";
      } else {
        ++toldApart;
        EXPECT_GE(apart, kAnotherTop) << "pages " << i << " and " << j << " wear tops " << std::hex << a.top << " and "
                                      << b.top;
      }
    }
  }
  EXPECT_GE(toldApart, 1) << "the town shows two residents of one kind and age in other tops";
}

// Residents of one kind and age wear the hair their records give them, by
// the same means: two whose ids choose other hair are told apart by their
// heads, two of one hair have heads alike, and the town shows such a pair.
TEST_F(ResidentLooksRoadTest, ResidentsOfOneKindAndAgeHaveTheirOwnHair) {
  int32_t residents = -1;
  const std::vector<Shown> shown = PageThrough(residents);
  ExpectHairTellsApart(
      shown, "pages", [](const Shown& a, const Shown& b) { return a.kind == b.kind && a.age == b.age; },
      [](const Shown& a, const Shown& b) { return ColoursApart(a.frame, b.frame, kHead, kNeck); });
}

// The same resident after a save and a continue: session 21's store is the
// one the game saved after session 20's play, continued from the title. A
// resident of both towns at the same age is drawn as it was, its top too.
TEST_F(ResidentLooksRoadTest, AResidentKeepsItsTopAfterASaveAndAContinue) {
  int32_t before = -1, after = -1;
  const std::vector<Shown> earlier = PageThrough(before, 20), later = PageThrough(after, 21);
  int32_t met = 0;
  for (const Shown& a : earlier) {
    for (const Shown& b : later) {
      if (a.id != b.id || a.age != b.age) continue;
      ++met;
      EXPECT_EQ(a.top, b.top);
      EXPECT_EQ(a.hair, b.hair);
      EXPECT_LT(ColoursApart(a.frame, b.frame), kOneTop) << "a resident in another top after the continue";
      EXPECT_LT(ColoursApart(a.frame, b.frame, kHead, kNeck), kOneTop) << "another hair after the continue";
      EXPECT_LT(Apart(a.borders, b.borders), kOneCut) << "a resident in another cut after the continue";
    }
  }
  EXPECT_GE(met, 2) << "residents of both towns";
}

// A head the town floats over a house for a resident staying in it, read
// from the drawn frame: the face and hair inside the 24 x 24 frame the head
// stands in (its single or partnered look), the frame's edge, the house
// behind it and the battery under it left out.
struct HeadMark {
  int32_t kind = -1, age = -1, hair = 0;
  bool single = true;
  std::vector<uint8_t> rgb;
};

std::vector<HeadMark> HeadMarksShown(const stage::ui::RgbaPixels& frame) {
  std::vector<HeadMark> marks;
  const GameForm* town = GameForm::current_;
  if (town == nullptr || town->map_ == nullptr) return marks;
  const int32_t gameW = town->GetGameWidth(), gameH = town->GetGameHeight();
  for (const auto& b : Map::GetAllBuildingList(false)) {
    if (b == nullptr || b->pos_ == nullptr || !b->IsHouse() || b->modelData_ == nullptr) continue;
    // Houses that show their insides draw their residents, not heads.
    if (b->modelData_->hasInside_ && AppData::GetInstance().SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) != 0) continue;
    const MapChip& chip = town->map_->GetChip(b->pos_->X, b->pos_->Y);
    const int32_t x = chip.GetCenterX() - town->camX_, y = chip.GetCenterY() - town->camY_;
    const auto& ids = b->stayCitizenIdList_;
    const int32_t count = static_cast<int32_t>(ids.size());
    const int32_t first = x - (24 * count + 3 * (count - 1)) / 2;
    for (int32_t i = 0; i < count; ++i) {
      const auto c = Map::GetCitizen(ids[static_cast<size_t>(i)]);
      if (c == nullptr || c->data_ == nullptr) continue;
      const int32_t left = first + 27 * i, top = y - 40;
      // Clear of the top bar, the bottom bar and the buttons at the sides.
      const int32_t wl = left * 640 / gameW, wt = top * 480 / gameH, wr = (left + 24) * 640 / gameW,
                    wb = (top + 20) * 480 / gameH;
      if (wl < 60 || wt < 110 || wr > 580 || wb > 390) continue;
      HeadMark m;
      m.kind = c->data_->id_, m.age = c->age_, m.hair = CitizenData::HairTint(c->id_, c->age_);
      m.single = Friendship::IsSingle(*c);
      for (int32_t gy = top + 2; gy < top + 16; ++gy) {
        for (int32_t gx = left + 5; gx < left + 19; ++gx) {
          const auto* p = frame.data.data() + frame.Offset(gx * 640 / gameW, gy * 480 / gameH);
          m.rgb.insert(m.rgb.end(), p, p + 3);
        }
      }
      marks.push_back(std::move(m));
    }
  }
  return marks;
}

// The pixels of two heads whose colours lie apart, those that either
// head has in an `ignored` colour left out.
int32_t PixelsApartBut(const HeadMark& a, const HeadMark& b, bool (*ignored)(const uint8_t*)) {
  int32_t n = 0;
  for (size_t i = 0; i + 2 < a.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
    if (ignored != nullptr && (ignored(&a.rgb[i]) || ignored(&b.rgb[i]))) continue;
    const bool apart = std::abs(a.rgb[i] - b.rgb[i]) > 24 || std::abs(a.rgb[i + 1] - b.rgb[i + 1]) > 24 ||
                       std::abs(a.rgb[i + 2] - b.rgb[i + 2]) > 24;
    n += apart ? 1 : 0;
  }
  return n;
}
int32_t PixelsApart(const HeadMark& a, const HeadMark& b) { return PixelsApartBut(a, b, nullptr); }

// The heads the town floats over its houses are the residents' own: two
// residents of one kind and age whose ids choose other hair show other
// heads there too, two of one hair the same head. Session 38's town, the
// kept road's largest, zoomed out, shows such heads clear of the bars.
TEST_F(ResidentLooksRoadTest, TheHeadsOverTheHousesWearTheResidentsOwnHair) {
  LayStore(KeptSessionStore(38));
  int32_t town = -1;
  std::vector<HeadMark> marks;
  stage::ui::RgbaPixels kept;
  // The notices tapped away while the residents come and go.
  Player player;
  EventPlayer notices;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    notices.Frame(town);
    // The town zoomed out as far as the keypad's - takes it.
    for (int32_t at = 2; at <= 32; at += 6) player.Key(at, town, SDLK_KP_MINUS);
    if (town >= 1600 || marks.size() >= 8) host.Quit();
    if (town < 60 || town % 20 != 0 || top != u"GameForm") return;
    const stage::ui::RgbaPixels frame = host.Device()->ReadScreen();
    auto shown = HeadMarksShown(frame);
    if (shown.size() > marks.size()) marks = std::move(shown), kept = frame;
  });
  KeepCapture(kept, "resident-looks-head-marks.png");
  ASSERT_GE(marks.size(), 2u) << "the town shows heads over its houses";
  ExpectHairTellsApart(
      marks, "heads",
      [](const HeadMark& a, const HeadMark& b) { return a.kind == b.kind && a.age == b.age && a.single == b.single; },
      PixelsApart);
}

}  // namespace resident_looks_road

namespace resident_looks_road {

// The bottom panel a tap on a house opens shows its residents' faces in a
// row of places 100 pixels apart (the 640 x 480 frame's): the hair and the
// face's top inside the first place from (kPanelLeft, kPanelTop).
constexpr int32_t kPanelLeft = 242, kPanelTop = 440, kPanelFace = 32, kPanelHair = 16, kPanelEvery = 100;

// The faces the panel shows for the house open in it.
std::vector<HeadMark> PanelFacesShown(const stage::ui::RgbaPixels& frame, const MapBuilding& house) {
  std::vector<HeadMark> faces;
  for (size_t i = 0; i < house.citizenList_.size() && i < 3; ++i) {
    const auto& c = house.citizenList_[i];
    if (c == nullptr || c->data_ == nullptr) continue;
    HeadMark m;
    m.kind = c->data_->id_, m.age = c->age_, m.hair = CitizenData::HairTint(c->id_, c->age_);
    const int32_t left = kPanelLeft + kPanelEvery * static_cast<int32_t>(i);
    for (int32_t y = kPanelTop; y < kPanelTop + kPanelHair; ++y) {
      for (int32_t x = left; x < left + kPanelFace; ++x) {
        const auto* p = frame.data.data() + frame.Offset(x, y);
        m.rgb.insert(m.rgb.end(), p, p + 3);
      }
    }
    faces.push_back(std::move(m));
  }
  return faces;
}

// The bottom panel a tap on a house opens shows its residents' own heads:
// two residents of one kind and age in houses of session 38's town, zoomed
// out, whose ids choose other hair show other heads, two of one hair alike.
TEST_F(ResidentLooksRoadTest, TheBottomPanelShowsAHousesResidentsInTheirOwnHair) {
  LayStore(KeptSessionStore(38));
  int32_t town = -1;
  std::vector<std::pair<std::shared_ptr<MapBuilding>, std::pair<int32_t, int32_t>>> houses;
  std::vector<HeadMark> faces;
  stage::ui::RgbaPixels kept;
  Player player;
  EventPlayer notices;
  constexpr int32_t kFirstTap = 60, kTapEvery = 30, kMostHouses = 16;
  PlayTown(player, town, [&](const std::u16string& top, platform::SdlHost& host) {
    notices.Frame(town);
    for (int32_t at = 2; at <= 32; at += 6) player.Key(at, town, SDLK_KP_MINUS);
    const GameForm* form = GameForm::current_;
    // The houses with residents lying clear of the bars and the panel.
    if (town == kFirstTap - 1 && form != nullptr && form->map_ != nullptr) {
      const int32_t gameW = form->GetGameWidth(), gameH = form->GetGameHeight();
      for (const auto& b : Map::GetAllBuildingList(false)) {
        if (b == nullptr || b->pos_ == nullptr || !b->IsHouse() || b->citizenList_.empty()) continue;
        const MapChip& chip = form->map_->GetChip(b->pos_->X, b->pos_->Y);
        const int32_t x = (chip.GetCenterX() - form->camX_) * 640 / gameW,
                      y = (chip.GetCenterY() - form->camY_) * 480 / gameH;
        if (x < 60 || y < 110 || x > 580 || y > 330) continue;
        if (static_cast<int32_t>(houses.size()) < kMostHouses) houses.push_back({b, {x, y}});
      }
    }
    if (town > kFirstTap && town >= kFirstTap + kTapEvery * static_cast<int32_t>(houses.size())) host.Quit();
    if (town < kFirstTap) return;
    const size_t k = static_cast<size_t>((town - kFirstTap) / kTapEvery);
    if (k >= houses.size()) return;
    const int32_t at = kFirstTap + kTapEvery * static_cast<int32_t>(k);
    const auto& [house, point] = houses[k];
    player.Click(at, town, point.first, point.second);
    if (town != at + 20 || top != u"GameForm" || form == nullptr || form->mainBtmBarSub_ == nullptr) return;
    if (!form->mainBtmBarSub_->GetPos().Equals(*house->pos_)) return;
    const stage::ui::RgbaPixels frame = host.Device()->ReadScreen();
    if (kept.data.IsNull()) kept = frame;
    for (auto& face : PanelFacesShown(frame, *house)) faces.push_back(std::move(face));
  });
  KeepCapture(kept, "resident-looks-panel.png");
  ASSERT_GE(faces.size(), 2u) << "the panel shows the residents of the houses tapped";
  ExpectHairTellsApart(
      faces, "faces", [](const HeadMark& a, const HeadMark& b) { return a.kind == b.kind && a.age == b.age; },
      PixelsApart);
}

}  // namespace resident_looks_road

namespace resident_looks_road {

// The applicants' heads in the rows of a house's applicant list, in the
// frame's pixels at the window's scale `k`: the hair and the face's top
// around the head's point (14, 22) of each row's cell, clear of the row's
// balloon text; the rows' own fills (white, the selection's orange) left
// out, so that the selected row compares with the others.
std::vector<uint8_t> ApplicantHead(const stage::ui::RgbaPixels& frame, const SubFormPreCitizenListSub& screen,
                                   int32_t row, int32_t k) {
  const auto& list = screen.Elem(SubFormPreCitizenList::UID_LIST);
  std::vector<uint8_t> rgb;
  for (int32_t y = (list.y + 42 * row + 6) * k; y < (list.y + 42 * row + 28) * k; ++y) {
    for (int32_t x = (list.x + 3) * k; x < (list.x + 25) * k; ++x) {
      const auto* p = frame.data.data() + frame.Offset(x, y);
      rgb.insert(rgb.end(), p, p + 3);
    }
  }
  return rgb;
}

bool RowFill(const uint8_t* p) {
  const auto near = [p](int32_t r, int32_t g, int32_t b) {
    return std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12;
  };
  return near(255, 255, 255) || near(255, 221, 141);
}

// The applicants a house lists are drawn as they will walk once moved in:
// four applicants of one kind, age and top, two of them of one hair and
// two with other hair, wait at an empty house of the golden town; the
// house's tap opens their list, whose unfocused rows show heads of other
// hair for the applicants of other hair and alike heads for the two of one.
TEST_F(ResidentLooksRoadTest, TheApplicantListShowsEachApplicantInItsOwnHair) {
  LayStore(GoldenStore());
  // Ids whose records choose one top for all four, one hair for the
  // middle two and other hair for the first and the last.
  std::vector<std::u16string> ids;
  const auto top = [](const std::u16string& id) { return CitizenData::TopTint(String(id), CitizenData::AGE::ADULT); };
  const auto hair = [](const std::u16string& id) { return CitizenData::HairTint(String(id), CitizenData::AGE::ADULT); };
  std::u16string alike[2], other[2];
  for (int32_t n = 0; n < 2000 && other[1].empty(); ++n) {
    const std::u16string id = u"applicant-" + String::FromUtf8(std::to_string(n)).OrEmpty();
    if (alike[0].empty()) {
      alike[0] = id;
    } else if (top(id) != top(alike[0])) {
      continue;
    } else if (hair(id) == hair(alike[0])) {
      if (alike[1].empty()) alike[1] = id;
    } else if (other[0].empty()) {
      other[0] = id;
    } else if (hair(id) != hair(other[0]) && !alike[1].empty()) {
      other[1] = id;
    }
  }
  ids = {other[0], alike[0], alike[1], other[1]};
  for (const auto& id : ids) ASSERT_FALSE(id.empty()) << "ids for the four applicants";
  ASSERT_EQ(ids.size(), 4u);
  int32_t town = -1, k = 1;
  std::pair<int32_t, int32_t> door{-1, -1};
  POS at{-1, -1};
  std::vector<HeadMark> heads;
  stage::ui::RgbaPixels kept;
  Player player;
  PlayTown(player, town, [&](const std::u16string&, platform::SdlHost& host) {
    if (town == 15) {
      k = host.Device()->ReadScreen().width / surface::GameView::GetInstance()->GetGameWidth();
      Map& map = *GameForm::current_->map_;
      auto house = EmptyHouseBesideTheRoad(map, at);
      ASSERT_TRUE(house) << "an empty house beside the road";
      for (const auto& id : ids) Applicant(map, house, id.c_str(), false);
      door = CellCentre(host, at);
    }
    player.Click(20, town, door.first, door.second);
    if (town != 70) return;
    auto* screen = dynamic_cast<SubFormPreCitizenListSub*>(TopForm());
    if (screen != nullptr && screen->citizen1HeadImgIdList_.Length() == 4) {
      kept = host.Device()->ReadScreen();
      // Row 0 is the focused one, its head's edges blended with the
      // selection's orange: the three rows under it are compared.
      for (int32_t i = 1; i < 4; ++i) {
        HeadMark m;
        m.hair = hair(ids[static_cast<size_t>(i)]);
        m.rgb = ApplicantHead(kept, *screen, i, k);
        heads.push_back(std::move(m));
      }
    }
    host.Quit();
  });
  KeepCapture(kept, "resident-looks-applicants.png");
  ASSERT_EQ(heads.size(), 3u) << "the house's tap opens its four applicants";
  const auto apart = [](const HeadMark& a, const HeadMark& b) { return PixelsApartBut(a, b, RowFill); };
  ExpectHairTellsApart(
      heads, "applicants", [](const HeadMark&, const HeadMark&) { return true; }, apart);
}

}  // namespace resident_looks_road
