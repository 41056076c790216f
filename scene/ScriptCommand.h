// One parsed command of a story script: its command word's code, its argument
// and the scene object the argument names. Produced by Engine::Player's
// script parser and run by its command runner.
#pragma once

#include <string>

namespace Engine {
class KelObject;
}

struct ScriptCommand {
  int code = 0;       // 0: not a command word; the argument then holds "WORD=ARGUMENT"
  bool stop = false;  // written with a leading '#': the list ends after this command
  std::string argument;
  Engine::KelObject* target = nullptr;  // not owned; bound by Player::BindCommandTargets
};
