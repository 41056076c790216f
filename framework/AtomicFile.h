// Replacing a file so that a crash, a kill or a full disk in the middle leaves
// either the old contents or the new ones, never a mixture: the data goes to a
// temporary file beside the target, is flushed to the disk, and is renamed over
// the target only when every step succeeded.
#pragma once

#include <functional>
#include <string>

namespace Engine {

// Writes contents to path (normalised as OpenFile does). False, with a log
// line naming the file and the failed step, when any step fails; the old file
// is then untouched and the temporary file removed.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

// The temporary file a write of path uses.
std::string AtomicWriteTempPath(const std::string& path);

enum class AtomicWriteStep { Create, Write, Sync, Close, Rename };

// For tests: the hook runs before each step; answering false makes that step
// fail as if the system had refused it (a refused Write first writes half of
// the data, as a disk that fills up does). An empty function removes the hook.
void SetAtomicWriteFaultHook(std::function<bool(AtomicWriteStep)> hook);

}  // namespace Engine
