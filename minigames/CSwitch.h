// A board of twelve flip tiles, 3 rows of 4 (PUZZLE word "switch"). A click
// flips a tile and its direct neighbours; the board is solved when every
// tile shows its first face ("<n>_1"), and the tiles then drop away,
// spinning and fading. A tile's second face is "<n>_2" or "<n>_3", chosen
// at random with its turning direction. The puzzle draws every face
// itself. It takes no flips until the script flag MIRRORSIGNS is set:
// before that a click shows a clue and the pointer turns into a magnifier
// over the board's objects.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CSwitch : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kColumns = 4, kRows = 3;
  static constexpr int kTiles = kColumns * kRows;

  CSwitch(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  bool SkipAllowed() override;
  // Every tile turns to its first face; the board then drops its tiles
  // without reporting SOLVED a second time.
  bool Skip() override;
  std::string GetHelpText() override;

  bool IsUnlocked() { return IsFlagSet("MIRRORSIGNS"); }
  // Tile index (0 to 11, row by row) of a first face, -1 for any other object.
  int TileOf(const Engine::KelObject* object) const;
  // The tile and its neighbours above, below, left and right turn over.
  void Flip(int tile);

  int pointerX = 0, pointerY = 0;
  // 1 the first face, 0 the second, between while turning.
  float shown[kTiles] = {};
  float target[kTiles] = {};
  bool flipFlag[kTiles] = {};
  // Set when every tile has come to rest on its first face: they drop.
  bool dropping = false;
  float progress = 0;  // of the drop, 0 to 1
  // The first faces are invisible, so that only their clicks count, yet they
  // show turned and dropping: the board draws every face itself.
  Engine::KelObject* faces[kTiles][3];  // "<n>_1", "<n>_2", "<n>_3"
};
