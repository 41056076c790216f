/*
 * Plays one video by matching a clock on the main thread against frames decoded ahead by a worker.
 * A frame moves from free_ to the worker's job, then to ready_, and back to free_ once it is
 * popped, dropped or outdated. Workers call TakeJob and then RunJob; the main thread calls Update
 * and then GetNextFrame and PopFrame. Pass counters tell frames from before and after a wrap
 * apart, and generation_ marks work begun before a rewind. TakeJob takes mutex_ while the
 * manager's lock is held, so mutex_ must be released before WakeWorkers is called, or the two
 * threads could deadlock.
 */
#include "framework/video/VideoClip.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "framework/Log.h"
#include "framework/video/TheoraDecoder.h"
#include "framework/video/VideoManager.h"

namespace theoraplayer {

namespace {
// A clock that advanced by a frame's length in float steps may stop a hair
// short of the frame's time; that frame is due all the same.
const double kTimeSlack = 1e-4;
}  // namespace

VideoClip::VideoClip(VideoManager& manager, const std::string& name, std::unique_ptr<TheoraDecoder> decoder,
                     int precachedFrames)
    : manager_(manager), name_(name), decoder_(std::move(decoder)) {
  width_ = decoder_->Width();
  height_ = decoder_->Height();
  fps_ = decoder_->FramesPerSecond();
  frameCount_ = decoder_->FrameCount();
  // 300 frames at 25 frames per second last 12 seconds.
  duration_ = static_cast<double>(frameCount_) / fps_;
  for (int i = 0; i < precachedFrames; ++i) {
    // frames_ owns the pictures for the clip's whole life; ready_, free_ and jobFrame_ only point
    // to them. No picture memory is allocated during playback.
    frames_.emplace_back(new VideoFrame(width_, height_));
    free_.push_back(frames_.back().get());
  }
}

VideoClip::~VideoClip() = default;

// ---- worker side ----

bool VideoClip::NeedsWork() const {
  if (busy_ || cancel_.load()) return false;
  // Rewinding needs no free frame, so it can go ahead even when the queue is full.
  if (rewindPending_ || nextPassPending_) return true;
  return !endOfStream_ && !free_.empty();
}

bool VideoClip::TakeJob() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!NeedsWork()) return false;
  busy_ = true;
  jobGeneration_ = generation_;
  jobFrame_ = nullptr;
  // A rewind comes before a new pass, and both before decoding, so no frame is decoded from the
  // old position once either is pending.
  if (rewindPending_) {
    job_ = Job::Rewind;
  } else if (nextPassPending_) {
    job_ = Job::NextPass;
  } else {
    job_ = Job::Decode;
    jobFrame_ = free_.back();
    free_.pop_back();
  }
  return true;
}

void VideoClip::RunJob() {
  TheoraDecoder::Result result = TheoraDecoder::Result::Frame;
  int64_t number = 0;
  // Runs without the lock so that the main thread never waits for a decode. busy_ keeps other
  // workers off decoder_ meanwhile.
  if (job_ == Job::Decode)
    result = decoder_->DecodeNext(jobFrame_->pixels_.data(), number, cancel_);
  else
    decoder_->Rewind();
  std::vector<std::string> problems = decoder_->TakeProblems();

  std::lock_guard<std::mutex> lock(mutex_);
  problems_.insert(problems_.end(), problems.begin(), problems.end());
  // False when Stop or Restart came during the job. A decoded frame then goes back to free_, and
  // rewindPending_ stays set, so the decoder is rewound again.
  const bool current = jobGeneration_ == generation_;
  switch (job_) {
    case Job::Rewind:
      if (current) {
        rewindPending_ = false;
        endOfStream_ = false;
        decodePass_ = 0;
      }
      break;
    case Job::NextPass:
      if (current) {
        nextPassPending_ = false;
        // Frames of the old pass may still be waiting in ready_; the raised pass number keeps the
        // new ones apart from them.
        ++decodePass_;
      }
      break;
    case Job::Decode:
      if (current && result == TheoraDecoder::Result::Frame) {
        jobFrame_->number_ = number;
        jobFrame_->time_ = static_cast<double>(number) / fps_;
        jobFrame_->pass_ = decodePass_;
        ready_.push_back(jobFrame_);
      } else {
        free_.push_back(jobFrame_);
        // The end of the stream: decoding goes on from the start when the clip
        // loops (also when looping was switched on while this frame decoded).
        if (current && result == TheoraDecoder::Result::EndOfStream) {
          if (autoRestart_)
            nextPassPending_ = true;
          else
            endOfStream_ = true;
        }
      }
      break;
    case Job::None:
      break;
  }
  job_ = Job::None;
  jobFrame_ = nullptr;
  busy_ = false;
  // Under the lock: a waiting DestroyVideoClip may delete the clip as soon as
  // it can take the lock.
  changed_.notify_all();
}

// ---- main side ----

void VideoClip::Play() { paused_ = false; }

void VideoClip::Pause() { paused_ = true; }

void VideoClip::Rewind(bool play) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++generation_;
    rewindPending_ = true;
    nextPassPending_ = false;
    endOfStream_ = false;
    // A frame being decoded right now is not in ready_; RunJob returns it when it sees the changed
    // generation.
    for (VideoFrame* frame : ready_) free_.push_back(frame);
    ready_.clear();
  }
  time_ = 0;
  playPass_ = 0;
  paused_ = !play;
  manager_.WakeWorkers();
}

void VideoClip::Stop() { Rewind(false); }

void VideoClip::Restart() { Rewind(true); }

void VideoClip::SetAutoRestart(bool on) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    autoRestart_ = on;
    // The worker had already stopped at the end, so a new pass is requested here. If the end has
    // not been reached yet, RunJob sees the flag when it gets there.
    if (on && endOfStream_) {
      endOfStream_ = false;
      nextPassPending_ = true;
    }
  }
  manager_.WakeWorkers();
}

void VideoClip::Update(float seconds) {
  LogProblems();
  // The negated comparison also turns away NaN, which would otherwise stick in the clock.
  if (paused_ || !(seconds > 0)) return;
  time_ += seconds;
  if (time_ < duration_) return;
  if (autoRestart_ && duration_ > 0) {
    // With a duration of 12, a clock of 12.5 wraps to 0.5, and a jump to 30 wraps to 6; both raise
    // playPass_ by 1.
    double passes = std::floor(time_ / duration_);
    time_ = std::max(0.0, time_ - passes * duration_);
    if (time_ >= duration_) time_ = 0;
    // One wrap is counted however far the clock jumped: the decoder goes
    // through the file once per wrap, and it is one pass behind at most.
    ++playPass_;
  } else {
    time_ = duration_;
  }
}

// Leftovers of an earlier pass are due whatever their time, and frames of a later pass wait for
// the clock to wrap. Only within the same pass are times compared.
bool VideoClip::IsDue(const VideoFrame& frame) const {
  if (frame.pass_ != playPass_) return frame.pass_ < playPass_;
  return frame.time_ <= time_ + kTimeSlack;
}

bool VideoClip::IsDone() {
  if (autoRestart_ || time_ < duration_) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  // The clock can reach the end before the decoder does, so the worker must also have met the end
  // of the stream.
  if (rewindPending_ || nextPassPending_ || !endOfStream_) return false;
  for (const VideoFrame* frame : ready_)
    if (frame->pass_ <= playPass_) return false;
  return true;
}

VideoFrame* VideoClip::GetNextFrame() {
  LogProblems();
  VideoFrame* frame = nullptr;
  bool dropped = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (rewindPending_) return nullptr;
    // The front frame is dropped only when its successor is due too. With frames at 0.00, 0.04 and
    // 0.08 and the clock at 0.05, the first is dropped, the second returned and the third waits.
    // The returned frame stays at the front of ready_ for PopFrame.
    while (ready_.size() >= 2 && IsDue(*ready_[1])) {
      free_.push_back(ready_.front());
      ready_.pop_front();
      dropped = true;
    }
    if (!ready_.empty() && IsDue(*ready_.front())) frame = ready_.front();
  }
  if (dropped) manager_.WakeWorkers();
  return frame;
}

void VideoClip::PopFrame() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ready_.empty()) return;
    free_.push_back(ready_.front());
    ready_.pop_front();
  }
  manager_.WakeWorkers();
}

int VideoClip::GetReadyFrameCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(ready_.size());
}

bool VideoClip::WaitForDecoder(int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !busy_ && !NeedsWork(); });
}

void VideoClip::LogProblems() {
  std::vector<std::string> problems;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The lines are swapped out under the lock and logged after it, so a slow log does not hold up
    // the worker.
    problems.swap(problems_);
  }
  for (const std::string& problem : problems) LogWarning("Video %s: %s", name_.c_str(), problem.c_str());
}

}  // namespace theoraplayer
