// The drawing of a walker on the town and of its pop-ups, and the pop-ups'
// animation.
#include "game/people/WalkerDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "framework/base/FloatText.h"
#include "framework/base/NumberText.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/backend/IRenderBackend.h"
#include "framework/graphics/layer/Offscreen.h"
#include "framework/graphics/mesh/MeshManager.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/Language.h"
#include "framework/text/rich/Balloon.h"
#include "game/data/ChipModelData.h"
#include "game/data/CitizenTables.h"
#include "game/data/Data.h"
#include "game/data/Define.h"
#include "game/data/MotionTables.h"
#include "game/forms/MyFormBase.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/GameDataServices.h"
#include "game/forms/services/GameSoundServices.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/forms/services/ScreenHostServices.h"
#include "game/map/Building.h"
#include "game/map/Map.h"
#include "game/map/services/Citizen.h"
#include "game/map/services/People.h"
#include "game/people/HumanDraw.h"
#include "game/people/Mover.h"
#include "game/people/PeopleRecords.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"

namespace ardel::game {

namespace {

using PACK = LayoutResourceServices::PACK;
using stage::ui::Seb;
using stage::util::Language;
using stage::util::Languages;

// The fade of a walker fully hidden: drawn with a source weight of 0.
constexpr int32_t kHidden = 255;

constexpr int32_t kBlack = static_cast<int32_t>(0xFF000000u), kWhite = static_cast<int32_t>(0xFFFFFFFFu),
                  kRed = static_cast<int32_t>(0xFFFF0000u), kYellow = static_cast<int32_t>(0xFFFFFF00u);

// The frame wraps round the sheet's length, so callers can pass a counter that just keeps growing:
// frame 19 of an 8-frame sheet draws frame 3. A missing sheet draws nothing, and a sheet without
// frames uses frame 0, which also avoids a division by zero.
void DrawSheet(stage::ui::Graphics& g, PACK pack, int32_t sebId, int32_t frame, float x, float y, int32_t layer = -1) {
  const auto p = LayoutResourceServices::Get()->GetPack(pack);
  Seb* seb = AppDraw::SebOf(p, sebId);
  if (seb == nullptr) return;
  const int32_t count = seb->GetMaxFrame();
  seb->DrawFrame(g, x, y, seb->img(), count <= 0 ? 0 : frame % count, layer);
}

// The sheets the pop-ups draw (see WalkerPopUp::Draw).
struct Sheet {
  PACK pack;
  int32_t seb;
};
// clang-format off
constexpr Sheet kPopUpSheets[] = {
    {PACK::GAME, Res::RESGAME_SEB::PARAM_FRAME},     {PACK::GAME, Res::RESGAME_SEB::ICON_PARAM},
    {PACK::GAME, Res::RESGAME_SEB::ARW_UP_DOWN},     {PACK::GAME, Res::RESGAME_SEB::POINT_FRAME},
    {PACK::GAME, Res::RESGAME_SEB::ICON_PTS},        {PACK::GAME, Res::RESGAME_SEB::FRIENDSHIP},
    {PACK::GAME, Res::RESGAME_SEB::NAKAYOSHI_FRAME}, {PACK::GAME, Res::RESGAME_SEB::HAPPINESS_ICON_0},
    {PACK::GAME, Res::RESGAME_SEB::SATISFY_FRAME},   {PACK::EFFECT, Res::RESEFFECT_SEB::KIRARIN_4},
};
// clang-format on

int32_t SheetCount(PACK pack, int32_t sebId) {
  // A missing sheet counts as 0 frames. WalkerPopUp::Update relies on that to end an effect it
  // cannot play.
  Seb* seb = AppDraw::SebOf(LayoutResourceServices::Get()->GetPack(pack), sebId);
  return seb == nullptr ? 0 : seb->GetMaxFrame();
}

// The text size of a pop-up: 8, or 12 in Thai while the town is on top.
int32_t PopUpFont() {
  // WalkerPopUp::Draw also reads this result as a flag: a size of 12 is what it takes for the Thai
  // layout. If the 12 changes here, its `font == 12` test has to change too.
  if (Language::GetLanguage() != Languages::Thai) return 8;
  const auto top = surface::ScreenHostServices::Get()->TopForm();
  return TownScreenServices::Get()->IsTownForm(top.get()) ? 12 : 8;
}

// A float in its shortest decimal form (5.0 as 5), written into `room`.
std::u16string_view Shortest(float v, NumberRoom& room) {
  // The bound of 2.0e9 keeps the cast inside int32_t, whose largest value is 2147483647.
  // Fractions, larger values, infinities and NaN take the float route instead, so 5.0 comes out as
  // "5" while 2.5 goes to FormatFloatInto.
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 2.0e9f) {
    return FormatIntInto(static_cast<int32_t>(v), room);
  }
  return FormatFloatInto(v, room);
}

// The shortest form of `v` written over `out` in its own room, after a "+"
// with `sign`.
void WriteShortest(float v, bool sign, String& out) {
  // The buffer has one unit more than a number can take, for the sign. The "+" is put down first
  // in both cases: with `sign` the digits start behind it, without it they start at index 0 and
  // overwrite it. So 5 gives "+5" or "5".
  std::array<char16_t, kNumberTextUnits + 1> text{};
  NumberRoom room;
  const std::u16string_view digits = Shortest(v, room);
  const std::size_t at = sign ? 1 : 0;
  text[0] = u'+';
  std::copy(digits.begin(), digits.end(), text.begin() + static_cast<std::ptrdiff_t>(at));
  out.Assign({text.data(), at + digits.size()});
}

// Makes a string of its own, unlike WriteShortest, for the `translated` writer in Draw, which has
// to hand a whole String to MyFormBase::LT. Kept runs that writer only when a slot is rewritten,
// so the extra string is not made every frame.
String Plus(float v) {
  String out;
  WriteShortest(v, true, out);
  return out;
}

// The pop-ups' number texts, kept by what they show and the language: a
// pop-up stands over its walker for many frames, and the town's pop-ups
// show few different numbers, so each text is made once, not every frame.
// Each is written over the room its slot has (readied as the town opens, see
// WalkerPopUp::ReadyTexts), so that a new number takes no new room.
struct KeptText {
  // Tells an unused slot from a used one: the other fields start out equal to the key of a real
  // text, the value 0.0 as kind 0 in Japanese, and without this flag that text would be found as
  // already written.
  bool set = false;
  int32_t kind = 0;
  uint32_t bits = 0;
  Languages lang = Languages::Japanese;
  String text;
};
// The slot count is tied to the shift by 26 in Kept, which leaves 6 bits of a 32-bit number, so
// indexes 0 to 63. Changing one means changing the other.
constexpr std::size_t kKeptTexts = 64, kKeptTextUnits = 24;

// One table for the whole program, built on the first call, so that the room ReadyTexts reserves
// is in the same strings Kept later writes over.
std::array<KeptText, kKeptTexts>& KeptTexts() {
  static std::array<KeptText, kKeptTexts> kept;
  return kept;
}

// The kept text of `value` shown as `kind`; `write(out)` writes it over `out`.
template <class Write>
const String& Kept(int32_t kind, float value, Write&& write) {
  // The float is compared by its bits, so the lookup is exact and even a NaN finds its own text
  // again. The returned reference points into the table and holds its text until another call
  // takes the same slot, so it should be drawn before the next lookup.
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const Languages lang = Language::GetLanguage();
  // The unsigned arithmetic wraps and the top 6 bits pick the slot. For 5.0f the bits are
  // 0x40A00000, and as kind 0 that lands in slot 19.
  KeptText& k = KeptTexts()[(bits * 2654435761u + static_cast<uint32_t>(kind) * 40503u) >> 26];
  // Different keys can share a slot, so the whole key is compared and the newcomer overwrites the
  // older text. The kind belongs to it because 5 may be shown as "+5", as "5" or as a price, and
  // the language because a change of language needs the text made again.
  if (!k.set || k.kind != kind || k.bits != bits || k.lang != lang) {
    write(k.text);
    k.set = true, k.kind = kind, k.bits = bits, k.lang = lang;
  }
  return k.text;
}

// A made text put over a kept one, in the kept one's room.
void PutOver(String& out, const String& made) {
  // A null text is assigned as it is, so that `out` becomes null with it. Other texts are copied
  // into the room `out` already has, which is the point of keeping the slots.
  if (made.IsNull()) {
    out = made;
  } else {
    out.Assign(made.view());
  }
}

// The font is put back afterwards but the colour is not: whatever is drawn next with the same
// Graphics must set its own.
void Text(stage::ui::Graphics& g, const String& text, float x, float y, int32_t size, int32_t color, int32_t anchor) {
  g.PushFont(size);
  g.SetColor(color);
  g.DrawString(text, x, y, anchor);
  g.PopFont();
}

// A prospective resident's satisfaction against its maximum, centred over
// the figure at (x, y), above its flying height.
void DrawSatisfactionGauge(stage::ui::Graphics& g, const Psnger& p, int32_t x, int32_t y) {
  // The walker holds no pointer used here; its record is looked up by id for each drawing, and a
  // walker without a record or without resident data gets no gauge.
  const auto pre = PreCitizen::Get(p.id_);
  if (pre == nullptr || pre->data_ == nullptr) return;
  const CitizenData& data = *pre->data_;
  // Being special is tested before gender, so a special woman gets the special gauge picture.
  const int32_t img = data.isSpecial_                             ? Res::RESGAUGE_IMG::CHARA_GAUGE_2
                      : data.IsGender(CitizenData::GENDER::WOMAN) ? Res::RESGAUGE_IMG::CHARA_GAUGE_1
                                                                  : Res::RESGAUGE_IMG::CHARA_GAUGE_0;
  // The longer the way to moving in, the longer the gauge.
  const int32_t max = pre->GetSatisfactionMax();
  // The length argument is a tenth of the maximum: 80 gives 8. The flying height is subtracted
  // from y, so at y 200 and height 20 the gauge is placed at 145.
  AppDraw::DrawGauge(g, static_cast<float>(x), static_cast<float>(y - p.highY_ - 35), Res::RESGAUGE_SEB::GAUGE_10, img,
                     pre->satisfaction_, max, static_cast<float>(max) / 10, AppDraw::ANCHOR_CENTER, false);
}

}  // namespace

// ---- Pop-ups ----

void WalkerPopUp::Init(Psnger::PopUp& pop, int32_t type, int32_t x, int32_t y, int32_t frameMax, int32_t value1,
                       int32_t value2, int32_t value3, int32_t value4) {
  // The values arrive as integers and are kept as floats because Update moves some of them by
  // fractions. What each value means depends on the type, and for some types the switch below
  // replaces the value that was passed in.
  pop.type_ = type;
  pop.value1_ = static_cast<float>(value1);
  pop.value2_ = static_cast<float>(value2);
  pop.value3_ = static_cast<float>(value3);
  pop.value4_ = static_cast<float>(value4);
  pop.x_ = pop.baseX_ = x;
  pop.y_ = pop.baseY_ = y;
  pop.frame_ = 0;
  pop.frameMax_ = frameMax;
  // Has to come before the switch, which appends the coins of a PAY pop-up: coins left in the list
  // would otherwise be shown along with the new ones.
  Psnger::ClearPopUpOptions(pop);
  switch (type) {
    case TYPE::PAY:
      // value1 is the price and value2 the number of coins. Each coin starts 14 below its goal:
      // coin 0 goes from 14 to 0, coin 1 from 0 to -14, coin 2 from -14 to -28, so they stack
      // upwards. With value2 at 0 or less there are none.
      for (int32_t i = 0; i < value2; ++i) {
        auto coin = Psnger::NewPopUpOption();
        coin->x_ = 0, coin->y_ = 14 - 14 * i;
        coin->goalX_ = 0, coin->goalY_ = -14 * i;
        pop.optionList_.push_back(std::move(coin));
      }
      break;
    case TYPE::HAPPINESS:
      // value1 is the current happiness, value2 the maximum and value3 the gain. The whole gain
      // and the starting value are copied to value4 and value5, because Update counts value3 down
      // to 0 and moves value1, and needs the originals to know the step and where to stop.
      pop.value4_ = pop.value3_;
      pop.value5_ = pop.value1_;
      pop.wait_ = 20;
      pop.index_ = 0;
      break;
    case TYPE::ADD_BUILDING_EXP:
      pop.effect_ = EFFECT::EXECUTE;
      pop.effectFrame_ = 0;
      break;
    case TYPE::HOUSE_PREVIEW_GAUGE:
      // value1 is the level to reach, value3 becomes the step and value4 the level shown. A target
      // of 50 moves by 2.5 an update and is reached after 20 updates. The value3 and value4 given
      // by the caller are not used for this type.
      pop.value3_ = pop.value1_ / 20;
      pop.value4_ = 0;
      break;
    default:
      break;
  }
}

void WalkerPopUp::Update(Psnger::PopUp& pop) {
  // With frameMax 3 the counter runs to 3 in three updates and the fourth marks the pop-up for
  // deletion. It is only marked here, and the rest of the update still runs on it; UpdateList does
  // the removing.
  if (pop.frame_ >= pop.frameMax_) {
    pop.delete_ = true;
  } else {
    ++pop.frame_;
  }
  if (pop.effect_ == EFFECT::EXECUTE) {
    const int32_t count = SheetCount(PACK::EFFECT, Res::RESEFFECT_SEB::KIRARIN_4);
    if (count == 0) {
      pop.effect_ = EFFECT::END;
    } else {
      pop.effectFrame_ = std::min(pop.effectFrame_ + 1, count);
    }
  }
  switch (pop.type_) {
    case TYPE::HOUSE_PREVIEW_GAUGE:
      // The upper bound is raised to 0 because std::clamp needs its low bound to be no greater
      // than its high one, which a negative value1 would break.
      pop.value4_ = std::clamp(pop.value4_ + pop.value3_, 0.0f, std::max(pop.value1_, 0.0f));
      break;
    case TYPE::HAPPINESS:
      // The gain stands still first: 20 updates of waiting, one that moves to index 1, 20 more of
      // waiting, one that moves to index 2. Counting therefore begins on update 43, and a pop-up
      // whose frameMax is smaller goes before its gauge moves.
      if (pop.wait_ > 0) {
        --pop.wait_;
        break;
      }
      if (pop.index_ == 0) {
        pop.wait_ = 20;
        pop.index_ = 1;
      } else if (pop.index_ == 1) {
        pop.index_ = 2;
      } else {
        const float gain = pop.value4_;
        if (gain > 0) {
          // A tenth of the whole gain moves from value3 to value1 on each update: a gain of 15 on
          // a start of 40 goes by 1.5 and stops at 55 after ten updates. The min and max pin the
          // ends, so that float rounding cannot carry either value past them.
          const float s = gain / 10;
          pop.value3_ = std::max(pop.value3_ - s, 0.0f);
          pop.value1_ = std::min(pop.value1_ + s, gain + pop.value5_);
        } else if (gain < 0) {
          const float s = std::trunc(gain / -10);
          pop.value3_ = std::min(pop.value3_ + s, 0.0f);
          pop.value1_ = std::max(pop.value1_ - s, gain + pop.value5_);
        }
      }
      break;
    case TYPE::PAY:
      // Coins move one after the other. The `break` at the end of the body stops after the first
      // coin that had something to do, while finished coins and coins still waiting are passed
      // over. A waiting coin counts down without holding up the next.
      for (const auto& coin : pop.optionList_) {
        if (coin->wait_ > 0) {
          --coin->wait_;
          continue;
        }
        if (coin->status_ == OPTION_STATUS::FINISH) continue;
        if (coin->status_ == OPTION_STATUS::NONE) {
          // A coin becomes visible on its first turn, so the later coins do not show while the
          // earlier ones are still moving. From there it rises by 5 an update, stopping exactly at
          // its goal: coin 0 goes 14, 9, 4, 0.
          coin->view_ = true;
          if (coin->y_ <= coin->goalY_) {
            coin->status_ = OPTION_STATUS::JUMP;
          } else {
            coin->y_ = std::max(coin->y_ - 5, coin->goalY_);
          }
        } else if (coin->status_ == OPTION_STATUS::JUMP) {
          // The last part is a small hop: up 4 past the goal in steps of 2, then back down. Coin 0
          // goes 0, -2, -4, -2, 0 and is finished. The max and min make the equality tests certain
          // to be met, since y lands exactly on the limit.
          coin->y_ = std::max(coin->y_ - 2, coin->goalY_ - 4);
          if (coin->y_ == coin->goalY_ - 4) coin->status_ = OPTION_STATUS::JUMPED;
        } else if (coin->status_ == OPTION_STATUS::JUMPED) {
          coin->y_ = std::min(coin->y_ + 2, coin->goalY_);
          if (coin->y_ == coin->goalY_) coin->status_ = OPTION_STATUS::FINISH;
        }
        break;
      }
      break;
    default:
      break;
  }
}

void WalkerPopUp::StartViewPopUp(Psnger& p, int32_t type, int32_t x, int32_t y, int32_t frameMax, int32_t value1,
                                 int32_t value2, int32_t value3, int32_t value4) {
  // The sound is played at the walker's position as soon as this is called, not when the pop-up
  // gets its turn in the list. Types missing from the switch, such as PAY and HAPPINESS, make no
  // sound here.
  const auto sound = GameSoundServices::Get();
  switch (type) {
    case TYPE::ADD_PARAM:
    case TYPE::ADD_POINT:
      sound->PlaySeInScreen(AppData::SeAddParam, p.crntX_, p.crntY_, 30, 0);
      break;
    case TYPE::ADD_FRIENDSHIP:
      sound->PlaySeInScreen(AppData::SeAddFriendship, p.crntX_, p.crntY_, 255, 0);
      break;
    case TYPE::NEW_FRIEND:
    case TYPE::NAKAYOSHI:
    case TYPE::ADD_SATISFACTION:
      sound->PlaySeInScreen(AppData::SeExclamation, p.crntX_, p.crntY_, 255, 0);
      break;
    default:
      break;
  }
  // The new pop-up is initialised in place in the walker's list. If another one stands at the
  // front, this one neither ages nor shows until that one has been removed.
  Init(p.NewPopUp(), type, x, y, frameMax, value1, value2, value3, value4);
}

void WalkerPopUp::UpdateList(Psnger& p) {
  // Only the front pop-up is updated, just as DrawPopUp draws only the front one, so several
  // pop-ups play in turn. The next one gets its first update on the following call.
  if (p.popUpList_.empty()) return;
  Update(*p.popUpList_.front());
  if (p.popUpList_.front()->delete_) p.RemoveFirstPopUp();
}

void WalkerPopUp::Draw(Graphics& g, const Psnger::PopUp& pop, int32_t crntX, int32_t crntY, int32_t offX,
                       int32_t offY) {
  // The point the pop-up's parts are placed around. DrawPopUp has already taken 10 off the
  // walker's y, so with the 45 here a walker at y 200, with no offset, has its pop-up at 145.
  const float px = static_cast<float>(crntX + offX + pop.x_), py = static_cast<float>(crntY + offY + pop.y_ - 45);
  const int32_t font = PopUpFont();
  const bool thai = font == 12;
  // 0 for ten frames, 1 for the next ten, and so on; it makes the arrow and the word MAX bob by a
  // pixel.
  const int32_t bob = (pop.frame_ / 10) % 2;
  // These three build the writers handed to Kept. Each kind number must go with one writer
  // throughout: 0 for a number with a plus, 1 for a price, 2 for a translated plus, 3 for a plain
  // number. Reusing a number for another form would show a text kept for the first one.
  const auto plus = [](float v) { return [v](String& out) { WriteShortest(v, true, out); }; };
  const auto shortest = [](float v) { return [v](String& out) { WriteShortest(v, false, out); }; };
  const auto translated = [](float v) { return [v](String& out) { PutOver(out, MyFormBase::LT(Plus(v))); }; };
  using RESNUM = AppDraw::RESNUM_SEB;
  switch (pop.type_) {
    case TYPE::ADD_PARAM: {
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::PARAM_FRAME, 0, px - 22, py - 2);
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::ICON_PARAM, static_cast<int32_t>(pop.value1_), px - 20, py - 1);
      // value1 is both the icon's frame and the id of the parameter, value2 the amount. If the id
      // is unknown, only the name is left out; frame, icon, arrow and number are still drawn.
      const CitizenParamData* param = Data::GetInstance().citizenParamData().Find(static_cast<int32_t>(pop.value1_));
      const Languages lang = Language::GetLanguage();
      const int32_t size = lang == Languages::Japanese ? 10 : lang == Languages::Russian ? 6 : 8;
      if (param != nullptr) {
        AppDraw::DrawTextLayout(g, MyFormBase::LT(param->name_), px - 21, py + 13 - (thai ? 1 : 0), 42, 12, size,
                                kBlack, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE, true, 0);
      }
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::ARW_UP_DOWN, 0, px + 22, py - 2 - static_cast<float>(bob));
      AppDraw::DrawNumImage(g, RESNUM::NUM_8X10, Kept(0, pop.value2_, plus(pop.value2_)), px + 20, py + 2, 0,
                            AppDraw::ANCHOR_RIGHT | AppDraw::ANCHOR_TOP);
      break;
    }
    case TYPE::ADD_POINT: {
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::POINT_FRAME, 0, px - 30, py);
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::ICON_PTS, static_cast<int32_t>(pop.value1_), px - 20, py);
      AppDraw::DrawNumImage(g, RESNUM::NUM_8X10, Kept(0, pop.value2_, plus(pop.value2_)), px + 20, py + 11, 0,
                            AppDraw::ANCHOR_RIGHT | AppDraw::ANCHOR_MIDDLE);
      const Languages lang = Language::GetLanguage();
      // In these three languages the pop-up ends with the number and has no word beneath it; the
      // `break` leaves the switch.
      if (lang == Languages::Japanese || lang == Languages::TraditionalChinese || lang == Languages::Korean) break;
      String label = MyFormBase::LT(u"GET");
      int32_t size = 7, l = -4;
      float lx = px + 12;
      if (lang == Languages::English) {
        label = u"ACQUIRED!", size = 6;
      } else if (lang == Languages::Chinese) {
        label = u"获得", size = 8, l = -5, lx = px + 19;
      } else if (lang == Languages::Thai) {
        label = u"รับ!", size = font, l = -5;
      } else if (lang == Languages::Russian) {
        size = 6;
      }
      Text(g, label, lx, py + 24 + static_cast<float>(l), size, kWhite,
           AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_BOTTOM);
      break;
    }
    case TYPE::NEW_FRIEND:
      g.PushFont(font);
      g.SetColor(kRed);
      g.DrawStringBold(u"NEW", px, py + 20, kYellow, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_BOTTOM);
      g.PopFont();
      break;
    case TYPE::PAY:
      // Drawn from the last coin to the first, so that where two overlap, the earlier and lower
      // coin lies on top.
      for (auto it = pop.optionList_.rbegin(); it != pop.optionList_.rend(); ++it) {
        const auto& coin = *it;
        if (!coin->view_) continue;
        AppDraw::DrawNumImage(
            g, RESNUM::NUM_11X14,
            Kept(1, pop.value1_,
                 [&](String& out) { PutOver(out, MyFormBase::YEN(static_cast<int64_t>(pop.value1_))); }),
            px + static_cast<float>(coin->x_), py + 10 + static_cast<float>(coin->y_), 0, AppDraw::ANCHOR_CENTER);
      }
      break;
    case TYPE::ADD_FRIENDSHIP:
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::FRIENDSHIP, pop.frame_, px, py + 30);
      break;
    case TYPE::NAKAYOSHI: {
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::NAKAYOSHI_FRAME, 0, px - 24, py - 10);
      AppDraw::DrawGauge(g, px, py - 8, Res::RESGAUGE_SEB::GAUGE_8, static_cast<int32_t>(pop.value2_),
                         static_cast<int32_t>(pop.value3_), 100, 1, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_TOP,
                         false);
      AppDraw::DrawNumImage(g, RESNUM::NUM_5X7_O, Kept(2, pop.value4_, translated(pop.value4_)), px + 16, py, 0,
                            AppDraw::ANCHOR_LEFT | AppDraw::ANCHOR_TOP);
      // value1 packs two numbers, the resident type times 100 plus the age: 1203 is type 12 at age
      // 3. The age must stay below 100, and since value1 is a float, the packed number is exact up
      // to 16777216.
      const int32_t v1 = static_cast<int32_t>(pop.value1_);
      HumanDraw::DrawHead(g, static_cast<int32_t>(px) - 13, static_cast<int32_t>(py) + 11, v1 / 100, v1 % 100);
      const Languages lang = Language::GetLanguage();
      int32_t size = 8;
      if (lang == Languages::Spanish || lang == Languages::Turkish) size = 7;
      if (lang == Languages::Portuguese || lang == Languages::Russian) size = 6;
      if (thai) size = font;
      Text(g, MyFormBase::LT(u"親密"), px + 20, py + 13, size, kBlack, AppDraw::ANCHOR_RIGHT | AppDraw::ANCHOR_MIDDLE);
      break;
    }
    case TYPE::ADD_SATISFACTION:
      AppDraw::DrawNumImage(g, RESNUM::NUM_8X10, Kept(2, pop.value1_, translated(pop.value1_)), px, py + 5, 0,
                            AppDraw::ANCHOR_CENTER);
      break;
    case TYPE::HAPPINESS: {
      AppDraw::DrawGauge(g, px, py + 15, Res::RESGAUGE_SEB::GAUGE_5, -1, static_cast<int32_t>(pop.value1_),
                         static_cast<int32_t>(pop.value2_), 1, AppDraw::ANCHOR_CENTER, false);
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::HAPPINESS_ICON_0, 0, px - 21, py + 18);
      // First the gain is shown, with a plus if it is above 0; a loss already carries its minus.
      // From index 1 on the current value takes its place and counts along with the gauge. Both
      // branches give a reference to a kept text, so no string is copied.
      const String& value = pop.index_ == 0 ? (pop.value3_ > 0 ? Kept(0, pop.value3_, plus(pop.value3_))
                                                               : Kept(3, pop.value3_, shortest(pop.value3_)))
                                            : Kept(3, pop.value1_, shortest(pop.value1_));
      AppDraw::DrawNumImage(g, RESNUM::NUM_5X7_O, value, px, py + 15, 0,
                            AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_BOTTOM);
      // Tested against the moving value, so MAX appears at the moment the count reaches the
      // maximum.
      if (pop.value1_ >= pop.value2_) {
        Text(g, u"MAX", px, py + 21 + static_cast<float>(bob), font, kRed,
             AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_BOTTOM);
      }
      break;
    }
    case TYPE::CONDITION:
      // Shown only while the setting for viewing building interiors is 1. The gauge gets what is
      // left, not what is used: value1 30 of value2 100 fills it to 70.
      if (AppData::GetInstance().SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) == 1) {
        AppDraw::DrawGauge(g, px, py + 58, Res::RESGAUGE_SEB::DENCHI_00, -1,
                           static_cast<int32_t>(pop.value2_ - pop.value1_), static_cast<int32_t>(pop.value2_), 1,
                           AppDraw::ANCHOR_CENTER, true);
      }
      break;
    case TYPE::ADD_BUILDING_EXP:
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::SATISFY_FRAME, 0, px - 20, py + 11);
      AppDraw::DrawTextLayout(g, MyFormBase::LT(u"満足"), px - 20, py + 11, 40, 16, 8, kWhite,
                              AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_BOTTOM, true, 0);
      if (pop.effect_ == EFFECT::EXECUTE)
        DrawSheet(g, PACK::EFFECT, Res::RESEFFECT_SEB::KIRARIN_4, pop.effectFrame_, px, py + 19);
      break;
    case TYPE::GET_PRODUCT: {
      const float b2 = (pop.frame_ / 10) % 2 == 0 ? 2.0f : 0.0f;
      const auto pack = LayoutResourceServices::Get()->GetPack(PACK::HUMAN);
      Seb* frame = AppDraw::SebOf(pack, HumanDraw::RESHUMAN_SEB::ICON_FRAME);
      if (frame != nullptr && pack != nullptr) {
        frame->DrawFrame(g, px - 16, py + 3 + b2, frame->img(), 0, 0);
        const ProductData* product = ProductData::FindData(static_cast<int32_t>(pop.value1_));
        int32_t img = product != nullptr ? product->imgId_ : -1;
        // Pets and vehicles are shown by a fixed picture each instead of their own. An unknown
        // product leaves `img` at -1, and then the frame and the word GET appear without a
        // picture.
        if (product != nullptr && product->type_ == ProductData::TYPE::PET) img = HumanDraw::RESHUMAN_IMG::PRODUCT_00;
        if (product != nullptr && product->type_ == ProductData::TYPE::VEHICLE)
          img = HumanDraw::RESHUMAN_IMG::PRODUCT_01;
        // The same sheet is drawn a second time, now with the product's picture in place of the
        // sheet's own, so the product sits where that layer of the frame puts it.
        if (img >= 0) AppDraw::DrawSeb(g, px - 16, py + 3 + b2, frame, pack->GetImage(img), 0, 1);
      }
      const Languages lang = Language::GetLanguage();
      int32_t size = 8;
      if (lang == Languages::Italian) size = 7;
      if (lang == Languages::Portuguese || lang == Languages::Russian) size = 6;
      if (thai) size = font;
      g.PushFont(size);
      g.SetColor(kRed);
      g.DrawStringBold(u"GET", px, py + 4 + b2, kWhite, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_TOP);
      g.PopFont();
      break;
    }
    case TYPE::HOUSE_PREVIEW_GAUGE:
      AppDraw::DrawGauge(g, px, py + 22, Res::RESGAUGE_SEB::GAUGE_5, -1, static_cast<int32_t>(pop.value4_),
                         static_cast<int32_t>(pop.value2_), 1, AppDraw::ANCHOR_CENTER, false);
      break;
    default:
      break;
  }
}

// ---- The walker ----

void WalkerDraw::Draw(Graphics& g, const Psnger& p, int32_t offX, int32_t offY) {
  // A walker with a basePsnger_ is not drawn on its own account. Companions are drawn below
  // through buddyPsnger_, in the same call as the walker that holds them, so that the two share
  // one fade and one order.
  if (p.basePsnger_ != nullptr) return;
  // Fully hidden (inside a building), the walker and its companion would be
  // drawn with no weight at all over the town: nothing to draw.
  if (p.render_ >= kHidden) return;
  // The two weights add up to 255: render_ 0 draws the walker fully, render_ 100 gives it 155
  // against 100 for the town behind. Both early returns stand above this line, so each push here
  // meets its pop at the end.
  g.PushRenderMode(1, 255 - p.render_, p.render_);
  int32_t c = 0, d = 0;
  const Psnger* buddy = p.buddyPsnger_.get();
  if (buddy != nullptr) {
    // The pair walks side by side: the companion is moved 4 one way and the walker 4 the other,
    // swapped for directions 1 and 2. The companion also stands 2 higher and the walker 2 lower,
    // which matches the companion being drawn first, behind. Alone, a walker keeps its exact
    // position.
    const bool turned = p.dir_ == 1 || p.dir_ == 2;
    c = turned ? -4 : 4;
    d = turned ? 4 : -4;
  }
  const int32_t x = p.crntX_ + offX, y = p.crntY_ + offY;
  const int32_t buddyY = y - 2, selfY = y + (buddy != nullptr ? 2 : 0);
  // Gives no layer until it has an image, so a picture that has not been painted yet falls back to
  // the direct drawing below.
  const auto layerOf = [](const Psnger& w) -> stage::ui::Offscreen* {
    if (w.picture_ == nullptr || !w.picture_->Live()) return nullptr;
    return w.picture_->layer->GetImage() ? w.picture_->layer.get() : nullptr;
  };
  stage::ui::Offscreen* self = layerOf(p);
  stage::ui::Offscreen* other = buddy != nullptr ? layerOf(*buddy) : nullptr;
  // Both figures go through pictures or neither does. A figure is made of sheets lying over one
  // another; blended one by one at part weight, the lower ones would show through the upper.
  // Flattened into a picture first, the figure fades as a whole.
  if (self != nullptr && (buddy == nullptr || other != nullptr) && FadesThroughPicture(p)) {
    const int32_t w = Define::HUMAN_OFFSCREEN_SIZE[0], h = Define::HUMAN_OFFSCREEN_SIZE[1];
    const auto put = [&](const stage::ui::Offscreen& layer, int32_t px, int32_t py) {
      // The source rectangle is in the layer's own pixels, the target in drawing units: a density
      // of 2 reads twice the width and height. The picture's bottom centre goes to the walker's
      // point, matching where RenderPicture puts the figure.
      const float k = static_cast<float>(std::max(1, layer.UseDensity()));
      g.DrawScaledImage(layer.GetImage(), static_cast<float>(px - w / 2), static_cast<float>(py - h),
                        static_cast<float>(w), static_cast<float>(h), 0, 0, k * static_cast<float>(w),
                        k * static_cast<float>(h));
    };
    if (other != nullptr) put(*other, x + c, buddyY);
    put(*self, x + d, selfY);
  } else {
    if (buddy != nullptr) DrawInternal(g, *buddy, x + c, buddyY);
    DrawInternal(g, p, x + d, selfY);
  }
  g.PopRenderMode();
}

WalkerPicture::~WalkerPicture() {
  // The picture owns its layer, so dropping the last reference to a picture also disposes the
  // layer.
  if (layer != nullptr) layer->Dispose();
}

// A layer can be disposed while its picture is still held, so holding a picture is not enough:
// code here asks this before using its layer.
bool WalkerPicture::Live() const { return layer != nullptr && !layer->IsDisposed(); }

bool WalkerDraw::FadesThroughPicture(const Psnger& p) {
  // Only a fade in progress needs a picture: at render_ 0 the figure is opaque and at 255 it is
  // not drawn. It also takes the quality setting at 0 and a walker that has an offscreen, and a
  // sleeping walker gets one only while building interiors are shown.
  const AppData& app = AppData::GetInstance();
  return p.hasOffscreen_ && app.SysSaveI(AppData::SYSSAVEI_QUALITY) == 0 && p.render_ > 0 && p.render_ < kHidden &&
         (app.SaveI(AppData::SAVEI_SHOW_INSIDE_BUILDING) == 1 || !p.IsMotion(MotionData::ID::SLEEP));
}

bool WalkerDraw::RenderPicture(Graphics& g, stage::ui::Offscreen* layer, const Psnger& p) {
  // Otherwise the layer is cleared before the figure is drawn, since the pose of the last painting
  // would remain under the new one. The figure stands at the bottom centre, and Draw counts on
  // that when placing the picture.
  if (AppData::GetInstance().SysSaveI(AppData::SYSSAVEI_QUALITY) == 1) return true;
  if (layer != nullptr) layer->Clear(0, 0, 0, 0);
  const auto [w, h] = Define::HUMAN_OFFSCREEN_SIZE;
  DrawInternal(g, p, w / 2, h);
  return true;
}

namespace {

// Pictures of fades that ended, their layers set aside, for the next fades
// to take (a layer made anew is some 130 allocations, and walkers fade
// through a door every few seconds); up to kSparePictures are kept, the
// pictures of more fades ending at once go with their layers.
constexpr size_t kSparePictures = 4;
// Pictures the town's start readies: as many as walkers fade at once in a
// busy town (two through one door, each with a companion), so that a second
// fade beside the first makes no layer either.
constexpr size_t kReadiedPictures = kSparePictures;
// Builders a readied picture makes ahead, and the quads each has room for: a
// figure takes up to 8, and the builders laid by after it keep their colour
// kind (a tinted top draws in coloured vertices, a plain figure in none), so
// a picture passed between both kinds keeps 8 of each and more made ahead.
constexpr size_t kPictureSpareBuilders = 24;
constexpr int32_t kPictureBuilderQuads = 4;

std::vector<std::shared_ptr<WalkerPicture>>& SparePictures() {
  // Never destroyed: at the program's exit a spare's layer may outlive the
  // drawing layer it would dispose itself through (a host's end disposes
  // it first).
  static auto& spares = []() -> std::vector<std::shared_ptr<WalkerPicture>>& {
    auto* kept = new std::vector<std::shared_ptr<WalkerPicture>>();
    // PutAside keeps no more than this many, so adding a spare does not make the list grow its
    // storage.
    kept->reserve(kSparePictures);
    return *kept;
  }();
  return spares;
}

void PutAside(std::shared_ptr<WalkerPicture>& picture) {
  // Takes a picture that is not null and leaves the caller's pointer null either way. If the layer
  // is gone or the list is full, the reference is simply dropped, and the layer goes with the
  // picture when that was the last one.
  std::vector<std::shared_ptr<WalkerPicture>>& spares = SparePictures();
  if (picture->Live() && spares.size() < kSparePictures) {
    // The layer's paint callback reads the owner through a bare pointer. It is cleared here
    // because the walker may be gone before the picture is used again.
    picture->owner = nullptr;
    picture->layer->SetAside(true);
    // Its next walker's figure takes up these builders.
    if (stage::ui::Graphics* g = picture->layer->DynamicGraphics()) g->GetMeshManager()->LayByBuilders();
    spares.push_back(std::move(picture));
  }
  picture = nullptr;
}

// A spare picture whose layer is still there (a host's end disposes those
// set aside too), taken back into the frame's layers; none without one.
std::shared_ptr<WalkerPicture> TakeSpare() {
  // The picture comes back without an owner, which the caller has to set before the layer is next
  // painted. Pictures whose layer was disposed are dropped from the list on the way.
  std::vector<std::shared_ptr<WalkerPicture>>& spares = SparePictures();
  while (!spares.empty()) {
    std::shared_ptr<WalkerPicture> picture = std::move(spares.back());
    spares.pop_back();
    if (!picture->Live()) continue;
    picture->layer->SetAside(false);
    return picture;
  }
  return nullptr;
}

// A new picture and its layer, whose camera paints it with the frame's
// layers, before the town's: its owner's figure, or while it has none the
// figure it is readied with.
std::shared_ptr<WalkerPicture> MakePicture() {
  // The callback holds a bare pointer on purpose of ownership: the picture holds the layer and the
  // layer holds the callback, so a shared pointer in it would close a circle and none of them
  // would be freed.
  auto picture = std::make_shared<WalkerPicture>();
  WalkerPicture* raw = picture.get();
  picture->layer = stage::ui::Offscreen::CreateOffscreen(
      [raw](stage::ui::Graphics& g, stage::ui::Offscreen& o) {
        // An owner comes first, and its figure is drawn afresh on each painting, in its current
        // pose. Without an owner and outside readying, the callback paints nothing.
        if (raw->owner != nullptr) return WalkerDraw::RenderPicture(g, &o, *raw->owner);
        if (raw->readying) {
          o.Clear(0, 0, 0, 0);
          const auto [w, h] = Define::HUMAN_OFFSCREEN_SIZE;
          if (raw->readyCitizen >= 0) HumanDraw::Draw(g, w / 2, h, raw->readyCitizen, raw->readyAge);
        }
        return true;
      },
      [](stage::ui::Graphics&, stage::ui::Offscreen&) { return true; },
      [](int32_t& width, int32_t& height, stage::ui::Image::Format& f, stage::ui::Image::Filter& m) {
        width = Define::HUMAN_OFFSCREEN_SIZE[0], height = Define::HUMAN_OFFSCREEN_SIZE[1];
        f = stage::ui::Image::Format::ARGB32;
        m = stage::ui::Image::Filter::Point;
      },
      -1, 1);
  return picture;
}

// A picture made as a fade makes it, painted once with the figure of the
// given resident type and age (none for -1), cleared and painted again,
// then set aside.
void ReadyOnePicture(int32_t citizenDataId, int32_t age) {
  // Goes through the same steps as a real fade, making, painting and setting aside, so that what
  // those steps build up is there before the first fade. The `readying` flag stands in for an
  // owner and is cleared before the picture joins the spares.
  std::shared_ptr<WalkerPicture> picture = MakePicture();
  picture->readying = true;
  picture->readyCitizen = citizenDataId;
  picture->readyAge = age;
  // Twice, as two frames of a fade paint it: the second clears what the
  // first drew.
  for (int32_t i = 0; i < 2; ++i) picture->layer->Render();
  picture->readying = false;
  // Builders made ahead for the pictures of the next walker it shows (a
  // figure is a few sheets of one quad each), so that a fade of another
  // walker's figure makes none.
  if (stage::ui::Graphics* g = picture->layer->DynamicGraphics())
    g->GetMeshManager()->ReadySpareBuilders(kPictureSpareBuilders, kPictureBuilderQuads);
  picture->layer->ReadyDrawLists();
  PutAside(picture);
}

}  // namespace

void WalkerPopUp::ReadyTexts() {
  // The room is reserved for all 64 slots, used or not, because which slot a number will land in
  // depends on its bits.
  for (KeptText& k : KeptTexts()) k.text.Reserve(kKeptTextUnits);
}

void WalkerDraw::ReadyPopUpPictures() {
  // The list at the top of the file must follow what Draw uses. A sheet left out of it is still
  // drawn, but its pictures are not readied beforehand.
  for (const Sheet& sheet : kPopUpSheets) {
    AppDraw::ReadySebPictures(AppDraw::SebOf(LayoutResourceServices::Get()->GetPack(sheet.pack), sheet.seb));
  }
}

// An upper bound, the most coins times the longest price text: 3 coins and a text of 14 glyphs
// need 42 quads. There is at least one coin, even if the tables say 0.
int32_t WalkerDraw::PayQuadsMost() {
  // A purchase pays one coin, or the big purchase's multiple of its
  // resident's level (the town's own where it has none).
  int32_t coins = std::max(1, Define::BUILDING_BIG_PURCHASE);
  Data::GetInstance().citizenLevelData().ForEachRecord(
      [&](const auto& level) { coins = std::max(coins, level->bigPurchasePriceRate_); });
  // The longest price: the most a price can be, with its separators and its unit.
  const int32_t glyphs = MyFormBase::YEN(std::numeric_limits<int32_t>::max()).Length();
  // One quad a glyph.
  return coins * glyphs;
}

// NUM_11X14 is the sheet the PAY pop-up writes its price with; if that changes in Draw, it must
// change here. Each picture of the sheet gets room for the full count, as if every glyph fell on
// it, and empty entries are skipped.
void WalkerDraw::ReadyPayBuilders(stage::ui::MeshManager& mesh) {
  stage::ui::Seb* seb =
      AppDraw::SebOf(LayoutResourceServices::Get()->GetPack(PACK::NUM), AppDraw::RESNUM_SEB::NUM_11X14);
  if (seb == nullptr || seb->img() == nullptr) return;
  const int32_t quads = PayQuadsMost();
  for (const auto& picture : *seb->img()) {
    // Its own texture's builder, and its atlas page's.
    if (picture) mesh.ReadyPictureBuilders(picture.get(), 2, quads);
  }
}

void WalkerDraw::ReadyFigurePictures() {
  // Fetched once and used for the residents in town. Those on their way and the prospective ones
  // are readied with no dress, and of the prospective ones only those already found are taken.
  const TownRevitalizationData* dress = HumanDraw::RunningDress();
  Map::ForEachCitizen([dress](const std::shared_ptr<Citizen>& c) {
    if (c != nullptr && c->data_ != nullptr) HumanDraw::ReadyFigurePictures(c->data_->id_, c->age_, dress);
  });
  // A resident coming back or arriving walks as a visitor: in no dress.
  for (const auto& map : Map::MapList()) {
    if (map == nullptr) continue;
    for (const auto& c : map->nextPreCitizenList_) {
      if (c != nullptr && c->data_ != nullptr) HumanDraw::ReadyFigurePictures(c->data_->id_, c->age_, nullptr);
    }
  }
  for (const auto& p : AppData::GetInstance().preCitizenList_) {
    if (p != nullptr && p->isFind_) ReadyFigurePictures(*p);
  }
}

void WalkerDraw::ReadyFigurePictures(const PreCitizen& kind) {
  // The ordinary figure is readied in either case and the silhouette in addition, so both are at
  // hand when the resident is identified and changes from one to the other.
  if (kind.data_ == nullptr) return;
  HumanDraw::ReadyFigurePictures(kind.data_->id_, CitizenData::AGE::ADULT, nullptr);
  // A prospective resident walks as a silhouette until it is identified.
  if (kind.data_->IsType(CitizenData::TYPE::CITIZEN) && !kind.isSatisfactionMax_) {
    HumanDraw::ReadyUnidentifiedPictures(kind.data_->isSpecial_);
  }
}

void WalkerDraw::ReadySparePicture(int32_t citizenDataId, int32_t age) {
  // Without a render backend there is nothing to make layers with; UpdatePicture applies the same
  // test.
  if (stage::ui::backend::RenderBackend::Current() == nullptr) return;
  // Spares whose layers a host's end disposed go first.
  std::vector<std::shared_ptr<WalkerPicture>>& spares = SparePictures();
  // Dead spares would count towards the size below, and too few pictures would be made. With one
  // live spare left, the loop makes three more.
  std::erase_if(spares, [](const std::shared_ptr<WalkerPicture>& s) { return !s->Live(); });
  // (A picture that could not be made is not set aside: the count, not the
  // spares, bounds the loop.)
  for (size_t n = spares.size(); n < kReadiedPictures; ++n) ReadyOnePicture(citizenDataId, age);
}

void WalkerDraw::UpdatePicture(Psnger& p) {
  // Decided once from the leading walker and applied to its companion as well, since Draw uses
  // pictures only if both have one.
  const bool on = FadesThroughPicture(p) && stage::ui::backend::RenderBackend::Current() != nullptr;
  const auto update = [on](Psnger& w) {
    if (!on) {
      // The end of a fade, or a change of the quality setting in the middle of one: the picture
      // goes to the spares for another walker.
      if (w.picture_ != nullptr) PutAside(w.picture_);
      return;
    }
    if (w.picture_ != nullptr && w.picture_->Live()) {
      // Set again on each call, so the picture follows the walker object that holds it now. A
      // picture whose layer has died falls through and is replaced below, by a spare if there is
      // one and a new picture if not.
      w.picture_->owner = &w;
      return;
    }
    if (auto spare = TakeSpare()) {
      spare->owner = &w;
      w.picture_ = std::move(spare);
      return;
    }
    auto picture = MakePicture();
    picture->owner = &w;
    w.picture_ = std::move(picture);
  };
  update(p);
  if (p.buddyPsnger_ != nullptr) update(*p.buddyPsnger_);
}

// The vehicle without its rider, used by DrawInternal during the boarding animation. Category 1
// gets a shadow, which stays on the ground at y while the vehicle itself is lifted by highY_.
void WalkerDraw::DrawVehicle(Graphics& g, const Psnger& p, int32_t x, int32_t y) {
  const ProductData* product = p.productVehicleData_.get();
  if (product == nullptr) return;
  const auto pack = LayoutResourceServices::Get()->GetPack(PACK::HUMAN);
  const VehicleData* vehicle = Data::GetInstance().vehicleData().Find(product->dataId_);
  if (vehicle != nullptr && vehicle->category_ == 1) {
    DrawSheet(g, PACK::HUMAN, HumanDraw::RESHUMAN_SEB::SHADOW, 0, static_cast<float>(x), static_cast<float>(y));
  }
  // A vehicle has one sheet for each direction under consecutive ids: with sebId1_ 40, direction 3
  // uses sheet 43.
  Seb* seb = AppDraw::SebOf(pack, product->sebId1_ + p.dir_);
  if (seb == nullptr) return;
  const int32_t count = seb->GetMaxFrame();
  AppDraw::DrawSeb(g, static_cast<float>(x), static_cast<float>(y - p.highY_), seb, pack->GetImage(product->imgId_),
                   count <= 0 ? 0 : p.frame_ % count, 0);
}

void WalkerDraw::DrawCitizenIcon(Graphics& g, int32_t x, int32_t y, int32_t citizenDataId, int32_t age, int32_t tint) {
  DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::FRAME, 0, static_cast<float>(x - 12), static_cast<float>(y - 57));
  HumanDraw::DrawHead(g, x, y - 47, citizenDataId, age, tint);
}

// Draws one figure with its feet at (x, y), for the town directly and for a fade's picture alike,
// so the fade and the companion are left to the callers. A riding walker is drawn as its vehicle;
// on foot or while boarding, the figure is drawn, with the vehicle behind it as long as the
// animation runs.
void WalkerDraw::DrawInternal(Graphics& g, const Psnger& p, int32_t x, int32_t y) {
  if (p.isUseVehicle() && p.vehiclePrefFrame_ == 0) {
    const ProductData& product = *p.productVehicleData_;
    const auto pack = LayoutResourceServices::Get()->GetPack(PACK::HUMAN);
    // sebId2_ is the sheet for a vehicle being ridden; -1 means there is none and the ordinary one
    // serves for both.
    Seb* seb = AppDraw::SebOf(pack, (product.sebId2_ != -1 ? product.sebId2_ : product.sebId1_) + p.dir_);
    if (seb != nullptr) {
      const int32_t count = seb->GetMaxFrame();
      const int32_t f = count <= 0 ? 0 : p.frame_ % count;
      AppDraw::DrawSeb(g, static_cast<float>(x), static_cast<float>(y - p.highY_), seb, pack->GetImage(product.imgId_),
                       f, 0);
      const VehicleData* vehicle = Data::GetInstance().vehicleData().Find(product.dataId_);
      const CitizenData* rider = CitizenData::FindData(p.id_);
      // The rider's head is drawn on layer 1 of the vehicle's own sheet at the same frame, so it
      // moves with the vehicle. Vehicles without hasHead_ show no rider.
      if (vehicle != nullptr && vehicle->hasHead_ && rider != nullptr) {
        AppDraw::DrawSeb(g, static_cast<float>(x), static_cast<float>(y - p.highY_), seb,
                         pack->GetImage(rider->GetImgId(CitizenData::IMG_ID_PARTS::HEAD, p.age_)), f, 1);
      }
    }
  } else {
    if (p.vehiclePrefFrame_ > 0) DrawVehicle(g, p, x, y);
    const auto citizen = p.citizen_.lock();
    const bool aura =
        (citizen != nullptr && citizen->HasAura()) || (p.category_ == CitizenData::CATEGORY::DEBUG && p.debugAura_);
    if (aura && p.motionData_ != nullptr && p.motionData_->refLayerAura_ != -1) {
      const MotionData& m = *p.motionData_;
      const int32_t sebId = Mover::GetMotionSebId(m, p.age_, p.dir_);
      const auto pack = LayoutResourceServices::Get()->GetPack(PACK::HUMAN);
      Seb* body = AppDraw::SebOf(pack, sebId);
      // The same sheet and frame as the body, so that the aura follows the pose. The offset comes
      // from a reference layer of the motion and counts as 0 if the frame has none. The aura is
      // drawn before the figure and so lies behind it.
      const int32_t frame = HumanDraw::MotionFrame(m, p.frame_, body == nullptr ? 0 : body->GetMaxFrame());
      const auto off = AppDraw::GetTransPosOnSeb(body, frame, m.refLayerAura_);
      DrawSheet(g, PACK::HUMAN, HumanDraw::RESHUMAN_SEB::AURA, p.frame_,
                static_cast<float>(x + 18 + (off ? off->X : 0)), static_cast<float>(y + 34 + (off ? off->Y : 0)));
    }
    HumanDraw::Draw(g, p, x + p.vehiclePrefX_, y + p.vehiclePrefY_, CitizenData::FigureTint(p.citizenId_, p.age_));
    if (p.isNotFound_) {
      if (const CitizenData* r = CitizenData::FindData(p.id_)) {
        AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_5X7_O, FormatInt(r->number_), static_cast<float>(x),
                              static_cast<float>(y - 20), 0, 34);
      }
    }
    if (p.viewNotice_) {
      DrawSheet(g, PACK::GAME, Res::RESGAME_SEB::ICON_NOTICE, 0, static_cast<float>(x - 8), static_cast<float>(y - 40));
    }
    // A prospective resident carries its record (kept in the save, where
    // the link to it is not).
    const std::shared_ptr<Citizen> record = p.tmpCitizen_ != nullptr ? p.tmpCitizen_ : citizen;
    if (p.category_ == CitizenData::CATEGORY::PRE_CITIZEN && p.viewRank_ && record != nullptr) {
      // The rank sheet is drawn at half size. Halving the scale halves the coordinates too, so
      // they are doubled first: x 100 gives 184, which comes out at 92, the intended x - 8. The
      // old scale is put back before the origin is popped.
      g.PushOrigin(0, 0, true);
      const float s = g.GetScale();
      g.Scale(s * 0.5f);
      DrawSheet(g, PACK::COM, Res::RESCOM_SEB::RANK, record->GetLevel(), static_cast<float>(2 * (x - 8)),
                static_cast<float>(2 * (y - 45)));
      g.Scale(s);
      g.PopOrigin();
    }
    if (p.viewKiraKira_) {
      const auto pack = LayoutResourceServices::Get()->GetPack(PACK::HUMAN);
      Seb* seb = AppDraw::SebOf(pack, HumanDraw::RESHUMAN_SEB::EFFECT_00);
      if (seb != nullptr && pack != nullptr) {
        AppDraw::DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb,
                         pack->GetImage(HumanDraw::RESHUMAN_IMG::EFFECT_03), p.kirakiraFrame_, 0);
      }
    }
  }
  // Stands outside both branches, so the gauge shows whether the walker rides or goes on foot.
  if (p.viewSatisfactionGauge_) DrawSatisfactionGauge(g, p, x, y);
  const bool debugView = TownScreenServices::Get()->IsViewDbg();
  const auto chainCount = [&] {
    AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_8X10, FormatInt(p.chainNum_), static_cast<float>(x),
                          static_cast<float>(y), 0, AppDraw::ANCHOR_LEFT | AppDraw::ANCHOR_TOP);
  };
  if (p.type_ == CitizenData::TYPE::TOURIST || p.type_ == CitizenData::TYPE::OTHER) {
    if (debugView) chainCount();
  } else if (p.type_ == CitizenData::TYPE::CITIZEN) {
    // A resident reading a letter shows the sender's head.
    if (p.IsMotion(MotionData::ID::READ_LETTER)) {
      // One head at most: the first letter addressed to this resident whose sender can still be
      // found. A letter from an unknown sender is passed over and the search goes on.
      if (const auto house = p.GetMyHouse()) {
        for (const auto& letter : house->letterList_) {
          if (letter == nullptr || letter->toCitizenId_ != p.citizenId_) continue;
          if (const auto from = Map::GetCitizen(letter->fromCitizenId_); from != nullptr && from->data_ != nullptr) {
            DrawCitizenIcon(g, x, y + 10, from->data_->id_, from->age_, CitizenData::FigureTint(from->id_, from->age_));
            break;
          }
        }
      }
    }
    // What it picks up from the road rises over it while it plays.
    for (const auto& e : p.roadEffectList_) {
      // Only the first effect that is still alive and has an animation is drawn; the others wait
      // behind it.
      if (e == nullptr || e->delete_) continue;
      const int32_t seb = RoadEffectSeb(e->type_);
      if (seb < 0) continue;
      DrawSheet(g, PACK::GAME, seb, e->frame_, static_cast<float>(x), static_cast<float>(y - 30));
      break;
    }
    if (debugView) chainCount();
  }
  if (p.IsMotion(MotionData::ID::PHONE_CALLING)) DrawPhoneCall(g, p, x, y);
}

// A type without an animation gives -1, and the caller skips the effect.
int32_t WalkerDraw::RoadEffectSeb(int32_t type) {
  using T = ChipModelData::ROAD_EFFECT_TYPE;
  if (type == T::CITIZEN_MONEY) return Res::RESGAME_SEB::MONEY_ANIME_2;
  if (type == T::CITIZEN_CONDITION) return Res::RESGAME_SEB::CONDITION_ANIME;
  return -1;
}

void WalkerDraw::DrawPhoneCall(Graphics& g, const Psnger& p, int32_t x, int32_t y) {
  if (p.map_ == nullptr) return;
  const Phone* call = nullptr;
  for (const auto& phone : p.map_->phoneList_) {
    // The first call on the walker's map that is in progress and includes this resident is taken;
    // calls not begun or already ended do not count.
    if (phone == nullptr || phone->IsState(Phone::STATE::NONE) || phone->IsState(Phone::STATE::BYE_200_OK)) continue;
    if (phone->Contains(p.citizenId_)) {
      call = phone.get();
      break;
    }
  }
  if (call == nullptr) return;
  using SEB = HumanDraw::RESHUMAN_SEB;
  const bool talking = call->IsState(Phone::STATE::RTP);
  // While the resident is speaking it has a balloon, so the talk effect is left to the one who is
  // listening.
  if (talking && !p.isSpeaking()) {
    DrawSheet(g, PACK::HUMAN, SEB::EFFECT_TALK_U, p.frame_, static_cast<float>(x - 10), static_cast<float>(y - 23));
  }
  const auto head = [&](const std::shared_ptr<PhoneCaller>& side) {
    if (side != nullptr && side->data_ != nullptr) {
      DrawCitizenIcon(g, x, y, side->data_->id_, side->age_, CitizenData::FigureTint(side->citizenId_, side->age_));
    }
  };
  const auto& sides = call->callerList_;
  // The receiver sees the other side's head only once the two are talking. The caller sees it from
  // the start of the call until talking ends, with a musical note while the phone has not been
  // answered. The <= test depends on the order of the state ids, so a new state must be placed
  // with care.
  if (call->IsReceiver(p.citizenId_)) {
    if (talking) head(sides.front());
  } else if (call->state_ <= Phone::STATE::RTP) {
    if (sides.size() > 1) head(sides[1]);
    if (call->IsState(Phone::STATE::INVITE) || call->IsState(Phone::STATE::RINGING)) {
      DrawSheet(g, PACK::HUMAN, SEB::EFFECT_MUSICAL_NOTE, p.frame_, static_cast<float>(x), static_cast<float>(y));
    }
  }
}

void WalkerDraw::DrawBalloon(Graphics& g, const String& text, int32_t x, int32_t y, int32_t frame, int32_t color) {
  stage::ui::Balloon balloon(text, color);
  balloon.SetShadow(false, static_cast<int32_t>(0xffacacacu));
  // The balloon moves by 2 every ten frames: it is drawn at y - 27 in frames 0 to 9 and at y - 25
  // in frames 10 to 19.
  const int32_t lift = (frame / 10) % 2 == 0 ? 2 : 0;
  balloon.Draw(g, static_cast<float>(x), static_cast<float>(y - 25 - lift));
}

void WalkerDraw::DrawFukidashi(Graphics& g, const Psnger& p, int32_t offX, int32_t offY) {
  // A balloon needs a motion with a reference layer to hang on. Its place is read from the body's
  // current frame, so it moves with the head; if that frame has no position for the layer, the
  // fixed offset alone is used.
  if (!p.isSpeaking() || p.motionData_ == nullptr || p.motionData_->refLayer_ == -1) return;
  const MotionData& m = *p.motionData_;
  Seb* body =
      AppDraw::SebOf(LayoutResourceServices::Get()->GetPack(PACK::HUMAN), Mover::GetMotionSebId(m, p.age_, p.dir_));
  const int32_t frame = HumanDraw::MotionFrame(m, p.frame_, body == nullptr ? 0 : body->GetMaxFrame());
  const auto off = AppDraw::GetTransPosOnSeb(body, frame, m.refLayer_);
  DrawBalloon(g, p.fuki_, offX + p.crntX_ + 18 + (off ? off->X : 0), offY + p.crntY_ + 32 + (off ? off->Y : 0),
              p.frame_, p.fukiColor_);
}

void WalkerDraw::DrawPopUp(Graphics& g, const Psnger& p, int32_t offX, int32_t offY) {
  // Kept apart from Draw, whose early returns do not apply here: a pop-up still shows over a
  // walker that is fully hidden, for instance inside a building.
  if (p.popUpList_.empty() || p.popUpList_.front() == nullptr) return;
  WalkerPopUp::Draw(g, *p.popUpList_.front(), p.crntX_, p.crntY_ - 10, offX, offY);
}

}  // namespace ardel::game
