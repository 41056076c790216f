/*
 * Turns an effect name into an effect object by walking a table that pairs names with factory
 * functions. When the walk yields no effect, the name goes to the particle library, which runs its
 * effect on the object itself, so nothing is handed back.
 */
#include "scene/KelFx.h"

#include "framework/FileLayer.h"
#include "scene/CFxFlares.h"
#include "scene/CFxGlow.h"
#include "scene/CFxPortal.h"
#include "scene/CFxSparkles.h"
#include "scene/CFxWarp.h"
#include "scene/KelObject.h"
#include "scene/ObjectParticleEffect.h"

namespace Engine {

namespace {

// Instantiated once per effect class, so that every table row holds the same type of function
// pointer. T must derive from KelFx and be constructible from a KelObject pointer.
template <class T>
std::unique_ptr<KelFx> Make(KelObject* object) {
  return std::make_unique<T>(object);
}

struct FxName {
  const char* name;
  std::unique_ptr<KelFx> (*create)(KelObject*);
};

const FxName kFxNames[] = {
    {"energyhit", Make<CFxRoyalAmulet>},
    {"portal", Make<CFxPortal>},
    {"burn", Make<CFxBurn>},
    {"vial", Make<CFxVial>},
    {"follow_cursor", Make<CFxFollowCursor>},
    {"dust", Make<CFxDust>},
    {"foundho", Make<CFxFoundHO>},
    {"magic", Make<CFxMagic>},
    {"fountain", Make<CFxFountain>},
    {"magichit", Make<CFxMagicHit>},
    {"warp", Make<CFxWarp>},
    {"shakeflare", Make<CFxShakeFlare>},
    {"sleep", Make<CFxSleep>},
    {"flare", Make<CFxFlare>},
    {"softcolor", Make<CFxSoftColor>},
    {"roots", Make<CFxRoots>},
    {"sizeout", Make<CFxSizeout>},
    {"glow", Make<CFxGlowContour>},
};

}  // namespace

std::unique_ptr<KelFx> CreateFx(KelObject* object, const std::string& name) {
  if (!object) return nullptr;
  for (const FxName& entry : kFxNames)
    if (EqualsIgnoreCase(name, entry.name) == 0) return entry.create(object);
  // Any other name is an effect of the particle library, run on the object
  // beside its visual effect.
  if (object->scene) StartObjectParticleEffect(*object->scene, *object, name);
  // Null covers both a started particle effect and no effect at all; the caller cannot tell them
  // apart from the result.
  return nullptr;
}

}  // namespace Engine
