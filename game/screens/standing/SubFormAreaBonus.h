// The area bonus breakdown: for one building, a total row and one row per
// map cell around it that adds to its land price, popularity or comfort
// rate, each with the rate it adds in per cent, and a hint alternating with
// the count of its type's combinations.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "game/forms/layout/LayoutScreen.h"
#include "game/map/Map.h"

namespace ardel::game {

namespace layout {
extern const Layout kSubFormAreaBonus;
}

class SubFormAreaBonus : public LayoutScreen {
 public:
  enum FIELD : int16_t {
    RECEIVE_NAME,
    IS_RECEIVE,
    IS_NOT_RECEIVE,
    NAMES,
    BOTTOM_TEXT,
    // Per kind (land price, popularity, comfort): the rate texts and whether
    // each row's rate is above, at or below zero.
    RATES_0,
    RATES_1,
    RATES_2,
    PLUS_0,
    PLUS_1,
    PLUS_2,
    ZERO_0,
    ZERO_1,
    ZERO_2,
    MINUS_0,
    MINUS_1,
    MINUS_2,
  };
  struct TimeLineEventId {
    enum : int32_t { NONE_ID = -1, MAX_ID = 0 };
  };
  static constexpr int32_t KINDS = 3;

  SubFormAreaBonus();

  String receiveBonusBuildingName_ = MyFormBase::LT(u"0");
  bool isReseiveAreaBonus_ = false, isNotReceiveAreaBonus_ = true;
  Array<String> giveBonusBuildingNames_;
  // landPriceBonuses_, popularBonuses_, comfortableLivingBonuses_ by kind.
  Array<String> bonuses_[KINDS];
  Array<bool> isPlus_[KINDS], isZero_[KINDS], isMinus_[KINDS];
  String bottomText_ = MyFormBase::LT(u"0");

 protected:
  void OnCreateScrollList(ScrollList& list, int32_t index) override;
};

class SubFormAreaBonusSub : public SubFormAreaBonus {
 public:
  using ChipInfo = Map::AreaBonusDetail::ChipInfo;
  enum class RecordType { Item = 0, Total = 1 };
  // One row: a contributing cell, or the total.
  class AreaBonusRecord {
   public:
    static AreaBonusRecord CreateTotalRecord() { return AreaBonusRecord(RecordType::Total, ChipInfo{}); }
    static AreaBonusRecord CreateItemRecord(const ChipInfo& chip) { return AreaBonusRecord(RecordType::Item, chip); }
    void AddBonusRate(int32_t kind, int32_t value) {
      if (kind >= 0 && kind < KINDS) bonusRates_[kind] += value;
    }
    int32_t GetBonusRate(int32_t kind) const { return kind >= 0 && kind < KINDS ? bonusRates_[kind] : 0; }
    String GetName() const;
    String GetBonusRateString(int32_t kind) const;
    bool ChipEquals(const ChipInfo& chip) const { return chipInfo_ == chip; }
    RecordType type_;
    ChipInfo chipInfo_;
    int32_t bonusRates_[KINDS] = {0, 0, 0};

   private:
    AreaBonusRecord(RecordType type, const ChipInfo& chip) : type_(type), chipInfo_(chip) {}
  };

  SubFormAreaBonusSub(std::shared_ptr<Map> map, std::shared_ptr<MapBuilding> building);
  bool Update() override;
  bool OnSelectedScrollList(int32_t id) override { return SubFormEx::OnSelectedScrollList(id), false; }
  bool OnTouch(KeyID keyId) override { return SubFormEx::OnTouch(keyId), false; }
  bool OnTouch(CUSTOM_KEY_ID keyId) override { return SubFormEx::OnTouch(keyId), false; }

  std::shared_ptr<Map> map_;
  std::shared_ptr<MapBuilding> building_;
  int32_t matchingCount_ = 0;
  std::vector<AreaBonusRecord> records_;

 private:
  void UpdateBottomText();
};

}  // namespace ardel::game
