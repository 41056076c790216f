// The video playback library: the one manager, its decoding worker threads,
// and the clips it creates. Start it with Init and stop it with Destroy; the
// global TheVideoManager is null while it is not running, and callers test it
// before any other call. Every call comes from the main thread.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/video/VideoClip.h"

namespace theoraplayer {

// The only output the game uses: three bytes per pixel, red, green, blue.
enum class OutputMode { Rgb };

struct VideoFormat {
  std::string name;
  std::string extension;
};

class VideoManager {
 public:
  static constexpr int kDefaultPrecachedFrames = 8;

  explicit VideoManager(int workerThreads);
  // Stops the workers and destroys every clip.
  ~VideoManager();
  VideoManager(const VideoManager&) = delete;
  VideoManager& operator=(const VideoManager&) = delete;

  // Opens name, with the format's extension ".ogv" appended unless present,
  // through the file layer. Null, with a log line, when the file cannot be
  // opened or holds no playable video. precachedFrames 0 takes the default.
  // Rows have exactly the picture's width.
  VideoClip* CreateVideoClip(const std::string& name, OutputMode mode = OutputMode::Rgb, int precachedFrames = 0);
  // Waits while a worker decodes the clip, then deletes it.
  void DestroyVideoClip(VideoClip* clip);

  const std::vector<VideoFormat>& GetFormats() const { return formats_; }
  int GetWorkerThreadCount() const { return static_cast<int>(workers_.size()); }
  int GetClipCount();

 private:
  friend class VideoClip;
  void WakeWorkers();
  void WorkerLoop();

  std::vector<VideoFormat> formats_;
  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::vector<VideoClip*> clips_;  // owned
  size_t nextClip_ = 0;            // where the next search for work begins, so that clips take turns
  bool workPending_ = false;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

extern VideoManager* TheVideoManager;

// Starts the library with that many decoding threads (at least one).
void Init(int workerThreads);
// Stops the library; every clip is destroyed.
void Destroy();

}  // namespace theoraplayer
