#include "minigames/MiniGame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/FileLayer.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {

// For a mini-game made without a game around it.
class SilentHost : public MiniGameHost {
 public:
  // Solve ignores this answer, so a board with the silent host still becomes solved.
  bool RunInitAction(const std::string&) override { return false; }
  bool IsFlagSet(const std::string&) override { return false; }
  void SetFlag(const std::string&) override {}
  void ClearFlag(const std::string&) override {}
  bool PlaySound(const std::string&, float, float, bool, bool) override { return false; }
  std::string GetString(const std::string&) override { return std::string(); }
  void SetBlackBarText(const std::string&) override {}
  void ShowTip(const std::string&) override {}
  int Difficulty() override { return 0; }
  void SetCursor(const std::string&) override {}
  std::unique_ptr<Image> LoadPicture(const std::string&) override { return nullptr; }
  bool IsInputLocked() override { return false; }
};

// Where the shared dummy object stands: below every screen.
constexpr float kOffScreenY = 10000;

}  // namespace

// host_ is never null after this, which is why the methods below call it without a test.
MiniGame::MiniGame(int kind, KelFile* board, std::unique_ptr<MiniGameHost> host)
    : CEventListener(kind, board), host_(host ? std::move(host) : std::make_unique<SilentHost>()) {}

MiniGame::~MiniGame() = default;

bool MiniGame::CanSkip() { return SkipAllowed() && !IsSolved(); }

// Setting solvedReported_ as well makes a later Solve return before it runs SOLVED, since the
// false answered here already leads to that run.
bool MiniGame::Skip() {
  if (solved_) return true;
  solved_ = true;
  solvedReported_ = true;
  return false;
}

KelObject* MiniGame::Bind(const std::string& objectName) {
  if (scene)
    if (KelObject* object = scene->FindObject(objectName)) return object;
  for (const std::unique_ptr<KelObject>& standIn : standIns_)
    if (EqualsIgnoreCase(standIn->name, objectName) == 0) return standIn.get();
  LogWarning("mini-game on scene %s: the scene has no object %s", scene ? scene->name.c_str() : "(none)",
             objectName.c_str());
  auto standIn = std::make_unique<KelObject>(scene);
  standIn->name = ToLower(objectName);
  // Number -1 is what drawing and hit tests skip; frame -1 has no size.
  standIn->number = -1;
  standIn->frame = -1;
  standIn->y = standIn->loadY = standIn->poseY = kOffScreenY;
  standIn->hidden = true;
  standIns_.push_back(std::move(standIn));
  return standIns_.back().get();
}

KelObject* MiniGame::BindHidden(const std::string& objectName) {
  KelObject* object = Bind(objectName);
  object->Hide(false);
  // This has to follow Hide, which would otherwise leave the alpha at 0.
  object->alpha = 255;
  return object;
}

// The comparison is strict: with threshold 0 an alpha of 1 counts and 0 does not. The cast keeps
// it signed, so a negative threshold is not turned into a huge unsigned one.
bool MiniGame::Covers(KelObject* object, int boardX, int boardY, int threshold) {
  return static_cast<int>(AlphaAt(object, boardX, boardY)) > threshold;
}

uint32_t MiniGame::AlphaAt(KelObject* object, int boardX, int boardY) {
  if (!scene || !object) return 0;
  Image* picture = scene->atlas ? scene->atlas.get() : object->ownImage.get();
  return object->PixelAt(boardX, boardY, picture, scene, false);
}

KelObject* MiniGame::ObjectAt(int x, int y, int searchSize, int threshold) {
  if (!scene) return nullptr;
  return ObjectAtIndex(scene->FindObjectAt(x, y, searchSize, threshold));
}

// Negative indices are refused before the cast to size_t, where they would wrap to huge values.
KelObject* MiniGame::ObjectAtIndex(int index) const {
  if (!scene || index < 0 || index >= static_cast<int>(scene->objects.size())) return nullptr;
  return scene->objects[static_cast<size_t>(index)].get();
}

// The offset is subtracted before truncating: x 20 with an offset of 10.5 gives 9.5, hence 9.
int MiniGame::BoardX(int x) const { return scene ? TruncateToInt(x - scene->offsetX) : x; }
int MiniGame::BoardY(int y) const { return scene ? TruncateToInt(y - scene->offsetY) : y; }

bool MiniGame::NameIs(const KelObject* object, const std::string& objectName) {
  return object && EqualsIgnoreCase(object->name, objectName) == 0;
}

// The length test keeps a name shorter than the prefix from matching; an empty prefix matches
// every object that is not null.
bool MiniGame::NameStartsWith(const KelObject* object, const std::string& prefix) {
  return object && object->name.size() >= prefix.size() &&
         EqualsIgnoreCase(object->name.substr(0, prefix.size()), prefix) == 0;
}

void MiniGame::Sound(const std::string& name) { host_->PlaySound(name, 1.0f, 1.0f, false, false); }

void MiniGame::Solve() {
  solved_ = true;
  if (solvedReported_) return;
  // Set before the action runs, so commands that lead back into Solve cannot start SOLVED a second
  // time.
  solvedReported_ = true;
  host_->RunInitAction("SOLVED");
}

// solved_ is tested before Solve sets it; the other way round, the first solution would run SOLVED
// twice.
void MiniGame::SolveEveryTime() {
  if (solved_)
    RunAction("SOLVED");
  else
    Solve();
}

std::string MiniGame::HelpText(const std::string& key) { return solved_ ? std::string() : host_->GetString(key); }

// A failed load is stored as a null entry, so later calls return null without another load or
// warning. Entries are never erased, so a returned picture stays valid as long as the mini-game.
Image* MiniGame::HintPicture(const std::string& file) {
  auto found = hintPictures_.find(file);
  if (found != hintPictures_.end()) return found->second.get();
  std::unique_ptr<Image> picture = host_->LoadPicture("Data/pics/" + file);
  if (!picture)
    LogWarning("mini-game on scene %s: no hint picture Data/pics/%s", scene ? scene->name.c_str() : "(none)",
               file.c_str());
  Image* result = picture.get();
  hintPictures_[file] = std::move(picture);
  return result;
}

// A note 301 pixels wide at scene offset 100 starts at 100 - 150 + 20 = -30.
void MiniGame::DrawHintPicture(Graphics& g, const std::string& file) {
  Image* picture = HintPicture(file);
  if (!picture) return;
  const float offsetX = scene ? scene->offsetX : 0, offsetY = scene ? scene->offsetY : 0;
  // The halves are whole pixels, as the notes were laid out.
  g.DrawImage(picture, TruncateToInt(offsetX - picture->GetWidth() / 2 + 20),
              TruncateToInt(offsetY - picture->GetHeight() / 2 + 480));
}

// Every state is saved before the first scene is muted, so a scene listed twice has its true state
// in both entries.
void MiniGame::DrawBoard(Graphics& g) {
  if (!scene) return;
  // The windows onto other scenes were drawn by the screen manager as well.
  std::vector<std::pair<KelFile*, bool>> muted{{scene, scene->drawEventsMuted}};
  for (const std::unique_ptr<KelObject>& object : scene->objects)
    if (object->subScene) muted.emplace_back(object->subScene, object->subScene->drawEventsMuted);
  for (auto& entry : muted) entry.first->drawEventsMuted = true;
  scene->Draw(&g, 0);
  // Back to front: a scene shown twice gets its first state back.
  for (auto entry = muted.rbegin(); entry != muted.rend(); ++entry) entry->first->drawEventsMuted = entry->second;
}

// The new position stays after the drawing, unlike the values that DrawGlow changes.
void MiniGame::DrawAt(Graphics& g, KelObject* object, float x, float y) {
  object->x = x;
  object->y = y;
  object->Draw(g, nullptr, nullptr);
}

void MiniGame::DrawEvenIfInvisible(Graphics& g, KelObject* object) {
  const bool invisible = object->invisible;
  object->invisible = false;
  object->Draw(g, nullptr, nullptr);
  object->invisible = invisible;
}

// Whole pixels: a frame 75 wide gives 37.
int MiniGame::HalfFrameWidth(const KelObject* object) const {
  return scene ? scene->GetFrameWidth(object->frame) / 2 : 0;
}
int MiniGame::HalfFrameHeight(const KelObject* object) const {
  return scene ? scene->GetFrameHeight(object->frame) / 2 : 0;
}

void MiniGame::DrawGlow(Graphics& g, KelObject* object, float alpha) {
  if (!object) return;
  const float alphaBefore = object->alpha;
  const bool additiveBefore = object->additive;
  object->alpha = alpha;
  object->additive = true;
  object->Draw(g, nullptr, nullptr);
  object->additive = additiveBefore;
  object->alpha = alphaBefore;
}

// The clamp prevents overshooting: from 9 toward 10 by 3 gives 10, not 12. A value already on its
// goal stays there. The step must not be negative.
float MiniGame::Approach(float value, float goal, float step) {
  if (value < goal) return std::min(value + step, goal);
  return std::max(value - step, goal);
}

// Runs between 0 and 150, reaching 150 first at clock 0.314 and repeating about every 0.63.
float MiniGame::PulseAlpha(float clock) { return std::fabs(std::sin(clock * 5) * 150); }

void MiniGame::ClipToBoard(Graphics& g, int width, int height) const {
  g.SetClipRect(scene ? TruncateToInt(scene->offsetX) : 0, scene ? TruncateToInt(scene->offsetY) : 0, width, height);
}

void MiniGame::ClipToScreen(Graphics& g) { g.ResetClipRect(); }

int MiniGame::RandomBelow(int count) {
  // Drawn before the count is tested, so an empty list uses up as many values as a full one and
  // later draws from the same seed do not shift. A value of 17 with count 5 gives 2.
  const int value = Rand();
  return count < 1 ? 0 : value % count;
}

}  // namespace Engine
