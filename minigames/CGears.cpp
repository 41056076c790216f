#include "minigames/CGears.h"

#include <algorithm>
#include <cmath>

#include "app/PropertyStore.h"
#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

// Degrees a second of a big gear; a gear of another radius turns in the
// ratio of the radii.
constexpr float kTurnRate = 30;
// Small gears turn a little faster again than their radius says, so that
// their teeth keep pace with the big ones' on screen.
constexpr float kSmallGearBoost = 1.14f;
// Seconds of the green gear's turning: the message shows, then the board
// stops taking clicks.
constexpr float kMessageAfter = 1, kFrozenAfter = 3;
// The held gear shows through.
constexpr float kHeldAlpha = 128;

}  // namespace

CGears::CGears(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  // Rod 13 was never made.
  for (int n = 1; n <= 17; ++n)
    if (n != 13) AddRod(Engine::StrFormat("ROD_%d", n));
  red = AddGear("GEAR_RED", true, kBigRadius);
  green = AddGear("GEAR_GREEN", true, kBigRadius);
  for (int n = 1; n <= 3; ++n) AddGear(Engine::StrFormat("GEAR_BIG_%d", n), false, kBigRadius);
  for (int n = 1; n <= 4; ++n) AddGear(Engine::StrFormat("GEAR_SMALL_%d", n), false, kSmallRadius);
  frontFrame = BindHidden("STATIC");
  panel = Bind("PANEL");
  messagePart = Bind("MESSAGE_PART");

  // The loose gears on random free rods: the factory's seed makes the start
  // the same in every game.
  for (const std::unique_ptr<Gear>& gear : gears) {
    if (gear->fixed) continue;
    int r = RandomBelow(kRods);
    while (rods[r].gear) r = RandomBelow(kRods);
    Rod& rod = rods[r];
    rod.gear = gear.get();
    gear->object->x = rod.object->x;
    gear->object->y = rod.object->y;
    gear->object->loadX = rod.object->loadX;
    gear->object->loadY = rod.object->loadY;
    gear->phase = 0;
  }
  UpdateChain();
}

void CGears::AddRod(const std::string& objectName) {
  Rod rod;
  rod.object = BindHidden(objectName);
  rods.push_back(rod);
}

CGears::Gear* CGears::AddGear(const std::string& objectName, bool fixed, float radius) {
  auto gear = std::make_unique<Gear>();
  gear->fixed = fixed;
  gear->radius = radius;
  gear->object = BindHidden(objectName);
  gears.push_back(std::move(gear));
  return gears.back().get();
}

bool CGears::PanelClosed() const { return panel->alpha == 255; }

bool CGears::Meshes(const Gear& a, const Gear& b) {
  const float dx = a.object->x - b.object->x, dy = a.object->y - b.object->y;
  const int d2 = Engine::TruncateToInt(dx * dx + dy * dy);
  const int reach = Engine::TruncateToInt(a.radius + b.radius - 2);
  return d2 < reach * reach && Engine::TruncateToInt(std::sqrt(static_cast<float>(d2))) > reach - 15;
}

void CGears::UpdateChain() {
  for (const std::unique_ptr<Gear>& gear : gears) gear->spin = 0;
  red->spin = 1;
  const Gear* holding = held >= 0 && held < static_cast<int>(gears.size()) ? gears[held].get() : nullptr;
  for (bool changed = true; changed;) {
    changed = false;
    for (const std::unique_ptr<Gear>& g : gears) {
      if (g->spin != 0 || g.get() == holding) continue;
      for (const std::unique_ptr<Gear>& h : gears) {
        if (h == g || h->spin == 0 || !Meshes(*g, *h)) continue;
        g->spin = -h->spin;
        // The teeth of the driven gear fall between those of its driver.
        const float angle = Engine::VectorToAngle(h->object->x - g->object->x, h->object->y - g->object->y, 0);
        g->phase = std::fmod(angle, 10.0f);
        if (g->phase < 0) g->phase += 10;
        changed = true;
        break;
      }
    }
  }
}

void CGears::Update(float dt) {
  const float seconds = dt * 0.01f;
  clock += seconds;
  for (const std::unique_ptr<Gear>& gear : gears) gear->turned += std::fabs(gear->spin) * seconds;
  if (green->turned > kMessageAfter) {
    messagePart->state &= ~KelObject::kDisabled;
    messagePart->invisible = false;
    messagePart->angle += seconds * green->spin * kTurnRate * kBigRadius / green->radius;
  }
}

void CGears::Draw(Engine::Graphics& g) {
  if (PanelClosed()) return;
  for (Rod& rod : rods) rod.object->Draw(g, nullptr, nullptr);
  for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
    if (i == held) continue;
    Gear& gear = *gears[i];
    if (gear.spin != 0) {
      gear.object->angle = clock * gear.spin * kTurnRate * kBigRadius / gear.radius + gear.phase;
      if (gear.radius == kSmallRadius) gear.object->angle *= kSmallGearBoost;
    }
    gear.object->Draw(g, nullptr, nullptr);
  }
  // The pins over the gears they carry.
  for (Rod& rod : rods)
    if (rod.gear) rod.object->Draw(g, nullptr, nullptr);
  if (held >= 0 && held < static_cast<int>(gears.size())) {
    KelObject* object = gears[held]->object;
    object->alpha = kHeldAlpha;
    object->Draw(g, nullptr, nullptr);
    object->alpha = 255;
  }
  if (!messagePart->hidden && green->turned >= kMessageAfter) messagePart->Draw(g, nullptr, nullptr);
  frontFrame->Draw(g, nullptr, nullptr);
  panel->Draw(g, nullptr, nullptr);
}

void CGears::MouseMove(int x, int y) {
  if (held < 0 || held >= static_cast<int>(gears.size())) return;
  KelObject* object = gears[held]->object;
  object->x = static_cast<float>(BoardX(x) - grabX);
  object->y = static_cast<float>(BoardY(y) - grabY);
}

void CGears::MouseDown(int x, int y, int) {
  if (green->turned > kFrozenAfter || panel->alpha > 0) return;
  if (held < 0) {
    for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
      Gear& gear = *gears[i];
      if (gear.fixed || !Covers(gear.object, BoardX(x), BoardY(y))) continue;
      held = i;
      grabX = Engine::TruncateToInt(BoardX(x) - gear.object->x);
      grabY = Engine::TruncateToInt(BoardY(y) - gear.object->y);
      UpdateChain();
      Sound("GEAR");
      return;
    }
    return;
  }
  Gear* gear = gears[held].get();
  KelObject* object = gear->object;
  // The last free rod in reach wins.
  Rod* target = nullptr;
  for (Rod& rod : rods) {
    if (rod.gear) continue;
    const float dx = rod.object->x - object->x, dy = rod.object->y - object->y;
    if (dx * dx + dy * dy < gear->radius * gear->radius) target = &rod;
  }
  if (target) {
    for (Rod& rod : rods)
      if (rod.gear == gear) {
        rod.gear = nullptr;
        break;
      }
    object->x = object->loadX = target->object->x;
    object->y = object->loadY = target->object->y;
    gear->phase = 0;
    target->gear = gear;
    // Drawn last, and tested last, from now on.
    std::unique_ptr<Gear> moved = std::move(gears[held]);
    gears.erase(gears.begin() + held);
    gears.push_back(std::move(moved));
  } else {
    object->x = object->loadX;
    object->y = object->loadY;
  }
  held = -1;
  UpdateChain();
  Sound("GEAR");
}

bool CGears::SkipAllowed() {
  if (PanelClosed()) return false;
  return green->turned < kMessageAfter;
}

std::string CGears::GetHelpText() {
  if (PanelClosed() || green->turned >= kMessageAfter) return std::string();
  return HelpText("GEARS_PUZZLE_INSTRUCTIONS");
}

CGears::Gear* CGears::FindGear(const std::string& objectName) {
  for (const std::unique_ptr<Gear>& gear : gears)
    if (NameIs(gear->object, objectName)) return gear.get();
  return nullptr;
}

CGears::Rod* CGears::FindSlot(const std::string& objectName) {
  for (Rod& rod : rods)
    if (NameIs(rod.object, objectName)) return &rod;
  return nullptr;
}

int CGears::RodIndexOf(const Gear* gear) const {
  for (int r = 0; r < static_cast<int>(rods.size()); ++r)
    if (rods[r].gear == gear) return r;
  return -1;
}

void CGears::PutGearOnRod(const std::string& gearName, const std::string& rodName) {
  Gear* gear = FindGear(gearName);
  Rod* target = FindSlot(rodName);
  if (!gear || !target) return;
  for (Rod& rod : rods)
    if (rod.gear == gear) {
      rod.gear = nullptr;
      break;
    }
  target->gear = gear;
  gear->object->x = gear->object->loadX = target->object->x + 1;
  gear->object->y = gear->object->loadY = target->object->y + 1;
}

// The prefixes end in an underscore of their own, so the keys read
// "gear_name__0": saved games hold them so.
std::string CGears::NameKey(int index) { return Engine::StrFormat("%s_%d", "gear_name_", index); }
std::string CGears::RodKey(int index) { return Engine::StrFormat("%s_%d", "gear_rod_id_", index); }

bool CGears::SaveState(PropertyStore& store) {
  for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
    const Gear& gear = *gears[i];
    if (!gear.object->name.empty()) store.SetString(NameKey(i), gear.object->name);
    // A missing number reads as 0, so 0 is left out.
    const int rod = gear.fixed ? -1 : RodIndexOf(&gear);
    if (rod != 0) store.SetInt(RodKey(i), rod);
  }
  return true;
}

bool CGears::LoadState(PropertyStore& store) {
  for (int i = 0; i < static_cast<int>(gears.size()); ++i) {
    const int rod = Engine::TruncateToInt(store.GetNumber(RodKey(i)));
    if (rod == -1) continue;
    const std::string name = store.GetString(NameKey(i));
    const Gear* gear = FindGear(name);
    // A damaged entry: an unknown gear, a rod that does not exist, or a
    // gear that never sits on a rod.
    if (!gear || gear->fixed || rod < 0 || rod >= static_cast<int>(rods.size())) continue;
    PutGearOnRod(name, rods[rod].object->name);
  }
  UpdateChain();
  return true;
}
