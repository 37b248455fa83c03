// Rendering sound descriptions and encoding them.
#include "tools/sound/Synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace ardel::tools::sound {

namespace {

// Turns a text of sound descriptions into mono samples, and samples into OGG Vorbis bytes.
// ReadSounds handles one line at a time: tones and noises are computed in place, while notes and
// voices go through AddVoice, which gets frequencies from PitchHz and sample values from Wave. The
// voices of a music are summed into one entry, so levels are brought down only after the last line
// is read. EncodeVorbis stands apart and works on finished samples.
constexpr double kPi = 3.14159265358979323846;

// One generator runs on through all noise lines and is not reseeded between them. The same
// description therefore gives the same samples on each run, but adding, removing or lengthening a
// noise changes the ones after it.
uint32_t NoiseState = 0x1234567u;
// The state wraps at 32 bits. Sixteen of its middle bits are scaled to -1 up to just under 1: 0
// gives -1 and 32768 gives 0.
float Noise() {
  NoiseState = NoiseState * 1664525u + 1013904223u;
  return static_cast<float>((NoiseState >> 8) & 0xFFFF) / 32768.0f - 1.0f;
}

bool KnownWave(const std::string& w) {
  return w == "sine" || w == "square" || w == "triangle" || w == "saw" || w == "bell" || w == "pluck" || w == "soft";
}

// One sample of a wave at phase p (cycles) and time t into the note of length len.
double Wave(const std::string& w, double p, double t, double len) {
  // Only the position within the cycle counts for square, triangle and saw: p = 2.25 gives f =
  // 0.25.
  const double f = p - std::floor(p);
  double v = 0;
  double env = 1;
  // The fade-in takes 10 ms, or a quarter of a note shorter than 40 ms, so that a 20 ms note still
  // reaches full level after 5 ms.
  const double attack = std::min(0.01, len / 4);
  if (w == "sine" || w == "soft") {
    v = std::sin(2 * kPi * p);
    if (w == "soft") v = 0.8 * v + 0.2 * std::sin(4 * kPi * p);
  } else if (w == "square") {
    v = (f < 0.5 ? 1 : -1) * 0.5;
  } else if (w == "triangle") {
    // Runs from 1 at f = 0 through 0 at 0.25 down to -1 at 0.5, then back up.
    v = 4 * std::fabs(f - 0.5) - 1;
  } else if (w == "saw") {
    v = (2 * f - 1) * 0.5;
  } else if (w == "bell") {
    // The upper partials are not whole multiples of the base, so p has to arrive unwrapped: with
    // its fraction alone, they would jump at each new cycle.
    v = std::sin(2 * kPi * p) + 0.4 * std::sin(2 * kPi * p * 2.76) + 0.2 * std::sin(2 * kPi * p * 5.4);
    v *= 0.6;
    env = std::exp(-t * 4.0);
  } else if (w == "pluck") {
    v = std::sin(2 * kPi * p) + 0.3 * std::sin(4 * kPi * p);
    v *= 0.8;
    env = std::exp(-t * 6.0);
  }
  if (t < attack) env *= t / attack;
  // The fade-out works like the attack, over 40 ms or a third of the note, and brings the level
  // towards zero so that the next note starts without a step.
  const double release = std::min(0.04, len / 3);
  if (t > len - release) env *= std::max(0.0, (len - t) / release);
  // These waves have no decay of their own, so they hold for the first 30% of the note and then
  // sink in a straight line to 1 - 0.3 * 0.7 = 0.79 of their level at its end.
  if (w == "soft" || w == "triangle" || w == "sine") env *= t < len * 0.3 ? 1 : 1 - 0.3 * (t - len * 0.3) / len;
  return v * env;
}

// Works through MIDI numbers, where A4 is 69 and 440 Hz. Bb3 is 11 - 1 = 10 semitones above its C,
// so 12 * 4 + 10 = 58, about 233.1 Hz. `fail` must throw: the code after each check relies on the
// check having held, beginning with the table lookup by letter.
double PitchHz(const std::string& note, const std::function<void(const std::string&)>& fail) {
  static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') fail("bad pitch: " + note);
  int s = semis[note[0] - 'A'];
  std::size_t i = 1;
  if (note[i] == '#')
    ++s, ++i;
  else if (note[i] == 'b')
    --s, ++i;
  if (i >= note.size() || note.find_first_not_of("0123456789", i) != std::string::npos) fail("bad octave: " + note);
  const int octave = std::atoi(note.c_str() + i);
  const int midi = 12 * (octave + 1) + s;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds a voice of notes to `out` (grown as needed); returns its length in samples.
std::size_t AddVoice(std::vector<float>& out, double bpm, const std::string& wave, double volume,
                     const std::vector<std::string>& notes, const std::function<void(const std::string&)>& fail) {
  std::size_t at = 0;
  double beatsSoFar = 0;
  const double beat = 60.0 / bpm;
  for (const std::string& n : notes) {
    const std::size_t colon = n.find(':');
    const std::string pitches = n.substr(0, colon);
    double beats = 1;
    if (colon != std::string::npos) {
      char* end = nullptr;
      beats = std::strtod(n.c_str() + colon + 1, &end);
      // A colon with nothing after it also ends here, as strtod then yields 0.
      if (*end || beats <= 0 || beats > 64) fail("bad length: " + n);
    }
    // Notes start and end on whole samples of the running beat count, so
    // voices of one length in beats have one length in samples.
    beatsSoFar += beats;
    // At 110 bpm a beat is 12027.27 samples, so notes of one beat end at 12027, 24055 and 36082.
    // The second is one sample longer, and the rounding error does not add up.
    const std::size_t end = static_cast<std::size_t>(std::llround(beatsSoFar * beat * kRate));
    const std::size_t count = end - at;
    const double len = static_cast<double>(count) / kRate;
    // Grows but never shrinks, since an earlier voice of the same music may already fill the
    // buffer.
    if (out.size() < at + count) out.resize(at + count, 0.0f);
    // A rest adds nothing to the samples, yet its time still passes through `at` below.
    if (pitches != "r") {
      std::vector<double> hz;
      std::istringstream split(pitches);
      for (std::string p; std::getline(split, p, '+');) hz.push_back(PitchHz(p, fail));
      for (double f : hz) {
        for (std::size_t k = 0; k < count; ++k) {
          const double t = static_cast<double>(k) / kRate;
          // Added to what is there, so that voices mix. Dividing by the root of the number of
          // pitches keeps a chord about as loud as one note: each of four pitches gets half the
          // volume.
          out[at + k] += static_cast<float>(volume * Wave(wave, f * t, t, len) / std::sqrt(hz.size()));
        }
      }
    }
    at += count;
  }
  return at;
}

}  // namespace

std::map<int32_t, SoundEntry> ReadSounds(std::istream& in, const std::string& source) {
  std::map<int32_t, SoundEntry> out;
  std::string text;
  int32_t number = 0;
  // The music that "voice" lines add to, or null outside one. The pointer stays good while entries
  // are added, because a std::map does not move its elements.
  SoundEntry* music = nullptr;
  double musicBpm = 0;
  std::size_t musicLength = 0;
  while (std::getline(in, text)) {
    ++number;
    if (const std::size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream split(text);
    std::vector<std::string> w;
    for (std::string s; split >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& m) -> void {
      throw std::runtime_error(source + ":" + std::to_string(number) + ": " + m);
    };
    // Reads word i as a number from 0 to 20000, so a negative value is refused for each field read
    // this way.
    auto num = [&](std::size_t i) {
      if (i >= w.size()) fail("missing value for \"" + w[0] + "\"");
      char* end = nullptr;
      const double v = std::strtod(w[i].c_str(), &end);
      if (*end || w[i].empty() || v < 0 || v > 20000) fail("not a number in range: " + w[i]);
      return v;
    };
    auto wave = [&](std::size_t i) {
      if (i >= w.size() || !KnownWave(w[i])) fail("unknown wave: " + (i < w.size() ? w[i] : std::string()));
      return w[i];
    };
    // Opens a new entry for the line's sound. `least` counts the keyword too, and the number must
    // be whole, at most 255 and not used before. It also closes the current music, so a "voice"
    // after another sound's line is refused.
    auto start = [&](std::size_t least) -> SoundEntry& {
      if (w.size() < least) fail("wrong number of values for \"" + w[0] + "\"");
      const double id = num(1);
      if (id != std::floor(id) || id > 255) fail("bad sound number: " + w[1]);
      const int32_t n = static_cast<int32_t>(id);
      if (out.count(n)) fail("sound " + w[1] + " given twice");
      music = nullptr;
      return out[n] = SoundEntry{w[2], false, {}};
    };
    if (w[0] == "tone") {
      SoundEntry& e = start(7);
      const std::string wv = wave(3);
      const double f0 = num(4), f1 = num(5), len = num(6), vol = w.size() > 7 ? num(7) : 0.6;
      if (len <= 0 || len > 10) fail("a tone lasts 0..10 s");
      const std::size_t count = static_cast<std::size_t>(len * kRate);
      e.samples.resize(count);
      double phase = 0;
      for (std::size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / kRate;
        // The pitch moves by equal ratios in equal times: from 400 to 1600 Hz it passes 800 Hz at
        // half the length. The lower bound of 1 avoids dividing by a start of 0 Hz.
        const double f = f0 * std::pow(f1 / std::max(1.0, f0), t / len);
        // The phase is summed step by step because the frequency changes; f * t would give the
        // wrong pitch during a sweep.
        phase += f / kRate;
        e.samples[k] = static_cast<float>(vol * Wave(wv, phase, t, len));
      }
    } else if (w[0] == "noise") {
      SoundEntry& e = start(5);
      const double len = num(3), bright = std::clamp(num(4), 0.0, 1.0), vol = w.size() > 5 ? num(5) : 0.5;
      if (len <= 0 || len > 10) fail("a noise lasts 0..10 s");
      const std::size_t count = static_cast<std::size_t>(len * kRate);
      e.samples.resize(count);
      double low = 0;
      for (std::size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / kRate;
        // A simple low-pass: each sample moves `low` part of the way to a new random value, 5% at
        // brightness 0 (dull) and 95% at 1 (nearly raw noise).
        low += (Noise() - low) * (0.05 + 0.9 * bright);
        // Rises over the first 5 ms, then decays to about 5% (e^-3) by the end, whatever the
        // length.
        e.samples[k] = static_cast<float>(vol * low * std::exp(-t * 3 / len) * std::min(1.0, t * 200));
      }
    } else if (w[0] == "notes") {
      SoundEntry& e = start(6);
      const double bpm = num(3);
      // `num` lets 0 through, and AddVoice divides by the tempo.
      if (bpm < 20) fail("tempo too slow");
      AddVoice(e.samples, bpm, wave(4), 0.5, std::vector<std::string>(w.begin() + 5, w.end()), fail);
    } else if (w[0] == "music") {
      if (w.size() != 4) fail("music <id> <NAME> <bpm>");
      SoundEntry& e = start(4);
      e.loop = true;
      musicBpm = num(3);
      if (musicBpm < 20) fail("tempo too slow");
      // Set after start(), which has just cleared it.
      music = &e;
      // Zero stands for "no voice yet", so the first voice sets the length that later ones are
      // held to.
      musicLength = 0;
    } else if (w[0] == "voice") {
      if (!music) fail("\"voice\" outside a music");
      if (w.size() < 4) fail("voice <wave> <volume> <note ...>");
      SoundEntry* m = music;
      const std::size_t length =
          AddVoice(m->samples, musicBpm, wave(1), num(2), std::vector<std::string>(w.begin() + 3, w.end()), fail);
      // A loop lines up only when every voice lasts as long as the first.
      if (musicLength != 0 && length != musicLength) fail("the voices of a music must last equally long");
      musicLength = length;
      music = m;
    } else if (w[0] == "silent") {
      SoundEntry& e = start(3);
      e.samples.assign(kRate / 10, 0.0f);
    } else {
      fail("unknown \"" + w[0] + "\"");
    }
  }
  // Keep every sound within full scale.
  for (auto& [id, e] : out) {
    float peak = 0;
    for (float s : e.samples) peak = std::max(peak, std::fabs(s));
    // Sounds are only turned down, never up: a peak of 1.9 halves each sample, while a quiet sound
    // keeps its level.
    if (peak > 0.95f) {
      for (float& s : e.samples) s *= 0.95f / peak;
    }
    // A music without voices, for instance, gets a tenth of a second of silence.
    if (e.samples.empty()) e.samples.assign(kRate / 10, 0.0f);
  }
  return out;
}

// The calls follow the order libvorbis needs: settings, the three header packets, then audio, then
// the end mark. `done` is set only by the page carrying that mark, so the loop runs on after the
// last sample until the encoder has handed everything over.
std::vector<uint8_t> EncodeVorbis(const std::vector<float>& samples) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, kRate, 0.3f) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 45);
  std::vector<uint8_t> out;
  ogg_page og;
  ogg_packet op;
  // Copies the page at once, since `og` points into memory of the stream that later calls reuse.
  auto emit = [&] {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  // A decoder needs these three packets first and in this order. Flushing them, rather than
  // waiting for full pages, makes the audio start on a page of its own.
  ogg_packet header, comment, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comment);
  ogg_stream_packetin(&os, &code);
  while (ogg_stream_flush(&os, &og)) emit();
  std::size_t at = 0;
  bool done = false;
  while (!done) {
    const std::size_t n = std::min<std::size_t>(1024, samples.size() - at);
    // Writing 0 samples tells the encoder that the input has ended. Empty input comes here on the
    // first pass.
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      std::copy(samples.begin() + static_cast<std::ptrdiff_t>(at),
                samples.begin() + static_cast<std::ptrdiff_t>(at + n), buffer[0]);
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      // No packet is taken here, because the bitrate calls below deliver the packets.
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) {
          emit();
          if (ogg_page_eos(&og)) done = true;
        }
      }
    }
  }
  // Cleared from the dependent parts back to `vi`, which the encoder state refers to and which
  // therefore goes last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace ardel::tools::sound
