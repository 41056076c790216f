#include "app/GameApp.h"

namespace Engine {

GameApp::GameApp() { windowed = true; }

}  // namespace Engine
