#include "framework/SDLMixerMusicInterface.h"

#include <climits>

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
  if (!mixer_.IsAudioOpen()) {
    // Silent: the song is known without data, so the answers stay those the
    // game gets with sound.
    SDL_RWclose(stream);
    songs_.emplace(id, Song());
    return true;
  }
  Mix_Music* music = mixer_.LoadMusic(stream);
  if (!music) {
    LogWarning("Music file %s could not be read: %s", name.c_str(), SDL_GetError());
    return false;
  }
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
