// Trapping bouncing viruses (PUZZLE word "Virus"): viruses fly and bounce in
// a box. A click starts an antidote bubble at the pointer, which follows the
// pointer and grows until the next click (or its largest size) drops it; a
// dropped bubble falls and piles up with the others. A virus that touches a
// growing bubble bursts it. A virus that cannot move freely any more is
// caught; once all are caught they gather in the middle, the last one grows
// to fill the box, and the board reports its solution. A small simulation of
// circles does all this. The player's difficulty adds viruses. Nothing is
// saved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CVirus : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  // Viruses at difficulty 0; each step of difficulty adds one.
  static constexpr int kBaseViruses = 5;
  // The difficulty comes from the player's profile file: beyond this it
  // would only fill the box (and memory), so it counts as this.
  static constexpr int kMaxDifficulty = 10;

  enum Kind { kVirus = 0, kDropped = 1, kGrowing = 2 };

  struct Body {
    float x = 0, y = 0;    // the centre, in the board
    float vx = 0, vy = 0;  // pixels a second
    float size = 0;        // diameter; drawn at size * 100 / 480 percent
    float radiusFactor = 1;
    int kind = kVirus;
    bool resting = false;  // a dropped bubble that lay still for a second
    float timer = 0;       // seconds
    int stuckCount = 0;
    bool caught = false;
    float checkX = 0, checkY = 0;
  };

  CVirus(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool IsReady() override;
  // A new box of viruses, as at the start.
  bool Reset() override;
  // The player's skip: the viruses gather at once; the skip is the one
  // report of the solution.
  bool Skip() override;
  std::string GetHelpText() override;

  // Every virus caught (or the skip): the bubbles go, the viruses gather.
  void Finish();
  int VirusCount() const;

  bool finished = false;
  Engine::KelObject* pictures[3];  // by body kind
  std::vector<Body> bodies;
  int pointerX = 0, pointerY = 0;
  float collisionPause = 0;  // seconds

 private:
  // The growing bubble at `index` drops where it stands; a small one goes.
  // False when it went.
  bool Drop(size_t index);
  // One body's contacts with all others in one pass. A burst or dropped
  // bubble ends the body's turn; `index` then names the body before the
  // next one to look at.
  void Contacts(int& index, int pass);
  void Gather(float dt);
};
