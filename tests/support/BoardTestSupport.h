// Boards built in memory for the mini-game tests where only the shape of a
// piece matters: every frame is cut from one opaque white atlas, so a piece
// is hit wherever its rectangle lies (turned with its angle), and a board
// fixture that makes the mini-game on a recording host; and boards whose
// walls are a mask in the scene's atlas.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/MiniGameTestSupport.h"

namespace EngineTest {

constexpr int kOpaqueAtlasSize = 512;

template <class Game>
class OpaqueBoardTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    board = MakeScene("board");
    const std::vector<uint32_t> white(size_t(kOpaqueAtlasSize) * kOpaqueAtlasSize, 0xFFFFFFFFu);
    board->atlas.reset(PictureImage(renderer, kOpaqueAtlasSize, kOpaqueAtlasSize, white));
  }
  void TearDown() override {
    game.reset();
    board.reset();
    DrawingTest::TearDown();
  }

  // A piece of w by h centred on (x, y) of the board.
  Engine::KelObject& Add(const std::string& name, float x, float y, int w, int h) {
    return AddObject(*board, Engine::ToLower(name), x, y,
                     Engine::FrameRect{0, 0, static_cast<int16_t>(w), static_cast<int16_t>(h)});
  }
  Engine::KelObject* Object(const std::string& name) { return board->FindObject(name); }

  // The mini-game on the board as it stands, with a fresh host.
  void Make() {
    game.reset();
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    host->strings = strings;
    host->flags = flags;
    game = std::make_unique<Game>(board.get(), std::move(recording));
  }

  // Screen points: the board's point plus the scene's offset.
  int ScreenX(float x) const { return static_cast<int>(x + board->offsetX); }
  int ScreenY(float y) const { return static_cast<int>(y + board->offsetY); }
  void Click(float x, float y) {
    game->MouseMove(ScreenX(x), ScreenY(y));
    game->MouseDown(ScreenX(x), ScreenY(y), 1);
    game->MouseUp(ScreenX(x), ScreenY(y), 1);
  }
  // A press, moves in steps of at most `step` pixels, and the release.
  void Drag(float x1, float y1, float x2, float y2, int step = 5) {
    game->MouseMove(ScreenX(x1), ScreenY(y1));
    game->MouseDown(ScreenX(x1), ScreenY(y1), 1);
    const float distance = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    const int moves = std::max(1, static_cast<int>(distance) / step);
    for (int i = 1; i <= moves; ++i)
      game->MouseMove(ScreenX(x1 + (x2 - x1) * i / moves), ScreenY(y1 + (y2 - y1) * i / moves));
    game->MouseUp(ScreenX(x2), ScreenY(y2), 1);
  }
  void Updates(int count, float dt = 1.6f) {
    for (int i = 0; i < count; ++i) game->Update(dt);
  }

  std::unique_ptr<Engine::KelFile> board;
  RecordingHost* host = nullptr;
  std::unique_ptr<Game> game;
  // What the next host answers.
  std::map<std::string, std::string> strings;
  std::set<std::string> flags;
};

// A board whose walls (or slots) are a mask in the scene's atlas, at a scene
// offset: the mask covers the board from (0, 0) to (480, 480) as the scene's
// object "path", and the pieces' pictures lie to its right in the atlas.
namespace MaskBoard {

constexpr float kOffsetX = -171, kOffsetY = 12;
constexpr int kMaskSize = 480, kAtlasWidth = kMaskSize + 64;
const Engine::FrameRect kMaskFrame{0, 0, kMaskSize, kMaskSize};

// The atlas of the mask's pixel at each board point and of the pieces
// (each a block of one colour), the offset and the "path" object.
inline Engine::KelObject& Lay(SDL_Renderer* renderer, Engine::KelFile& board,
                              const std::function<uint32_t(int, int)>& mask,
                              std::initializer_list<Engine::FrameRect> pieces) {
  std::vector<uint32_t> atlas(size_t(kAtlasWidth) * kMaskSize, 0);
  for (int y = 0; y < kMaskSize; ++y)
    for (int x = 0; x < kMaskSize; ++x) atlas[size_t(y) * kAtlasWidth + x] = mask(x, y);
  for (const Engine::FrameRect& piece : pieces)
    for (int y = piece.y1; y < piece.y2; ++y)
      for (int x = piece.x1; x < piece.x2; ++x) atlas[size_t(y) * kAtlasWidth + x] = 0xFFC0A040u;
  board.offsetX = kOffsetX;
  board.offsetY = kOffsetY;
  board.atlas.reset(PictureImage(renderer, kAtlasWidth, kMaskSize, atlas));
  return AddObject(board, "path", kMaskSize / 2, kMaskSize / 2, kMaskFrame);
}

}  // namespace MaskBoard

}  // namespace EngineTest
