// The few places the game reaches the operating system: opening a web link
// shipped as a ".url" file, the desktop wallpaper, and the system cursor.
#pragma once

#include <string>

namespace Engine {

// Opens the web link of a link file in the program folder ("survey.url",
// "game%d.url"). Only the file's URL= line is read, and only an http or https
// address is handed to the system's browser: no shell ever sees the text.
void RunHiddenShellCommand(const std::string& linkFile);

// The address a link file's text names, or "" when it names none that may be
// opened (anything but http:// or https://).
std::string ParseLinkFile(const std::string& text);

// Setting the desktop wallpaper has no portable form on Linux desktops: the
// request is logged and nothing else happens.
void SetDesktopWallpaper(const std::string& file);

// The system cursor shape for a cursor name (used when custom cursors are off).
void SetCursorByName(const std::string& name);

// Which SDL system cursor a name chooses.
int SystemCursorForName(const std::string& name);

}  // namespace Engine
