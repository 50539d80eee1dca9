#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "netext/filter/queue_rules.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/tools/tool_runner.hpp"

namespace netext::filter {

// The rules that give the machine's DNS to the proxy: every outbound UDP and TCP query to port
// 53, wherever it is addressed, goes to the proxy's loopback port instead, for IPv4 and IPv6,
// as the platform's DNS proxy takes every lookup of the machine. In the nat table, in chains of
// their own named by the proxy's port ("MARVANE-DNS-<port>" jumped to first from OUTPUT,
// "MARVANE-DNSSRC-<port>" from POSTROUTING):
//
//   the extension's own sockets (its group, see KernelQueueSettings::ownGroup) return, so the
//   proxy's queries to its upstream resolver leave as asked;
//   UDP and TCP to port 53 are redirected to the proxy's port on the loopback address;
//   a redirected query that left with an address of another interface as its source (a query
//   to a resolver on the network) takes the loopback address as its source on the way to the
//   proxy, which serves loopback senders only; the replies are mapped back by the connection
//   tracker, so the asker sees them come from the resolver it asked.
//
// A proxy that ends without removing them (a crash, SIGKILL) would leave the machine with no
// DNS: at install a keeper is started beside the extension, a shell that waits for the end of a
// pipe only this process writes to and then removes this run's chains. Chains of other ports
// are leftovers of earlier runs and go at install.
class DNSRedirectRules {
 public:
  static constexpr std::string_view chainPrefix = "MARVANE-DNS-";
  static constexpr std::string_view sourceChainPrefix = "MARVANE-DNSSRC-";

  struct Settings {
    std::uint16_t port = 0;  // the proxy's, on 127.0.0.1 and ::1
    gid_t ownGroup = KernelQueueSettings{}.ownGroup;
    // Whether to start the keeper (tests of the rules alone run without).
    bool keeper = true;
  };

  DNSRedirectRules(platform::tools::ToolRunner& runner, Settings settings,
                   std::vector<QueueRules::ToolPair> tools = QueueRules::defaultTools());
  ~DNSRedirectRules();
  DNSRedirectRules(const DNSRedirectRules&) = delete;
  DNSRedirectRules& operator=(const DNSRedirectRules&) = delete;

  // Removes leftovers of earlier runs, installs the IPv4 rules and, when `v6` (a listener on
  // ::1 at the same port), the IPv6 ones. The error, or none; IPv6 rules the kernel refuses are
  // no error (`v6()` says whether they stand).
  std::optional<std::string> install(bool v6);
  // Removes this run's rules and ends the keeper's wait; harmless when none are there.
  void remove();
  bool v6() const { return v6_; }

  // The rule arguments of one family, each list one call in the nat table (for tests).
  static std::vector<std::vector<std::string>> chainRules(const Settings& settings, bool v6);
  // The chains of ours an `iptables -t nat -S` listing names ("-N MARVANE-DNS-53"), except those
  // of `port`.
  static std::vector<std::string> leftoverChains(std::string_view listing, std::uint16_t port);
  // The keeper's shell script for `tools` (for tests): waits for the end of its standard input,
  // then removes the chains of `port`.
  static std::string keeperScript(const std::vector<QueueRules::Tool>& tools, std::uint16_t port);

 private:
  bool run(const QueueRules::Tool& tool, std::vector<std::string> arguments,
           std::string* output = nullptr);
  std::optional<std::string> installWith(const QueueRules::Tool& tool);
  void removeChains(const QueueRules::Tool& tool, const std::string& chain,
                    const std::string& sourceChain);
  void removeLeftovers(const QueueRules::Tool& tool);
  void startKeeper();

  platform::tools::ToolRunner& runner_;
  const Settings settings_;
  const std::vector<QueueRules::ToolPair> tools_;
  std::optional<QueueRules::ToolPair> used_;
  bool v6_ = false;
  // The writing end of the keeper's pipe: closed when this process ends, or by remove().
  platform::fs::OwnedFd keeperPipe_;
};

}  // namespace netext::filter
