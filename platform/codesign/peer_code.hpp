#pragma once

#include <filesystem>
#include <optional>

#include "platform/codesign/peer_process.hpp"
#include "platform/xpc/peer_verifier.hpp"

namespace platform::codesign {

// Judges the code running in a peer's process by the rules of loaded_code.hpp, from its
// /proc/PID "status", "environ" and "maps"; `bundle` is the bundle of the sealed program it
// runs. Nothing when the process may be admitted; otherwise the refusal:
//   "traced"            another process traces it (TracerPid is not 0)
//   "loader_variables"  its start environment sets a loader variable
//   "foreign_code"      it maps executable memory that is neither its bundle's nor the
//                       system's root-owned files
//   "code_unreadable"   its status, start environment or memory map could not be read
//   "peer_gone"         it exited meanwhile
//
// The file behind a mapping is the one /proc/PID/map_files shows, which root may open; a
// program that is not root takes the file now at the mapping's path when it has the device
// and inode the mapping names. A root peer checked by a program that is not root
// (`process.declared`) keeps its start environment and memory map from that program as it
// keeps its executable; only root can have loaded code into a root process, so only its
// tracer is checked.
std::optional<xpc::PeerRefusal> checkLoadedCode(const PeerProcess& process,
                                                const std::filesystem::path& bundle);

// Whether the kernel started the peer's program in secure-execution mode (sealed_group.hpp),
// from its /proc/PID/auxv, which only root may read of such a process. Nothing when it was;
// otherwise "insecure_start", "code_unreadable" or "peer_gone".
std::optional<xpc::PeerRefusal> checkSecureStart(const PeerProcess& process);

}  // namespace platform::codesign
