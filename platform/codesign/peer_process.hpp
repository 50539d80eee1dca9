#pragma once

#include <sys/types.h>

#include <filesystem>
#include <variant>

#include "platform/fs/owned_fd.hpp"
#include "platform/xpc/peer_verifier.hpp"

namespace platform::codesign {

// The process at the other end of a socket, pinned by a pidfd so that a pid
// reused by another process is never taken for it.
struct PeerProcess {
  pid_t pid = 0;
  uid_t uid = 0;
  fs::OwnedFd pidfd;
  // /proc/PID/exe, open: the file the process runs, even if its path has
  // since been replaced.
  fs::OwnedFd executable;
  // Where that file was when it was looked up (the kernel's resolved path).
  std::filesystem::path executablePath;
  // True when the kernel would not show the executable (a root peer seen
  // by a program that is not root) and `executable` is the file at the
  // absolute path the peer was started as, argv[0].
  bool declared = false;
};

using PeerProcessRead = std::variant<PeerProcess, xpc::PeerRefusal>;

// Reads the peer of a connected Unix-domain socket. The pidfd comes from the
// socket itself (SO_PEERPIDFD) where the kernel offers it, which names the
// process that connected even if it is gone; otherwise from pidfd_open of
// the pid the credentials carry. After the executable is opened the pidfd
// must show the process still running, so the pid named that process all
// along.
//
// The kernel shows a process's executable only to root and to its own user,
// and to its own user only while the process is dumpable (our sealed
// programs are not: platform/program/core_dumps.hpp). A program that is not
// root, checking a root peer (a client checking its service), takes the
// executable from the peer's argv[0] instead, when that is an absolute
// path: such a peer can only be root, which no one else can impersonate, so
// what it says it runs is as good as what it runs, and that file still has
// to pass every check of a sealed executable. Any other peer the kernel
// hides is refused.
//
// Refusal words: "peer_gone" (the process exited, or the pid no
// longer names it), "peer_unreadable" (no pidfd could be had),
// "no_executable" (no /proc/PID/exe, as for a kernel
// thread, or it cannot be read).
PeerProcessRead readPeerProcess(const xpc::PeerCredentials& credentials);

// Whether the process of a pidfd has not exited yet.
bool isRunning(int pidfd);

}  // namespace platform::codesign
