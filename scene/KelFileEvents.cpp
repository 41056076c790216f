// A scene's script events, the pixel hit tests that match a point to an
// object, and the scene's mouse handling.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "app/GameApp.h"
#include "app/ScriptBridge.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Image.h"
#include "framework/Rect.h"
#include "scene/KelFile.h"
#include "scene/SceneNumbers.h"
#include "scene/SparkleEmitter.h"

namespace Engine {

namespace {

// A Lua string literal of any text: names from data need not be identifiers.
std::string LuaQuoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      result += '\\';
      result += c;
    } else if (u < 0x20 || u == 0x7f) {
      result += StrFormat("\\%03d", u);
    } else {
      result += c;
    }
  }
  return result + "\"";
}

// The ARGB value at index p of the picture's pixels, when p lies inside them.
bool PictureWord(Image& image, long long p, uint32_t& word) {
  long long count = static_cast<long long>(image.GetWidth()) * image.GetHeight();
  if (p < 0 || p >= count) return false;
  const uint32_t* pixels = image.GetPixels();
  if (!pixels) return false;
  word = pixels[p];
  return true;
}

// The names the dispatch asks for, put together on the stack when they are
// short, as they nearly always are: events fire many times a frame.
class DispatchName {
 public:
  DispatchName(std::string_view first, std::string_view second, std::string_view third = {}) {
    const size_t length = first.size() + second.size() + third.size();
    char* out = buffer_;
    if (length >= sizeof buffer_) {
      long_.resize(length);
      out = long_.data();
    }
    for (std::string_view part : {first, second, third}) out = std::copy(part.begin(), part.end(), out);
    if (length < sizeof buffer_) *out = '\0';
    text_ = length < sizeof buffer_ ? buffer_ : long_.c_str();
  }
  DispatchName(const DispatchName&) = delete;
  DispatchName& operator=(const DispatchName&) = delete;
  const char* c_str() const { return text_; }

 private:
  char buffer_[96];
  std::string long_;
  const char* text_;
};

}  // namespace

bool KelFile::CallEvent(const std::string& event, KelObject* object, bool noCompile, int memoEntry) {
  if (drawEventsMuted && (event == "_draw" || event == "_enddraw" || event == "_postdraw")) return false;
  const int k = memoEntry >= 0 && memoEntry < KelObject::kMemoNone ? memoEntry : KelObject::kMemoNone;
  if (k == KelObject::kMemoNone || !object || object->eventMemo[k] < 2) {
    SetScriptContext(this, object);
    const DispatchName className("class_", name);
    const DispatchName functionName = object ? DispatchName(event, "_", object->name) : DispatchName(event, "");
    if (CheckGlobal(className.c_str(), functionName.c_str())) {
      if (object) object->eventMemo[k] = 1;
      return true;
    }
    if (object) object->eventMemo[k] = 2;
  }
  if (noCompile) return false;

  if (!object) {
    // Scene actions run as text on every event; they never become functions.
    const ActionEntry* action = sceneActions ? sceneActions->Find(event) : nullptr;
    if (!action) return false;
    SetScriptContext(this, nullptr);
    return RunScriptString(action->script);
  }

  const ActionEntry* action = object->actions ? object->actions->Find(event) : nullptr;
  if (!action) return false;
  auto failed = object->failedActions.find(event);
  if (failed != object->failedActions.end() && failed->second == action->script) return false;
  // The action becomes the function event_object of the class table; from
  // then on the dispatch finds it like a scripted one. The brackets take
  // scene and object names that are not Lua identifiers.
  const std::string table = "_G[" + LuaQuoted("class_" + name) + "]";
  const std::string text = "if " + table + " == nil then \n " + table + " = {} \n end  \n " + table + "[" +
                           LuaQuoted(event + "_" + object->name) + "] = function () \n" + action->script + "\n end";
  const std::string script = action->script;  // the action may be replaced while its function runs
  SetScriptContext(this, object);
  bool ran = RunScriptString(text);
  if (ran) {
    object->eventMemo[k] = 0;
    ran = CallEvent(event, object, true, k);
  }
  if (!ran) object->failedActions[event] = script;
  return ran;
}

uint32_t KelObject::PixelAt(int px, int py, Image* image, KelFile* inScene, bool full) {
  if (!image) return 0;
  KelFile* owner = inScene ? inScene : scene;
  if (!owner) return 0;
  // Hit tests use the mask object's frame, position and transform. Mask names
  // grow with every step, so the chain ends; the bound is for damaged data.
  KelObject* object = this;
  for (size_t steps = 0;; ++steps) {
    if (owner->frameRects.empty() || object->number == -1) return 0;
    if (!object->mask || steps > owner->objects.size()) break;
    object = object->mask;
  }
  if (object->frame < 0 || object->frame >= static_cast<int>(owner->frameRects.size())) return 0;
  const FrameRect& rect = owner->frameRects[object->frame];
  int x1 = rect.x1, y1 = rect.y1, w = rect.x2 - rect.x1, h = rect.y2 - rect.y1;
  if (image == object->ownImage.get()) {
    x1 = 0;
    y1 = 0;
    w = image->GetWidth();
    h = image->GetHeight();
  }
  const float vertical = object->uniformScale ? object->scale : object->verticalScale;
  // A scale of 0 shows nothing, so nothing can be hit.
  if (object->scale == 0 || vertical == 0) return 0;
  const float dx = px - object->x, dy = py - object->y;
  float lx, ly;
  if (object->scale == 100 && vertical == 100 && object->angle == 0) {
    lx = w * 0.5f + dx;
    ly = h * 0.5f + dy;
  } else {
    const float kx = 100 / object->scale;
    const float ky = 100 / vertical;
    const float a = object->angle * static_cast<float>(M_PI) / 180;
    lx = std::cos(a) * dx * kx - std::sin(a) * dy * kx + w * 0.5f;
    ly = std::sin(a) * dx * ky + std::cos(a) * dy * ky + h * 0.5f;
  }
  const int ix = TruncateToInt(lx), iy = TruncateToInt(ly);
  if (ix < 0 || ix >= w || iy < 0 || iy >= h) return 0;
  if (object->selectByRect) return full ? 0xFFFFFFFFu : 255u;
  uint32_t word = 0;
  long long p = x1 + (static_cast<long long>(y1) + iy) * image->GetWidth() + ix;
  if (!PictureWord(*image, p, word)) return 0;
  return full ? word : word >> 24;
}

uint32_t KelFile::GetFramePixel(int rectangle, int px, int py, Image* image, bool full) const {
  if (!image || frameRects.empty() || rectangle < 0 || rectangle >= static_cast<int>(frameRects.size())) return 0;
  const FrameRect& rect = frameRects[rectangle];
  if (px < 0 || py < 0 || px >= rect.x2 - rect.x1 || py >= rect.y2 - rect.y1) return 0;
  uint32_t word = 0;
  long long p = (static_cast<long long>(rect.y1) + py) * image->GetWidth() + rect.x1 + px;
  if (!PictureWord(*image, p, word)) return 0;
  return full ? word : word >> 24;
}

Image* KelFile::PictureOf(KelObject& object) {
  if (atlas) return atlas.get();
  if (!object.ownImage) {
    AppBase* application = app ? static_cast<AppBase*>(app) : TheApp;
    if (application) object.ownImage.reset(application->FindImage("data/" + name + "/" + object.name));
  }
  return object.ownImage.get();
}

int KelFile::FindObjectAt(int px, int py, int searchSize, int threshold) {
  int lx = TruncateToInt(px - offsetX);
  int ly = TruncateToInt(py - offsetY);
  if (ViewZoomEnabled) {
    // Back through the zoom of the screen drawing.
    lx = TruncateToInt(TruncateToInt(TruncateToInt(TruncateToInt(lx + offsetX) / ViewZoom) - offsetX) - ViewPanX);
    ly = TruncateToInt(TruncateToInt(TruncateToInt(TruncateToInt(ly + offsetY) / ViewZoom) - offsetY) - ViewPanY);
  }
  for (int i = static_cast<int>(objects.size()) - 1; i >= 0; --i) {
    KelObject& object = *objects[i];
    if (object.hidden || (object.state & KelObject::kFadingOut) || object.IsDisabled() || object.alpha <= 0) continue;
    if (!object.name.empty() && object.name[0] == '#') continue;  // text labels are never picked
    if (selectByRect) {
      int w = GetFrameWidth(object.frame), h = GetFrameHeight(object.frame);
      Rect box(TruncateToInt(object.x - w / 2), TruncateToInt(object.y - h / 2), w, h);
      if (box.Contains(lx, ly)) return i;
      continue;
    }
    Image* picture = PictureOf(object);
    int a = 0;
    if (searchSize <= 0) {
      a = static_cast<int>(object.PixelAt(lx, ly, picture, this, false));
    } else {
      // Every second pixel of a square around the point, row by row.
      const int half = searchSize / 2;
      bool found = false;
      for (int dy = -half; dy < half && !found; dy += 2) {
        for (int dx = -half; dx < half && !found; dx += 2) {
          a = static_cast<int>(object.PixelAt(lx + dx, ly + dy, picture, this, false));
          found = a > threshold;
        }
      }
    }
    if (!object.isShadow && !(object.state & KelObject::kFadingOut) && a > threshold) return i;
  }
  return -1;
}

void KelFile::MouseDown(int mx, int my) {
  CallEvent("_mousedown", nullptr, false, KelObject::kMemoNone);
  // The scene's handler ran first and may have changed what is under the mouse.
  int i = FindObjectAt(mx, my, 0, 0);
  if (i >= 0 && i < static_cast<int>(objects.size()))
    CallEvent("_mousedown", objects[i].get(), false, KelObject::kMemoNone);
}

void KelFile::MouseMove(int, int) { CallEvent("_mousemove", nullptr, false, KelObject::kMemoNone); }

void KelFile::MouseUp(int mx, int my) {
  // Chosen before the scene's handler runs, so an object that handler hides
  // still gets its release.
  int i = FindObjectAt(mx, my, 0, 0);
  CallEvent("_mouseup", nullptr, false, KelObject::kMemoNone);
  if (i >= 0 && i < static_cast<int>(objects.size()))
    CallEvent("_mouseup", objects[i].get(), false, KelObject::kMemoNone);
}

void KelFile::ClearHints() {
  if (!hintEmitter) return;
  for (auto& object : objects) object->hint = false;
  hintEmitter->particles.clear();
}

}  // namespace Engine
