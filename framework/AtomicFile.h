// The files of the per-user folder, which hold the player's progress.
// Replacing a file so that a crash, a kill or a full disk in the middle leaves
// either the old contents or the new ones, never a mixture: the data goes to a
// temporary file beside the target, is flushed to the disk, and is renamed over
// the target only when every step succeeded. And the claim of one running copy
// of the program on the folder.
#pragma once

#include <functional>
#include <string>

namespace Engine {

// Writes contents to path (normalised as OpenFile does). False, with a log
// line naming the file and the failed step, when any step fails; the old file
// is then untouched and the temporary file removed. The temporary file's name
// is new to the folder (created exclusively), so two writers never share one.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

// Whether a file name is one a write uses for its temporary file.
bool IsAtomicWriteTemp(const std::string& fileName);

// While it lives, this process holds the per-user folder: a second copy of
// the program on the same folder cannot claim it. Claiming also removes the
// temporary files that writes killed on the way left behind. The claim ends
// with the object or the process.
class UserFolderClaim {
 public:
  UserFolderClaim() = default;
  ~UserFolderClaim();
  UserFolderClaim(const UserFolderClaim&) = delete;
  UserFolderClaim& operator=(const UserFolderClaim&) = delete;

  // False when another process holds the folder, or it cannot be opened.
  bool Claim(const std::string& folder);
  void Release();

 private:
  int fd_ = -1;
};

enum class AtomicWriteStep { Create, Write, Sync, Close, Rename };

// For tests: the hook runs before each step; answering false makes that step
// fail as if the system had refused it (a refused Write first writes half of
// the data, as a disk that fills up does). An empty function removes the hook.
void SetAtomicWriteFaultHook(std::function<bool(AtomicWriteStep)> hook);

}  // namespace Engine
