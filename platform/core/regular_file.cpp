/*
 * Opens a file, checks it through the descriptor, so that the file checked is the one read, and
 * serves reads by offset. A failed check leaves fd_ at -1, which makes ReadAt return nothing and
 * the destructor close nothing.
 */
#include "platform/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qf {

namespace {

constexpr char kCannotBeRead[] = "the file cannot be read";

std::string Megabytes(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

RegularFile::RegularFile(const std::string& path, std::uint64_t maxBytes) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    // ENOTDIR means that a parent in the path is no directory, so the file cannot exist either.
    missing_ = errno == ENOENT || errno == ENOTDIR;
    problem_ = missing_ ? "no such file" : kCannotBeRead;
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    problem_ = kCannotBeRead;
  } else if (!S_ISREG(info.st_mode)) {
    problem_ = "not a regular file";
  } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    problem_ = "it is " + std::to_string(info.st_size) + " bytes, over the " + Megabytes(maxBytes) + " allowed";
  } else {
    size_ = static_cast<std::uint64_t>(info.st_size);
    return;
  }
  ::close(fd_);
  fd_ = -1;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string RegularFile::ReadAt(std::uint64_t offset, std::size_t count) const {
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (fd_ >= 0 && got < count) {
    const ssize_t n = ::pread(fd_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
    // A signal came before any byte was read, so the same read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

std::string RegularFile::ReadAll() {
  std::string bytes = ReadAt(0, static_cast<std::size_t>(size_));
  // A file that shrank after the size was taken counts as a read error. After a failed open both
  // sizes are 0, so the constructor's problem_ stays.
  if (bytes.size() != size_) {
    problem_ = kCannotBeRead;
    return {};
  }
  return bytes;
}

int RegularFile::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

}  // namespace qf
