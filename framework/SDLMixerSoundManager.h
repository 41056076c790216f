// Sound effects on SDL_mixer: up to 256 loaded sounds (ids 0 to 255) and eight
// mixer channels, each played by at most one SDLMixerSoundInstance. The
// manager owns the loaded sounds and every instance; callers get a checked
// Engine::SoundHandle. The application base owns the one manager.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/SoundHandle.h"

namespace Engine {
class AudioMixer;

// Each backslash, and each pair of backslashes, becomes one '/'.
std::string ConvertBackslashesToSlashes(const std::string& path);
}  // namespace Engine

class SDLMixerSoundManager {
 public:
  static constexpr int kSoundCount = 256;
  static constexpr int kChannelCount = 8;
  // Milliseconds, as SDL_GetTicks counts them.
  using Clock = std::function<uint32_t()>;

  // Opens the audio device (a failure is printed and the game runs silent).
  SDLMixerSoundManager();
  SDLMixerSoundManager(Engine::AudioMixer& mixer, Clock clock);
  ~SDLMixerSoundManager();
  SDLMixerSoundManager(const SDLMixerSoundManager&) = delete;
  SDLMixerSoundManager& operator=(const SDLMixerSoundManager&) = delete;

  // Stops and releases every instance of the sound, then frees it.
  void ReleaseSound(int id);
  // A new instance of the sound on a free channel, at the sound's default
  // volume and centred. Empty when all eight channels hold live instances or
  // the sound has no data. Without an audio device every id gives an instance
  // that plays nothing.
  Engine::SoundHandle AcquireInstance(int id);
  // Loads into the lowest free id; -1 when the file is missing or unreadable
  // or all ids are taken. The path may lack its extension: ".wav", ".ogg" and
  // ".mp3" are tried in that order after the path as given.
  int LoadSound(const std::string& path);
  bool LoadSoundFile(int id, const std::string& path);
  // The master sound volume, 0..1, applied at once to every instance.
  void SetVolume(double volume);
  // Stops and releases every instance and empties every channel.
  void ReleaseChannels();
  // The first channel that is empty or whose instance is released; -1 when all
  // eight are live. Once more than a second has passed since the last time, all
  // released (and finished auto-release) instances are cleared out first.
  int FindFreeChannel();

  float GetVolume() const { return masterVolume_; }
  bool HasSoundData(int id) const;
  Engine::AudioMixer& Mixer() const { return mixer_; }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    // Defaults each new instance receives; nothing changes them.
    float volume = 1.0f;
    int panRefresh = 0;
  };

  Engine::AudioMixer& mixer_;
  Clock clock_;
  bool openedAudio_ = false;
  Sound sounds_[kSoundCount];
  std::shared_ptr<SDLMixerSoundInstance> channels_[kChannelCount];
  float masterVolume_ = 1.0f;
  uint32_t lastSweep_ = 0;
};
