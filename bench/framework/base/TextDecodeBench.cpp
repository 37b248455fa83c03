// Text decoding beside ICU: UTF-8 of Latin and of Japanese text against
// u_strFromUTF8, Shift_JIS of Japanese text against ICU's windows-31j
// converter; UTF-8 encoding, into an array and into a string, against
// u_strToUTF8; 16 KiB, 1 MiB and 16 MiB of bytes, and for the encoding a
// novel's worth of Japanese prose that never repeats (16 KiB to 10 MiB).
#include <benchmark/benchmark.h>

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PeerRatio.h"
#include "framework/base/Array.h"
#include "framework/base/JString.h"
#include "framework/base/String.h"
#include "framework/base/StringEx.h"

using ardel::ByteArray;
using ardel::String;
using ardel::java::lang::JString;
using ardel::java::lang::StringEx;

namespace {

// About `bytes` bytes of one line repeated, in the named encoding.
ByteArray Repeated(const char16_t* line, int64_t bytes, const char16_t* encoding) {
  const ByteArray one = StringEx::GetBytes(String(line), String(encoding));
  ByteArray out(static_cast<int32_t>(bytes / one.Length() * one.Length()));
  for (int32_t i = 0; i < out.Length(); i += one.Length()) std::copy(one.begin(), one.end(), out.begin() + i);
  return out;
}

const char16_t kLatin[] = u"The harbour café opens at dawn; résidents bring fish, bread and news to the square. ";
const char16_t kJapanese[] = u"島の町に新しい住民がやってきました。港の市場は朝から賑やかです。住民番号12345！\n";

// Arguments: 0 Latin or 1 Japanese, and the size in bytes.
void Utf8Args(benchmark::internal::Benchmark* b) {
  for (int kind : {0, 1}) {
    for (int size : {16 << 10, 1 << 20, 16 << 20}) b->Args({kind, size});
  }
}

// Beside the peer: ICU into a text sized for the worst case, then trimmed.
void BM_Utf8_Decode(benchmark::State& state) {
  const ByteArray bytes = Repeated(state.range(0) == 0 ? kLatin : kJapanese, state.range(1), u"UTF-8");
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(JString::New(bytes, 0, bytes.Length())); },
      [&] {
        std::u16string out(static_cast<std::size_t>(bytes.Length()), u'\0');
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &length,
                             reinterpret_cast<const char*>(bytes.data()), bytes.Length(), 0xFFFD, nullptr, &status);
        out.resize(static_cast<std::size_t>(length));
        benchmark::DoNotOptimize(String(std::move(out)));
      });
}
BENCHMARK(BM_Utf8_Decode)->Apply(Utf8Args)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_Utf8_Decode, 1.0);

// About `bytes` bytes (in UTF-8) of Japanese prose made up from a fixed
// seed, so that no line repeats: sentences of kanji and kana with commas,
// dialogue in brackets, years and counts in ASCII digits, Latin words (some
// accented), signs of two bytes, ideographic spaces starting paragraphs,
// and now and then a character beyond the basic plane.
String NovelText(int64_t bytes) {
  std::mt19937 random(1877);
  std::u16string text;
  std::size_t length = 0;
  auto pick = [&random](uint32_t from, uint32_t count) { return static_cast<char16_t>(from + random() % count); };
  auto put = [&](std::u16string_view piece) {
    text += piece;
    for (const char16_t c : piece) length += c < 0x80 ? 1 : c < 0x800 ? 2 : (c >= 0xD800 && c <= 0xDFFF) ? 2 : 3;
  };
  const char16_t* const latin[] = {u"Tokyo", u"OK", u"café", u"DNA", u"piano", u"Paris", u"résumé", u"email", u"CD"};
  const char16_t* const signs[] = {u"×", u"°", u"±", u"§", u"¥"};
  while (static_cast<int64_t>(length) < bytes) {
    put(u"\u3000");
    const int sentences = 2 + static_cast<int>(random() % 6);
    for (int s = 0; s < sentences; ++s) {
      const bool spoken = random() % 4 == 0;
      if (spoken) put(u"「");
      const int phrases = 2 + static_cast<int>(random() % 6);
      for (int f = 0; f < phrases; ++f) {
        std::u16string phrase;
        for (int k = 1 + static_cast<int>(random() % 3); k > 0; --k) phrase += pick(0x4E00, 0x5000);
        for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) phrase += pick(0x3041, 0x53);
        if (random() % 5 == 0) {
          for (int k = 2 + static_cast<int>(random() % 4); k > 0; --k) phrase += pick(0x30A1, 0x53);
        }
        put(phrase);
        switch (random() % 12) {
          case 0:
            put(std::u16string(u" ") + latin[random() % std::size(latin)] + u" ");
            break;
          case 1: {
            const std::string year = std::to_string(1850 + random() % 170);
            put(std::u16string(year.begin(), year.end()) + u"年");
            break;
          }
          case 2:
            put(signs[random() % std::size(signs)]);
            break;
          default:
            break;
        }
        if (random() % 9 == 0) {
          const std::string digits = std::to_string(random() % 100000);
          put(std::u16string(digits.begin(), digits.end()) + u"人");
        }
        if (random() % 400 == 0) put(u"\U00020BB7");
        if (f + 1 < phrases) put(u"、");
      }
      put(spoken ? u"」" : random() % 6 == 0 ? u"！" : u"。");
    }
    put(u"\n");
  }
  return String(std::move(text));
}

// The text of `bytes` bytes of UTF-8: the same lines as the decoding
// (kinds 0 and 1), or the made-up novel (kind 2).
String RepeatedText(int64_t kind, int64_t bytes) {
  if (kind == 2) return NovelText(bytes);
  const ByteArray utf8 = Repeated(kind == 0 ? kLatin : kJapanese, bytes, u"UTF-8");
  return JString::New(utf8, 0, utf8.Length());
}

// The encoders' arguments: those of the decoding, and the novel at 16 KiB,
// 100 KiB, 1 MiB and 10 MiB.
void EncodeArgs(benchmark::internal::Benchmark* b) {
  Utf8Args(b);
  for (int size : {16 << 10, 100 << 10, 1 << 20, 10 << 20}) b->Args({2, size});
}

// Beside the peer: ICU into bytes sized once for the worst case (three per
// unit) and reused by every call, so the peer pays for the conversion alone
// while ours also makes its array (a string of that size made and filled
// with zeros each call made the peer look slower than it is).
void BM_Utf8_Encode(benchmark::State& state) {
  const String text = RepeatedText(state.range(0), state.range(1));
  const std::u16string& units = text.str();
  const int32_t room = static_cast<int32_t>(units.size() * 3);
  std::unique_ptr<char[]> out(new char[static_cast<std::size_t>(room)]);
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(StringEx::GetBytes(text)); },
      [&] {
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strToUTF8WithSub(out.get(), room, &length, reinterpret_cast<const UChar*>(units.data()),
                           static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &status);
        benchmark::DoNotOptimize(out.get());
        benchmark::DoNotOptimize(length);
      });
}
BENCHMARK(BM_Utf8_Encode)->Apply(EncodeArgs)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_Utf8_Encode, 1.0);

// The same beside the text's own UTF-8 form (String::ToUtf8, what the save
// records' texts and every printed text go through).
void BM_Utf8_EncodeToString(benchmark::State& state) {
  const String text = RepeatedText(state.range(0), state.range(1));
  const std::u16string& units = text.str();
  const int32_t room = static_cast<int32_t>(units.size() * 3);
  std::unique_ptr<char[]> out(new char[static_cast<std::size_t>(room)]);
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(text.ToUtf8()); },
      [&] {
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strToUTF8WithSub(out.get(), room, &length, reinterpret_cast<const UChar*>(units.data()),
                           static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &status);
        benchmark::DoNotOptimize(out.get());
        benchmark::DoNotOptimize(length);
      });
}
BENCHMARK(BM_Utf8_EncodeToString)->Apply(EncodeArgs)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_Utf8_EncodeToString, 1.0);

// Beside the peer: ICU's windows-31j converter into a text sized for the
// worst case, then trimmed.
void BM_ShiftJis_Decode(benchmark::State& state) {
  const ByteArray bytes = Repeated(kJapanese, state.range(0), u"Shift_JIS");
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open("windows-31j", &status);
  if (U_FAILURE(status)) {
    state.SkipWithError("no windows-31j converter");
    return;
  }
  ardel::bench::TimeWithPeer(
      state, [&] { benchmark::DoNotOptimize(JString::GetSJIS(bytes, 0, bytes.Length())); },
      [&] {
        std::u16string out(static_cast<std::size_t>(bytes.Length()), u'\0');
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length =
            ucnv_toUChars(converter, reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                          reinterpret_cast<const char*>(bytes.data()), bytes.Length(), &error);
        out.resize(static_cast<std::size_t>(length));
        benchmark::DoNotOptimize(String(std::move(out)));
      });
  ucnv_close(converter);
}
BENCHMARK(BM_ShiftJis_Decode)->Arg(16 << 10)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMicrosecond);
ARDEL_PEER_GOAL(BM_ShiftJis_Decode, 1.0);

}  // namespace
