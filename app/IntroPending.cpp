// Stand-in bodies until the video player lands.
#include "app/Intro.h"

namespace Engine {

Intro::Intro(const std::string& name, bool skippable, bool isEmbedded, bool loops, bool playsAtOpen)
    : CEventListener(kIntro, nullptr) {
  canSkip = skippable;
  embedded = isEmbedded;
  loop = loops;
  playAtOpen = playsAtOpen;
  Open(name);
}

// Looks for no file: it keeps the name, clears both end flags and always reports that there is no
// clip.
bool Intro::Open(const std::string& name) {
  videoName = name;
  done = false;
  finishing = false;
  return false;
}

void Intro::Tick(float, ScreenSelect*, KelFile*) {}
bool Intro::IsDone() { return done; }
// Sets finishing alone; done, which IsDone returns, stays as it was.
void Intro::Stop() { finishing = true; }
void Intro::Render(Graphics*, KelFile*) {}
void Intro::PlayClip() {}
void Intro::RestartClip() {}

}  // namespace Engine
