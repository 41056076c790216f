// Effects by name: the built-in names in any letter case, the particle
// library's effects for every other name, and nothing for unknown names.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "scene/CFxFlares.h"
#include "scene/CFxGlow.h"
#include "scene/CFxPortal.h"
#include "scene/CFxSparkles.h"
#include "scene/CFxWarp.h"
#include "scene/KelEffectsLibrary.h"
#include "scene/KelFx.h"
#include "scene/KelParticleManager.h"
#include "tests/support/FxTestSupport.h"

using namespace Engine;

namespace {

class FxFactoryTest : public EngineTest::FxTest {
 protected:
  // An effects file whose effects are named like a built-in effect and like
  // a string-table entry.
  void WriteLibrary() {
    const char* const effect =
        R"(<emitter rate="10" life="1" spread="0"><picture file="p.png" width="4" height="4"/></emitter>)";
    dir.Write("data/particles/data.xml", std::string("<effects><effect name=\"Embers\">") + effect +
                                             "</effect><effect name=\"burn\">" + effect + "</effect></effects>");
  }
};

}  // namespace

TEST_F(FxFactoryTest, EveryBuiltInNameInAnyCaseMakesItsClass) {
  struct Row {
    const char* name;
    const std::type_info& type;
  };
  const Row rows[] = {
      {"energyhit", typeid(CFxRoyalAmulet)},
      {"PORTAL", typeid(CFxPortal)},
      {"Burn", typeid(CFxBurn)},
      {"vial", typeid(CFxVial)},
      {"Follow_Cursor", typeid(CFxFollowCursor)},
      {"dust", typeid(CFxDust)},
      {"FoundHO", typeid(CFxFoundHO)},
      {"MAGIC", typeid(CFxMagic)},
      {"fountain", typeid(CFxFountain)},
      {"MagicHit", typeid(CFxMagicHit)},
      {"warp", typeid(CFxWarp)},
      {"ShakeFlare", typeid(CFxShakeFlare)},
      {"sleep", typeid(CFxSleep)},
      {"flare", typeid(CFxFlare)},
      {"SOFTCOLOR", typeid(CFxSoftColor)},
      {"roots", typeid(CFxRoots)},
      {"sizeout", typeid(CFxSizeout)},
      {"Glow", typeid(CFxGlowContour)},
  };
  KelObject* box = AddBox();
  for (const Row& row : rows) {
    std::unique_ptr<KelFx> fx = CreateFx(box, row.name);
    ASSERT_NE(fx, nullptr) << row.name;
    const KelFx& made = *fx;
    EXPECT_EQ(typeid(made), row.type) << row.name;
    EXPECT_EQ(fx->object, box);
  }
  // A built-in name never asks the particle library.
  EXPECT_EQ(app->particleLibrary, nullptr);
  EXPECT_EQ(box->particleManager, nullptr);
}

TEST_F(FxFactoryTest, AnUnknownNameLeavesTheObjectAsItWas) {
  KelObject* box = AddBox();
  box->fx = CreateFx(box, "flare");
  KelFx* before = box->fx.get();
  for (const char* name : {"NULL", "no_such_effect", ""}) {
    {
      EngineTest::ExpectLog log;  // there is no effects file
      EXPECT_EQ(CreateFx(box, name), nullptr) << name;
    }
    EXPECT_EQ(box->particleManager, nullptr) << name;
    EXPECT_EQ(box->particleEffect, nullptr) << name;
    EXPECT_EQ(box->fx.get(), before) << name;
  }
}

TEST_F(FxFactoryTest, ALibraryNameStartsAParticleEffectAndReplacesTheOldOne) {
  WriteLibrary();
  app->SetString("CAMPFIRE", "embers");
  KelObject* box = AddBox();
  box->fx = CreateFx(box, "dust");
  KelFx* dust = box->fx.get();
  {
    EngineTest::ExpectLog log;  // the effects' pictures are not in the folder
    EXPECT_EQ(CreateFx(box, "EMBERS"), nullptr);
  }
  ASSERT_NE(app->particleLibrary, nullptr);
  ASSERT_NE(box->particleManager, nullptr);
  ASSERT_NE(box->particleEffect, nullptr);
  EXPECT_EQ(box->fx.get(), dust);  // the visual effect is untouched
  // Centred on the object: the origin is minus its offset from the screen centre.
  EXPECT_FLOAT_EQ(box->particleManager->GetOriginX(), -(400 - 683));
  EXPECT_FLOAT_EQ(box->particleManager->GetOriginY(), -(300 - 384));

  box->particleManager->alpha = 77;               // marks the first manager
  EXPECT_EQ(CreateFx(box, "CAMPFIRE"), nullptr);  // by the string table
  EXPECT_EQ(box->particleManager->alpha, 255);
  EXPECT_NE(box->particleEffect, nullptr);

  // The library's own "burn" is never reached.
  KelParticleManager* second = box->particleManager.get();
  std::unique_ptr<KelFx> burn = CreateFx(box, "burn");
  EXPECT_NE(dynamic_cast<CFxBurn*>(burn.get()), nullptr);
  EXPECT_EQ(box->particleManager.get(), second);
}
