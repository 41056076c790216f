/*
 * Moves a bullet and its shells over a grid and detects when the key pieces share a cell.
 * MouseMove changes only the cells in pieces; PlaceBullets turns cells into positions and starts
 * the glides. Update takes back refused moves and, once the pieces are at rest, sets nested and
 * counts down to Solve. The code relies on pieces[0] being the bullet.
 */
#include "minigames/CLockPuzzle.h"

#include <algorithm>

#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {

struct PieceSpec {
  const char* name;
  int column, row;
  int opening, size;
  bool key;
};

// The order matters: after the bullet, sizes must not decrease, because FindEntry returns the
// first larger piece and would pass over a small shell listed behind a big one.
const PieceSpec kLock1[] = {
    {"BULLET", 1, 1, -1, 0, true},
    {"SMALL_0", 2, 1, 270, 1, true},
    {"BIG_0", 0, 1, 0, 2, true},
};
const PieceSpec kLock2[] = {
    {"BULLET", 0, 0, -1, 0, true},
    {"SMALL_0", 0, 2, 0, 1, true},
    {"BIG_0", 1, 1, 0, 2, true},
    {"BIG_270", 2, 0, 270, 2, false},
};

// Pixels a drag must pass before the bullet moves.
constexpr int kDragThreshold = 30;
// A refused move is held this long in the cell it tried, in seconds.
constexpr float kBounce = 0.05f;

std::vector<PieceSpec> SpecsOf(int variant) {
  if (variant == 1) return std::vector<PieceSpec>(std::begin(kLock2), std::end(kLock2));
  return std::vector<PieceSpec>(std::begin(kLock1), std::end(kLock1));
}

}  // namespace

CLockPuzzle::CLockPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host, int lockVariant)
    : MiniGame(kKind, board, std::move(host)), variant(lockVariant == 1 ? 1 : 0) {
  // Bound before ResetBullets, which asks Active() and so reads bullet.
  bullet = Bind("BULLET");
  bulletHole = scene ? scene->FindObject("BULLET_HOLE") : nullptr;
  ResetBullets();
  PlaceBullets(true);
  okButton = Bind("OK");
}

bool CLockPuzzle::Active() const { return !bullet->IsDisabled(); }

bool CLockPuzzle::Gliding(const Piece& piece) const { return (piece.object->state & KelObject::kReturning) != 0; }

// Acts once, at the first call that finds the bullet enabled. Update and Draw both try it, so a
// board that starts disabled takes over its pieces when it is switched on.
void CLockPuzzle::HidePiecesOnceActive() {
  if (piecesHidden_ || !Active()) return;
  piecesHidden_ = true;
  for (const Piece& piece : pieces) {
    piece.object->Hide(false);
    piece.object->alpha = 255;
  }
}

void CLockPuzzle::ResetBullets() {
  pieces.clear();
  for (const PieceSpec& spec : SpecsOf(variant)) {
    Piece piece;
    piece.object = Bind(spec.name);
    piece.column = piece.previousColumn = spec.column;
    piece.row = piece.previousRow = spec.row;
    piece.opening = spec.opening;
    piece.size = spec.size;
    piece.key = spec.key;
    pieces.push_back(piece);
  }
  HidePiecesOnceActive();
}

// loadX and loadY are the place an object returns to, so setting them together with kReturning
// starts a glide. Gliding reads the same flag.
void CLockPuzzle::PlaceBullets(bool snap) {
  for (size_t n = 0; n < pieces.size(); ++n) {
    KelObject* object = pieces[n].object;
    object->loadX = static_cast<float>(CellX(pieces[n].column));
    object->loadY = static_cast<float>(CellY(pieces[n].row));
    if (snap) {
      object->x = object->loadX;
      object->y = object->loadY;
      object->state &= ~KelObject::kReturning;
    } else {
      object->state |= KelObject::kReturning;
      object->constantSpeedReturn = true;
    }
    if (n == 0 && bulletHole) {
      bulletHole->x = object->x;
      bulletHole->y = object->y;
      bulletHole->loadX = object->loadX;
      bulletHole->loadY = object->loadY;
    }
  }
}

// Passing the last result as after climbs the nest: with the three kLock1 pieces in one cell the
// answers are 0, 1, 2 and then -1.
int CLockPuzzle::FindEntry(int column, int row, int after) const {
  const int largerThan = after >= 0 && after < static_cast<int>(pieces.size()) ? pieces[after].size : -1;
  for (size_t n = 0; n < pieces.size(); ++n) {
    const Piece& piece = pieces[n];
    if (piece.column != column || piece.row != row) continue;
    if (after < 0 || piece.size > largerThan) return static_cast<int>(n);
  }
  return -1;
}

void CLockPuzzle::MouseDown(int x, int y, int) {
  if (!Active()) return;
  // Releasing the button does not let go of the bullet, so a second press drops it and does
  // nothing else.
  if (grabbed) {
    grabbed = false;
    return;
  }
  if (nested || IsSolved()) return;
  if (okHovered) {
    Sound("BUTTON");
    okPressed = true;
  }
  pressX = x;
  pressY = y;
  if (!Gliding(pieces[0]) && Covers(bullet, BoardX(x), BoardY(y))) grabbed = true;
}

void CLockPuzzle::MouseMove(int x, int y) {
  if (!Active()) return;
  if (!grabbed) {
    okHovered = Covers(okButton, BoardX(x), BoardY(y));
    return;
  }
  if (nested || IsSolved() || Gliding(pieces[0])) return;
  const int dx = x - pressX, dy = y - pressY;
  const int c = pieces[0].column, r = pieces[0].row;
  int targetColumn = c, targetRow = r, entry = 0, exit = 0;
  // Sideways wins when both distances pass the threshold: dx 40 with dy 60 moves right. entry is
  // the side of the target cell the nest comes in by, exit the side of its own cell it leaves by.
  if (dx > kDragThreshold) {
    targetColumn = std::min(c + 1, 2);
    entry = 270;
    exit = 90;
  } else if (dx < -kDragThreshold) {
    targetColumn = std::max(c - 1, 0);
    entry = 90;
    exit = 270;
  } else if (dy < -kDragThreshold) {
    targetRow = std::max(r - 1, 0);
    entry = 180;
    exit = 0;
  } else if (dy > kDragThreshold) {
    targetRow = std::min(r + 1, 2);
    entry = 0;
    exit = 180;
  }
  // At the edge of the grid the clamped target is the present cell; the bullet stays grabbed and
  // can be pulled another way.
  if (targetColumn == c && targetRow == r) return;
  Sound("SAFE_BUTTON");

  // The nest in the bullet's cell, from the inside out.
  std::vector<int> nest;
  for (int n = FindEntry(c, r); n >= 0; n = FindEntry(c, r, n)) nest.push_back(n);
  const int largest = nest.empty() ? 0 : pieces[nest.back()].size;
  const int blocker = FindEntry(targetColumn, targetRow);
  // A shell with opening 0 lets in only a downward drag, whose entry is 0. A refused nest still
  // gets the target cell below, and Update sends it back when bounceTimer runs out.
  if (blocker >= 0 && (pieces[blocker].opening != entry || pieces[blocker].size <= largest)) bounceTimer = kBounce;
  for (size_t k = 0; k < nest.size(); ++k) {
    Piece& piece = pieces[nest[k]];
    // The outermost shell stays when the bullet leaves through its opening.
    if (piece.opening == exit && k + 1 == nest.size()) continue;
    piece.previousColumn = piece.column;
    piece.previousRow = piece.row;
    piece.column = targetColumn;
    piece.row = targetRow;
  }
  PlaceBullets(false);
  // One cell per grab: the next step needs a new press on the bullet.
  grabbed = false;
}

void CLockPuzzle::MouseUp(int, int, int) {
  if (!Active()) return;
  if (okPressed && okHovered && !nested && !IsSolved()) {
    // Drops a pending return, which belongs to the pieces about to be replaced.
    bounceTimer = 0;
    ResetBullets();
    PlaceBullets(true);
  }
  okHovered = okPressed = false;
}

void CLockPuzzle::Update(float dt) {
  if (!Active()) return;
  HidePiecesOnceActive();
  const float s = dt * 0.01f;
  if (bounceTimer > 0) {
    bounceTimer -= s;
    if (bounceTimer <= 0) {
      bounceTimer = 0;
      for (Piece& piece : pieces) {
        piece.column = piece.previousColumn;
        piece.row = piece.previousRow;
      }
      PlaceBullets(false);
    }
  }
  if (!nested) {
    bool together = !pieces.empty();
    const Piece* firstKey = nullptr;
    for (Piece& piece : pieces) {
      if (Gliding(piece)) {
        together = false;
        continue;
      }
      // Refreshed only at rest, so during the glide of a refused move these still hold the cell to
      // go back to.
      piece.previousColumn = piece.column;
      piece.previousRow = piece.row;
      if (!piece.key) continue;
      if (!firstKey)
        firstKey = &piece;
      else if (piece.column != firstKey->column || piece.row != firstKey->row)
        together = false;
    }
    // A refused move still holds its nest in the cell it tried.
    nested = together && bounceTimer <= 0;
    if (!nested) return;
  }
  if (IsSolved()) return;
  solvedClock += s;
  if (solvedClock >= 1) Solve();
}

void CLockPuzzle::Draw(Engine::Graphics& g) {
  if (!Active()) return;
  HidePiecesOnceActive();
  for (const Piece& piece : pieces) piece.object->Draw(g, nullptr, nullptr);
}

bool CLockPuzzle::SkipAllowed() { return Active(); }

std::string CLockPuzzle::GetHelpText() { return Active() ? HelpText("LOCK_PUZZLE_INSTRUCTIONS") : std::string(); }
