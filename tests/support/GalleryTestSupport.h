// The puzzle gallery of the sample game, played in-process: a board's steps
// file (tests/e2e/gallery/<word>.steps, the same file the real program is
// played with under X) replayed through the title screen's input, as the
// Board hands on the mouse, with frames of 16 ms between the events; and
// the table of the gallery's boards, whose rows SampleGalleryTest.cpp lists
// wing by wing.
//
// A steps file holds one command a line, in the 1366-wide layout ('#' starts
// a comment):
//   click x y              the pointer rests there, a press and a release
//   drag x1 y1 x2 y2 n     a press at the first point, n moves, the release at the second
//   down x y / move x y / up x y
//   wait ms
//   until x y rrggbb       until that pixel shows the colour (each channel within 30)
//   skip                   the help button
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/SampleGameSupport.h"

namespace EngineTest {

struct GalleryStep {
  enum Kind { kClick, kDrag, kDown, kMove, kUp, kWait, kUntil, kSkip } kind;
  int values[5] = {0, 0, 0, 0, 0};
  uint32_t colour = 0;  // 0xRRGGBB, for until
  int line = 0;
};

// The steps of a file; an unreadable file or a bad line fails with its number.
::testing::AssertionResult ReadGallerySteps(const std::string& path, std::vector<GalleryStep>& steps);
// tests/e2e/gallery/<word>.steps, the word in lower case.
std::string GalleryStepsFile(const std::string& word);

// One board of the gallery's table.
struct GalleryBoardRow {
  const char* word;  // as PUZZLE writes it; the screen is GALLERY_<WORD>
  int kind;
  // The board's fixed coordinates reach past the 1024-wide screen, whose
  // scene is drawn 171 pixels to the left.
  bool cutInNarrowLayout = false;
  // How often SOLVED runs while the steps are played: 0 for a board that
  // reports nothing (its flag comes from the screen's own script), more for
  // a board that repeats it by its rules.
  int solvedRuns = 1;
};
void PrintTo(const GalleryBoardRow& row, std::ostream* out);
std::string GalleryRowName(const ::testing::TestParamInfo<GalleryBoardRow>& info);

// A game of the sample played as the program plays it, for the gallery.
class GalleryPlayTest : public SampleGameTest {
 protected:
  // A new game on the title screen's Player, the intro stopped, with the
  // SOLVED action of the screen's INIT item counting its runs.
  void StartGame(const std::string& countedScreen);
  // Goes to the screen and waits until its fade is over and it takes input.
  void EnterScreen(const std::string& screen);
  // How often the counted SOLVED ran (up to three).
  int SolvedRuns() const;
  bool HasFlag(const std::string& flag) const;

  // One frame of the game in progress as the program makes it: a cleared
  // screen, the update by 16 ms and the drawing.
  void ProgramFrame();
  void Frames(int milliseconds);
  // The steps played one by one; a failed until stops with its line.
  ::testing::AssertionResult Replay(const std::vector<GalleryStep>& steps);

 private:
  void Move(int x, int y);
  void Down(int x, int y);
  void Up(int x, int y);
};

// The table of boards: a row per board.
class SampleGalleryTest : public GalleryPlayTest, public ::testing::WithParamInterface<GalleryBoardRow> {
 protected:
  void StartGame() { GalleryPlayTest::StartGame(Screen()); }
  std::string Screen() const;
  ScreenRecord* BoardRecord() { return Record(Screen()); }
};

}  // namespace EngineTest
