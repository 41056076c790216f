#include "framework/SDLMixerSoundInstance.h"

#include <algorithm>

#include "framework/AudioMixer.h"
#include "framework/SDLMixerSoundManager.h"

using Engine::AudioMixer;

SDLMixerSoundInstance::SDLMixerSoundInstance(SDLMixerSoundManager& manager, Mix_Chunk* chunk, int channel)
    : manager_(manager), chunk_(chunk), channel_(channel) {}

void SDLMixerSoundInstance::Release() {
  Stop();
  chunk_ = nullptr;
  released_ = true;
}

void SDLMixerSoundInstance::SetVolume(double volume) {
  volume_ = static_cast<float>(volume);
  ApplyVolume();
}

void SDLMixerSoundInstance::RefreshPan(int) { ApplyPan(); }

void SDLMixerSoundInstance::SetBaseVolume(double volume) {
  baseVolume_ = static_cast<float>(volume);
  ApplyVolume();
}

void SDLMixerSoundInstance::SetPan(int pan) {
  pan_ = static_cast<float>(pan / 100);
  ApplyPan();
}

bool SDLMixerSoundInstance::Play(bool loop, bool autoRelease) {
  Stop();
  autoRelease_ = autoRelease;
  // A sound without data counts as played and over at once, so that without
  // an audio device auto-release instances give their channels back just as
  // finished sounds do, and the game keeps finding free channels.
  hasPlayed_ = true;
  if (!chunk_) return false;
  return manager_.Mixer().PlayChannel(channel_, chunk_, loop ? -1 : 0);
}

void SDLMixerSoundInstance::Stop() {
  if (!chunk_) return;
  manager_.Mixer().HaltChannel(channel_);
  autoRelease_ = false;
}

bool SDLMixerSoundInstance::IsPlaying() const {
  // Only an instance with data owns its channel; the mixer cannot even be asked
  // about channels while no device is open.
  return chunk_ && manager_.Mixer().IsChannelPlaying(channel_);
}

bool SDLMixerSoundInstance::IsReleased() {
  if (!released_ && autoRelease_ && hasPlayed_ && !IsPlaying()) Release();
  return released_;
}

void SDLMixerSoundInstance::SetUsesMasterVolume(bool uses) {
  usesMasterVolume_ = uses;
  ApplyVolume();
}

void SDLMixerSoundInstance::ApplyVolume() {
  if (!chunk_) return;
  float master = usesMasterVolume_ ? manager_.GetVolume() : 1.0f;
  // Set on the channel, not on the chunk: the chunk is shared by every
  // instance of the sound, each of which has its own volume.
  manager_.Mixer().SetChannelVolume(channel_, AudioMixer::ToMixerVolume(baseVolume_ * volume_ * master));
}

void SDLMixerSoundInstance::ApplyPan() {
  if (!chunk_) return;
  float x = std::clamp(pan_ / 100.0f, -1.0f, 1.0f);
  int a = static_cast<int>(x * 128.0f);
  // The centre is 128 left and 127 right, one step apart, as it always was;
  // the ends are 255/0 and 0/255.
  manager_.Mixer().SetPanning(channel_, std::clamp(128 - a, 0, 255), std::clamp(127 + a, 0, 255));
}
