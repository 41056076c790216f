// One emitter of an effect: where, how often and how its particles are born,
// and how they look over their lives. The effects file gives the settings; a
// running copy of an effect carries its emitters' emission state as well.
#pragma once

#include <string>

#include "framework/particles/Curve.h"

namespace particles {

class AnimImage;

struct Emitter {
  // The picture: owned by the effects library, shared by every copy.
  AnimImage* image = nullptr;
  std::string pictureFile;  // as written in the effects file
  int frameWidth = 0, frameHeight = 0;
  int frames = 1;
  float frameRate = 0;  // frames a second; 0 keeps the start frame
  bool randomFrame = false;
  bool centreHandle = true;
  float handleX = 0, handleY = 0;  // pixels of the frame, when not centred
  bool additive = false;

  float rate = 10;     // particles a second
  float duration = 0;  // seconds of emission; 0 emits for ever
  float life = 1, lifeVariation = 0;
  float speed = 0, speedVariation = 0;  // pixels a second
  float direction = 0;                  // degrees, 0 up, clockwise
  float spread = 360;                   // degrees around the direction
  float gravity = 0;                    // pixels a second squared, downwards
  float offsetX = 0, offsetY = 0;       // from the effect's position
  float areaWidth = 0, areaHeight = 0;  // birth area around that point
  float size = 1, sizeVariation = 0;    // scale factor at birth
  float angle = 0, angleVariation = 0;  // degrees at birth
  float spin = 0, spinVariation = 0;    // degrees a second

  Curve scale{1.0f};  // multiplies the birth size over the life
  Curve alpha{1.0f};  // 0..1
  Curve red{255.0f}, green{255.0f}, blue{255.0f};

  // Emission state of a running copy.
  float age = 0;
  double pending = 0;  // particles owed to the rate

  bool Emitting() const { return duration <= 0 || age < duration; }
  void Compile();
};

}  // namespace particles
