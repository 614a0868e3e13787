// The system's font configuration (fontconfig's files and font caches), read
// on a thread of its own while the application starts. Qt reads it on the
// main thread the first time a window measures a text, and the start window
// does so before it can show: almost half of the time it takes to make.
#pragma once

#include <thread>

namespace qf {

class FontConfigurationReader {
 public:
  // Starts reading. Without fontconfig there is nothing to read ahead.
  FontConfigurationReader();
  // Waits for the reading.
  ~FontConfigurationReader();
  FontConfigurationReader(const FontConfigurationReader&) = delete;
  FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

  // Waits for the reading to end, so that Qt does not read it again at once.
  void Wait();

 private:
  std::thread reader_;
};

}  // namespace qf
