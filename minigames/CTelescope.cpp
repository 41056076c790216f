#include "minigames/CTelescope.h"

#include <algorithm>
#include <utility>

#include "framework/Image.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

using Engine::KelObject;

namespace {

// The buttons by direction: the released picture's name, the pressed one's.
const char* const kReleased[4] = {"UU", "DU", "RU", "LU"};
const char* const kPressed[4] = {"UP", "DP", "RP", "LP"};

}  // namespace

CTelescope::CTelescope(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  wall = Bind("WALL");
  if (scene)
    for (const char* pressed : kPressed) scene->HideObjects(pressed, false);
}

void CTelescope::MouseDown(int x, int y, int) {
  if (direction != -1) return;
  KelObject* clicked = ObjectAt(x, y, 0, 0);
  for (int d = 0; d < 4; ++d) {
    if (!NameIs(clicked, kReleased[d])) continue;
    // The released picture goes at once: a picture still fading out at full
    // alpha would not come back when shown, and a quick click would lose it.
    if (scene) {
      scene->HideObjects(kReleased[d], false);
      scene->ShowObjects(kPressed[d], true);
    }
    direction = d;
    Sound("telescope");
    return;
  }
}

void CTelescope::MouseUp(int, int, int) {
  direction = -1;
  if (!scene) return;
  for (int d = 0; d < 4; ++d) {
    scene->HideObjects(kPressed[d], false);
    scene->ShowObjects(kReleased[d], false);
  }
}

// The bounds come from the picture's own size: first the upper one (w / 2,
// h / 2), then the lower one (640 - w / 2, 480 - h / 2). A picture narrower
// or lower than the view, whose bounds cross, so stands with its right and
// bottom edges on the view's.
void CTelescope::KeepViewCovered() {
  Engine::Image* picture = wall->ownImage.get();
  const int w = picture ? picture->GetWidth() : 0, h = picture ? picture->GetHeight() : 0;
  if (w <= 0 || h <= 0) return;
  wall->x = std::max(static_cast<float>(kViewWidth - w / 2), std::min(wall->x, static_cast<float>(w / 2)));
  wall->y = std::max(static_cast<float>(kViewHeight - h / 2), std::min(wall->y, static_cast<float>(h / 2)));
}

void CTelescope::Update(float dt) {
  if (direction == -1) return;
  const float s = dt * kSpeed;
  switch (direction) {
    case 0:
      wall->y += s;
      break;
    case 1:
      wall->y -= s;
      break;
    case 2:
      wall->x -= s;
      break;
    default:
      wall->x += s;
      break;
  }
  KeepViewCovered();
  // Also without a picture of its own (no bounds) the spot is looked for.
  const float dx = wall->x - kSpotX, dy = wall->y - kSpotY;
  if (!IsSolved() && dx * dx + dy * dy < kSpotReachSquared) Solve();
}
