// Scene drawing: a scene in its two passes, and each object as a plain blit,
// a projected quad, a grid of cells, a text label, a video window, a window
// onto another scene or the stand-in its locale scene provides.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/MainMenu.h"
#include "framework/FileLayer.h"
#include "framework/GameResources.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/ImageFont.h"
#include "framework/Log.h"
#include "scene/KelFile.h"
#include "scene/KelFx.h"
#include "scene/KelObject.h"
#include "scene/ObjectParticleEffect.h"
#include "scene/ParticleBatch.h"
#include "scene/SceneNumbers.h"
#include "scene/SparkleEmitter.h"

namespace Engine {

namespace {

// A grid object's triangles go to the batch in one call of at most 1000.
constexpr int kMaxGridCells = 500;
// Sub-scenes inside sub-scenes: far more than any scene uses, and a bound
// on a chain that loops back to a scene being drawn.
constexpr int kMaxSubSceneDepth = 8;
int subSceneDepth = 0;

AppBase* ApplicationOf(const KelFile& scene) { return scene.app ? static_cast<AppBase*>(scene.app) : TheApp; }

GameApp* GameOf(const KelFile& scene) { return scene.app ? scene.app : TheGame(); }

// The player's name for labels that mention it; empty until a profile is chosen.
std::string PlayerName() {
  GameApp* game = TheGame();
  MainMenu* menu = game && game->board ? game->board->GetMainMenu() : nullptr;
  return menu ? menu->playerName : std::string();
}

// The object's alpha in the scene's: trunc(alpha) × scene alpha / 255,
// rounded, so that an opaque object in an opaque scene stays opaque: at 254
// it would be faintly see-through, and every pixel of it would go through
// the software renderer's slow alpha-modulating path.
int DrawAlpha(float alpha, int sceneAlpha) {
  const long long product = static_cast<long long>(TruncateToInt(alpha)) * sceneAlpha;
  if (product <= 0) return 0;
  return static_cast<int>(std::min<long long>((product + 127) / 255, 255));
}

Color ObjectColor(const KelObject& object, int sceneAlpha) {
  auto channel = [](int v) { return std::clamp(v, 0, 255); };
  return Color(channel(object.tint[0]), channel(object.tint[1]), channel(object.tint[2]),
               DrawAlpha(object.alpha, sceneAlpha));
}

// The current frame's rectangle in the object's own scene, whose tables the
// frame was resolved against; null when there is none.
const FrameRect* CurrentFrame(const KelObject& object) {
  const KelFile* owner = object.scene;
  if (!owner || object.frame < 0 || object.frame >= static_cast<int>(owner->frameRects.size())) return nullptr;
  return &owner->frameRects[object.frame];
}

float VerticalScaleOf(const KelObject& object) { return object.uniformScale ? object.scale : object.verticalScale; }

// Where the object lands on the screen, with the view transform when it is on.
void PlaceOnScreen(KelObject& object, const KelFile& scene) {
  float panX = 0, panY = 0, zoom = 1;
  if (ViewZoomEnabled) {
    panX = ViewPanX;
    panY = ViewPanY;
    zoom = ViewZoom;
  }
  object.screenX = (object.x + panX) * zoom + scene.offsetX;
  object.screenY = (object.y + panY) * zoom + scene.offsetY;
}

// Plain blits serve objects that are neither turned nor noticeably scaled;
// within 10 percent of natural size a blit's stretch looks the same as the
// transformed quad. Anything animated, deformed or zoomed takes the quad.
bool TakesPlainPath(const KelObject& object, const KelFile& scene) {
  if (scene.scaledDrawing || object.specialDraw || !object.animations.empty() || scene.rotation != 0) return false;
  if (object.scale == 100 && object.angle == 0) return true;
  return object.angle == 0 && std::fabs(object.scale - 100) < 10 &&
         (!ViewZoomEnabled || std::fabs(ViewZoom - 1) < 0.1f);
}

TriangleVertex Vertex(float x, float y, uint32_t color, float u, float v) {
  return TriangleVertex{x, y, 0, color, u, v};
}

// The two triangles of a quad: (top-left, top-right, bottom-right) and
// (top-left, bottom-right, bottom-left).
void FillQuad(TriangleVertex* out, const float* xs, const float* ys, uint32_t color, float u0, float u1, float v0,
              float v1) {
  out[0] = Vertex(xs[0], ys[0], color, u0, v0);
  out[1] = Vertex(xs[1], ys[1], color, u1, v0);
  out[2] = Vertex(xs[2], ys[2], color, u1, v1);
  out[3] = Vertex(xs[0], ys[0], color, u0, v0);
  out[4] = Vertex(xs[2], ys[2], color, u1, v1);
  out[5] = Vertex(xs[3], ys[3], color, u0, v1);
}

// The batch tints its triangles with the colour current when it is drawn:
// triangles of another colour go out first, so that every object keeps its
// own. Runs of objects of one colour (the usual opaque ones) stay one batch.
void SetBatchColor(Graphics& g, const Color& color) {
  if (g.PendingTriangles() > 0 && g.GetColor() != color) g.FlushBatch();
  g.SetColor(color);
}

// Whether a callback event is to be fired: the memo entry remembers whether
// the object has the action, so objects without it are never asked again.
bool WantsCallback(KelObject& object, int memoEntry, const char* event) {
  int& memo = object.eventMemo[memoEntry];
  if (memo == 2) return false;
  if (memo == 1 || (object.actions && object.actions->Find(event))) {
    memo = 1;
    return true;
  }
  memo = 2;
  return false;
}

// A text label: the string-table entry its name gives, centred on the object.
// False when there is no text, so that the picture is drawn instead.
bool DrawLabel(KelObject& o, Graphics& g, KelFile& sc) {
  g.FlushBatch();
  FlushParticleBatch();
  g.SetColor(ObjectColor(o, sc.alpha));

  // "#1", "#2", "#3" choose the font; any other second character is already
  // part of the text's identifier.
  ImageFont* font = DefaultFont;
  int adjustment = -7;
  size_t idStart = 2;
  const char selector = o.name.size() > 1 ? o.name[1] : '\0';
  if (selector == '2') {
    font = MediumFont;
  } else if (selector == '3') {
    font = BigFont;
    adjustment = 0;
  } else if (selector != '1') {
    idStart = 1;
  }
  AppBase* application = ApplicationOf(sc);
  std::string text =
      application && o.name.size() > idStart ? application->GetString(ToUpper(o.name.substr(idStart))) : std::string();
  if (text.empty()) return false;

  bool wrap = text[0] == ' ';
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' || c == '|' || c == '?' || c == '!') wrap = true;
    if (c == '%') {
      // The entry is text from data, not a format: only the name goes in.
      text = FormatDataText(text, PlayerName());
      break;
    }
  }
  if (text.empty()) return false;

  ImageFont* previousFont = g.GetFont();
  g.SetFont(font);
  int lineSpacing = font ? font->GetHeight() : 0;
  const int width = wrap && o.scene ? o.scene->GetObjectWidth(o.index) : 1000;
  const int height = o.scene ? o.scene->GetObjectHeight(o.index) : 0;
  int measured = g.MeasureWrappedText(width, text, lineSpacing);
  if (measured > 1.5 * height) {
    g.SetFont(DefaultFont);
    measured = g.MeasureWrappedText(width, text, lineSpacing);
  }
  if (measured > height && measured > 0) {
    lineSpacing = height * lineSpacing / measured;
    measured = height;
  }
  const Rect box(TruncateToInt(o.x - width / 2 + sc.offsetX),
                 TruncateToInt(sc.offsetY + o.y) + adjustment - measured / 2, width, height);
  if (o.scale != 100) {
    const float zoom = o.scale / 100;
    ScopedViewTransform scaled(true, zoom, (o.x - o.x * zoom) / zoom, (o.y - o.y * zoom) / zoom);
    g.DrawWrappedText(box, text, lineSpacing, 0);
  } else {
    g.DrawWrappedText(box, text, lineSpacing, 0);
  }
  g.SetFont(previousFont);
  return true;
}

// A blit of the frame, stretched when the object or its scene is scaled.
void DrawPlain(KelObject& o, Graphics& g, Image& picture, KelFile& sc) {
  Rect source;
  if (&picture == o.ownImage.get()) {
    source = Rect(0, 0, picture.GetWidth(), picture.GetHeight());
  } else if (const FrameRect* rect = CurrentFrame(o)) {
    source = Rect(rect->x1, rect->y1, rect->x2 - rect->x1, rect->y2 - rect->y1);
  } else {
    return;
  }
  source.width = std::min(source.width, picture.GetWidth() - source.x);
  source.height = std::min(source.height, picture.GetHeight() - source.y);
  if (source.width < 1 || source.height < 1) return;
  const int w = source.width, h = source.height;

  // The blit flushes the batch anyway; flushing before the colour changes
  // keeps the waiting triangles in the colour they were queued with.
  g.FlushBatch();
  if (o.alpha == 255 && o.tint[0] == 255 && o.tint[1] == 255 && o.tint[2] == 255 && sc.alpha == 255) {
    g.SetColorizeImages(false);
  } else {
    g.SetColorizeImages(true);
    g.SetColor(ObjectColor(o, sc.alpha));
  }
  const float ox = sc.offsetX, oy = sc.offsetY, s = sc.scale;
  const float vertical = VerticalScaleOf(o);
  if (o.scale == 100 && vertical == 100 && s == 1) {
    g.DrawImagePart(&picture, TruncateToInt(o.x - w / 2 + ox), TruncateToInt(o.y - h / 2 + oy), source);
  } else {
    const int16_t dw = TruncateTo16(w * o.scale / 100);
    const int16_t dh = TruncateTo16(h * vertical / 100);
    g.DrawImageRects(&picture,
                     Rect(TruncateToInt((o.x - dw / 2 + ox) * s), TruncateToInt((o.y - dh / 2 + oy) * s),
                          TruncateToInt(dw * s), TruncateToInt(dh * s)),
                     source);
  }
  g.SetColorizeImages(false);
}

// The projected quad, into the triangle batch.
void DrawQuad(KelObject& o, Graphics& g, Image& picture, KelFile& sc) {
  if (!CurrentFrame(o)) return;
  o.Project(&picture, &sc);
  SetBatchColor(g, ObjectColor(o, sc.alpha));
  g.SetColorizeImages(true);
  g.SetDrawMode(o.additive ? 1 : 0);
  if (!o.invisible) g.AddTriangles(&picture, o.quad, 2);
  g.SetColorizeImages(false);
}

// Columns by rows cells of the frame, each of which the object's "_grid"
// action may move, sent to the batch at once.
void DrawGrid(KelObject& o, Graphics& g, Image& picture, KelFile& sc) {
  const int pictureWidth = picture.GetWidth(), pictureHeight = picture.GetHeight();
  if (pictureWidth < 1 || pictureHeight < 1) return;
  FrameRect rect;
  if (const FrameRect* current = CurrentFrame(o)) rect = *current;
  const int left = std::max<int>(rect.x1, 0), top = std::max<int>(rect.y1, 0);
  int width = rect.x2 - left, height = rect.y2 - top;
  if (width < 1) width = pictureWidth;
  if (height < 1) height = pictureHeight;
  const float u0 = static_cast<float>(left) / pictureWidth, u1 = static_cast<float>(left + width) / pictureWidth;
  const float v0 = static_cast<float>(top) / pictureHeight, v1 = static_cast<float>(top + height) / pictureHeight;
  // The grid keeps to the object's own scale, upright and without the scene's.
  const float gridWidth = width * o.scale / 100, gridHeight = height * o.scale / 100;
  const float cx = sc.offsetX + o.x, cy = sc.offsetY + o.y;
  // More cells than one batch call takes are drawn as a coarser grid.
  const int cols = std::clamp(o.columns, 1, kMaxGridCells);
  const int rowCount = std::clamp(o.rows, 1, kMaxGridCells / cols);
  const uint32_t color = ObjectColor(o, sc.alpha).ToArgb();
  const bool callback = WantsCallback(o, KelObject::kMemoGrid, "_grid");

  std::vector<TriangleVertex> cells(static_cast<size_t>(cols) * rowCount * 6);
  TriangleVertex* out = cells.data();
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < cols; ++c, out += 6) {
      const float xa = gridWidth * c / cols - gridWidth / 2 + cx;
      const float xb = gridWidth * (c + 1) / cols - gridWidth / 2 + cx;
      const float ya = gridHeight * r / rowCount - gridHeight / 2 + cy;
      const float yb = gridHeight * (r + 1) / rowCount - gridHeight / 2 + cy;
      const float xs[4] = {xa, xb, xb, xa}, ys[4] = {ya, ya, yb, yb};
      FillQuad(out, xs, ys, color, u0 + (u1 - u0) * c / cols, u0 + (u1 - u0) * (c + 1) / cols,
               v0 + (v1 - v0) * r / rowCount, v0 + (v1 - v0) * (r + 1) / rowCount);
      if (callback && o.scene) {
        // The script reads and changes the cell as the object's quad.
        std::copy(out, out + 6, o.quad);
        o.scene->CallEvent("_grid", &o, false, KelObject::kMemoNone);
        std::copy(o.quad, o.quad + 6, out);
      }
    }
  }
  SetBatchColor(g, ObjectColor(o, sc.alpha));
  g.SetColorizeImages(true);
  g.AddTriangles(&picture, cells.data(), cols * rowCount * 2);
}

}  // namespace

void KelFile::LoadImages() {
  if (!imagesPending) return;
  if (AppBase* application = ApplicationOf(*this)) {
    if (!atlas) atlas.reset(application->FindImage("data/" + name + "/" + name));
    if (!background) background.reset(application->FindImage("data/" + name + "/" + name + "_bg"));
  }
  imagesPending = false;
}

void KelFile::Draw(Graphics* g, int pass) {
  LoadImages();
  if (!g || alpha == 0) return;
  GameApp* game = GameOf(*this);

  g->SetDrawMode(0);
  g->SetColor(Color(255, 255, 255, 255));
  g->SetColorizeImages(false);

  if (pass == 0) {
    CallEvent("_draw", nullptr, false, KelObject::kMemoNone);
    if (background && backgroundFlag) {
      // A zoom that has settled back to 1 is switched off for good.
      if (ViewZoomEnabled && ViewZoom - 1 < 0.001f) ViewZoomEnabled = false;
      g->SetColorizeImages(true);
      g->SetColor(Color(255, 255, 255, std::clamp(alpha, 0, 255)));
      g->DrawImageStretched(background.get(), TruncateToInt(offsetX * scale), TruncateToInt(offsetY * scale),
                            TruncateToInt(background->GetWidth() * scale),
                            TruncateToInt(background->GetHeight() * scale));
      g->SetColorizeImages(false);
    }
  } else {
    g->SetDrawMode(1);
    glintEmitter->Draw(*g, nullptr, LensFlareImage, this, 1);
    glintEmitter->Draw(*g, nullptr, SmallSmokeImage, this, 2);
    g->SetDrawMode(0);
  }

  auto drawListed = [this, g](KelObject& object) {
    PlaceOnScreen(object, *this);
    if (object.subScene) {
      object.subScene->scaledDrawing = true;
      object.subScene->Draw(nullptr, 0);
    }
    if (object.hidden) return;
    if (!object.invisible) object.Draw(*g, atlas.get(), this);
    CallEvent("_draw", &object, false, KelObject::kMemoDraw);
  };
  // By index: a "_draw" script may run anything, and the list is read afresh.
  for (size_t i = 0; i < objects.size(); ++i) {
    KelObject& object = *objects[i];
    if (pass == 0) {
      if (object.overlay) {
        PlaceOnScreen(object, *this);
        continue;
      }
      drawListed(object);
    } else {
      if (object.fx) object.fx->DrawAfter(*g);
      if (object.overlay) drawListed(object);
    }
  }
  g->FlushBatch();

  if (!blinkSuppression) DrawBlinks(*g);

  if (pass == 0) {
    if (glintEmitter && !glintEmitter->particles.empty()) {
      g->SetColorizeImages(false);
      g->SetDrawMode(1);
      glintEmitter->Draw(*g, nullptr, game ? game->GetImage("data/images/ho") : nullptr, this, 0);
      g->SetDrawMode(0);
    }
    CallEvent("_enddraw", nullptr, false, KelObject::kMemoNone);
    ScopedViewTransform unzoomed(false, ViewZoom, ViewPanX, ViewPanY);
    CallEvent("_postdraw", nullptr, false, KelObject::kMemoNone);
  } else if (hintEmitter && !hintEmitter->particles.empty()) {
    g->SetColorizeImages(false);
    g->SetDrawMode(1);
    {
      ScopedViewTransform unzoomed(false, ViewZoom, ViewPanX, ViewPanY);
      hintEmitter->Draw(*g, nullptr, game ? game->GetImage("data/images/hint") : nullptr, this, 0);
    }
    g->SetDrawMode(0);
  }
  FlushParticleBatch();
}

void KelObject::Draw(Graphics& g, Image* picture, KelFile* inScene) {
  KelFile* drawScene = inScene ? inScene : scene;
  if (!drawScene) return;
  KelFile& sc = *drawScene;
  const float sceneScale = sc.scale, ox = sc.offsetX, oy = sc.offsetY;

  PlaceOnScreen(*this, sc);
  if (number == -1 || subScene) {
    if (fx) fx->Draw(g);
    DrawObjectParticleEffect(g, sc, *this);
    if (number == -1) return;
  }

  if (centre) {
    AppBase* application = ApplicationOf(sc);
    x = static_cast<float>((application ? application->logicalWidth : 1366) / 2) - ox;
  }

  // Nothing of zero size is drawn (the sub-scene's offset and a label's zoom
  // would divide by it); its effects still draw.
  const float vertical = VerticalScaleOf(*this);
  const bool sized = scale != 0 && vertical != 0;

  if (subScene) {
    KelFile& sub = *subScene;
    const float subScale = scale / 100 * sceneScale;
    if (!sized || subScale == 0) return;
    sub.alpha = std::clamp(TruncateToInt(alpha), 0, 255);
    sub.scale = subScale;
    sub.rotation = angle + sc.rotation;
    sub.offsetX = (ox + x) / subScale;
    sub.offsetY = (oy + y) / subScale;
    if (hidden || invisible || alpha == 0) return;
    if (subSceneDepth >= kMaxSubSceneDepth) {
      LogWarning("scene %s: the sub-scene %s of %s is nested too deep to draw", sc.name.c_str(), sub.name.c_str(),
                 name.c_str());
      return;
    }
    ++subSceneDepth;
    sub.scaledDrawing = true;
    g.FlushBatch();
    sub.Draw(&g, 0);
    sub.Draw(&g, 1);
    g.FlushBatch();
    --subSceneDepth;
    return;
  }

  if (sharedSceneObject) {
    KelObject& stand = *sharedSceneObject;
    // The stand-in takes this object's whole size, its vertical scale too.
    stand.scale = scale;
    stand.angle = angle;
    stand.uniformScale = uniformScale;
    stand.verticalScale = verticalScale;
    stand.x = ox + x;
    stand.y = oy + y;
    stand.alpha = static_cast<float>(sc.alpha) * alpha / 255;
    stand.specialDraw = specialDraw;
    if (alpha != 0 && !invisible) {
      if (stand.scene) stand.scene->LoadImages();
      stand.Draw(g, nullptr, nullptr);
    }
    return;
  }

  if (!picture) picture = sc.PictureOf(*this);

  // An effect may hide the picture in DrawBefore and draw its own in Draw:
  // whether the object draws at all is decided before the effect runs.
  const float alphaBefore = alpha;
  if (fx) fx->DrawBefore(g);
  if (effectBefore) DrawObjectParticleEffect(g, sc, *this);

  bool showsVideo = false;
  if (videoFlag == 1) {
    if (!video) {
      video = std::make_unique<Intro>(name.size() > 6 ? name.substr(6) : std::string(), false, true, false, false);
      video->fadeOut = false;
      video->fadeIn = false;
      video->loop = true;
    }
    if (picture && alpha > 0) {
      const bool own = ownImage != nullptr;
      const int w = own ? ownImage->GetWidth() : (scene ? scene->GetObjectWidth(index) : 0);
      const int h = own ? ownImage->GetHeight() : (scene ? scene->GetObjectHeight(index) : 0);
      video->x = TruncateToInt((x - w / 2 + ox) * sceneScale);
      video->y = TruncateToInt((y - h / 2 + oy) * sceneScale);
      video->scaledWidth = TruncateToInt(w * sceneScale);
      video->scaledHeight = TruncateToInt(h * sceneScale);
      video->opacity = alpha;
      std::copy(tint, tint + 3, video->tint);
      video->Render(&g, scene);
      if (!sc.blinkSuppression) videoDrawn = true;
    }
    // The picture is the poster until the first frame is there. The video is
    // read again: its first frame's story action may have stopped it.
    showsVideo = video && video->firstFrameShown;
  }

  if (!picture || alphaBefore <= 0) return;

  if (sized && alpha > 0 && !showsVideo) {
    if (!name.empty() && name[0] == '#' && DrawLabel(*this, g, sc)) return;
    if (additive) g.SetDrawMode(1);
    if (TakesPlainPath(*this, sc))
      DrawPlain(*this, g, *picture, sc);
    else if (columns < 2 && rows < 2)
      DrawQuad(*this, g, *picture, sc);
    else
      DrawGrid(*this, g, *picture, sc);
  }

  g.SetDrawMode(0);
  if (fx) fx->Draw(g);
  if (!effectBefore) DrawObjectParticleEffect(g, sc, *this);
}

void KelObject::Project(Image* picture, KelFile* inScene) {
  KelFile* drawScene = inScene ? inScene : scene;
  const FrameRect* rect = CurrentFrame(*this);
  if (!drawScene || !rect) return;
  const KelFile& sc = *drawScene;

  const float left = std::max<int>(rect->x1, 0), top = std::max<int>(rect->y1, 0);
  const float w = std::max<float>(rect->x2 - left, 0), h = std::max<float>(rect->y2 - top, 0);
  const float scaledWidth = w * scale / 100, scaledHeight = h * VerticalScaleOf(*this) / 100;

  const float pictureWidth = picture ? static_cast<float>(picture->GetWidth()) : 0;
  const float pictureHeight = picture ? static_cast<float>(picture->GetHeight()) : 0;
  // An own picture is sampled half a texel inside its edges.
  const float inset = ownImage ? 0.5f : 0.0f;
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  if (pictureWidth > 0 && pictureHeight > 0) {
    u0 = (left + inset) / pictureWidth;
    u1 = (left + w - inset) / pictureWidth;
    v0 = (top + inset) / pictureHeight;
    v1 = (top + h - inset) / pictureHeight;
  }
  textureBounds[0] = u0;
  textureBounds[1] = u1;
  textureBounds[2] = v0;
  textureBounds[3] = v1;

  const float s = sc.scale, ox = sc.offsetX, oy = sc.offsetY;
  const float cornerX[4] = {-scaledWidth / 2, scaledWidth / 2, scaledWidth / 2, -scaledWidth / 2};
  const float cornerY[4] = {-scaledHeight / 2, -scaledHeight / 2, scaledHeight / 2, scaledHeight / 2};
  float cosA = 1, sinA = 0;
  if (angle != 0) {
    const float a = angle * static_cast<float>(M_PI) / 180;
    cosA = std::cos(a);
    sinA = std::sin(a);
  }
  float xs[4], ys[4];
  for (int k = 0; k < 4; ++k) {
    xs[k] = ((cornerX[k] * cosA + cornerY[k] * sinA) + x + ox) * s;
    ys[k] = ((cornerY[k] * cosA - cornerX[k] * sinA) + y + oy) * s;
    if (const KelObject* handle = corners[k]) {
      xs[k] += handle->x - handle->loadX;
      ys[k] += handle->y - handle->loadY;
    }
  }
  if (sc.rotation != 0) {
    const float r = sc.rotation * static_cast<float>(M_PI) / 180;
    const float cosR = std::cos(r), sinR = std::sin(r), px = ox * s, py = oy * s;
    for (int k = 0; k < 4; ++k) {
      const float dx = xs[k] - px, dy = ys[k] - py;
      xs[k] = cosR * dx + sinR * dy + px;
      ys[k] = cosR * dy - sinR * dx + py;
    }
  }
  FillQuad(quad, xs, ys, ObjectColor(*this, sc.alpha).ToArgb(), u0, u1, v0, v1);

  if (WantsCallback(*this, kMemoProject, "_project") && scene) scene->CallEvent("_project", this, false, kMemoNone);
}

}  // namespace Engine
