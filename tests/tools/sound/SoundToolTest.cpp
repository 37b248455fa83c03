// The sound tool: tones, jingles and music rendered to their lengths and
// pitches, written as OGG Vorbis that the game's decoder reads back, music
// voices that must line up for the loop, and lines that name their faults.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/audio/VorbisClipDecoder.h"
#include "tools/sound/Synth.h"

using namespace ardel;
using namespace ardel::tools::sound;

namespace {

std::map<int32_t, SoundEntry> Read(const std::string& text) {
  std::istringstream in(text);
  return ReadSounds(in, "sounds");
}

std::shared_ptr<stage::ui::AudioClip> Decode(const std::vector<float>& samples) {
  const std::vector<uint8_t> ogg = EncodeVorbis(samples);
  ByteArray bytes(static_cast<int32_t>(ogg.size()));
  for (std::size_t i = 0; i < ogg.size(); ++i) bytes[static_cast<int32_t>(i)] = static_cast<int8_t>(ogg[i]);
  return platform::audio::VorbisClipDecoder().Decode(bytes, String(u"t"));
}

// Upward zero crossings per second.
double Pitch(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int32_t crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  return crossings * static_cast<double>(kRate) / static_cast<double>(to - from);
}

TEST(SoundToolTest, SoundsHaveTheirLengthsAndPitches) {
  auto sounds = Read(
      "tone 1 BEEP sine 440 440 0.5\n"
      "notes 2 UP 120 sine A4:1 A5:1\n"
      "music 3 LOOP 120\n"
      "voice soft 0.5 C5:2 E5:1 G5:1\n"
      "voice triangle 0.3 C3:4\n"
      "silent 4 NOTHING\n");
  ASSERT_EQ(sounds.size(), 4u);
  EXPECT_EQ(sounds[1].samples.size(), static_cast<std::size_t>(kRate / 2));
  EXPECT_NEAR(Pitch(sounds[1].samples, 0, sounds[1].samples.size()), 440, 6);
  // Two beats at 120 bpm: a second, the octave up in the second half.
  ASSERT_EQ(sounds[2].samples.size(), static_cast<std::size_t>(kRate));
  EXPECT_NEAR(Pitch(sounds[2].samples, 0, kRate / 2), 440, 10);
  EXPECT_NEAR(Pitch(sounds[2].samples, kRate / 2, kRate), 880, 15);
  EXPECT_TRUE(sounds[3].loop);
  EXPECT_EQ(sounds[3].samples.size(), static_cast<std::size_t>(2 * kRate));
  EXPECT_FALSE(sounds[1].loop);
  for (float s : sounds[4].samples) EXPECT_EQ(s, 0.0f);
  // Nothing passes full scale.
  for (const auto& [id, e] : sounds) {
    for (float s : e.samples) ASSERT_LE(std::fabs(s), 0.951f) << id;
  }
}

TEST(SoundToolTest, EncodedSoundsDecodeThroughTheGamesDecoder) {
  auto sounds = Read("tone 0 BEEP square 660 330 0.3\nsilent 1 QUIET\n");
  for (const auto& [id, e] : sounds) {
    auto clip = Decode(e.samples);
    ASSERT_NE(clip, nullptr) << id;
    EXPECT_EQ(clip->sampleRate, kRate);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_NEAR(clip->Length(), static_cast<double>(e.samples.size()) / kRate, 0.01) << id;
  }
}

TEST(SoundToolTest, FaultyLinesNameTheirLine) {
  const char* bad[] = {
      "tone 1 X sine 440 440\n",                                    // too few values
      "tone 1 X organ 440 440 0.5\n",                               // an unknown wave
      "tone 1 X sine 440 440 20\n",                                 // too long
      "notes 1 X 120 sine H4:1\n",                                  // a pitch
      "notes 1 X 120 sine C:1\n",                                   // no octave
      "notes 1 X 120 sine C4:0\n",                                  // no length
      "silent 1 X\nsilent 1 Y\n",                                   // a number twice
      "voice sine 0.5 C4:1\n",                                      // a voice outside a music
      "music 1 X 120\nvoice sine 0.5 C4:4\nvoice sine 0.5 C4:3\n",  // voices that do not line up
      "beep 1 X\n",
  };
  for (const char* text : bad) {
    try {
      Read(text);
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("sounds:", 0), 0u) << e.what();
    }
  }
}

}  // namespace
