/*
 * Checks that a save file is replaced as a whole or not at all, whether a write succeeds, is
 * refused, hits a disk fault or is killed partway. New contents go through a temporary file with
 * ".tmp-" in its name, so many tests list the folder afterwards to see that none stayed behind.
 * The rest covers symbolic links, targets and sources that are not regular files, the size limit
 * on reads, and putting damaged files aside under a name that is not yet taken. Each test works in
 * its own temporary folder.
 */
#include "platform/storage/AtomicFile.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "platform/storage/FaultyFileCalls.h"
#include "support/TempDirectory.h"

namespace anvil {
namespace {

using namespace std::chrono_literals;

// Matches ".tmp-" anywhere in the name, which is looser than the rule RemoveLeftovers applies: a
// file such as notes.tmp-keepme would be listed here too.
std::vector<std::string> TemporaryFilesIn(const testing::TempDirectory& dir) {
  std::vector<std::string> temps;
  for (const auto& name : dir.List()) {
    if (name.find(".tmp-") != std::string::npos) {
      temps.push_back(name);
    }
  }
  return temps;
}

TEST(AtomicFileTest, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
  const testing::TempDirectory dir;
  const auto target = dir.Path() / "slot.sav";
  // The first text is longer on purpose: overwriting it in place without cutting the file would
  // leave its tail after "short".
  ASSERT_TRUE(AtomicFile::Write(target, std::string_view("a long first version of the record")));
  ASSERT_TRUE(AtomicFile::Write(target, std::string_view("short")));

  const auto text = AtomicFile::ReadText(target);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(*text, "short");
  EXPECT_EQ(dir.List(), std::vector<std::string>{"slot.sav"});
}

TEST(AtomicFileTest, BytesRoundTripIncludingZeros) {
  const testing::TempDirectory dir;
  // A zero at the start and in the middle would cut the data short if it were handled as a C
  // string anywhere on the way.
  const std::vector<std::uint8_t> bytes = {0x00, 0x01, 0xFF, 0x00, 0x7F};
  ASSERT_TRUE(AtomicFile::Write(dir.Path() / "record.bin", bytes));
  const auto read = AtomicFile::ReadBytes(dir.Path() / "record.bin");
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_EQ(*read, bytes);
}

TEST(AtomicFileTest, FailedWritesNameTheFileAndKeepTheOldOne) {
  const testing::TempDirectory dir;
  const auto missingFolder = dir.Path() / "no-such-folder" / "slot.sav";
  // A missing parent folder is an error and is not created. The message has to carry the full
  // path, so a failed save can be traced to its file.
  const Status noFolder = AtomicFile::Write(missingFolder, std::string_view("x"));
  ASSERT_FALSE(noFolder.ok());
  EXPECT_NE(noFolder.message().find(missingFolder.string()), std::string::npos)
      << noFolder.message();

  // A folder standing where the file should go is refused, and left as it is.
  std::filesystem::create_directories(dir.Path() / "slot.sav" / "inside");
  const Status overFolder = AtomicFile::Write(dir.Path() / "slot.sav", std::string_view("x"));
  ASSERT_FALSE(overFolder.ok());
  EXPECT_NE(overFolder.message().find("a folder, not a file"), std::string::npos)
      << overFolder.message();
  EXPECT_TRUE(TemporaryFilesIn(dir).empty());
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "slot.sav" / "inside"));
}

// Every way a disk can fail a save: the write is refused with the reason, the previous save is
// still whole, no temporary file stays behind, and the next write on a sound disk works.
TEST(AtomicFileTest, AFaultyDiskKeepsThePreviousSaveWhole) {
  using Fault = FaultyFileCalls::Fault;
  struct Case {
    Fault fault;
    const char* reason;
  };
  const Case cases[] = {
      {Fault::kNoSpace, "No space left on device"},
      {Fault::kFlushFails, "flush failed"},
      {Fault::kRenameFails, "rename failed"},
      {Fault::kReadOnlyFolder, "Read-only file system"},
  };
  for (const Case& c : cases) {
    const testing::TempDirectory dir;
    const auto target = dir.Path() / "slot.sav";
    const std::string previous = "the previous save, longer than the space the disk has left";
    ASSERT_TRUE(AtomicFile::Write(target, previous));

    FaultyFileCalls disk;
    // The fault is spent by a single write: the next one fails and is counted once, and the retry
    // below succeeds on the same disk object.
    disk.Inject(c.fault, 1);
    const Status failed = AtomicFile::Write(target, std::string_view("the new save, lost"), disk);
    ASSERT_FALSE(failed.ok()) << c.reason;
    EXPECT_NE(failed.message().find(c.reason), std::string::npos) << failed.message();
    EXPECT_NE(failed.message().find(target.string()), std::string::npos) << failed.message();
    EXPECT_EQ(disk.FailedWrites(), 1) << c.reason;
    // Checked for every fault, including a failed rename, which comes after the new contents have
    // been written elsewhere.
    EXPECT_EQ(dir.Read("slot.sav"), previous) << c.reason;
    EXPECT_EQ(dir.List(), std::vector<std::string>{"slot.sav"}) << c.reason;

    // Shows that a failed write leaves nothing behind that would block the next one.
    ASSERT_TRUE(AtomicFile::Write(target, std::string_view("the retried save"), disk)) << c.reason;
    EXPECT_EQ(dir.Read("slot.sav"), "the retried save") << c.reason;
  }
}

// A save through a symbolic link writes the file the link names, in that file's folder, and
// the link stays a link; relative links are read from the link's own folder.
TEST(AtomicFileTest, WritesFollowLinksToTheirTarget) {
  const testing::TempDirectory dir;
  std::filesystem::create_directories(dir.Path() / "real");
  dir.Write("real/slot.sav", "old");
  std::filesystem::create_symlink(dir.Path() / "real" / "slot.sav", dir.Path() / "absolute.sav");
  // A relative target is resolved from the folder that holds the link, not from the working
  // directory of the test.
  std::filesystem::create_symlink("real/slot.sav", dir.Path() / "relative.sav");
  std::filesystem::create_symlink("relative.sav", dir.Path() / "chain.sav");
  std::filesystem::create_symlink("real/new.sav", dir.Path() / "dangling.sav");

  for (const char* link : {"absolute.sav", "relative.sav", "chain.sav"}) {
    // Each link writes its own name as the contents, so the read below proves that this link, and
    // not an earlier one, reached the real file.
    ASSERT_TRUE(AtomicFile::Write(dir.Path() / link, std::string(link))) << link;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / link)) << link;
    EXPECT_EQ(dir.Read("real/slot.sav"), link);
  }
  // The link's target does not exist yet; the write creates it and keeps the link.
  ASSERT_TRUE(AtomicFile::Write(dir.Path() / "dangling.sav", std::string_view("made")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "dangling.sav"));
  EXPECT_EQ(dir.Read("real/new.sav"), "made");
  // The exact listing also proves that no temporary was left in the target's folder, which is
  // where a write through a link does its work.
  EXPECT_EQ(dir.List("real"), (std::vector<std::string>{"new.sav", "slot.sav"}));

  // A link that names itself never reaches a file, so the write must give up with an error and not
  // follow it forever.
  std::filesystem::create_symlink("loop.sav", dir.Path() / "loop.sav");
  const Status loop = AtomicFile::Write(dir.Path() / "loop.sav", std::string_view("x"));
  ASSERT_FALSE(loop.ok());
  EXPECT_NE(loop.message().find("too many symbolic links"), std::string::npos) << loop.message();
}

// A folder, pipe or device in the file's place (or at the end of a link) is refused with a
// plain message and left as it was.
TEST(AtomicFileTest, WritesRefuseWhatIsNotARegularFile) {
  struct Case {
    const char* name;
    mode_t kind;
    const char* message;
  };
  const Case cases[] = {
      {"folder", S_IFDIR, "a folder, not a file"},
      {"fifo", S_IFIFO, "a pipe (FIFO), not a file"},
      {"device", S_IFCHR, "a device, not a file"},
  };
  for (const Case& c : cases) {
    const testing::TempDirectory dir;
    const auto place = dir.Path() / c.name;
    // Making a device node usually needs privileges that a test run lacks. The device number
    // matters only for that case; mknod ignores it for a pipe.
    const int made = c.kind == S_IFDIR ? ::mkdir(place.c_str(), 0700)
                                       : ::mknod(place.c_str(), c.kind | 0600, ::makedev(1, 3));
    // A skip ends the whole test and not just this case, so the device, the likeliest to be
    // refused, comes last, after the folder and the pipe have been checked.
    if (made != 0) GTEST_SKIP() << "cannot make a " << c.name << " here: " << std::strerror(errno);
    // Each case is tried directly and through this link, as the check must apply to what the link
    // leads to.
    std::filesystem::create_symlink(c.name, dir.Path() / "link");

    for (const auto& target : {place, dir.Path() / "link"}) {
      const Status refused = AtomicFile::Write(target, std::string_view("x"));
      ASSERT_FALSE(refused.ok()) << c.name;
      EXPECT_NE(refused.message().find(c.message), std::string::npos) << refused.message();
    }
    // The lstat call looks at the place itself without following links, and the S_IFMT mask drops
    // the permission bits so that only the file type is compared.
    struct stat info {};
    ASSERT_EQ(::lstat(place.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, c.kind) << c.name << " was replaced";
    EXPECT_EQ(dir.List(), (std::vector<std::string>{c.name, "link"})) << "no temporary is left";
  }
}

TEST(AtomicFileTest, ReadingAMissingFileIsAnErrorNamingIt) {
  const testing::TempDirectory dir;
  const auto read = AtomicFile::ReadText(dir.Path() / "absent.json");
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().find("absent.json"), std::string::npos) << read.error();
}

// Reads are checked before anything is read: what is not a regular file of a sane size is
// refused at once, never waited on and never read to its end.
TEST(AtomicFileTest, OnlyARegularFileWithinTheLimitIsRead) {
  const testing::TempDirectory dir;
  const auto path = [&dir](const char* name) { return dir.Path() / name; };
  dir.Write("small.json", "12345678");
  dir.Write("large.bin", std::string(4096, 'x'));
  // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(path("folder"));
  // This device never reaches an end, so reading it until the end would never finish.
  std::filesystem::create_symlink("/dev/zero", path("zeros"));
  std::filesystem::create_symlink("small.json", path("link"));
  struct Case {
    const char* file;
    std::size_t limit;
    const char* problem;  // empty: the read succeeds
  };
  // The limit is inclusive: the 8 bytes of small.json pass with a limit of 8 and fail with 7. A
  // link is judged by its target, so the one to small.json is read and the one to a device is
  // refused.
  const std::vector<Case> cases = {
      {"small.json", 8, ""},
      {"link", 8, ""},
      {"small.json", 7, "holds 8 bytes or more, over the limit of 7"},
      {"large.bin", 1024, "holds 4096 bytes or more, over the limit of 1024"},
      {"pipe", 1024, "a pipe, not a regular file"},
      {"folder", 1024, "a folder, not a regular file"},
      {"zeros", 1024, "a character device, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto read = AtomicFile::ReadBytes(path(c.file), c.limit);
    if (std::string_view(c.problem).empty()) {
      ASSERT_TRUE(read.ok()) << read.error();
      EXPECT_EQ(read->size(), 8u);
    } else {
      ASSERT_FALSE(read.ok());
      EXPECT_NE(read.error().find(c.problem), std::string::npos) << read.error();
      // The error names the path the caller passed, so for a link it shows the link's name.
      EXPECT_NE(read.error().find(c.file), std::string::npos) << read.error();
    }
  }
}

TEST(AtomicFileTest, KeepAsideNeverOverwritesAnEarlierKeptCopy) {
  const testing::TempDirectory dir;
  // A fixed moment; the name uses the local time of the machine running the test.
  const auto when = std::chrono::system_clock::from_time_t(1798034709);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  // Converts with the machine's own time zone, so the expected name holds wherever the test runs.
  localtime_r(&seconds, &local);
  // The stamp takes 15 characters and a terminator, well within 32.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string expectedFirst = std::string("preferences.json.corrupt-") + stamp;

  dir.Write("preferences.json", "first bad");
  const auto first = AtomicFile::KeepAside(dir.Path() / "preferences.json", "test", when);
  dir.Write("preferences.json", "second bad");
  // The same moment is passed again to force a clash of names, which must be settled by adding
  // "-2" and not by replacing the first copy.
  const auto second = AtomicFile::KeepAside(dir.Path() / "preferences.json", "test", when);

  ASSERT_TRUE(first.ok()) << first.error();
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_EQ(first->filename().string(), expectedFirst);
  EXPECT_EQ(second->filename().string(), expectedFirst + "-2");
  EXPECT_EQ(dir.Read(first->filename().string()), "first bad");
  EXPECT_EQ(dir.Read(second->filename().string()), "second bad");
  // The damaged file is moved, not copied, so its old name is free for a fresh file.
  EXPECT_FALSE(dir.Exists("preferences.json"));
}

TEST(AtomicFileTest, KeepAsideOfAMissingFileFails) {
  const testing::TempDirectory dir;
  const auto kept = AtomicFile::KeepAside(dir.Path() / "gone.sav", "test");
  ASSERT_FALSE(kept.ok());
  EXPECT_NE(kept.error().find("gone.sav"), std::string::npos) << kept.error();
}

// A writer process saving two different records in turn is killed at random moments; every
// time, the file must hold exactly one complete record.
TEST(AtomicFileCrashTest, AWriterKilledMidSaveLeavesAWholeRecord) {
  const testing::TempDirectory dir;
  const auto target = dir.Path() / "MY_SAVE_GAME.sav";
  // The two records differ from their first line on but end up equally long, so a mixture of them
  // cannot be told by its size and the contents have to be compared.
  std::array<std::string, 2> payloads;
  for (std::size_t i = 0; i < payloads.size(); ++i) {
    payloads[i] = "record " + std::to_string(i) + "\n";
    while (payloads[i].size() < 128 * 1024) {
      // The letter depends on the position and the record. At size 9, right after the first line,
      // record 0 gets 27 % 26 = 1, a "b", and record 1 gets 36 % 26 = 10, a "k".
      payloads[i] += static_cast<char>('a' + (payloads[i].size() * (i + 3)) % 26);
    }
  }
  // A whole record must exist before the first round, since a writer may be killed before it
  // finishes any save.
  ASSERT_TRUE(AtomicFile::Write(target, payloads[0]));

  // The fixed seed repeats the same delays, from 0 to 4000 microseconds, but where each kill lands
  // still depends on how the system schedules the processes.
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> delayMicros(0, 4000);
  bool sawSecondRecord = false;
  for (int round = 0; round < 200; ++round) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child starts with record 1, so the first save it completes already differs from what
      // was written before the loop. It runs until it is killed.
      for (std::size_t i = 1;; ++i) {
        // A failed write leaves through _exit, which skips destructors and exit handlers;
        // otherwise the child could delete the temporary folder the parent is still using.
        if (!AtomicFile::Write(target, payloads[i % 2])) {
          ::_exit(3);
        }
      }
    }
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    // Waiting makes sure the writer is gone before the file is read, and leaves no zombie process
    // after each round.
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    // Only a death by signal counts. A writer that left with code 3 had a failed write, which
    // would make the round meaningless.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own in round " << round;

    const auto contents = AtomicFile::ReadText(target);
    ASSERT_TRUE(contents.ok()) << "round " << round << ": " << contents.error();
    // Uses ASSERT_TRUE on the comparison because ASSERT_EQ would print both records, each 128 KiB,
    // on a failure.
    ASSERT_TRUE(*contents == payloads[0] || *contents == payloads[1])
        << "round " << round << ": a broken record of " << contents->size() << " bytes";
    sawSecondRecord = sawSecondRecord || *contents == payloads[1];
  }
  // The writers got through whole saves, and some were killed halfway (their temporary file
  // stays behind), so both sides of the race were exercised.
  EXPECT_TRUE(sawSecondRecord);
  // A kill gives the writer no chance to clean up, so leftovers are expected here, unlike after a
  // write that fails and returns.
  EXPECT_FALSE(TemporaryFilesIn(dir).empty());

  // The next start sweeps the halfway files away and keeps the record.
  dir.Write("notes.tmp-keepme", "not ours");
  // The result is the number of files removed, and it must be above zero because leftovers were
  // just seen.
  EXPECT_GT(AtomicFile::RemoveLeftovers(dir.Path()), 0);
  // The name notes.tmp-keepme also contains ".tmp-", yet it must survive: the sweep has to
  // recognise its own temporaries by more than that.
  EXPECT_EQ(dir.List(), (std::vector<std::string>{"MY_SAVE_GAME.sav", "notes.tmp-keepme"}));
}

}  // namespace
}  // namespace anvil
