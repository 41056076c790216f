// The common ground of the mini-games: a mini-game plays on its screen's
// scene (the board), finds the board's objects by name, hears clicks through
// the scene's pixel hit test, plays sounds, reads and writes script flags,
// shows its instruction text and hint pictures, and reports back to the story
// through the named actions of its screen's INIT item. A puzzle class holds
// only its own rules on top of this.
//
// Solving: by default the story hears "SOLVED" once. Solve() marks the board
// solved and runs SOLVED the first time only, and a skip counts as that first
// time (the screen manager runs SOLVED and SKIP when Skip answers false), so
// neither a repeated goal test nor a skip followed by play runs it again; once
// solved the board cannot be skipped. A board whose rules repeat SOLVED by
// design calls RunAction("SOLVED") itself; every other action (SOLVED_%s,
// ANG%d, WRONG, ...) is run with RunAction and repeats freely.
//
// Skipping: a board cannot be skipped unless its class says so (SkipAllowed),
// since many boards are never to be passed over; CanSkip adds that a solved
// board is never skipped, else the help button would keep skipping it. The
// rule every puzzle class follows:
// - a Skip override that does more (puts the pieces home, clears a light)
//   calls MiniGame::Skip for its answer, unless the board reports SOLVED
//   later by itself.
//
// Owned by its screen record; owns its host, its stand-in objects and its
// hint pictures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CEventListener.h"
#include "minigames/MiniGameHost.h"

namespace Engine {

class Graphics;
class Image;
class KelObject;

class MiniGame : public CEventListener {
 public:
  ~MiniGame() override;

  // Whether the help button may skip the board now: its class allows it and
  // the board is not solved yet.
  bool CanSkip() final;
  // Marks the board solved, counting the screen manager's SOLVED as its one
  // run, and answers false so that the manager runs SOLVED and SKIP. A board
  // that is solved already answers true: nothing more runs.
  bool Skip() override;

  bool IsSolved() const { return solved_; }
  MiniGameHost& Host() { return *host_; }

 protected:
  // A null host is replaced by one that does nothing.
  MiniGame(int kind, KelFile* board, std::unique_ptr<MiniGameHost> host);

  // Whether the board offers its skip now, solved or not (CanSkip adds that a
  // solved board is never skipped). False: many boards are never passed over.
  virtual bool SkipAllowed() { return false; }

  // The board's object of that name (case ignored). A missing one is logged
  // and replaced by a stand-in of this mini-game's own, placed far below the
  // screen, never drawn and never hit, so that writing to it is harmless.
  KelObject* Bind(const std::string& objectName);
  // A piece the board draws itself: bound, and hidden so that the scene
  // leaves it out, with its alpha kept at 255 (hiding takes it to 0, which
  // would draw nothing).
  KelObject* BindHidden(const std::string& objectName);
  // Whether the object's picture is opaque under a point of the board (in the
  // board's own coordinates, see BoardX): the scene's atlas, else the
  // object's own picture. Hidden objects are tested too. Opaque is an alpha
  // above the threshold.
  bool Covers(KelObject* object, int boardX, int boardY, int threshold = 0);
  // The alpha (0 to 255) of the object's picture under that point, from the
  // same picture Covers looks at: for boards whose masks grade their pixels.
  uint32_t AlphaAt(KelObject* object, int boardX, int boardY);
  // The object under a screen point (KelFile::FindObjectAt), null when none.
  KelObject* ObjectAt(int x, int y, int searchSize, int threshold);
  // The scene's object of that index, null outside its list.
  KelObject* ObjectAtIndex(int index) const;
  // The scene offset taken off a screen point: the board's own coordinates.
  int BoardX(int x) const;
  int BoardY(int y) const;
  // Name tests, case ignored; false for a null object.
  static bool NameIs(const KelObject* object, const std::string& objectName);
  static bool NameStartsWith(const KelObject* object, const std::string& prefix);

  // At full volume, once.
  void Sound(const std::string& name);
  bool IsFlagSet(const std::string& flag) { return host_->IsFlagSet(flag); }
  void SetFlag(const std::string& flag) { host_->SetFlag(flag); }
  void ClearFlag(const std::string& flag) { host_->ClearFlag(flag); }

  // Marks the board solved and runs SOLVED unless it ran already.
  void Solve();
  // For boards whose solution is reached again and told again each time:
  // the first time is Solve's one run (none more after a skip reported it),
  // every later one runs SOLVED once more.
  void SolveEveryTime();
  // The INIT item's action of that name, every time; false when there is none.
  bool RunAction(const std::string& actionName) { return host_->RunInitAction(actionName); }

  // The string-table text of the key, or "" once solved.
  std::string HelpText(const std::string& key);
  // The message bar shows the text of the key, as the command TIP does on
  // the board's screen.
  void ShowTip(const std::string& key) { host_->ShowTip(key); }
  // The current profile's difficulty, 0 without a profile.
  int Difficulty() { return host_->Difficulty(); }
  // The picture "Data/pics/" + file, loaded on first use and kept; null when
  // it does not exist (reported once).
  Image* HintPicture(const std::string& file);
  // That picture drawn over the interface where every board shows its
  // solution note: centred 20 pixels right of the scene's left edge and 480
  // below its top. Nothing while the picture cannot be had.
  void DrawHintPicture(Graphics& g, const std::string& file);

  // The board drawn again over the screen manager's drawing, without its
  // draw events: the scripts hear "_draw" once per frame.
  void DrawBoard(Graphics& g);
  // The object drawn once more over the board, additively at that alpha: the
  // glow of a picked piece. Its own alpha and additive flag are put back.
  static void DrawGlow(Graphics& g, KelObject* object, float alpha);
  // A piece the board draws itself, moved to that point of the board first.
  static void DrawAt(Graphics& g, KelObject* object, float x, float y);
  // Drawn with its invisible flag lifted for this drawing only: an object
  // kept invisible still takes its clicks while the scene leaves it out, and
  // a turned or scaled picture is drawn as a quad, which leaves out invisible
  // objects.
  static void DrawEvenIfInvisible(Graphics& g, KelObject* object);
  // Half the size of the object's current frame; 0 without a scene.
  int HalfFrameWidth(const KelObject* object) const;
  int HalfFrameHeight(const KelObject* object) const;
  // The glow's pulse most pick-two boards use: |sin(clock x 5) x 150|.
  static float PulseAlpha(float clock);
  // Drawing limited to the board's rectangle from the scene's offset (a
  // close-up is 640 by 480), and back to the whole screen.
  void ClipToBoard(Graphics& g, int width, int height) const;
  static void ClipToScreen(Graphics& g);

  // The value moved toward its goal by at most step, stopping on it.
  static float Approach(float value, float goal, float step);

  // rand() % count from the engine's generator, always drawing one value;
  // 0 for a count below 1 (a board without objects).
  static int RandomBelow(int count);

 private:
  std::unique_ptr<MiniGameHost> host_;
  bool solved_ = false;
  bool solvedReported_ = false;
  std::vector<std::unique_ptr<KelObject>> standIns_;
  std::map<std::string, std::unique_ptr<Image>> hintPictures_;  // null: looked for and missing
};

}  // namespace Engine
