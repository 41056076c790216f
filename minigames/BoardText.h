// Text that mini-games print over their boards (the safes' wheels, dials'
// readings): one call with the font, the colour and the point the text is
// centred on, leaving the drawing context's font and colour as they were.
#pragma once

#include <string>

namespace Engine {
class Graphics;
class ImageFont;
struct Color;
}  // namespace Engine

// The text centred on x with its baseline 5 below y, as the text layout puts
// it. Nothing is drawn without a font.
void DrawBoardText(Engine::Graphics& g, Engine::ImageFont* font, const Engine::Color& colour, const std::string& text,
                   int x, int y);
