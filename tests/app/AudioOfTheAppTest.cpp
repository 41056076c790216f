/*
 * Drives the application's music and sound through SDL_mixer in two settings: with an audio
 * driver, by default SDL's dummy, and with a driver name that SDL cannot find. Both work in a
 * temporary folder holding one short sound and one song. The first test compares the results with
 * SDL_mixer's own state; the second expects the same loading and channel rules, but nothing ever
 * playing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/AppBase.h"
#include "framework/SDLMixerMusicInterface.h"
#include "framework/SDLMixerSoundManager.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/TestSupport.h"

using Engine::SoundHandle;

namespace {

class AudioOfTheApp : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("sounds/beep.wav", EngineTest::WavBytes(2205));
    dir.Write("sounds/music/theme.ogg", EngineTest::OggVorbisBytes(44100));
  }

  // Declared before enter, which needs its path; destruction runs in reverse, so enter goes while
  // dir still exists.
  EngineTest::TempDir dir;
  EngineTest::ScopedChdir enter{dir.Path()};
};

// A machine without sound: SDL finds no audio driver at all.
class NoAudioDevice : public AudioOfTheApp {
 protected:
  void SetUp() override {
    AudioOfTheApp::SetUp();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Kept apart from the text so that TearDown can tell an unset variable from an empty one.
    hadDriver_ = driver != nullptr;
    // Copied, because the pointer from getenv may not survive the setenv below.
    if (driver) driver_ = driver;
    while (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL reads this variable when its audio subsystem starts, so the subsystem is shut down
    // first. The loop is needed because SDL counts initialisations.
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  }
  void TearDown() override {
    if (hadDriver_)
      setenv("SDL_AUDIODRIVER", driver_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  bool hadDriver_ = false;
  std::string driver_;
};

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace

TEST_F(AudioOfTheApp, LosingFocusPausesMusicAndReleasesSounds) {
  // The final 0 leaves a driver that is already set in place.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Engine::AppBase app;
  ASSERT_TRUE(app.musicInterface->LoadSong(0, "sounds/music/theme.ogg"));
  app.musicInterface->PlaySong(0, 0.0, false);
  int id = app.soundManager->LoadSound("sounds/beep");
  SoundHandle sound = app.soundManager->AcquireInstance(id);
  ASSERT_TRUE(sound.Play(true, false));
  // Noted now because the handle is released by the time SDL_mixer is asked about this channel
  // again.
  int channel = sound.Channel();

  app.SetSfxVolume(0.5f);
  EXPECT_FLOAT_EQ(app.soundManager->GetVolume(), 0.5f);
  // Passing -1 only queries the volume. SDL_mixer's full volume is 128, so 0.5 gives 64 here and
  // 0.25 gives 32 for the music.
  EXPECT_EQ(Mix_Volume(channel, -1), 64);
  app.SetMusicVolume(0.25f);
  EXPECT_FLOAT_EQ(app.musicInterface->GetVolume(), 0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);

  app.LostFocus();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_EQ(Mix_Playing(channel), 0);
  EXPECT_TRUE(sound.IsReleased());
  app.GotFocus();
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_TRUE(app.musicInterface->IsPlaying(0));
  EXPECT_FALSE(sound.IsPlaying()) << "only the music resumes";
}

TEST_F(NoAudioDevice, GameRunsSilentWithTheSameAnswers) {
  testing::internal::CaptureStdout();
  auto app = std::make_unique<Engine::AppBase>();
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Occurrences(printed, "Mix_OpenAudio failed: "), 2) << printed;

  SDLMixerSoundManager& sounds = *app->soundManager;
  // Differs from the written file in case and slash and has no extension, yet must be found.
  int id = sounds.LoadSound("Sounds\\Beep");
  EXPECT_GE(id, 0) << "a sound that exists loads, without data";
  EXPECT_FALSE(sounds.HasSoundData(id));
  EXPECT_EQ(sounds.LoadSound("sounds/missing"), -1) << "a missing sound fails as it does with sound";

  // Played-and-forgotten sounds never use up the channels: they end at once.
  for (int i = 0; i < 3 * SDLMixerSoundManager::kChannelCount; ++i) {
    // If a play kept its channel, this would come back empty after kChannelCount rounds, well
    // before the loop ends.
    SoundHandle sound = sounds.AcquireInstance(id);
    ASSERT_TRUE(sound) << i;
    EXPECT_FALSE(sound.Play(false, true));
    EXPECT_FALSE(sound.IsPlaying());
    sound.SetVolume(0.5);
    sound.SetBaseVolume(0.5);
    sound.SetPan(3000);
  }
  // Instances their owners keep hold their channels, as they do with sound.
  SoundHandle kept[SDLMixerSoundManager::kChannelCount];
  for (auto& sound : kept) {
    sound = sounds.AcquireInstance(id);
    ASSERT_TRUE(sound);
    sound.Play(true, false);
  }
  EXPECT_FALSE(sounds.AcquireInstance(id));
  app->SetSfxVolume(0.5f);
  app->LostFocus();
  app->GotFocus();
  EXPECT_TRUE(kept[0].IsReleased());
  // The kept handles are still in scope, so it is the loss of focus that freed a channel.
  EXPECT_TRUE(sounds.AcquireInstance(id));
  sounds.ReleaseSound(id);

  SDLMixerMusicInterface& music = *app->musicInterface;
  EXPECT_TRUE(music.LoadSong(0, "sounds/music/theme.ogg"));
  {
    EngineTest::ExpectLog log;
    EXPECT_FALSE(music.LoadSong(1, "sounds/music/none.ogg"));
  }
  app->SetMusicVolume(0.5f);
  music.SetSongVolume(0, 0.5);
  music.PlaySong(0, 1.0, false);
  EXPECT_FALSE(music.IsPlaying(0));
  // From here to StopAllMusic the calls only have to return; the check after them confirms that no
  // song counts as playing.
  music.FadeIn(0, 0.0, 0.005, true);
  music.FadeOut(0, 0.004);
  music.FadeOutAll(0, true, 0.0);
  music.PauseAllMusic();
  music.ResumeAllMusic();
  music.StopAllMusic();
  EXPECT_FALSE(music.IsPlaying(0));
  music.UnloadMusic(0);
  EXPECT_FALSE(music.HasSong(0));
  // Destroys the application while kept is still in scope, so those handles are destroyed after
  // it. The references sounds and music are invalid from here on.
  app.reset();
}
