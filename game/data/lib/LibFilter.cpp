// The blocked-word filter and the frame-skip meter.
#include "game/data/lib/LibFilter.h"

#include <algorithm>

#include "framework/io/runtime/Config.h"
#include "framework/io/time/ClockSeam.h"
#include "game/data/LibRandom.h"

namespace ardel::RuDoviRediro {

namespace {

// The words as they are usually written in kana; each is listed in
// hiragana, katakana and half-width katakana, in that order.
constexpr const char16_t* kKanaWords[] = {
    u"ちんこ",     u"ちんぽ",     u"ちんちん",     u"まんこ",         u"おまんこ",     u"ぺにす",     u"ばぎな",
    u"くりとりす", u"きんたま",   u"こうがん",     u"いんけい",       u"いんもう",     u"せいえき",   u"ざーめん",
    u"せっくす",   u"せくーす",   u"ふぇら",       u"ふぇらちお",     u"くんに",       u"おなにー",   u"おなほ",
    u"ぱいずり",   u"てこき",     u"なかだし",     u"がんしゃ",       u"れいぷ",       u"ごうかん",   u"りんかん",
    u"ばいしゅん", u"えんこう",   u"そーぷじょう", u"でりへる",       u"あだると",     u"えろほん",   u"ぶっかけ",
    u"あなる",     u"しね",       u"しんでしまえ", u"ころす",         u"ころしてやる", u"ぶっころす", u"きちがい",
    u"きじるし",   u"つんぼ",     u"びっこ",       u"ちょうせんじん", u"しなじん",     u"くろんぼ",   u"しょうがいしゃ",
    u"ちしょう",   u"はくち",     u"ごみくず",     u"へんたい",       u"ろりこん",     u"しょたこん", u"うんこ",
    u"うんち",     u"おっぱい",   u"ちくび",       u"ぼっき",         u"たまきん",     u"のーぱん",   u"らんこう",
    u"わいせつ",   u"せいこうい", u"しこしこ",     u"ぴんさろ",       u"あへがお",     u"ちんかす",   u"ぱいぱん",
    u"ごみかす",   u"うじむし",   u"くたばれ",     u"しにぞこない",   u"ぶたやろう",   u"くそやろう", u"ばかやろう",
};

// Words written in kanji, letters or digits, each in the spellings used.
constexpr const char16_t* kOtherWords[] = {
    u"死ね",    u"氏ね",  u"市ね",       u"殺す",       u"殺してやる", u"強姦",     u"輪姦",   u"売春",     u"買春",
    u"淫乱",    u"陰茎",  u"陰毛",       u"膣",         u"精液",       u"睾丸",     u"変態",   u"池沼",     u"基地外",
    u"気違い",  u"白痴",  u"知障",       u"障害者",     u"支那",       u"土人",     u"部落",   u"非人",     u"糞",
    u"fuck",    u"FUCK",  u"Fuck",       u"ｆｕｃｋ",   u"ＦＵＣＫ",   u"shit",     u"SHIT",   u"ｓｈｉｔ", u"ＳＨＩＴ",
    u"bitch",   u"BITCH", u"ｂｉｔｃｈ", u"ＢＩＴＣＨ", u"sex",        u"SEX",      u"ｓｅｘ", u"ＳＥＸ",   u"ｾｯｸｽ",
    u"pussy",   u"PUSSY", u"dick",       u"DICK",       u"cunt",       u"CUNT",     u"nigger", u"NIGGER",   u"fａｃｋ",
    u"4ね",     u"４ね",  u"氏ね",       u"糞野郎",     u"馬鹿野郎",   u"乳首",     u"勃起",   u"猥褻",     u"性交",
    u"射精",    u"自慰",  u"肉便器",     u"売女",       u"淫売",       u"穢多",     u"毛唐",   u"黒んぼ",   u"支那人",
    u"penis",   u"PENIS", u"ｐｅｎｉｓ", u"porn",       u"PORN",       u"ｐｏｒｎ", u"whore",  u"WHORE",    u"asshole",
    u"ASSHOLE",
};

// Full-width katakana (and the long vowel mark) to half-width forms; voiced
// kana take the separate voicing mark.
std::u16string HalfWidth(const std::u16string& katakana) {
  // Each character is converted by its position, so plain and half must stay the same length and
  // in the same order, as must voiced and voicedBase.
  static const std::u16string plain =
      u"ァアィイゥウェエォオカキクケコサシスセソタチッツテトナニヌネノハヒフヘホマミムメモャヤュユョヨラリルレロヮワヲ"
      u"ン";
  static const std::u16string half = u"ｧｱｨｲｩｳｪｴｫｵｶｷｸｹｺｻｼｽｾｿﾀﾁｯﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛﾜﾜｦﾝ";
  static const std::u16string voiced = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
  static const std::u16string voicedBase = u"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ";
  static const std::u16string semi = u"パピプペポ";
  std::u16string out;
  for (char16_t c : katakana) {
    size_t k;
    if ((k = plain.find(c)) != std::u16string::npos) {
      out += half[k];
    } else if ((k = voiced.find(c)) != std::u16string::npos) {
      // One full-width character becomes two here, ガ to ｶﾞ, so the half-width word can be longer
      // than its source.
      out += voicedBase[k], out += u'ﾞ';
    } else if ((k = semi.find(c)) != std::u16string::npos) {
      // The last five entries of voicedBase, from index 15, are the ones that also take the
      // semi-voiced mark: パ is k 0 and gives ﾊﾟ.
      out += voicedBase[15 + k], out += u'ﾟ';
    } else if (c == u'ヴ') {
      out += u"ｳﾞ";
    } else if (c == u'ー') {
      out += u'ｰ';
    } else {
      out += c;
    }
  }
  return out;
}

std::u16string Katakana(const std::u16string& hiragana) {
  std::u16string out = hiragana;
  for (char16_t& c : out) {
    // Hiragana and katakana lie 0x60 apart in Unicode, as あ U+3042 and ア U+30A2. Characters
    // outside the range, such as ー, pass through.
    if (c >= u'ぁ' && c <= u'ゖ') c = static_cast<char16_t>(c + 0x60);
  }
  return out;
}

}  // namespace

const std::vector<std::u16string>& LibFilter::BlockWords() {
  // Built once, on the first call, and shared by later calls. The order matters to ConvBlockWord,
  // which masks word by word.
  static const std::vector<std::u16string> words = [] {
    std::vector<std::u16string> list;
    for (const char16_t* w : kKanaWords) {
      const std::u16string kata = Katakana(w);
      list.push_back(w);
      list.push_back(kata);
      list.push_back(HalfWidth(kata));
    }
    for (const char16_t* w : kOtherWords) list.push_back(w);
    return list;
  }();
  return words;
}

String LibFilter::ConvBlockWord(const String& str) {
  if (str.IsNull()) return String(u"");
  if (stage::Config::LANGUAGE != 0) return str;
  std::u16string text = str.str();
  // An earlier word can mask part of a later one, which then no longer matches: ぶっころす becomes
  // ぶっ*** because ころす is listed first.
  for (const std::u16string& word : BlockWords()) {
    for (size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, at + word.size())) {
      // The mask has the word's own length, so positions behind it stay valid and the search can
      // go on after it. Matching is exact, so only the listed spellings are found.
      text.replace(at, word.size(), word.size(), u'*');
    }
  }
  return String(text);
}

void LibFilter::InitFpsBoost() {
  // A zero time makes the next CheckFpsBoost close a period at once; its count of 0 is stored but
  // left out of the average. The skip pattern is not reset here.
  nextTime_ = 0;
  fpsCount_ = skipFps_ = fpsAveFocus_ = aveFps_ = skipCount_ = 0;
  frameSkip_ = false;
  fpsAve_.fill(0);
}

bool LibFilter::CheckFpsBoost() {
  const int64_t now = stage::util::ClockSeam::Current()->DeviceTimeMillis();
  // Within the running second the frame is only counted and the last decision repeated.
  if (now <= nextTime_) {
    ++fpsCount_;
    return frameSkip_;
  }
  // The next second starts from the current time, so a long pause closes one period and not
  // several.
  nextTime_ = now + 1000;
  skipFps_ = fpsCount_;
  // The frame that closes a period is the first of the next one, hence 1 and not 0.
  fpsCount_ = 1;
  fpsAve_[static_cast<size_t>(fpsAveFocus_)] = skipFps_;
  // The five latest counts form a ring, and the oldest is overwritten.
  fpsAveFocus_ = (fpsAveFocus_ + 1) % 5;

  int32_t sum = 0, counted = 0;
  for (int32_t v : fpsAve_) {
    // Zero marks a slot with no measurement, so the average is right before five seconds have
    // passed.
    if (v > 0) sum += v, ++counted;
  }
  if (counted == 0) {
    frameSkip_ = false;
    return frameSkip_;
  }
  // The added 1 lifts some averages: counts of 14 and 15 give 30 / 2 = 15, where plain division
  // would give 14 and turn skipping on.
  aveFps_ = (1 + sum) / counted;
  frameSkip_ = aveFps_ < 15;
  if (aveFps_ <= 5) {
    // One-entry patterns need no reset of frameSkipCount_, since GetFpsSkipNum takes it modulo the
    // list size.
    frameSkipList_ = {4};
  } else if (aveFps_ <= 8) {
    frameSkipList_ = {3};
  } else if (aveFps_ <= 12) {
    frameSkipList_ = {2};
  } else if (aveFps_ <= 17) {
    std::vector<int32_t> list(static_cast<size_t>(aveFps_), 1);
    // Mixes ones and twos over as many entries as the average: 13 gives three twos and ten ones,
    // 17 gives a single two.
    std::fill_n(list.begin(), (20 - aveFps_) / 2, 2);
    for (size_t i = 0; i < list.size(); ++i) {
      // Shuffling spreads the twos, which would otherwise all stand at the front. The random
      // number is used as an index, so it must stay below the list size.
      std::swap(list[i], list[static_cast<size_t>(game::LibRandom::Random(static_cast<int32_t>(list.size())))]);
    }
    frameSkipList_ = std::move(list);
    frameSkipCount_ = 0;
  } else {
    frameSkipList_ = {1};
    frameSkipCount_ = 0;
  }
  return frameSkip_;
}

int32_t LibFilter::GetFpsSkipNum() {
  if (frameSkipList_.empty()) return 1;
  // The position moves before the read, so after a reset entry 1 comes first and entry 0 last. The
  // modulo also brings an old position into range when a shorter list has replaced a longer one.
  frameSkipCount_ = (frameSkipCount_ + 1) % static_cast<int32_t>(frameSkipList_.size());
  return frameSkipList_[static_cast<size_t>(frameSkipCount_)];
}

}  // namespace ardel::RuDoviRediro
