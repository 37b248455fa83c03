// The owner's waiting notice: the window "オーナーと交渉" with the venue's
// picture, the owner waiting (mirrored, twice its size) under its balloon
// "よろしくね" and the line that the owner is waiting on a light strip; a
// 26-frame timeline that holds two seconds on frame 24, where a tap
// anywhere (soft key 2, captioned "次へ") may close it, and closes itself on
// frame 25.
#pragma once

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormOwnerDealReady;
}

class SubFormOwnerDealReady : public LayoutScreen {
 public:
  enum FIELD : int16_t { OWNER_IMG_ID, OWNER_NAME };
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };

  SubFormOwnerDealReady();

  int32_t ownerImgId_ = -1;
  String ownerName_ = MyFormBase::LT(u"0");
};

// The owner's waiting notice's rules: the owner's picture and name taken
// when made, the jingle on the second update and closing by a tap, SOFT2,
// SELECT or the back key once "次へ" shows. It reports nothing and changes
// no game state; its opener pushes the negotiator choice beneath it.
class Owner;

class SubFormOwnerDealReadySub : public SubFormOwnerDealReady {
 public:
  explicit SubFormOwnerDealReadySub(const Owner& owner);

  bool Update() override;
  bool OnTouch(KeyID keyId) override;
  using SubFormOwnerDealReady::OnTouch;
  // On top, the back key is the notice's: it closes it once "次へ" shows
  // (at the next update, as a tap does) and does nothing before.
  bool ProcessBackKey() override;

 private:
  bool backKey_ = false;
};

}  // namespace ardel::game
