// The key pad of a bomb with a running countdown (PUZZLE word "bomb"). The
// player types eight digits; once the story has revealed the code (the flag
// "BOMB_PASS"), the right ones disarm the bomb, which answers with a
// blinking message and a timer racing down with beeps. The scene draws none
// of the board's objects: a key shows only while pressed, and the puzzle
// draws the entered code, the countdown and the messages itself. It cannot
// be skipped and has no instructions.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CBomb : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1001;
  static constexpr int kPlaces = 8;
  // Seconds on the clock at the start and after it ran out.
  static constexpr float kFullCountdown = 3600;

  CBomb(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  void Update(float dt) override;
  void Draw(Engine::Graphics& g) override;
  void MouseDown(int x, int y, int button) override;
  void MouseUp(int x, int y, int button) override;

  // "mm:ss" of the countdown, as the timer shows it.
  std::string CountdownText() const;
  static bool IsKey(const Engine::KelObject* object);

  bool disarmed = false;
  std::array<int, kPlaces> code;     // -1: an empty place; index 0 is the leftmost
  float countdown = kFullCountdown;  // seconds
  float clock = 0;                   // seconds since disarming

  Engine::KelObject* codeAnchor;
  Engine::KelObject* smallDigits[10];
  Engine::KelObject* smallUnder;
  Engine::KelObject* timerAnchor;
  Engine::KelObject* digits[10];
  Engine::KelObject* divider;
  Engine::KelObject* wellDone;
  Engine::KelObject* laughter;
  Engine::KelObject* newspaper;

 private:
  void ClearCode() { code.fill(-1); }
  // Every object of the board is drawn by the puzzle while the scene leaves
  // it out: the flag that keeps it from the scene is lifted for the drawing
  // (DrawEvenIfInvisible), here at that point of the board.
  static void DrawPieceAt(Engine::Graphics& g, Engine::KelObject* object, float x, float y);
};
