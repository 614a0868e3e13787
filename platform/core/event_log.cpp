/*
 * Sends one line to syslog and to standard error, passing its length because a view need not end
 * in a null.
 */
#include "platform/core/event_log.h"

#include <syslog.h>

#include <cstdio>

namespace qf {

void LogSystemEvent(std::string_view line) {
  const int length = static_cast<int>(line.size());
  syslog(LOG_USER | LOG_ERR, "%.*s", length, line.data());
  std::fprintf(stderr, "%.*s\n", length, line.data());
  std::fflush(stderr);
}

}  // namespace qf
