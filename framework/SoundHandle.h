// A checked reference to one sound instance. The sound manager owns every
// instance and may release and delete it at any time: when its sound is
// released, when all channels are released (focus loss, stopping all sounds),
// or when a finished auto-release instance's channel is wanted again. From
// then on the handle reports the instance released and not playing, its
// operations do nothing, and it never reaches the channel that a newer
// instance plays on. Copies refer to the same instance; a handle may outlive
// the manager. Obtain one from SDLMixerSoundManager::AcquireInstance.
#pragma once

#include <memory>

class SDLMixerSoundInstance;
class SDLMixerSoundManager;

namespace Engine {

class SoundHandle {
 public:
  // Refers to nothing (what AcquireInstance returns when no channel is free).
  SoundHandle() = default;

  // True while the instance exists and has not been released.
  explicit operator bool() const;

  // Starts the sound from the beginning, forever when looping. An auto-release
  // instance is released once it has played and stopped (the manager notices
  // within a second, or when it needs the channel). False when nothing started:
  // released, or no sound data because no audio device is open.
  bool Play(bool loop, bool autoRelease) const;
  void Stop() const;
  bool IsPlaying() const;
  // True for an empty handle and once the instance was released; applies a due
  // auto-release first.
  bool IsReleased() const;
  // Releases the instance (every copy then reports it released) and empties
  // this handle.
  void Release();
  // Forgets the instance without releasing it.
  void Reset() { instance_.reset(); }

  // Channel volume = volume * base volume * master sound volume, each 0..1.
  void SetVolume(double volume) const;
  void SetBaseVolume(double volume) const;
  // 0 for an empty handle.
  float GetBaseVolume() const;
  // Off: the master sound volume is left out for this instance, now and when it
  // changes later.
  void SetUsesMasterVolume(bool uses) const;
  // -10000 (full left) .. 10000 (full right).
  void SetPan(int pan) const;
  void RefreshPan(int argument) const;

  // The mixer channel, -1 once released.
  int Channel() const;

 private:
  friend class ::SDLMixerSoundManager;
  explicit SoundHandle(std::weak_ptr<SDLMixerSoundInstance> instance) : instance_(std::move(instance)) {}
  // Null once released (the instance may linger until its channel is reused).
  std::shared_ptr<SDLMixerSoundInstance> Live() const;

  std::weak_ptr<SDLMixerSoundInstance> instance_;
};

}  // namespace Engine
