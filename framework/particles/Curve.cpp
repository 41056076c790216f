/*
 * Evaluates a curve by searching its keys or, after Compile, from a table of evenly spaced
 * samples. AddKey drops the table, so Value returns to the keys until Compile runs again.
 */
#include "framework/particles/Curve.h"

#include <algorithm>
#include <cmath>

namespace particles {

void Curve::AddKey(float time, float value) {
  // A key goes behind those of equal time. Two keys at 0.5 thus make a jump: 0.5 itself gives the
  // first one's value, and later times start from the second's.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const std::pair<float, float>& key) { return t < key.first; });
  keys_.insert(at, {time, value});
  table_.clear();
}

float Curve::Interpolate(float time) const {
  if (keys_.empty()) return constant_;
  if (time <= keys_.front().first) return keys_.front().second;
  if (time >= keys_.back().first) return keys_.back().second;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const auto& b = keys_[i];
    if (time > b.first) continue;
    const auto& a = keys_[i - 1];
    float span = b.first - a.first;
    if (span <= 0) return b.second;
    return a.second + (b.second - a.second) * (time - a.first) / span;
  }
  return keys_.back().second;
}

float Curve::Value(float time) const {
  if (table_.empty()) return Interpolate(time);
  if (!(time > 0)) return table_.front();  // also NaN
  if (time >= 1) return table_.back();
  // 128 samples span 127 steps: time 0.5 gives position 63.5, halfway between samples 63 and 64.
  // Time is below 1 here, so i + 1 stays inside the table.
  float position = time * (kTableSize - 1);
  int i = static_cast<int>(position);
  float f = position - static_cast<float>(i);
  return table_[i] + (table_[i + 1] - table_[i]) * f;
}

void Curve::Compile() {
  table_.clear();
  if (keys_.empty()) return;
  // Times outside 0..1 never occur: ages are clamped to the life.
  std::vector<float> table(kTableSize);
  for (int i = 0; i < kTableSize; ++i) table[i] = Interpolate(static_cast<float>(i) / (kTableSize - 1));
  table_ = std::move(table);
}

}  // namespace particles
