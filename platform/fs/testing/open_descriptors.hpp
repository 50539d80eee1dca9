#pragma once

// A process's open descriptors as /proc shows them, for tests that check what a started
// program inherits and what exec would close:
//
//   for (const auto& open : openDescriptors("self")) EXPECT_TRUE(open.closedOnExec);

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace platform::fs::testing {

struct OpenDescriptor {
  int fd = -1;
  std::string target;         // what /proc/PID/fd/N names: a path, "socket:[…]", "pipe:[…]"
  bool closedOnExec = false;  // read only for "self"
};

// The descriptors of `process` ("self" or a pid), lowest first; the one the listing itself
// opens is left out.
inline std::vector<OpenDescriptor> openDescriptors(const std::string& process) {
  namespace stdfs = std::filesystem;
  std::vector<OpenDescriptor> found;
  const std::string listing = "/proc/" + std::to_string(::getpid()) + "/fd";
  std::error_code error;
  for (const auto& entry : stdfs::directory_iterator("/proc/" + process + "/fd", error)) {
    const std::string name = entry.path().filename().string();
    OpenDescriptor open;
    open.fd = std::atoi(name.c_str());
    open.target = stdfs::read_symlink(entry.path(), error).string();
    if (error || open.target == listing) continue;  // gone, or the listing's own
    if (process == "self") open.closedOnExec = (::fcntl(open.fd, F_GETFD) & FD_CLOEXEC) != 0;
    found.push_back(open);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.fd < b.fd; });
  return found;
}

}  // namespace platform::fs::testing
