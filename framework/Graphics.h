// The drawing context handed to every Draw. Coordinates are logical; the
// context scales them to the render target, applies the global scene
// transform when it is switched on, tints and blends images, and batches
// textured triangles into one geometry call per texture and state. Blits,
// rectangles, lines, clip changes and the end of the frame flush the batch, so
// everything reaches the screen in the order it was drawn.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Color.h"
#include "framework/Rect.h"
#include "framework/TriangleVertex.h"

namespace Engine {

class Image;
class ImageFont;

class Graphics {
 public:
  static constexpr int kMaxBatchTriangles = 3000;

  Graphics();
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
  SDL_Renderer* GetRenderer() const { return renderer_; }
  void SetTargetSize(int width, int height) {
    targetWidth_ = width;
    targetHeight_ = height;
  }
  int GetTargetWidth() const { return targetWidth_; }
  int GetTargetHeight() const { return targetHeight_; }

  // State; none of these flush.
  void SetColor(const Color& color) { color_ = color; }
  const Color& GetColor() const { return color_; }
  void SetColorizeImages(bool on) { colorizeImages_ = on; }
  bool GetColorizeImages() const { return colorizeImages_; }
  void SetDrawMode(int mode) { drawMode_ = mode; }  // 0 normal, 1 additive
  int GetDrawMode() const { return drawMode_; }
  void SetColorCodes(int on) { colorCodes_ = on; }
  int GetColorCodes() const { return colorCodes_; }
  const Rect& GetClipRect() const { return clipRect_; }

  // Text (GraphicsText.cpp), in the current font or DefaultFont when none is
  // set, and the current colour; x is the left edge, y the baseline. Colours
  // passed as numbers are 0xAARRGGBB words, -1 meaning the current colour.
  bool SetFont(ImageFont* font);
  ImageFont* GetFont() const;
  int StringWidth(const std::string& text);
  void DrawString(const std::string& text, int x, int y);
  // Draws length characters from start (all the rest when length is negative),
  // 5 units below y, centred in width (justification 0), right-aligned to
  // x + width (1) or left-aligned at x (any other); answers the width.
  int DrawCodedText(const std::string& text, int x, int y, int width, int justification, bool draw, int start,
                    int length, int oldColor);
  // Word-wraps into the rectangle's width from its top ('|' forces a break);
  // line spacing -1 is the font's. Answers the height used.
  int DrawWrappedText(const Rect& rect, const std::string& text, int lineSpacing, int justification);
  int MeasureWrappedText(int width, const std::string& text, int lineSpacing);

  // Flushes, then clips to the rectangle (scaled, with the scene transform).
  void SetClipRect(int x, int y, int width, int height);
  // Clips to the whole logical screen.
  void ResetClipRect();

  // Images: each draws nothing for a null image or one that cannot be loaded.
  void DrawImage(Image* image, int x, int y);
  void DrawImagePart(Image* image, int x, int y, const Rect& source);
  void DrawImageStretched(Image* image, int x, int y, int width, int height);
  void DrawImageRects(Image* image, const Rect& destination, const Rect& source);
  void DrawImageWithValue(Image* image, int x, int y, float value, const Rect* source);
  void BlitImage(Image* image, const Rect& destination, const Rect& source);

  // Shapes, in the current colour, scaled without the scene transform.
  void FillRect(int x, int y, int width, int height);
  void DrawLine(int x1, int y1, int x2, int y2);

  // Adds textured triangles (3 vertices each) to the batch, flushing it first
  // when the image, draw mode or colorize state changes or it would reach
  // kMaxBatchTriangles. At most kMaxBatchTriangles of one call are taken.
  // Triangles without an image are dropped at the next flush.
  void AddTriangles(Image* image, const TriangleVertex* triangles, int count);
  // Draws the waiting triangles (AddTriangles with no image and no triangles).
  void FlushBatch() { AddTriangles(nullptr, nullptr, 0); }
  // The flush at the end of a frame: also resets the batch state.
  void EndFrame();
  // An image that loses its texture must never be flushed with.
  void ForgetImage(const Image* image);

  int PendingTriangles() const { return triangleCount_; }
  const Image* BatchImage() const { return batchImage_; }
  // Test seam: told of every geometry call the renderer accepted, with the
  // image and triangle count.
  std::function<void(const Image*, int)> onGeometryFlush;

  // Scale factors of blits and triangles (with the scene transform when on).
  float ScaleX() const;
  float ScaleY() const;
  float PanX() const;
  float PanY() const;

 private:
  void DrawBatch();
  bool PrepareTexture(Image* image);

  std::unique_ptr<TriangleVertex[]> triangles_;
  std::vector<SDL_Vertex> geometry_;
  int triangleCount_ = 0;
  Image* batchImage_ = nullptr;
  int batchDrawMode_ = -1;
  bool batchColorize_ = false;
  int drawMode_ = 0;
  Color color_;
  bool colorizeImages_ = false;
  int colorCodes_ = 0;
  Rect clipRect_{0, 0, 1024, 768};
  SDL_Renderer* renderer_ = nullptr;
  int targetWidth_ = 1366, targetHeight_ = 768;
  ImageFont* font_ = nullptr;
  bool refusalLogged_ = false;  // a refused geometry call is told once
};

}  // namespace Engine
