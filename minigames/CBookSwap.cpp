/*
 * Keeps the order of the books in their x alone and compares it with loadX to tell when the shelf
 * is right. The first click stores a book in selected; the second swaps the two, clears selected
 * and lets HighlightAndCheck reset the tints and judge the shelf in one pass.
 */
#include "minigames/CBookSwap.h"

#include <utility>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

CBookSwap::CBookSwap(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int n = 0; n < kBooks; ++n) books[n] = Bind(Engine::StrFormat("%d", n + 1));
  HighlightAndCheck(-1);
  // Books 1 and 5 trade places, then 2 and 4; book 3 is in the middle and stays at home.
  SwapBooks(books[0], books[4]);
  SwapBooks(books[1], books[3]);
}

bool CBookSwap::HighlightAndCheck(int k) {
  int home = 0;
  for (int n = 0; n < kBooks; ++n) {
    const int tint = n == k ? 255 : kDim;
    for (int& channel : books[n]->tint) channel = tint;
    if (Engine::TruncateToInt(books[n]->x) == Engine::TruncateToInt(books[n]->loadX)) ++home;
  }
  return home == kBooks;
}

void CBookSwap::SwapBooks(KelObject* a, KelObject* b) { std::swap(a->x, b->x); }

int CBookSwap::BookNumber(const KelObject* object) const {
  for (int n = 0; n < kBooks; ++n)
    if (object && object == books[n]) return n + 1;
  return 0;
}

void CBookSwap::MouseDown(int x, int y, int) {
  if (IsSolved()) return;
  KelObject* o = ObjectAt(x, y, 0, 0);
  const int number = BookNumber(o);
  if (number == 0) return;
  Sound("book");
  if (!selected) {
    selected = o;
    HighlightAndCheck(number - 1);
    return;
  }
  // A second click on the picked book swaps it with itself: nothing moves and the book is simply
  // put down.
  SwapBooks(selected, o);
  selected = nullptr;
  if (HighlightAndCheck(-1)) Solve();
}

bool CBookSwap::SkipAllowed() { return true; }

// Every book home, and none left lit.
bool CBookSwap::Skip() {
  for (KelObject* book : books) book->x = book->loadX;
  selected = nullptr;
  HighlightAndCheck(-1);
  return MiniGame::Skip();
}

std::string CBookSwap::GetHelpText() { return HelpText("CE_BOOK_SWAP_INSTRUCTIONS"); }
