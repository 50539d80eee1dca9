/*
 * Lowers the core size limit and clears the dumpable flag, trying the second even when the first
 * failed.
 */
#include "platform/program/core_dumps.hpp"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace platform::program {

bool keepOutOfCoreDumps() {
  const rlimit none{0, 0};
  const bool limited = ::setrlimit(RLIMIT_CORE, &none) == 0;
  return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && limited;
}

}  // namespace platform::program
