// Dialogs: scenes shown over everything else (a confirmation box, an options
// page, a message). Every open dialog is on one global stack, bottom first;
// the main menu updates the top one, draws them all and gives the top one
// the mouse. A modal dialog blocks the script that opened it: DoModal runs
// whole frames of the application until the dialog has faded out, then
// deletes it and answers the number it was closed with. A non-modal dialog
// returns at once and, once closed, waits on the closed list until the main
// menu deletes it.
//
// The stack and the closed list only refer to dialogs: DoModal owns the modal
// dialog it made; the closed list owns the closed non-modal ones. Main thread
// only; DoModal nests when a dialog opens another.
#pragma once

#include <string>
#include <vector>

#include "scene/KelFile.h"

namespace Engine {

class GameApp;
class Graphics;

class DialogModal : public KelFile {
 public:
  // Builds the scene of that name (its script runs, its description is read,
  // "_init" and "_postinit" fire); result and pending result -1, fade 0.
  DialogModal(GameApp* application, const std::string& sceneName, bool modal, bool flag);
  ~DialogModal() override;

  // Opens the dialog and pushes it. Non-modal: answers 0 at once. Modal: runs
  // frames until the dialog is finished, then takes it off the stack, deletes
  // it and answers its result; -1 when the application quits meanwhile.
  static int DoModal(const std::string& sceneName, bool modal, bool flag);
  // The body of the script function endmodal: the dialog on the stack whose
  // scene name is exactly the name gets the pending result; a non-modal one
  // moves from the stack to the closed list at once. A dialog still being
  // built (endmodal from its own "_init") keeps the result for when it is
  // done. False when none matches.
  static bool EndModal(const std::string& sceneName, int result);

  // Fade and scene update of one dialog; frame time in hundredths of a second.
  void Update(float frameTime);
  void Draw(Graphics& g);

  // True when a dialog on the stack is modal (or openModalCount holds).
  static bool IsModalOpen();
  // The dialog stack, bottom first, and its top (null when empty).
  static const std::vector<DialogModal*>& Stack();
  static DialogModal* Top();
  // Deletes the closed non-modal dialogs, last first. Inside the nested frames
  // of a modal dialog it waits: a closed dialog's own script may still be
  // running further up the stack (it opened the modal one).
  static void DeleteClosedDialogs();
  static size_t ClosedDialogCount();
  // The end of the title screen: deletes the closed dialogs and the non-modal
  // ones still open. Modal dialogs belong to their running DoModal.
  static void DeleteNonModalDialogs();
  // How many DoModal loops are running (0 in the program's own frame loop).
  // Deletion that a caller up the stack could notice waits until this is 0.
  static int NestingDepth();

  // The dialog is fading out or finished: presses no longer reach it.
  bool IsClosing() const { return pendingResult != -1 || result != -1; }

  int result = -1;
  int pendingResult = -1;
  float fade = 0;  // 0..1, the dialog's visibility
  bool modal = false;
  bool flag = false;  // given at creation; nothing reads it

  // Modal holds that are not dialogs on the stack: tests of the code that
  // pauses for a modal dialog hold the state this way without a dialog scene.
  static inline int openModalCount = 0;
};

}  // namespace Engine
