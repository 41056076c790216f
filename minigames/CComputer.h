// The computer's code panel (PUZZLE word "computer"): while the computer is
// on (the scene's cover "OFF" hidden) the player types up to four digits on
// its keypad and enters them; the right code blinks the accepted light for
// two seconds, after which the board is solved and the screen fills, digit
// by digit, with a table of digits in which a code is planted among random
// ones. A wrong entry, a fifth digit or the clear key blinks the denied
// light. The board draws its screen itself from the scene's hidden pieces.
#pragma once

#include <memory>

#include "minigames/BombCode.h"
#include "minigames/MiniGame.h"

namespace Engine {
class Graphics;
class KelFile;
class KelObject;
}  // namespace Engine

class CComputer : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kCodeLength = 4;
  static constexpr int kCode[kCodeLength] = {8, 4, 9, 7};
  // The table shown once solved: rows of digits, read row by row.
  static constexpr int kRows = 14, kColumns = 30, kEntries = kRows * kColumns;
  static constexpr int kTableX = 70, kTableY = 70, kColumnStep = 17, kRowStep = 27;
  // The planted digits spell the bomb's code, in reading order at these
  // entries (row * kColumns + column) among the random ones.
  static constexpr int kPlantedCount = static_cast<int>(kBombCode.size());
  static constexpr int kPlantedEntries[kPlantedCount] = {37, 70, 133, 165, 198, 260, 292, 323};
  // Seconds a light blinks.
  static constexpr float kLightSeconds = 2;

  CComputer(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  // Switched off while the scene shows its cover "OFF"; a scene without one
  // is always on.
  bool IsOff() const;
  int EnteredCount() const { return count_; }
  int Entered(int place) const { return entered_[place]; }
  float DeniedTimer() const { return deniedTimer_; }
  float AcceptedTimer() const { return acceptedTimer_; }
  int TableDigit(int entry) const { return table_[entry]; }
  // How many entries of the table are shown.
  int RevealedEntries() const;

 private:
  void Refuse();

  Engine::KelObject* digits_[10];
  Engine::KelObject* frames_[3];
  Engine::KelObject* keys_[12];  // "0" to "9", then "R" (clear) and "E" (enter)
  Engine::KelObject* cursor_;
  Engine::KelObject* targetPattern_;
  Engine::KelObject* acceptedLight_;
  Engine::KelObject* deniedLight_;
  Engine::KelObject* badge_;
  Engine::KelObject* noPanel_;
  // The cover "OFF", looked up once since a board keeps its objects; null
  // on a board without one.
  const Engine::KelObject* off_;
  int entered_[kCodeLength] = {0, 0, 0, 0};
  int count_ = 0;
  float deniedTimer_ = 0;
  float acceptedTimer_ = 0;
  float elapsed_ = 0;
  int table_[kEntries];
  float revealCounter_ = 0;
};
