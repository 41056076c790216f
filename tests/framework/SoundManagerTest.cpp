/*
 * The tests cover how SDLMixerSoundManager loads sounds into numbered ids, gives instances of them
 * a mixer channel, and takes the channels back. SoundFolder supplies generated files and lets the
 * real SDL_mixer run on the dummy driver. SoundChannels puts a recording mixer and a movable clock
 * in its place, so a test decides when a sound ends and how much time has passed. A handle stands
 * for one instance, and much of the checking concerns what it may still do once that instance has
 * ended.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "framework/AppBase.h"
#include "framework/SDLMixerMusicInterface.h"
#include "framework/SDLMixerSoundManager.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/TestSupport.h"

using Engine::SoundHandle;
using EngineTest::RecordingMixer;

namespace {

// A game folder with generated sounds, entered for the length of the test.
class SoundFolder : public ::testing::Test {
 protected:
  // The two files named both differ on purpose: the .wav carries the right markers but no readable
  // sound, while the .ogg is good. The file bare holds WAV data under a name with no extension.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    dir.Write("sounds/beep.wav", EngineTest::WavBytes(2205));
    dir.Write("sounds/rain.ogg", EngineTest::OggVorbisBytes(22050));
    dir.Write("sounds/bare", EngineTest::WavBytes(441));
    dir.Write("sounds/both.wav", "RIFF....WAVEnot a sound at all");
    dir.Write("sounds/both.ogg", EngineTest::OggVorbisBytes(4410));
  }

  EngineTest::TempDir dir;
  EngineTest::ScopedChdir enter{dir.Path()};
};

// The same folder with a recording mixer and a clock the test moves.
class SoundChannels : public SoundFolder {
 protected:
  RecordingMixer mixer;
  uint32_t now = 5000;
  // The manager is built from the mixer and from a clock that reads now, so both must be declared
  // before it. Moving time on means changing now; nothing waits.
  SDLMixerSoundManager manager{mixer, [this] { return now; }};
};

}  // namespace

// Mix_QuerySpec returns how many times the device has been opened, and 0 when it is closed. Music
// and sounds open it once each, so it must still be open, and able to play, after the music object
// is gone. Passing -1 to Mix_AllocateChannels asks for the count without changing it.
TEST_F(SoundFolder, DeviceOpensAt44100HzStereoWithEightChannels) {
  auto music = std::make_unique<SDLMixerMusicInterface>(0);
  auto sounds = std::make_unique<SDLMixerSoundManager>();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0) << SDL_GetError();
  EXPECT_EQ(frequency, 44100);
  EXPECT_EQ(format, AUDIO_S16SYS);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(Mix_AllocateChannels(-1), 8);
  // Each object closes only its own opening.
  music.reset();
  EXPECT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  int id = sounds->LoadSound("sounds/beep");
  ASSERT_GE(id, 0);
  EXPECT_TRUE(sounds->AcquireInstance(id).Play(true, false));
  sounds.reset();
  EXPECT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 0);
}

TEST_F(SoundFolder, LoadSoundTriesTheNameThenWavOggMp3) {
  SDLMixerSoundManager manager;
  struct Row {
    const char* path;
    bool found;
  } rows[] = {
      {"sounds/beep", true},         // .wav
      {"Sounds\\Rain", true},        // .ogg, through the lower-casing file layer
      {"SOUNDS\\\\RAIN.OGG", true},  // a doubled backslash is one separator
      {"sounds/bare", true},         // the name as given comes first
      {"sounds/missing", false},    {"", false},
  };
  for (const Row& row : rows) {
    // A failed load gives -1, which the empty name must do as well.
    int id = manager.LoadSound(row.path);
    EXPECT_EQ(id >= 0, row.found) << row.path;
    if (id < 0) continue;
    EXPECT_TRUE(manager.HasSoundData(id)) << row.path;
    SoundHandle sound = manager.AcquireInstance(id);
    EXPECT_TRUE(sound.Play(true, false)) << row.path;
    EXPECT_TRUE(sound.IsPlaying()) << row.path;
    // Releasing the sound also ends its instance, so the next row finds its channel free.
    manager.ReleaseSound(id);
  }
}

// A file that exists but cannot be decoded does not end the search: the log names the .wav, and
// the id returned belongs to the .ogg.
TEST_F(SoundFolder, UnreadableFileIsReportedAndTheNextExtensionTried) {
  SDLMixerSoundManager manager;
  int id = -1;
  {
    EngineTest::ExpectLog log;
    id = manager.LoadSound("sounds/both");
    EXPECT_TRUE(log.Contains("sounds/both.wav")) << (log.Messages().empty() ? "" : log.Messages()[0]);
  }
  ASSERT_GE(id, 0);
  EXPECT_TRUE(manager.HasSoundData(id));
}

// Loading the same file again gives a new id, not the old one. Once the ids are used up the result
// is -1, and a released id is the next one handed out. Ids outside the range are refused by both
// LoadSoundFile and AcquireInstance.
TEST_F(SoundFolder, LowestFreeIdAndAllIdsTaken) {
  dir.Write("sounds/tick.wav", EngineTest::WavBytes(16, 1));
  SDLMixerSoundManager manager;
  for (int i = 0; i < SDLMixerSoundManager::kSoundCount; ++i) ASSERT_EQ(manager.LoadSound("sounds/tick"), i);
  EXPECT_EQ(manager.LoadSound("sounds/tick"), -1);
  manager.ReleaseSound(17);
  EXPECT_FALSE(manager.HasSoundData(17));
  EXPECT_EQ(manager.LoadSound("sounds/tick"), 17);
  // Loading into a taken id replaces its sound.
  EXPECT_TRUE(manager.LoadSoundFile(3, "sounds/beep"));
  EXPECT_FALSE(manager.LoadSoundFile(256, "sounds/beep"));
  EXPECT_FALSE(manager.LoadSoundFile(-1, "sounds/beep"));
  EXPECT_FALSE(manager.AcquireInstance(256));
  EXPECT_FALSE(manager.AcquireInstance(-1));
}

// The volume has to sit on the channel: set on the shared sound data, the second call would change
// both instances. The master volume then scales each on its own, 128 to 64 and 32 to 16.
// Mix_Volume with -1 only asks.
TEST_F(SoundFolder, TwoInstancesOfOneSoundKeepTheirOwnVolumes) {
  SDLMixerSoundManager manager;
  int id = manager.LoadSound("sounds/beep");
  SoundHandle loud = manager.AcquireInstance(id);
  SoundHandle soft = manager.AcquireInstance(id);
  ASSERT_TRUE(loud && soft);
  soft.SetVolume(0.25);
  loud.SetVolume(1.0);
  EXPECT_EQ(Mix_Volume(loud.Channel(), -1), 128);
  EXPECT_EQ(Mix_Volume(soft.Channel(), -1), 32);
  manager.SetVolume(0.5);
  EXPECT_EQ(Mix_Volume(loud.Channel(), -1), 64);
  EXPECT_EQ(Mix_Volume(soft.Channel(), -1), 16);
}

TEST_F(SoundFolder, ReleaseSoundStopsBothInstances) {
  SDLMixerSoundManager manager;
  int id = manager.LoadSound("sounds/rain");
  SoundHandle first = manager.AcquireInstance(id);
  SoundHandle second = manager.AcquireInstance(id);
  ASSERT_TRUE(first.Play(true, false));
  ASSERT_TRUE(second.Play(true, false));
  // The channels are noted first because a handle no longer knows its channel once its instance is
  // released.
  int channels[] = {first.Channel(), second.Channel()};
  EXPECT_NE(channels[0], channels[1]);
  manager.ReleaseSound(id);
  for (int channel : channels) EXPECT_EQ(Mix_Playing(channel), 0) << channel;
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(first.IsReleased());
  EXPECT_TRUE(second.IsReleased());
  EXPECT_FALSE(manager.HasSoundData(id));
}

TEST_F(SoundFolder, PlayAndReleaseLoopLeavesNothingBehind) {
  // Run under LeakSanitizer: every path by which an instance ends must free it.
  SoundHandle outlivesManager;
  {
    SDLMixerSoundManager manager;
    int beep = manager.LoadSound("sounds/beep");
    // The rounds take turns at ending an instance: by its handle, by releasing all channels, by
    // stopping it, or by leaving it to run. ReleaseChannels in every fourth round also clears
    // beeps left over from the rounds before, so the channels do not run out.
    for (int round = 0; round < 300; ++round) {
      int rain = manager.LoadSound("sounds/rain");
      SoundHandle a = manager.AcquireInstance(beep);
      SoundHandle b = manager.AcquireInstance(rain);
      a.Play(false, true);
      b.Play(true, false);
      switch (round % 4) {
        case 0:
          b.Release();
          break;
        case 1:
          manager.ReleaseChannels();
          break;
        case 2:
          a.Stop();
          break;
        default:
          break;
      }
      // Ends the rain instance in the rounds that left it playing, and frees the sound itself,
      // which the next round loads afresh.
      manager.ReleaseSound(rain);
    }
    outlivesManager = manager.AcquireInstance(beep);
    outlivesManager.Play(true, false);
  }
  // The manager is gone by now, so the handle must find that out without reaching into it.
  EXPECT_FALSE(outlivesManager);
  EXPECT_FALSE(outlivesManager.IsPlaying());
}

// Channels are handed out from the lowest up, and with all eight taken a ninth request gives an
// empty handle. The clock stands still until the later part, so channel 5 comes back without
// waiting for a sweep.
TEST_F(SoundChannels, EightLiveInstancesThenNone) {
  int id = manager.LoadSound("sounds/beep");
  SoundHandle live[8];
  for (int i = 0; i < 8; ++i) {
    live[i] = manager.AcquireInstance(id);
    ASSERT_TRUE(live[i]);
    EXPECT_EQ(live[i].Channel(), i);
    live[i].Play(false, true);
  }
  EXPECT_FALSE(manager.AcquireInstance(id));
  EXPECT_EQ(manager.FindFreeChannel(), -1);
  // A finished auto-release sound gives its channel to the next instance at once.
  mixer.Finish(5);
  SoundHandle next = manager.AcquireInstance(id);
  EXPECT_EQ(next.Channel(), 5);
  EXPECT_TRUE(live[5].IsReleased());
  EXPECT_FALSE(live[5].IsPlaying());
  // A sound that is not auto-released keeps its channel after it ends.
  next.Play(false, false);
  mixer.Finish(5);
  // Five seconds is well past the sweep's limit, so a sweep does not take this channel either. The
  // owner of the handle has to release it.
  now += 5000;
  EXPECT_EQ(manager.FindFreeChannel(), -1);
  EXPECT_TRUE(next);
}

// The clock passes 5000, 6000 and 6001: a gap of exactly 1000 does not sweep, 1001 does. Channel 1
// is freed first so that the search stops there, before it reaches the finished sound on channel
// 6. Otherwise that sound would be cleared by the search and not by the sweep.
TEST_F(SoundChannels, SweepRunsOnlyAfterMoreThanASecond) {
  int id = manager.LoadSound("sounds/beep");
  SoundHandle live[8];
  for (auto& sound : live) {
    sound = manager.AcquireInstance(id);
    sound.Play(false, true);
  }
  live[1].Release();
  mixer.Finish(6);
  now += 1000;  // exactly a second: no sweep, channel 1 is simply the first free one
  SoundHandle reused = manager.AcquireInstance(id);
  EXPECT_EQ(reused.Channel(), 1);
  EXPECT_TRUE(live[6]) << "swept too early";
  // Channel 1 must be free again, so that the next request also stops there and channel 6 can be
  // cleared only by the sweep.
  reused.Release();
  const int haltsBefore = mixer.channels[6].halts;
  now += 1;
  reused = manager.AcquireInstance(id);
  EXPECT_EQ(reused.Channel(), 1);
  EXPECT_FALSE(live[6]) << "the sweep should have cleared the finished sound";
  // Clearing a finished sound halts its channel once.
  EXPECT_EQ(mixer.channels[6].halts, haltsBefore + 1);
  // The sweep left channel 6 empty for the next instance.
  SoundHandle six = manager.AcquireInstance(id);
  EXPECT_EQ(six.Channel(), 6);
  // The next sweep counts from the last one.
  six.Play(false, true);
  mixer.Finish(6);
  live[0].Release();
  now += 1000;
  // The last sweep was at 6001, so 7001 is still too early and 7002 is not. FindFreeChannel sweeps
  // as well, but it does not take the channel it finds, which is why it answers 0 both times.
  EXPECT_EQ(manager.FindFreeChannel(), 0);
  EXPECT_TRUE(six);
  now += 1;
  EXPECT_EQ(manager.FindFreeChannel(), 0);
  EXPECT_FALSE(six);
}

// Ends an instance in four ways, lets a new one take channel 0, and then uses an old handle on it.
// A handle that went by channel number alone would now stop or mute someone else's sound.
TEST_F(SoundChannels, OldHandleNeverTouchesTheReusedChannel) {
  int id = manager.LoadSound("sounds/beep");
  struct Way {
    const char* name;
    void (*end)(SDLMixerSoundManager&, RecordingMixer&, SoundHandle&, int id);
  } ways[] = {
      {"released by its user", [](SDLMixerSoundManager&, RecordingMixer&, SoundHandle& h, int) { h.Release(); }},
      {"sound released", [](SDLMixerSoundManager& m, RecordingMixer&, SoundHandle&, int id) { m.ReleaseSound(id); }},
      {"channels released", [](SDLMixerSoundManager& m, RecordingMixer&, SoundHandle&, int) { m.ReleaseChannels(); }},
      {"finished auto-release", [](SDLMixerSoundManager&, RecordingMixer& x, SoundHandle&, int) { x.Finish(0); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // One of the ways releases the sound itself, so it has to be loaded again. The lowest free id
    // is the same as before.
    if (!manager.HasSoundData(id)) {
      ASSERT_EQ(manager.LoadSound("sounds/beep"), id);
    }
    SoundHandle old = manager.AcquireInstance(id);
    ASSERT_EQ(old.Channel(), 0);
    // The test goes on with a copy, since a call on old might empty just that one handle. Copies
    // must go stale together.
    SoundHandle copy = old;
    old.Play(false, true);
    way.end(manager, mixer, old, id);
    if (!manager.HasSoundData(id)) {
      ASSERT_EQ(manager.LoadSound("sounds/beep"), id);
    }

    SoundHandle current = manager.AcquireInstance(id);
    ASSERT_EQ(current.Channel(), 0);
    current.Play(true, false);
    current.SetVolume(0.5);
    current.SetPan(5000);
    // Taken by value, to keep the counts from before the old handle is used. The one named after
    // refers to the live channel.
    const RecordingMixer::Channel before = mixer.channels[0];

    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy.IsReleased());
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(copy.Channel(), -1);
    copy.Stop();
    copy.SetVolume(0.0);
    copy.SetBaseVolume(0.0);
    copy.SetPan(-10000);
    copy.SetUsesMasterVolume(false);
    EXPECT_FALSE(copy.Play(false, false));
    copy.Release();

    const RecordingMixer::Channel& after = mixer.channels[0];
    EXPECT_TRUE(after.playing);
    EXPECT_EQ(after.starts, before.starts);
    EXPECT_EQ(after.halts, before.halts);
    // The current sound has volume 128 * 0.5 = 64 and, at pan 5000, 64 on the left. Had the old
    // handle got through, the volume would be 0 and the left side 255.
    EXPECT_EQ(after.volume, 64);
    EXPECT_EQ(after.left, 64);
    EXPECT_TRUE(current.IsPlaying());
    // Frees channel 0, which the next row expects to get.
    current.Release();
  }
}

TEST_F(SoundChannels, ChannelVolumeIsVolumeTimesBaseTimesMaster) {
  int id = manager.LoadSound("sounds/beep");
  struct Row {
    double master, volume, base;
    int expected;
  } rows[] = {
      {1.0, 1.0, 1.0, 128}, {0.5, 1.0, 0.8, 51},  {0.0, 1.0, 1.0, 0},  {1.0, 0.5, 0.5, 32},
      {0.3, 1.0, 1.0, 38},  {1.0, 1.0, 1.5, 128}, {1.0, -0.5, 1.0, 0}, {0.75, 0.5, 1.0, 48},
  };
  for (const Row& row : rows) {
    manager.SetVolume(row.master);
    SoundHandle sound = manager.AcquireInstance(id);
    sound.SetVolume(row.volume);
    sound.SetBaseVolume(row.base);
    EXPECT_EQ(mixer.channels[sound.Channel()].volume, row.expected)
        << row.master << " " << row.volume << " " << row.base;
    EXPECT_FLOAT_EQ(sound.GetBaseVolume(), static_cast<float>(row.base));
    // The same result when the master volume changes last.
    manager.SetVolume(1.0);
    manager.SetVolume(row.master);
    EXPECT_EQ(mixer.channels[sound.Channel()].volume, row.expected);
    sound.Release();
  }
}

// An instance taken out of the master volume keeps 128 * 0.5 = 64 whatever the master is. The
// other gives 128 * 0.5 * 0.3 = 19.2, so 19, and 6 at a master of 0.1. Putting the first one back
// applies the master at once.
TEST_F(SoundChannels, InstanceOutsideTheMasterVolume) {
  int id = manager.LoadSound("sounds/rain");
  manager.SetVolume(0.3);
  SoundHandle ambience = manager.AcquireInstance(id);
  SoundHandle effect = manager.AcquireInstance(id);
  ambience.SetUsesMasterVolume(false);
  ambience.SetBaseVolume(0.5);
  effect.SetBaseVolume(0.5);
  EXPECT_EQ(mixer.channels[ambience.Channel()].volume, 64);
  EXPECT_EQ(mixer.channels[effect.Channel()].volume, 19);
  manager.SetVolume(0.1);
  EXPECT_EQ(mixer.channels[ambience.Channel()].volume, 64);
  EXPECT_EQ(mixer.channels[effect.Channel()].volume, 6);
  ambience.SetUsesMasterVolume(true);
  EXPECT_EQ(mixer.channels[ambience.Channel()].volume, 6);
}

// Left and right add up to 255 in each row. Pans beyond 10000 either way count as 10000. Small
// pans move in steps: 99 still sounds centred, while 150 shifts one unit to the right.
TEST_F(SoundChannels, PanTable) {
  int id = manager.LoadSound("sounds/beep");
  struct Row {
    int pan, left, right;
  } rows[] = {
      {0, 128, 127},  {10000, 0, 255}, {-10000, 255, 0}, {5000, 64, 191}, {-5000, 192, 63},
      {99, 128, 127}, {150, 127, 128}, {-199, 129, 126}, {20000, 0, 255}, {-20000, 255, 0},
  };
  for (const Row& row : rows) {
    SoundHandle sound = manager.AcquireInstance(id);
    int channel = sound.Channel();
    // The previous row left its pan on this same channel, so a new instance has to set the centre
    // itself.
    EXPECT_EQ(mixer.channels[channel].left, 128) << "a new instance starts centred";
    EXPECT_EQ(mixer.channels[channel].right, 127);
    sound.SetPan(row.pan);
    EXPECT_EQ(mixer.channels[channel].left, row.left) << row.pan;
    EXPECT_EQ(mixer.channels[channel].right, row.right) << row.pan;
    sound.SetPan(0);
    sound.SetPan(row.pan);
    // Refreshing must leave the pan that was set last in force.
    sound.RefreshPan(7);
    EXPECT_EQ(mixer.channels[channel].left, row.left) << row.pan;
    sound.Release();
  }
}

// The second manager shares the fixture's mixer, hence two openings. It is destroyed while a sound
// is playing, and must free both chunks and close its own opening, leaving the fixture's open with
// its eight channels.
TEST_F(SoundChannels, ChunksAreFreedWithTheManager) {
  {
    SDLMixerSoundManager other(mixer, [] { return 0u; });
    other.LoadSound("sounds/beep");
    other.LoadSound("sounds/rain");
    other.AcquireInstance(0).Play(true, false);
    EXPECT_EQ(mixer.liveChunks, 2);
    EXPECT_EQ(mixer.openCount, 2);
  }
  EXPECT_EQ(mixer.liveChunks, 0);
  EXPECT_EQ(mixer.openCount, 1);
  EXPECT_EQ(mixer.allocatedChannels, 8);
}

// Pairs are taken from the left. In the source text a backslash is written twice, so the third row
// holds three: the first two become one slash and the last becomes another, which gives a//b.
TEST(ConvertBackslashesToSlashes, PairsCountAsOne) {
  struct Row {
    const char* in;
    const char* out;
  } rows[] = {
      {"a\\b", "a/b"}, {"a\\\\b", "a/b"}, {"a\\\\\\b", "a//b"}, {"a/b", "a/b"}, {"\\", "/"}, {"", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(Engine::ConvertBackslashesToSlashes(row.in), row.out) << row.in;
}
