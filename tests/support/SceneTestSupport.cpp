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
  dir.Write("data/xml/" + sceneName + ".xml", "<resource>\n" + body + "\n</resource>\n");
}

void SceneTest::WriteScript(const std::string& sceneName, const std::string& lua) const {
  dir.Write("data/lua/" + sceneName + ".lua", lua);
}

std::unique_ptr<Engine::KelFile> SceneTest::Load(const std::string& sceneName) {
  return std::make_unique<Engine::KelFile>(&App(), sceneName, false);
}

float SceneTest::Eval(const std::string& expression) {
  App();
  Engine::RunScriptString("probe_value = (" + expression + ")");
  return Engine::GetScriptNumber("probe_value");
}

int SceneTest::Asked(const std::string& className, const std::string& functionName) {
  return static_cast<int>(Eval("checkglobal_asked[\"" + className + "." + functionName + "\"] or 0"));
}

}  // namespace EngineTest
