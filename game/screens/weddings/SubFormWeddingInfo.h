// The wedding hall screen: one page per wedding hall of the town, starting
// on the hall tapped. A page shows the couple in preparation at the hall
// (in wedding clothes) or the booking view: the wedding cost and the
// button that opens the couple choice list. A chosen couple is charged the
// cost, the hall is reserved for both and the preparation notice takes
// this screen's place. The details key opens the hall's information.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"

namespace ardel::game {

class Citizen;
class Map;
class MapBuilding;

namespace layout {
extern const Layout kSubFormWeddingInfo;
}

class SubFormWeddingInfo : public LayoutScreen {
 public:
  enum TimeLineEventId : int32_t { NONE_ID = -1, MAX_ID = 0 };
  enum FIELD : int16_t {
    IS_WEDDING,
    IS_NONE_COUPLE,
    COST,
    CITIZEN_NAME,
    PARTNER_NAME,
    CITIZEN_SEB,
    PARTNER_SEB,
    CITIZEN_HEAD,
    CITIZEN_ARM,
    CITIZEN_BODY,
    CITIZEN_TOP,
    PARTNER_HEAD,
    PARTNER_ARM,
    PARTNER_BODY,
    PARTNER_TOP,
    WINDOW_TITLE,
    HALL_SEB,
    HALL_IMG,
  };
  SubFormWeddingInfo();
  bool Init() override;
  bool Update() override;

  bool isWedding_ = false, isNoneCouple_ = false;
  int32_t cost_ = 0;
  String costText_ = MyFormBase::LT(u"0");
  String citizenName_ = MyFormBase::LT(u"0"), partnerName_ = MyFormBase::LT(u"0");
  int32_t citizenSebId_ = -1, partnerSebId_ = -1;
  int32_t citizenHeadImgId_ = -1, citizenArmImgId_ = -1, citizenBodyImgId_ = -1, citizenTop_ = 0;
  int32_t partnerHeadImgId_ = -1, partnerArmImgId_ = -1, partnerBodyImgId_ = -1, partnerTop_ = 0;
  String windowTitle_;
  // The page's hall: its type's picture.
  int32_t hallSebId_ = -1, hallImgId_ = -1;

 private:
  int32_t titleKey_ = -1;
};

class SubFormWeddingInfoSub : public SubFormWeddingInfo {
 public:
  using Couple = std::pair<std::shared_ptr<Citizen>, std::shared_ptr<Citizen>>;
  // The toast of money short of a cost, and the one of a hall still held
  // for another couple's wedding ("準備中です").
  static constexpr int32_t TOAST_NOT_ENOUGH_MONEY = 2, TOAST_HALL_IN_PREPARATION = 17;

  SubFormWeddingInfoSub(std::shared_ptr<Map> map, std::vector<std::shared_ptr<MapBuilding>> buildingList,
                        const std::shared_ptr<MapBuilding>& building);
  bool Update() override;
  void UpdatePage() override;
  bool OnClick(KeyID keyId) override;
  using SubFormWeddingInfo::OnClick;
  bool OnTouch(KeyID keyId) override;
  using SubFormWeddingInfo::OnTouch;

  // Whether the hall can take a new booking of two: its reservation list is
  // empty and has room for both.
  static bool CanBook(const MapBuilding& hall);
  // Drops the hall's reservation when no wedding can follow it any more:
  // it does not hold two entries, or one of the two has left the town or
  // has married since.
  static void DropLeftoverReservations(MapBuilding& hall);
  // Pays and reserves `hall` for the couple, as the couple list reports it;
  // false (a refusal, nothing changed) when the hall cannot take them.
  bool Book(const std::shared_ptr<MapBuilding>& hall, const Couple& couple);

  std::shared_ptr<Map> map_;
  std::vector<std::shared_ptr<MapBuilding>> buildingList_;
  std::vector<Couple> coupleList_;

 private:
  void LoadPage();
  // The warning and the toast that say why a booking cannot be made.
  void Refuse(int32_t toast);
  std::shared_ptr<MapBuilding> Hall() const;
  std::shared_ptr<MapBuilding> choosing_;
};

// Every wedding hall of the town, in the order of its building list.
std::vector<std::shared_ptr<MapBuilding>> WeddingHallsOf(const Map& map);

}  // namespace ardel::game
