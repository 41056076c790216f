// Stand-in bodies for the parts of the screen manager that are not built yet:
// just enough for the Player and its tests. Each is replaced by the real
// operation.
#include "app/GameApp.h"
#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/ScreenSelect.h"

namespace Engine {

ScreenSelect::ScreenSelect(GameApp* application, Player* owner)
    : CEventListener(kScreenSelect, nullptr), app(application), player(owner) {
  if (app) {
    guiPanel = app->GetScene("gui_panel");
    frameScene = app->GetScene("frame_big");
  }
}

ScreenSelect::~ScreenSelect() = default;

// Enters the screen at once and records the visit.
void ScreenSelect::ChangeScreen(int index) {
  ScreenRecord* target = screens.At(index);
  if (!target) return;
  if (ScreenRecord* current = CurrentRecord())
    if (!current->IsCloseUp()) lastFullScreen = currentScreen;
  currentScreen = index;
  player->RunCommand(21, ToUpper(target->name + "_VISITED"), nullptr, nullptr, nullptr, false);
}

void ScreenSelect::SetBlackBarText(const std::string& text) {
  if (app) app->SetString("BLACKBARTEXT", text);
}

bool ScreenSelect::ClearHeldItem() {
  bool held = heldItem != nullptr;
  heldItem = nullptr;
  return held;
}

void ScreenSelect::ClearHintMarks(bool) {}
bool ScreenSelect::ScreenHasHint(int) { return false; }
void ScreenSelect::FinishPlayerVideo() {}
void ScreenSelect::StopSceneVideos() {}
void ScreenSelect::Update(float) {}
void ScreenSelect::Draw(Graphics&) {}
void ScreenSelect::MouseMove(int, int) {}
void ScreenSelect::KeyChar(int) {}
void ScreenSelect::KeyDown(int) {}
void ScreenSelect::MouseDown(int, int, int) {}
void ScreenSelect::MouseUp(int, int, int) {}
void ScreenSelect::MouseDrag(int, int) {}
bool ScreenSelect::HitTest(int, int) { return inputLocked; }
void ScreenSelect::OnScriptEvent(const char*, const char*) {}

}  // namespace Engine
