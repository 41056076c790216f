// The particle library's manager as the scene uses it. Minimal form until the
// particle effects land.
#pragma once

namespace Engine {

class KelParticleManager {
 public:
  virtual ~KelParticleManager() = default;
};

}  // namespace Engine
