/*
 * Forwards calls to a sound instance that the handle does not own. Each operation first asks
 * Live() for the instance and does nothing or returns a neutral answer when there is none, so
 * callers need no check of their own.
 */
#include "framework/SoundHandle.h"

#include "framework/SDLMixerSoundInstance.h"

namespace Engine {

std::shared_ptr<SDLMixerSoundInstance> SoundHandle::Live() const {
  // The lock keeps the instance in memory until the caller's copy goes, even if the manager drops
  // it meanwhile.
  std::shared_ptr<SDLMixerSoundInstance> instance = instance_.lock();
  if (instance && instance->WasReleased()) return nullptr;
  return instance;
}

SoundHandle::operator bool() const { return Live() != nullptr; }

bool SoundHandle::Play(bool loop, bool autoRelease) const {
  auto instance = Live();
  return instance && instance->Play(loop, autoRelease);
}

void SoundHandle::Stop() const {
  if (auto instance = Live()) instance->Stop();
}

bool SoundHandle::IsPlaying() const {
  auto instance = Live();
  return instance && instance->IsPlaying();
}

bool SoundHandle::IsReleased() const {
  auto instance = Live();
  // Live() looks only at the released flag, so a finished auto-release instance still gets here
  // and is released by this call.
  return !instance || instance->IsReleased();
}

void SoundHandle::Release() {
  if (auto instance = Live()) instance->Release();
  instance_.reset();
}

void SoundHandle::SetVolume(double volume) const {
  if (auto instance = Live()) instance->SetVolume(volume);
}

void SoundHandle::SetBaseVolume(double volume) const {
  if (auto instance = Live()) instance->SetBaseVolume(volume);
}

float SoundHandle::GetBaseVolume() const {
  auto instance = Live();
  return instance ? instance->GetBaseVolume() : 0.0f;
}

void SoundHandle::SetUsesMasterVolume(bool uses) const {
  if (auto instance = Live()) instance->SetUsesMasterVolume(uses);
}

void SoundHandle::SetPan(int pan) const {
  if (auto instance = Live()) instance->SetPan(pan);
}

void SoundHandle::RefreshPan(int argument) const {
  if (auto instance = Live()) instance->RefreshPan(argument);
}

int SoundHandle::Channel() const {
  auto instance = Live();
  return instance ? instance->Channel() : -1;
}

}  // namespace Engine
