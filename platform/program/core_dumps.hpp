#pragma once

namespace platform::program {

// Makes the process non-dumpable (prctl PR_SET_DUMPABLE 0) and its core size zero: no core
// file is written with what it holds, and processes of the same user can neither trace it nor
// read its memory. The kernel then gives the process's /proc files (exe, environ, maps ...) to
// root, so a program that is not root can read little of it but its status and command line.
// An exec or a change of user keeps it so. True when both took effect.
bool keepOutOfCoreDumps();

}  // namespace platform::program
