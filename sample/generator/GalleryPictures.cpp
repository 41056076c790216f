// The puzzle gallery's hall and the board it shows itself: a box-pushing
// level of our own, smaller than the store room's, two crates on a grid of
// seven by four cells.
#include "sample/generator/Gallery.h"
#include "sample/generator/Generator.h"
#include "sample/generator/SokobanPieces.h"
#include "sample/generator/Tones.h"

namespace SampleGen {
namespace {

// The figure starts on cell 26, row 3 column 5. Solved in eight moves: left
// three times, up (crate 1 onto its place), right, up, right, down (crate 2).
const SokobanLevel kGalleryLevel = {
    {"S.....T", ".......", "..1.2..", "C......"},
    {".......", "..1....", ".......", "....2.."},
};

Picture GallerySokobanBackground() {
  Picture p = GalleryBoardBackground();
  DrawSokobanFloor(p, kGalleryLevel);
  return p;
}

}  // namespace

SAMPLE_BOARD(GallerySokoban, "gallery_sokoban") {
  BoardSheet sheet;
  sheet.background = GallerySokobanBackground();
  sheet.pieces = SokobanSheetPieces(kGalleryLevel, 250, 560, 1000, 580, 1080, 560);
  sheet.pieces.push_back(GallerySolvedLamp());
  // The level is read pixel by pixel from the markers.
  sheet.quality = 100;
  return sheet;
}

SAMPLE_BOARD(GalleryHall, "puzzle_gallery") { return GalleryHallSheet({"sokoban", GallerySokobanBackground}); }

// The box-pushing puzzle's sounds, the gallery's chime for a solved board,
// and the sounds that boards of more than one wing play: each sound file is
// written by one generator only.
SAMPLE_GENERATOR(GallerySounds) {
  return WriteTones(gameFolder, {
                                    {"SLIDE", {-17, -19}, 0.06, 0.3},
                                    {"WW", {-5}, 0.0, 0.15},
                                    {"FOUND", {3, 7, 10}, 0.07, 0.6},
                                    {"BUTTON", {12}, 0.0, 0.12},
                                    {"gallery_solved", {0, 4, 7, 12}, 0.1, 1.0},
                                    {"wood_slide", {-20, -18}, 0.05, 0.25},
                                    {"computer_beep", {14}, 0.0, 0.1},
                                    {"computer_wrong", {-7, -12}, 0.12, 0.4},
                                    {"computer_ok", {7, 12, 19}, 0.08, 0.45},
                                    {"SPARK", {22, 15, 20}, 0.03, 0.2},
                                    {"wood_click", {-2}, 0.0, 0.12},
                                    {"VALVE", {-20, -16, -13}, 0.06, 0.4},
                                    {"SAFE_BUTTON", {19}, 0.0, 0.1},
                                });
}

}  // namespace SampleGen
