/*
 * Holds the process-wide guards and the scoped helpers that the fixtures are built from. Two
 * global test environments install the log listener and redirect the per-user folder before the
 * first test runs. The log listener and the collector classes meet in two file-level pointers: a
 * collector points one at its own messages, and the listener appends there. The folder,
 * environment and directory helpers change state in their constructor and undo it in their
 * destructor, so the order in which a fixture declares them matters.
 */
#include "tests/support/TestSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/ScriptBridge.h"
#include "framework/Log.h"
#include "scene/Player.h"
#include "scene/ScreenSelect.h"

namespace EngineTest {

namespace {
// Null while no ExpectLog is alive. The destructor sets it to null and does not bring back an
// outer collector, so scopes of the same kind must not be nested; the same holds for the info
// pointer below.
std::vector<std::string>* collecting = nullptr;
std::vector<std::string>* collectingInfo = nullptr;

// Fails the running test on any error or warning that no ExpectLog collects.
class LogGuard : public ::testing::Environment {
 public:
  void SetUp() override {
    // The lambda captures nothing and reads the file-level pointers at each message, so one
    // listener serves the whole run while collectors come and go.
    Engine::SetLogListener([](Engine::LogLevel level, const std::string& message) {
      if (level == Engine::LogLevel::Info) {
        if (collectingInfo) collectingInfo->push_back(message);
        return;
      }
      if (collecting) {
        collecting->push_back(message);
        return;
      }
      ADD_FAILURE() << "unexpected log line: " << message;
    });
  }
  void TearDown() override { Engine::SetLogListener(nullptr); }
};
// Registered during static initialisation, before the tests are run; googletest takes ownership of
// the object. Environments are set up in the order they are registered and torn down in reverse,
// so the log guard already listens when the user folder is set up and still listens when it is
// removed.
const auto* const kLogGuard = ::testing::AddGlobalTestEnvironment(new LogGuard);

// No test touches the real per-user folder: SDL finds it through
// XDG_DATA_HOME, which points into a temporary folder for the whole process.
class UserFolderGuard : public ::testing::Environment {
 public:
  // Made here rather than as a plain member, so that the environment variable changes when the run
  // starts and not while static objects are built.
  void SetUp() override { folder_ = std::make_unique<ScopedUserFolder>(); }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<ScopedUserFolder> folder_;
};
const auto* const kUserFolderGuard = ::testing::AddGlobalTestEnvironment(new UserFolderGuard);
}  // namespace

ExpectLog::ExpectLog() { collecting = &messages_; }
ExpectLog::~ExpectLog() { collecting = nullptr; }

bool ExpectLog::Contains(const std::string& fragment) const {
  for (const auto& m : messages_)
    if (m.find(fragment) != std::string::npos) return true;
  return false;
}

InfoLog::InfoLog() { collectingInfo = &messages_; }
InfoLog::~InfoLog() { collectingInfo = nullptr; }

bool InfoLog::Contains(const std::string& fragment) const {
  for (const auto& m : messages_)
    if (m.find(fragment) != std::string::npos) return true;
  return false;
}

// The question is counted before the class is looked up, so a question about a missing function
// counts as well. Asking twice for "enter" of class_hall leaves 2 under "class_hall.enter",
// whatever the answers were.
const char* const kCheckGlobalLua = R"(
checkglobal_asked = {}
function CheckGlobal(className, functionName)
  local key = className .. "." .. functionName
  checkglobal_asked[key] = (checkglobal_asked[key] or 0) + 1
  local class = _G[className]
  if type(class) == "table" and type(class[functionName]) == "function" then
    class[functionName]()
    return 1
  end
  return 0
end
)";

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer with a terminating
  // zero.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) std::abort();
  path_ = buffer.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form does not throw on a file system error, which would end the process if it
  // left a destructor.
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& contents) const {
  std::filesystem::path p = std::filesystem::path(path_) / name;
  // Lets a name such as "data/lua/common.lua" be written into an empty folder. An existing file of
  // that name is replaced.
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << contents;
}

std::vector<std::string> TempDir::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  // The directory iterator gives no fixed order, and tests compare the list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

ScopedUserFolder::ScopedUserFolder() {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Kept apart from the value, so that a variable that was set but empty is not confused with one
  // that was not set.
  hadDataHome_ = old != nullptr;
  if (old) previousDataHome_ = old;
  setenv("XDG_DATA_HOME", home_.Path().c_str(), 1);
}

// The variable is put back before the member folder is removed, since members are destroyed after
// this body.
ScopedUserFolder::~ScopedUserFolder() {
  if (hadDataHome_)
    setenv("XDG_DATA_HOME", previousDataHome_.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

ScopedChdir::ScopedChdir(const std::string& path) {
  previous_ = std::filesystem::current_path().string();
  std::filesystem::current_path(path);
}
// Fixtures declare this after their TempDir, so the process leaves the folder before the folder is
// deleted.
ScopedChdir::~ScopedChdir() { std::filesystem::current_path(previous_); }

void SdlWindowTest::SetUp() {
  // A failed assertion leaves this function at once with the later pointers still null, which is
  // why TearDown tests them.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
}

void SdlWindowTest::TearDown() {
  // The renderer belongs to the window, so it goes first.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  renderer = nullptr;
  window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Engine::Color SdlWindowTest::PixelAt(int x, int y) {
  SDL_Rect r{x, y, 1, 1};
  uint32_t pixel = 0;
  // The pitch of 4 is one row of one ARGB pixel.
  SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  return Engine::Color::FromArgb(pixel);
}

void WriteScene(const TempDir& game, const std::string& sceneName, const std::string& body) {
  game.Write("data/xml/" + sceneName + ".xml", "<resource>\n" + body + "\n</resource>\n");
}

void WriteScript(const TempDir& game, const std::string& sceneName, const std::string& lua) {
  game.Write("data/lua/" + sceneName + ".lua", lua);
}

float Eval(const std::string& expression) {
  Engine::RunScriptString("probe_value = (" + expression + ")");
  return Engine::GetScriptNumber("probe_value");
}

int Asked(const std::string& className, const std::string& functionName) {
  // A function that was never asked for has no entry, and "or 0" turns that nil into a count of 0.
  return static_cast<int>(Eval("checkglobal_asked[\"" + className + "." + functionName + "\"] or 0"));
}

bool HasFlag(const Engine::Player& player, const std::string& flag) {
  return std::find(player.SF.begin(), player.SF.end(), flag) != player.SF.end();
}

void Settle(Engine::ScreenSelect& screens) {
  // The limit of 500 updates ends the loop even if the change never completes; the test's own
  // checks then show it.
  for (int frame = 0; frame < 500 && (screens.pendingScreen != -1 || screens.zoomLeaving); ++frame)
    screens.Update(3.0f);
}

SDL_Texture* SolidTexture(SDL_Renderer* renderer, int w, int h, uint32_t argb) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  // Widened before multiplying, so the pixel count is not computed as an int.
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, argb);
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace EngineTest
