// Music on SDL_mixer: streamed songs kept by id, one playing at a time, with
// fades, pause, and a volume per song under the master music volume. Owns the
// songs; the application base owns the one interface.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

namespace Engine {
class AudioMixer;
}

class SDLMixerMusicInterface {
 public:
  // Opens the audio device (a failure is printed and the game runs silent).
  // The argument is not read; the application passes 0.
  explicit SDLMixerMusicInterface(int unused);
  SDLMixerMusicInterface(int unused, Engine::AudioMixer& mixer);
  ~SDLMixerMusicInterface();
  SDLMixerMusicInterface(const SDLMixerMusicInterface&) = delete;
  SDLMixerMusicInterface& operator=(const SDLMixerMusicInterface&) = delete;

  // False when the file is missing or unreadable. An id that is already
  // loaded keeps its song.
  bool LoadSong(int id, const std::string& path);
  // Starts the song at offset seconds (0: the beginning), once or forever,
  // at its volume; every other song stops counting as playing.
  void PlaySong(int id, double offset, bool playOnce);
  // Like PlaySong, rising from silence over 1 / speed milliseconds (at once
  // when speed is not above 0).
  void FadeIn(int id, double offset, double speed, bool playOnce);
  // Fade whatever music plays out over 1 / speed milliseconds (halt at once
  // when speed is not above 0); the id and flag do not matter.
  void FadeOut(int id, double speed);
  void FadeOutAll(int id, bool flag, double speed);
  // The stop, pause and resume operations act on whatever music plays.
  void StopMusic(int id);
  void StopAllMusic();
  void PauseMusic();
  void PauseAllMusic();
  void ResumeMusic();
  void ResumeAllMusic();
  void UnloadMusic(int id);
  void UnloadAllMusic();
  void SetSongVolume(int id, double volume);
  // Whether the song was the last one started and music is playing.
  bool IsPlaying(int id) const;
  // The master music volume, 0..1.
  void SetVolume(double volume);
  void ClearPlayingFlags();

  int CurrentSong() const { return currentSong_; }
  float GetVolume() const { return masterVolume_; }
  bool HasSong(int id) const { return songs_.count(id) != 0; }

 private:
  struct Song {
    // Null when no audio device is open: the song is known but silent.
    Mix_Music* music = nullptr;
    float volume = 1.0f;
    bool playing = false;
  };

  Engine::AudioMixer& mixer_;
  bool openedAudio_ = false;
  std::map<int, Song> songs_;
  float masterVolume_ = 1.0f;
  int currentSong_ = -1;
};
