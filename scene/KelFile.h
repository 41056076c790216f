// A scene: an ordered list of objects over a background picture, driven by
// its script's events. Scenes come from the application's cache (each loaded
// once by name) or belong to a screen record, a dialog or the main menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "scene/ActionList.h"
#include "scene/KelObject.h"

class PropertyStore;

namespace Engine {

class GameApp;
class Graphics;
class Image;
class SparkleEmitter;

// A rectangle of the atlas: x2 = x + width, y2 = y + height.
struct FrameRect {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class KelFile {
 public:
  KelFile(GameApp* application, const std::string& sceneName, bool loadImagesNow);
  virtual ~KelFile();
  KelFile(const KelFile&) = delete;
  KelFile& operator=(const KelFile&) = delete;

  // Lookup; queries are lower-cased.
  KelObject* FindObject(const std::string& objectName) const;
  int FindObjectIndex(const std::string& objectName) const;
  // The object, or the shared dummy object far below the screen; never null.
  KelObject* GetObject(const std::string& objectName) const;
  std::string GetObjectName(int objectIndex) const;
  std::string GetNameAt(int objectNumber) const;
  int16_t GetObjectFrame(int objectNumber, int n) const;
  int GetFrameWidth(int rectangle) const;
  int GetFrameHeight(int rectangle) const;
  int GetObjectWidth(int objectIndex) const;
  int GetObjectHeight(int objectIndex) const;

  // Every object whose name begins with the prefix (case ignored). ShowObjects
  // with a null prefix restores every object's stored pose instead.
  void ShowObjects(const char* prefix, bool fade);
  void HideObjects(const char* prefix, bool fade);

  void LinkObjects();
  // Frame time in hundredths of a second.
  void Update(float frameTime);

  void LoadImages();
  // Pass 0 or 1; without a drawing context only the pictures are loaded.
  void Draw(Graphics* g, int pass);
  // The blink sparkles of the blinking objects (finding their points on first
  // use), unless the scene suppresses them.
  void DrawBlinks(Graphics& g);

  bool CallEvent(const std::string& event, KelObject* object, bool noCompile, int memoEntry);
  void MouseDown(int mx, int my);
  void MouseMove(int mx, int my);
  void MouseUp(int mx, int my);
  int FindObjectAt(int px, int py, int searchSize, int threshold);
  // The picture an object is drawn from and its pixels are tested on: the
  // scene's atlas, else the object's own picture, loaded here when it has
  // none yet.
  Image* PictureOf(KelObject& object);
  uint32_t GetFramePixel(int rectangle, int px, int py, Image* image, bool full) const;
  void ClearHints();

  // The visible state of the objects in the saved game, under keys made with
  // the slot number (a screen's index); sub-scenes use slot + 1000 * (i + 1)
  // for object i. Save does nothing while the save-state flag is off and
  // answers whether it wrote; Load answers false, after "_noload", when the
  // slot holds another scene.
  bool SaveState(PropertyStore& store, int slot);
  bool LoadState(PropertyStore& store, int slot);

  std::unique_ptr<ActionList> sceneActions;
  float scale = 1.0f;
  float rotation = 0;
  GameApp* app;
  bool saveStateFlag = true;
  float offsetX = 0, offsetY = 0;
  float quakeOriginX = 0, quakeOriginY = 0;
  bool updatedThisFrame = false;
  bool scaledDrawing = false;
  bool backgroundFlag = true;
  bool backNavigationHint = false;
  bool blinkSuppression = false;
  // Set while a mini-game draws its board again over the screen's drawing:
  // the scene's draw events ("_draw", "_enddraw", "_postdraw") are not fired
  // a second time in the frame.
  bool drawEventsMuted = false;
  std::vector<std::unique_ptr<KelObject>> objects;
  std::unordered_map<std::string, KelObject*> nameMap;  // not owning; a later name wins
  float quakeAmount = 0;
  bool selectByRect = false;
  int alpha = 255;
  std::unique_ptr<Image> atlas;
  std::unique_ptr<Image> background;
  int width = 1366, height = 768;
  std::unique_ptr<SparkleEmitter> glintEmitter;
  std::unique_ptr<SparkleEmitter> hintEmitter;
  bool loaded = false;
  bool imagesPending = true;
  std::string name;
  std::vector<FrameRect> frameRects;
  std::vector<int16_t> frameIndex;
  std::vector<int16_t> firstFrame;
  std::vector<std::string> nameTable;

 private:
  // Steps of Update that belong to the sparkles and the particle effects
  // (scene/KelFileSparkles.cpp).
  void UpdateParticleEffect(KelObject& object);
  void UpdateHintTrail(KelObject& object, float d);
  void UpdateBlinkAndGlint(KelObject& object, float d);
  void UpdateBlinks(float d);
  void MakeBlinkPoints(KelObject& object);
};

// Degrees of a direction, y pointing down: up 180, right 270, down 360, left 450.
float VectorToAngle(float x, float y, float fallback);

}  // namespace Engine
