// The per-user folder's files: temporary names of their own for every write,
// even with two writers on one file, and the claim of the folder by one copy
// of the program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "framework/AtomicFile.h"
#include "framework/FileLayer.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// Waits for a child and answers its exit code (-1 when a signal ended it).
int ExitCodeOf(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

TEST(AtomicFile, TemporaryNamesAreKnownByTheirForm) {
  struct Row {
    const char* name;
    bool temporary;
  } rows[] = {
      {"settings.tmp-1234-1", true}, {"0.profile.tmp-7-42", true}, {"settings.tmp", false},
      {"settings.tmp-1234", false},  {"settings.tmp-x-1", false},  {"settings.tmp-1-", false},
      {".tmp-1-2", false},           {"settings", false},          {"notes.tmp-1-2.txt", false},
  };
  for (const Row& row : rows) EXPECT_EQ(IsAtomicWriteTemp(row.name), row.temporary) << row.name;
}

TEST(AtomicFile, TwoWritersOnOneFileNeverMixTheirBytes) {
  // Two copies of the program saving the same file over and over: every
  // version of the file is one writer's whole contents.
  EngineTest::TempDir dir;
  const std::string path = dir.File("settings");
  const std::string contents[2] = {std::string(20000, 'a'), std::string(30000, 'b')};
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      close(go[1]);
      char c;
      if (read(go[0], &c, 1) < 0) _exit(3);
      for (int i = 0; i < 300; ++i) {
        if (!WriteFileAtomically(path, contents[w])) _exit(2);
        // Read through one descriptor: a snapshot of whichever file the name held.
        std::string now;
        if (!ReadWholeFile(path, now) || (now != contents[0] && now != contents[1])) _exit(1);
      }
      _exit(0);
    }
  }
  close(go[0]);
  close(go[1]);  // both start at once
  EXPECT_EQ(ExitCodeOf(writers[0]), 0);
  EXPECT_EQ(ExitCodeOf(writers[1]), 0);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"settings"});
}

TEST(AtomicFile, OneCopyOfTheProgramHoldsTheFolder) {
  EngineTest::TempDir dir;
  dir.Write("0.profile", "kept");
  dir.Write("0.profile.tmp-99999-3", "left by a killed save");
  dir.Write("notes.tmp", "not a save's");
  UserFolderClaim first;
  ASSERT_TRUE(first.Claim(dir.Path() + "/"));
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"0.profile", "notes.tmp"}));

  UserFolderClaim second;
  EXPECT_FALSE(second.Claim(dir.Path()));
  // Another process is refused just the same.
  pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    UserFolderClaim claim;
    _exit(claim.Claim(dir.Path()) ? 1 : 0);
  }
  EXPECT_EQ(ExitCodeOf(other), 0);

  first.Release();
  EXPECT_TRUE(second.Claim(dir.Path()));
  UserFolderClaim missing;
  EXPECT_FALSE(missing.Claim(dir.File("no such folder")));
}
