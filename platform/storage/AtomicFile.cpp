/*
 * Saves replace a whole file in one step, and reads take in a whole file under a size limit. A
 * save follows symbolic links to the final path, refuses anything there that is not a regular
 * file, fills a temporary file beside it through FileCalls, renames that over the path and flushes
 * the folder. Both readers share one loop and differ only in the container they fill. Two
 * housekeeping calls complete the set: one sweeps temporary files left by interrupted saves, the
 * other renames an unusable file without replacing an earlier copy. Failures come back as text
 * built from errno, so the order of calls around each message matters.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>

#include <spdlog/spdlog.h>

namespace anvil {

namespace {

// Reads errno as it is now, so call it before any cleanup call that could change the value.
std::string ErrnoText() { return std::strerror(errno); }

// Closes a descriptor when it goes out of scope unless released.
class FileDescriptor {
 public:
  // Takes ownership of the descriptor. A negative one from a failed open is accepted and never
  // closed by the destructor, so callers can construct first and test valid() afterwards.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A bare name such as "prefs.json" has an empty parent path, which cannot be opened as a folder,
// so the working folder "." stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
  const auto parent = file.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// What a file that is not a regular file is, for a message.
std::string FileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

// The message says "or more" because during a read the size is only what has arrived so far, not
// the full length of the file.
std::string TooLarge(const std::string& name, std::uintmax_t size, std::size_t limit) {
  return "cannot read " + name + ": it holds " + std::to_string(size) +
         " bytes or more, over the limit of " + std::to_string(limit);
}

// One call may accept fewer bytes than asked, so the loop advances by what was taken: if 16 of 100
// bytes go through, the next call offers the remaining 84. Empty input makes no call and succeeds.
// On false, errno still holds the reason from the failed write.
bool WriteAll(FileCalls& calls, int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = calls.Write(fd, data, size);
    if (written < 0) {
      // A signal interrupted the call before any byte was written, so the same range is offered
      // again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// A rename changes the folder, not the file, so flushing the file alone would not make the new
// name survive a power loss.
Status SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid() || ::fsync(dir.get()) != 0) {
    return Status::Error("cannot flush the folder '" + folder.string() + "': " + ErrnoText());
  }
  return Status::Ok();
}

// Writes the bytes to the open temporary file, flushes and closes it; on failure returns the
// reason. The descriptor is closed either way.
Status FillTemporary(FileCalls& calls, int fd, std::string_view bytes) {
  Status outcome;
  // The flush runs only after every byte was accepted. Each message is built before the close
  // below, which could overwrite errno.
  if (!WriteAll(calls, fd, bytes.data(), bytes.size())) {
    outcome = Status::Error("write failed: " + ErrnoText());
  } else if (calls.Sync(fd) != 0) {
    outcome = Status::Error("flush failed: " + ErrnoText());
  }
  // The close runs even after a failure, so the descriptor does not leak. Its own error is
  // reported only when nothing failed earlier, which keeps the first cause in the message.
  if (calls.Close(fd) != 0 && outcome.ok()) {
    outcome = Status::Error("close failed: " + ErrnoText());
  }
  return outcome;
}

// Where a write to `target` really goes: a symbolic link is followed (link after link, each
// relative one from its own folder) to the file it names, so the link stays a link.
Result<std::filesystem::path> FollowLinks(const std::filesystem::path& target) {
  constexpr int kMostLinks = 40;
  std::filesystem::path place = target;
  for (int hops = 0;; ++hops) {
    std::error_code error;
    // A missing path or a failed lookup also counts as "not a link" and ends the walk, so a first
    // save to a new file passes through unchanged.
    if (!std::filesystem::is_symlink(place, error)) return place;
    // Up to 40 links are followed. If the path reached after the fortieth is still a link, the
    // save is refused, which also ends a loop of links pointing at each other.
    if (hops == kMostLinks) {
      return Result<std::filesystem::path>::Error("cannot save '" + target.string() +
                                                  "': too many symbolic links");
    }
    const std::filesystem::path next = std::filesystem::read_symlink(place, error);
    if (error) {
      return Result<std::filesystem::path>::Error("cannot save '" + target.string() +
                                                  "': cannot read its link: " + error.message());
    }
    // A relative link is resolved from the folder holding the link, not the working folder:
    // "saves/slot" pointing to "../real/slot" becomes "saves/../real/slot".
    place = next.is_absolute() ? next : FolderOf(place) / next;
  }
}

// Why something other than a regular file standing at `place` may not be replaced, or
// nothing when the place is free or a regular file.
std::optional<std::string> RefusalFor(const std::filesystem::path& place) {
  struct stat info {};
  // A failed lookup is not a refusal. Usually the file does not exist yet, and other problems
  // surface when the temporary file is created or renamed.
  if (::lstat(place.c_str(), &info) != 0) return std::nullopt;
  if (S_ISREG(info.st_mode)) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return "it is a folder, not a file";
  if (S_ISFIFO(info.st_mode)) return "it is a pipe (FIFO), not a file";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device, not a file";
  if (S_ISSOCK(info.st_mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

// A four-digit year gives 15 characters, which fit the buffer with their terminator. Precision
// stops at seconds, so two calls can return the same text and KeepAside has to handle the clash.
std::string TimeStamp(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames without ever replacing an existing file. Returns false with errno EEXIST when the
// destination is taken.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  // With this flag the check and the rename are a single step in the kernel, so an existing
  // destination is reported as EEXIST and left alone.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  // EINVAL and ENOSYS mean the flag or the call is not supported here, and only then is the
  // fallback tried. Any other errno is passed to the caller as it stands.
  if (errno != EINVAL && errno != ENOSYS) {
    return false;
  }
  // The file system cannot refuse a replacement itself; the game is the only writer here.
  std::error_code ignored;
  if (std::filesystem::exists(to, ignored)) {
    // Set by hand so that callers see the same answer as from the kernel's own refusal.
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

Status AtomicFile::Write(const std::filesystem::path& target, std::string_view bytes,
                         FileCalls& calls) {
  // A path ending in a slash, such as "saves/", has no file name to build the temporary name from.
  if (!target.has_filename()) {
    return Status::Error("cannot save '" + target.string() + "': it is a folder, not a file");
  }
  const Result<std::filesystem::path> followed = FollowLinks(target);
  if (!followed) return followed.status();
  const std::filesystem::path& place = *followed;
  // Messages name the path the caller gave and, when a link led elsewhere, the real destination as
  // well.
  const std::string shown = "'" + target.string() + "'" +
                            (place == target ? "" : " (a link to '" + place.string() + "')");
  if (const auto refusal = RefusalFor(place)) {
    return Status::Error("cannot save " + shown + ": " + *refusal);
  }
  const auto folder = FolderOf(place);
  // The temporary file sits in the destination's own folder because a rename cannot cross file
  // systems. The leading dot, the ".tmp-" marker and the six-character ending are what
  // RemoveLeftovers looks for, so the two must change together.
  std::string tempName = (folder / ("." + place.filename().string() + ".tmp-XXXXXX")).string();
  // The six X's are replaced in place, so from here on tempName holds the real name that the
  // rename and unlink calls need.
  const int temp = calls.CreateTemporary(tempName.data());
  if (temp < 0) {
    return Status::Error("cannot save " + shown +
                         ": cannot create a temporary file: " + ErrnoText());
  }
  if (Status filled = FillTemporary(calls, temp, bytes); !filled) {
    calls.Unlink(tempName.c_str());
    return Status::Error("cannot save " + shown + ": " + filled.message());
  }
  // The file is already filled, flushed and closed, so the destination name never points at partly
  // written contents.
  if (calls.Rename(tempName.c_str(), place.c_str()) != 0) {
    // The reason is copied first because the unlink below may change errno.
    const std::string reason = ErrnoText();
    calls.Unlink(tempName.c_str());
    return Status::Error("cannot save " + shown + ": rename failed: " + reason);
  }
  // By now the new contents are in place. This error means only that the rename may not survive a
  // power loss, not that the old file is still there.
  if (Status synced = SyncFolder(folder); !synced) {
    return Status::Error("saved " + shown + " but " + synced.message());
  }
  return Status::Ok();
}

Status AtomicFile::Write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         FileCalls& calls) {
  // The same memory is viewed as characters, so no bytes are copied and zero bytes are kept.
  return Write(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
               calls);
}

namespace {

// Reads the whole of `source` into `contents` (a string or a byte vector, so a read is never
// copied from one to the other), checking the kind and the size of the file first.
template <class Contents>
Status ReadWhole(const std::filesystem::path& source, std::size_t maxBytes, Contents& contents) {
  const std::string name = "'" + source.string() + "'";
  // O_NONBLOCK stops the open from waiting for a writer when the path is a FIFO, and O_NOCTTY
  // keeps a terminal from becoming the controlling one. The kind can be checked only once the
  // descriptor exists.
  FileDescriptor file(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.valid()) {
    return Status::Error("cannot open " + name + ": " + ErrnoText());
  }
  struct stat info {};
  // Examines the open descriptor rather than the path, so the file checked is the file read even
  // if the name is replaced meanwhile.
  if (::fstat(file.get(), &info) != 0) {
    return Status::Error("cannot examine " + name + ": " + ErrnoText());
  }
  if (!S_ISREG(info.st_mode)) {
    return Status::Error("cannot read " + name + ": " + FileKind(info.st_mode) +
                         ", not a regular file");
  }
  // A file of exactly maxBytes is accepted.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return Status::Error(TooLarge(name, static_cast<std::uintmax_t>(info.st_size), maxBytes));
  }
  contents.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return Status::Error("cannot read " + name + ": " + ErrnoText());
    }
    if (got == 0) {
      return Status::Ok();
    }
    // The file may have grown since its size was taken, so the limit is checked again before each
    // block is added and contents never exceeds maxBytes.
    if (contents.size() + static_cast<std::size_t>(got) > maxBytes) {
      return Status::Error(
          TooLarge(name, contents.size() + static_cast<std::size_t>(got), maxBytes));
    }
    contents.insert(contents.end(), buffer, buffer + got);
  }
}

}  // namespace

Result<std::string> AtomicFile::ReadText(const std::filesystem::path& source,
                                         std::size_t maxBytes) {
  std::string contents;
  if (Status read = ReadWhole(source, maxBytes, contents); !read) {
    return Result<std::string>::FromStatus(std::move(read));
  }
  return contents;
}

Result<std::vector<std::uint8_t>> AtomicFile::ReadBytes(const std::filesystem::path& source,
                                                        std::size_t maxBytes) {
  std::vector<std::uint8_t> contents;
  if (Status read = ReadWhole(source, maxBytes, contents); !read) {
    return Result<std::vector<std::uint8_t>>::FromStatus(std::move(read));
  }
  return contents;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  // A folder that cannot be opened yields no entries, so the result is 0. Subfolders are not
  // entered.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const auto marker = name.rfind(".tmp-");
    // The tail must be exactly 11 characters, five for ".tmp-" and six for the random part. In
    // ".slot1.tmp-a1B2c3" the marker is at 6 and the length is 17, so it matches; a longer or
    // shorter ending is left alone.
    const bool leftover = name.size() > 1 && name.front() == '.' && marker != std::string::npos &&
                          name.size() - marker == 11 && entry.is_regular_file(error);
    if (leftover && std::filesystem::remove(entry.path(), error)) {
      ++removed;
    }
  }
  if (removed > 0) {
    spdlog::info("removed {} unfinished temporary file(s) from '{}'", removed, folder.string());
  }
  return removed;
}

Result<std::filesystem::path> AtomicFile::KeepAside(const std::filesystem::path& badFile,
                                                    std::string_view reason,
                                                    std::chrono::system_clock::time_point when) {
  const std::string base = badFile.filename().string() + ".corrupt-" + TimeStamp(when);
  // Ends on the first free name or on an error other than a taken name.
  for (int attempt = 1;; ++attempt) {
    const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    const auto keptCopy = badFile.parent_path() / name;
    if (RenameNoReplace(badFile, keptCopy)) {
      // The result is ignored because the file has already moved and the caller needs its new path
      // either way.
      SyncFolder(FolderOf(badFile));
      spdlog::info("kept '{}' aside as '{}': {}", badFile.string(), keptCopy.string(), reason);
      return keptCopy;
    }
    // EEXIST means the name is taken and the next suffix is tried. Anything else would fail again
    // under another name, so it is returned.
    if (errno != EEXIST) {
      return Result<std::filesystem::path>::Error("cannot keep '" + badFile.string() +
                                                  "' aside: " + ErrnoText());
    }
  }
}

}  // namespace anvil
