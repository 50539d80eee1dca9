#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace platform::xpc {

// Which end the peer is: a caller that connected to one of our services, or the service a
// connection of ours reached. A verifier may ask more of callers (how they were started).
enum class PeerSide : bool { caller, service };

// What the kernel says about the process at the other end of a connected
// Unix-domain socket (SO_PEERCRED), read by the transport right after the
// connection was made or accepted.
struct PeerCredentials {
  // The connected socket itself. It is borrowed: valid only during the call
  // that receives it, never closed by the verifier. A verifier may read more
  // from it (SO_PEERCRED again, SO_PEERPIDFD where the kernel has it).
  int socket = -1;
  pid_t pid = 0;
  uid_t uid = 0;
  // The effective group the peer had when it connected.
  gid_t gid = 0;
  PeerSide side = PeerSide::caller;
};

// A peer whose code identity was verified: the process, the executable it
// runs and the identity proven by the enclosing bundle's seal.
struct PeerIdentity {
  pid_t pid = 0;
  uid_t uid = 0;
  // The bundle identifier of the peer's sealed bundle, e.g.
  // "in.corvella.marvane.mac.agent".
  std::string identifier;
  // The team that sealed the bundle, e.g. "R5KX8WQ3TE".
  std::string team;
  // The executable the process runs (/proc/PID/exe as resolved when checked).
  std::filesystem::path executable;

  bool operator==(const PeerIdentity&) const = default;
};

// Why a peer was not admitted; `reason` is a short word for the log
// ("no_identity", "requirement_unmet", "not_root_owned" …).
struct PeerRefusal {
  std::string reason;

  bool operator==(const PeerRefusal&) const = default;
};

using PeerVerdict = std::variant<PeerIdentity, PeerRefusal>;

// Decides whether the process at the other end of a socket may talk to us.
// The transport never admits a peer on its own: every accepted and every
// connected socket goes through verify() before a single message is read
// from it or sent on it, and the identity returned is handed to the service
// with each call it receives.
//
// `requirement` is a requirement text as built by the peer-requirement rules
// (one requirement, or alternatives joined by " or "). A verifier fails
// closed: a peer it cannot identify, or an empty requirement, is refused.
//
// verify() is asked again about a peer already admitted when the code
// running in it changed (process_pin.hpp): the connection stays only when
// the same identity comes back.
//
// verify() is called from the transport's I/O threads, possibly for several
// sockets at once, so implementations must be thread-safe. It may block for
// file reads but should not wait on the network.
class PeerVerifier {
 public:
  virtual ~PeerVerifier() = default;
  virtual PeerVerdict verify(const PeerCredentials& peer, std::string_view requirement) = 0;
};

}  // namespace platform::xpc
