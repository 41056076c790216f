// Sound effects on SDL_mixer. Minimal form until the sound layer lands.
#pragma once

class SDLMixerSoundManager {
 public:
  void SetVolume(double volume) { masterVolume_ = volume; }
  // Stops every playing sound instance.
  void ReleaseChannels() {}

 private:
  double masterVolume_ = 1.0;
};
