// The screen manager's drawing: the parent behind a close-up, the close-up
// zoom, the camera object, the scene in its two passes with the mini-game,
// the overlay video, the close-up frame, the GUI panel and the inventory, the
// held item and the black layer. The view transform of each layer is set
// here and the one the frame began with is back when Draw returns.
#include "app/Board.h"
#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/ScriptBridge.h"
#include "framework/Color.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "scene/KelFile.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

struct ViewValues {
  float zoom, panX, panY;
};

ViewValues CurrentView() { return {ViewZoom, ViewPanX, ViewPanY}; }

void SetView(const ViewValues& view) {
  ViewZoom = view.zoom;
  ViewPanX = view.panX;
  ViewPanY = view.panY;
}

void FillBlack(Graphics& g, int width, int height, int alpha) {
  g.SetColor(Color(0, 0, 0, alpha));
  g.FillRect(0, 0, width, height);
}

}  // namespace

void ScreenSelect::Draw(Graphics& g) {
  if (screens.Empty()) return;
  ScreenRecord* current = CurrentRecord();
  if (!current || !current->scene) return;
  KelFile& scene = *current->scene;
  Board* board = app ? app->board : nullptr;
  Intro* video = player ? player->mIntro.get() : nullptr;
  const bool modal = DialogModal::IsModalOpen();
  const bool cz = current->IsCloseUp();
  const float p = zoomProgress;
  const float t = (p - 0.005f) / 0.995f;
  const int width = app ? app->logicalWidth : 1366;
  const int height = app ? app->logicalHeight : 768;
  const int gameWidth = app ? app->wideWidth : 1366;
  const int narrowWidth = app ? app->narrowWidth : 1024;
  const int gameHeight = app ? app->gameHeight : 768;
  const float zoomDx = GetScriptNumber("ZOOMDX");

  if (!modal && board) {
    if (!heldItem && cursorObject && !video && !closeHighlighted && !closePressed)
      board->SetCursorObject(cursorObject);
    else
      board->SetCursor("cursor");
  }

  // Whatever the layers below do to the view transform, the frame ends with
  // the one it began with.
  ScopedViewTransform frameView(false, ViewZoom, ViewPanX, ViewPanY);
  g.SetClipRect(0, 0, width, height);
  if (inventoryScene) inventoryScene->Draw(nullptr, 0);
  scene.blinkSuppression = modal || TruncateToInt(GetScriptNumber("PARAM_1")) == 0;
  scene.Draw(nullptr, 0);

  bool drawPuzzle = !(cz && !video && modal);
  const bool videoClear = !video || video->fade < 1.0f;

  if (cz) {
    if (!current->fade && zoomingOut) drawPuzzle = false;
    ScreenRecord* parent = screens.At(ParentScreen(currentScreen));
    if (parent && parent->scene) {
      KelFile& behind = *parent->scene;
      behind.blinkSuppression = true;
      const float scale = 1 + 0.1f * t;
      {
        ScopedViewTransform parentView(true, scale, zoomOriginX * (1 - scale), zoomOriginY * (1 - scale));
        behind.scaledDrawing = true;
        behind.Draw(&g, 0);
        SetScriptContext(&behind, nullptr);
        SetScriptGraphics(&g);
        SetScriptString("globalscreen", parent->name);
        CallScriptFunction("globaldraw", &behind, nullptr);
        behind.scaledDrawing = false;
        if (videoClear && parent->puzzle) parent->puzzle->Draw(g);
      }
      FillBlack(g, width, height, TruncateToInt(t * 150));
    }
  }

  if (scene.quakeAmount <= 0) {
    scene.offsetX = static_cast<float>(width / 2 - gameWidth / 2);
    scene.offsetY = 0;
    scene.quakeOriginX = scene.offsetX;
    scene.quakeOriginY = scene.offsetY;
  }

  hoveredObject = -1;
  if (current->puzzle && drawPuzzle) current->puzzle->UpdateEffect(g);

  const bool hasObjects = !scene.objects.empty();
  const int w0 = hasObjects ? scene.GetObjectWidth(0) : 0;
  const int h0 = hasObjects ? scene.GetObjectHeight(0) : 0;
  const KelObject* first = hasObjects ? scene.objects[0].get() : nullptr;

  if (cz && p > 0) {
    const float w = static_cast<float>(scene.width);
    const float halfW = static_cast<float>(scene.width / 2), halfH = static_cast<float>(scene.height / 2);
    const float sx = static_cast<float>(TruncateToInt(scene.offsetX));
    const float sy = static_cast<float>(TruncateToInt(scene.offsetY));
    const float ox = static_cast<float>(zoomOriginX), oy = static_cast<float>(zoomOriginY);
    ViewZoom = p;
    // The close-up grows from the zoom origin to its place: the full width
    // in the x term and the half height in the y term are how the close-ups
    // were laid out.
    ViewPanX = (((sx - ox + w) * t + ox - halfW) * (1 - p) + (1 - p) * halfW) / p;
    ViewPanY = (((sy - oy + halfH) * t + oy - halfH) * (1 - p) + (1 - p) * halfH) / p;
    ViewZoomEnabled = true;
    if (!scene.background)
      scene.alpha = 255;
    else
      scene.alpha = p < 0.505f ? TruncateToInt((p - 0.005f) * 2 * 255) : 255;
  }

  if (cz && hasObjects) {
    const bool wasOn = ViewZoomEnabled;
    ViewZoomEnabled = false;
    g.SetClipRect(0, 0, width, height);
    if (videoClear && drawPuzzle) FireEvent(&scene, "_predrawnoscale", true);
    ViewZoomEnabled = wasOn;
    if (videoClear && drawPuzzle) FireEvent(&scene, "_predraw", true);
    if (!current->itemScreen)
      g.SetClipRect(TruncateToInt(zoomDx + first->x + scene.offsetX - w0 / 2),
                    TruncateToInt(first->y + scene.offsetY - h0 / 2), scene.width - 1, scene.height);
  }

  const ViewValues beforeCamera = CurrentView();
  cameraObject = scene.FindObject("#CAMERA");
  if (cameraObject && cameraObject->scale != 0) {
    int cx = TruncateToInt(cameraObject->x), cy = TruncateToInt(cameraObject->y);
    if (cz && hasObjects) {
      cx -= TruncateToInt(first->x - w0 / 2);
      cy -= TruncateToInt(first->y - h0 / 2);
    }
    int bw = scene.width, bh = scene.height;
    if (Image* background = scene.background.get()) {
      bw = background->GetWidth();
      bh = background->GetHeight();
    }
    const float b = 100 / cameraObject->scale;
    const float f = 1 / b;
    if (ViewZoomEnabled) {
      ViewZoom *= b;
      ViewPanX += bw / 2 - cx + (bw * f - bw);
      ViewPanY += bh / 2 - cy + (bh / 2 * f - bh / 2);
    } else {
      ViewZoom = b;
      ViewZoomEnabled = true;
      ViewPanX = bw / 2 - cx + (bw / 2 * f - bw / 2);
      ViewPanY = bh / 2 - cy + (bh / 2 * f - bh / 2);
    }
  }

  if (videoClear && drawPuzzle) {
    if (ViewZoom > 1.0f) scene.scaledDrawing = true;
    const float offsetX = scene.offsetX;
    scene.offsetX += zoomDx;
    scene.Draw(&g, 0);
    // What is under the mouse is found here, under the transform the scene
    // was drawn with; at input time the transform is gone.
    KelObject* held = heldItem ? heldItem->heldObject : nullptr;
    const bool heldWasHidden = held ? held->hidden : false;
    if (held) held->hidden = true;
    hoveredObject = scene.FindObjectAt(mouseX, mouseY, 6, 0);
    if (held) held->hidden = heldWasHidden;
    if (!cz) {
      SetScriptContext(&scene, nullptr);
      SetScriptGraphics(&g);
      SetScriptString("globalscreen", current->name);
      CallScriptFunction("globaldraw", &scene, nullptr);
    }
    scene.offsetX = offsetX;
    scene.scaledDrawing = false;
  }

  if (current->puzzle && drawPuzzle) current->puzzle->Draw(g);

  const ViewValues cameraView = CurrentView();
  SetView(beforeCamera);
  ViewZoomEnabled = false;
  g.SetClipRect(0, 0, width, height);

  if (video && !video->IsDone()) {
    if (cz && hasObjects) {
      video->x = TruncateToInt(zoomDx + first->x + scene.offsetX - w0 / 2);
      video->y = TruncateToInt(first->y + scene.offsetY - h0 / 2);
    } else {
      video->x = TruncateToInt(scene.offsetX);
      video->y = TruncateToInt(scene.offsetY);
    }
    video->Render(&g, &scene);
    ViewZoomEnabled = false;
    if (!video->fadeIn && !video->firstFrameShown) FillBlack(g, width, height, 255);
  }

  // The close button exists only while a close-up's frame is drawn, and the
  // hover and press tests use the rectangle drawn here; a button of an earlier
  // close-up must not linger over a full screen.
  closeObject = nullptr;
  if (cz && drawPuzzle) {
    ViewZoomEnabled = true;
    if (!current->itemScreen && frameScene) {
      frameScene->Draw(nullptr, 0);
      frameScene->offsetX = zoomDx + static_cast<float>(width / 2 - narrowWidth / 2) + scene.offsetX -
                            static_cast<float>(width / 2 - gameWidth / 2);
      frameScene->offsetY = scene.offsetY - static_cast<float>(320 - gameHeight / 2);
      frameScene->alpha = scene.alpha;
      frameScene->GetObject("FRAME")->Draw(g, nullptr, nullptr);
      closeObject = frameScene->GetObject("CLOSE");
      closeObject->Draw(g, nullptr, nullptr);
      if (closeHighlighted) frameScene->GetObject("CLOSE_HIGHLIGHT")->Draw(g, nullptr, nullptr);
      if (closePressed) frameScene->GetObject("CLOSE_PRESSED")->Draw(g, nullptr, nullptr);
    }
    ViewZoomEnabled = false;
  }
  if (!closeObject) closeHighlighted = false;

  SetView(cameraView);

  if (videoClear && drawPuzzle) {
    ViewZoomEnabled = true;
    const float offsetX = scene.offsetX;
    scene.offsetX += zoomDx;
    scene.Draw(&g, 1);
    scene.offsetX = offsetX;
    ViewZoomEnabled = false;
  }

  if (panelVisible) {
    if (guiPanel) guiPanel->Draw(&g, 0);
    if (inventoryScene) inventoryScene->Draw(&g, 1);
  }

  g.SetClipRect(0, 0, width, height);
  FireEvent(&scene, "_drawinterface", true);
  FireEvent(guiPanel, "_drawinterface", true);

  // Only a close-up's zoom runs the progress below 1; a full screen keeps
  // whatever its last close-up left there, so it counts as fully zoomed.
  if (current->puzzle && drawPuzzle && (!cz || p == 1.0f)) current->puzzle->DrawOverlay(g);

  g.SetClipRect(0, 0, width, height);
  if (heldItem && heldItem->heldObject) {
    KelObject& held = *heldItem->heldObject;
    held.x = mouseX - (held.scene ? held.scene->offsetX : 0);
    held.y = static_cast<float>(mouseY);
    held.Draw(g, nullptr, nullptr);
  }

  if (blackAlpha > 0) FillBlack(g, width, height, TruncateToInt(blackAlpha));

  if (cz && !heldItem && !current->itemScreen && p >= 1.0f && hasObjects && !scene.background && board) {
    const float fx = zoomDx + first->x + scene.offsetX - w0 / 2;
    const float fy = first->y + scene.offsetY - h0 / 2;
    const bool over =
        fx - 10 < mouseX && mouseX < fx + scene.width + 20 && fy - 20 < mouseY && mouseY < fy + scene.height + 10;
    if (!over && !inputLocked) board->SetCursor("down");
  }
}

}  // namespace Engine
