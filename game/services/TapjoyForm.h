// The offer wall: the adapter of the outside offer-wall service (which this
// build does not reach: every offer fails at once, so the earned balance
// changes only through AddBalance and SubBalance), and the screen that shows
// the offer wall or hands the earned balance over as tickets.
//
// Handing over credits the tickets first and then removes the balance, in
// the same step. The tickets are the store's: until a ticket balance is
// installed (creditTickets_), nothing can be handed over, so the screen does
// not open and the balance stays as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "game/forms/MyFormBase.h"

namespace ardel::stage::ui {
class ResourcePack;
}

namespace ardel::game {

class Tapjoy {
 public:
  enum class OfferState : int32_t { None = 0, Start = 1, Failed = 2, Disp = 3 };
  static constexpr const char16_t* PREFS_KEY = u"_Tapjoy";

  Tapjoy(const String& key, const String& offerwallName, bool log);
  Tapjoy(const String& key, const String& offerwallName, const String& movieName, const String& freeMovieName,
         bool log);
  virtual ~Tapjoy() = default;
  static std::shared_ptr<Tapjoy> GetInstance();
  static void SetInstance(std::shared_ptr<Tapjoy> tapjoy);

  void Init();
  void Quit();
  void CallBalance() { Print(u"[Tapjoy] CallBalance"); }
  bool ShowOffers();
  bool ShowMovie() { return ShowOffers(); }
  bool ShowFreeMovie() { return ShowOffers(); }
  OfferState GetOfferState() const { return offerState_; }
  int32_t GetBalance() const { return balance_; }
  void AddBalance(int32_t add);
  void SubBalance(int32_t sub);
  bool MovieOnly() const { return movieOnly_; }

 private:
  void Print(const String& s);
  void Store();

  String key_, offerwallName_, movieName_, freeMovieName_;
  bool initialize_ = false;
  int32_t balance_ = 0;
  bool movieOnly_ = false;
  bool log_ = false;
  OfferState offerState_ = OfferState::None;
};

class MyTapjoy : public Tapjoy {
 public:
  static constexpr const char16_t* SDK_KEY = u"";
  static constexpr const char16_t* OFFEREALL_NAME = u"GetFreeTicket";
  MyTapjoy() : Tapjoy(SDK_KEY, OFFEREALL_NAME, true) {}
  static std::shared_ptr<Tapjoy> GetInstance();
};

class TapjoyForm : public MyFormBase {
 public:
  static constexpr int32_t FORMID_TAPJOY = 907;
  static constexpr int32_t TYPE_GET_TAP_JOY = 0, TYPE_OFFERWALL = 1;
  static constexpr int32_t MAKET_ITEM_GET_END_FRAME = 25, MAKET_ITEM_GET_END_FRAME2 = 50;
  // The store's ticket balance: credits the tickets, true when they are
  // credited. None: no tickets can be handed over.
  static inline std::function<bool(int32_t tickets)> creditTickets_;

  explicit TapjoyForm(int32_t type) : MyFormBase(FORMID_TAPJOY), type_(type) {}

  static bool AcquireBalance();
  static void ShowOfferwall();

  // The hand-over's pictures (sprite sets of the packaged "billing.dat").
  static constexpr const char16_t* BILLING_FILE = u"billing.dat";
  static constexpr int32_t RESBILLING_OWNER_L = 0, RESBILLING_OWNER_R = 1, RESBILLING_TICKET = 2,
                           RESBILLING_TALK_ASSIST00R = 3, RESBILLING_TALK_ASSIST01R = 4, RESBILLING_FOUNDATION = 5,
                           RESBILLING_JUMP_ASSIST00 = 6, RESBILLING_JUMP_ASSIST01 = 7, RESBILLING_GET = 8,
                           RESBILLING_EFFECT00 = 9;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  // Lets the hand-over's pictures go.
  bool Finish() override;
  // Whether the hand-over's pictures are loaded.
  static bool BillingLoaded() { return resBilling_ != nullptr; }
  bool CheckMainWindow() override { return false; }
  String ToString() override { return u"TapjoyForm"; }

  // The select key on the hand-over: skips the animation, then credits the
  // tickets and removes the balance handed over.
  void Select();
  int32_t Frame() const { return frame_; }
  int32_t Balance() const { return balance_; }
  int32_t Type() const { return type_; }

 private:
  int32_t type_;
  std::shared_ptr<Tapjoy> tapjoy_;
  int32_t balance_ = 0;
  int32_t frame_ = 0;
  // Sprite set `id` of the pictures at (x, y), at `frame` (wrapped into its
  // frames; below 0 its current frame); nothing without the pictures.
  static void DrawBilling(Graphics& g, int32_t id, int32_t x, int32_t y, int32_t frame);
  static inline std::shared_ptr<stage::ui::ResourcePack> resBilling_;
};

}  // namespace ardel::game
