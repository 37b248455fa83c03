// The sound player on the mixer: mute, volume and master switch per type,
// the eased desktop curve, port stealing by priority, restarts, loops, the
// jingle, loading by name and calls from other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/app/TestHost.h"
#include "framework/base/Exceptions.h"
#include "framework/graphics/sound/SoundPlayer.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/stream/InputStream.h"
#include "tests/framework/graphics/sound/SoundTestClips.h"

namespace ardel::stage::ui {
namespace {

using testing::MixFrames;
using testing::SoundOf;

// Plays sounds through the mixer and checks both the samples that come out and the port each sound
// holds. The clips keep one constant level, so a mixed value is simply that level times the gain
// in force. Two clocks move a test: MixFrames advances playback by one second per 44100 frames,
// while now_ is the clock given to the player and moves only when a test changes it. Player and
// configuration are static, so the fixture sets them up and clears them around each test.
// SoundLoadTest, further down, covers loading by name with a fake decoder.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config::ResetToDefaults();
    Config::STAGE_EDITOR = false;
    Config::PRINT = false;
    SoundPlayer::SetClock([this] { return now_; });
    SoundPlayer::Init(true);
  }
  void TearDown() override {
    SoundPlayer::Dispose();
    // The installed clock reads now_ through the fixture's this pointer, so it must be taken out
    // before the fixture is destroyed.
    SoundPlayer::SetClock(nullptr);
    Config::ResetToDefaults();
  }
  SoundPlayer& Player() { return SoundPlayer::GetInstance(); }
  // Finds the port by comparing shared pointers, so two sounds with equal clips stay distinct; -1
  // means that no port holds the sound.
  int32_t PortOf(const std::shared_ptr<SoundBase>& sound) {
    for (int32_t i = 0; i < Player().GetPortMax(); ++i) {
      if (Player().PortSound(i) == sound) return i;
    }
    return -1;
  }

  // Tests step this by hand, which lets the jingle's wait be checked to the exact unit without
  // sleeping.
  int64_t now_ = 1'000'000;
};

TEST_F(SoundPlayerTest, MutedEffectsDoNotStartAndMutedMusicPlaysSilently) {
  Player().SetMute(SoundPlayer::TYPE_SE, true);
  auto effect = SoundOf(1.0, 0.5f, SoundPlayer::TYPE_SE, 0);
  Player().Play(effect);
  EXPECT_EQ(effect->GetState(), SoundBase::PAUSED);
  EXPECT_EQ(PortOf(effect), -1);

  Player().SetMute(SoundPlayer::TYPE_BGM, true);
  auto music = SoundOf(2.0, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  Player().Play(music);
  EXPECT_EQ(music->GetState(), SoundBase::PLAYING);
  // Muted music still moves on: 4410 frames come out as 0 yet take the position to 0.1 s.
  EXPECT_EQ(MixFrames(4410), 0.0f);
  EXPECT_EQ(music->GetTime(), 0.1f);
  Player().SetMute(SoundPlayer::TYPE_BGM, false);
  // Volumes run up to 255 and stand at 127 until set, so the 0.5 clip comes out at about 0.249.
  EXPECT_FLOAT_EQ(MixFrames(1), 0.5f * 127.0f / 255.0f);
}

TEST_F(SoundPlayerTest, VolumeScalesTheMixedAmplitude) {
  auto music = SoundOf(1.0, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  Player().Play(music);
  EXPECT_FLOAT_EQ(MixFrames(10), 0.5f * 127.0f / 255.0f);
  Player().SetVolume(SoundPlayer::TYPE_BGM, 255);
  EXPECT_FLOAT_EQ(MixFrames(10), 0.5f);
  // The base volume multiplies with the volume of the type: 51 of 255 is a fifth, so with the type
  // at 255 the 0.5 clip gives 0.1.
  music->SetBaseVolume(51);
  EXPECT_FLOAT_EQ(MixFrames(10), 0.5f * 51.0f / 255.0f);
  // Sounds that play once keep the volume they started with.
  auto once = SoundOf(1.0, 0.25f, SoundPlayer::TYPE_BGM, 0);
  music->Stop();
  Player().Play(once);
  Player().SetVolume(SoundPlayer::TYPE_BGM, 0);
  EXPECT_FLOAT_EQ(MixFrames(10), 0.25f);
}

TEST_F(SoundPlayerTest, MasterSwitchSilencesLoopsAndLaterSounds) {
  auto music = SoundOf(1.0, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  Player().Play(music);
  Player().SetMasterVolume(SoundPlayer::TYPE_BGM, 0);
  EXPECT_EQ(MixFrames(10), 0.0f);
  auto later = SoundOf(1.0, 0.5f, SoundPlayer::TYPE_BGM, 0);
  Player().Play(later);
  EXPECT_EQ(later->GetState(), SoundBase::PLAYING);
  EXPECT_EQ(MixFrames(10), 0.0f);
  // A master value of 3 brings back the whole 127 level, not 3/255 of it: the value switches the
  // type on or off and does not scale it.
  Player().SetMasterVolume(SoundPlayer::TYPE_BGM, 3);
  EXPECT_FLOAT_EQ(MixFrames(1), 0.5f * 127.0f / 255.0f);  // the loop again, the later sound still at 0
}

TEST_F(SoundPlayerTest, DesktopBuildsUseTheEasedCurveAndEditorBuildsATenth) {
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  auto music = SoundOf(1.0, 1.0f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  Player().Play(music);
  // Expected gain up to volume 204. The sine term holds the low and middle volumes down: for 102,
  // t is 0.5 and the gain is 0.6 * (0.5 - 0.159), about 0.205, where a straight line would give
  // 0.3.
  auto eased = [](double v) {
    const double t = v / 204.0;
    return 0.6 * (t + -50.0 / 314.15927 * std::sin(3.14159265358979 * t));
  };
  // The entries 204, 230 and 254 pin the flat stretch at 0.6, and 255 the jump to 1.0 right after
  // it. The clip's level is 1.0, so the mixed value is the gain itself.
  const struct {
    int32_t volume;
    double level;
  } cases[] = {{0, 0.0}, {51, eased(51)}, {102, eased(102)}, {204, 0.6}, {230, 0.6}, {254, 0.6}, {255, 1.0}};
  for (const auto& c : cases) {
    Player().SetVolume(SoundPlayer::TYPE_BGM, c.volume);
    EXPECT_NEAR(MixFrames(1), c.level, 1e-5) << c.volume;
  }
  Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
  Config::STAGE_EDITOR = true;
  Player().SetVolume(SoundPlayer::TYPE_BGM, 255);
  // The tenth is taken in whole numbers: 255 / 10 gives 25, not 25.5.
  EXPECT_FLOAT_EQ(MixFrames(1), 25.0f / 255.0f);
}

TEST_F(SoundPlayerTest, BusyPortsAreTakenByPriority) {
  // Ports: a loop (2), an effect once (0), music once (1), a loop (2).
  auto loopA = SoundOf(9, 0.1f, SoundPlayer::TYPE_BGM, -1);
  auto effect = SoundOf(9, 0.1f, SoundPlayer::TYPE_SE, 0);
  auto musicOnce = SoundOf(9, 0.1f, SoundPlayer::TYPE_BGM, 0);
  auto loopB = SoundOf(9, 0.1f, SoundPlayer::TYPE_SE, -1);
  // The clips last 9 seconds and nothing is mixed until the end of the test, so no sound finishes
  // early; the play order puts the four on ports 0 to 3, which the checks below count on.
  for (const auto& s : {loopA, effect, musicOnce, loopB}) Player().Play(s);
  EXPECT_EQ(effect->GetPriority(), 0);
  EXPECT_EQ(musicOnce->GetPriority(), 1);
  EXPECT_EQ(loopB->GetPriority(), 2);
  ASSERT_EQ(PortOf(effect), 1);

  // A new effect that plays once takes the effect's port.
  auto effect2 = SoundOf(9, 0.1f, SoundPlayer::TYPE_SE, 0);
  Player().Play(effect2);
  EXPECT_EQ(PortOf(effect2), 1);
  EXPECT_EQ(effect->GetState(), SoundBase::PAUSED);
  // A new loop takes priority 0 first, then 1.
  auto loopC = SoundOf(9, 0.1f, SoundPlayer::TYPE_BGM, -1);
  Player().Play(loopC);
  EXPECT_EQ(PortOf(loopC), 1);
  auto loopD = SoundOf(9, 0.1f, SoundPlayer::TYPE_BGM, -1);
  Player().Play(loopD);
  EXPECT_EQ(PortOf(loopD), 2);
  // Every port holds a loop now: an effect once is not started, a loop
  // takes the first port.
  auto effect3 = SoundOf(9, 0.1f, SoundPlayer::TYPE_SE, 0);
  // Its priority 0 is below the 2 of every holder, so it may not push one out, while a loop of
  // equal priority may.
  Player().Play(effect3);
  EXPECT_EQ(PortOf(effect3), -1);
  auto loopE = SoundOf(9, 0.1f, SoundPlayer::TYPE_BGM, -1);
  Player().Play(loopE);
  EXPECT_EQ(PortOf(loopE), 0);
  // A finished sound frees its port for the next one.
  Player().StopAll();
  EXPECT_TRUE(Player().GetPlayingList().empty());
  auto shortOne = SoundOf(0.01, 0.1f, SoundPlayer::TYPE_SE, 0);
  Player().Play(shortOne);
  const int32_t port = PortOf(shortOne);
  // The clip is 441 frames long, so 1000 frames run past its end.
  MixFrames(1000);
  EXPECT_EQ(shortOne->GetState(), SoundBase::PAUSED);
  EXPECT_EQ(Player().PortSound(port), shortOne);  // held until a port is asked for
  // Asking for a port has a side effect: this call is what lets go of the finished sound.
  EXPECT_EQ(Player().GetPort(0), port);
  EXPECT_EQ(Player().PortSound(port), nullptr);
}

TEST_F(SoundPlayerTest, PlayingAgainRestartsOnTheSamePort) {
  auto effect = SoundOf(1.0, 0.5f, SoundPlayer::TYPE_SE, 0);
  Player().Play(effect);
  const int32_t port = PortOf(effect);
  MixFrames(4410);
  EXPECT_EQ(effect->GetTime(), 0.1f);
  // The sound already holds a port, so it must rewind there; taking another would leave one sound
  // on two ports.
  Player().Play(effect);
  EXPECT_EQ(PortOf(effect), port);
  EXPECT_EQ(effect->GetTime(), 0.0f);
  effect->SetTime(0.25f);
  EXPECT_EQ(effect->GetTime(), 0.25f);
}

TEST_F(SoundPlayerTest, LoopCounts) {
  auto counted = SoundOf(0.01, 0.5f, SoundPlayer::TYPE_SE, 3);
  Player().Play(counted);
  // 2000 frames are about four and a half passes of the 441-frame clip, more than a count of 3
  // would allow, and the sound still plays: the count given before Play does not limit the passes.
  MixFrames(2000);  // several times the clip's length
  EXPECT_EQ(counted->GetState(), SoundBase::PLAYING);
  counted->SetLoop(3);  // a held source loops only for -1
  MixFrames(2000);
  EXPECT_EQ(counted->GetState(), SoundBase::PAUSED);
  Player().StopAll();
  // The second call finds nothing left to stop and must still return quietly.
  Player().StopAll();
}

TEST_F(SoundPlayerTest, JingleSilencesTheMusicAndGivesItsPositionBack) {
  auto music = SoundOf(3.0, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  Player().Play(music);
  // 22050 frames are 0.5 s, the position that has to come back after the jingle.
  MixFrames(22050);
  EXPECT_EQ(music->GetTime(), 0.5f);

  auto jingle = SoundOf(0.2, 0.25f, SoundPlayer::TYPE_SE, 0);
  Player().PlayJingle(jingle);
  EXPECT_EQ(Player().GetJingleState(), SoundPlayer::JingleState::Play);
  EXPECT_EQ(Player().GetVolume(SoundPlayer::TYPE_BGM), 0);
  EXPECT_FLOAT_EQ(MixFrames(10), 0.25f * 127.0f / 255.0f);  // the jingle alone
  Player().UpdateJingle();
  EXPECT_EQ(Player().GetJingleState(), SoundPlayer::JingleState::Play);
  // The jingle lasts 8820 frames. By now 13240 have been mixed since it began, which takes the
  // music to about 0.8 s and makes the later return to 0.5 visible.
  MixFrames(13230);  // past the jingle's end; the music runs on silently
  EXPECT_GT(music->GetTime(), 0.75f);
  Player().UpdateJingle();
  EXPECT_EQ(Player().GetJingleState(), SoundPlayer::JingleState::End);
  // The End state lasts 1000 clock units from the UpdateJingle call that noticed the end: at 999
  // it holds, at 1000 it turns to None, and that same call restores the music's position and
  // volume.
  now_ += 999;
  Player().UpdateJingle();
  EXPECT_EQ(Player().GetJingleState(), SoundPlayer::JingleState::End);
  now_ += 1;
  Player().UpdateJingle();
  EXPECT_EQ(Player().GetJingleState(), SoundPlayer::JingleState::None);
  EXPECT_EQ(music->GetTime(), 0.5f);
  EXPECT_EQ(Player().GetVolume(SoundPlayer::TYPE_BGM), 127);
  EXPECT_FLOAT_EQ(MixFrames(1), 0.5f * 127.0f / 255.0f);
}

TEST_F(SoundPlayerTest, MusicVolumeChangedDuringAJingleStays) {
  auto music = SoundOf(3.0, 0.5f, SoundPlayer::TYPE_BGM, SoundPlayer::LOOP_INFINITY);
  Player().Play(music);
  Player().PlayJingle(SoundOf(0.01, 0.1f, SoundPlayer::TYPE_SE, 0));
  // The jingle's end must not write the earlier 127 back over a volume chosen in the meantime.
  Player().SetVolume(SoundPlayer::TYPE_BGM, 200);
  MixFrames(1000);
  Player().UpdateJingle();
  now_ += 1000;
  Player().UpdateJingle();
  EXPECT_EQ(Player().GetJingleState(), SoundPlayer::JingleState::None);
  EXPECT_EQ(Player().GetVolume(SoundPlayer::TYPE_BGM), 200);
  // A clock that went back ends the wait too.
  Player().PlayJingle(SoundOf(0.01, 0.1f, SoundPlayer::TYPE_SE, 0));
  MixFrames(1000);
  Player().UpdateJingle();
  // The clock now stands 5 before the moment the end was noticed, so the elapsed time is -5; a
  // plain test for 1000 would go on waiting.
  now_ -= 5;
  Player().UpdateJingle();
  EXPECT_EQ(Player().GetJingleState(), SoundPlayer::JingleState::None);
}

TEST_F(SoundPlayerTest, SuspendLeavesPlaybackAlone) {
  auto music = SoundOf(1.0, 0.5f, SoundPlayer::TYPE_BGM, -1);
  Player().Play(music);
  Player().Suspend();
  EXPECT_TRUE(Player().IsSuspended());
  // Suspending sets a flag that IsSuspended reports; it does not pause the music.
  EXPECT_EQ(music->GetState(), SoundBase::PLAYING);
  Player().Resume();
  EXPECT_FALSE(Player().IsSuspended());
}

TEST_F(SoundPlayerTest, PortCountChanges) {
  auto loop = SoundOf(1.0, 0.5f, SoundPlayer::TYPE_BGM, -1);
  Player().Play(loop);
  // Growing the port count leaves held sounds on their ports, while shrinking it pauses a sound
  // whose port goes away.
  Player().SetPortMax(6);
  EXPECT_EQ(Player().GetPortMax(), 6);
  EXPECT_EQ(PortOf(loop), 0);
  Player().SetPortMax(0);
  EXPECT_EQ(loop->GetState(), SoundBase::PAUSED);
  Player().Play(SoundOf(1.0, 0.5f, SoundPlayer::TYPE_SE, 0));  // no port: silently not started
  EXPECT_EQ(MixFrames(1), 0.0f);
}

TEST_F(SoundPlayerTest, CallsFromAnotherThreadRunOnTheUiThread) {
  TestHost host;
  auto music = SoundOf(1.0, 0.5f, SoundPlayer::TYPE_BGM, -1);
  std::atomic<bool> done{false};
  // The test thread is the one that runs queued UI work, so it drains tasks until the worker
  // reports done. Joining first would leave the worker's Play with no thread to run it.
  std::thread worker([&] {
    SoundPlayer::GetInstance().Play(music);
    done = true;
  });
  while (!done) host.DrainUiTasks();
  worker.join();
  EXPECT_EQ(music->GetState(), SoundBase::PLAYING);
}

// Gives each test a small asset folder on disk and a decoder that tells files apart by their first
// bytes, so loading runs without real audio data.
class SoundLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    root_ = std::filesystem::temp_directory_path() / ("ardel-sound-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Sound");
    std::ofstream(root_ / "Sound" / "bgm.ogg") << "OggS-bgm";
    std::ofstream(root_ / "Sound" / "pic.png") << "png";
    io::PackagedAssetStore::SetRoot(root_);
    decoder_ = std::make_shared<FakeDecoder>();
    AudioEngine::InstallDecoder(decoder_);
  }
  void TearDown() override {
    AudioEngine::InstallDecoder(nullptr);
    io::PackagedAssetStore::SetRoot({});
    std::filesystem::remove_all(root_);
  }
  struct FakeDecoder : IClipDecoder {
    std::shared_ptr<AudioClip> Decode(const ByteArray& bytes, const String&) override {
      // The length is tested before the first byte is read, so short data is never indexed. The
      // stored bgm.ogg passes with its 'O', while pic.png has three bytes and is refused.
      if (bytes.Length() < 4 || bytes[0] != 'O') return nullptr;
      return testing::ConstantClip(0.5, 0.5f);
    }
  };
  std::filesystem::path root_;
  std::shared_ptr<FakeDecoder> decoder_;
};

TEST_F(SoundLoadTest, ClipsLoadByNameFromThePackagedAssets) {
  // Asked for as .mld but stored as .ogg: the last extension plays no part in the lookup, and the
  // clip's name goes without it.
  auto found = SoundOGG::Load(u"Sound/bgm.mld");
  ASSERT_NE(found->GetData(), nullptr);
  EXPECT_EQ(found->GetData()->name, u"Sound/bgm");
  EXPECT_EQ(found->GetSoundType(), SoundPlayer::TYPE_SE);
  EXPECT_EQ(found->GetLoop(), 0);
  EXPECT_EQ(found->GetState(), SoundBase::PAUSED);

  // In turn: no such file, a file that is found but does not decode, a path that leads above the
  // asset root, and an empty name. Each gives a sound without a clip, not a null pointer, so the
  // result can go straight to Play.
  for (const char16_t* missing : {u"Sound/none.ogg", u"Sound/pic.ogg", u"../Sound/bgm.ogg", u""}) {
    auto none = SoundOGG::Load(missing);
    EXPECT_EQ(none->GetData(), nullptr);
    EXPECT_EQ(none->GetState(), SoundBase::NO_DATA);
    SoundPlayer::GetInstance().Play(none);  // plays nothing
    EXPECT_EQ(none->GetState(), SoundBase::NO_DATA);
  }
  // This fixture's TearDown leaves the player alone, so a test that uses it disposes of it here.
  SoundPlayer::Dispose();
}

TEST_F(SoundLoadTest, BytesAndStreamsAreRefused) {
  ByteArray bytes(4);
  java::io::ByteArrayInputStream stream(bytes);
  try {
    SoundOGG::Load(bytes);
    // FAIL() returns from the test and throws nothing, so the catch below cannot hide it.
    FAIL();
  } catch (const NotSupportedException& e) {
    EXPECT_EQ(e.Message(), u"load:バイナリからのロードは対応していません。");
  }
  try {
    SoundOGG::Load(stream);
    FAIL();
  } catch (const NotSupportedException& e) {
    EXPECT_EQ(e.Message(), u"load:ストリームからのロードは対応していません。");
  }
}

TEST_F(SoundLoadTest, DisposedSoundsLeaveTheListOfSounds) {
  auto sound = SoundOGG::Load(u"Sound/bgm");
  // The list holds raw pointers, so the sound is looked up by address; an entry that outlived its
  // sound would dangle.
  const auto listed = [&] {
    for (SoundBase* s : SoundBase::SoundList()) {
      if (s == sound.get()) return true;
    }
    return false;
  };
  EXPECT_TRUE(listed());
  sound->Dispose();
  EXPECT_FALSE(listed());
  EXPECT_EQ(sound->GetState(), SoundBase::NO_DATA);
  SoundPlayer::Dispose();
}

}  // namespace
}  // namespace ardel::stage::ui
