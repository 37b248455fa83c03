// The members of an enumeration, by value and name, for the code that needs
// to know them without reflection: the length of an
// enum-indexed array and the name text of a value. An enumeration describes
// itself by specialising EnumInfo:
//
//   template <> struct ardel::EnumInfo<Season> {
//     static constexpr std::array<EnumMember<Season>, 4> members{
//         {{Season::Spring, u"Spring"}, {Season::Summer, u"Summer"}, ...}};
//   };
#pragma once

#include <cstdint>
#include <type_traits>

namespace ardel {

template <class T>
struct EnumMember {
  T value;
  const char16_t* name;
};

template <class T>
struct EnumInfo;

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires {
  EnumInfo<T>::members;
};

// The integer value of an enumeration value.
template <class T>
requires std::is_enum_v<T>
constexpr int64_t EnumValue(T value) { return static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)); }

}  // namespace ardel
