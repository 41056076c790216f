// Scene drawing. Minimal form until the scene drawing lands: the pictures are
// fetched (hit tests read them), nothing is drawn.
#include "app/GameApp.h"
#include "framework/Image.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"

namespace Engine {

void KelFile::LoadImages() {
  if (!imagesPending) return;
  AppBase* application = app ? static_cast<AppBase*>(app) : TheGame();
  if (application) {
    if (!atlas) atlas.reset(application->GetImage("data/" + name + "/" + name));
    if (!background) background.reset(application->GetImage("data/" + name + "/" + name + "_bg"));
  }
  imagesPending = false;
}

void KelFile::Draw(Graphics*, int) { LoadImages(); }

void KelObject::Draw(Graphics&, Image*, KelFile*) {}
void KelObject::Project(Image*, KelFile*) {}

}  // namespace Engine
