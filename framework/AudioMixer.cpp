/*
 * Forwards each virtual operation to an SDL_mixer call and turns the library's return codes into
 * plain bool answers. The object has no state of its own: device, channels and current music live
 * inside SDL_mixer, so all users of the real mixer share them.
 */
#include "framework/AudioMixer.h"

#include <cstdio>

namespace Engine {

AudioMixer& AudioMixer::System() {
  static AudioMixer mixer;
  return mixer;
}

int AudioMixer::ToMixerVolume(float volume) {
  float scaled = volume * 128.0f;
  // Written as a negated test so that NaN also gives 0 instead of reaching the integer cast. 0.5
  // gives 64, 0.999 gives 127 (127.87 truncated) and 1.5 gives 128.
  if (!(scaled > 0.0f)) return 0;
  if (scaled >= 128.0f) return MIX_MAX_VOLUME;
  return static_cast<int>(scaled);
}

bool AudioMixer::OpenGameAudio() {
  if (OpenAudio(44100, AUDIO_S16SYS, 2, 1024)) return true;
  std::printf("Mix_OpenAudio failed: %s\n", SDL_GetError());
  std::fflush(stdout);
  return false;
}

bool AudioMixer::OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
  return Mix_OpenAudio(frequency, format, channels, chunkSize) == 0;
}

void AudioMixer::CloseAudio() { Mix_CloseAudio(); }

bool AudioMixer::IsAudioOpen() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // SDL_mixer answers how often the device has been opened, 0 when it is closed; the three values
  // filled in are dropped.
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

void AudioMixer::AllocateChannels(int count) { Mix_AllocateChannels(count); }

Mix_Chunk* AudioMixer::LoadChunk(SDL_RWops* stream) { return Mix_LoadWAV_RW(stream, 1); }

void AudioMixer::FreeChunk(Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }

Mix_Music* AudioMixer::LoadMusic(SDL_RWops* stream) { return Mix_LoadMUS_RW(stream, 1); }

void AudioMixer::FreeMusic(Mix_Music* music) { Mix_FreeMusic(music); }

bool AudioMixer::PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
  // The last -1 means no time limit. The answer is the channel used or -1, so channel 0 is a
  // success.
  return Mix_PlayChannelTimed(channel, chunk, loops, -1) >= 0;
}

void AudioMixer::HaltChannel(int channel) { Mix_HaltChannel(channel); }

bool AudioMixer::IsChannelPlaying(int channel) { return Mix_Playing(channel) != 0; }

void AudioMixer::SetChannelVolume(int channel, int volume) { Mix_Volume(channel, volume); }

void AudioMixer::SetPanning(int channel, int left, int right) {
  // The casts keep the low 8 bits: 256 would arrive as 0 and silence that side.
  Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
}

void AudioMixer::PlayMusic(Mix_Music* music, int loops) { Mix_PlayMusic(music, loops); }

void AudioMixer::FadeInMusic(Mix_Music* music, int loops, int milliseconds, double position) {
  Mix_FadeInMusicPos(music, loops, milliseconds, position);
}

void AudioMixer::FadeOutMusic(int milliseconds) { Mix_FadeOutMusic(milliseconds); }

void AudioMixer::SetMusicPosition(double position) { Mix_SetMusicPosition(position); }

void AudioMixer::SetMusicVolume(int volume) { Mix_VolumeMusic(volume); }

void AudioMixer::HaltMusic() { Mix_HaltMusic(); }

void AudioMixer::PauseMusic() { Mix_PauseMusic(); }

void AudioMixer::ResumeMusic() { Mix_ResumeMusic(); }

// Paused music still counts as playing.
bool AudioMixer::IsMusicPlaying() { return Mix_PlayingMusic() != 0; }

}  // namespace Engine
