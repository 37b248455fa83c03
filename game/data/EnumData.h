// The three small enumerations that master records use to group building
// types, personalities and revitalization effects. A table column of such a
// kind holds -1 for "no group", which the record keeps as MAX_ID.
#pragma once

#include <cstdint>

namespace ardel::game {

class EnumData {
 public:
  EnumData() = delete;

  // Group of a building type and of a combination.
  enum class Group : int32_t {
    Group1 = 0,
    Group2,
    Group3,
    Group4,
    Group5,
    Group6,
    Group7,
    Group8,
    Group9,
    Group10,
    Group11,
    Group12,
    Group13,
    Group14,
    Group15,
    Group16,
    Group17,
    Group18,
    Group19,
    Group20,
    Group21,
    Group22,
    Group23,
    Group24,
    Group25,
    Group26,
    MAX_ID = 26,
  };
  // Personality group of a personality, a confession motion and an owner's
  // favoured residents.
  enum class PersonalityGroup : int32_t { Group1 = 0, Group2 = 1, Group3 = 2, Group4 = 3, MAX_ID = 4 };
  // Kind of effect of a revitalization campaign.
  enum class TownRevitalizationGroup : int32_t {
    Park = 0,
    Point = 1,
    CitizenParam = 2,
    BigPurchase = 3,
    Salary = 4,
    Distance = 5,
    Happiness = 6,
    Pet = 7,
    Aura = 8,
    MAX_ID = 9,
  };
};

// The value a group column's -1 stands for, and the largest value a column
// of that kind may hold.
template <class E>
constexpr E GroupNone() noexcept {
  return E::MAX_ID;
}

// Whether E is one of the group kinds above.
template <class E>
inline constexpr bool IsGroupKind = false;
template <>
inline constexpr bool IsGroupKind<EnumData::Group> = true;
template <>
inline constexpr bool IsGroupKind<EnumData::PersonalityGroup> = true;
template <>
inline constexpr bool IsGroupKind<EnumData::TownRevitalizationGroup> = true;

}  // namespace ardel::game
