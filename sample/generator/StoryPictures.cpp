// The pictures of the sample story's screens and its interface: the keeper's
// cottage, the lighthouse gate, the lamp room at the top of the tower, the
// close-up of the cottage's shelf, the inventory scene "items", the frame
// around close-ups "frame_big" and the interface panel "gui_panel" (the store
// room between gate and lamp room has its own generator). The frames written
// here are the ones the scene descriptions of the same names in data/xml cut
// out.
#include <algorithm>
#include <cstdint>

#include "sample/generator/Generator.h"
#include "sample/generator/ImageWriter.h"

namespace SampleGen {
namespace {

uint32_t StoryArgb(int a, int r, int g, int b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// A vertical gradient from the top colour to the bottom colour (opaque).
Picture Gradient(int width, int height, int r0, int g0, int b0, int r1, int g1, int b1) {
  Picture p(width, height);
  for (int y = 0; y < height; ++y) {
    int r = r0 + (r1 - r0) * y / height, g = g0 + (g1 - g0) * y / height, b = b0 + (b1 - b0) * y / height;
    for (int x = 0; x < width; ++x) p.At(x, y) = StoryArgb(255, r, g, b);
  }
  return p;
}

// A small gold key in a 48 by 48 cell at (x, y).
void DrawKey(Picture& p, int x, int y) {
  const uint32_t gold = StoryArgb(255, 225, 185, 50);
  p.FillRect(x + 4, y + 16, 16, 16, gold);
  p.FillRect(x + 9, y + 21, 6, 6, 0x00000000u);
  p.FillRect(x + 20, y + 21, 24, 6, gold);
  p.FillRect(x + 34, y + 27, 4, 9, gold);
  p.FillRect(x + 40, y + 27, 4, 7, gold);
}

// A can of lamp oil in a 48 by 64 cell at (x, y): a red can with a brass
// spout and a handle.
void DrawOilCan(Picture& p, int x, int y) {
  p.FillRect(x + 8, y + 20, 32, 40, StoryArgb(255, 180, 40, 35));
  p.FillRect(x + 8, y + 32, 32, 6, StoryArgb(255, 230, 200, 90));
  p.FillRect(x + 18, y + 8, 12, 12, StoryArgb(255, 200, 160, 60));
  p.FillRect(x + 28, y + 4, 16, 5, StoryArgb(255, 200, 160, 60));
  p.FillRect(x + 4, y + 24, 4, 24, StoryArgb(255, 90, 30, 25));
}

// Warm wooden walls of the cottage over a stone floor.
Picture CottageBackground() {
  Picture p = Gradient(1366, 768, 90, 60, 35, 60, 40, 25);
  p.FillRect(0, 540, 1366, 228, StoryArgb(255, 95, 95, 100));
  for (int x = 0; x < 1366; x += 120) p.FillRect(x, 0, 6, 540, StoryArgb(255, 70, 45, 25));
  return p;
}

// Atlas: keeper_key (0, 0, 48, 48), keeper_note (48, 0, 64, 48),
// cottage_path (0, 64, 200, 120), cottage_shelf_door (256, 0, 160, 200),
// keeper_room_door (416, 0, 96, 200), gallery_door (0, 256, 112, 200).
Picture CottageAtlas() {
  Picture p(512, 512, 0x00000000u);
  DrawKey(p, 0, 0);
  p.FillRect(50, 4, 60, 40, StoryArgb(255, 235, 225, 195));
  for (int line = 0; line < 4; ++line) p.FillRect(56, 10 + line * 8, 48, 2, StoryArgb(255, 60, 60, 80));
  p.FillRect(0, 64, 200, 120, StoryArgb(255, 150, 130, 90));
  p.FillRect(60, 64, 80, 120, StoryArgb(255, 180, 160, 110));
  // A dark cupboard door with a brass knob.
  p.FillRect(256, 0, 160, 200, StoryArgb(255, 70, 40, 20));
  p.FillRect(266, 10, 140, 180, StoryArgb(255, 110, 70, 35));
  p.FillRect(386, 95, 10, 10, StoryArgb(255, 210, 170, 60));
  // The door to the keeper's room: painted blue-grey planks, an iron latch.
  p.FillRect(416, 0, 96, 200, StoryArgb(255, 55, 65, 80));
  for (int plank = 0; plank < 3; ++plank) p.FillRect(422 + plank * 30, 6, 26, 188, StoryArgb(255, 85, 100, 120));
  p.FillRect(420, 100, 14, 8, StoryArgb(255, 30, 30, 35));
  // The green door to the puzzle gallery, with a brass plate and knob.
  p.FillRect(0, 256, 112, 200, StoryArgb(255, 30, 60, 40));
  p.FillRect(8, 264, 96, 184, StoryArgb(255, 50, 110, 70));
  p.FillRect(30, 290, 52, 20, StoryArgb(255, 210, 180, 80));
  p.FillRect(88, 356, 10, 10, StoryArgb(255, 210, 180, 80));
  return p;
}

// Atlas: shelf_view (0, 0, 640, 480), logbook (640, 0, 96, 64), lamp_oil (640, 64, 48, 64).
Picture ShelfAtlas() {
  Picture p(1024, 512, 0x00000000u);
  p.FillRect(0, 0, 640, 480, StoryArgb(255, 120, 80, 45));
  for (int board = 0; board < 3; ++board) p.FillRect(0, 150 + board * 150, 640, 16, StoryArgb(255, 80, 50, 25));
  p.FillRect(80, 60, 40, 90, StoryArgb(255, 60, 90, 140));
  p.FillRect(130, 70, 30, 80, StoryArgb(255, 150, 60, 50));
  // The logbook: a green cover with a pale page edge.
  p.FillRect(640, 0, 96, 64, StoryArgb(255, 40, 90, 50));
  p.FillRect(644, 56, 88, 6, StoryArgb(255, 230, 220, 190));
  DrawOilCan(p, 640, 64);
  return p;
}

// Atlas: FRAME (0, 0, 680, 520), a border 20 pixels wide around a clear
// middle; CLOSE, CLOSE_HIGHLIGHT and CLOSE_PRESSED (680, 720 and 760, 0, 40,
// 40), a cross on a red, a bright red and a dark red button.
Picture FrameAtlas() {
  Picture p(800, 520, 0x00000000u);
  const uint32_t wood = StoryArgb(255, 150, 110, 60);
  p.FillRect(0, 0, 680, 20, wood);
  p.FillRect(0, 500, 680, 20, wood);
  p.FillRect(0, 0, 20, 520, wood);
  p.FillRect(660, 0, 20, 520, wood);
  const int shades[3][3] = {{180, 40, 40}, {235, 70, 70}, {110, 20, 20}};
  for (int b = 0; b < 3; ++b) {
    const int x = 680 + b * 40;
    p.FillRect(x, 0, 40, 40, StoryArgb(255, shades[b][0], shades[b][1], shades[b][2]));
    for (int i = 8; i < 32; ++i) {
      p.FillRect(x + i, i, 2, 2, StoryArgb(255, 250, 240, 230));
      p.FillRect(x + 39 - i - 1, i, 2, 2, StoryArgb(255, 250, 240, 230));
    }
  }
  return p;
}

// Atlas: panel_bar (0, 0, 1366, 50), hint_button (0, 50, 80, 60), an
// inventory slot (100, 50, 60, 44), menu_button (1250, 50, 100, 40); clear
// from (200, 50) to (1250, 90), where the text frames and HINTSTART lie.
Picture PanelAtlas() {
  Picture p(1366, 110, 0x00000000u);
  p.FillRect(0, 0, 1366, 50, StoryArgb(220, 30, 25, 20));
  p.FillRect(0, 0, 1366, 3, StoryArgb(255, 170, 130, 70));
  p.FillRect(0, 50, 80, 60, StoryArgb(255, 60, 80, 130));
  p.FillRect(30, 62, 20, 24, StoryArgb(255, 240, 220, 120));
  p.FillRect(36, 92, 8, 8, StoryArgb(255, 240, 220, 120));
  p.FillRect(100, 50, 60, 44, StoryArgb(255, 170, 130, 70));
  p.FillRect(102, 52, 56, 40, StoryArgb(255, 15, 12, 10));
  p.FillRect(1250, 50, 100, 40, StoryArgb(255, 170, 130, 70));
  p.FillRect(1252, 52, 96, 36, StoryArgb(255, 60, 80, 130));
  return p;
}

// The sea at dusk behind the white tower of the lighthouse.
Picture GateBackground() {
  Picture p = Gradient(1366, 768, 40, 50, 110, 200, 120, 90);
  p.FillRect(0, 560, 1366, 208, StoryArgb(255, 30, 70, 120));
  p.FillRect(583, 80, 200, 500, StoryArgb(255, 235, 235, 230));
  p.FillRect(583, 200, 200, 40, StoryArgb(255, 190, 40, 40));
  return p;
}

// Atlas: lighthouse_door (0, 0, 140, 240), lighthouse_door_open (140, 0, 140, 240),
// gull (300, 0, 60, 30), tower_lamp (380, 0, 40, 40), the poster of the surf's
// video (288, 48, 128, 80): the sea within the video's soft oval.
Picture GateAtlas() {
  Picture p(512, 256, 0x00000000u);
  p.FillRect(0, 0, 140, 240, StoryArgb(255, 80, 50, 30));
  p.FillRect(10, 10, 120, 220, StoryArgb(255, 105, 70, 40));
  p.FillRect(110, 120, 12, 12, StoryArgb(255, 200, 170, 60));
  p.FillRect(140, 0, 140, 240, StoryArgb(255, 20, 15, 10));
  p.FillRect(140, 0, 20, 240, StoryArgb(255, 105, 70, 40));
  // A gull asleep on the rocks: a grey body, a white head, folded wings.
  p.FillRect(306, 12, 40, 14, StoryArgb(255, 170, 170, 175));
  p.FillRect(340, 6, 14, 12, StoryArgb(255, 240, 240, 240));
  p.FillRect(312, 8, 24, 6, StoryArgb(255, 120, 120, 130));
  // The lamp at the top of the tower.
  p.FillRect(384, 4, 32, 32, StoryArgb(255, 255, 220, 120));
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 128; ++x) {
      const double dx = (x + 0.5 - 64.0) / 64.0, dy = (y + 0.5 - 40.0) / 40.0;
      const double a = std::min(1.0, std::max(0.0, (1.0 - dx * dx - dy * dy) * 3.0));
      p.At(288 + x, 48 + y) = StoryArgb(static_cast<int>(a * 255), 30, 70, 120);
    }
  return p;
}

// The lamp room: night sky through the tower's windows.
Picture LampRoomBackground() {
  Picture p = Gradient(1366, 768, 10, 15, 45, 35, 45, 90);
  for (int x = 100; x < 1366; x += 300) p.FillRect(x, 120, 160, 330, StoryArgb(255, 20, 30, 70));
  p.FillRect(0, 600, 1366, 168, StoryArgb(255, 70, 60, 55));
  return p;
}

// Atlas: great_lamp (0, 0, 200, 260), a brass lamp whose dry lens is dull;
// lamp_flame (256, 0, 100, 100), the lens alight; lamp_beam (0, 272, 560,
// 160), the light of the lit lamp widening and fading to the right.
Picture LampRoomAtlas() {
  Picture p(576, 512, 0x00000000u);
  p.FillRect(40, 200, 120, 60, StoryArgb(255, 150, 120, 50));
  p.FillRect(20, 40, 160, 160, StoryArgb(255, 150, 120, 50));
  p.FillRect(50, 70, 100, 100, StoryArgb(255, 95, 100, 105));
  p.FillRect(60, 0, 80, 40, StoryArgb(255, 150, 120, 50));
  p.FillRect(256, 0, 100, 100, StoryArgb(255, 250, 230, 150));
  p.FillRect(271, 15, 70, 70, StoryArgb(255, 255, 250, 220));
  for (int x = 0; x < 560; ++x) {
    const int half = 10 + x * 70 / 560;
    const int alpha = 200 - x * 180 / 560;
    for (int y = 80 - half; y < 80 + half; ++y) p.At(x, 272 + y) = StoryArgb(alpha, 255, 240, 190);
  }
  return p;
}

// Atlas: keeper_key (0, 0, 48, 48), lamp_oil (48, 0, 48, 64).
Picture InventoryAtlas() {
  Picture p(128, 64, 0x00000000u);
  DrawKey(p, 0, 0);
  DrawOilCan(p, 48, 0);
  return p;
}

}  // namespace

SAMPLE_GENERATOR(StoryPictures) {
  const std::string data = gameFolder + "/data/";
  return WriteJpegWithMask(data + "keeper_cottage/keeper_cottage_bg", CottageBackground(), false) &&
         WriteJpegWithMask(data + "keeper_cottage/keeper_cottage", CottageAtlas(), true) &&
         WriteJpegWithMask(data + "lighthouse_gate/lighthouse_gate_bg", GateBackground(), false) &&
         WriteJpegWithMask(data + "lighthouse_gate/lighthouse_gate", GateAtlas(), true) &&
         WriteJpegWithMask(data + "lamp_room/lamp_room_bg", LampRoomBackground(), false) &&
         WriteJpegWithMask(data + "lamp_room/lamp_room", LampRoomAtlas(), true) &&
         WriteJpegWithMask(data + "items/items", InventoryAtlas(), true) &&
         WriteJpegWithMask(data + "cottage_shelf/cottage_shelf", ShelfAtlas(), true) &&
         WriteJpegWithMask(data + "frame_big/frame_big", FrameAtlas(), true) &&
         WriteJpegWithMask(data + "gui_panel/gui_panel", PanelAtlas(), true);
}

}  // namespace SampleGen
