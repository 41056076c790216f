// The colour spiders (PUZZLE word "colorspiders"): seven spiders sit on eight
// places joined by lines; one place is empty. A click on a spider, or on its
// place, walks it along a line into the empty place when that place is its
// neighbour; a walk takes a second. A place's highlight glows while it holds
// its own spider; with every spider home the highlights flash and the
// spiders spin once. The board draws nothing itself: it moves, turns and
// fades the scene's pictures.
#pragma once

#include <memory>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CColorSpiders : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kPlaces = 8;
  // An occupant of 0 is the empty place: spider d belongs on place d, and
  // place 0 belongs to the gap.
  static constexpr int kEmpty = 0;

  struct Place {
    int occupant = kEmpty;
    int angle = 0;  // degrees, the way a spider there faces
    int neighbours[3] = {-1, -1, -1};
    Engine::KelObject* spider = nullptr;     // "S%d", the spider of this number; none for place 0
    Engine::KelObject* highlight = nullptr;  // "F%d"
    Engine::KelObject* marker = nullptr;     // "B%d": the click target and the place's position
  };

  CColorSpiders(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  const Place& PlaceAt(int place) const { return places_[place]; }
  bool MoveRunning() const { return moveSource_ >= 0; }
  float Spin() const { return spin_; }

 private:
  // The spider of the place into its empty neighbour at once; whether every
  // spider is home afterwards.
  bool MoveAtOnce(int source);
  void StartMove(int source);

  float elapsed_ = 0;
  Place places_[kPlaces];
  int moveSource_ = -1, moveTarget_ = -1;
  float moveProgress_ = 0;
  float spin_ = 0;
};
