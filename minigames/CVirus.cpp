#include "minigames/CVirus.h"

#include <algorithm>
#include <cmath>

#include "framework/Graphics.h"
#include "minigames/ElectricSparks.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace {

// The box the bodies bounce in, in the board.
constexpr float kLeft = 15, kRight = 620, kTop = 10, kBottom = 460;
// Where the caught viruses gather, and how large the last one grows.
constexpr float kMiddleX = 320, kMiddleY = 240;
constexpr float kFullSize = 480;
constexpr float kLargestBubble = 450;
// A dropped bubble smaller than this vanishes.
constexpr float kSmallestBubble = 25;
constexpr float kVirusSpeed = 100;
constexpr float kVirusSize = 50;
constexpr float kVirusFactor = 0.8f, kDroppedFactor = 0.9f;
// Seconds between the checks of a virus that may be stuck, the squared
// distance it must have moved since the last one, and how many checks in a
// row it may fail before it counts as caught.
constexpr float kStuckCheck = 0.5f;
constexpr float kStuckDistance = 625;
constexpr int kStuckChecks = 20;
constexpr float kCollisionPause = 2;
// Both random numbers of a virus's direction may be 0: it flies diagonally.
constexpr float kFallbackDirection = 0.70710678f;

bool IsPair(int a, int b, int first, int second) { return (a == first && b == second) || (a == second && b == first); }

}  // namespace

CVirus::CVirus(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  pictures[kVirus] = BindHidden("VIDEO_VIRUS_3");
  pictures[kDropped] = BindHidden("VIDEO_BACILA");
  pictures[kGrowing] = BindHidden("SELECTION");
  Reset();
}

bool CVirus::Reset() {
  bodies.clear();
  const int viruses = kBaseViruses + std::clamp(Difficulty(), 0, kMaxDifficulty);
  for (int n = 0; n < viruses; ++n) {
    Body virus;
    virus.x = static_cast<float>(RandomBelow(550) + 50);
    virus.y = static_cast<float>(RandomBelow(400) + 50);
    float a, b, length;
    if (ElectricSparks::RandomDirection(a, b, length)) {
      virus.vx = a / length * kVirusSpeed;
      virus.vy = b / length * kVirusSpeed;
    } else {
      virus.vx = virus.vy = kFallbackDirection * kVirusSpeed;
    }
    virus.size = kVirusSize;
    virus.radiusFactor = kVirusFactor;
    virus.kind = kVirus;
    bodies.push_back(virus);
  }
  return true;
}

int CVirus::VirusCount() const {
  return static_cast<int>(std::count_if(bodies.begin(), bodies.end(), [](const Body& b) { return b.kind == kVirus; }));
}

bool CVirus::Drop(size_t index) {
  Body& bubble = bodies[index];
  Sound("ANTIDOT_FINISH");
  bubble.radiusFactor = kDroppedFactor;
  bubble.kind = kDropped;
  if (bubble.size >= kSmallestBubble) return true;
  bodies.erase(bodies.begin() + static_cast<long>(index));
  return false;
}

// A body taken out before or at `index` moves the walk back by one, so that
// the walk goes on with the body that followed.
void CVirus::Contacts(int& index, int pass) {
  const size_t i = static_cast<size_t>(index);
  for (size_t j = 0; j < bodies.size(); ++j) {
    if (j == i) continue;
    Body& a = bodies[i];
    const Body& b = bodies[j];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    const float reach = (a.size * a.radiusFactor + b.size * b.radiusFactor) * 0.5f;
    if (!(reach > dist)) continue;
    // Two bodies on one centre have no direction between them: the other
    // one counts as straight below.
    const float nx = dist > 0 ? dx / dist : 0, ny = dist > 0 ? dy / dist : 1;
    if (IsPair(a.kind, b.kind, kVirus, kGrowing)) {
      const size_t burst = a.kind == kGrowing ? i : j;
      bodies.erase(bodies.begin() + static_cast<long>(burst));
      if (burst <= i) --index;
      return;
    }
    if (IsPair(a.kind, b.kind, kDropped, kGrowing)) {
      const size_t bubble = a.kind == kGrowing ? i : j;
      if (!Drop(bubble) && bubble <= i) --index;
      return;
    }
    // A dropped bubble passes over viruses; a virus bounces off it.
    if (a.kind == kDropped && b.kind == kVirus) continue;
    if (pass == 0) {
      const float e = a.kind == kDropped && b.kind == kDropped ? 1.5f : 2.0f;
      const float along = a.vx * nx + a.vy * ny;
      a.vx -= e * nx * along;
      a.vy -= e * ny * along;
      if (a.kind == kVirus && !a.caught && collisionPause <= 0) {
        Sound("COLLISION");
        collisionPause = kCollisionPause;
      }
    }
    a.x = b.x - reach * nx;
    a.y = b.y - reach * ny;
  }
}

void CVirus::Update(float dt) {
  if (finished) {
    Gather(dt);
    return;
  }
  const float s = dt * 0.01f;
  collisionPause -= s;
  int viruses = 0, caught = 0;
  for (int pass = 0; pass < 3; ++pass) {
    for (int index = 0; index < static_cast<int>(bodies.size()); ++index) {
      Body& b = bodies[static_cast<size_t>(index)];
      if (b.resting) continue;
      if (b.kind == kVirus) {
        ++viruses;
        if (b.caught) ++caught;
      }
      if (pass == 0 && b.kind == kDropped) b.vy += dt;
      const float half = b.size / 2;
      const bool keptInside = b.kind != kDropped;
      float dx = b.vx * s, dy = b.vy * s;
      if (b.x - half + dx < kLeft) {
        b.vx = std::fabs(b.vx);
        dx = 0;
        if (keptInside) b.x = half + kLeft;
      }
      if (b.x + half + dx > kRight) {
        b.vx = -std::fabs(b.vx);
        dx = 0;
        if (keptInside) b.x = kRight - half;
      }
      if (b.y - half + dy < kTop) {
        b.vy = std::fabs(b.vy);
        dy = 0;
        if (keptInside) b.y = half + kTop;
      }
      if (b.y + half + dy > kBottom) {
        b.vy = b.kind == kDropped ? 0 : -std::fabs(b.vy);
        dy = 0;
        if (keptInside) b.y = kBottom - half;
      }
      if (pass == 0) {
        const float beforeX = b.x, beforeY = b.y;
        if (b.kind == kGrowing) {
          b.x = static_cast<float>(BoardX(pointerX));
          b.y = static_cast<float>(BoardY(pointerY));
          b.size += dt * 2;
          if (b.size > kLargestBubble) {
            b.radiusFactor = kDroppedFactor;
            b.kind = kDropped;
            b.size = kLargestBubble;
          }
        }
        b.x += dx;
        b.y += dy;
        if (b.kind == kVirus && !b.caught) {
          b.timer -= s;
          if (b.timer <= 0) {
            b.timer = kStuckCheck;
            const float mx = b.x - b.checkX, my = b.y - b.checkY;
            if (mx * mx + my * my < kStuckDistance)
              ++b.stuckCount;
            else
              b.stuckCount = 0;
            if (b.stuckCount > kStuckChecks) {
              b.caught = true;
              b.vx *= 0.1f;
              b.vy *= 0.1f;
            }
            b.checkX = b.x;
            b.checkY = b.y;
          }
        }
        if (b.kind == kDropped) {
          if (std::fabs(b.x - beforeX) < 0.1f && std::fabs(b.y - beforeY) < 0.1f) {
            b.timer += s;
            if (b.timer > 1) b.resting = true;
          } else {
            b.timer = 0;
          }
        }
      }
      Contacts(index, pass);
    }
  }
  if (viruses == caught) Finish();
}

void CVirus::Finish() {
  Sound("virus");
  finished = true;
  bodies.erase(std::remove_if(bodies.begin(), bodies.end(), [](const Body& b) { return b.kind == kDropped; }),
               bodies.end());
}

void CVirus::Gather(float dt) {
  if (bodies.size() > 1) {
    bool gathered = true;
    for (Body& b : bodies) {
      b.x += (kMiddleX - b.x) * dt * 0.02f;
      b.y += (kMiddleY - b.y) * dt * 0.02f;
      if (Engine::TruncateToInt(std::fabs(kMiddleX - b.x)) > 2 || Engine::TruncateToInt(std::fabs(kMiddleY - b.y)) > 2)
        gathered = false;
    }
    if (!gathered) return;
    bodies.resize(1);
    // After the player's skip this reports nothing: the skip was the report.
    Solve();
    return;
  }
  if (bodies.empty()) return;
  bodies[0].size = std::fmin(bodies[0].size + dt * 2, kFullSize);
}

void CVirus::Draw(Engine::Graphics& g) {
  // Many bodies share a picture: each is a still frame of it, and only the
  // last one left plays the picture's video.
  const bool still = bodies.size() > 1;
  for (int round = 0; round < 2; ++round) {
    for (const Body& b : bodies) {
      if ((b.kind == kVirus) != (round == 1)) continue;
      Engine::KelObject* picture = pictures[b.kind];
      picture->x = b.x;
      picture->y = b.y;
      picture->scale = b.size * 100 / kFullSize;
      if (b.kind == kVirus) {
        const bool green = b.caught && !finished;
        picture->tint[0] = green ? 0 : 255;
        picture->tint[1] = green ? 255 : 0;
        picture->tint[2] = 0;
      }
      if (still) {
        // Without a video of its own the object would open one to draw.
        const int videoFlag = picture->videoFlag;
        picture->videoFlag = 0;
        picture->Draw(g, nullptr, nullptr);
        picture->videoFlag = videoFlag;
      } else {
        picture->Draw(g, nullptr, nullptr);
      }
    }
  }
}

void CVirus::MouseMove(int x, int y) {
  if (finished) return;
  pointerX = x;
  pointerY = y;
}

void CVirus::MouseDown(int x, int y, int) {
  if (finished) return;
  if (!bodies.empty() && bodies.back().kind == kGrowing) {
    Drop(bodies.size() - 1);
    return;
  }
  pointerX = x;
  pointerY = y;
  Body bubble;
  bubble.x = static_cast<float>(BoardX(x));
  bubble.y = static_cast<float>(BoardY(y));
  bubble.kind = kGrowing;
  bodies.push_back(bubble);
  Sound("ANTIDOT");
}

bool CVirus::SkipAllowed() { return !finished; }

bool CVirus::IsReady() { return !finished; }

bool CVirus::Skip() {
  if (!finished) Finish();
  return MiniGame::Skip();
}

std::string CVirus::GetHelpText() { return finished ? std::string() : HelpText("VIRUS_INSTRUCTIONS"); }
