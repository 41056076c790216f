/*
 * Links three levers and draws them with one shared pair of pictures. MoveLever steps a single
 * lever, and AfterStep offers the same direction to the others. Draw also does the hit test that
 * sets activeLever, because the shared picture stands at a lever's place only during that lever's
 * turn in the loop. Levers, lamps and the rows of kLevers share one index, so their order must
 * agree.
 */
#include "minigames/CLeverBox.h"

#include "framework/FileLayer.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {

constexpr int kMiddle = 1;

// The gate strings name the steps allowed out of the nine positions, column by column from the
// top. From the middle position, fifth in each list, a step right is open to the first two levers
// but not to the third, which has only "DU".
const LeverGateBoard::LeverSpec kLevers[3] = {
    {135, 128, 1, 0, 2, 2, {"R", "R", "", "RDL", "RDLU", "RU", "L", "L", "L"}},
    {280, 128, 1, 0, 1, 1, {"", "R", "", "D", "RDLU", "U", "", "L", ""}},
    {428, 128, 1, 0, 2, 0, {"R", "", "", "RDL", "DU", "U", "L", "", ""}},
};

// The handle stands behind the lever, this far per unit of stretch.
constexpr int kHandleLag = 30;

}  // namespace

CLeverBox::CLeverBox(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : LeverGateBoard(kKind, board, std::move(host), 50) {
  handles[0] = BindHidden("HANDLER0");
  handles[1] = BindHidden("HANDLER90");
  handles[2] = BindHidden("HANDLER180");
  handles[3] = BindHidden("HANDLER270");
  lever = BindHidden("LEVER");
  leverActive = BindHidden("LEVER_ACTIVE");
  for (int n = 0; n < 3; ++n) {
    lamps[n] = Bind(Engine::StrFormat("Lamp_%d_Glow", n + 1));
    lamps[n]->Hide(false);
  }
  targetLever = Bind("TARGET_LEVER");
  for (const LeverSpec& spec : kLevers) levers.push_back(MakeLever(spec));
}

bool CLeverBox::MiddleFitted() const { return targetLever->hidden; }

bool CLeverBox::MoveLever(int a, int direction) {
  return a >= 0 && a < static_cast<int>(levers.size()) && StepTarget(levers[a], direction);
}

void CLeverBox::AfterStep(int moved, int direction) {
  // A refusal is ignored: a lever whose gate lacks the direction stays put, which is how the
  // levers get out of step.
  for (int n = 0; n < static_cast<int>(levers.size()); ++n)
    if (n != moved) MoveLever(n, direction);
}

void CLeverBox::LeverRests(int n, bool onGoal) {
  if (n < 0 || n >= 3) return;
  if (onGoal)
    lamps[n]->Show(true);
  else
    lamps[n]->Hide(true);
}

void CLeverBox::Draw(Engine::Graphics& g) {
  // A drag keeps its lever while the pointer is over none of them.
  if (!dragging) activeLever = -1;
  for (int n = 0; n < static_cast<int>(levers.size()); ++n) {
    if (n == kMiddle && !MiddleFitted()) continue;
    const Lever& gate = levers[n];
    KelObject* handle = nullptr;
    int dx = 0, dy = 0;
    if (gate.stretch > 0) {
      switch (gate.lastMove) {
        case kRight:
          handle = handles[1];
          dx = 1;
          break;
        case kLeft:
          handle = handles[3];
          dx = -1;
          break;
        case kDown:
          handle = handles[2];
          dy = 1;
          break;
        case kUp:
          handle = handles[0];
          dy = -1;
          break;
        default:
          break;
      }
    }
    lever->x = gate.originX + gate.currentX * kColumnStep + gate.stretch * dx * kPull;
    lever->y = gate.originY + gate.currentY * kRowStep + gate.stretch * dy * kPull;
    if (handle) {
      // At stretch 0.5 to the right the lever stands 35 pixels out, with the handle 15 pixels
      // behind it at a scale of 50.
      handle->x = lever->x - gate.stretch * dx * kHandleLag;
      handle->y = lever->y - gate.stretch * dy * kHandleLag;
      // Stretched along the pull only.
      handle->uniformScale = false;
      handle->scale = dx != 0 ? gate.stretch * 100 : 99;
      handle->verticalScale = dy != 0 ? gate.stretch * 100 : 99;
      handle->Draw(g, nullptr, nullptr);
    }
    const bool hovered = Covers(lever, BoardX(mouseX), BoardY(mouseY)) && MiddleFitted();
    leverActive->x = lever->x;
    leverActive->y = lever->y;
    (hovered ? leverActive : lever)->Draw(g, nullptr, nullptr);
    if (hovered) activeLever = n;
  }
}

bool CLeverBox::SkipAllowed() { return MiddleFitted(); }

std::string CLeverBox::GetHelpText() { return MiddleFitted() ? HelpText("LEVERBOX_INSTRUCTIONS") : std::string(); }
