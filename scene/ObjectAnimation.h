// One keyframed animation of a scene object.
#pragma once

#include <string>
#include <vector>

namespace Engine {

// Channels: 0 x, 1 y, 2 scale, 3 angle (in the description's sense), 4 alpha,
// 5 frame number, 6 vertical scale.
struct AnimationKey {
  bool ease = false;
  int channel = 0;
  float time = 0;  // seconds
  float value = 0;
};

struct ObjectAnimation {
  bool isDefault = false;
  float time = 0;    // play position, seconds
  float length = 0;  // the largest key time
  bool loop = false;
  bool playing = false;
  std::string name;  // the description's "preset"
  std::vector<AnimationKey> keys;
};

}  // namespace Engine
