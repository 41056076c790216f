// One video being played: its clock, its state, and the queue of frames that
// the manager's worker thread decodes ahead of the clock. Created and destroyed
// by the VideoManager, which owns every clip; all calls come from the main
// thread. The worker touches only the queue and the decoding state, under the
// clip's own lock.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/video/VideoFrame.h"

namespace theoraplayer {

class TheoraDecoder;
class VideoManager;

class VideoClip {
 public:
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  // The file the clip plays.
  const std::string& GetName() const { return name_; }
  // Picture size in pixels.
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  double GetFps() const { return fps_; }
  int64_t GetFrameCount() const { return frameCount_; }
  // Seconds.
  float GetDuration() const { return static_cast<float>(duration_); }

  // A new clip plays. A paused clip's clock stands still; decoding ahead goes on.
  void Play();
  void Pause();
  bool IsPaused() const { return paused_; }
  // Pauses, empties the queue and rewinds to the first frame.
  void Stop();
  // Plays again from the first frame.
  void Restart();
  // On: at its end the clip wraps to the start, so its time position falls.
  void SetAutoRestart(bool on);
  bool GetAutoRestart() const { return autoRestart_; }

  // Advances the clock of a playing clip; at the end it wraps (auto-restart)
  // or stays at the duration.
  void Update(float seconds);
  // Seconds from the start.
  float GetTimePosition() const { return static_cast<float>(time_); }
  // The end was reached and no frame is left to show. Never with auto-restart.
  bool IsDone();

  // The newest frame whose time has come, or null (also while a rewind is
  // pending). Older frames that are due are dropped. The frame stays valid
  // until PopFrame, Stop or Restart.
  VideoFrame* GetNextFrame();
  // Releases the frame GetNextFrame gave, so that the worker can reuse it.
  void PopFrame();

  // Frames decoded ahead, and how many the queue holds at most.
  int GetReadyFrameCount();
  int GetPrecachedFramesCount() const { return static_cast<int>(frames_.size()); }
  // Blocks until the worker has nothing more to do for this clip (the queue
  // is full or the stream has ended), for tools and tests. False on timeout.
  bool WaitForDecoder(int timeoutMs);

 private:
  friend class VideoManager;
  enum class Job { None, Decode, Rewind, NextPass };

  VideoClip(VideoManager& manager, const std::string& name, std::unique_ptr<TheoraDecoder> decoder,
            int precachedFrames);
  ~VideoClip();

  // Worker side. TakeJob runs under the manager's lock and claims the clip.
  bool TakeJob();
  void RunJob();
  bool NeedsWork() const;  // under mutex_

  // Main side.
  bool IsDue(const VideoFrame& frame) const;  // under mutex_
  void Rewind(bool play);
  void LogProblems();

  VideoManager& manager_;
  const std::string name_;
  int width_ = 0, height_ = 0;
  double fps_ = 0;
  int64_t frameCount_ = 0;
  double duration_ = 0;

  // The clock: touched on the main thread only.
  double time_ = 0;
  int playPass_ = 0;
  bool paused_ = false;

  std::vector<std::unique_ptr<VideoFrame>> frames_;
  std::unique_ptr<TheoraDecoder> decoder_;  // used only by the thread that set busy_

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<VideoFrame*> ready_;
  std::vector<VideoFrame*> free_;
  bool busy_ = false;
  bool autoRestart_ = false;
  bool rewindPending_ = false;
  bool nextPassPending_ = false;
  bool endOfStream_ = false;
  int generation_ = 0;  // raised by every Stop and Restart: work begun before is dropped
  int decodePass_ = 0;
  std::vector<std::string> problems_;

  // The worker's current job, set by TakeJob.
  Job job_ = Job::None;
  VideoFrame* jobFrame_ = nullptr;
  int jobGeneration_ = 0;

  std::atomic<bool> cancel_{false};
};

}  // namespace theoraplayer
