/*
 * Plays a video from its opening to its finish action. Open finds the file, makes the clip and
 * reads the options; the owner then calls Tick and Render frame by frame. Tick moves the delay,
 * the fade and the clip's clock through Update and starts the loop and finish actions, while
 * Render fetches the due frame, draws it and steps the subtitles. Both work on the same fade,
 * delay_, finishing and done. A video without a clip needs both: Render walks past its last
 * subtitle, and Update then ends it.
 */
#include "app/Intro.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "app/Board.h"
#include "app/GameApp.h"
#include "app/GameLink.h"
#include "app/IntroClip.h"
#include "app/SoundScheme.h"
#include "framework/FileLayer.h"
#include "framework/Graphics.h"
#include "framework/Log.h"
#include "framework/MemoryImage.h"
#include "framework/SDLMixerMusicInterface.h"
#include "framework/SDLMixerSoundManager.h"
#include "framework/Xml.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

namespace Engine {

namespace {

// The widest picture that is still stretched over the screen; wider ones are
// drawn at their own size.
const int kStretchBelowWidth = 1366;

bool FileExists(const std::string& path) {
  SDL_RWops* file = OpenFile(path, "rb");
  if (!file) return false;
  SDL_RWclose(file);
  return true;
}

// Seconds written as a decimal number with a '.', whatever the C locale says;
// what does not read as a number counts as 0, as atof would have it.
float ParseSeconds(const std::string& text) {
  // std::from_chars takes neither leading white space nor a '+', so both are stepped over by hand.
  // Text after the number is ignored: " +1.5s" gives 1.5.
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  if (at < text.size() && text[at] == '+') ++at;
  float value = 0;
  auto result = std::from_chars(text.data() + at, text.data() + text.size(), value, std::chars_format::general);
  return result.ec == std::errc() ? value : 0.0f;
}

int AlphaOf(float value) { return std::clamp(TruncateToInt(value), 0, 255); }

KelFile* SkipInterface(GameApp& app) { return app.GetScene("introgui"); }

}  // namespace

// The first byte of a pixel in the lower half serves as alpha: in a packed frame of height 480,
// row 10 takes its alpha from row 250, and 240 rows are written.
void ConvertVideoFrame(const unsigned char* rgb, int width, int height, bool alphaPacked, uint32_t* argb) {
  const int rows = alphaPacked ? height / 2 : height;
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  for (int y = 0; y < rows; ++y) {
    const unsigned char* colour = rgb + static_cast<size_t>(y) * rowBytes;
    const unsigned char* mask = alphaPacked ? rgb + static_cast<size_t>(y + height / 2) * rowBytes : nullptr;
    uint32_t* out = argb + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const uint32_t alpha = mask ? mask[x * 3] : 255u;
      out[x] = alpha << 24 | uint32_t(colour[x * 3]) << 16 | uint32_t(colour[x * 3 + 1]) << 8 | colour[x * 3 + 2];
    }
  }
}

Intro::Intro(const std::string& name, bool canSkip, bool embedded, bool loop, bool playAtOpen)
    : CEventListener(kIntro, nullptr),
      embedded(embedded),
      loop(loop),
      canSkip(canSkip),
      playAtOpen(playAtOpen),
      endsWithoutClip_(playAtOpen) {
  Open(name);
}

Intro::~Intro() { Stop(); }

bool Intro::Open(const std::string& name) {
  // On a reopen the last picture stays as previousImage_, at full strength. Clearing drawn_ holds
  // its fade back until the new clip has delivered a frame, so the screen does not go empty in
  // between.
  if (frameImage_) {
    previousImage_ = std::move(frameImage_);
    previousFade_ = 1.0f;
    drawn_ = false;
  }
  videoName = name;
  lastSubtitleTime_ = -1.0f;
  loopPassed_ = done = finishing = stopped_ = false;
  fadeOut = fadeIn = true;
  tint[0] = tint[1] = tint[2] = 255;
  scale_ = 100;
  wait_ = false;
  x = y = dx_ = dy_ = 0;
  delay_ = delayInitial_ = 0;
  skipCountdown_ = 0;
  alphaPacked_ = false;
  speed_ = 1.0f;
  width_ = height_ = scaledWidth = scaledHeight = 0;
  noClipClock_ = 0;
  // This pointer leads into the document that options_ owns, so it is cleared before the document
  // is freed.
  currentSubtitle_ = nullptr;
  options_.reset();
  clip_.reset();

  // The ".mp4" name only ever told that the video exists: it cannot be
  // played. The "_.ogv" name is the alpha-packed form of the picture.
  const std::string base = ToLower("video/" + name);
  std::string clipPath;
  // The plain file wins over the alpha-packed one. clipPath stays without its extension because
  // CreateClip expects it that way.
  if (FileExists(base + ".ogv")) {
    clipPath = base;
  } else if (FileExists(base + "_.ogv")) {
    clipPath = base + "_";
    alphaPacked_ = true;
  } else if (FileExists(base + ".mp4")) {
    LogWarning("Video %s exists only as %s.mp4, which cannot be played", name.c_str(), base.c_str());
  } else {
    LogInfo("No video %s.ogv", base.c_str());
  }
  IntroClipSource& source = CurrentClipSource();
  if (!clipPath.empty() && source.Running()) clip_ = source.CreateClip(clipPath);

  GameApp* app = TheGame();
  if (!clip_) {
    // Its subtitles and voice-overs still run, on the no-clip clock, and it
    // finishes after the last of them.
    if (endsWithoutClip_) {
      LoadOptions();
      if (!keepSubtitle_ && app) app->SetString("SUBTITLE", "");
    }
    return false;
  }

  // The options come before the lines below, which depend on them: SCALE sets the scaled size (a
  // width of 640 at 50 gives 320), LOOP the restart mode, and KEEPSUBTITLE whether the old
  // subtitle is cleared.
  LoadOptions();
  width_ = clip_->GetWidth();
  height_ = clip_->GetHeight();
  scaledWidth = TruncateToInt(width_ * scale_ / 100);
  scaledHeight = TruncateToInt(height_ * scale_ / 100);
  lastClipTime_ = 0;
  clip_->Play();
  // A video that waits for the story's PLAY is left paused, which also holds its DELAY back in
  // Update.
  if (!playAtOpen) clip_->Pause();
  clip_->SetAutoRestart(loop);
  if (!keepSubtitle_ && app) app->SetString("SUBTITLE", "");
  return true;
}

void Intro::LoadOptions() {
  auto document = std::make_unique<XmlDocument>();
  const std::string path = ToLower("video/" + videoName + ".xml");
  if (!document->LoadFile(path)) {
    // Options are optional; a file that is there and broken is worth a line.
    if (document->Error() && document->ErrorId() != TiXmlBase::TIXML_ERROR_OPENING_FILE)
      LogWarning("Video options %s do not parse: %s (line %d)", path.c_str(), document->ErrorDesc(),
                 document->ErrorRow());
    return;
  }
  const TiXmlElement* settings = document->FirstChildElement("settings");
  for (const TiXmlElement* e = settings ? settings->FirstChildElement() : nullptr; e; e = e->NextSiblingElement()) {
    const std::string kind = e->Value();
    const std::string setting = XmlAttribute(e, "name");
    if (kind == "string") {
      if (setting == "FX") fxName_ = XmlAttribute(e, "val");
    } else if (kind == "int") {
      // A number setting without a value has none to give.
      if (!e->Attribute("val")) continue;
      int value = 0;
      XmlAttribute(e, "val", &value);
      ApplySetting(setting, value);
    }
  }
  const TiXmlElement* subtitles = document->FirstChildElement("subtitles");
  currentSubtitle_ = subtitles ? subtitles->FirstChildElement() : nullptr;
  // The elements stay where they are when ownership moves, so currentSubtitle_ remains valid for
  // as long as options_ holds the document.
  options_ = std::move(document);
}

void Intro::ApplySetting(const std::string& setting, int value) {
  const bool on = value > 0;
  if (setting == "DELAY") {
    // delay_ counts down in seconds, faster or slower with SPEED; delayInitial_ keeps the full
    // length for the subtitle clock.
    delay_ = delayInitial_ = static_cast<float>(value);
  } else if (setting == "BORDER") {
    border_ = value;
  } else if (setting == "ALPHA") {
    // ALPHA can only switch packing on; a 0 does not undo what the "_.ogv" name has set.
    if (value != 0) alphaPacked_ = true;
  } else if (setting == "WAIT") {
    wait_ = on;
  } else if (setting == "NORESIZE") {
    // Known, and without effect.
  } else if (setting == "MUTE") {
    mute = on;
  } else if (setting == "LOOP") {
    loop = on;
  } else if (setting == "SPEED") {
    // A percentage: 150 gives 1.5, which speeds up the delay, the fade and the clip alike.
    speed_ = static_cast<float>(value) / 100.0f;
  } else if (setting == "SKIP") {
    // Not in seconds: Update takes off 3 for each second at normal speed, so a SKIP of 6 brings up
    // the skip interface after 2 seconds.
    skipCountdown_ = static_cast<float>(value);
  } else if (setting == "CANSKIP") {
    canSkip = on;
    if (GameApp* app = TheGame()) SkipInterface(*app)->CallEvent("_start", nullptr, false, KelObject::kMemoNone);
  } else if (setting == "KEEPSUBTITLE") {
    keepSubtitle_ = on;
  } else if (setting == "DX") {
    dx_ = value;
  } else if (setting == "DY") {
    dy_ = value;
  } else if (setting == "FADEOUT") {
    fadeOut = on;
  } else if (setting == "FADEIN") {
    fadeIn = on;
  } else if (setting == "SCALE") {
    scale_ = static_cast<float>(value);
  }
}

void Intro::Update(float dt) {
  // The old picture fades over one second of frame time, whatever SPEED says, and is freed at
  // zero.
  if (drawn_ && previousFade_ > 0) {
    previousFade_ -= dt * 0.01f;
    if (previousFade_ <= 0) previousImage_.reset();
  }
  // This clock runs at 0.65 of the frame time: 10 seconds move it by 6.5.
  noClipClock_ += dt * 0.01f * 0.65f;
  const bool clipless = !clip_ && endsWithoutClip_;
  // When no video library runs, only a video that can end without a clip goes on, as it needs no
  // decoding.
  if (!CurrentClipSource().Running() && !clipless) return;

  GameApp* app = TheGame();
  if (!embedded && app && app->board) app->board->SetCursor("cursor");
  const float s = speed_ * dt;
  const bool clockRuns = clip_ ? !clip_->IsPaused() : clipless;
  if (clockRuns && delay_ > 0) delay_ = std::max(0.0f, delay_ - s * 0.01f);

  if (delay_ <= 0) {
    // The end comes from the clip, from a skip or Stop, or, without a clip, from running out of
    // subtitles. ShowSubtitles moves that list on, so a clipless video with subtitles needs Render
    // to be called in order to finish.
    const bool ended = (clip_ && clip_->IsDone()) || stopped_ || (clipless && !currentSubtitle_);
    if (ended) {
      finishing = true;
      // Without a fade-out the video is done in this same call. Otherwise fade falls by 0.02 per
      // call at dt 2 and normal speed, so a full fade takes about 50 calls.
      if (!fadeOut) fade = 0;
      fade -= s * 0.01f;
      if (fade <= 0) {
        fade = 0;
        done = true;
      }
    } else {
      fade = std::min(1.0f, fade + s * 0.01f);
      if (!fadeIn) fade = 1.0f;
    }
    if (done) {
      clip_.reset();
      return;
    }
    float step = s * 0.01f;
    // With WAIT the clip crawls at a tenth of its speed until the fade-in is complete, so little
    // of it is missed.
    if (wait_ && fade < 1.0f) step = s * 0.001f;
    if (clip_) {
      lastClipTime_ = clip_->GetTimePosition();
      clip_->Update(speedMultiplier * step);
      // A time position that falls means the clip has wrapped to its start. For a looping video
      // loopPassed_ keeps this for Tick, which runs the LOOP_ action and clears it.
      if (clip_->GetTimePosition() < lastClipTime_) {
        if (loop)
          loopPassed_ = true;
        else
          done = true;
      }
    }
  }

  skipCountdown_ -= s * 0.03f;
  if (!done && canSkip && skipCountdown_ <= 0 && app) SkipInterface(*app)->Update(s);
}

void Intro::Render(Graphics* g, KelFile* actionScene) {
  framesShownAtLastDraw_ = framesShown_;
  GameApp* app = TheGame();
  const int screenWidth = app ? app->logicalWidth : 1366;
  const int screenHeight = app ? app->logicalHeight : 768;
  if (g) g->SetClipRect(0, 0, screenWidth, screenHeight);

  if (CurrentClipSource().Running() && clip_ && !clip_->IsPaused() && !stopped_ && !done && delay_ <= 0) {
    IntroFrame frame;
    // At most one frame is taken per call. When none is due, frameImage_ keeps the last picture
    // and that is drawn again.
    if (clip_->GetNextFrame(frame)) {
      const int imageHeight = alphaPacked_ ? frame.height / 2 : frame.height;
      if (!frameImage_) frameImage_ = std::make_unique<MemoryImage>();
      frameImage_->SetSize(frame.width, imageHeight);
      if (uint32_t* pixels = frameImage_->GetPixels()) {
        ConvertVideoFrame(frame.rgb, frame.width, frame.height, alphaPacked_, pixels);
        frameImage_->CommitPixels();
      }
      ++framesShown_;
      // frame.rgb is valid only until this call, so the conversion has to come first. The frame is
      // released even when the image gave no pixels.
      clip_->PopFrame();
      drawn_ = true;
      firstFrameShown = true;
    }
  }

  GameLink& link = TheGameLink();
  const bool gameRuns = link.GameInProgress();
  KelFile* currentScene = gameRuns ? link.CurrentScene() : nullptr;
  bool runFirstFrameAction = false;
  if (delay_ <= 0) {
    if (frameImage_) {
      const int alpha = fadeIn || fadeOut ? AlphaOf(fade * opacity) : AlphaOf(opacity);
      if (g) DrawPicture(*g, *frameImage_, alpha, gameRuns, currentScene);
      // True only in the draw that fetched the first frame, so the sound and the FRAME_1_ action
      // start once.
      if (framesShown_ != framesShownAtLastDraw_ && framesShown_ == 1) {
        runFirstFrameAction = embedded && gameRuns && actionScene;
        if (app && FileExists(ToLower("sounds/video/" + videoName + ".ogg")))
          app->PlaySound("video/" + videoName, 1.0f, 1.0f, false, false);
      }
    }
    // The picture of the video before a reopen fades out by its own clock.
    if (previousImage_ && g) DrawPicture(*g, *previousImage_, AlphaOf(previousFade_ * opacity), gameRuns, currentScene);
  }

  if (g) {
    g->SetColorizeImages(false);
    // The bars cover the strips DrawPicture leaves free: with a border of 60 on a height of 768
    // the stretched picture starts at 60, and the lower bar at 708.
    if (border_ != 0 && delay_ <= 0 && !embedded) {
      g->SetColor(Color(0, 0, 0, 255));
      g->FillRect(0, 0, screenWidth, border_);
      g->FillRect(0, screenHeight - border_, screenWidth, border_);
    }
  }
  if (!fxName_.empty() && currentScene) {
    if (KelObject* fx = currentScene->FindObject(fxName_)) {
      fx->alpha = fade * 255;
      if (g) fx->Draw(*g, nullptr, nullptr);
    }
  }
  if (g && !done && canSkip && skipCountdown_ <= 0 && fade > 0 && app) {
    KelFile* gui = SkipInterface(*app);
    gui->alpha = AlphaOf(fade * 255);
    gui->Draw(g, 0);
    gui->Draw(g, 1);
  }
  // Called without a drawing context too, because it also starts the voice-overs and moves on to
  // the next subtitle.
  ShowSubtitles();

  // Last: the story's commands may replace or delete this video.
  if (runFirstFrameAction) {
    ScreenSelect* screens = link.GameScreens();
    if (screens && link.IsScreenScene(*screens, *actionScene) && link.HasInitItem(*screens, *actionScene))
      link.RunInitAction(*screens, actionScene, "FRAME_1_" + ToUpper(videoName));
  }
}

void Intro::DrawPicture(Graphics& g, MemoryImage& image, int alpha, bool gameRuns, KelFile* currentScene) {
  GameApp* app = TheGame();
  const int screenWidth = app ? app->logicalWidth : 1366;
  const int screenHeight = app ? app->logicalHeight : 768;
  g.SetColorizeImages(true);
  g.SetColor(Color(std::clamp(tint[0], 0, 255), std::clamp(tint[1], 0, 255), std::clamp(tint[2], 0, 255), alpha));

  // The image's own rectangle: a previous image may have another size than
  // the clip now open.
  const int w = image.width, h = image.height;
  const Rect source(0, 0, w, h);
  const bool wide = w >= kStretchBelowWidth;
  // While a game runs, a wide picture follows the scene's offset, embedded or not. Other
  // full-screen pictures are stretched when narrow and centred when wide: 1920 on a screen of 1366
  // starts at 683 - 960 = -277. Embedded ones go to x, y plus the DX and DY settings.
  if (wide && gameRuns) {
    const int sceneX = currentScene ? TruncateToInt(currentScene->offsetX) : 0;
    const int sceneY = currentScene ? TruncateToInt(currentScene->offsetY) : 0;
    g.DrawImageRects(&image, Rect(sceneX, border_ + sceneY, w + 1, h + 1), source);
  } else if (!embedded) {
    if (!wide)
      g.DrawImageRects(&image, Rect(0, border_, screenWidth + 1, screenHeight - 2 * border_ + 1), source);
    else
      g.DrawImageRects(&image, Rect(screenWidth / 2 - w / 2, screenHeight / 2 - h / 2, w + 1, h + 1), source);
  } else if (scale_ != 100) {
    g.DrawImageRects(&image, Rect(x + dx_, y + dy_, scaledWidth, scaledHeight), source);
  } else {
    g.DrawImageRects(&image, Rect(x + dx_, y + dy_ + border_, w + 1, h + 1), source);
  }
}

// Handles one subtitle at a time in file order, so the entries must be sorted by time. Their times
// count from the start of the delay: with a DELAY of 3 and the clip at 2 seconds, t is 5.
void Intro::ShowSubtitles() {
  GameApp* app = TheGame();
  if (!currentSubtitle_ || !app) return;
  const std::string subtitle = XmlAttribute(currentSubtitle_, "name");
  const float start = ParseSeconds(XmlAttribute(currentSubtitle_, "start"));
  const float end = ParseSeconds(XmlAttribute(currentSubtitle_, "end"));
  float t;
  if (delay_ > 0)
    t = delayInitial_ - delay_;
  else if (clip_)
    t = delayInitial_ + clip_->GetTimePosition();
  else
    t = delayInitial_ + noClipClock_;

  if (!subtitle.empty() && start <= t && t < end && !finishing) {
    // Holds only in the first draw inside the window: with start 2, a step from 1.98 to 2.01 plays
    // the voice-over and the next draw does not. Open sets the last time to -1 so that a start of
    // 0 counts as well.
    if (start > lastSubtitleTime_) {
      StopVoiceOver();
      app->PlaySound("voiceovers/" + subtitle, 1.0f, 1.0f, false, false);
      currentVoiceOver_ = subtitle;
    }
    app->SetString("SUBTITLE", app->GetString(subtitle));
  } else if (!keepSubtitle_) {
    app->SetString("SUBTITLE", "");
  }
  lastSubtitleTime_ = t;
  if (t > end) currentSubtitle_ = currentSubtitle_->NextSiblingElement();
}

void Intro::StopVoiceOver() {
  GameApp* app = TheGame();
  if (app && !currentVoiceOver_.empty()) app->PlaySound("voiceovers/" + currentVoiceOver_, 0, 0, true, false);
}

void Intro::Tick(float dt, ScreenSelect* screens, KelFile* actionScene) {
  const bool wasFinishing = finishing;
  Update(dt);

  GameLink& link = TheGameLink();
  const bool onScreen = screens && actionScene && link.IsScreenScene(*screens, *actionScene);
  const std::string actionName = ToUpper(videoName);
  bool runLoopAction = false;
  if (loop && loopPassed_) {
    framesShownAtLastDraw_ = framesShown_;
    loopPassed_ = false;
    runLoopAction = onScreen;
  }
  // A clip that wrapped without LOOP sets done but not finishing; setting it here lets the
  // comparison below see the change and run the finish steps.
  if (done) finishing = true;

  bool runFinishAction = false;
  if (onScreen && finishing != wasFinishing) {
    link.VideoFinishing(*screens, embedded);
    GameApp* app = TheGame();
    if (app) {
      if (!embedded) app->StopAllSounds();
      if (app->soundScheme) app->soundScheme->OnEvent("finish", ToLower(videoName));
    }
    if (link.HasInitItem(*screens, *actionScene)) {
      StopVoiceOver();
      runFinishAction = true;
    }
  }

  // Last, and from copies: the story's commands may replace or delete this
  // video (a finished video often starts the next one).
  if (runLoopAction) link.RunInitAction(*screens, actionScene, "LOOP_" + actionName);
  // When the screen's own "INIT" item lacks the action, the null scene asks the global one.
  if (runFinishAction && !link.RunInitAction(*screens, actionScene, "FINISH_" + actionName))
    link.RunInitAction(*screens, nullptr, "FINISH_" + actionName);
}

bool Intro::IsDone() const {
  // The owner deletes the video on true, so an embedded one holds out until its picture has faded
  // away.
  if (embedded && fadeOut && fade > 0) return false;
  return done;
}

void Intro::Stop() {
  GameApp* app = TheGame();
  if (!embedded && app && app->soundManager) app->soundManager->ReleaseChannels();
  // With stopped_ set, Update treats the video as ended and takes the fade down, which IsDone
  // waits for in an embedded video.
  stopped_ = true;
  done = true;
  clip_.reset();
}

void Intro::OnScriptEvent(const char* command, const char*) {
  // EqualsIgnoreCase returns 0 for a match, as strcmp does.
  if (!command || EqualsIgnoreCase(command, "SKIP") != 0) return;
  if (clip_) clip_->Stop();
  // Update looks for the end only once the delay is over, so a skip during the delay must clear
  // it. The video then still fades out before it is done.
  delay_ = 0;
  stopped_ = true;
  if (GameApp* app = TheGame()) {
    app->StopAllSounds();
    if (app->musicInterface) app->musicInterface->FadeOut(1, 0.004);
  }
}

// Also guarantees that TheGame() is not null, which the mouse handlers rely on when they
// dereference it.
bool Intro::SkipInterfaceActive() const { return !done && canSkip && skipCountdown_ <= 0 && TheGame(); }

void Intro::MouseDown(int x, int y, int) {
  if (SkipInterfaceActive()) SkipInterface(*TheGame())->MouseDown(x, y);
}

void Intro::MouseMove(int x, int y) {
  if (SkipInterfaceActive()) SkipInterface(*TheGame())->MouseMove(x, y);
}

void Intro::MouseUp(int x, int y, int) {
  if (SkipInterfaceActive()) SkipInterface(*TheGame())->MouseUp(x, y);
}

void Intro::PlayClip() {
  if (clip_) clip_->Play();
}

void Intro::RestartClip() {
  if (clip_) clip_->Restart();
}

// Without a clip the answer is false, so a placeholder does not count as paused.
bool Intro::IsClipPaused() const { return clip_ && clip_->IsPaused(); }

}  // namespace Engine
