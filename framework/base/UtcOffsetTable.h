// The built-in table of zone identifiers and their raw (standard) offsets from
// UTC in milliseconds, as the time-zone database gave them in March 2015. It
// answers the plugin bridge's zone offsets off the device (JavaPluginServices).
// Built once on first need from ICU's zone list, each zone's standard offset taken at 2015-03-15 00:00
// UTC, without the zones the database added after early 2015, with the old
// Java zone identifiers the database does not define, and with the values the
// table has always held for a few zones whose history the database rewrote.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "framework/base/String.h"

namespace ardel::stage::native {

class UtcOffsetTable {
 public:
  // The offset of `id`; 0 for an identifier the table lacks (or absent).
  static int32_t Lookup(const String& id) {
    if (id.IsNull()) return 0;
    const auto& table = Table();
    auto it = table.find(id.str());
    return it == table.end() ? 0 : it->second;
  }

  static const std::unordered_map<std::u16string, int32_t>& Table() {
    static const auto* table = new std::unordered_map<std::u16string, int32_t>(Build());
    return *table;
  }

 private:
  static constexpr int32_t H(int32_t hours, int32_t minutes = 0) {
    return (hours * 60 + (hours < 0 ? -minutes : minutes)) * 60000;
  }

  static std::unordered_map<std::u16string, int32_t> Build() {
    // Zones that came into the database after early 2015.
    static const std::unordered_set<std::u16string> later = {
        u"America/Fort_Nelson", u"Asia/Barnaul",   u"Asia/Tomsk",           u"Europe/Astrakhan",
        u"Europe/Ulyanovsk",    u"Asia/Yangon",    u"Asia/Famagusta",       u"Asia/Atyrau",
        u"Europe/Saratov",      u"Europe/Kirov",   u"America/Punta_Arenas", u"Asia/Qostanay",
        u"America/Nuuk",        u"Pacific/Kanton", u"Europe/Kyiv",          u"America/Ciudad_Juarez"};
    constexpr double kMarch2015 = 1426377600000.0;  // 2015-03-15T00:00:00Z

    std::unordered_map<std::u16string, int32_t> table;
    UErrorCode ec = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(icu::TimeZone::createEnumeration(ec));
    if (U_SUCCESS(ec) && ids) {
      while (const icu::UnicodeString* id = ids->snext(ec)) {
        if (U_FAILURE(ec)) break;
        std::u16string key(id->getBuffer(), static_cast<std::size_t>(id->length()));
        if (later.count(key)) continue;
        std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(*id));
        int32_t raw = 0, dst = 0;
        UErrorCode zec = U_ZERO_ERROR;
        zone->getOffset(kMarch2015, false, raw, dst, zec);
        if (U_SUCCESS(zec)) table[key] = raw;
      }
    }

    // Identifiers the database does not define, and rows that keep their old values.
    // clang-format off
    const std::pair<const char16_t*, int32_t> fixed[] = {
        {u"SystemV/HST10", H(-10)}, {u"AST", H(-9)}, {u"SystemV/YST9", H(-9)}, {u"SystemV/YST9YDT", H(-9)},
        {u"PST", H(-8)}, {u"SystemV/PST8", H(-8)}, {u"SystemV/PST8PDT", H(-8)}, {u"US/Pacific-New", H(-8)},
        {u"PNT", H(-7)}, {u"SystemV/MST7", H(-7)}, {u"SystemV/MST7MDT", H(-7)},
        {u"CST", H(-6)}, {u"Canada/East-Saskatchewan", H(-6)}, {u"SystemV/CST6", H(-6)},
        {u"SystemV/CST6CDT", H(-6)}, {u"IET", H(-5)}, {u"SystemV/EST5", H(-5)}, {u"SystemV/EST5EDT", H(-5)},
        {u"PRT", H(-4)}, {u"SystemV/AST4", H(-4)}, {u"SystemV/AST4ADT", H(-4)}, {u"CNT", H(-3, 30)},
        {u"AGT", H(-3)}, {u"BET", H(-3)}, {u"ECT", H(1)}, {u"ART", H(2)}, {u"CAT", H(2)}, {u"EAT", H(3)},
        {u"Asia/Riyadh87", 11220000}, {u"Asia/Riyadh88", 11220000}, {u"Asia/Riyadh89", 11220000},
        {u"Mideast/Riyadh87", 11220000}, {u"Mideast/Riyadh88", 11220000}, {u"Mideast/Riyadh89", 11220000},
        {u"NET", H(4)}, {u"PLT", H(5)}, {u"IST", H(5, 30)}, {u"BST", H(6)}, {u"VST", H(7)}, {u"CTT", H(8)},
        {u"JST", H(9)}, {u"ACT", H(9, 30)}, {u"AET", H(10)}, {u"SST", H(11)}, {u"NST", H(12)}, {u"MIT", H(13)},
        {u"Chile/EasterIsland", H(-5)}, {u"Pacific/Easter", H(-5)}, {u"America/Santiago", H(-3)},
        {u"Chile/Continental", H(-3)}, {u"Antarctica/Palmer", H(-3)}, {u"America/Grand_Turk", H(-4)},
        {u"Eire", 0}, {u"Europe/Dublin", 0}, {u"Africa/Windhoek", H(1)}, {u"Antarctica/Vostok", H(6)},
        {u"Antarctica/Macquarie", H(11)}};
    // clang-format on
    for (const auto& [id, offset] : fixed) table[id] = offset;
    return table;
  }
};

}  // namespace ardel::stage::native
