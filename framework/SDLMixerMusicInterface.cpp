#include "framework/SDLMixerMusicInterface.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/AudioMixer.h"
#include "framework/FileLayer.h"
#include "framework/Log.h"

using Engine::AudioMixer;

namespace {

// trunc(1 / speed) milliseconds. Fades are given as a speed (the share of the
// fade done per millisecond); a speed of 0 or below means no fade at all, and a
// tiny one is held to the longest fade the mixer can take.
int FadeMilliseconds(double speed) {
  if (!(speed > 0.0)) return 0;
  double milliseconds = 1.0 / speed;
  if (milliseconds >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(milliseconds);
}

int Loops(bool playOnce) { return playOnce ? 1 : -1; }

uint32_t OggPageCrc(const uint8_t* page, size_t size) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    // The page's own checksum field counts as zeros.
    const uint8_t byte = i >= 22 && i < 26 ? 0 : page[i];
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

// An Ogg file that was cut short (a copy or a download that stopped) loads,
// and the music stops where the file does. Its last page is then incomplete,
// or is not marked as the stream's end. False for anything else, and for what
// is not Ogg at all (the mixer judges that). The stream is left at its start.
bool OggCutShort(SDL_RWops* stream) {
  constexpr size_t kHeader = 27;
  constexpr size_t kLongestPage = kHeader + 255 + 255 * 255;
  const Sint64 size = SDL_RWsize(stream);
  std::vector<uint8_t> tail;
  bool ogg = false;
  if (size >= static_cast<Sint64>(kHeader)) {
    char magic[4] = {};
    ogg = SDL_RWread(stream, magic, 1, 4) == 4 && std::memcmp(magic, "OggS", 4) == 0;
    const Sint64 from = size > static_cast<Sint64>(kLongestPage) ? size - static_cast<Sint64>(kLongestPage) : 0;
    tail.resize(static_cast<size_t>(size - from));
    ogg = ogg && SDL_RWseek(stream, from, RW_SEEK_SET) == from &&
          SDL_RWread(stream, tail.data(), 1, tail.size()) == tail.size();
  }
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  if (!ogg) return false;
  // The last page is the last capture pattern that starts a page whose
  // checksum holds, or that runs past the end of the file.
  for (size_t at = tail.size() - 4 + 1; at-- > 0;) {
    if (std::memcmp(&tail[at], "OggS", 4) != 0) continue;
    if (tail.size() - at < kHeader) return true;
    const uint8_t* page = &tail[at];
    const size_t segments = page[26];
    if (tail.size() - at < kHeader + segments) return true;
    size_t length = kHeader + segments;
    for (size_t i = 0; i < segments; ++i) length += page[kHeader + i];
    if (tail.size() - at < length) return true;
    const uint32_t stored =
        uint32_t(page[22]) | uint32_t(page[23]) << 8 | uint32_t(page[24]) << 16 | uint32_t(page[25]) << 24;
    if (page[4] != 0 || OggPageCrc(page, length) != stored) continue;
    return (page[5] & 0x04) == 0;  // the end-of-stream flag
  }
  return false;
}

}  // namespace

SDLMixerMusicInterface::SDLMixerMusicInterface(int unused) : SDLMixerMusicInterface(unused, AudioMixer::System()) {}

SDLMixerMusicInterface::SDLMixerMusicInterface(int, AudioMixer& mixer) : mixer_(mixer) {
  openedAudio_ = mixer_.OpenGameAudio();
}

SDLMixerMusicInterface::~SDLMixerMusicInterface() {
  UnloadAllMusic();
  if (openedAudio_) mixer_.CloseAudio();
}

bool SDLMixerMusicInterface::LoadSong(int id, const std::string& path) {
  std::string name = path;
  for (char& c : name)
    if (c == '\\') c = '/';
  SDL_RWops* stream = Engine::OpenFile(name, "rb");
  if (!stream) {
    LogWarning("Music file %s not found", name.c_str());
    return false;
  }
  const bool cutShort = OggCutShort(stream);
  auto tellCutShort = [&] {
    if (cutShort) LogWarning("Music file %s is cut short: it stops where the file ends", name.c_str());
  };
  if (!mixer_.IsAudioOpen()) {
    // Silent: the song is known without data, so the answers stay those the
    // game gets with sound.
    SDL_RWclose(stream);
    tellCutShort();
    songs_.emplace(id, Song());
    return true;
  }
  Mix_Music* music = mixer_.LoadMusic(stream);
  if (!music) {
    LogWarning("Music file %s could not be read: %s", name.c_str(), SDL_GetError());
    return false;
  }
  tellCutShort();
  Song song;
  song.music = music;
  if (!songs_.emplace(id, song).second) mixer_.FreeMusic(music);
  return true;
}

void SDLMixerMusicInterface::PlaySong(int id, double offset, bool playOnce) {
  ClearPlayingFlags();
  auto found = songs_.find(id);
  if (found == songs_.end()) return;
  Song& song = found->second;
  song.playing = true;
  if (song.music) {
    mixer_.PlayMusic(song.music, Loops(playOnce));
    if (offset != 0.0) mixer_.SetMusicPosition(offset);
    mixer_.SetMusicVolume(AudioMixer::ToMixerVolume(song.volume * masterVolume_));
  }
  currentSong_ = id;
}

void SDLMixerMusicInterface::FadeIn(int id, double offset, double speed, bool playOnce) {
  ClearPlayingFlags();
  auto found = songs_.find(id);
  if (found == songs_.end() || !found->second.music) return;
  Song& song = found->second;
  song.playing = true;
  // The fade rises to the mixer's music volume, so that comes first.
  mixer_.SetMusicVolume(AudioMixer::ToMixerVolume(song.volume * masterVolume_));
  mixer_.FadeInMusic(song.music, Loops(playOnce), FadeMilliseconds(speed), offset);
  currentSong_ = id;
}

void SDLMixerMusicInterface::FadeOut(int, double speed) {
  int milliseconds = FadeMilliseconds(speed);
  if (milliseconds > 0)
    mixer_.FadeOutMusic(milliseconds);
  else
    mixer_.HaltMusic();
}

void SDLMixerMusicInterface::FadeOutAll(int, bool, double speed) { FadeOut(1, speed); }

void SDLMixerMusicInterface::StopMusic(int) { mixer_.HaltMusic(); }

void SDLMixerMusicInterface::StopAllMusic() { mixer_.HaltMusic(); }

void SDLMixerMusicInterface::PauseMusic() { mixer_.PauseMusic(); }

void SDLMixerMusicInterface::PauseAllMusic() { mixer_.PauseMusic(); }

void SDLMixerMusicInterface::ResumeMusic() { mixer_.ResumeMusic(); }

void SDLMixerMusicInterface::ResumeAllMusic() { mixer_.ResumeMusic(); }

void SDLMixerMusicInterface::UnloadMusic(int id) {
  auto found = songs_.find(id);
  if (found == songs_.end()) return;
  if (found->second.music) mixer_.FreeMusic(found->second.music);
  songs_.erase(found);
}

void SDLMixerMusicInterface::UnloadAllMusic() {
  for (auto& entry : songs_)
    if (entry.second.music) mixer_.FreeMusic(entry.second.music);
  songs_.clear();
}

void SDLMixerMusicInterface::SetSongVolume(int id, double volume) {
  auto found = songs_.find(id);
  if (found == songs_.end()) return;
  Song& song = found->second;
  song.volume = static_cast<float>(volume);
  if (song.playing && song.music && mixer_.IsMusicPlaying())
    mixer_.SetMusicVolume(AudioMixer::ToMixerVolume(masterVolume_ * song.volume));
}

bool SDLMixerMusicInterface::IsPlaying(int id) const {
  auto found = songs_.find(id);
  if (found == songs_.end()) return false;
  const Song& song = found->second;
  return song.playing && song.music && mixer_.IsMusicPlaying();
}

void SDLMixerMusicInterface::SetVolume(double volume) {
  masterVolume_ = static_cast<float>(volume);
  auto found = songs_.find(currentSong_);
  if (found == songs_.end()) return;
  const Song& song = found->second;
  if (song.playing && song.music && mixer_.IsMusicPlaying())
    mixer_.SetMusicVolume(AudioMixer::ToMixerVolume(song.volume * masterVolume_));
}

void SDLMixerMusicInterface::ClearPlayingFlags() {
  for (auto& entry : songs_)
    if (entry.second.music) entry.second.playing = false;
}
