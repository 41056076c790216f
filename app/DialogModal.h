// Modal dialogs. Minimal form until the dialog stack lands: only the question
// the script bridge asks, answered from a count of open modal dialogs.
#pragma once

namespace Engine {

class DialogModal {
 public:
  static bool IsModalOpen() { return openModalCount > 0; }

  static inline int openModalCount = 0;
};

}  // namespace Engine
