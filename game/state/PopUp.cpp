// The pop-up notice queue and its animation.
#include "game/state/PopUp.h"

#include <algorithm>
#include <string>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/seb/Seb.h"
#include "framework/text/Language.h"
#include "framework/text/rich/TextLayout.h"
#include "game/forms/layout/Res.h"
#include "game/forms/services/LayoutResourceServices.h"
#include "game/state/AppData.h"
#include "game/state/AppDraw.h"
#include "game/state/Spares.h"
#include "game/state/services/StateServices.h"

namespace ardel::game {

namespace {

using PACK = LayoutResourceServices::PACK;

// The placeholder heads of a prospective resident not yet met.
constexpr int32_t HEAD_HIDDEN = 13, HEAD_HIDDEN_SPECIAL = 134;
// The words' size, the share of it (in twelfths) a line may shrink to, and
// their distance from what covers the notice's end.
constexpr int32_t kTextSize = 8, kLegibleOf12 = 9, kTextGap = 3;

std::shared_ptr<stage::ui::ResourcePack> GamePack() { return LayoutResourceServices::Get()->GetPack(PACK::GAME); }

}  // namespace

// Without the game pack (tests of the queue alone) the size is the state
// services'.
int32_t PopUp::GetWidth() {
  if (stage::ui::Seb* seb = AppDraw::SebOf(GamePack(), Res::RESGAME_SEB::POPUP)) return seb->GetBRect(0).Width;
  return StateServices::Get()->GetPopUpWidth();
}

int32_t PopUp::GetHeight() {
  if (stage::ui::Seb* seb = AppDraw::SebOf(GamePack(), Res::RESGAME_SEB::POPUP)) return seb->GetBRect(0).Height;
  return StateServices::Get()->GetPopUpHeight();
}

void PopUp::DrawPopUp(stage::ui::Graphics& g, int32_t x, int32_t y, const std::optional<Cover>& cover) {
  const auto& list = apdat_().popUpList_;
  const size_t shown = std::min<size_t>(list.size(), SHOW_NUM);
  for (size_t i = shown; i-- > 0;) {
    if (list[i]) list[i]->Draw(g, x, y, cover);
  }
}

void PopUp::Draw(stage::ui::Graphics& g, int32_t x, int32_t y, const std::optional<Cover>& cover) const {
  const auto pack = GamePack();
  if (!AppDraw::SebOf(pack, Res::RESGAME_SEB::POPUP)) return;
  const int32_t w = GetWidth(), h = GetHeight();
  const int32_t top = y + y_ + startY_;
  const float fx = static_cast<float>(x), ftop = static_cast<float>(top);
  g.SetClip(fx, ftop, static_cast<float>(w), static_cast<float>(h));
  g.SetRenderMode(1, 255 - render_, render_);
  pack->DrawSeb(g, fx, ftop, Res::RESGAME_SEB::POPUP, 0);
  const auto services = StateServices::Get();
  auto head = [&](int32_t i, int32_t cx) {
    if (citizenDataList_.IsNull() || i >= citizenDataList_.Length() || !citizenDataList_[i]) return;
    const int32_t age = !citizenAgeList_.IsNull() && i < citizenAgeList_.Length() ? citizenAgeList_[i] : 0;
    services->DrawPopUpHead(g, cx, top + h / 2, citizenDataList_[i]->id_, age);
  };
  auto scaled = [&](float scale, const auto& draw) {
    g.PushMatrix(&stage::ui::Matrix::ScaleTemporary(scale, scale, 0, 0));
    draw();
    g.PopMatrix();
  };
  int32_t tx = x + 3, tw = w - 15;
  bool text = true;
  const int32_t id = data_ ? data_->id_ : -1;
  switch (data_ ? data_->type_ : -1) {
    case PopUpData::TYPE::NORMAL:
      if (id == PopUpData::ID::SHOP_REFLESH) {
        // The secretary's figure in her own picture, where the pack has it.
        stage::ui::Seb* chara = AppDraw::SebOf(pack, Res::RESGAME_SEB::CHARA_FROMT_WAIT);
        if (chara && Res::RESGAME_IMG::CHARA_09 < static_cast<int32_t>(pack->img.size())) {
          const auto picture = pack->GetPackImage(Res::RESGAME_IMG::CHARA_09);
          for (int32_t layer = 0; layer < chara->GetLayersNum(); ++layer) {
            AppDraw::DrawSeb(g, fx + 9, ftop + 28, chara, picture, 0, layer);
          }
        } else if (chara) {
          pack->DrawSeb(g, fx + 9, ftop + 28, Res::RESGAME_SEB::CHARA_FROMT_WAIT, 0);
        }
        tx = x + 18, tw = w - 30;
      } else if (id == PopUpData::ID::BUILDING_LEVEL_UP && viewLockIcon_) {
        scaled(0.5f, [&] { pack->DrawSeb(g, fx + 5, ftop + 2, Res::RESGAME_SEB::LOCK, 0); });
        tx = x + 18, tw = w - 30;
      }
      break;
    case PopUpData::TYPE::CITIZEN: {
      tx = x + 23, tw = w - 35;
      const bool preCitizen = id == PopUpData::ID::NEW_PRE_CITIZEN || id == PopUpData::ID::FIND_NEW_PRE_CITIZEN;
      if (preCitizen && isHideCitizen_ && !citizenDataList_.IsNull() && citizenDataList_.Length() > 0 &&
          citizenDataList_[0]) {
        const CitizenData& c = *citizenDataList_[0];
        services->DrawPopUpHeadImage(g, x + 13, top + h / 2, c.isSpecial_ ? HEAD_HIDDEN_SPECIAL : HEAD_HIDDEN);
        const std::string number = std::to_string(c.id_);
        AppDraw::DrawNumImage(g, AppDraw::RESNUM_SEB::NUM_5X7_O, String::FromUtf8(number), static_cast<float>(x + 13),
                              static_cast<float>(top + h / 2), 0, AppDraw::ANCHOR_CENTER | AppDraw::ANCHOR_MIDDLE);
        tx += 3, tw -= 3;
      } else {
        head(0, x + 13);
      }
      if (id == PopUpData::ID::CITIZEN_GET_HOBBY && hobbyData_) {
        scaled(0.75f, [&] { pack->DrawSeb(g, fx + 25, ftop, Res::RESGAME_SEB::ICON_HOBBY, hobbyData_->id_); });
        tx += 20, tw -= 20;
      }
      break;
    }
    case PopUpData::TYPE::PROPOSE:
      head(0, x + 13);
      head(1, x + 28);
      tx = x + 38, tw = w - 50;
      break;
    default:
      text = false;
      break;
  }
  if (text && data_) {
    // The text of a notice standing on screen comes from the translations'
    // cache into storage kept from the frame before.
    static String drawn;
    const String& words = stage::util::Language::LT(data_->text_, arg_, drawn);
    // The words keep clear of what stands over the notice's right end.
    if (cover && cover->top < top + h && top < cover->bottom) tw = std::min(tw, cover->left - kTextGap - tx);
    // One line, made smaller to fit the box down to 9 twelfths of its size
    // (the smallest a player reads at a glance); a longer text wraps over
    // the notice's lines (one pixel apart) instead of shrinking further.
    g.PushFont(kTextSize);
    const float wide = stage::ui::TextLayout::StringWidthF(g.GetFont(), words);
    const bool oneLine = wide * kLegibleOf12 <= static_cast<float>(tw) * 12;
    g.PopFont();
    AppDraw::DrawTextLayout(g, words, static_cast<float>(tx), ftop, static_cast<float>(tw), static_cast<float>(h),
                            kTextSize, static_cast<int32_t>(0xFF000000u), 33, true, oneLine ? 0 : 1);
  }
  g.SetRenderMode();
  g.ClearClip();
}

void PopUp::Add(int32_t popUpDataId, const String& arg, const std::vector<CitizenRef>& citizenList, bool isHideCitizen,
                bool viewLockIcon) {
  auto& list = apdat_().popUpList_;
  std::shared_ptr<PopUpData> record;
  for (const auto& p : Data::GetInstance().popUpData().Slots()) {
    if (p && p->id_ == popUpDataId) record = p;
  }
  const int32_t startY = list.empty() ? 0 : list.back()->y_;
  // A notice gone from the queue is made over into the next one when no one
  // else holds it.
  std::shared_ptr<PopUp> popUp = RenewedOrNew(TakeSpare(SparePopUps()));
  popUp->Init(std::move(record), startY, arg, citizenList, isHideCitizen, viewLockIcon);
  list.push_back(std::move(popUp));
}

void PopUp::Init(std::shared_ptr<PopUpData> data, int32_t startY, const String& arg,
                 const std::vector<CitizenRef>& citizenList, bool isHideCitizen, bool viewLockIcon) {
  data_ = std::move(data);
  startY_ = startY;
  arg_ = arg;
  isHideCitizen_ = isHideCitizen;
  viewLockIcon_ = viewLockIcon;
  x_ = 0;
  y_ = 0;
  wait_ = WAIT;
  if (!citizenList.empty()) {
    const int32_t n = static_cast<int32_t>(citizenList.size());
    citizenDataList_ = Array<std::shared_ptr<CitizenData>>(n);
    citizenAgeList_ = Array<int32_t>(n);
    for (int32_t i = 0; i < n; ++i) {
      citizenDataList_[i] = citizenList[static_cast<size_t>(i)].data;
      citizenAgeList_[i] = citizenList[static_cast<size_t>(i)].age;
    }
    if (data_ && data_->id_ == PopUpData::ID::CITIZEN_GET_HOBBY) hobbyData_ = citizenList.back().hobby;
  }
}

void PopUp::UpdatePopUp() {
  auto& list = apdat_().popUpList_;
  const int32_t h = GetHeight();
  int32_t s = 0;
  const size_t shown = std::min<size_t>(list.size(), SHOW_NUM);
  for (size_t i = 0; i < shown; ++i) {
    PopUp& p = *list[i];
    p.startY_ = s;
    if (p.wait_ != 0) {
      if (p.y_ == h) --p.wait_;
      p.y_ = std::min(p.y_ + ADD_Y_SPEED, h);
      if (p.y_ == SE_Y) AppData::PlaySe(AppData::SePopUp);
    } else {
      if (p.y_ == 0) p.delete_ = true;
      p.y_ = std::max(p.y_ - ADD_Y_SPEED, 0);
      p.render_ = std::min(p.render_ + 25, 255);
    }
    s += p.y_;
  }
  RemoveIntoSpares(list, SparePopUps(), SPARE_MAX, [](const std::shared_ptr<PopUp>& p) { return p->delete_; });
}

std::vector<std::shared_ptr<PopUp>>& PopUp::SparePopUps() {
  static std::vector<std::shared_ptr<PopUp>> spares;
  return spares;
}

}  // namespace ardel::game
