#include "minigames/CSwapWires.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/Color.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {

// The radar's zoom for each frequency step: 32 shows 100 %, 64 75 %, 8 85 %
// and 16 65 %; the last entry is never reached.
constexpr int kZoom[5] = {85, 65, 100, 75, 95};
// Where the two read-outs are centred, in the board.
constexpr int kFrequencyX = 114, kAngleX = 533, kReadoutY = 58;
// The close-up the held piece is drawn in.
constexpr int kBoardWidth = 640, kBoardHeight = 480;
// A handle turns by a tenth of a turn for each step.
constexpr float kHandleStep = 36;
constexpr int kSparksPerPiece = 20;
// The read-outs are a faint black: 126 of 255 on an opaque scene.
constexpr int kReadoutAlpha = 126;

}  // namespace

CSwapWires::CSwapWires(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int n = 0; n < kPieces; ++n) pieces[n] = Bind(Engine::StrFormat("P%d", n + 1));
  handleRight = Bind("HANDLE_RIGHT");
  handleLeft = Bind("HANDLE_LEFT");
  map = Bind("MAP");
  mapEmpty = Bind("MAP_EMPTY");
  glow = BindHidden("EFFECT_GLOW");
  for (int n = 0; n < 20; ++n) {
    Engine::KelObject* a = pieces[RandomBelow(kPieces)];
    Engine::KelObject* b = pieces[RandomBelow(kPieces)];
    if (a->IsDisabled() || b->IsDisabled()) continue;
    std::swap(a->x, b->x);
    std::swap(a->y, b->y);
  }
}

bool CSwapWires::InPlace(const Engine::KelObject* piece) {
  return Engine::TruncateToInt(piece->x) == Engine::TruncateToInt(piece->loadX) &&
         Engine::TruncateToInt(piece->y) == Engine::TruncateToInt(piece->loadY);
}

int CSwapWires::PieceNumber(const Engine::KelObject* object) const {
  if (!object) return 0;
  for (int n = 0; n < kPieces; ++n)
    if (pieces[n] == object) return n + 1;
  return 0;
}

void CSwapWires::Update(float dt) { sparks.Update(dt); }

void CSwapWires::UpdateEffect(Engine::Graphics&) {
  if (!IsFlagSet("RADAR_FIXED")) return;
  Engine::KelObject* shown = RadarShowsMap() ? map : mapEmpty;
  Engine::KelObject* other = shown == map ? mapEmpty : map;
  other->Hide(false);
  shown->Show(false);
  shown->angle = static_cast<float>(angleSetting - 110);
  shown->scale = static_cast<float>(kZoom[std::clamp(zoomIndex, 0, 4)]);
}

void CSwapWires::DrawNumber(Engine::Graphics& g, int value, float x, float y) {
  // Width -1 and centring put the text's middle on x.
  g.DrawCodedText(Engine::StrFormat("%d", value), Engine::TruncateToInt(x), Engine::TruncateToInt(y), -1, 0, true, 0,
                  -1, -1);
}

void CSwapWires::Draw(Engine::Graphics& g) {
  const float ox = scene ? scene->offsetX : 0, oy = scene ? scene->offsetY : 0;
  const int sceneAlpha = scene ? std::clamp(scene->alpha, 0, 255) : 255;
  Engine::ImageFont* previousFont = g.GetFont();
  g.SetFont(Engine::MediumFont);
  // Scaled with the scene's alpha, so that the read-outs fade with it.
  g.SetColor(Engine::Color(0, 0, 0, sceneAlpha * kReadoutAlpha / 255));
  DrawNumber(g, frequency, ox + kFrequencyX, oy + kReadoutY);
  DrawNumber(g, angleSetting, ox + kAngleX, oy + kReadoutY);
  g.SetFont(previousFont);

  if (held) {
    ClipToBoard(g, kBoardWidth, kBoardHeight);
    const float x = held->x, y = held->y;
    held->x = pointerX - ox - kHeldShift;
    held->y = pointerY - oy - kHeldShift;
    held->Draw(g, nullptr, nullptr);
    held->x = std::trunc(x);
    held->y = std::trunc(y);
    ClipToScreen(g);
  }
  sparks.Draw(g);
  glow->Draw(g, nullptr, nullptr);
}

// The note stays once both stages are solved.
void CSwapWires::DrawOverlay(Engine::Graphics& g) {
  if (RadarUnlocked()) DrawHintPicture(g, "freq_hint");
}

void CSwapWires::MouseMove(int x, int y) {
  pointerX = x;
  pointerY = y;
}

void CSwapWires::MouseDown(int x, int y, int) {
  // A held piece is drawn up and left of the pointer: what lies under it counts.
  Engine::KelObject* hit = held ? ObjectAt(x - kHeldShift, y - kHeldShift, 0, 0) : ObjectAt(x, y, 0, 0);
  if (RadarUnlocked() && !radarTuned) Radar(hit);
  if (!radarTuned && RadarShowsMap()) {
    radarTuned = true;
    RunAction("SOLVED2");
  }
  if (WiresUnlocked() && !IsSolved()) Wires(hit);
}

// A piece is picked up on the press and dropped on the release.
void CSwapWires::MouseUp(int x, int y, int button) {
  if (held) MouseDown(x, y, button);
}

void CSwapWires::Radar(Engine::KelObject* hit) {
  if (hit == handleRight && !handleRight->invisible) {
    angleSetting += 10;
    if (angleSetting > 200) angleSetting = 10;
    handleRight->angle -= kHandleStep;
    Sound("radar_button");
  }
  if (!radarTuned && hit == handleLeft) {
    ++zoomIndex;
    frequency *= 2;
    if (frequency == 128) {
      frequency = 8;
      zoomIndex = 0;
    }
    handleLeft->angle -= kHandleStep;
    Sound("radar_button");
  }
}

void CSwapWires::LetGo() {
  if (held) held->hidden = false;
  held = nullptr;
}

void CSwapWires::Wires(Engine::KelObject* hit) {
  // Let go over anything that is not a piece, as over nothing: a piece kept
  // on the pointer after its release would follow no drag.
  if (PieceNumber(hit) == 0) {
    LetGo();
    return;
  }
  if (!held) {
    // Drawn by the board at the pointer; its alpha stays for that.
    held = hit;
    held->hidden = true;
    return;
  }
  Engine::KelObject* from = held;
  LetGo();
  if (!from->IsDisabled() && !hit->IsDisabled()) {
    std::swap(from->x, hit->x);
    std::swap(from->y, hit->y);
  }
  Sound("SPARK");
  SparkAround(hit);
  SparkAround(from);
  bool all = true;
  for (Engine::KelObject* piece : pieces) {
    if (InPlace(piece))
      piece->state |= Engine::KelObject::kDisabled;
    else
      all = false;
  }
  if (all) Solve();
}

void CSwapWires::SparkAround(const Engine::KelObject* piece) {
  const float ox = scene ? scene->offsetX : 0, oy = scene ? scene->offsetY : 0;
  const bool placed = InPlace(piece);
  for (int n = 0; n < kSparksPerPiece; ++n) {
    float a, b, length;
    if (!ElectricSparks::RandomDirection(a, b, length)) continue;
    const float ux = a / length, uy = b / length;
    Engine::SparkleParticle spark;
    spark.red = placed ? 100 : 255;
    spark.green = placed ? 255 : 100;
    spark.blue = 100;
    spark.x = piece->x + 20 * ux + ox;
    spark.y = piece->y + 20 * uy + oy;
    spark.velocityX = 15 * ux;
    spark.velocityY = 15 * uy;
    sparks.emitter.AddParticle(spark);
  }
}

bool CSwapWires::SkipAllowed() { return WiresUnlocked(); }

bool CSwapWires::Skip() {
  LetGo();
  for (Engine::KelObject* piece : pieces) {
    piece->x = piece->loadX;
    piece->y = piece->loadY;
  }
  return MiniGame::Skip();
}

std::string CSwapWires::GetHelpText() { return WiresUnlocked() ? HelpText("SWAP_WIRES_INSTRUCTIONS") : std::string(); }
