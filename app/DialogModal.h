// Modal dialogs. Minimal form until the dialog stack lands: the question the
// script bridge asks, answered from a count of open modal dialogs, and the
// operations the script functions call, with stand-in bodies under which no
// dialog ever opens.
#pragma once

#include <string>

namespace Engine {

class KelFile;

class DialogModal {
 public:
  static bool IsModalOpen() { return openModalCount > 0; }

  // Opens the dialog scene; a modal one answers the value it was closed with.
  // Stand-in: nothing opens; 0 as for a non-modal dialog, -1 for a modal one
  // (what a modal dialog answers when the application quits under it).
  static int DoModal(const std::string&, bool modal, bool) { return modal ? -1 : 0; }
  // Gives the dialog whose scene has that name (exactly) its result; false
  // when no dialog on the stack has it. Stand-in: there is none.
  static bool EndModal(const std::string&, int) { return false; }
  // The scene of the top dialog; null while the stack is empty (stand-in: always).
  static KelFile* TopScene() { return nullptr; }

  static inline int openModalCount = 0;
};

}  // namespace Engine
