/*
 * Keeps an object's visibility and pose and samples its animation channels. Show and Hide either
 * switch at once or only set a fade bit in the state, leaving the gradual alpha change to other
 * code; both pass the call on to the object's shadow first.
 */
#include "scene/KelObject.h"

#include <cmath>

#include "app/Intro.h"
#include "framework/Image.h"
#include "scene/KelFx.h"
#include "scene/KelParticleManager.h"

namespace Engine {

KelObject::KelObject(KelFile* owner) : scene(owner) {}

// The particle manager owns the particle effect; the rest are plain members.
KelObject::~KelObject() {
  // Cleared before the manager goes, since deleting the manager deletes the effect this points to.
  particleEffect = nullptr;
  particleManager.reset();
}

void KelObject::Hide(bool fade) {
  if (hidden && alpha == 0) return;
  if (shadow) shadow->Hide(fade);
  state &= ~kFadingIn;
  if (fade) {
    state |= kFadingOut;
  } else {
    hidden = true;
    alpha = 0;
  }
}

void KelObject::Show(bool fade) {
  if (!invisible && !hidden && alpha == 255) return;
  if (shadow) shadow->Show(fade);
  state &= ~kFadingOut;
  if (fade) {
    // Only an object that was not visible starts from zero. One caught halfway through fading out,
    // say at alpha 120, brightens from there without a jump.
    if (hidden || invisible) alpha = 0;
    state |= kFadingIn;
  } else {
    alpha = 255;
  }
  invisible = false;
  hidden = false;
}

void KelObject::StorePose() {
  poseScale = scale;
  poseAngle = angle;
  poseX = x;
  poseY = y;
}

bool KelObject::SampleChannel(const ObjectAnimation& animation, int channel, float& value) const {
  const std::vector<AnimationKey>& keys = animation.keys;
  const float t = animation.time;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const AnimationKey& k0 = keys[i];
    const AnimationKey& k1 = keys[i + 1];
    // Only neighbouring keys form a pair, so a channel's keys must lie together in time order. At
    // a time shared by two pairs the earlier pair answers.
    if (k0.channel != channel || k1.channel != channel || k0.time > t || t > k1.time) continue;
    // Two keys at the same time: the pair spans no time, the first key holds.
    float u = k1.time > k0.time ? (t - k0.time) / (k1.time - k0.time) : 0.0f;
    if (k0.ease) {
      // Half a cosine wave, slow at both ends: a quarter of the way from 0 to 100 gives about
      // 14.6, not 25.
      float e = (1.0f - std::cos(static_cast<float>(M_PI) * u)) * 0.5f;
      value = (1.0f - e) * k0.value + e * k1.value;
    } else {
      value = k0.value + (k1.value - k0.value) * u;
    }
    return true;
  }
  return false;
}

float KelObject::SampleAnimation(const ObjectAnimation& animation, int channel, float fallback) const {
  float value = fallback;
  return SampleChannel(animation, channel, value) ? value : fallback;
}

}  // namespace Engine
