// A file that the game reads (a picture, a sound) opened so that it cannot
// hold the game up: opened without blocking, so that a FIFO or a device in its
// place never waits for a writer, and read only when it is a regular file of a
// bounded size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace qf {

class RegularFile {
 public:
  explicit RegularFile(const std::string& path, std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // There is no such file.
  bool Missing() const { return missing_; }
  // Why the file is not read, in a few words; empty while it is open.
  const std::string& Problem() const { return problem_; }
  std::uint64_t Size() const { return size_; }

  // Up to `count` bytes from `offset`, fewer at the end or on a read error.
  std::string ReadAt(std::uint64_t offset, std::size_t count) const;
  // The whole file; on a read error empty, with Problem() saying so.
  std::string ReadAll();
  // The open descriptor, for the caller to close; the file is done with.
  int Release();

 private:
  int fd_ = -1;
  bool missing_ = false;
  std::string problem_;
  std::uint64_t size_ = 0;
};

}  // namespace qf
