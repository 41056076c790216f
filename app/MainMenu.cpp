#include "app/MainMenu.h"

#include <algorithm>

#include "app/Board.h"
#include "app/DialogModal.h"
#include "app/GameApp.h"
#include "app/Intro.h"
#include "app/PropertyStore.h"
#include "app/ScriptBridge.h"
#include "app/SoundScheme.h"
#include "framework/AtomicFile.h"
#include "framework/Color.h"
#include "framework/FileLayer.h"
#include "framework/Globals.h"
#include "framework/Graphics.h"
#include "framework/Image.h"
#include "framework/Log.h"
#include "scene/Player.h"
#include "scene/SceneNumbers.h"
#include "scene/ScreenSelect.h"

namespace Engine {

namespace {

const char* const kLastProfile = "last.profile";

MainMenu* liveMenu = nullptr;

std::string ProfileFileName(int n) { return StrFormat("%d.profile", n); }

// A profile record holds at most this many bytes of a name; a longer typed
// name is cut where a UTF-8 character begins, so that the name compared with
// the listed ones is the one the file will hold.
std::string CutToRecord(const std::string& text) {
  if (text.size() <= PropertyStore::kMaxTextLength) return text;
  size_t cut = PropertyStore::kMaxTextLength;
  auto continuation = [&](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
  for (int back = 0; back < 3 && cut > 1 && continuation(cut); ++back) --cut;
  if (continuation(cut)) cut = PropertyStore::kMaxTextLength;
  return text.substr(0, cut);
}

void FillScreen(Graphics& g, int width, int height, int alpha) {
  g.SetColor(Color(0, 0, 0, std::clamp(alpha, 0, 255)));
  g.FillRect(0, 0, width, height);
}

}  // namespace

MainMenu::MainMenu(GameApp* application) : CEventListener(kMainMenu, nullptr), KelFile(application, "MainMenu", false) {
  if (app) loadingScene = app->GetScene("loading");
  fadeIn = 1;
  playerName = DefaultPlayerName();
  ReadLastProfile(playerName);
  if (playerName.empty()) playerName = DefaultPlayerName();
  ScanProfiles();
  liveMenu = this;
  CallEvent("_enter", nullptr, false, KelObject::kMemoNone);
}

MainMenu* MainMenu::Instance() { return liveMenu; }

MainMenu::~MainMenu() {
  if (liveMenu == this) liveMenu = nullptr;
  // The game's screens may still reach for the menu while they go.
  player.reset();
  profiles.clear();
  RestoreLoadingBar();
  DialogModal::DeleteNonModalDialogs();
}

std::string MainMenu::DefaultPlayerName() const {
  return app ? CutToRecord(app->GetString("DEFAULT_PLAYER")) : std::string();
}

int MainMenu::ScanProfiles() {
  profiles.clear();
  int position = -1;
  for (int n = 0; n < kMaxProfiles; ++n) {
    PropertyStore store;
    if (!store.Load(ProfileFileName(n))) continue;
    ProfileRecord record;
    record.fileName = ProfileFileName(n);
    record.playerName = store.GetString("PROFILE_NAME");
    record.Read(store);
    // The store's load has said so; the file stays as it is from here on.
    record.damaged = !store.LoadedWhole();
    profiles.push_back(record);
  }
  // Names are matched ignoring case everywhere, as the save does: "bob" is
  // Bob's profile, and takes its stored spelling.
  const int found = FindProfile(playerName);
  if (found >= 0) {
    currentProfile = profiles[static_cast<size_t>(found)];
    playerName = currentProfile.playerName;
    position = found + 1;
  }
  for (size_t j = 0; j < profiles.size(); ++j) {
    const int number = static_cast<int>(j) + 1;
    SetScriptString(StrFormat("SAVE_GAME_%d", number), profiles[j].playerName);
    // What a damaged file says it was played for may be what damaged it.
    std::string played;
    if (!profiles[j].damaged) {
      const float minutes = profiles[j].fGlobalTime / 60;
      const int hours = TruncateToInt(minutes / 60);
      played = StrFormat("%02d:%02d", hours, TruncateToInt(minutes) % 60);
    }
    SetScriptString(StrFormat("SAVE_GAME_%d_TIME", number), played);
  }
  SetScriptNumber("SAVE_GAME_SIZE", static_cast<int>(profiles.size()));
  SetScriptNumber("SAVE_GAME_CURRENT_PROFILE", position);
  return position;
}

int MainMenu::FindProfile(const std::string& profileName) const {
  int damaged = -1;
  for (size_t i = 0; i < profiles.size(); ++i) {
    if (EqualsIgnoreCase(profiles[i].playerName, profileName) != 0) continue;
    if (!profiles[i].damaged) return static_cast<int>(i);
    if (damaged == -1) damaged = static_cast<int>(i);
  }
  return damaged;
}

std::string MainMenu::ProfileFileFor(const std::string& profileName) const {
  // A damaged profile is never a target: the game goes to a free number.
  for (const ProfileRecord& record : profiles)
    if (!record.damaged && EqualsIgnoreCase(record.playerName, profileName) == 0) return record.fileName;
  // Only a missing or empty file is free: a file that does not read as a
  // store may still be somebody's saved game. Numbers the menu does not list
  // are never written, so every profile saved can be chosen again.
  for (int n = 0; n < kMaxProfiles; ++n) {
    const std::string fileName = ProfileFileName(n);
    if (FileSize(PropertyStore::PathOf(fileName)) > 0) continue;
    return fileName;
  }
  return std::string();
}

bool MainMenu::SaveProfile(const std::string& profileName, bool rescan) {
  if (profileName.empty() || saveHolds_ > 0) return false;
  const std::string fileName = ProfileFileFor(profileName);
  if (fileName.empty()) {
    LogWarning("no free profile for \"%.40s\": all %d profiles are taken", profileName.c_str(), kMaxProfiles);
    return false;
  }
  PropertyStore store;
  // The check lets the next scan tell any change of the file's bytes.
  store.SetChecked(true);
  store.SetString("PROFILE_NAME", profileName);
  currentProfile.Write(store);
  if (player) player->SaveState(store);
  const bool saved = store.Save(fileName);
  if (saved && rescan) ScanProfiles();
  return saved;
}

void MainMenu::SaveLastProfile(const std::string& profileName) {
  PropertyStore store;
  store.SetString("LASTPROFILE", profileName);
  store.SetBool("DISABLERATE", disableRate);
  store.Save(kLastProfile);
}

void MainMenu::ReadLastProfile(std::string& profileName) {
  PropertyStore store;
  if (!store.Load(kLastProfile)) return;
  profileName = CutToRecord(store.GetString("LASTPROFILE"));
  disableRate = store.GetNumber("DISABLERATE") > 0;
}

bool MainMenu::LoadProfile(const std::string& profileName) {
  const int found = FindProfile(profileName);
  if (found < 0) return false;
  const ProfileRecord& record = profiles[static_cast<size_t>(found)];
  playerName = record.playerName;
  currentProfile = record;
  PropertyStore store;
  const bool loaded = store.Load(record.fileName);
  // Half a saved game would restore a game that never was: a new one starts.
  if (record.damaged) {
    LogWarning(
        "profile %s of \"%.40s\" is damaged: its game is not restored, and the new one is saved as another "
        "profile",
        record.fileName.c_str(), record.playerName.c_str());
    store.Clear();
  }
  if (player) return player->LoadState(store);
  return loaded && !record.damaged;
}

void MainMenu::SaveGame() {
  if (startRequest) return;
  if (playerName.empty()) playerName = DefaultPlayerName();
  if (playerName.empty()) return;
  if (player) SaveProfile(playerName, true);
  SaveLastProfile(playerName);
}

void MainMenu::ResetCurrentProfile() { currentProfile.Reset(); }

bool MainMenu::NewProfile(const std::string& typedName) {
  if (typedName.find('\0') != std::string::npos) {
    LogWarning("a profile name with a zero byte in it is refused");
    return false;
  }
  std::string newName = CutToRecord(typedName);
  if (newName.empty()) newName = DefaultPlayerName();
  if (newName.empty()) return false;
  const std::string previousName = playerName;
  playerName = newName;
  if (ScanProfiles() != -1) {
    // The name is taken: the profile of that name is chosen.
    SaveLastProfile(playerName);
    return true;
  }
  if (ProfileFileFor(newName).empty()) {
    LogWarning("no free profile for \"%.40s\": all %d profiles are taken", newName.c_str(), kMaxProfiles);
    const ProfileRecord unchanged = currentProfile;
    playerName = previousName;
    ScanProfiles();
    currentProfile = unchanged;
    return false;
  }
  currentProfile.playerName = newName;
  currentProfile.fileName.clear();
  ResetCurrentProfile();
  SaveLastProfile(playerName);
  return SaveProfile(playerName, true);
}

CEventListener* MainMenu::PlayingVideo() const {
  if (!player) return nullptr;
  Intro* video = player->FullScreenVideo();
  return video && !video->IsDone() ? video : nullptr;
}

bool MainMenu::PlayerHoldsItem() const {
  return player && player->mScreenSelect && player->mScreenSelect->heldItem != nullptr;
}

void MainMenu::OnScriptEvent(const char* commandText, const char* argumentText) {
  const std::string command = commandText ? commandText : "";
  const std::string argument = argumentText ? argumentText : "";
  if (player && player->mIntro && !player->mIntro->IsDone())
    player->mIntro->OnScriptEvent(command.c_str(), argument.c_str());

  auto is = [&](const char* word) { return EqualsIgnoreCase(command, word) == 0; };
  if (is("canplay")) {
    const bool finished = currentProfile.bRestart && !ceFlag;
    CallEvent(finished ? "_finishedgame" : "_startgame", nullptr, false, KelObject::kMemoNone);
  } else if (is("playgame") || is("playgamece") || is("restartgame")) {
    ceFlag = is("playgamece");
    if (is("restartgame") && currentProfile.bRestart) ResetCurrentProfile();
    if (!ceFlag && !currentProfile.bDifficultySelected) {
      currentProfile.bDifficultySelected = true;
      CallEvent("_difficultyselected", nullptr, false, KelObject::kMemoNone);
      SaveProfile(playerName, true);
    }
    startRequest = true;
    startTimer = 0;
  } else if (is("savegame")) {
    SaveGame();
  } else if (is("deleteprofile")) {
    const int n = LeadingNumber(argument);
    if (n >= 1 && n <= static_cast<int>(profiles.size())) {
      const ProfileRecord& record = profiles[static_cast<size_t>(n) - 1];
      // The progress of a deleted profile must not come back with the next save.
      if (EqualsIgnoreCase(record.playerName, playerName) == 0) ResetCurrentProfile();
      // An empty file is a free number, and never lists.
      const std::string path = PropertyStore::PathOf(record.fileName);
      if (!path.empty()) WriteFileAtomically(path, std::string());
      ScanProfiles();
    }
  } else if (is("selectprofile")) {
    const int n = LeadingNumber(argument);
    if (n >= 1 && n <= static_cast<int>(profiles.size())) {
      // The whole record: canplay and playgame read its flags, and the next
      // save writes it over this profile.
      currentProfile = profiles[static_cast<size_t>(n) - 1];
      playerName = currentProfile.playerName;
      SaveLastProfile(playerName);
    }
  } else if (is("newprofile")) {
    NewProfile(argument);
  } else if (is("difficulty")) {
    // The menu's difficulty choice; the Player and the puzzles read it.
    currentProfile.mDifficulty = std::max(0, LeadingNumber(argument));
  }

  if (player) player->OnScriptEvent(command.c_str(), argument.c_str());
}

void MainMenu::Update(float frameTime) {
  const float d = frameTime * 0.01f;
  DialogModal::DeleteClosedDialogs();

  if (startRequest) {
    const bool starting = startTimer < 1 && startTimer + d >= 1;
    // A game replaced from inside a dialog's frames may still be running
    // further up the stack: the start waits for the program's own frame.
    if (starting && player && DialogModal::NestingDepth() > 0) return;
    startTimer = std::min(1.0f, startTimer + d);
    if (starting) {
      startTimer = 1;
      SaveLastProfile(playerName);
      player.reset();
      player = std::make_unique<Player>(app, this);
      if (app && app->soundScheme) app->soundScheme->OnEvent("reset", "");
      player->StartGame(false, ceFlag);
    }
    return;
  }

  if (returnRequest && DialogModal::Stack().empty()) {
    startRequest = false;
    startTimer = 0;
    loadingPercent = 0;
    if (app) {
      app->StopAllSounds();
      if (app->board) app->board->SetCursor("cursor");
    }
    fadeIn = 1;
    returnRequest = false;
    if (playerName.empty()) {
      playerName = DefaultPlayerName();
      ResetCurrentProfile();
    }
    SaveProfile(playerName, true);
    player.reset();
    ScanProfiles();
    CallEvent("_enter", nullptr, false, KelObject::kMemoNone);
  }

  if (player) {
    player->Update(frameTime);
  } else {
    KelFile::Update(frameTime);
    fadeIn = std::max(0.0f, fadeIn - d);
  }

  if (DialogModal* top = DialogModal::Top()) top->Update(frameTime);
}

void MainMenu::Draw(Graphics& g) {
  if (app && app->board) app->board->SetCursor("");
  if (startRequest && startTimer >= 0.5f) {
    DrawLoading(g);
    return;
  }
  const int screenWidth = app ? app->logicalWidth : width;
  const int screenHeight = app ? app->logicalHeight : height;

  if (player) {
    // The title's pictures are not needed while the game runs.
    atlas.reset();
    background.reset();
    imagesPending = true;
    player->Draw(g);
    for (DialogModal* dialog : DialogModal::Stack()) dialog->Draw(g);
    return;
  }

  if (app) {
    offsetX = static_cast<float>((app->logicalWidth - app->wideWidth) / 2);
    offsetY = static_cast<float>(app->logicalHeight - app->gameHeight);
  }
  KelFile::Draw(&g, 0);
  ImageFont* previousFont = g.GetFont();
  if (MediumFont) g.SetFont(MediumFont);
  g.SetColor(Color(255, 255, 255));
  g.DrawCodedText("v1.0", screenWidth - 100, screenHeight - 10, -1, -1, true, 0, -1, -1);
  g.SetFont(previousFont);
  if (fadeIn > 0) FillScreen(g, screenWidth, screenHeight, std::min(TruncateToInt(fadeIn * 255), 255));
  g.SetDrawMode(0);
  g.SetColorizeImages(false);
  KelObject* logo = FindObject("LOGO");
  // Over the fade, so that the logo stands while the title fades in.
  if (logo && !startRequest) logo->Draw(g, nullptr, nullptr);
  for (DialogModal* dialog : DialogModal::Stack()) dialog->Draw(g);
  if (startRequest) {
    FillScreen(g, screenWidth, screenHeight, std::min(TruncateToInt(startTimer * 2 * 255), 255));
    if (logo) logo->Draw(g, nullptr, nullptr);
  }
}

void MainMenu::DrawLoading(Graphics& g) {
  if (!startRequest) return;
  if (loadingScene) {
    FillScreen(g, app ? app->logicalWidth : width, app ? app->logicalHeight : height, 255);
    g.SetColorizeImages(false);
    loadingScene->alpha = startTimer >= 0.5f ? std::clamp(TruncateToInt((startTimer - 0.5f) * 255 * 2), 0, 255) : 0;
    if (app) loadingScene->offsetX = static_cast<float>(app->logicalWidth / 2 - app->wideWidth / 2);
  }
  // Without a loading scene only the picture is missing: the game still loads.
  if (player) {
    for (int step = 0; step < 2; ++step) {
      loadingPercent = player->LoadNextScript();
      if (loadingPercent >= 100) break;
    }
    if (loadingPercent >= 100) {
      startRequest = false;
      RestoreLoadingBar();
      LoadProfile(playerName);
      CallScriptFunction("loadcomplete", nullptr, nullptr);
      return;
    }
  }
  if (!loadingScene) return;
  SetLoadingBar(loadingPercent);
  loadingScene->Draw(&g, 0);
}

// The bar's frame is narrowed from the right and its centre moved left by
// half the cut, so that its left end stays where the scene puts it.
void MainMenu::SetLoadingBar(int percent) {
  KelObject* bar = loadingScene ? loadingScene->FindObject("lbarstatus") : nullptr;
  if (!bar || bar->frame < 0 || bar->frame >= static_cast<int>(loadingScene->frameRects.size())) return;
  FrameRect& rect = loadingScene->frameRects[static_cast<size_t>(bar->frame)];
  if (loadingBar_ != bar) {
    RestoreLoadingBar();
    loadingBar_ = bar;
    loadingBarFrameWidth_ = rect.x2 - rect.x1;
    loadingBarX_ = bar->x;
  }
  rect.x2 = static_cast<int16_t>(rect.x1 + loadingBarFrameWidth_);
  const int w = loadingScene->GetObjectWidth(bar->index);
  const int crop = w - w * std::clamp(percent, 0, 100) / 100;
  const int frameCrop = bar->scale != 0 ? TruncateToInt(crop * 100 / bar->scale) : 0;
  rect.x2 = static_cast<int16_t>(rect.x1 + std::max(0, loadingBarFrameWidth_ - frameCrop));
  bar->x = loadingBarX_ - crop / 2.0f;
}

void MainMenu::RestoreLoadingBar() {
  if (!loadingBar_ || !loadingScene) return;
  if (loadingBar_->frame >= 0 && loadingBar_->frame < static_cast<int>(loadingScene->frameRects.size())) {
    FrameRect& rect = loadingScene->frameRects[static_cast<size_t>(loadingBar_->frame)];
    rect.x2 = static_cast<int16_t>(rect.x1 + loadingBarFrameWidth_);
  }
  loadingBar_->x = loadingBarX_;
  loadingBar_ = nullptr;
}

// The dialog on top comes first: the in-game menu opened with Escape over a
// full-screen cut-scene must take the mouse, not the video's skip interface.
void MainMenu::MouseMove(int x, int y) {
  if (DialogModal* top = DialogModal::Top())
    top->KelFile::MouseMove(x, y);
  else if (CEventListener* video = PlayingVideo())
    video->MouseMove(x, y);
  else if (player)
    player->MouseMove(x, y);
  else
    KelFile::MouseMove(x, y);
}

void MainMenu::MouseDown(int x, int y, int button) {
  if (DialogModal* top = DialogModal::Top()) {
    if (!top->IsClosing()) top->KelFile::MouseDown(x, y);
  } else if (CEventListener* video = PlayingVideo()) {
    video->MouseDown(x, y, button);
  } else if (player) {
    player->MouseDown(x, y, button);
  } else {
    KelFile::MouseDown(x, y);
  }
}

void MainMenu::MouseUp(int x, int y, int button) {
  if (DialogModal* top = DialogModal::Top())
    top->KelFile::MouseUp(x, y);
  else if (CEventListener* video = PlayingVideo())
    video->MouseUp(x, y, button);
  else if (player)
    player->MouseUp(x, y, button);
  else
    KelFile::MouseUp(x, y);
}

void MainMenu::MouseDrag(int x, int y) {
  if (player)
    player->MouseDrag(x, y);
  else
    MouseMove(x, y);
}

void MainMenu::KeyChar(int character) {
  if (player) player->KeyChar(character);
}

void MainMenu::KeyDown(int key) {
  if (player) player->KeyDown(key);
}

void MainMenu::KeyUp(int key) {
  if (player) player->KeyUp(key);
}

}  // namespace Engine
