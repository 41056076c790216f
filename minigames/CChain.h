// The key along the chain (PUZZLE word "chain"): a key is taken at the start
// of a winding path of straight links and dragged along it; it follows the
// pointer and turns toward the link it is on. Straying off the path, or
// jumping far along it in one move, makes it spring back to the start with a
// clink. Near the path's end the puzzle is solved and the key stays there.
// The scene shows the key, as two pictures moved together.
#pragma once

#include <memory>
#include <vector>

#include "minigames/MiniGame.h"

namespace Engine {
class KelFile;
class KelObject;
}  // namespace Engine

class CChain : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1010;
  // The path's start, where the key waits, in board coordinates.
  static constexpr int kStartX = 113, kStartY = 36;
  // A press this near the start takes the key.
  static constexpr int kTakeRadius = 30;
  // Farther than this from the path, or farther along it in one move, and
  // the key springs back.
  static constexpr float kMaxStray = 17, kMaxJump = 100;
  // The share of the path's length that solves it.
  static constexpr float kGoalShare = 0.99f;

  struct Segment {
    int angle;  // degrees, 0 right, 90 down
    int length;
    int x1, y1, x2, y2;  // end points, whole pixels
    float start;         // the lengths of the links before it
  };
  struct Nearest {
    float distance;
    float arc;  // along the path; may lie a little before a link or past it
  };

  CChain(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  std::string GetHelpText() override;

  // The point of the path nearest to a board point (whole pixels).
  Nearest NearestOnPath(int x, int y) const;
  // The angle of the link at that length along the path; 0 off the path.
  int DirectionAt(float arc) const;
  const std::vector<Segment>& Path() const { return path_; }
  float TotalLength() const { return totalLength_; }
  bool Dragging() const { return dragging_; }
  float LastArc() const { return lastArc_; }
  float TargetAngle() const { return targetAngle_; }

 private:
  // Back to the start, upright, and no longer held.
  void ResetKey();
  void PlaceKey(float x, float y);

  Engine::KelObject* keyTop_;
  Engine::KelObject* keyBottom_;
  std::vector<Segment> path_;
  float totalLength_ = 0;
  bool dragging_ = false;
  float lastArc_ = 0;
  float targetAngle_ = 0;
};
