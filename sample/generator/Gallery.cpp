/*
 * Builds the gallery's screens as BoardSheets. Wings are kept by letter in one map; each is
 * registered as a board whose sheet is put together from that map when its function is called, and
 * the hall gets a door for each wing stored by then. Wings must therefore be registered before
 * GalleryHallSheet runs. Tiles and doors navigate by names made from a board's word or a wing's
 * letter, so those names must agree with the registered scenes.
 */
#include "sample/generator/Gallery.h"

#include <cctype>
#include <map>

namespace SampleGen {

namespace {

std::map<char, GalleryWing>& Wings() {
  // Wings register during static initialization, whose order across source files is not fixed; a
  // local static exists from the first call on, whichever file comes first.
  static std::map<char, GalleryWing> wings;
  return wings;
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
  // hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string NavScript(const std::string& screen) { return ClickAction("NAV=" + Upper(screen)); }

// A screen of the gallery: its wall over a darker floor, a banner in its
// top band.
Picture GalleryRoom(uint32_t wall) {
  Picture p(1366, 768);
  FillGradient(p, 0, 0, 1366, 560, wall, Shade(wall, 0.7f));
  FillGradient(p, 0, 560, 1366, 208, Rgb(70, 60, 55), Rgb(40, 35, 30));
  // Painted after the gradient, so that the top band has the exact wall colour by which the
  // screens are told apart.
  p.FillRect(0, 0, 1366, 60, wall);
  p.FillRect(0, 60, 1366, 4, Shade(wall, 1.6f));
  return p;
}

// The hall: a niche for every wing's door, a pedestal for the one board the
// hall shows itself.
Picture HallBackground() {
  Picture p = GalleryRoom(kHallWallColour);
  // Each niche is 2 pixels wider than the door at either side and 4 taller above and below. All
  // nine are drawn, even where no wing is registered.
  for (char letter = 'A'; letter <= 'I'; ++letter)
    p.FillRect(GalleryDoorX(letter) - 52, kDoorY - 94, 104, 188, Shade(kHallWallColour, 0.5f));
  p.FillRect(kHallTileX - 100, kHallTileY + 60, 200, 16, Rgb(150, 130, 100));
  return p;
}

void DrawTick(Picture& p, int x, int y) {
  FillDisc(p, x + 20, y + 20, 19, Rgb(20, 40, 25));
  DrawLine(p, x + 9, y + 21, x + 17, y + 29, 6, kTickColour);
  // Runs through (24, 20) of the frame, which is the point (x + 84, y - 45) from the tile's centre
  // that the header promises.
  DrawLine(p, x + 17, y + 29, x + 31, y + 11, 6, kTickColour);
}

// A wing's door: a dark wooden door with the wing's number in brass dots
// (one for A, nine for I, in rows of three).
void DrawDoor(Picture& p, int x, int y, int number) {
  p.FillRect(x, y, 100, 180, Rgb(60, 40, 25));
  p.FillRect(x + 6, y + 6, 88, 168, Rgb(110, 75, 40));
  for (int n = 0; n < number; ++n) FillDisc(p, x + 30 + (n % 3) * 20, y + 40 + (n / 3) * 20, 6, Rgb(220, 190, 80));
  FillDisc(p, x + 82, y + 100, 5, Rgb(220, 190, 80));
}

BoardSheet WingSheet(const GalleryWing& wing) {
  BoardSheet sheet;
  sheet.background = GalleryRoom(kWingWallColour);
  // A board's place in the list alone decides its grid position, so reordering the list moves the
  // tiles.
  for (size_t i = 0; i < wing.boards.size(); ++i)
    for (SheetPiece& piece :
         GalleryTilePieces(wing.boards[i], GalleryTileX(static_cast<int>(i)), GalleryTileY(static_cast<int>(i))))
      sheet.pieces.push_back(std::move(piece));
  return sheet;
}

}  // namespace

Picture GalleryBoardBackground() {
  Picture p = GalleryRoom(kBoardWallColour);
  FillDisc(p, kSolvedLampX, kSolvedLampY, 26, Shade(kLampSocketColour, 0.6f));
  FillDisc(p, kSolvedLampX, kSolvedLampY, 22, kLampSocketColour);
  return p;
}

SheetPiece GallerySolvedLamp() {
  // Centred on the socket, the lit disc of radius 23 hides the socket's face of 22 and leaves its
  // outer rim of 26 showing.
  return MakePiece("_solved", kSolvedLampX, kSolvedLampY, 48, 48, [](Picture& p, int x, int y, int) {
    FillDisc(p, x + 24, y + 24, 23, Shade(kLampLitColour, 0.8f));
    FillDisc(p, x + 24, y + 24, 20, kLampLitColour);
  });
}

// Columns are centred at 323, 563, 803 and 1043, symmetric about the screen's middle; index 5
// lands at (563, 340). Four rows fit the screen's height, so a wing has room for 16 tiles.
int GalleryTileX(int index) { return 323 + (index % 4) * 240; }
int GalleryTileY(int index) { return 170 + (index / 4) * 170; }

std::vector<SheetPiece> GalleryTilePieces(const GalleryBoard& board, int x, int y) {
  const std::string word = Lower(board.word);
  // Copied because the drawing function may outlive `board`. The background itself is made when
  // the tile is drawn, not here.
  std::function<Picture()> background = board.background;
  return {
      MakePiece(
          "tile_" + word, x, y, kTileWidth, kTileHeight,
          [background](Picture& p, int left, int top, int) {
            p.FillRect(left, top, kTileWidth, kTileHeight, Rgb(200, 170, 90));
            DrawScaled(p, left + 6, top + 6, kTileWidth - 12, kTileHeight - 12, background());
          },
          NavScript("gallery_" + word)),
      MakePiece("tick_" + word, x + kTileWidth / 2 - 10, y - kTileHeight / 2 + 10, 40, 40,
                [](Picture& p, int left, int top, int) { DrawTick(p, left, top); }),
  };
}

int GalleryDoorX(char letter) { return 243 + (letter - 'A') * 110; }

bool RegisterGalleryWing(GalleryWing wing) {
  const char letter = wing.letter;
  // A second wing with the same letter replaces the first. The function below captures just the
  // letter and looks the wing up when called.
  Wings()[letter] = wing;
  return RegisterBoard(("gallery_wing_" + Lower(std::string(1, letter))).c_str(),
                       [letter] { return WingSheet(Wings().at(letter)); });
}

BoardSheet GalleryHallSheet(const GalleryBoard& hallBoard) {
  BoardSheet sheet;
  sheet.background = HallBackground();
  sheet.pieces = GalleryTilePieces(hallBoard, kHallTileX, kHallTileY);
  // The map yields the letters in order, so the doors are listed from left to right.
  for (const auto& entry : Wings()) {
    const char letter = entry.first;
    const std::string screen = "gallery_wing_" + Lower(std::string(1, letter));
    sheet.pieces.push_back(MakePiece(
        "door_" + Lower(std::string(1, letter)), GalleryDoorX(letter), kDoorY, 100, 180,
        [letter](Picture& p, int x, int y, int) { DrawDoor(p, x, y, letter - 'A' + 1); }, NavScript(screen)));
  }
  return sheet;
}

}  // namespace SampleGen
