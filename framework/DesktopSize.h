// The size of the desktop the game runs on, for the scripts' desktop_width
// and desktop_height.
#pragma once

namespace Engine {

// The first display's desktop mode; 0 by 0 when SDL cannot tell (no video).
void GetDesktopSize(int& width, int& height);

}  // namespace Engine
