// A value over a particle's life: keys at relative times 0..1, linear in
// between, the first and last values held outside them. A curve without keys
// gives its constant.
#pragma once

#include <utility>
#include <vector>

namespace particles {

class Curve {
 public:
  explicit Curve(float constant = 1.0f) : constant_(constant) {}

  // Keys may come in any order.
  void AddKey(float time, float value);
  bool HasKeys() const { return !keys_.empty(); }
  float Value(float time) const;
  // Samples the curve into a table, so that Value no longer searches the keys.
  void Compile();

  static constexpr int kTableSize = 128;

 private:
  float Interpolate(float time) const;

  float constant_;
  std::vector<std::pair<float, float>> keys_;  // sorted by time
  std::vector<float> table_;
};

}  // namespace particles
