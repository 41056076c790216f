// A game folder made by the test, with an application whose scripts start
// from a common.lua whose CheckGlobal counts what it is asked: scenes can be
// written as text, loaded and probed through the real script bridge.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "scene/KelFile.h"
#include "tests/support/TestSupport.h"

namespace EngineTest {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest();
  ~SceneTest() override;

  // The application, made on first use so that a test can write its files first.
  Engine::GameApp& App();
  // Writes data/xml/<name>.xml, wrapping the body in <resource>.
  void WriteScene(const std::string& sceneName, const std::string& body) const;
  void WriteScript(const std::string& sceneName, const std::string& lua) const;
  // A scene built directly (not through the cache), without pictures.
  std::unique_ptr<Engine::KelFile> Load(const std::string& sceneName);
  // The value of a Lua expression as a number (0 for anything else).
  float Eval(const std::string& expression);
  // How often CheckGlobal was asked for that function of that class table.
  int Asked(const std::string& className, const std::string& functionName);

  TempDir dir;
  ScopedChdir in{dir.Path()};

 private:
  std::unique_ptr<Engine::GameApp> app_;
};

}  // namespace EngineTest
