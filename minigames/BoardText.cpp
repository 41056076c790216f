/*
 * Prints one string between saving and restoring the context's font and colour; a null font
 * returns before the context is touched.
 */
#include "minigames/BoardText.h"

#include "framework/Color.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"

void DrawBoardText(Engine::Graphics& g, Engine::ImageFont* font, const Engine::Color& colour, const std::string& text,
                   int x, int y) {
  if (!font) return;
  Engine::ImageFont* previousFont = g.GetFont();
  // A copy, so SetColor below cannot change it.
  const Engine::Color previousColour = g.GetColor();
  g.SetFont(font);
  g.SetColor(colour);
  // Width -1 centres the text on x.
  g.DrawCodedText(text, x, y, -1, 0, true, 0, -1, -1);
  g.SetColor(previousColour);
  g.SetFont(previousFont);
}
