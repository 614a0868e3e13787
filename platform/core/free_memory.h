// Memory the allocator keeps after a phase of the program ends.
#pragma once

namespace qf {

// Gives the pages that freed blocks leave whole back to the system. A battle
// decodes and lays out megabytes that it frees when it ends; without this the
// allocator would keep them as the process's own.
void ReturnFreeMemory();

}  // namespace qf
