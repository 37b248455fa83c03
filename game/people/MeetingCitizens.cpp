// The residents as the town meetings see them.
#include "game/people/MeetingCitizens.h"

#include <algorithm>

#include "game/data/CitizenTables.h"
#include "game/map/Map.h"
#include "game/people/Requests.h"
#include "game/people/Resident.h"
#include "game/people/services/PeopleScreenServices.h"

namespace ardel::game {

// Wraps residents in reusable views that pass the town meetings' questions and talk on to the
// resident held. Refresh walks the map's residents and Of a given list; both clear the list,
// reserve room, add a view for each non-null resident and release the views left over. They share
// one set of views, so a call to either replaces what the other handed out.
class MeetingCitizens::View final : public TownMeetingCitizen {
 public:
  explicit View(std::shared_ptr<Citizen> c) : c_(std::move(c)) {}
  void SetCitizen(const std::shared_ptr<Citizen>& c) { c_ = c; }
  bool IsPossibleJoinTownMeeting() const override { return Requests::IsPossibleJoinTownMeeting(*c_); }
  bool IsPossibleHaveTownMeeting(int32_t days) const override {
    return !c_->townMeetingData_ && c_->IsPossibleWork() && c_->period_ >= days;
  }
  const TownMeetingData* GetTownMeetingData() const override { return c_->townMeetingData_.get(); }
  void SetTownMeetingData(std::shared_ptr<TownMeetingData> data) override { c_->townMeetingData_ = std::move(data); }
  int32_t GetTownMeetingAgreeRate(const TownMeetingData& data) const override {
    return Requests::GetTownMeetingAgreeRate(*c_, data);
  }
  bool HasAura() const override { return c_->HasAura(); }
  // Drawn with its own look and age, named with its name.
  void PushTalk(const String& text) override {
    PeopleScreenServices::Get()->PushTalk(c_->data_, c_->age_, Resident::GetName(*c_), text, false,
                                          CitizenData::FigureTint(c_->id_, c_->age_));
  }

 private:
  std::shared_ptr<Citizen> c_;
};

MeetingCitizens::MeetingCitizens() = default;
MeetingCitizens::~MeetingCitizens() = default;

void MeetingCitizens::Reserve(size_t count) {
  // Growth at least doubles: with room for 10, a count of 11 reserves 20, so a slowly growing town
  // seldom moves its views.
  if (views_.capacity() < count) views_.reserve(std::max(count, 2 * views_.capacity()));
  if (list_.capacity() < count) list_.reserve(std::max(count, 2 * list_.capacity()));
}

void MeetingCitizens::Add(const std::shared_ptr<Citizen>& c, size_t& n) {
  if (!c) return;
  if (n < views_.size()) {
    views_[n].SetCitizen(c);
  } else {
    views_.emplace_back(c);
  }
  // n counts the views in use, so a null resident takes no place. The pointer holds only while
  // views_ does not reallocate, which is why Reserve must run before the first Add.
  list_.push_back(&views_[n++]);
}

// The views past the residents listed let go of theirs.
void MeetingCitizens::Release(size_t n) {
  for (size_t i = n; i < views_.size(); ++i) views_[i].SetCitizen(nullptr);
}

const std::vector<TownMeetingCitizen*>& MeetingCitizens::Refresh() {
  list_.clear();
  // A negative count is raised to 0, as the cast would turn it into a huge size.
  Reserve(static_cast<size_t>(std::max(Map::GetAllCitizenCount(), 0)));
  size_t n = 0;
  Map::ForEachCitizen([&](const std::shared_ptr<Citizen>& c) { Add(c, n); });
  Release(n);
  return list_;
}

const std::vector<TownMeetingCitizen*>& MeetingCitizens::Of(const std::vector<std::shared_ptr<Citizen>>& citizens) {
  list_.clear();
  Reserve(citizens.size());
  size_t n = 0;
  for (const auto& c : citizens) Add(c, n);
  Release(n);
  return list_;
}

}  // namespace ardel::game
