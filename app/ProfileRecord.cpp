/*
 * Moves a player's progress between a ProfileRecord and a PropertyStore. Read and Write share
 * their key names, so a key changed in one must change in the other. Write only queues values in
 * the store; they reach the disk when the caller saves it.
 */
#include "app/ProfileRecord.h"

#include <algorithm>
#include <cmath>

#include "app/PropertyStore.h"
#include "framework/FileLayer.h"

namespace Engine {

namespace {

// The time played is held below 100000 hours, so that the title shows it as
// hours and minutes whatever the file says.
constexpr float kMaxSecondsPlayed = 99999.0f * 3600.0f;

std::string FlagKey(const char* base, int n) { return StrFormat("%s_%d", base, n); }

float ReadSeconds(const PropertyStore& store, const char* key) {
  const float seconds = store.GetNumber(key);
  // NaN would pass the test for negatives, so isfinite has to catch it; infinity also becomes 0,
  // not the cap.
  if (!std::isfinite(seconds) || seconds < 0) return 0;
  return std::min(seconds, kMaxSecondsPlayed);
}

}  // namespace

void ProfileRecord::Reset() {
  // A fresh record supplies the defaults, so extra returns to true, whereas Read makes it false
  // for an absent key.
  ProfileRecord defaults;
  defaults.playerName = playerName;
  defaults.fileName = fileName;
  defaults.damaged = damaged;
  *this = defaults;
}

void ProfileRecord::Read(const PropertyStore& store) {
  for (int n = 0; n < 6; ++n) {
    extra[n] = store.GetNumber(FlagKey("EXTRA", n)) > 0;
    achievement[n] = store.GetNumber(FlagKey("ACH", n)) > 0;
  }
  // GetCount turns negatives and NaN into 0, drops fractions (3.7 gives 3) and stops at kMaxCount.
  MO = store.GetCount("MO");
  MC = store.GetCount("MC");
  COINS = store.GetCount("COINS");
  TOTALCOINS = store.GetCount("TOTALCOINS");
  fGlobalTime = ReadSeconds(store, "fGlobalTime");
  mDifficulty = store.GetCount("mDifficulty");
  bDifficultySelected = store.GetNumber("bDifficultySelected") > 0;
  bRestart = store.GetNumber("bRestart") > 0;
  SGPage = store.GetCount("SGPage");
}

void ProfileRecord::Write(PropertyStore& store) const {
  for (int n = 0; n < 6; ++n) store.SetBool(FlagKey("EXTRA", n), extra[n]);
  for (int n = 0; n < 6; ++n) store.SetBool(FlagKey("ACH", n), achievement[n]);
  store.SetInt("MO", MO);
  store.SetInt("MC", MC);
  store.SetInt("COINS", COINS);
  store.SetInt("TOTALCOINS", TOTALCOINS);
  store.SetFloat("fGlobalTime", fGlobalTime);
  store.SetInt("mDifficulty", mDifficulty);
  store.SetBool("bDifficultySelected", bDifficultySelected);
  store.SetBool("bRestart", bRestart);
  store.SetInt("SGPage", SGPage);
}

}  // namespace Engine
