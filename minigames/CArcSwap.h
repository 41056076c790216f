// Two rings, each cut into eight arcs and turned out of place (PUZZLE word
// "ArcSwap"). The player clicks two arcs of one ring and they trade places;
// an arc that lands in its own place locks and disappears, showing the ring
// painted underneath. Every arc is a picture of the whole ring's size that
// turns about the ring's centre: its place is told by its angle alone, 0
// being home.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CArcSwap : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kSlots = 8, kRings = 2;

  CArcSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  bool Skip() override;
  std::string GetHelpText() override;

  // Scene object indices. When both are arcs of the same ring they trade
  // places, and with lockArrivals an arc now at home locks (b first). True
  // when every arc of both rings is locked.
  bool SwapPieces(int a, int b, bool lockArrivals);

  // Whether the object is one of the sixteen arcs "PIECE_<slot>_<ring>".
  static bool IsPiece(const Engine::KelObject* object);
  // The arc's angle in its own place: 45 degrees a slot.
  static int HomeAngle(const Engine::KelObject* piece);
  // The arc of a slot 1 to 8 and ring 1 to 2, null when the scene lacks it.
  Engine::KelObject* Piece(int slot, int ring) const;

  int firstPick = -1;  // scene object index
  float clock = 0;     // seconds
};
