#include "framework/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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

const char* const kTempMark = ".tmp-";

// A name of the form <target>.tmp-<process>-<count> that nothing in the folder
// has yet: created with O_EXCL, so neither another writer's file nor one left
// by a killed write (nor a link or FIFO put there) is ever written into.
int CreateTemp(const std::string& target, std::string& temp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool IsAtomicWriteTemp(const std::string& fileName) {
  size_t mark = fileName.rfind(kTempMark);
  if (mark == std::string::npos || mark == 0) return false;
  std::string numbers = fileName.substr(mark + std::strlen(kTempMark));
  size_t dash = numbers.find('-');
  return dash != std::string::npos && AllDigits(numbers.substr(0, dash)) && AllDigits(numbers.substr(dash + 1));
}

void SetAtomicWriteFaultHook(std::function<bool(AtomicWriteStep)> hook) { FaultHook() = std::move(hook); }

bool WriteFileAtomically(const std::string& path, const std::string& contents) {
  const std::string target = NormalizeDataPath(path);
  std::string temp;
  const char* failedStep = "create";
  int fd = -1;
  if (StepAllowed(AtomicWriteStep::Create, EACCES)) fd = CreateTemp(target, temp);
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

UserFolderClaim::~UserFolderClaim() { Release(); }

bool UserFolderClaim::Claim(const std::string& folder) {
  Release();
  // The folder itself is locked, so that the claim adds no file to it. A
  // lock of this kind ends with the process, however it ends.
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  // Nobody else writes here now: every temporary file is a killed write's.
  const int listing = ::dup(fd);
  DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
  if (!entries && listing >= 0) ::close(listing);
  if (entries) {
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(entries))
      if (IsAtomicWriteTemp(entry->d_name)) stale.push_back(entry->d_name);
    ::closedir(entries);
    std::string base = folder;
    if (!base.empty() && base.back() != '/') base += '/';
    for (const std::string& name : stale) ::unlink((base + name).c_str());
  }
  return true;
}

void UserFolderClaim::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace Engine
