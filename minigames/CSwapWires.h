// The radar and its wiring panel (PUZZLE word "SwapWires"), one board in two
// stages that the story unlocks with script flags. First the radar: once
// HAVE_FREQ and RADAR_FIXED are set, two handles step a frequency and an
// angle, the radar shows its map when both are right, and the screen hears
// SOLVED2. Then, once PLAY_SWAP_WIRES is set, nineteen scrambled wire
// pieces are put back by dragging one onto another, which exchanges their
// places; a piece in its place locks, and with all in place the board is
// solved. Nothing is saved.
#pragma once

#include <memory>
#include <string>

#include "minigames/ElectricSparks.h"
#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CSwapWires : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kPieces = 19;
  // Where a held piece is drawn, and looked under, from the pointer.
  static constexpr int kHeldShift = 50;

  CSwapWires(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void UpdateEffect(Engine::Graphics& g) override;
  void DrawOverlay(Engine::Graphics& g) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;
  bool SkipAllowed() override;
  // Lets go of a held piece and puts every piece in its place.
  bool Skip() override;
  std::string GetHelpText() override;

  static bool InPlace(const Engine::KelObject* piece);
  // Piece number 1 to 19 of an object, 0 for anything else.
  int PieceNumber(const Engine::KelObject* object) const;
  bool RadarShowsMap() const { return angleSetting == 120 && frequency == 16; }

  Engine::KelObject* pieces[kPieces];  // P1 to P19
  Engine::KelObject* handleRight;
  Engine::KelObject* handleLeft;
  Engine::KelObject* map;
  Engine::KelObject* mapEmpty;
  Engine::KelObject* glow;
  Engine::KelObject* held = nullptr;
  int pointerX = 0, pointerY = 0;
  int frequency = 32;     // 8, 16, 32 or 64
  int angleSetting = 80;  // 10 to 200 in steps of 10
  bool radarTuned = false;
  int zoomIndex = 2;
  ElectricSparks sparks;

 private:
  bool RadarUnlocked() { return IsFlagSet("HAVE_FREQ") && IsFlagSet("RADAR_FIXED"); }
  bool WiresUnlocked() { return IsFlagSet("PLAY_SWAP_WIRES"); }
  void Radar(Engine::KelObject* hit);
  void Wires(Engine::KelObject* hit);
  void LetGo();
  // Twenty sparks fly out of the piece, green when it is in its place.
  void SparkAround(const Engine::KelObject* piece);
  void DrawNumber(Engine::Graphics& g, int value, float x, float y);
};
