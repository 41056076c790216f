/*
 * Draws images, rectangles, lines and textured triangles given in logical coordinates, scaling
 * them to the target's pixels. Triangles are collected in a buffer and sent together while image,
 * draw mode and colorizing stay the same; the other drawing calls flush that buffer first, which
 * keeps everything in call order. Image and triangle drawing and clipping follow the global view
 * zoom and pan, while FillRect and DrawLine do not. EndFrame must close a frame so that no
 * triangles stay waiting.
 */
#include "framework/Graphics.h"

#include <algorithm>

#include "framework/AppBase.h"
#include "framework/Globals.h"
#include "framework/Image.h"
#include "framework/Log.h"

namespace Engine {

namespace {
// The fallback also keeps the scale divisions away from zero when the application has no size yet.
int LogicalWidth() { return TheApp && TheApp->logicalWidth > 0 ? TheApp->logicalWidth : 1366; }
int LogicalHeight() { return TheApp && TheApp->logicalHeight > 0 ? TheApp->logicalHeight : 768; }

// The product is formed as unsigned, so it cannot overflow a byte before the division: 255 leaves
// a value unchanged, and 128 with 128 gives 64.
uint8_t Modulate(uint8_t value, uint8_t factor) {
  return static_cast<uint8_t>(static_cast<unsigned>(value) * factor / 255u);
}

// The geometry call refuses a whole batch for one coordinate outside [0, 1],
// and u0 + (u1 - u0) * c / cols lands a rounding step past 1 now and then.
// Not a number counts as 0.
float TextureCoordinate(float value) { return value >= 0 ? std::min(value, 1.0f) : 0.0f; }
}  // namespace

// Both buffers hold the same number of vertices, because DrawBatch copies one into the other index
// by index.
Graphics::Graphics() : triangles_(new TriangleVertex[kMaxBatchTriangles * 3]), geometry_(kMaxBatchTriangles * 3) {}

Graphics::~Graphics() = default;

// The extra pixel makes the scale slightly larger than the plain ratio: a target of 1366 on a
// logical width of 1366 gives 1367/1366.
float Graphics::ScaleX() const {
  float s = static_cast<float>(targetWidth_ + 1) / static_cast<float>(LogicalWidth());
  return ViewZoomEnabled ? s * ViewZoom : s;
}
float Graphics::ScaleY() const {
  float s = static_cast<float>(targetHeight_ + 1) / static_cast<float>(LogicalHeight());
  return ViewZoomEnabled ? s * ViewZoom : s;
}
// Pan is in logical units and is added before scaling, so it grows with the zoom as well.
float Graphics::PanX() const { return ViewZoomEnabled ? ViewPanX : 0.0f; }
float Graphics::PanY() const { return ViewZoomEnabled ? ViewPanY : 0.0f; }

bool Graphics::PrepareTexture(Image* image) { return image && image->EnsureTexture(); }

void Graphics::SetClipRect(int x, int y, int width, int height) {
  // Waiting triangles were added under the old clip and must be drawn before it changes.
  FlushBatch();
  if (!renderer_) return;
  float sx = ScaleX(), sy = ScaleY();
  SDL_Rect clip{static_cast<int>((x + PanX()) * sx), static_cast<int>((y + PanY()) * sy), static_cast<int>(width * sx),
                static_cast<int>(height * sy + 1)};
  SDL_RenderSetClipRect(renderer_, &clip);
}

void Graphics::ResetClipRect() { SetClipRect(0, 0, LogicalWidth(), LogicalHeight()); }

void Graphics::DrawImage(Image* image, int x, int y) {
  // This check has to come before the image's size is read, since it also turns away a null image.
  if (!PrepareTexture(image)) return;
  BlitImage(image, Rect(x, y, image->width, image->height), Rect(0, 0, image->width, image->height));
}

void Graphics::DrawImagePart(Image* image, int x, int y, const Rect& source) {
  if (!PrepareTexture(image)) return;
  BlitImage(image, Rect(x, y, source.width, source.height), source);
}

void Graphics::DrawImageStretched(Image* image, int x, int y, int width, int height) {
  if (!PrepareTexture(image)) return;
  BlitImage(image, Rect(x, y, width, height), Rect(0, 0, image->width, image->height));
}

void Graphics::DrawImageRects(Image* image, const Rect& destination, const Rect& source) {
  // Needs no check of its own, as BlitImage tests the image before using it.
  BlitImage(image, destination, source);
}

void Graphics::DrawImageWithValue(Image* image, int x, int y, float, const Rect* source) {
  if (!PrepareTexture(image)) return;
  Rect whole(0, 0, image->width, image->height);
  const Rect& src = source ? *source : whole;
  BlitImage(image, Rect(x, y, src.width, src.height), src);
}

void Graphics::BlitImage(Image* image, const Rect& destination, const Rect& source) {
  if (!renderer_ || !PrepareTexture(image)) return;
  FlushBatch();
  float sx = ScaleX(), sy = ScaleY();
  SDL_Rect dst{static_cast<int>((destination.x + PanX()) * sx), static_cast<int>((destination.y + PanY()) * sy),
               destination.width, destination.height};
  // The position is scaled in either case; without this flag the image keeps its destination size
  // in pixels, whatever the target size or zoom.
  if (image->scaleToScreen) {
    dst.w = static_cast<int>(destination.width * sx);
    dst.h = static_cast<int>(destination.height * sy);
  }
  SDL_Texture* texture = image->GetTexture();
  if (colorizeImages_) {
    SDL_SetTextureAlphaMod(texture, color_.alpha);
    SDL_SetTextureColorMod(texture, color_.red, color_.green, color_.blue);
  } else {
    // Modulation stays set on a texture, so a tint from an earlier draw must be reset here.
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
  }
  SDL_SetTextureBlendMode(texture, drawMode_ == 1 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_Rect src{source.x, source.y, source.width, source.height};
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void Graphics::FillRect(int x, int y, int width, int height) {
  FlushBatch();
  if (!renderer_) return;
  float sx = static_cast<float>(targetWidth_) / LogicalWidth();
  float sy = static_cast<float>(targetHeight_) / LogicalHeight();
  SDL_SetRenderDrawColor(renderer_, color_.red, color_.green, color_.blue, color_.alpha);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_Rect r{static_cast<int>(x * sx), static_cast<int>(y * sy), static_cast<int>(width * sx),
             static_cast<int>(height * sy + 1)};
  SDL_RenderFillRect(renderer_, &r);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  // Lines must not overtake the triangles waiting in the batch.
  FlushBatch();
  if (!renderer_) return;
  float sx = static_cast<float>(targetWidth_) / LogicalWidth();
  float sy = static_cast<float>(targetHeight_) / LogicalHeight();
  SDL_SetRenderDrawColor(renderer_, color_.red, color_.green, color_.blue, color_.alpha);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderDrawLine(renderer_, static_cast<int>(x1 * sx), static_cast<int>(y1 * sy), static_cast<int>(x2 * sx),
                     static_cast<int>(y2 * sy + 1));
}

void Graphics::DrawBatch() {
  // A batch with no image or no texture is not drawn, yet its triangles are still dropped by the
  // reset at the end.
  if (triangleCount_ > 0 && batchImage_ && batchImage_->GetTexture()) {
    SDL_Texture* texture = batchImage_->GetTexture();
    SDL_SetTextureBlendMode(texture, batchDrawMode_ == 1 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // The geometry call does not apply the texture's colour and alpha
    // modulation, so the tint is folded into the vertex colours.
    Color tint = batchColorize_ ? color_ : Color(255, 255, 255, 255);
    int vertexCount = triangleCount_ * 3;
    for (int i = 0; i < vertexCount; ++i) {
      const TriangleVertex& v = triangles_[i];
      Color c = Color::FromArgb(v.color);
      SDL_Vertex& out = geometry_[i];
      out.position = {v.x, v.y};
      out.color = {Modulate(c.red, tint.red), Modulate(c.green, tint.green), Modulate(c.blue, tint.blue),
                   Modulate(c.alpha, tint.alpha)};
      out.tex_coord = {TextureCoordinate(v.u), TextureCoordinate(v.v)};
    }
    // Zero means success, and only then is the hook told. A refused batch is not retried, and the
    // flag keeps a repeated failure from filling the log every frame.
    if (SDL_RenderGeometry(renderer_, texture, geometry_.data(), vertexCount, nullptr, 0) == 0) {
      if (onGeometryFlush) onGeometryFlush(batchImage_, triangleCount_);
    } else if (!refusalLogged_) {
      refusalLogged_ = true;
      LogWarning("the renderer refused %d triangles (told once): %s", triangleCount_, SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  triangleCount_ = 0;
}

void Graphics::AddTriangles(Image* image, const TriangleVertex* triangles, int count) {
  if (!renderer_) return;
  if (image && !PrepareTexture(image)) return;
  // A count of 0 never matches, so such a call flushes what is waiting. The comparison is strict:
  // triangles that would fill the buffer exactly also cause a flush first.
  bool keep = batchDrawMode_ == drawMode_ && batchColorize_ == colorizeImages_ && batchImage_ == image && count != 0 &&
              triangleCount_ + count < kMaxBatchTriangles;
  if (!keep && triangleCount_ > 0) DrawBatch();
  // The new state is stored only after the flush, because DrawBatch reads these fields for the old
  // triangles.
  batchDrawMode_ = drawMode_;
  batchColorize_ = colorizeImages_;
  batchImage_ = image;
  if (count <= 0 || !triangles) return;
  // Triangles beyond the buffer's capacity are cut off, not carried into a second batch.
  count = std::min(count, kMaxBatchTriangles);
  // A call that does not fit behind the waiting triangles of the same state
  // flushed above, so the buffer always has room for it.
  float sx = ScaleX(), sy = ScaleY(), px = PanX(), py = PanY();
  TriangleVertex* out = &triangles_[triangleCount_ * 3];
  for (int i = 0; i < count * 3; ++i) {
    out[i] = triangles[i];
    // Positions are transformed on entry, so a later change of zoom or pan does not move triangles
    // already waiting.
    out[i].x = (triangles[i].x + px) * sx;
    out[i].y = (triangles[i].y + py) * sy;
    out[i].z = 0.0f;
  }
  triangleCount_ += count;
}

void Graphics::EndFrame() {
  // DrawBatch does not test the renderer itself, hence the check here.
  if (renderer_ && triangleCount_ > 0) DrawBatch();
  batchDrawMode_ = drawMode_;
  batchColorize_ = colorizeImages_;
  batchImage_ = nullptr;
}

void Graphics::ForgetImage(const Image* image) {
  // Called for an image about to go, this keeps DrawBatch from following a dangling pointer;
  // triangles still waiting for that image are then discarded.
  if (batchImage_ == image) batchImage_ = nullptr;
}

}  // namespace Engine
