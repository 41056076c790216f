// Small drawing tools the sample game's picture generators share: colours,
// filled shapes, digits, a piece copied over a picture, and a picture scaled
// down into another (the thumbnails of the puzzle gallery).
#pragma once

#include <cstdint>

#include "sample/generator/ImageWriter.h"

namespace SampleGen {

constexpr uint32_t Argb(int a, int r, int g, int b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
constexpr uint32_t Rgb(int r, int g, int b) { return Argb(255, r, g, b); }

// The colour with its red, green and blue times the factor (capped at 255).
uint32_t Shade(uint32_t argb, float factor);

// A filled convex polygon given by its corners in order.
void FillPolygon(Picture& p, const float* xs, const float* ys, int count, uint32_t argb);
void FillDisc(Picture& p, float cx, float cy, float radius, uint32_t argb);
// The ring between two radii.
void FillRing(Picture& p, float cx, float cy, float inner, float outer, uint32_t argb);
// An ellipse filling the rectangle.
void FillEllipse(Picture& p, int x, int y, int w, int h, uint32_t argb);
// A rectangle's border, `thickness` pixels wide, inside the rectangle.
void OutlineRect(Picture& p, int x, int y, int w, int h, int thickness, uint32_t argb);
// A vertical gradient from the top colour to the bottom colour.
void FillGradient(Picture& p, int x, int y, int w, int h, uint32_t top, uint32_t bottom);
// A soft-edged panel: a dark rim, 6 pixels wide, around a face.
void Panel(Picture& p, int x, int y, int w, int h, uint32_t face);
// A thick straight line with round ends.
void DrawLine(Picture& p, float x0, float y0, float x1, float y1, float width, uint32_t argb);
// n dots in a row centred on (cx, cy), 8 pixels apart: a number anyone can count.
void NumberDots(Picture& p, int cx, int cy, int n, uint32_t argb);
// A digit of seven bars in a box w by h from (x, y), its bars `thickness`
// pixels wide.
void DrawSevenSegments(Picture& p, int x, int y, int w, int h, int digit, int thickness, uint32_t argb);
// The piece's opaque pixels copied over the picture with its top left at
// (left, top); its clear pixels leave the picture as it was. What falls
// outside the picture is cut off.
void DrawOver(Picture& p, int left, int top, const Picture& piece);
// The source picture scaled into the rectangle by averaging (opaque).
void DrawScaled(Picture& p, int x, int y, int w, int h, const Picture& source);

}  // namespace SampleGen
