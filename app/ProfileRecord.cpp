#include "app/ProfileRecord.h"

#include "app/PropertyStore.h"
#include "framework/FileLayer.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {
std::string FlagKey(const char* base, int n) { return StrFormat("%s_%d", base, n); }
int ReadInt(const PropertyStore& store, const char* key) { return TruncateToInt(store.GetNumber(key)); }
}  // namespace

void ProfileRecord::Reset() {
  ProfileRecord defaults;
  defaults.playerName = playerName;
  defaults.fileName = fileName;
  *this = defaults;
}

void ProfileRecord::Read(const PropertyStore& store) {
  for (int n = 0; n < 6; ++n) {
    extra[n] = store.GetNumber(FlagKey("EXTRA", n)) > 0;
    achievement[n] = store.GetNumber(FlagKey("ACH", n)) > 0;
  }
  MO = ReadInt(store, "MO");
  MC = ReadInt(store, "MC");
  COINS = ReadInt(store, "COINS");
  TOTALCOINS = ReadInt(store, "TOTALCOINS");
  fGlobalTime = store.GetNumber("fGlobalTime");
  mDifficulty = ReadInt(store, "mDifficulty");
  bDifficultySelected = store.GetNumber("bDifficultySelected") > 0;
  bRestart = store.GetNumber("bRestart") > 0;
  SGPage = ReadInt(store, "SGPage");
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
