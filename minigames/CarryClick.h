// Carrying a piece that a press picks up and a later press or release
// drops. The boards that drop "on the release as on a press" would drop the
// piece again on the release of the very press that picked it up, so a
// plain click could never carry anything. A release that comes close to the
// picking press belongs to that click and keeps the piece on the pointer:
// the player may drag the piece and let go where it belongs, or click it,
// move and click again.
#pragma once

class CarryClick {
 public:
  // How far the pointer may move between the press and its release for the
  // two to count as one click, in pixels along each axis.
  static constexpr int kClickSlack = 6;

  // The press at (x, y) picked a piece up.
  void PickedUp(int x, int y);
  // Whether a release at (x, y) belongs to the click that picked the piece
  // up, and so keeps carrying it. Asked once per release: any later release
  // drops.
  bool KeepsCarrying(int x, int y);
  // The piece was dropped or put back another way.
  void Forget() { armed_ = false; }

 private:
  bool armed_ = false;
  int x_ = 0, y_ = 0;
};
