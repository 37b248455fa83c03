// The Devanagari rewrite for the legacy Chanakya glyph layout: nukta
// letters, conjuncts, the pre-base vowel sign, half forms, the reph and a
// replacement table, with a per-text cache that ages out by frames.
#include "framework/text/Chanakya.h"

#include <array>

#include "framework/text/TextOps.h"

namespace ardel::stage::util {

namespace {

// Rewrites Hindi text from Unicode order into the glyph order and codes of a legacy font layout.
// Convert lets BeforeTable reorder vowel signs and build conjuncts, then applies the prepared rows
// in table order, then corrects the glyph order with FIXUPS; each step matches codes that earlier
// ones left, so their order matters. Table prepares the rows once and disables those whose glyph
// code holds a unit of EMPTY. Cached puts a map in front of Convert, and one mutex guards the map
// and the frame of its last sweep.
struct Row {
  const char16_t* from;
  const char16_t* to;
};

// Devanagari sequence, glyph code as stored (before the shift of conv).
// clang-format off
constexpr Row TABLE[] = {
    {u"\x091C\x093C\x094D", u"\x095B\x094D"},  // 0
    {u"\x092B\x093C\x094D", u"\x095E\x094D"},  // 1
    {u"\x0915\x093C", u"\x0958"},  // 2
    {u"\x0916\x093C", u"\x0959"},  // 3
    {u"\x0917\x093C", u"\x095A"},  // 4
    {u"\x091C\x093C", u"\x095B"},  // 5
    {u"\x0921\x093C", u"\x095C"},  // 6
    {u"\x0922\x093C", u"\x095D"},  // 7
    {u"\x092B\x093C", u"\x095E"},  // 8
    {u"\x092F\x093C", u"\x095F"},  // 9
    {u"\x0930\x093C", u"\x0931"},  // 10
    {u"\x0928\x093C", u"\x0929"},  // 11
    {u"\x2018", u"\x00D2"},  // 12
    {u"\x2019", u"\x00D3"},  // 13
    {u"\x201C", u"\x0022"},  // 14
    {u"\x201D", u"\x0022"},  // 15
    {u"\x2013", u"\x002D"},  // 16
    {u"\x0902", u"\x00B4"},  // 17
    {u"\x0911", u"\x00A5\x00E6\x00F2"},  // 18
    {u"\x0924\x094D\x0930\x094D", u"\x02DC"},  // 19
    {u"\x0936\x094D\x0930\x094D", u"\x0178"},  // 20
    {u"\x0915\x094D\x0930", u"\x013F"},  // 21
    {u"\x0917\x094D\x0930", u"\x00BB\x00FD"},  // 22
    {u"\x0918\x094D\x0930", u"\x0192\x00E6\x00FD"},  // 23
    {u"\x091B\x094D\x0930", u"\x00C0\x00FE"},  // 24
    {u"\x091F\x094D\x0930", u"\x00C5\x00FE"},  // 25
    {u"\x0921\x094D\x0930", u"\x00C7\x00FE"},  // 26
    {u"\x0922\x094D\x0930", u"\x00C9\x00FE"},  // 27
    {u"\x0924\x094D\x0930", u"\x02DC\x00E6"},  // 28
    {u"\x0926\x094D\x0930", u"\x00CE\x00FD"},  // 29
    {u"\x0927\x094D\x0930", u"\x00CF\x00FD"},  // 30
    {u"\x092A\x094D\x0930", u"\x00C2\x00FD"},  // 31
    {u"\x092B\x094D\x0930", u"\x00C8\x00A4\x00FD"},  // 32
    {u"\x092C\x094D\x0930", u"\x00D5\x00FD"},  // 33
    {u"\x092D\x094D\x0930", u"\x00D6\x00FD"},  // 34
    {u"\x092E\x094D\x0930", u"\x00D7\x00FD"},  // 35
    {u"\x0935\x094D\x0930", u"\x00DF\x00FD"},  // 36
    {u"\x0936\x094D\x0930", u"\x0178\x00E6"},  // 37
    {u"\x0938\x094D\x0930", u"\x0064"},  // 38
    {u"\x0939\x094D\x0930", u"\x004F"},  // 39
    {u"\x0937\x094D\x091F\x094D\x0930", u"\x0063\x00C5\x00FE"},  // 40
    {u"\x0930\x0941", u"\x004C\x00A4"},  // 41
    {u"\x0930\x0942", u"\x004D\x00A4"},  // 42
    {u"\x0915\x094D\x0937\x094D", u"\x00FF"},  // 43
    {u"\x0915\x094D\x0937", u"\x00FF\x00E6"},  // 44
    {u"\x091C\x094D\x091E", u"\x2122\x00E6"},  // 45
    {u"\x094D\x0020", u"\x00F7\x0020"},  // 46
    {u"\x094D\x002C", u"\x00F7\x002C"},  // 47
    {u"\x094D\x003B", u"\x00F7\x003B"},  // 48
    {u"\x0958", u"\x00B7\x00B8\x00A4"},  // 49
    {u"\x0959", u"\x00B9\x00B8"},  // 50
    {u"\x095A", u"\x00BB\x00B8"},  // 51
    {u"\x095B\x094D", u"\x00CA"},  // 52
    {u"\x095B", u"\x00C1\x00B8"},  // 53
    {u"\x095C", u"\x00C7\x00B8"},  // 54
    {u"\x095D", u"\x00C9\x00B8"},  // 55
    {u"\x095E\x094D", u"\x008D\x00B8\x0055"},  // 56
    {u"\x095E", u"\x00C8\x00B8\x00A4"},  // 57
    {u"\x095F", u"\x00D8\x00B8"},  // 58
    {u"\x0931", u"\x00DA\x00B8"},  // 59
    {u"\x0929", u"\x00D9\x00B8"},  // 60
    {u"\x0915\x094D\x091A", u"\x0042\x00A4"},  // 61
    {u"\x0937\x094D\x091F", u"\x0043"},  // 62
    {u"\x0937\x094D\x0920", u"\x0044"},  // 63
    {u"\x0936\x094D\x0935", u"\x0045"},  // 64
    {u"\x0965", u"\x0048"},  // 65
    {u"\x0922\x094D\x0922", u"\x0049"},  // 66
    {u"\x091B\x094D\x0935", u"\x004A"},  // 67
    {u"\x0939\x0943", u"\x004E"},  // 68
    {u"\x0915\x094D\x0915", u"\x0050\x00A4"},  // 69
    {u"\x0915\x094D\x0924", u"\x0051\x00A4"},  // 70
    {u"\x091E\x094D\x091C", u"\x0054"},  // 71
    {u"\x0919\x094D\x0915", u"\x0056"},  // 72
    {u"\x0919\x094D\x0916", u"\x0057"},  // 73
    {u"\x0919\x094D\x0917", u"\x0058"},  // 74
    {u"\x0919\x094D\x0918", u"\x0059"},  // 75
    {u"\x091F\x094D\x091F", u"\x005E"},  // 76
    {u"\x091F\x094D\x0920", u"\x005F"},  // 77
    {u"\x0915\x094D\x0935", u"\x0060\x00A4"},  // 78
    {u"\x0921\x094D\x0921", u"\x0061"},  // 79
    {u"\x0921\x094D\x0922", u"\x0062"},  // 80
    {u"\x0926\x094D\x0917", u"\x0065"},  // 81
    {u"\x0926\x094D\x0918", u"\x0066"},  // 82
    {u"\x0926\x094D\x0926", u"\x0067"},  // 83
    {u"\x0926\x094D\x0927", u"\x0068"},  // 84
    {u"\x0926\x094D\x092C", u"\x0069"},  // 85
    {u"\x0926\x094D\x092D", u"\x006A"},  // 86
    {u"\x0926\x094D\x092E", u"\x006B"},  // 87
    {u"\x0926\x094D\x092F", u"\x006C"},  // 88
    {u"\x0926\x094D\x0935", u"\x006D"},  // 89
    {u"\x0920\x094D\x0920", u"\x006E"},  // 90
    {u"\x0936\x094D\x091A", u"\x0070"},  // 91
    {u"\x0939\x094D\x0928", u"\x0071"},  // 92
    {u"\x0939\x094D\x092E", u"\x0072\x00E6"},  // 93
    {u"\x0939\x094D\x092E\x094D", u"\x0072"},  // 94
    {u"\x0939\x094D\x092F", u"\x0073"},  // 95
    {u"\x0939\x094D\x0932", u"\x0074"},  // 96
    {u"\x0939\x094D\x0935", u"\x0075"},  // 97
    {u"\x0924\x094D\x0924", u"\x017E\x00E6"},  // 98
    {u"\x0924\x094D\x0924\x094D", u"\x017E"},  // 99
    {u"\x092A\x094D\x0924", u"\x0023"},  // 100
    {u"\x091E\x094D\x091A", u"\x0040"},  // 101
    {u"\x0932\x094D\x0932", u"\x201E"},  // 102
    {u"\x0937\x094D\x091F\x094D\x0935", u"\x00A6"},  // 103
    {u"\x0919\x094D\x0915\x094D\x0937", u"\x00A8"},  // 104
    {u"\x0939\x094D\x0928", u"\x0071"},  // 105
    {u"\x0939\x094D\x0935", u"\x0075"},  // 106
    {u"\x0926\x094D\x0926", u"\x0067"},  // 107
    {u"\x0964", u"\x00D0"},  // 108
    {u"\x094D\x0930", u"\x00FD"},  // 109
    {u"\x0936\x0943", u"\x006F\x00EB"},  // 110
    {u"\x0936\x0944", u"\x006F\x00EC"},  // 111
    {u"\x0915\x0962", u"\x2022\x00ED"},  // 112
    {u"\x0939\x094D\x0923", u"\x00F6"},  // 113
    {u"\x0913", u"\x00A5\x00F4"},  // 114
    {u"\x0914", u"\x00A5\x00F5"},  // 115
    {u"\x0906", u"\x00A5\x00E6"},  // 116
    {u"\x0905", u"\x00A5"},  // 117
    {u"\x0908\x0902", u"\x00A7\x005A"},  // 118
    {u"\x0908", u"\x00A7\x00FC"},  // 119
    {u"\x0907", u"\x00A7"},  // 120
    {u"\x0909", u"\x00A9"},  // 121
    {u"\x090A", u"\x00AA\x00A4"},  // 122
    {u"\x090B", u"\x00AB\x00A4"},  // 123
    {u"\x0960", u"\x00AC\x00A4"},  // 124
    {u"\x090C", u"\x00AD"},  // 125
    {u"\x0910", u"\x00B0\x00F0"},  // 126
    {u"\x090F", u"\x00B0"},  // 127
    {u"\x0915\x0947", u"\x00B7\x00D4\x00A4"},  // 128
    {u"\x0915\x0948", u"\x00B7\x00F1\x00A4"},  // 129
    {u"\x092B\x0947", u"\x00C8\x00D4\x00A4"},  // 130
    {u"\x092B\x0948", u"\x00C8\x00F1\x00A4"},  // 131
    {u"\x0915\x094D", u"\x20AC\x0055"},  // 132
    {u"\x0915", u"\x00B7\x00A4"},  // 133
    {u"\x0916\x094D", u"\x0081"},  // 134
    {u"\x0916", u"\x00B9"},  // 135
    {u"\x0917\x094D", u"\x201A"},  // 136
    {u"\x0917", u"\x00BB"},  // 137
    {u"\x0918\x094D", u"\x0192"},  // 138
    {u"\x0918", u"\x0192\x00E6"},  // 139
    {u"\x0919", u"\x00BE"},  // 140
    {u"\x091A\x094D\x091A\x094D", u"\x201C"},  // 141
    {u"\x091A\x094D", u"\x2018"},  // 142
    {u"\x091A", u"\x00BF"},  // 143
    {u"\x091B", u"\x00C0"},  // 144
    {u"\x091C\x094D\x091C\x094D", u"\x201D"},  // 145
    {u"\x091C\x094D", u"\x2019"},  // 146
    {u"\x091C", u"\x00C1"},  // 147
    {u"\x091D\x094D", u"\x00DB"},  // 148
    {u"\x091D", u"\x00DB\x00E6"},  // 149
    {u"\x091E\x094D", u"\x2020"},  // 150
    {u"\x091E", u"\x2020\x00E6"},  // 151
    {u"\x091F", u"\x00C5\x0055"},  // 152
    {u"\x0920", u"\x00C6"},  // 153
    {u"\x0921", u"\x00C7"},  // 154
    {u"\x0922", u"\x00C9"},  // 155
    {u"\x0923\x094D", u"\x2021"},  // 156
    {u"\x0923", u"\x2021\x00E6"},  // 157
    {u"\x0924\x094D", u"\x02C6"},  // 158
    {u"\x0924", u"\x00CC"},  // 159
    {u"\x0925\x094D", u"\x2030"},  // 160
    {u"\x0925", u"\x00CD"},  // 161
    {u"\x0926", u"\x00CE"},  // 162
    {u"\x0927\x094D", u"\x0160"},  // 163
    {u"\x0927", u"\x00CF"},  // 164
    {u"\x0928\x094D\x0928\x094D", u"\x00F3"},  // 165
    {u"\x0928\x094D\x0928", u"\x00F3\x00E6"},  // 166
    {u"\x0928\x094D", u"\x2039"},  // 167
    {u"\x0928", u"\x00D9"},  // 168
    {u"\x092A\x094D", u"\x0152"},  // 169
    {u"\x092A", u"\x00C2"},  // 170
    {u"\x092B\x094D", u"\x008D\x0055"},  // 171
    {u"\x092B", u"\x00C8\x00A4"},  // 172
    {u"\x092C\x094D", u"\x017D"},  // 173
    {u"\x092C", u"\x00D5"},  // 174
    {u"\x092D\x094D", u"\x008F"},  // 175
    {u"\x092D", u"\x00D6"},  // 176
    {u"\x092E\x094D", u"\x0090"},  // 177
    {u"\x092E", u"\x00D7"},  // 178
    {u"\x092F\x094D", u"\x00C4"},  // 179
    {u"\x092F", u"\x00D8"},  // 180
    {u"\x0930", u"\x00DA\x0055"},  // 181
    {u"\x0932\x094D", u"\x00CB"},  // 182
    {u"\x0932", u"\x00DC"},  // 183
    {u"\x0933", u"\x00DD"},  // 184
    {u"\x0935\x094D", u"\x00C3"},  // 185
    {u"\x0935", u"\x00DF"},  // 186
    {u"\x0936\x094D", u"\x00E0"},  // 187
    {u"\x0936", u"\x00E0\x00E6"},  // 188
    {u"\x0937\x094D", u"\x0063"},  // 189
    {u"\x0937", u"\x00E1"},  // 190
    {u"\x0938\x094D", u"\x0053"},  // 191
    {u"\x0938", u"\x00E2"},  // 192
    {u"\x0939\x094D", u"\x00B1"},  // 193
    {u"\x0939", u"\x00E3"},  // 194
    {u"\x094D\x092F", u"\x004B"},  // 195
    {u"\x0078", u"\x0026"},  // 196
    {u"\x0949", u"\x00E6\x00F2"},  // 197
    {u"\x093E", u"\x00E6"},  // 198
    {u"\x0940", u"\x00E8"},  // 199
    {u"\x0941", u"\x00E9"},  // 200
    {u"\x0942", u"\x00EA"},  // 201
    {u"\x0943", u"\x00EB"},  // 202
    {u"\x0944", u"\x00EC"},  // 203
    {u"\x0962", u"\x00ED"},  // 204
    {u"\x0947", u"\x00F0"},  // 205
    {u"\x0948", u"\x00F1"},  // 206
    {u"\x094B", u"\x00F4"},  // 207
    {u"\x094C", u"\x00F5"},  // 208
    {u"\x0902", u"\x00A2"},  // 209
    {u"\x0902", u"\x00B4"},  // 210
    {u"\x0901", u"\x00A1"},  // 211
    {u"\x0903", u"\x00D1"},  // 212
    {u"\x093C", u"\x00B8"},  // 213
    {u"\x0945", u"\x00F2"},  // 214
    {u"\x093D", u"\x00F9"},  // 215
    {u"\x094D", u"\x00F7"},  // 216
};
// clang-format on
static_assert(sizeof(TABLE) / sizeof(TABLE[0]) == Chanakya::ROWS);

// Characters whose presence in a stored glyph code disables that row.
constexpr char16_t EMPTY[] = {0x095B, 0x094D, 0x095E, 0x094D, 0x0958, 0x0959, 0x095A, 0x095B, 0x095C, 0x095D,
                              0x095E, 0x095F, 0x0931, 0x0929, 0x0022, 0x002D, 0x0020, 0x002C, 0x003B, 0x008D,
                              0x017E, 0x0023, 0x20AC, 0x0081, 0x008D, 0x017D, 0x008F, 0x0090, 0x0026};

using GlyphPair = std::pair<const char16_t*, const char16_t*>;

// Letter plus nukta becomes one unit, so that later steps can treat it as a single consonant.
// Without this the vowel sign I, which moves over one unit, would land between the letter and its
// nukta.
constexpr GlyphPair NUKTA[] = {{u"\x0915\x093C", u"\x0958"}, {u"\x0916\x093C", u"\x0959"}, {u"\x0917\x093C", u"\x095A"},
                               {u"\x091C\x093C", u"\x095B"}, {u"\x0921\x093C", u"\x095C"}, {u"\x0922\x093C", u"\x095D"},
                               {u"\x0928\x093C", u"\x0929"}, {u"\x092B\x093C", u"\x095E"}, {u"\x092F\x093C", u"\x095F"},
                               {u"\x0930\x093C", u"\x0931"}};

// Whole syllables, taken while the sign U+093F still stands at their end; the general move in
// BeforeTable would break these sequences up. The first pair contains U+095B and so counts on
// NUKTA having run. In the third, 0915 094D 0924 093F becomes 00E7 0136 00CC: sign, half form,
// full letter.
constexpr GlyphPair VOWEL_I_CONJUNCTS[] = {{u"\x092C\x094D\x095B\x093F", u"\x00E7\x0139\x00C1\x00B8"},
                                           {u"\x0938\x094D\x0915\x094D\x0935\x093F", u"\x0144\x0113\x0120\x00A4"},
                                           {u"\x0915\x094D\x0924\x093F", u"\x00E7\x0136\x00CC"},
                                           {u"\x0915\x094D\x0932\x093F", u"\x0144\x0136\x00DC"}};

// clang-format off
constexpr GlyphPair CLUSTERS[] = {
    {u"\x0926\x094D\x0926\x0942", u"\x00CE\x00F7\x00CE\x00EA"}, {u"\x092B\x094D\x0930\x0942", u"\x00C8\x00EA\x00A4\x0142"},
    {u"\x095E\x094D\x0924", u"\x0140\x00B8\x00A4\x00CC"},       {u"\x095E\x094D\x0930", u"\x00C8\x00B8\x00A4\x0142"},
    {u"\x092B\x094D\x0930\x0947", u"\x00C8\x00F0\x00A4\x0142"}, {u"\x0915\x094D\x0938\x094D\x091A", u"\x0136\x0113\x00BF"},
    {u"\x091F\x094D\x092F", u"\x00C5\x0115\x010B"},             {u"\x092B\x094D\x0932", u"\x0140\x0143\x00DC"},
    {u"\x092B\x094D\x0924", u"\x0140\x0143\x00CC"},             {u"\x0938\x094D\x0915\x094D\x0930", u"\x0113\x013F"},
    {u"\x0938\x094D\x0915\x094D", u"\x0113\x00B7\x00F7"},       {u"\x092B\x094D\x0930", u"\x00C8\x00A4\x0142"},
    {u"\x092E\x094D\x0930", u"\x00D7\x00FD"},                   {u"\x092C\x094D\x0930", u"\x00D5\x00FD"},
    {u"\x092C\x094D\x0927", u"\x0139\x00CF"},                   {u"\x0930\x094D\x091F", u"\x00C5\x00FC"},
    {u"\x0921\x094D\x092F", u"\x00C7\x010B"},                   {u"\x092D\x094D\x092F", u"\x013A\x00D8"}};
// clang-format on

constexpr GlyphPair HALF_FORMS[] = {{u"\x0915\x094D", u"\x0136"},
                                    {u"\x092E\x094D", u"\x013B"},
                                    {u"\x0916\x094D", u"\x0137"},
                                    {u"\x092C\x094D", u"\x0139"}};

// Both sequences contain 0930 094D, which the reph search would otherwise take for a reph.
constexpr GlyphPair REPH_CLUSTERS[] = {{u"\x0936\x094D\x0930\x094D", u"\x0178"},
                                       {u"\x0924\x094D\x0930\x094D\x092F", u"\x02DC\x00D8"}};

// Glyph order after the table. For example, 0915 0930 094D 092E 0940 leaves the table as 00B7 00A4
// 00D7 00FC 00E8, and the first pair puts the reph glyph 00FC behind the vowel sign 00E8. The
// pairs with 00E7 move that sign ahead of a letter glyph whose nukta glyph 00B8 follows.
constexpr GlyphPair FIXUPS[] = {{u"\x00FC\x00E8", u"\x00E8\x00FC"},
                                {u"\x00FC\x00F4", u"\x00F4\x00FC"},
                                {u"\x00FC\x00E6", u"\x00E6\x00FC"},
                                {u"\x00FC\x00B4", u"\x011A"},
                                {u"\x00F7\x0020\x00FC", u"\x00F7\x00FC"},
                                {u"\x00C7\x00E7\x00B8", u"\x00E7\x00C7\x00B8"},
                                {u"\x00C9\x00E7\x00B8", u"\x00E7\x00C9\x00B8"},
                                {u"\x00C8\x00A4\x00E7\x00B8", u"\x00E7\x00C8\x00B8\x00A4"},
                                {u"\x010C\x00A4", u"\x010C\x0141"}};

constexpr char16_t VIRAMA = 0x094D;

// Most nukta letters lie in the second range, U+0929 and U+0931 in the first. Glyph codes written
// by earlier steps don't count, so no half form is chosen in front of them.
bool IsConsonant(char16_t c) { return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F); }

bool IsVowelSignOrMark(char16_t c) {
  constexpr char16_t set[] = {0x093E, 0x093F, 0x0940, 0x0941, 0x0942, 0x0943, 0x0947,
                              0x0948, 0x094B, 0x094C, 0x0902, 0x003A, 0x0901, 0x0945};
  for (char16_t s : set)
    if (s == c) return true;
  return false;
}

// Each pair runs over the whole text and sees what the pairs before it wrote. A longer sequence
// therefore has to stand before a shorter one that it begins with.
void ReplaceEach(std::u16string& s, const GlyphPair* pairs, size_t count) {
  for (size_t i = 0; i < count; ++i) s = text::ReplaceAll(s, pairs[i].first, pairs[i].second);
}

}  // namespace

// The shift lifts glyph codes out of the range of the ASCII letters, so they stay distinct from
// Latin text in the same string. 0055 becomes 0115 and 004B becomes 010B, the form in which
// CLUSTERS already writes them.
std::u16string Chanakya::conv(std::u16string_view s) {
  std::u16string out(s);
  for (char16_t& c : out)
    if (c >= 0x0040 && c <= 0x007D) c = static_cast<char16_t>(c + 0x00C0);
  return out;
}

// Works on a copy, which comes back unchanged when nothing matches. BeforeTable passes the index
// where the match starts, so just that place is rewritten even if the same units occur earlier.
std::u16string Chanakya::ReplaceOnce(std::u16string_view source, size_t begin, std::u16string_view find,
                                     std::u16string_view replace) {
  const size_t at = source.find(find, begin);
  std::u16string out(source);
  if (at != std::u16string_view::npos) out.replace(at, find.size(), replace);
  return out;
}

// Built at the first call by a function-local static, which C++ initialises once even with several
// threads, and read-only afterwards. Convert can therefore use it without taking lock_.
const std::vector<Chanakya::PreparedRow>& Chanakya::Table() {
  static const std::vector<PreparedRow> table = [] {
    std::vector<PreparedRow> rows;
    for (const Row& r : TABLE) {
      const std::u16string_view to(r.to);
      bool disabled = false;
      // One listed unit anywhere in the glyph code is enough. Row 132, for instance, holds 20AC
      // and drops out, so a 0915 094D left at the end of a text goes through rows 133 and 216 and
      // ends as 00B7 00A4 00F7.
      for (char16_t e : EMPTY) disabled |= to.find(e) != std::u16string_view::npos;
      rows.push_back(disabled ? PreparedRow{} : PreparedRow{true, r.from, conv(to)});
    }
    return rows;
  }();
  return table;
}

// The steps depend on each other: nukta letters first, whole syllables before the sign moves,
// clusters before half forms, half forms before the reph. The result mixes glyph codes with
// Devanagari that the table still has to replace.
std::u16string Chanakya::BeforeTable(std::u16string s) {
  ReplaceEach(s, NUKTA, std::size(NUKTA));
  ReplaceEach(s, VOWEL_I_CONJUNCTS, std::size(VOWEL_I_CONJUNCTS));

  // The vowel sign I goes in front of its consonant, and of the whole
  // conjunct that ends in it.
  size_t pos = 0;
  for (;;) {
    const size_t i = s.find(char16_t{0x093F}, pos);
    if (i == std::u16string::npos) break;
    // A sign at the very start has no letter to pass; the search continues behind it, or it would
    // be found again without end.
    if (i == 0) {
      pos = 1;
      continue;
    }
    const char16_t c = s[i - 1];
    s = ReplaceOnce(s, i - 1, std::u16string{c, 0x093F}, std::u16string{0x00E7, c});
    size_t p = i;
    // The moved sign 00E7 sits at p - 1 in each round. While a virama stands before it, it jumps
    // over that virama and its letter. For 0938 094D 0925 093F, i is 3; the swap above gives 0938
    // 094D 00E7 0925, and one round here gives 00E7 0938 094D 0925 with p = 1. The test p >= 3
    // keeps the unsigned p - 3 from wrapping.
    while (p >= 3 && s[p - 2] == VIRAMA) {
      const char16_t d = s[p - 3];
      s = ReplaceOnce(s, p - 3, std::u16string{d, VIRAMA, 0x00E7}, std::u16string{0x00E7, d, VIRAMA});
      p -= 2;
    }
    pos = p;
  }

  // Has to come before the half forms, which would take parts of these clusters: 092E 094D 0930
  // would turn into 013B 0930 instead of 00D7 00FD.
  ReplaceEach(s, CLUSTERS, std::size(CLUSTERS));

  // Half forms before a consonant; the end of the text is no consonant.
  for (const GlyphPair& half : HALF_FORMS) {
    const std::u16string_view find(half.first);
    // The letter 0915 keeps its virama before 0930, 0935 and 0937: the table has rows for those
    // conjuncts as a whole (21, 78, 43 and 44), and a half form would hide them from it.
    const bool ka = find[0] == 0x0915;
    size_t from = 0;
    for (;;) {
      const size_t i = s.find(find, from);
      if (i == std::u16string::npos) break;
      const bool hasNext = i + 2 < s.size();
      const char16_t next = hasNext ? s[i + 2] : 0;
      bool take = hasNext && IsConsonant(next);
      if (ka && (next == 0x0930 || next == 0x0935 || next == 0x0937)) take = false;
      if (take) s.replace(i, 2, half.second);
      from = i + 1;
    }
  }

  // Two spaces of padding let the reph search look past the last letter. The resize at the end
  // takes two units off again, so an empty text comes back empty.
  s += u"  ";
  ReplaceEach(s, REPH_CLUSTERS, std::size(REPH_CLUSTERS));

  // The reph moves behind the cluster it stands before; a text that begins
  // with one gets no reph handling.
  for (size_t guard = 0; guard <= s.size(); ++guard) {
    const size_t i = s.find(u"\x0930\x094D");
    if (i == std::u16string::npos || i == 0) break;
    // From the unit after the reph, p skips vowel signs and then, pair by pair, each virama with
    // the letter behind it, so it stops on the last letter of the cluster. In 0915 0930 094D 092E
    // it stays at 3, x is 092E, and the text becomes 0915 092E 00FC.
    size_t p = i + 2;
    while (p + 1 < s.size() && IsVowelSignOrMark(s[p])) ++p;
    while (p + 2 < s.size() && s[p + 1] == VIRAMA) p += 2;
    if (p >= s.size()) p = s.size() - 1;
    const std::u16string x = s.substr(i + 2, p - (i + 2) + 1);
    // Other places with the same reph and cluster change in the same round.
    s = text::ReplaceAll(s, u"\x0930\x094D" + x, x + u"\x00FC");
  }
  s.resize(s.size() - 2);
  return s;
}

// A whole run: 0938 094D 0925 093F leaves BeforeTable as 00E7 0938 094D 0925; row 161 turns 0925
// into 00CD, row 191 turns 0938 094D into 0113 (0053 after the shift), and the result is 00E7 0113
// 00CD.
std::u16string Chanakya::Convert(std::u16string_view input) {
  std::u16string s = BeforeTable(std::u16string(input));
  // Longer sequences come first in the table: were row 159 (0924 alone) to run before row 158
  // (0924 094D), the half letter would come out as 00CC 00F7 instead of 02C6.
  for (const PreparedRow& row : Table()) {
    // The empty source of a disabled row would be found in any text, and the loop below would not
    // end.
    if (!row.enabled) continue;
    // A replacement that contains its own source would match again without end, so such a row gets
    // a single pass.
    if (row.to.find(row.from) != std::u16string::npos) {
      s = text::ReplaceAll(s, row.from, row.to);
      continue;
    }
    while (s.find(row.from) != std::u16string::npos) s = text::ReplaceAll(s, row.from, row.to);
  }
  ReplaceEach(s, FIXUPS, std::size(FIXUPS));
  return s;
}

int32_t Chanakya::DisabledRows() {
  int32_t n = 0;
  for (const PreparedRow& r : Table()) n += !r.enabled;
  return n;
}

// A hit refreshes the entry's frame. Conversion happens under the lock, so two threads that ask
// for the same new text convert it once. Null and empty texts return before the lock and stay out
// of the map.
String Chanakya::Cached(const String& text, int32_t frame) {
  if (text.IsNull() || text.str().empty()) return text;
  std::lock_guard<std::mutex> guard(lock_);
  if (auto it = cache_.find(text); it != cache_.end()) {
    it->second.Frame = frame;
    return it->second.Text;
  }
  // The sweep runs on a miss, and once for a run of misses in the same frame. An entry last used
  // in frame 100 survives a sweep in frame 120 and goes in one in frame 121, where the difference
  // is 21. The new text is added after the sweep.
  if (checkFrame_ != frame) {
    checkFrame_ = frame;
    for (auto it = cache_.begin(); it != cache_.end();)
      it = frame - it->second.Frame >= 21 ? cache_.erase(it) : std::next(it);
  }
  const String result(Convert(text.str()));
  cache_.emplace(text, ChanakyaCache(result, frame));
  return result;
}

// Entries past their age still count until a miss sweeps them.
size_t Chanakya::CacheSize() {
  std::lock_guard<std::mutex> guard(lock_);
  return cache_.size();
}

void Chanakya::ClearCache() {
  std::lock_guard<std::mutex> guard(lock_);
  cache_.clear();
  checkFrame_ = 0;
}

}  // namespace ardel::stage::util
