/*
 * Turns events into a playlist and an ambience name, then brings the sound into line with them
 * frame by frame. OnEvent changes these wishes and starts fade-outs or stops the ambience, while
 * new sound starts from Update. The two meet in playlist, currentIndex and ambientName, where a
 * currentIndex of -1 asks UpdateMusic for a new draw. Tracks load when first asked for and are not
 * removed here, because a track's place in the list doubles as its song id.
 */
#include "app/SoundScheme.h"

#include "app/GameApp.h"
#include "app/GameLink.h"
#include "app/Intro.h"
#include "app/ScriptFunctions.h"
#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/SDLMixerMusicInterface.h"
#include "framework/SDLMixerSoundManager.h"
#include "framework/Xml.h"

namespace Engine {

namespace {

// Fade speeds as the music interface takes them: the share of the fade done
// per millisecond.
const double kFadeOutSpeed = 0.004;    // 250 ms
const double kTrackFadeSpeed = 0.005;  // 200 ms, out and in

SDLMixerMusicInterface* Music() {
  GameApp* app = TheGame();
  return app ? app->musicInterface.get() : nullptr;
}

// The ambience plays at the environment volume, whatever the master sound
// volume: its channel leaves the master out.
void LevelAmbience(const SoundHandle& ambience, const GameApp& app) {
  ambience.SetUsesMasterVolume(false);
  ambience.SetVolume(1.0);
  // Set again on every frame the ambience plays, so a changed environment volume is heard at once.
  ambience.SetBaseVolume(app.environmentVolume);
}

}  // namespace

SoundScheme::SoundScheme(const std::string& schemePath) {
  // The handler holds a bare this, so the object must stay at its address and the destructor has
  // to take the handler back.
  SetScriptSoundEvents([this](const std::string& kind, const std::string& name) { OnEvent(kind, name); });
  // Loaded before the scheme is read, so the early returns below still leave the title screen its
  // music.
  LoadTrack("menu");
  XmlDocument document;
  if (!document.LoadFile(schemePath)) {
    // A file that cannot be opened is only worth an info line, while one that opens but does not
    // parse gets a warning. Either way entries stays empty, and scheme events match nothing.
    if (document.Error() && document.ErrorId() != TiXmlBase::TIXML_ERROR_OPENING_FILE)
      LogWarning("Sound scheme %s does not parse: %s (line %d)", schemePath.c_str(), document.ErrorDesc(),
                 document.ErrorRow());
    else
      LogInfo("No sound scheme %s", schemePath.c_str());
    return;
  }
  const TiXmlElement* scheme = document.FirstChildElement("scheme");
  if (!scheme) {
    LogWarning("Sound scheme %s has no scheme element", schemePath.c_str());
    return;
  }
  // Each child element becomes an entry whatever its tag. File order is kept, and it matters when
  // several entries match one event.
  for (const TiXmlElement* e = scheme->FirstChildElement(); e; e = e->NextSiblingElement())
    entries.push_back(
        {XmlAttribute(e, "event"), XmlAttribute(e, "name"), XmlAttribute(e, "music"), XmlAttribute(e, "ambient")});
}

SoundScheme::~SoundScheme() { SetScriptSoundEvents(nullptr); }

bool SoundScheme::LoadTrack(const std::string& name) {
  SDLMixerMusicInterface* music = Music();
  if (!music) return false;
  const int id = static_cast<int>(tracks.size());
  // Nothing is pushed on failure, so the id stays free for the next track. With "menu" at 0, a
  // failed load of id 1 leaves 1 to the next song, and id and index stay equal.
  if (!music->LoadSong(id, "sounds/music/" + name + ".ogg")) return false;
  tracks.push_back({id, false, name});
  music->SetSongVolume(id, TheGame()->GetMusicVolume());
  return true;
}

int SoundScheme::FindTrack(const std::string& name) const {
  for (size_t i = 0; i < tracks.size(); ++i)
    if (tracks[i].name == name) return static_cast<int>(i);
  return -1;
}

void SoundScheme::FadeOutMusic() {
  if (SDLMixerMusicInterface* music = Music()) music->FadeOut(1, kFadeOutSpeed);
}

// Every playing track but one (-1: all) fades out over 200 ms.
void SoundScheme::FadeOutPlayingTracks(int except) {
  SDLMixerMusicInterface* music = Music();
  if (!music) return;
  for (MusicTrack& track : tracks) {
    if (track.id == except || !music->IsPlaying(track.id)) continue;
    // Keeps Update from setting the full music volume on a track that is on its way out.
    // UpdateMusic clears the mark when it starts the track again.
    track.fading = true;
    music->FadeOutAll(track.id, true, kTrackFadeSpeed);
  }
}

void SoundScheme::StopAmbience() {
  if (!ambientInstance) return;
  ambientInstance.Stop();
  ambientInstance.Release();
}

void SoundScheme::OnEvent(const std::string& kind, const std::string& name) {
  if (kind.empty()) return;
  failedAmbience_.clear();

  if (EqualsIgnoreCase(kind, "music") == 0) {
    if (name.empty()) return;
    // Scripts name any track of the music folder, loaded or not.
    if (FindTrack(name) == -1) LoadTrack(name);
    // Asking again for the track at the front changes nothing, so a script may repeat its request
    // without restarting the music.
    if (playlist.empty()) {
      playlist = {name};
      currentIndex = -1;
    } else if (playlist.front() != name) {
      FadeOutMusic();
      playlist = {name};
      currentIndex = -1;
    }
    return;
  }

  if (EqualsIgnoreCase(kind, "reset") == 0) {
    FadeOutMusic();
    playlist.clear();
    currentIndex = -1;
    // The ambience that plays finishes and is not started again.
    ambientName.clear();
    return;
  }

  // Collects the tracks of all matching entries. A track named by two of them is listed twice and
  // so is twice as likely to be drawn.
  std::vector<std::string> list;
  for (const SchemeEntry& entry : entries) {
    if (entry.event != kind || entry.name != name) continue;
    if (!entry.music.empty()) {
      std::string track = entry.music;
      // A track that does not load stays in the list as a silent choice.
      if (FindTrack(track) == -1 && !LoadTrack(track)) track.clear();
      list.push_back(track);
    }
    // When several matching entries name an ambience, the last one wins. The stop empties the way
    // for UpdateAmbience, which starts a sound only while no instance is held.
    if (!entry.ambient.empty()) {
      ambientName = entry.ambient;
      StopAmbience();
    }
  }
  // An event that brings no music leaves the current playlist and its track alone.
  if (!list.empty()) {
    currentIndex = -1;
    playlist = list;
  }
}

void SoundScheme::Update(float) {
  GameApp* app = TheGame();
  if (!app || !app->soundManager || !app->musicInterface || !app->board) return;
  SDLMixerMusicInterface& music = *app->musicInterface;
  GameLink& link = TheGameLink();

  // Has to come before the volume loop: FadeOutMusic does not mark tracks as fading, so the loop
  // would set their volume again in the same frame. Returning here also keeps new music and
  // ambience from starting.
  if (link.GameInProgress()) {
    Intro* video = link.PlayerVideo();
    if (video && video->mute) {
      FadeOutMusic();
      return;
    }
  }
  for (const MusicTrack& track : tracks)
    if (!track.fading && music.IsPlaying(track.id)) music.SetSongVolume(track.id, app->GetMusicVolume());
  // Written anew each frame, so the title screen overrides whatever events asked for. The repeated
  // draw does not restart the song, since UpdateMusic leaves a chosen track that is already
  // playing alone.
  if (link.OnTitleScreen()) {
    playlist = {"menu"};
    currentIndex = -1;
    ambientName = "menu_ambient";
  }
  UpdateAmbience(*app);
  UpdateMusic(*app);
}

void SoundScheme::UpdateAmbience(GameApp& app) {
  SDLMixerSoundManager& sounds = *app.soundManager;
  if (!ambientInstance && !ambientName.empty()) {
    const std::string path = "sounds/ambient/" + ambientName;
    int id = -1;
    bool cached = false;
    for (const auto& entry : ambientCache)
      if (entry.first == path) {
        id = entry.second;
        cached = true;
        break;
      }
    if (!cached && !failedAmbience_.count(path)) {
      id = sounds.LoadSound(path);
      if (id != -1)
        ambientCache.emplace_back(path, id);
      else
        failedAmbience_.insert(path);
    }
    if (id != -1) {
      // No free channel: tried again next frame.
      SoundHandle instance = sounds.AcquireInstance(id);
      if (instance) {
        // Levelled before it starts, so the sound never begins at another volume.
        LevelAmbience(instance, app);
        instance.Play(false, false);
        ambientInstance = instance;
      }
    }
  }
  if (ambientInstance) {
    // Played once and started again the next frame: the file's own end is the loop point.
    if (!ambientInstance.IsPlaying())
      ambientInstance.Release();
    else
      LevelAmbience(ambientInstance, app);
  }
}

void SoundScheme::UpdateMusic(GameApp& app) {
  SDLMixerMusicInterface& music = *app.musicInterface;
  if (currentIndex == -1 && !playlist.empty()) {
    // The remainder keeps the index inside the list: a random value of 7 with three tracks gives
    // 1. The check for an empty list above also prevents a division by zero.
    currentIndex = static_cast<int>(static_cast<unsigned>(Rand()) % playlist.size());
    const int t = FindTrack(playlist[currentIndex]);
    // The silent choice was drawn. currentIndex stays on it, and as the last branch redraws only
    // for tracks it can find, the silence lasts until something resets the index.
    if (t == -1) {
      FadeOutPlayingTracks(-1);
    } else if (!music.IsPlaying(tracks[t].id)) {
      FadeOutPlayingTracks(tracks[t].id);
      if (!music.IsPlaying(tracks[t].id)) {
        // From here on Update may adjust this track's volume again.
        tracks[t].fading = false;
        music.SetSongVolume(tracks[t].id, app.GetMusicVolume());
        music.FadeIn(tracks[t].id, 0, kTrackFadeSpeed, true);
      }
    }
  } else if (playlist.empty()) {
    FadeOutPlayingTracks(-1);
  } else if (currentIndex >= 0 && currentIndex < static_cast<int>(playlist.size())) {
    // Played to its end: the next frame draws again, maybe the same track.
    const int t = FindTrack(playlist[currentIndex]);
    if (t != -1 && !music.IsPlaying(tracks[t].id)) currentIndex = -1;
  }
}

}  // namespace Engine
