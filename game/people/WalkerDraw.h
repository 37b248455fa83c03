// What a walker draws on the town: the vehicle or the person with its
// boarding animation, aura, marks, sparkle and gauge; the companion beside
// it; the balloon; the heads of letters and phone calls; and the small
// animated pop-ups that rise over it when it gains something.
#pragma once

#include <cstdint>
#include <memory>

#include "game/forms/layout/Res.h"
#include "game/map/services/Walker.h"

namespace ardel::stage::ui {
class Graphics;
class MeshManager;
class Offscreen;
}  // namespace ardel::stage::ui

namespace ardel::game {

class PreCitizen;

class WalkerPopUp {
 public:
  using Graphics = stage::ui::Graphics;
  WalkerPopUp() = delete;

  struct TYPE {
    enum : int32_t {
      ADD_PARAM = 0,
      ADD_POINT = 1,
      NEW_FRIEND = 2,
      PAY = 3,
      ADD_FRIENDSHIP = 4,
      NAKAYOSHI = 5,
      ADD_SATISFACTION = 6,
      HAPPINESS = 7,
      CONDITION = 8,
      ADD_BUILDING_EXP = 9,
      GET_PRODUCT = 10,
      HOUSE_PREVIEW_GAUGE = 11,
      MAX = 12,
    };
  };
  struct EFFECT {
    enum : int32_t { NONE = 0, EXECUTE = 1, END = 2 };
  };
  struct OPTION_STATUS {
    enum : int32_t { NONE = -1, JUMP = 0, JUMPED = 1, FINISH = 2 };
  };
  static constexpr int32_t GetMaxFrame() { return 40; }
  static void Init(Psnger::PopUp& pop, int32_t type, int32_t x, int32_t y, int32_t frameMax, int32_t value1,
                   int32_t value2, int32_t value3, int32_t value4);
  // One frame of the pop-up (only the first of a walker's list runs).
  static void Update(Psnger::PopUp& pop);
  static void Draw(Graphics& g, const Psnger::PopUp& pop, int32_t crntX, int32_t crntY, int32_t offX, int32_t offY);
  // Plays the pop-up's sound (on screen) and appends a new pop-up.
  static void StartViewPopUp(Psnger& p, int32_t type, int32_t x, int32_t y, int32_t frameMax, int32_t value1,
                             int32_t value2, int32_t value3, int32_t value4);
  // Gives the kept number texts of the pop-ups room for any number they
  // show, so that a new number drawn takes no new room.
  static void ReadyTexts();
  // The walker's pop-up list for one frame: the first runs and is removed
  // once it has ended.
  static void UpdateList(Psnger& p);
};

// The 128 x 90 picture a fading walker is drawn into, so that it fades as a
// whole: the figure stands at (64, 90) in it. The layer goes with it, unless
// the picture is kept aside for the next fade.
struct WalkerPicture {
  WalkerPicture() = default;
  WalkerPicture(const WalkerPicture&) = delete;
  WalkerPicture& operator=(const WalkerPicture&) = delete;
  ~WalkerPicture();
  // Its layer is there and not disposed (a host's end disposes every layer).
  bool Live() const;
  std::shared_ptr<stage::ui::Offscreen> layer;
  const Psnger* owner = nullptr;
  // Whether the picture is being painted before any walker owns it, and the
  // resident type (-1: no figure) and age of the figure it is painted with.
  bool readying = false;
  int32_t readyCitizen = -1, readyAge = 0;
};

class WalkerDraw {
 public:
  using Graphics = stage::ui::Graphics;
  WalkerDraw() = delete;

  // The walker (and its companion) at its point shifted by (offX, offY).
  static void Draw(Graphics& g, const Psnger& p, int32_t offX, int32_t offY);
  // The figure at (x, y).
  static void DrawInternal(Graphics& g, const Psnger& p, int32_t x, int32_t y);
  static void DrawFukidashi(Graphics& g, const Psnger& p, int32_t offX, int32_t offY);
  static void DrawPopUp(Graphics& g, const Psnger& p, int32_t offX, int32_t offY);
  // Whether the walker fades through its picture: it has one, the quality
  // is high, it is fading (neither fully shown nor fully hidden: a hidden
  // walker, inside a building, draws nothing) and it is not asleep unless
  // the insides show.
  static bool FadesThroughPicture(const Psnger& p);
  // Switches the pictures of the walker and its companion on while it
  // fades through them and off otherwise; a frame of the walker's update.
  // A picture switched off is set aside (its layer out of the frame's
  // layers) for the next walker that begins a fade, a few at most.
  // Their cameras paint them each frame before the town's. Without a
  // render back end there are none.
  static void UpdatePicture(Psnger& p);
  // Readies spare pictures before the first fades need them (the town
  // screen's start), as many as fade at once in a busy town, so that no fade
  // of the town's frames makes a layer or draws into one for the first time:
  // each picture is made as a fade makes it, painted once with the figure of
  // the given resident type and age standing (none for -1), cleared and
  // painted again (its camera never composes it over the town), then set
  // aside. Only the spares missing are made; nothing without a render back
  // end.
  static void ReadySparePicture(int32_t citizenDataId, int32_t age);
  // Reads and decodes the pictures of the sheets a walker's pop-ups draw
  // (the town's start readies them with its spares): a pop-up shown for
  // the first time then reads no pack.
  static void ReadyPopUpPictures();
  // Readies the builders of the number sheet a pay pop-up draws its price
  // with, once per coin, in the mesh manager of the layer the pop-ups draw
  // into: room for the most coins a purchase pays and the longest price.
  static void ReadyPayBuilders(stage::ui::MeshManager& mesh);
  // The most quads one pay pop-up draws of its number sheet.
  static int32_t PayQuadsMost();
  // Reads and decodes the figure pictures of the people the town can bring
  // out (the town's start readies them with its spares), so that a walker
  // of a kind not drawn before reads no pack and decodes nothing: each
  // resident at its age (in the running dress), each resident who may come
  // back, and the kinds found among the prospective residents and tourists,
  // who arrive as adults, with the silhouette a prospective resident shows
  // until it is identified. At most three pictures a kind of the tables.
  static void ReadyFigurePictures();
  // The same for one kind of prospective resident or tourist (a kind found
  // while the town runs readies its figure as it is found).
  static void ReadyFigurePictures(const PreCitizen& kind);
  // The content of a walker's picture: cleared and the figure at (64, 90),
  // nothing at low quality.
  static bool RenderPicture(Graphics& g, stage::ui::Offscreen* layer, const Psnger& p);
  static void DrawCitizenIcon(Graphics& g, int32_t x, int32_t y, int32_t citizenDataId, int32_t age, int32_t tint = 0);
  static void DrawVehicle(Graphics& g, const Psnger& p, int32_t x, int32_t y);
  // A speech balloon with its text at (x, y - 25), raised 2 more pixels
  // while (frame / 10) is even.
  static void DrawBalloon(Graphics& g, const String& text, int32_t x, int32_t y, int32_t frame, int32_t color);

  // During a phone call (the map's call that holds the walker, not yet
  // over): the talk mark while the call runs and the walker shows no
  // balloon; the receiver shows the caller's head while they talk, the
  // caller the receiver's until then, with notes while it rings.
  static void DrawPhoneCall(Graphics& g, const Psnger& p, int32_t x, int32_t y);
  // The game pack's animation of a road effect; -1 for one without.
  static int32_t RoadEffectSeb(int32_t type);
};

}  // namespace ardel::game
