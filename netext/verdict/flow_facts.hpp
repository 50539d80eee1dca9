#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "netext/verdict/app_traits.hpp"
#include "netext/wire/ip_address.hpp"

namespace netext::verdict {

// What is known of one network flow when it is judged: the app behind it, where it goes and
// how.
struct FlowFacts {
  enum class Transport : std::uint8_t { tcp, udp };

  // The code-signing identifier and team of the app the flow belongs to.
  std::optional<std::string> signingID{};
  std::optional<std::string> teamID{};
  // The remote host name the flow was opened for; absent when the system gives only an address.
  std::optional<std::string> host{};
  // The host name learned for the remote address from DNS answers; set only when `host` is
  // absent and a live name was learned.
  std::optional<std::string> mappedHost{};
  // The remote address as the address map keys it (addressKey).
  std::optional<std::string> address{};
  std::optional<wire::IPAddress> ip{};
  // The remote port; 0 when the flow names no remote host and port.
  long port = 0;
  Transport transport = Transport::tcp;
  // The Apple system process that opened the connection on the app's behalf, when it is not
  // the app itself.
  std::optional<std::string> processSigningID{};
  AppTraits traits{};
  // The app's signing identity is Apple's own.
  bool apple = false;
  // The app's effective user id.
  std::optional<std::uint32_t> uid{};

  // The address-map key of a flow's remote address bytes (4 or 16), or none for any other
  // length. An IPv4-mapped IPv6 address (::ffff:a.b.c.d, as a dual-stack socket reports an IPv4
  // peer) is keyed by its dotted IPv4 form, the key DNS answers teach for a.b.c.d; otherwise
  // the key is HostMap::key of the bytes.
  static std::optional<std::string> addressKey(std::span<const std::uint8_t> bytes);
  static std::optional<std::string> addressKey(const wire::IPAddress& ip);

  friend bool operator==(const FlowFacts&, const FlowFacts&) = default;
};

std::ostream& operator<<(std::ostream& out, FlowFacts::Transport transport);

// What the filter keeps of a flow it let through.
struct OpenFlow {
  FlowFacts facts{};
  // The host name read from the start of the connection (TLS server name or HTTP Host), or the
  // name put to the family check; none for flows judged from their facts alone.
  std::optional<std::string> learnedName{};

  // The facts' host when set, else the learned name.
  const std::optional<std::string>& name() const noexcept {
    return facts.host ? facts.host : learnedName;
  }
  // The facts' host, then the learned name unless it repeats the host: zero to two names.
  std::vector<std::string> names() const;
  // Whether `test` holds for one of names(), tried in their order; copies no name, as the
  // re-judging of every open flow asks this of each.
  template <class Test>
  bool anyName(Test&& test) const {
    if (facts.host && test(std::string_view(*facts.host))) return true;
    return learnedName && learnedName != facts.host && test(std::string_view(*learnedName));
  }

  friend bool operator==(const OpenFlow&, const OpenFlow&) = default;
};

}  // namespace netext::verdict
