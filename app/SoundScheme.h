// Which music plays and which ambience loops. The game reports events (a
// screen entered or left, a video finished, a game started, a script asking
// for music); the scheme looks them up in "sounds/scheme.xml", builds a
// playlist of music tracks and picks the ambience. Every frame it keeps one
// track of the playlist playing (drawn at random, faded in, played once, then
// drawn again), loops the ambience at the environment volume, plays the title
// music on the title screen and keeps the music quiet while a muted video of
// the Player plays. The application owns the one scheme; the Board updates it.
// Loaded songs and sounds belong to the music interface and the sound manager.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/SoundHandle.h"

namespace Engine {

class GameApp;

struct SchemeEntry {
  std::string event;
  std::string name;
  std::string music;    // a track name below "sounds/music/", may be empty
  std::string ambient;  // an ambience name below "sounds/ambient/", may be empty
};

struct MusicTrack {
  int id = 0;  // its place in the track list, also its song id in the music interface
  bool fading = false;
  std::string name;
};

class SoundScheme {
 public:
  // Loads the title music "menu", then reads the scheme file.
  // Also takes the events of the scripts' action until it goes.
  explicit SoundScheme(const std::string& schemePath = "sounds/scheme.xml");
  ~SoundScheme();
  SoundScheme(const SoundScheme&) = delete;
  SoundScheme& operator=(const SoundScheme&) = delete;

  // "sounds/music/<name>.ogg" as the next track; false without a music
  // interface or when the file does not load.
  bool LoadTrack(const std::string& name);
  // The place of the first track of exactly that name, or -1.
  int FindTrack(const std::string& name) const;
  // kind "music" with a track name, "reset", or an event matched against the
  // entries (event and name exactly, case counts).
  void OnEvent(const std::string& kind, const std::string& name);
  // Once per frame; the step has no effect.
  void Update(float step);

  std::vector<SchemeEntry> entries;
  std::string ambientName;
  std::vector<std::string> playlist;
  int currentIndex = -1;  // the chosen track's place in the playlist; -1: a new draw is due
  // The playing ambience. The Board forgets it (Reset, without releasing) when
  // the game pauses: the pause has released every channel already.
  SoundHandle ambientInstance;
  std::vector<MusicTrack> tracks;
  std::vector<std::pair<std::string, int>> ambientCache;  // path, sound id

 private:
  void FadeOutMusic();
  void FadeOutPlayingTracks(int except);
  void StopAmbience();
  void UpdateAmbience(GameApp& app);
  void UpdateMusic(GameApp& app);

  // Ambience files that did not load since the last event: the title screen
  // asks for its ambience every frame, and a missing file is tried again only
  // when something happens.
  std::set<std::string> failedAmbience_;
};

}  // namespace Engine
