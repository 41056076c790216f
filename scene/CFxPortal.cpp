/*
 * Runs a portal glow, a magic vial and the glow that shows the vial is ready. The two glows throw
 * sparks outward from a point circling the object, while the vial polls story flags on every
 * update, times its brewing from them, owns the ready glow and finally runs the story's
 * FINISH_SPELL commands. Bobbing and shaking displace the object just for its drawing: DrawBefore
 * applies the shift, and Draw and DrawAfter take it back.
 */
#include "scene/CFxPortal.h"

#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "framework/Color.h"
#include "framework/FileLayer.h"
#include "framework/GameResources.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/Player.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kIfSet = 18;
constexpr int kClear = 22;

// A point on the ellipse through the object's box that starts below the
// centre and turns clockwise, thrown outward. False at the centre itself.
bool RingSpark(const KelObject& object, float clock, SparkleParticle& particle) {
  const float w = FxScaledWidth(object), h = FxScaledHeight(object);
  // One turn takes a clock advance of pi / 2, about 157 units of dt for the portal.
  const float theta = -4 * clock;
  const float px = object.x + std::sin(theta) * w / 2, py = object.y + std::cos(theta) * h / 2;
  const float dx = px - object.x, dy = py - object.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // An object of zero size puts the point on the centre, where there is no outward direction and
  // the division below would be by 0.
  if (!(length > 0)) return false;
  particle.alpha = 255;
  particle.x = px;
  particle.y = py;
  // Dividing by the length leaves the direction alone, so a spark starts at speed 10 whatever the
  // object's size.
  particle.velocityX = dx / length * 10;
  particle.velocityY = dy / length * 10;
  return true;
}

void DrawFlareAt(Graphics& g, int x, int y) { g.DrawImageWithValue(FlareImage, x, y, 1.0f, nullptr); }

int HalfWidth(Image* image) { return image ? image->GetWidth() / 2 : 0; }
int HalfHeight(Image* image) { return image ? image->GetHeight() / 2 : 0; }

}  // namespace

CFxPortal::CFxPortal(KelObject* object) : KelFx(object) {
  PlayFxSound(*object, "Magic");
  SetupFxEmitter(emitter, FxEmitter::kRing);
}

void CFxPortal::Update(float dt) {
  const float s = dt * 0.01f;
  clock += s;
  SparkleParticle particle;
  if (RingSpark(*object, clock, particle)) {
    particle.red = 255;
    particle.green = 100;
    particle.blue = 255;
    // RingSpark works from the object's own coordinates; the scene's offset is added here, as
    // DrawBefore does for the flare.
    if (object->scene) particle.x += object->scene->offsetX;
    emitter.AddParticle(particle);
  }
  emitter.Update(s);
}

void CFxPortal::DrawBefore(Graphics& g) {
  // The flare below is placed from the object's position, so a bob still in force would move the
  // glow as well.
  bob_.Undo(*object);
  g.SetDrawMode(1);
  if (clock < 1)
    g.SetColor(Color(TruncateToInt(clock * 255), TruncateToInt(clock * 100), TruncateToInt(clock * 255), 255));
  else
    g.SetColor(Color(255, 100, 255, 255));
  g.SetColorizeImages(true);
  const float offsetX = object->scene ? object->scene->offsetX : 0.0f;
  DrawFlareAt(g, TruncateToInt(object->x - HalfWidth(FlareImage) + offsetX),
              TruncateToInt(object->y - HalfHeight(FlareImage)));
  g.SetColorizeImages(false);
  g.SetDrawMode(0);
  // The bob is a swing about the object's own place, taken back once the
  // object is drawn: animations and scripts move it, and saved games keep it.
  bob_.Apply(*object, 0, std::sin(clock) * 10);
}

void CFxPortal::Draw(Graphics& g) {
  bob_.Undo(*object);
  g.SetDrawMode(1);
  emitter.Draw(g, nullptr, FlareImage, nullptr, 0);
  g.SetDrawMode(0);
}

// Covers a drawing in which Draw was not reached, so the bob cannot stay in the object's position.
void CFxPortal::DrawAfter(Graphics&) { bob_.Undo(*object); }

CFxVialReady::CFxVialReady(KelObject* object) : KelFx(object) {
  PlayFxSound(*object, "Vial");
  SetupFxEmitter(emitter, FxEmitter::kRing);
}

void CFxVialReady::Update(float dt) {
  // Each channel moves a tenth of the way to a fresh random value at every update, whatever dt is:
  // from 100 toward 200 it goes to 110. The glow therefore wanders instead of flickering.
  for (float* c : {&glowRed, &glowGreen, &glowBlue}) *c += (static_cast<float>(Rand() % 255) - *c) * 0.1f;
  // The clock speeds up as it grows.
  clock += (clock * 0.1f + dt) * 0.01f;
  SparkleParticle particle;
  if (RingSpark(*object, clock, particle)) {
    particle.red = Rand() % 100;
    particle.green = Rand() % 100;
    particle.blue = Rand() % 100;
    emitter.AddParticle(particle);
  }
  emitter.Update(dt * 0.01f);
}

void CFxVialReady::DrawBefore(Graphics& g) {
  g.SetDrawMode(1);
  const float strength = clock < 1 ? clock : 1.0f;
  g.SetColor(Color(TruncateToInt(glowRed * strength), TruncateToInt(glowGreen * strength),
                   TruncateToInt(glowBlue * strength), 255));
  g.SetColorizeImages(true);
  DrawFlareAt(g, TruncateToInt(object->x - HalfWidth(FlareImage)), TruncateToInt(object->y - HalfHeight(FlareImage)));
  g.SetColorizeImages(false);
  g.SetDrawMode(0);
}

void CFxVialReady::Draw(Graphics& g) {
  g.SetDrawMode(1);
  emitter.Draw(g, nullptr, FlareImage, nullptr, 0);
  g.SetDrawMode(0);
}

CFxVial::CFxVial(KelObject* object) : KelFx(object) {
  if (GameApp* app = FxApplication(*object)) {
    // The qualified call picks AppBase's own FindImage, even where GameApp has one of its own.
    // Without an application both images stay empty.
    dustImage.reset(app->AppBase::FindImage("Data/Images/dust"));
    recipeImage.reset(app->AppBase::FindImage("Data/Images/recipe"));
  }
  SetupFxEmitter(emitter, FxEmitter::kVial);
}

CFxVial::~CFxVial() = default;

// Asks through the script command for a set flag, so the answer follows the same rules as the
// story's scripts. With no game in progress a flag counts as not set.
bool CFxVial::IsFlagSet(const std::string& flag) {
  Player* player = GameInProgress();
  return player && player->RunCommand(kIfSet, flag, nullptr, nullptr, nullptr, false);
}

void CFxVial::ClearFlag(const std::string& flag) {
  if (Player* player = GameInProgress()) player->RunCommand(kClear, flag, nullptr, nullptr, nullptr, false);
}

// Does nothing unless a game is running, the VIAL item is found and it has a FINISH_SPELL action.
void CFxVial::FinishSpell() {
  Player* player = GameInProgress();
  if (!player) return;
  Player::Item* item = player->FindItem("VIAL", nullptr);
  if (!item) return;
  const int action = item->FindActionByName("FINISH_SPELL");
  if (action < 0) return;
  // A copy: the commands may change the item's actions while they run.
  const std::vector<ScriptCommand> commands = item->actions[action].commands;
  player->RunCommandList(commands, item, true);
}

// Reads the story flags afresh, advances the brewing clock and feeds the dust. Brewing shows the
// ready glow past brewTime 1, pulls the vial to the screen centre past 2 and finishes past 7,
// which is 700 units of dt.
void CFxVial::Update(float dt) {
  const float s = dt * 0.01f;
  recipe = IsFlagSet("VIAL_RECIPE");
  shakeTime -= s;
  // The flag is a one-time request: it is cleared at once and becomes a shake of 50 units of dt.
  if (IsFlagSet("VIAL_SHAKE")) {
    shakeTime = 0.5f;
    ClearFlag("VIAL_SHAKE");
  }
  usedCount = 0;
  componentCount = 0;
  for (int n = 1; n <= 5; ++n) {
    if (IsFlagSet(StrFormat("VIAL_USED_%d", n))) ++usedCount;
    // The lowest numbered flag that is set wins. With VIAL_COMPONENTS_3 set, brewing waits until
    // three of the VIAL_USED flags are set.
    if (componentCount == 0 && IsFlagSet(StrFormat("VIAL_COMPONENTS_%d", n))) componentCount = n;
  }
  if (ready) ready->Update(dt);
  // The counts must stay equal for the whole brewing; one update in which they differ starts the
  // time again from 0.
  if (componentCount == usedCount && componentCount > 0)
    brewTime += s;
  else
    brewTime = 0;
  if (brewTime > 1 && !ready) ready = std::make_unique<CFxVialReady>(object);
  if (brewTime > 7) {
    componentCount = 0;
    usedCount = 0;
    brewTime = 0;
    ready.reset();
    emitter.Update(dt * 0.1f);
    // Last: the story's commands may replace this very effect.
    FinishSpell();
    // This effect may be gone after FinishSpell, so no member may be touched from here on.
    return;
  }

  const float cx = object->x, cy = object->y + 30;
  if (usedCount > 0) {
    for (int i = 0; i < usedCount; ++i) {
      // Picks a random angle and a radius below 30 around a centre 30 pixels below the object's
      // position.
      const float a = static_cast<float>(Rand() % 1024) / 1024 * 2 * kPi;
      const float r = static_cast<float>(Rand() % 255) / 255 * 30;
      const float px = cx + std::sin(a) * r, py = cy + std::cos(a) * r;
      // Dust appears just where the vial's picture is visible, so it stays within the shape of the
      // glass.
      if (IsVisibleAt(*object, px, py, FxPicture::kAtlasOnly)) {
        SparkleParticle particle;
        particle.red = Rand() % 255;
        particle.green = Rand() % 255;
        particle.blue = Rand() % 255;
        particle.alpha = TruncateToInt(object->alpha);
        particle.x = px;
        particle.y = py;
        // Points back at the centre, faster the farther out the grain starts: 20 pixels to the
        // left gives a velocity of 2 to the right.
        particle.velocityX = (cx - px) * 0.1f;
        particle.velocityY = (cy - py) * 0.1f;
        emitter.AddParticle(particle);
      }
      // Inside the loop on purpose of pace: with three components used the dust moves three steps
      // per update, and with none it still moves one.
      emitter.Update(dt * 0.1f);
    }
  } else {
    emitter.Update(dt * 0.1f);
  }
}

void CFxVial::DrawBefore(Graphics& g) {
  jitter_.Undo(*object);
  // The shake grows with the brewing: at brewTime 3.7, n is 3 and the shift is 0 to 2 pixels.
  // Below 1, n is 0 and the remainder is skipped.
  const int n = shakeTime > 0 ? 5 : std::min(TruncateToInt(brewTime), 5);
  const float shake = n > 0 ? static_cast<float>(Rand() % n) : 0.0f;
  if (brewTime > 2) {
    // The pull to the screen centre is the vial's own motion and stays.
    const float f = std::min(1.0f, (brewTime - 2) * 0.5f);
    object->x += (static_cast<float>(FxScreenWidth()) / 2 - object->x) * f;
    object->y += (static_cast<float>(FxScreenHeight()) / 2 - object->y) * f;
  }
  // The shake only shows in this drawing and is taken back afterwards, so the
  // vial does not walk away.
  jitter_.Apply(*object, shake, 0);
  // The shadow is drawn at the shaken place and then loses the shift itself, since jitter_
  // restores the vial alone.
  if (KelObject* shadow = object->shadow) {
    shadow->x = object->x;
    shadow->y = object->y;
    shadow->Draw(g, nullptr, nullptr);
    shadow->x -= shake;
  }
  // Called while the vial is displaced, so the ready glow shakes along with it.
  if (ready) ready->DrawBefore(g);
  if (recipe) {
    g.SetDrawMode(1);
    emitter.alpha = object->alpha;
    emitter.Draw(g, nullptr, dustImage.get(), nullptr, 0);
    g.SetDrawMode(0);
  }
}

void CFxVial::Draw(Graphics& g) {
  if (recipe && recipeImage) {
    g.SetDrawMode(1);
    const float strength = brewTime < 1 ? brewTime : 1.0f;
    g.SetColor(Color(TruncateToInt(strength * 255), TruncateToInt(strength * 100), TruncateToInt(strength * 255), 255));
    g.DrawImage(recipeImage.get(), TruncateToInt(object->x), TruncateToInt(object->y + 10));
    g.SetDrawMode(0);
  }
  if (ready) ready->Draw(g);
  // Comes last so that the recipe picture and the ready glow's sparks are drawn before the vial
  // moves back.
  jitter_.Undo(*object);
}

void CFxVial::DrawAfter(Graphics&) { jitter_.Undo(*object); }

}  // namespace Engine
