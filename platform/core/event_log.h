// The system event log: syslog, and standard error, where a line is not lost
// when no log daemon runs.
#pragma once

#include <string_view>

namespace qf {

// Writes one error line.
void LogSystemEvent(std::string_view line);

}  // namespace qf
