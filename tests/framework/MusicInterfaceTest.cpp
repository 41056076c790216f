/*
 * The tests drive SDLMixerMusicInterface in two ways: against a RecordingMixer that writes down
 * the calls it receives as text, and against SDL_mixer itself with the dummy audio driver.
 * MusicFolder writes the song files into a temporary folder and enters it. MusicCalls builds on
 * it, loads two songs and empties the record, so that a test starts from a known state. Its tests
 * call the interface and then take the record, which also clears it for the next step.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/SDLMixerMusicInterface.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/TestSupport.h"

using EngineTest::RecordingMixer;
using Calls = std::vector<std::string>;

namespace {

class MusicFolder : public ::testing::Test {
 protected:
  // The last argument 0 keeps a driver that the environment has already chosen. The broken file
  // begins with the marker of an Ogg page but has nothing a decoder could play.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    dir.Write("sounds/music/theme.ogg", EngineTest::OggVorbisBytes(88200));
    dir.Write("sounds/music/other.ogg", EngineTest::OggVorbisBytes(4410));
    dir.Write("sounds/music/broken.ogg", "OggS but nothing more");
  }

  // Members are built in the order they are declared and destroyed in reverse: the folder must
  // exist before enter changes into it, and enter goes first at the end.
  EngineTest::TempDir dir;
  EngineTest::ScopedChdir enter{dir.Path()};
};

// Songs with a recording mixer: theme is id 1 ("song1"), other is id 2 ("song2").
class MusicCalls : public MusicFolder {
 protected:
  // The base must run first, since it writes the files loaded here. The two paths use backslashes
  // and capitals on purpose, though the files have lower-case names. A failed ASSERT in SetUp
  // keeps the test body from running.
  void SetUp() override {
    MusicFolder::SetUp();
    ASSERT_TRUE(music.LoadSong(1, "sounds\\music\\theme.ogg"));
    ASSERT_TRUE(music.LoadSong(2, "Sounds/Music/Other.ogg"));
    mixer.calls.clear();
  }

  // Hands over the calls since the last time and leaves the record empty, so an expectation sees
  // just the calls of its own step.
  Calls TakeCalls() {
    Calls taken;
    taken.swap(mixer.calls);
    return taken;
  }

  // The mixer must stay declared before music, which is built on it and destroyed before it.
  RecordingMixer mixer;
  SDLMixerMusicInterface music{0, mixer};
};

}  // namespace

// The length is 1 / speed, cut down to whole milliseconds: 0.002 gives 500, 0.3 gives 3.33 and so
// 3, 2.0 gives 0.5 and so 0. Zero, negative and NaN speeds count as no fade, and 1e-12 would give
// 1e12, which is held at the largest int. A fade-out of length 0 becomes a plain halt.
TEST_F(MusicCalls, FadeLengthIsOneOverSpeedInMilliseconds) {
  struct Row {
    double speed;
    const char* fadeIn;   // what FadeIn hands the mixer after setting the volume
    const char* fadeOut;  // what FadeOut hands the mixer
  } rows[] = {
      {0.002, "fadein song1 loops=1 ms=500 pos=0", "fadeout 500"},
      {0.004, "fadein song1 loops=1 ms=250 pos=0", "fadeout 250"},
      {0.005, "fadein song1 loops=1 ms=200 pos=0", "fadeout 200"},
      {0.3, "fadein song1 loops=1 ms=3 pos=0", "fadeout 3"},
      {2.0, "fadein song1 loops=1 ms=0 pos=0", "halt"},
      {0.0, "fadein song1 loops=1 ms=0 pos=0", "halt"},
      {-1.0, "fadein song1 loops=1 ms=0 pos=0", "halt"},
      {NAN, "fadein song1 loops=1 ms=0 pos=0", "halt"},
      {1e-12, "fadein song1 loops=1 ms=2147483647 pos=0", "fadeout 2147483647"},
  };
  for (const Row& row : rows) {
    music.FadeIn(1, 0.0, row.speed, true);
    EXPECT_EQ(TakeCalls(), (Calls{"volume 128", row.fadeIn})) << row.speed;
    music.FadeOut(1, row.speed);
    EXPECT_EQ(TakeCalls(), Calls{row.fadeOut}) << row.speed;
  }
  // Whatever the id and flag, FadeOutAll fades the music that plays.
  music.FadeOutAll(7, true, 0.005);
  EXPECT_EQ(TakeCalls(), Calls{"fadeout 200"});
}

// The flag false turns into loops=-1, true into loops=1. The volume is 128 * 0.5 * 0.5 = 32 and
// must be set before the fade starts, as the fade rises to it.
TEST_F(MusicCalls, FadeInStartsFromTheSongAndMasterVolume) {
  music.SetVolume(0.5);
  music.SetSongVolume(2, 0.5);
  EXPECT_EQ(TakeCalls(), Calls{}) << "nothing plays yet";
  music.FadeIn(2, 3.5, 0.005, false);
  EXPECT_EQ(TakeCalls(), (Calls{"volume 32", "fadein song2 loops=-1 ms=200 pos=3.5"}));
  EXPECT_TRUE(music.IsPlaying(2));
  EXPECT_EQ(music.CurrentSong(), 2);
  // Unknown ids do nothing at all.
  music.FadeIn(9, 0.0, 0.005, true);
  music.PlaySong(9, 0.0, true);
  EXPECT_EQ(TakeCalls(), Calls{});
  EXPECT_FALSE(music.IsPlaying(9));
  EXPECT_FALSE(music.IsPlaying(2)) << "starting anything clears the playing marks";
  // The current song stays 2 although its playing mark is gone: a failed start clears the marks
  // but does not change the current song.
  EXPECT_EQ(music.CurrentSong(), 2);
}

// Here the volume follows the start, unlike in FadeIn. The position call is left out when the
// position is 0, as the second song shows. The volume is 128 * 0.75 = 96.
TEST_F(MusicCalls, PlaySongSetsPositionAndVolume) {
  music.SetVolume(0.75);
  music.PlaySong(1, 12.5, false);
  EXPECT_EQ(TakeCalls(), (Calls{"play song1 loops=-1", "position 12.5", "volume 96"}));
  music.PlaySong(2, 0.0, true);
  EXPECT_EQ(TakeCalls(), (Calls{"play song2 loops=1", "volume 96"}));
  EXPECT_TRUE(music.IsPlaying(2));
  EXPECT_FALSE(music.IsPlaying(1));
}

TEST_F(MusicCalls, VolumesReachTheMixerOnlyForThePlayingSong) {
  music.PlaySong(1, 0.0, false);
  TakeCalls();
  music.SetSongVolume(2, 0.25);  // not playing: kept for later
  EXPECT_EQ(TakeCalls(), Calls{});
  music.SetSongVolume(1, 0.5);
  EXPECT_EQ(TakeCalls(), Calls{"volume 64"});
  music.SetVolume(0.5);
  EXPECT_EQ(TakeCalls(), Calls{"volume 32"});
  EXPECT_FLOAT_EQ(music.GetVolume(), 0.5f);
  music.PlaySong(2, 0.0, false);
  // The volume kept while song 2 was silent takes effect now: 128 * 0.5 * 0.25 = 16.
  EXPECT_EQ(TakeCalls(), (Calls{"play song2 loops=-1", "volume 16"}));
  music.StopMusic(2);
  EXPECT_EQ(TakeCalls(), Calls{"halt"});
  EXPECT_FALSE(music.IsPlaying(2));
  music.SetVolume(1.0);  // the mixer has stopped: nothing to change
  music.SetSongVolume(2, 1.0);
  EXPECT_EQ(TakeCalls(), Calls{});
  // An unknown id does not invent a song.
  music.SetSongVolume(5, 0.5);
  EXPECT_FALSE(music.HasSong(5));
  EXPECT_TRUE(music.LoadSong(5, "sounds/music/theme.ogg"));
}

TEST_F(MusicCalls, PauseResumeStopActOnTheMixer) {
  music.PlaySong(1, 0.0, false);
  TakeCalls();
  music.PauseMusic();
  music.ResumeMusic();
  music.PauseAllMusic();
  music.ResumeAllMusic();
  music.StopAllMusic();
  EXPECT_EQ(TakeCalls(), (Calls{"pause", "resume", "pause", "resume", "halt"}));
}

// The mixer's count of live songs shows who frees what: the second load must leave it at 2, and
// the name song1 shows that the first song stayed. Unloading id 1 twice must free it once, or the
// final count would not be 0.
TEST_F(MusicCalls, LoadingAnIdAgainKeepsTheFirstSongAndFreesTheSecond) {
  EXPECT_EQ(mixer.liveSongs, 2);
  EXPECT_TRUE(music.LoadSong(1, "sounds/music/other.ogg"));
  EXPECT_EQ(mixer.liveSongs, 2);
  music.PlaySong(1, 0.0, true);
  EXPECT_EQ(TakeCalls().at(0), "play song1 loops=1");
  music.UnloadMusic(1);
  EXPECT_FALSE(music.HasSong(1));
  EXPECT_FALSE(music.IsPlaying(1));
  EXPECT_EQ(mixer.liveSongs, 1);
  music.UnloadMusic(1);
  music.UnloadAllMusic();
  EXPECT_EQ(mixer.liveSongs, 0);
  EXPECT_FALSE(music.HasSong(2));
}

TEST_F(MusicCalls, MissingSongIsReported) {
  EngineTest::ExpectLog log;
  EXPECT_FALSE(music.LoadSong(3, "sounds/music/none.ogg"));
  EXPECT_TRUE(log.Contains("sounds/music/none.ogg"));
  EXPECT_FALSE(music.HasSong(3));
}

// Runs on the real mixer, with 0 as a song id. Passing -1 to Mix_VolumeMusic asks for the volume
// without changing it.
TEST_F(MusicFolder, GeneratedOggPlaysFadesAndPauses) {
  SDLMixerMusicInterface music(0);
  ASSERT_TRUE(music.LoadSong(0, "Sounds\\Music\\Theme.ogg"));
  {
    EngineTest::ExpectLog log;
    EXPECT_FALSE(music.LoadSong(1, "sounds/music/broken.ogg"));
    EXPECT_TRUE(log.Contains("broken.ogg"));
  }
  music.SetVolume(0.5);
  music.FadeIn(0, 0.0, 0.002, false);
  EXPECT_TRUE(music.IsPlaying(0));
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_IN);
  EXPECT_EQ(Mix_VolumeMusic(-1), 64) << "the fade rises to the master volume";
  music.PauseMusic();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  music.ResumeMusic();
  EXPECT_EQ(Mix_PausedMusic(), 0);
  // The fade lasts 250 ms, so it is still going on when the next line asks.
  music.FadeOut(0, 0.004);
  EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
  music.PlaySong(0, 0.5, false);
  EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
  music.SetSongVolume(0, 0.5);
  // Master and song volume multiply here too: 128 * 0.5 * 0.5 = 32.
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  music.StopMusic(0);
  EXPECT_FALSE(music.IsPlaying(0));
}

// Ogg pages begin with "OggS", so the last such marker is where the final page starts. Cutting
// there leaves whole pages with the end missing, which differs from cutting inside a page. A cut
// file still loads; the loss is told by exactly one log message.
TEST_F(MusicFolder, AFileCutShortIsReportedOnLoading) {
  const std::string whole = EngineTest::OggVorbisBytes(88200);
  const size_t lastPage = whole.rfind("OggS");
  ASSERT_NE(lastPage, std::string::npos);
  ASSERT_GT(lastPage, 0u);
  struct Row {
    const char* what;
    std::string bytes;
    bool cut;
  } rows[] = {
      {"whole", whole, false},
      {"without its last page", whole.substr(0, lastPage), true},
      {"inside its last page", whole.substr(0, whole.size() - 1), true},
      {"half of it", whole.substr(0, whole.size() / 2), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    dir.Write("sounds/music/cut.ogg", row.bytes);
    for (bool withAudio : {true, false}) {
      // The second pass has no audio device, so the check must not depend on one. The mixer is
      // declared before the music object, which may refer to it until it is destroyed.
      RecordingMixer silent;
      silent.deviceAvailable = false;
      std::unique_ptr<SDLMixerMusicInterface> music =
          withAudio ? std::make_unique<SDLMixerMusicInterface>(0) : std::make_unique<SDLMixerMusicInterface>(0, silent);
      EngineTest::ExpectLog log;
      EXPECT_TRUE(music->LoadSong(1, "sounds/music/cut.ogg"));
      EXPECT_EQ(log.Contains("sounds/music/cut.ogg is cut short"), row.cut) << withAudio;
      EXPECT_EQ(log.Messages().size(), row.cut ? 1u : 0u) << withAudio;
    }
  }
}
