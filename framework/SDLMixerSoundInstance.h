// One use of a loaded sound on one mixer channel: play, stop, volume, pan.
// The sound manager creates and owns every instance and deletes it once it is
// released and its channel is wanted again; everyone else holds an
// Engine::SoundHandle, never the instance itself.
#pragma once

#include <SDL_mixer.h>

class SDLMixerSoundManager;

class SDLMixerSoundInstance {
 public:
  // Without a chunk (no audio device) the instance plays nothing.
  SDLMixerSoundInstance(SDLMixerSoundManager& manager, Mix_Chunk* chunk, int channel);
  SDLMixerSoundInstance(const SDLMixerSoundInstance&) = delete;
  SDLMixerSoundInstance& operator=(const SDLMixerSoundInstance&) = delete;

  // Stops and drops the sound; afterwards every operation does nothing.
  void Release();
  void SetVolume(double volume);
  // Re-applies the current pan. The argument is a per-sound default nothing reads.
  void RefreshPan(int argument);
  void SetBaseVolume(double volume);
  // -10000 (left) .. 10000 (right); hundredths are dropped.
  void SetPan(int pan);
  // Starts from the beginning, forever when looping. An auto-release instance is
  // released by the first look after it has played and stopped. False when
  // nothing was started (no data).
  bool Play(bool loop, bool autoRelease);
  void Stop();
  bool IsPlaying() const;
  // Applies a due auto-release first.
  bool IsReleased();
  float GetBaseVolume() const { return baseVolume_; }
  // Off: the channel volume is volume * base volume alone, and changes of the
  // master sound volume leave this instance alone (ambience at its own level).
  void SetUsesMasterVolume(bool uses);

  // Sends volume * base volume * master volume to the channel.
  void ApplyVolume();
  Mix_Chunk* Chunk() const { return chunk_; }
  int Channel() const { return channel_; }
  // The released flag as it stands, without applying a due auto-release.
  bool WasReleased() const { return released_; }

 private:
  void ApplyPan();

  SDLMixerSoundManager& manager_;
  Mix_Chunk* chunk_;
  int channel_;
  bool autoRelease_ = false;
  bool released_ = false;
  float volume_ = 1.0f;
  float pan_ = 0.0f;
  float baseVolume_ = 1.0f;
  bool hasPlayed_ = false;
  bool usesMasterVolume_ = true;
};
