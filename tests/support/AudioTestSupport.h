// Sound fixtures made by the tests themselves (a PCM WAV, an Ogg Vorbis
// stream) and a stand-in mixer that records what would reach SDL_mixer.
#pragma once

#include <string>
#include <vector>

#include "framework/AudioMixer.h"

namespace EngineTest {

// 16-bit PCM, a quiet sine tone.
std::string WavBytes(int frames, int channels = 2, int rate = 44100);
// Ogg Vorbis of the same tone, encoded with libvorbisenc.
std::string OggVorbisBytes(int frames, int channels = 2, int rate = 44100);

// Takes every mixer call and keeps the state a test asks about. Chunks and
// songs are tokens it allocates and counts, so freeing can be checked.
class RecordingMixer : public Engine::AudioMixer {
 public:
  struct Channel {
    bool playing = false;
    int volume = -1;
    int loudest = -1;  // the highest volume set since the test last cleared it
    int left = -1, right = -1;
    int loops = 0;
    int starts = 0;
    int halts = 0;
  };

  ~RecordingMixer() override;

  // The sound on the channel comes to its end by itself.
  void Finish(int channel) { channels[channel].playing = false; }

  bool OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) override;
  void CloseAudio() override;
  bool IsAudioOpen() override { return openCount > 0; }
  void AllocateChannels(int count) override { allocatedChannels = count; }
  Mix_Chunk* LoadChunk(SDL_RWops* stream) override;
  void FreeChunk(Mix_Chunk* chunk) override;
  Mix_Music* LoadMusic(SDL_RWops* stream) override;
  void FreeMusic(Mix_Music* music) override;
  bool PlayChannel(int channel, Mix_Chunk* chunk, int loops) override;
  void HaltChannel(int channel) override;
  bool IsChannelPlaying(int channel) override;
  void SetChannelVolume(int channel, int volume) override {
    channels[channel].volume = volume;
    if (volume > channels[channel].loudest) channels[channel].loudest = volume;
  }
  void SetPanning(int channel, int left, int right) override;
  void PlayMusic(Mix_Music* music, int loops) override;
  void FadeInMusic(Mix_Music* music, int loops, int milliseconds, double position) override;
  void FadeOutMusic(int milliseconds) override;
  void SetMusicPosition(double position) override;
  void SetMusicVolume(int volume) override;
  void HaltMusic() override;
  void PauseMusic() override { calls.push_back("pause"); }
  void ResumeMusic() override { calls.push_back("resume"); }
  bool IsMusicPlaying() override { return musicPlaying; }

  // Names a song token by the order it was loaded in: "song1", "song2", ...
  static std::string SongName(Mix_Music* music);

  bool deviceAvailable = true;
  int openCount = 0;
  int allocatedChannels = 0;
  Channel channels[8];
  int liveChunks = 0;
  int liveSongs = 0;
  bool musicPlaying = false;
  // Music calls in order: "volume 64", "play song1 loops=-1", "fadein song1
  // loops=1 ms=500 pos=0", "fadeout 250", "position 12.5", "halt", ...
  std::vector<std::string> calls;

 private:
  int songsLoaded_ = 0;
};

}  // namespace EngineTest
