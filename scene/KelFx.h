// The base of the visual effects an object can carry. The object owns its
// effect; every operation of the base does nothing.
#pragma once

#include <memory>
#include <string>

namespace Engine {

class Graphics;
class KelObject;

class KelFx {
 public:
  explicit KelFx(KelObject* object) : object(object) {}
  virtual ~KelFx() = default;
  KelFx(const KelFx&) = delete;
  KelFx& operator=(const KelFx&) = delete;

  // Just before the object's picture is drawn.
  virtual void DrawBefore(Graphics&) {}
  // In the scene's second pass, once per object with an effect.
  virtual void DrawAfter(Graphics&) {}
  // Just after the object's picture (the only call for an object without one).
  virtual void Draw(Graphics&) {}
  // Once per frame, after the object's animation step; hundredths of a second.
  virtual void Update(float) {}
  virtual void SetParam(const std::string&) {}

  KelObject* const object;  // not owned
};

// A new effect of the built-in class of that name (letter case ignored) for
// the object, which the caller stores as the object's effect. Any other name
// starts the particle library's effect of that name on the object, when the
// library has one, and gives null.
std::unique_ptr<KelFx> CreateFx(KelObject* object, const std::string& name);

}  // namespace Engine
