// The carry-over: refreshed from the finished town, applied to a new one.
#include "game/state/Loop.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "game/data/Define.h"
#include "game/state/AppData.h"

namespace ardel::game {

// Saves, stores and reapplies what one game hands to the next. Save condenses the current AppData
// into the Loop's own fields, Serialize and Deserialize move them through a stream in one fixed
// order, and Restore adds them to a new game. The lists in lists_ come from SavePassServices,
// which must be in place before a Loop is constructed. The LoopLists methods here encode any list
// as two booleans, true for present and false for no entries.
void LoopLists::Write(int32_t list, java::io::OutputStream& os) const {
  (void)list;
  // An empty list field: present, no entries.
  stage::util::StreamUtil::WriteBoolean(os, true);
  stage::util::StreamUtil::WriteBoolean(os, false);
}

void LoopLists::Read(int32_t list, java::io::InputStream& stream) {
  (void)list;
  if (!stage::util::StreamUtil::ReadBoolean(stream)) return;
  // A second true announces an entry this reader cannot parse. Reading on would misalign every
  // later field, so it throws.
  if (stage::util::StreamUtil::ReadBoolean(stream)) {
    throw IOException(String(u"carry-over list of an area that is not built in"));
  }
}

Loop::Loop() : lists_(SavePassServices::Get()->NewLoopLists()) {}

void Loop::Save() {
  AppData& app = apdat_();
  // Resident records without repeats; the areas above add the living ones.
  std::vector<std::shared_ptr<CitizenData>> citizens;
  for (const auto& c : citizenDataList_) {
    // Compares pointers, not contents: two separate records with equal data both stay.
    if (c && std::find(citizens.begin(), citizens.end(), c) == citizens.end()) citizens.push_back(c);
  }
  citizenDataList_ = std::move(citizens);
  auto lists = SavePassServices::Get()->NewLoopLists();
  // The old lists are an input here, so lists_ is replaced only after the call.
  SavePassServices::Get()->SaveLoop(*lists, *lists_);

  const int64_t money = AppData::GetRateValue(Define::LOOP_MONEY_RATE, app.GetMoney());
  std::vector<std::shared_ptr<Point>> points;
  for (const auto& p : app.pointList_) {
    if (!p) continue;
    auto n = std::make_shared<Point>();
    n->Init(p->data_);
    n->AddValue(AppData::GetRateValue(Define::LOOP_POINT_RATE, p->value_));
    points.push_back(std::move(n));
  }
  std::vector<std::shared_ptr<Item>> items;
  for (const auto& i : app.itemList_) {
    if (!i || !i->data_ || !i->isFind_) continue;
    auto n = std::make_shared<Item>();
    n->Init(i->data_);
    // Stores up to HAVE_NUM_MAX; the carry-over limit is applied in Restore.
    n->haveNum_ = std::clamp(i->haveNum_, 0, Item::HAVE_NUM_MAX);
    items.push_back(std::move(n));
  }
  lists_ = std::move(lists);
  money_ = money;
  pointList_ = std::move(points);
  itemList_ = std::move(items);
}

void Loop::Restore() const {
  AppData& app = apdat_();
  app.SetSaveI(AppData::SAVEI_UNLOCK_CHANGE_LAYER, app.SysSaveI(AppData::SYSSAVEI_UNLOCK_CHANGE_LAYER));
  SavePassServices::Get()->RestoreLoop(*lists_);
  app.AddMoney(money_, false);
  // Points are paired by position, not id. With five in the game and four carried, the fifth gains
  // nothing.
  for (size_t i = 0; i < app.pointList_.size() && i < pointList_.size(); ++i) {
    if (app.pointList_[i] && pointList_[i]) app.pointList_[i]->AddValue(pointList_[i]->value_);
  }
  for (const auto& carried : itemList_) {
    if (!carried || !carried->data_) continue;
    for (const auto& item : app.itemList_) {
      if (item && item->data_ && item->data_->id_ == carried->data_->id_) {
        item->AddHaveNum(std::clamp(carried->haveNum_, 0, Define::LOOP_ITEM_HAVE_NUM_MAX));
      }
    }
  }
}

void Loop::Serialize(java::io::OutputStream& os) const {
  WriteField(os, citizenDataList_);
  // List fields carry no name of their own, so Deserialize must read in exactly this order.
  lists_->Write(LoopLists::PRE_CITIZEN, os);
  lists_->Write(LoopLists::CHIP_MODEL, os);
  WriteField(os, money_);
  WriteField(os, pointList_);
  WriteField(os, itemList_);
  lists_->Write(LoopLists::REBUILDING, os);
  lists_->Write(LoopLists::MATCHING, os);
}

void Loop::Deserialize(java::io::InputStream& stream) {
  stage::util::StreamUtil::NestingGuard guard;
  ReadField(stream, citizenDataList_);
  lists_->Read(LoopLists::PRE_CITIZEN, stream);
  lists_->Read(LoopLists::CHIP_MODEL, stream);
  ReadField(stream, money_);
  ReadField(stream, pointList_);
  ReadField(stream, itemList_);
  lists_->Read(LoopLists::REBUILDING, stream);
  lists_->Read(LoopLists::MATCHING, stream);
}

}  // namespace ardel::game
