// A board for a mini-game of pieces (ropes, buttons, keys, bars, plates,
// wheels, dials, rings) built in memory: a scene with an atlas that the test
// paints, objects cut from it, a host that records what the mini-game asks
// and hands out real pictures for its hint notes, and the game made with
// the factory's fixed seed when the test wants the start the story gets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

namespace EngineTest {

// A RecordingHost whose pictures are real: each path it knows loads as a
// picture of one colour, of the size given.
class NoteHost : public RecordingHost {
 public:
  explicit NoteHost(SDL_Renderer* renderer) : renderer_(renderer) {}
  std::unique_ptr<Engine::Image> LoadPicture(const std::string& path) override {
    loads.push_back(path);
    if (!pictures.count(path)) return nullptr;
    std::unique_ptr<Engine::Image> picture(PictureImage(
        renderer_, noteWidth, noteHeight, std::vector<uint32_t>(size_t(noteWidth) * noteHeight, noteColour)));
    picture->path = path;
    return picture;
  }
  int noteWidth = 40, noteHeight = 20;
  uint32_t noteColour = 0xFFFF0000u;

 private:
  SDL_Renderer* renderer_;
};

template <class Game>
class PieceBoardTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    board = MakeScene("board");
    pendingHost_ = std::make_unique<NoteHost>(renderer);
    host = pendingHost_.get();
  }
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  // The atlas: opaque white where no pixels are given.
  void SetAtlas(int w, int h, std::vector<uint32_t> pixels = {}) {
    if (pixels.empty()) pixels.assign(size_t(w) * h, 0xFFFFFFFFu);
    board->atlas.reset(PictureImage(renderer, w, h, pixels));
  }
  Engine::KelObject& Add(const std::string& name, float x, float y, const Engine::FrameRect& frame) {
    return AddObject(*board, Engine::ToLower(name), x, y, frame);
  }

  // The game, once; with `seeded`, made as PUZZLE makes it.
  Game& Make(bool seeded = false) {
    if (seeded)
      game = MakeSeeded<Game>(board.get(), std::move(pendingHost_));
    else
      game = std::make_unique<Game>(board.get(), std::move(pendingHost_));
    return *game;
  }

  // Screen points.
  void Click(int x, int y) {
    game->MouseMove(x, y);
    game->MouseDown(x, y, 1);
    game->MouseUp(x, y, 1);
  }
  void Drag(int x1, int y1, int x2, int y2, int steps) {
    game->MouseMove(x1, y1);
    game->MouseDown(x1, y1, 1);
    for (int i = 1; i <= steps; ++i) {
      game->MouseMove(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
      Tick();
    }
    game->MouseUp(x2, y2, 1);
  }
  // One frame of the board and the game: the scene's fades, then the game.
  void Tick(float dt = 1.6f) {
    board->Update(dt);
    game->Update(dt);
  }
  // Frames of dt for about that many seconds.
  void Run(float seconds, float dt = 1.6f) {
    const int frames = static_cast<int>(seconds * 100 / dt + 0.5f);
    for (int frame = 0; frame < frames; ++frame) Tick(dt);
  }
  // One drawing pass as the screen manager makes it.
  void Frame() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    game->UpdateEffect(*g);
    board->Draw(g.get(), 0);
    game->Draw(*g);
    game->DrawOverlay(*g);
    g->EndFrame();
  }

  std::unique_ptr<Engine::KelFile> board;
  NoteHost* host = nullptr;
  std::unique_ptr<Game> game;

 private:
  std::unique_ptr<NoteHost> pendingHost_;
};

}  // namespace EngineTest
