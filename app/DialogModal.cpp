#include "app/DialogModal.h"

#include <algorithm>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Graphics.h"

namespace Engine {

namespace {

std::vector<DialogModal*> dialogStack;
std::vector<DialogModal*> closedDialogs;
int nestingDepth = 0;

// A dialog whose scene is being built: its "_init" may already call endmodal,
// before the dialog exists to be found on the stack. The result waits here.
struct DialogUnderConstruction {
  std::string name;  // the scene's name, lower-cased as the scene keeps it
  int pendingResult = -1;
};
std::vector<DialogUnderConstruction*> dialogsUnderConstruction;  // innermost last

void Forget(std::vector<DialogModal*>& list, const DialogModal* dialog) {
  auto it = std::find(list.begin(), list.end(), dialog);
  if (it != list.end()) list.erase(it);
}

}  // namespace

DialogModal::DialogModal(GameApp* application, const std::string& sceneName, bool modal, bool flag)
    : KelFile(application, sceneName, false), modal(modal), flag(flag) {}

DialogModal::~DialogModal() {
  // A dialog deleted by anybody but its owner's normal path (the end of the
  // program) must not stay behind on either list.
  Forget(dialogStack, this);
  Forget(closedDialogs, this);
}

int DialogModal::DoModal(const std::string& sceneName, bool modal, bool flag) {
  GameApp* application = TheGame();
  DialogUnderConstruction building{ToLower(sceneName)};
  dialogsUnderConstruction.push_back(&building);
  DialogModal* dialog = new DialogModal(application, sceneName, modal, flag);
  dialogsUnderConstruction.pop_back();
  dialog->pendingResult = building.pendingResult;
  if (!modal) {
    // Closed while it was being built: it goes without being shown.
    (dialog->pendingResult == -1 ? dialogStack : closedDialogs).push_back(dialog);
    return 0;
  }
  // A modal one closed so is finished by its first update.
  dialogStack.push_back(dialog);

  bool quitting = false;
  ++nestingDepth;
  for (;;) {
    RestartScriptClock();
    if (!application || !application->RunOneFrame()) {
      quitting = true;
      break;
    }
    if (dialog->result != -1) break;
    // The Board clears these at the start of its update; a nested frame ends
    // inside the outer frame's update, whose scenes would otherwise count as
    // updated already.
    for (KelFile* scene : application->sceneCache) scene->updatedThisFrame = false;
  }
  --nestingDepth;

  int result = quitting ? -1 : dialog->result;
  Forget(dialogStack, dialog);
  delete dialog;
  return result;
}

bool DialogModal::EndModal(const std::string& sceneName, int result) {
  auto it =
      std::find_if(dialogStack.begin(), dialogStack.end(), [&](const DialogModal* d) { return d->name == sceneName; });
  if (it == dialogStack.end()) {
    for (auto building = dialogsUnderConstruction.rbegin(); building != dialogsUnderConstruction.rend(); ++building) {
      if ((*building)->name != sceneName) continue;
      (*building)->pendingResult = result;
      return true;
    }
    return false;
  }
  DialogModal* dialog = *it;
  dialog->pendingResult = result;
  if (!dialog->modal) {
    dialogStack.erase(it);
    closedDialogs.push_back(dialog);
  }
  return true;
}

void DialogModal::Update(float frameTime) {
  const float u = frameTime * 0.5f;
  const float step = u * 0.04f;
  if (pendingResult == -1) {
    fade = std::min(1.0f, fade + step);
  } else {
    fade -= step;
    if (fade <= 0) {
      result = pendingResult;
      fade = 0;
    }
  }
  // Dialog animations run at half speed.
  KelFile::Update(u);
}

void DialogModal::Draw(Graphics& g) {
  alpha = static_cast<int>(fade * 255);
  GameApp* application = app ? app : TheGame();
  if (application) {
    if (application->board) application->board->SetCursor("cursor");
    // Dialog scenes are laid out for the narrow screen; this centres them on a wide one.
    offsetX = static_cast<float>(application->logicalWidth / 2 - application->narrowWidth / 2);
  }
  KelFile::Draw(&g, 0);
}

bool DialogModal::IsModalOpen() {
  if (openModalCount > 0) return true;
  return std::any_of(dialogStack.begin(), dialogStack.end(), [](const DialogModal* d) { return d->modal; });
}

const std::vector<DialogModal*>& DialogModal::Stack() { return dialogStack; }

DialogModal* DialogModal::Top() { return dialogStack.empty() ? nullptr : dialogStack.back(); }

void DialogModal::DeleteClosedDialogs() {
  if (nestingDepth > 0) return;
  while (!closedDialogs.empty()) {
    DialogModal* dialog = closedDialogs.back();
    closedDialogs.pop_back();
    delete dialog;
  }
}

void DialogModal::DeleteNonModalDialogs() {
  while (!closedDialogs.empty()) {
    DialogModal* dialog = closedDialogs.back();
    closedDialogs.pop_back();
    delete dialog;
  }
  for (size_t i = dialogStack.size(); i-- > 0;) {
    if (i >= dialogStack.size() || dialogStack[i]->modal) continue;
    delete dialogStack[i];  // takes itself off the stack
  }
}

size_t DialogModal::ClosedDialogCount() { return closedDialogs.size(); }

int DialogModal::NestingDepth() { return nestingDepth; }

}  // namespace Engine
