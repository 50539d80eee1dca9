#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/tools/tool_call.hpp"
#include "platform/tools/tool_runner.hpp"

namespace netext::filter {

// How the kernel source's rules and its userspace side agree: the queue, the mark bits, and
// the group whose sockets are never queued.
struct KernelQueueSettings {
  // The netfilter queue the rules send packets to.
  std::uint16_t queue = 4077;
  // The bits of the packet and connection marks this filter uses, and its two values: a flow
  // let through for good, and a flow refused (its packets answered with a reset or an
  // unreachable). The rest of the mark is left to others.
  std::uint32_t markMask = 0x00300000;
  std::uint32_t passMark = 0x00100000;
  std::uint32_t refuseMark = 0x00200000;
  // A TCP connection whose opening SYN went on before its verdict: the handshake's last ACK
  // and the first bytes come to the queue with this mark, which tells the queue's reader that
  // they open a connection.
  std::uint32_t openingMark = 0x00300000;
  // Sockets whose file group is this one are never queued: the extension runs with it as its
  // effective group, so its own connections (resolvers, backend calls) pass untouched. No user
  // may hold this group, or that user's connections would pass unjudged too.
  gid_t ownGroup = 19798;
};

// The rules that bring new outbound connections to the queue, in a chain of the filter's own
// ("MARVANE-FILTER", jumped to first from the filter table's OUTPUT chain), for IPv4 and IPv6.
// The NFQUEUE target lets packets pass while no listener is bound to the queue, so a crashed
// filter never cuts the machine off (its supervisor starts it again).
//
// The chain, in order: the filter's own group returns; replies return (the resets sent for
// refusals among them); a mark the userspace side set on a repeated packet is saved to its
// connection and cleared; refused connections are answered with a TCP reset or a port
// unreachable; connections let through return; a TCP SYN that carries no bytes marks
// its connection as opening and goes on; TCP and UDP go to the queue, an opening connection's
// packets with the opening mark.
//
// The SYN goes on unjudged so that the handshake is made in the app's own system call, as with
// no filter, not in the queue reader's verdict after a wake-up of the reader and one of the
// app. Its connection is judged at the handshake's last ACK, which the server waits for before
// it accepts: a connection the filter refuses is never accepted and carries no byte either way.
// A SYN that may carry bytes (Fast Open) is queued and judged itself.
//
// The kernel is probed at install: the tools are tried in order (the system's iptables, then
// the legacy one), and the first whose queue rule the kernel takes is used.
class QueueRules {
 public:
  static constexpr const char* chain = "MARVANE-FILTER";

  // One family's tool.
  struct Tool {
    std::string path;
    bool v6 = false;
  };
  // IPv4 and IPv6 tools of one kind.
  struct ToolPair {
    Tool v4;
    Tool v6;
  };

  static std::vector<ToolPair> defaultTools();

  // The first pair, in order, whose IPv4 rules `installV4` installs; else every failure, joined.
  struct FirstInstall {
    std::optional<ToolPair> used;
    std::string errors;
  };
  static FirstInstall installFirst(
      const std::vector<ToolPair>& tools,
      const std::function<std::optional<std::string>(const Tool&)>& installV4);

  QueueRules(platform::tools::ToolRunner& runner, KernelQueueSettings settings,
             std::vector<ToolPair> tools = defaultTools());

  // Removes any rules a crashed run left, then installs them. The error, or none. IPv6 rules
  // that the kernel refuses are not an error (the machine has no IPv6 filtering); `v6()` says.
  std::optional<std::string> install();
  // Removes every rule of the filter; harmless when none are there.
  void remove();

  // The tool in use after a successful install.
  std::optional<std::string> toolInUse() const;
  bool v6() const { return v6_; }

  // The rule arguments of one family, each list one call (exposed for tests).
  static std::vector<std::vector<std::string>> chainRules(const KernelQueueSettings& settings,
                                                          bool v6);

 private:
  bool run(const Tool& tool, std::vector<std::string> arguments, std::string* output = nullptr);
  std::optional<std::string> installWith(const Tool& tool);
  void removeWith(const Tool& tool);

  platform::tools::ToolRunner& runner_;
  const KernelQueueSettings settings_;
  const std::vector<ToolPair> tools_;
  std::optional<ToolPair> used_;
  bool v6_ = false;
};

}  // namespace netext::filter
