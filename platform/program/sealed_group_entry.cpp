/*
 * Compares the three group ids and, where they differ, sets all of them to the effective one.
 */
#include "platform/program/sealed_group_entry.hpp"

#include <unistd.h>

namespace platform::program {

void enterSealedGroup() noexcept {
  gid_t real = 0, effective = 0, saved = 0;
  const bool read = ::getresgid(&real, &effective, &saved) == 0;
  if (read && real == effective && saved == effective) return;
  if (!read || ::setresgid(effective, effective, effective) != 0) {
    static constexpr char kSealedGroupFailure[] = "cannot take the sealed group whole\n";
    // Written and ended by bare system calls, so no exit handlers or stream flushes run.
    [[maybe_unused]] const auto ignored =
        ::write(STDERR_FILENO, kSealedGroupFailure, sizeof kSealedGroupFailure - 1);
    ::_exit(1);
  }
}

}  // namespace platform::program
