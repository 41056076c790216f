#include "framework/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/FileLayer.h"
#include "framework/Log.h"

namespace Engine {

namespace {

std::function<bool(AtomicWriteStep)>& FaultHook() {
  static std::function<bool(AtomicWriteStep)> hook;
  return hook;
}

// False (with errno set) when a test asked for this step to fail.
bool StepAllowed(AtomicWriteStep step, int simulatedErrno) {
  if (FaultHook() && !FaultHook()(step)) {
    errno = simulatedErrno;
    return false;
  }
  return true;
}

bool WriteAll(int fd, const char* data, size_t size) {
  if (!StepAllowed(AtomicWriteStep::Write, ENOSPC)) {
    ssize_t partial = ::write(fd, data, size / 2);
    (void)partial;
    errno = ENOSPC;
    return false;
  }
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::string AtomicWriteTempPath(const std::string& path) { return NormalizeDataPath(path) + ".tmp"; }

void SetAtomicWriteFaultHook(std::function<bool(AtomicWriteStep)> hook) { FaultHook() = std::move(hook); }

bool WriteFileAtomically(const std::string& path, const std::string& contents) {
  const std::string target = NormalizeDataPath(path);
  const std::string temp = AtomicWriteTempPath(path);
  const char* failedStep = "create";
  int fd = -1;
  if (StepAllowed(AtomicWriteStep::Create, EACCES))
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool ok = fd >= 0;
  if (ok) {
    failedStep = "write";
    ok = WriteAll(fd, contents.data(), contents.size());
    if (ok) {
      failedStep = "flush to disk";
      ok = StepAllowed(AtomicWriteStep::Sync, EIO) && ::fsync(fd) == 0;
    }
    int savedErrno = errno;
    // A close can report a deferred write error (network file systems do). The
    // descriptor is freed even when a test refuses the step.
    bool closeAllowed = StepAllowed(AtomicWriteStep::Close, EIO);
    bool closed = ::close(fd) == 0 && closeAllowed;
    if (!closed && ok) {
      failedStep = "close";
      ok = false;
      savedErrno = closeAllowed ? errno : EIO;
    }
    errno = savedErrno;
  }
  if (ok) {
    failedStep = "rename";
    ok = StepAllowed(AtomicWriteStep::Rename, EACCES) && std::rename(temp.c_str(), target.c_str()) == 0;
  }
  if (!ok) {
    int savedErrno = errno;
    if (fd >= 0) ::unlink(temp.c_str());
    LogError("Could not save %s: %s failed (%s)", target.c_str(), failedStep, std::strerror(savedErrno));
    return false;
  }
  // The rename itself reaches the disk with the folder's entry; some file
  // systems cannot sync a folder, and the new contents are in place already.
  int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace Engine
