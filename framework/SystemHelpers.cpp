/*
 * Opens web links named in link files and picks system cursors by name. RunHiddenShellCommand
 * reads the file, ParseLinkFile reduces its text to one accepted address or an empty string, and
 * only an accepted address goes on to SDL_OpenURL. SetCursorByName gets its shape from
 * SystemCursorForName, which falls back to the arrow.
 */
#include "framework/SystemHelpers.h"

#include <SDL.h>

#include <sstream>

#include "framework/FileLayer.h"
#include "framework/Log.h"

namespace Engine {

namespace {
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  // For a blank string b is npos, and substr would throw on a start past the end.
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

std::string ParseLinkFile(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line = Trim(line);
    // The first URL= line decides: if its address is refused, later lines are not looked at.
    if (ToUpper(line.substr(0, 4)) != "URL=") continue;
    std::string url = Trim(line.substr(4));
    std::string lower = ToLower(url);
    bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    bool plain = url.find_first_of(" \t\"'`\\") == std::string::npos;
    // Read as unsigned char, since bytes above 0x7F could otherwise be negative and pass for
    // control characters.
    for (unsigned char c : url)
      if (c < 0x20 || c == 0x7F) plain = false;
    return web && plain && url.size() > 8 ? url : std::string();
  }
  return std::string();
}

void RunHiddenShellCommand(const std::string& linkFile) {
  std::string text;
  if (!ReadWholeFile(linkFile, text)) {
    LogWarning("link file %s cannot be read", linkFile.c_str());
    return;
  }
  std::string url = ParseLinkFile(text);
  if (url.empty()) {
    LogWarning("link file %s names no http or https address", linkFile.c_str());
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
}

void SetDesktopWallpaper(const std::string& file) {
  LogInfo("wallpaper %s offered; this platform leaves the desktop as it is", file.c_str());
}

int SystemCursorForName(const std::string& name) {
  std::string n = ToLower(name);
  if (n == "up" || n == "left" || n == "right" || n == "rightup" || n == "leftup" || n == "rightdown" ||
      n == "leftdown")
    return SDL_SYSTEM_CURSOR_SIZENS;  // the nearest shape to an up arrow
  if (n == "down") return SDL_SYSTEM_CURSOR_SIZEALL;
  if (n == "hand" || n == "finger") return SDL_SYSTEM_CURSOR_HAND;
  if (n == "magnify" || n == "talk") return SDL_SYSTEM_CURSOR_CROSSHAIR;  // no help arrow in SDL
  return SDL_SYSTEM_CURSOR_ARROW;
}

void SetCursorByName(const std::string& name) {
  // Each shape is created once and kept for the life of the process.
  static SDL_Cursor* cursors[SDL_NUM_SYSTEM_CURSORS] = {};
  int shape = SystemCursorForName(name);
  // A failed creation leaves the entry null, so the next request for that shape tries again.
  if (!cursors[shape]) cursors[shape] = SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(shape));
  if (cursors[shape] && SDL_GetCursor() != cursors[shape]) SDL_SetCursor(cursors[shape]);
}

}  // namespace Engine
