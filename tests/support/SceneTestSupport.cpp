/*
 * Puts a counting common.lua into the test's own game folder and forwards scene writing, loading
 * and Lua probes to the shared helpers, making the application only when something first needs it.
 */
#include "tests/support/SceneTestSupport.h"

#include "app/ScriptBridge.h"

namespace EngineTest {

SceneTest::SceneTest() { dir.Write("data/lua/common.lua", kCheckGlobalLua); }

SceneTest::~SceneTest() = default;

Engine::GameApp& SceneTest::App() {
  if (!app_) app_ = std::make_unique<Engine::GameApp>();
  return *app_;
}

void SceneTest::WriteScene(const std::string& sceneName, const std::string& body) const {
  EngineTest::WriteScene(dir, sceneName, body);
}

void SceneTest::WriteScript(const std::string& sceneName, const std::string& lua) const {
  EngineTest::WriteScript(dir, sceneName, lua);
}

std::unique_ptr<Engine::KelFile> SceneTest::Load(const std::string& sceneName) {
  return std::make_unique<Engine::KelFile>(&App(), sceneName, false);
}

float SceneTest::Eval(const std::string& expression) {
  // The expression runs in the application's script state, so the application has to be made
  // first, even in a test that loaded no scene.
  App();
  return EngineTest::Eval(expression);
}

int SceneTest::Asked(const std::string& className, const std::string& functionName) {
  App();
  return EngineTest::Asked(className, functionName);
}

}  // namespace EngineTest
