// Music on SDL_mixer. Minimal form until the sound layer lands.
#pragma once

class SDLMixerMusicInterface {
 public:
  explicit SDLMixerMusicInterface(int) {}
  void SetVolume(double volume) { masterVolume_ = volume; }
  void PauseMusic() {}
  void ResumeMusic() {}

 private:
  double masterVolume_ = 1.0;
};
