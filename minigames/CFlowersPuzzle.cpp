#include "minigames/CFlowersPuzzle.h"

#include <algorithm>
#include <cmath>

#include "framework/Color.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "minigames/BoardText.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

constexpr float kDegrees = 3.14159265358979f / 180;
// How far the flowers stand from a dial's centre at full size.
constexpr float kFlowerRadius = 30;
// Where the pot stands from a dial's centre.
constexpr int kPotDx = -20, kPotDy = 20;
// The caption's place, and its shadow one pixel down and right.
constexpr int kCaptionX = 512, kCaptionY = 15;

int SortedDigits(int code) {
  int d[3] = {code / 100 % 10, code / 10 % 10, code % 10};
  std::sort(d, d + 3);
  return d[0] * 100 + d[1] * 10 + d[2];
}

}  // namespace

CFlowersPuzzle::CFlowersPuzzle(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int digit = 0; digit < 10; ++digit) flowers[digit] = BindHidden(Engine::StrFormat("FLOWER_%d", digit + 1));
  pot = BindHidden("POT");
  // The first round is dealt under the factory's fixed seed: it is the same
  // in every game.
  NewRound();
}

bool CFlowersPuzzle::CodesMatch(int a, int b) { return a == b || SortedDigits(a) == SortedDigits(b); }

int CFlowersPuzzle::DigitBase(int round) {
  switch (round) {
    case 1:
      return 5;
    case 2:
      return 6;
    case 3:
      return 8;
    default:
      return 4;
  }
}

void CFlowersPuzzle::NewRound() {
  ++round;
  timer = 0;
  closing = false;
  firstPick = secondPick = -1;
  dials.clear();
  const int base = DigitBase(round);
  for (int n = 0; n < kDials; ++n) {
    Dial dial;
    dial.twist = RandomBelow(40) - 20;
    // A few tries for a code unlike those dealt so far; the last one drawn
    // stays even when it matches.
    for (int attempt = 0; attempt < 3 * round; ++attempt) {
      const int units = RandomBelow(base);
      const int tens = RandomBelow(base);
      const int hundreds = RandomBelow(base);
      dial.code = units + 10 * tens + 100 * hundreds;
      if (std::none_of(dials.begin(), dials.end(), [&](const Dial& d) { return CodesMatch(d.code, dial.code); })) break;
    }
    dials.push_back(dial);
  }
  // Copies that make sure the round holds a pair: the last copy always
  // leaves two equal codes.
  for (int copies = 0; copies < 5 - round;) {
    const int a = RandomBelow(kDials);
    const int b = RandomBelow(kDials);
    if (a == b) continue;
    dials[a].code = dials[b].code;
    ++copies;
  }
}

int CFlowersPuzzle::DialAt(int boardX, int boardY) const {
  for (int index = 0; index < kDials; ++index) {
    if (index == firstPick) continue;
    const int dx = boardX - CellX(index), dy = boardY - CellY(index);
    if (dx * dx + dy * dy < kHitRadius * kHitRadius) return index;
  }
  return -1;
}

void CFlowersPuzzle::MouseDown(int x, int y, int) {
  if (closing || IsSolved()) return;
  const int index = DialAt(BoardX(x), BoardY(y));
  if (index < 0 || index >= static_cast<int>(dials.size())) return;
  Sound("FLOWER");
  if (firstPick >= 0 && CodesMatch(dials[firstPick].code, dials[index].code)) {
    secondPick = index;
    closing = true;
    timer = 1.0f;
    return;
  }
  firstPick = index;
  // A whole second: the new pick starts its blink bright, at full size.
  timer = std::floor(timer + 1);
}

void CFlowersPuzzle::Update(float dt) {
  const float seconds = dt * 0.01f;
  if (!closing) {
    timer += seconds;
    return;
  }
  timer -= seconds;
  if (timer > 0) return;
  if (round >= kLastRound) {
    // The last pair stays shrunk away; a timer below 0 would draw it growing
    // again, mirrored.
    timer = 0;
    Solve();
    return;
  }
  NewRound();
}

void CFlowersPuzzle::DrawDial(Engine::Graphics& g, int x, int y, int code, int twist, float size, int tint) {
  pot->x = static_cast<float>(x + kPotDx);
  pot->y = static_cast<float>(y + kPotDy);
  pot->Draw(g, nullptr, nullptr);
  const int digits[3] = {code / 100 % 10, code / 10 % 10, code % 10};
  for (int k = 0; k < 3; ++k) {
    KelObject* flower = flowers[digits[k]];
    const float a = static_cast<float>(k * (twist + 120)) * kDegrees;
    flower->x = static_cast<float>(x - Engine::TruncateToInt(std::sin(a) * -kFlowerRadius * size / 100));
    flower->y = static_cast<float>(y - Engine::TruncateToInt(std::cos(a) * -kFlowerRadius * size / 100));
    flower->scale = size;
    flower->tint[0] = flower->tint[1] = flower->tint[2] = tint;
    flower->angle = 0.01f;
    flower->Draw(g, nullptr, nullptr);
  }
}

void CFlowersPuzzle::Draw(Engine::Graphics& g) {
  const std::string caption = Engine::FormatDataText(Host().GetString("ROUND"), round);
  DrawBoardText(g, Engine::DefaultFont, Engine::Color(0, 0, 0, 150), caption, kCaptionX + 1, kCaptionY + 1);
  DrawBoardText(g, Engine::DefaultFont, Engine::Color(255, 255, 255, 255), caption, kCaptionX, kCaptionY);

  for (int index = 0; index < static_cast<int>(dials.size()); ++index) {
    float size = 100;
    int tint = 255;
    if (closing) {
      if (index == firstPick || index == secondPick) size = timer * 100;
    } else if (index == firstPick) {
      tint = Engine::TruncateToInt(timer * 2) % 2 != 0 ? 255 : 155;
    } else {
      // A new round's dials grow in during its first second.
      size = std::min(timer * 100, 100.0f);
    }
    DrawDial(g, CellX(index), CellY(index), dials[index].code, dials[index].twist, size, tint);
  }
}

bool CFlowersPuzzle::SkipAllowed() { return true; }

std::string CFlowersPuzzle::GetHelpText() { return HelpText("FLOWERS_PUZZLE_INSTRUCTIONS"); }
