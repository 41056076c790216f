// The SDL_mixer calls that the sound manager, its instances and the music
// interface make, one virtual operation each. The base class is the real mixer
// (AudioMixer::System()); tests derive from it to see what reaches the mixer,
// since fade lengths, channel volumes and panning cannot be read back from
// SDL_mixer. Nothing here owns the chunks or songs it is handed.
#pragma once

#include <SDL_mixer.h>

namespace Engine {

class AudioMixer {
 public:
  virtual ~AudioMixer() = default;

  // The process-wide real mixer.
  static AudioMixer& System();

  // Every volume reaches the mixer as value * 128, truncated; kept to 0..128
  // because a negative value would ask the mixer for the volume instead of setting it.
  static int ToMixerVolume(float volume);

  // The device as the game wants it: 44100 Hz, 16-bit stereo, 1024-sample
  // chunks. A failure is printed on the standard output and the game goes on
  // silent. True when this call opened it (then it needs one CloseAudio).
  bool OpenGameAudio();

  // Mix_OpenAudio; false (with SDL's error text set) when no device opens.
  // Every successful open needs one CloseAudio.
  virtual bool OpenAudio(int frequency, Uint16 format, int channels, int chunkSize);
  virtual void CloseAudio();
  // Mix_QuerySpec: whether a device is open at all (by anyone).
  virtual bool IsAudioOpen();
  virtual void AllocateChannels(int count);

  // Both loaders take over the stream: it is closed on failure, and for music
  // when the music is freed.
  virtual Mix_Chunk* LoadChunk(SDL_RWops* stream);
  virtual void FreeChunk(Mix_Chunk* chunk);
  virtual Mix_Music* LoadMusic(SDL_RWops* stream);
  virtual void FreeMusic(Mix_Music* music);

  // loops: -1 forever, 0 once.
  virtual bool PlayChannel(int channel, Mix_Chunk* chunk, int loops);
  virtual void HaltChannel(int channel);
  virtual bool IsChannelPlaying(int channel);
  virtual void SetChannelVolume(int channel, int volume);
  // left and right in 0..255.
  virtual void SetPanning(int channel, int left, int right);

  // loops: -1 forever, 1 once.
  virtual void PlayMusic(Mix_Music* music, int loops);
  virtual void FadeInMusic(Mix_Music* music, int loops, int milliseconds, double position);
  virtual void FadeOutMusic(int milliseconds);
  virtual void SetMusicPosition(double position);
  virtual void SetMusicVolume(int volume);
  virtual void HaltMusic();
  virtual void PauseMusic();
  virtual void ResumeMusic();
  virtual bool IsMusicPlaying();
};

}  // namespace Engine
