// One player's progress values, as a profile file stores them. The title
// screen keeps the current player's record and one per listed profile; the
// Player and the screen manager read and change the current one.
#pragma once

#include <string>

class PropertyStore;

namespace Engine {

struct ProfileRecord {
  bool extra[6] = {true, true, true, true, true, true};  // "EXTRA_0" .. "EXTRA_5"
  bool achievement[6] = {};                              // "ACH_0" .. "ACH_5"
  int MO = 0;
  int reservedAfterMO = 18;  // never stored; nothing reads it
  int MC = 0;
  int reservedAfterMC = 10;  // never stored; nothing reads it
  int COINS = 0;
  int TOTALCOINS = 0;
  std::string playerName;  // "PROFILE_NAME"
  std::string fileName;    // "%d.profile": the file's own name, not stored
  // The file did not load whole: it is listed by its name alone and never
  // written over, so that what is left of it stays for the player. Not stored.
  bool damaged = false;
  float fGlobalTime = 0;  // seconds played
  int mDifficulty = 0;
  bool bDifficultySelected = false;
  bool bRestart = false;  // the game has been played to its end
  int SGPage = 0;

  // Every value to its default; the two names and the damaged mark stay.
  void Reset();
  // The stored values (absent keys read as 0 or false), each held to the
  // range a game can reach; the names are the caller's.
  void Read(const PropertyStore& store);
  // The values in field order, each only when not 0 or false. "PROFILE_NAME"
  // is not among them: the profile's writer gives the name it saves under.
  void Write(PropertyStore& store) const;
};

}  // namespace Engine
