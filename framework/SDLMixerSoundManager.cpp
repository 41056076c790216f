/*
 * Plays loaded sounds on a fixed set of mixer channels and takes each channel back once its
 * instance is released. LoadSoundFile fills a slot in sounds_, and AcquireInstance pairs that
 * slot's chunk with a channel from FindFreeChannel. The caller gets only a weak handle, while
 * channels_ keeps the instance alive. Instances of one sound share its chunk, so they must be
 * released before the chunk is freed.
 */
#include "framework/SDLMixerSoundManager.h"

#include <SDL.h>

#include "framework/AudioMixer.h"
#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "framework/SDLMixerSoundInstance.h"

using Engine::AudioMixer;

namespace Engine {

std::string ConvertBackslashesToSlashes(const std::string& path) {
  std::string result;
  result.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '\\') {
      result += path[i];
      continue;
    }
    result += '/';
    // Three backslashes in a row give two slashes: the first two count as one pair and the third
    // stands alone.
    if (i + 1 < path.size() && path[i + 1] == '\\') ++i;
  }
  return result;
}

}  // namespace Engine

namespace {
const uint32_t kSweepInterval = 1000;
}

SDLMixerSoundManager::SDLMixerSoundManager() : SDLMixerSoundManager(AudioMixer::System(), SDL_GetTicks) {}

SDLMixerSoundManager::SDLMixerSoundManager(AudioMixer& mixer, Clock clock) : mixer_(mixer), clock_(std::move(clock)) {
  openedAudio_ = mixer_.OpenGameAudio();
  if (mixer_.IsAudioOpen()) mixer_.AllocateChannels(kChannelCount);
  lastSweep_ = clock_();
}

SDLMixerSoundManager::~SDLMixerSoundManager() {
  // The order matters: instances let go of their chunks before those are freed, and the device
  // closes last because both steps still use the mixer.
  ReleaseChannels();
  for (int id = 0; id < kSoundCount; ++id) ReleaseSound(id);
  if (openedAudio_) mixer_.CloseAudio();
}

bool SDLMixerSoundManager::HasSoundData(int id) const {
  return id >= 0 && id < kSoundCount && sounds_[id].chunk != nullptr;
}

void SDLMixerSoundManager::ReleaseSound(int id) {
  if (!HasSoundData(id)) return;
  Mix_Chunk* chunk = sounds_[id].chunk;
  // Several channels may hold this chunk; each must be halted and drop its pointer before
  // FreeChunk, or it would go on playing freed samples.
  for (auto& instance : channels_)
    if (instance && instance->Chunk() == chunk) instance->Release();
  mixer_.FreeChunk(chunk);
  sounds_[id].chunk = nullptr;
}

Engine::SoundHandle SDLMixerSoundManager::AcquireInstance(int id) {
  if (id < 0 || id >= kSoundCount) return Engine::SoundHandle();
  int channel = FindFreeChannel();
  if (channel < 0) return Engine::SoundHandle();
  bool audioOpen = mixer_.IsAudioOpen();
  if (audioOpen && !sounds_[id].chunk) return Engine::SoundHandle();
  auto instance = std::make_shared<SDLMixerSoundInstance>(*this, audioOpen ? sounds_[id].chunk : nullptr, channel);
  channels_[channel] = instance;
  instance->RefreshPan(sounds_[id].panRefresh);
  instance->SetVolume(sounds_[id].volume);
  return Engine::SoundHandle(instance);
}

int SDLMixerSoundManager::LoadSound(const std::string& path) {
  for (int id = 0; id < kSoundCount; ++id)
    if (!sounds_[id].chunk) return LoadSoundFile(id, path) ? id : -1;
  return -1;
}

bool SDLMixerSoundManager::LoadSoundFile(int id, const std::string& path) {
  if (id < 0 || id >= kSoundCount) return false;
  // The old sound goes first, so a failed load leaves the slot empty instead of keeping its former
  // sound.
  ReleaseSound(id);
  static const char* const kExtensions[] = {"", ".wav", ".ogg", ".mp3"};
  std::string base = Engine::ConvertBackslashesToSlashes(path);
  bool audioOpen = mixer_.IsAudioOpen();
  for (const char* extension : kExtensions) {
    std::string name = base + extension;
    SDL_RWops* stream = Engine::OpenFile(name, "rb");
    if (!stream) continue;
    if (!audioOpen) {
      // Silent: the slot stays without data, but the answer is the one the
      // game gets with sound, so the story runs the same.
      SDL_RWclose(stream);
      return true;
    }
    Mix_Chunk* chunk = mixer_.LoadChunk(stream);
    if (chunk) {
      sounds_[id].chunk = chunk;
      return true;
    }
    // An unreadable file does not end the search; the next extension is still tried.
    LogWarning("Sound file %s could not be read: %s", name.c_str(), SDL_GetError());
  }
  LogInfo("No sound file %s (also tried .wav, .ogg, .mp3)", base.c_str());
  return false;
}

void SDLMixerSoundManager::SetVolume(double volume) {
  masterVolume_ = static_cast<float>(volume);
  for (auto& instance : channels_)
    if (instance) instance->ApplyVolume();
}

void SDLMixerSoundManager::ReleaseChannels() {
  for (auto& instance : channels_) {
    if (!instance) continue;
    // Dropping the pointer alone would not halt the channel, since the instance has no destructor
    // that does so.
    instance->Release();
    instance.reset();
  }
}

int SDLMixerSoundManager::FindFreeChannel() {
  uint32_t now = clock_();
  // Unsigned subtraction keeps the interval right when the clock wraps: from 4294967000 to 705 is
  // 1001 ms, which sweeps, while 704 gives 1000 and does not.
  if (now - lastSweep_ > kSweepInterval) {
    for (auto& instance : channels_)
      if (instance && instance->IsReleased()) instance.reset();
    lastSweep_ = now;
  }
  for (int channel = 0; channel < kChannelCount; ++channel) {
    auto& instance = channels_[channel];
    if (instance && instance->IsReleased()) instance.reset();
    if (!instance) return channel;
  }
  return -1;
}
