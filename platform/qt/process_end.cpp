/*
 * Ends the process, first flushing stdio buffers that _Exit may drop.
 */
#include "platform/qt/process_end.h"

#include <cstdio>
#include <cstdlib>

namespace qf {

void EndProcessNow(int status) {
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace qf
