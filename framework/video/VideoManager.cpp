/*
 * Owns the clips and runs the worker threads that decode for them. Creating a clip or changing its
 * state leads to WakeWorkers, after which a worker scans the list, claims one job through TakeJob
 * and runs it with the manager's lock released. mutex_ guards the list and the flags workPending_
 * and stopping_. Where both locks are needed, the manager's is taken before a clip's.
 */
#include "framework/video/VideoManager.h"

#include <algorithm>

#include "framework/FileLayer.h"
#include "framework/Log.h"
#include "framework/video/TheoraDecoder.h"

namespace theoraplayer {

VideoManager* TheVideoManager = nullptr;

namespace {
const int kMaxPrecachedFrames = 64;
const int kMaxWorkerThreads = 8;
}  // namespace

VideoManager::VideoManager(int workerThreads) : formats_{{"Theora", ".ogv"}} {
  // Keeps the count within 1 to 8: 0 starts one thread and 20 starts eight.
  int count = std::min(std::max(workerThreads, 1), kMaxWorkerThreads);
  for (int i = 0; i < count; ++i) workers_.emplace_back(&VideoManager::WorkerLoop, this);
}

VideoManager::~VideoManager() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // A worker in the middle of a long decode gives up at once.
    for (VideoClip* clip : clips_) clip->cancel_.store(true);
  }
  workAvailable_.notify_all();
  // Every worker has to be finished before the clips go, since RunJob uses its clip without the
  // manager's lock.
  for (std::thread& worker : workers_) worker.join();
  for (VideoClip* clip : clips_) delete clip;
  clips_.clear();
}

VideoClip* VideoManager::CreateVideoClip(const std::string& name, OutputMode, int precachedFrames) {
  std::string path = name;
  const std::string& extension = formats_.front().extension;
  if (path.size() < extension.size() ||
      Engine::EqualsIgnoreCase(path.substr(path.size() - extension.size()), extension) != 0)
    path += extension;
  std::string error;
  std::unique_ptr<TheoraDecoder> decoder = TheoraDecoder::Open(path, error);
  if (!decoder) {
    LogWarning("Could not play the video %s: %s", path.c_str(), error.c_str());
    return nullptr;
  }
  if (precachedFrames <= 0) precachedFrames = kDefaultPrecachedFrames;
  // Each frame costs width x height x 3 bytes: at 640 x 480 that is 921,600, so 64 frames already
  // take about 59 MB.
  precachedFrames = std::min(precachedFrames, kMaxPrecachedFrames);
  VideoClip* clip = new VideoClip(*this, path, std::move(decoder), precachedFrames);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    clips_.push_back(clip);
  }
  WakeWorkers();
  return clip;
}

void VideoManager::DestroyVideoClip(VideoClip* clip) {
  if (!clip) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The pointer is only compared, not followed, until it is found in the list.
    auto it = std::find(clips_.begin(), clips_.end(), clip);
    if (it == clips_.end()) return;
    // Out of the list, no worker can claim the clip again.
    clips_.erase(it);
  }
  clip->cancel_.store(true);
  {
    // A job claimed before the removal may still be running, and cancel_ cuts its decode short.
    // The inner block ends before the delete because the lock belongs to the clip.
    std::unique_lock<std::mutex> lock(clip->mutex_);
    clip->changed_.wait(lock, [&] { return !clip->busy_; });
  }
  clip->LogProblems();
  delete clip;
}

int VideoManager::GetClipCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(clips_.size());
}

void VideoManager::WakeWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    workPending_ = true;
  }
  workAvailable_.notify_all();
}

void VideoManager::WorkerLoop() {
  for (;;) {
    VideoClip* clip = nullptr;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      for (;;) {
        if (stopping_) return;
        // Cleared before the scan, under the lock. A WakeWorkers call that arrives later sets it
        // again, so the wait below returns at once instead of missing the new work.
        workPending_ = false;
        for (size_t i = 0; i < clips_.size() && !clip; ++i) {
          // The scan starts after the clip served last, so one busy clip cannot starve the others.
          // With three clips and nextClip_ 2 the order is 2, 0, 1; if clip 0 has work, nextClip_
          // becomes 1. The modulo also covers an index left too large by a removal.
          VideoClip* candidate = clips_[(nextClip_ + i) % clips_.size()];
          if (candidate->TakeJob()) {
            clip = candidate;
            nextClip_ = (nextClip_ + i + 1) % clips_.size();
          }
        }
        if (clip) break;
        workAvailable_.wait(lock, [&] { return workPending_ || stopping_; });
      }
    }
    clip->RunJob();
  }
}

void Init(int workerThreads) {
  // A second call changes nothing, not even the number of threads, until Destroy has run.
  if (TheVideoManager) return;
  TheVideoManager = new VideoManager(workerThreads);
}

void Destroy() {
  delete TheVideoManager;
  TheVideoManager = nullptr;
}

}  // namespace theoraplayer
