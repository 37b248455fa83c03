// The desktop audio: Vorbis decoding of clips the test encodes, refusal of
// damaged data, the SDL device on its dummy driver, the silent fallback when
// no device opens, and a packaged clip played through the sound player.
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "framework/graphics/pack/ResourcePack.h"
#include "framework/graphics/sound/AudioEngine.h"
#include "framework/graphics/sound/NullAudioOutput.h"
#include "framework/graphics/sound/SoundOGG.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "platform/audio/DesktopAudio.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/VorbisClipDecoder.h"
#include "tests/platform/audio/VorbisTone.h"
#include "tests/support/JarBytes.h"

namespace ardel::platform::audio {
namespace {

using stage::ui::AudioClip;

ByteArray ToBytes(const std::vector<uint8_t>& v) {
  ByteArray out(static_cast<int32_t>(v.size()));
  std::copy(v.begin(), v.end(), out.data());
  return out;
}

double Rms(const AudioClip& clip, int32_t channel) {
  double sum = 0;
  const int64_t frames = clip.Frames();
  for (int64_t i = 0; i < frames; ++i) {
    const double s = clip.samples[static_cast<std::size_t>(i * clip.channels + channel)];
    sum += s * s;
  }
  return std::sqrt(sum / static_cast<double>(frames));
}

TEST(VorbisClipDecoderTest, DecodesEncodedTones) {
  const struct {
    int32_t rate, channels;
    double seconds;
  } cases[] = {{44100, 1, 0.3}, {22050, 2, 0.5}, {48000, 2, 0.25}};
  VorbisClipDecoder decoder;
  for (const auto& c : cases) {
    const std::vector<uint8_t> ogg = testing::EncodeTone(c.seconds, c.rate, c.channels, 440.0, 0.5f);
    std::shared_ptr<AudioClip> clip = decoder.Decode(ToBytes(ogg), u"tone");
    ASSERT_NE(clip, nullptr) << c.rate;
    EXPECT_EQ(clip->sampleRate, c.rate);
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_NEAR(clip->Length(), c.seconds, 0.001) << c.rate;
    for (int32_t ch = 0; ch < c.channels; ++ch) EXPECT_NEAR(Rms(*clip, ch), 0.5 / std::sqrt(2.0), 0.02);
  }
}

TEST(VorbisClipDecoderTest, DamagedDataDecodesToNothing) {
  VorbisClipDecoder decoder;
  EXPECT_EQ(decoder.Decode(ByteArray(), u"x"), nullptr);
  EXPECT_EQ(decoder.Decode(ByteArray(0), u"x"), nullptr);
  ByteArray noise(4000);
  for (int32_t i = 0; i < noise.Length(); ++i) noise[i] = static_cast<uint8_t>(i * 7919 % 251);
  EXPECT_EQ(decoder.Decode(noise, u"x"), nullptr);
  // Cut files give nothing or a shorter clip, never a crash.
  const std::vector<uint8_t> ogg = testing::EncodeTone(0.3, 44100, 1, 440.0, 0.5f);
  for (std::size_t cut : {std::size_t{10}, ogg.size() / 4, ogg.size() / 2, ogg.size() - 1}) {
    std::vector<uint8_t> part(ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(cut));
    std::shared_ptr<AudioClip> clip = decoder.Decode(ToBytes(part), u"x");
    if (clip) {
      EXPECT_LE(clip->Length(), 0.31);
    }
  }
  // Flipped bytes in the middle of the audio data.
  std::vector<uint8_t> bent = ogg;
  for (std::size_t i = bent.size() / 2; i < bent.size() / 2 + 64; ++i) bent[i] ^= 0x5A;
  std::shared_ptr<AudioClip> clip = decoder.Decode(ToBytes(bent), u"x");
  if (clip) {
    EXPECT_LE(clip->Length(), 0.31);
  }
}

TEST(VorbisClipDecoderTest, TheStatedLengthBoundsTheDecodedBytes) {
  // One second of 8 kHz sound is 32,000 bytes of samples, mono or as half a
  // second of stereo: taken at that limit, reserved once; refused below it.
  for (auto [seconds, channels] : {std::pair{1.0, 1}, std::pair{0.5, 2}}) {
    const ByteArray ogg = ToBytes(testing::EncodeTone(seconds, 8000, channels, 440.0, 0.5f));
    std::shared_ptr<AudioClip> clip = VorbisClipDecoder(32000).Decode(ogg, u"x");
    ASSERT_NE(clip, nullptr) << channels;
    EXPECT_EQ(clip->samples.size(), 8000u);
    EXPECT_EQ(clip->samples.capacity(), clip->samples.size()) << "reserved once";
    EXPECT_EQ(VorbisClipDecoder(31999).Decode(ogg, u"x"), nullptr) << channels;
  }
}

// The stream with the granule position of its last page set to `granule`
// (its check value made again): a stated length that costs nothing to
// write (the reader takes it as stated when the stream has more than one
// page of sound).
std::vector<uint8_t> WithStatedLength(std::vector<uint8_t> ogg, int64_t granule) {
  std::size_t last = 0;
  for (std::size_t i = 0; i + 4 <= ogg.size(); ++i) {
    if (ogg[i] == 'O' && ogg[i + 1] == 'g' && ogg[i + 2] == 'g' && ogg[i + 3] == 'S') last = i;
  }
  for (int b = 0; b < 8; ++b) ogg[last + 6 + b] = static_cast<uint8_t>(static_cast<uint64_t>(granule) >> (8 * b));
  for (int b = 0; b < 4; ++b) ogg[last + 22 + b] = 0;
  uint32_t crc = 0;
  for (std::size_t i = last; i < ogg.size(); ++i) {
    crc ^= static_cast<uint32_t>(ogg[i]) << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  for (int b = 0; b < 4; ++b) ogg[last + 22 + b] = static_cast<uint8_t>(crc >> (8 * b));
  return ogg;
}

TEST(VorbisClipDecoderTest, AStatedLengthBeyondTheBytesReservesOnlyWhatTheBytesCanHold) {
  // Thirty seconds of 44.1 kHz tone in a few pages, stating 26,000,000
  // frames (within ten minutes): they would take 104 MB.
  const std::vector<uint8_t> tone = testing::EncodeTone(30.0, 44100, 1, 440.0, 0.5f);
  const ByteArray ogg = ToBytes(WithStatedLength(tone, 26000000));
  ASSERT_LT(ogg.Length(), 64 * 1024);
  std::shared_ptr<AudioClip> clip = VorbisClipDecoder().Decode(ogg, u"x");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 30.0, 0.05);
  EXPECT_EQ(clip->samples.capacity(), clip->samples.size()) << "cut to what was decoded";
  // A stream decoding to more than its bytes were reserved for grows.
  const std::vector<uint8_t> quiet = testing::EncodeTone(20.0, 8000, 1, 440.0, 0.0f);
  std::shared_ptr<AudioClip> silence = VorbisClipDecoder().Decode(ToBytes(quiet), u"x");
  ASSERT_NE(silence, nullptr);
  EXPECT_GT(static_cast<int64_t>(silence->samples.size()),
            static_cast<int64_t>(quiet.size()) * VorbisClipDecoder::FRAMES_PER_BYTE)
      << "the silent stream holds more frames than its reservation";
  EXPECT_NEAR(silence->Length(), 20.0, 0.001);
}

// A sound list that names one sound on every line decodes it once: each
// line gets a sound of its own (its own loop and type) over the one clip,
// and the pack holds that clip's bytes once. A pack's decoded bytes are
// bounded: a sound beyond the bound is refused as a failing sound is.
TEST(SoundPackTest, LinesNamingOneSoundShareItsClipAndAPacksSoundsAreBounded) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("ardel-soundpack-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  for (const char* name : {"one", "two"}) {
    const std::vector<uint8_t> ogg = testing::EncodeTone(0.25, 22050, 1, 330.0, 0.5f);
    std::ofstream(root / (std::string(name) + ".ogg"), std::ios::binary)
        .write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
  }
  stage::io::PackagedAssetStore::SetRoot(root);
  stage::Config::PRINT = false;
  stage::ui::AudioEngine::InstallDecoder(std::make_shared<VorbisClipDecoder>());
  auto packOf = [](const std::string& list) {
    std::map<std::string, std::string> files{{"snd.inf", list}};
    for (const char* l : {"img.inf", "seb.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"}) files.emplace(l, "");
    auto pack =
        std::make_shared<stage::ui::ResourcePack>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    pack->LoadBytes(ardel::testing::JarOf(files));
    return pack;
  };
  std::string lines;
  for (int32_t i = 0; i < 256; ++i) lines += i == 0 ? "one.ogg" : "\none.ogg";
  const auto pack = packOf(lines);
  ASSERT_EQ(pack->sound.size(), 256u);
  ASSERT_TRUE(pack->sound[0] && pack->sound[0]->GetData());
  const auto clip = pack->sound[0]->GetData();
  EXPECT_EQ(pack->SoundBytes(), static_cast<int64_t>(clip->samples.size() * sizeof(float)));
  for (const auto& s : pack->sound) {
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetData(), clip) << "one clip for every line";
  }
  EXPECT_NE(pack->sound[0], pack->sound[1]);
  pack->sound[0]->SetLoop(-1);
  EXPECT_EQ(pack->sound[1]->GetLoop(), stage::ui::SoundPlayer::LOOP_NONE) << "each line's own loop";
  // Room for one clip only: the second file is refused, the first and its
  // repeats load.
  stage::ui::ResourcePack::SetMaxSoundBytes(pack->SoundBytes() + 16);
  const auto bounded = packOf("one.ogg\ntwo.ogg\none.ogg");
  stage::ui::ResourcePack::SetMaxSoundBytes(stage::ui::ResourcePack::MAX_SOUND_BYTES);
  ASSERT_EQ(bounded->sound.size(), 3u);
  EXPECT_TRUE(bounded->sound[0] && bounded->sound[2]);
  EXPECT_FALSE(bounded->sound[1]) << "beyond the pack's bound";
  EXPECT_EQ(bounded->SoundBytes(), pack->SoundBytes());
  stage::ui::AudioEngine::InstallDecoder(nullptr);
  stage::io::PackagedAssetStore::SetRoot({});
  std::filesystem::remove_all(root);
  stage::Config::ResetToDefaults();
}

// SDL's audio driver comes from the environment; each case sets its own.
class SdlAudioTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioTest, DummyDeviceCallsTheMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioOutput output;
  std::atomic<int32_t> calls{0};
  std::atomic<int32_t> frames{0};
  ASSERT_TRUE(output.Open(44100, [&](float* out, int32_t n) {
    std::fill(out, out + 2 * n, 0.0f);
    frames += n;
    ++calls;
  }));
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (calls.load() < 2 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  output.Close();
  EXPECT_GE(calls.load(), 2);
  EXPECT_GT(frames.load(), 0);
  const int32_t after = calls.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(calls.load(), after);  // no call after Close
}

TEST_F(SdlAudioTest, MissingDeviceLeavesTheGameSilentAndRunning) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudioOutput output;
  EXPECT_FALSE(output.Open(44100, [](float*, int32_t) {}));
  output.Close();
  stage::Config::ResetToDefaults();
  stage::Config::PRINT = false;
  EXPECT_FALSE(InstallDesktopAudio());
  // The fallback plays to nobody, so a sound still ends and frees its port.
  stage::ui::SoundPlayer::Init(true);
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(441, 0.5f);  // 10 ms
  auto sound = std::make_shared<stage::ui::SoundOGG>(clip, stage::ui::SoundPlayer::TYPE_SE, 0);
  stage::ui::SoundPlayer::GetInstance().Play(sound);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (sound->GetState() == stage::ui::SoundBase::PLAYING && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(sound->GetState(), stage::ui::SoundBase::PAUSED);
  RemoveDesktopAudio();
  stage::ui::SoundPlayer::Dispose();
  stage::Config::ResetToDefaults();
}

TEST_F(SdlAudioTest, PackagedClipPlaysThroughThePlayer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("ardel-audio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Sound");
  const std::vector<uint8_t> ogg = testing::EncodeTone(0.4, 44100, 2, 330.0, 0.5f);
  std::ofstream(root / "Sound" / "tone.ogg", std::ios::binary)
      .write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
  stage::io::PackagedAssetStore::SetRoot(root);
  stage::Config::ResetToDefaults();
  stage::Config::PRINT = false;
  EXPECT_TRUE(InstallDesktopAudio());
  stage::ui::SoundPlayer::Init(true);

  auto sound = stage::ui::SoundOGG::Load(u"Sound/tone.mld");
  ASSERT_NE(sound->GetData(), nullptr);
  EXPECT_NEAR(sound->GetData()->Length(), 0.4, 0.001);
  sound->SetLoop(-1);
  stage::ui::SoundPlayer::GetInstance().Play(sound);
  EXPECT_EQ(sound->GetState(), stage::ui::SoundBase::PLAYING);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!(sound->GetTime() > 0.0f) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GT(sound->GetTime(), 0.0f);  // the device pulls the mixer
  stage::ui::SoundPlayer::Dispose();
  RemoveDesktopAudio();
  stage::io::PackagedAssetStore::SetRoot({});
  std::filesystem::remove_all(root);
  stage::Config::ResetToDefaults();
}

}  // namespace
}  // namespace ardel::platform::audio
