#pragma once

#include <memory>

#include "netext/dns/dns_flow.hpp"

namespace netext::dns {

class DNSProxyProvider;

// Relays the DNS datagrams of one app: each query goes through the provider's pipeline, with the
// asked resolver reached over the loop's standing UDP sockets (or a UDP connection of its own
// where the loop has none), and each reply goes back as one datagram. Reading ends when the flow
// brings nothing more; exchanges under way still finish.
class DNSRelay : public std::enable_shared_from_this<DNSRelay> {
 public:
  DNSRelay(DNSProxyProvider& provider, std::shared_ptr<DNSDatagramFlow> flow)
      : provider_(provider), flow_(std::move(flow)) {}

  // Starts the read loop. The relay lives as long as its read or an exchange holds it.
  void start();

 private:
  void read();

  DNSProxyProvider& provider_;
  const std::shared_ptr<DNSDatagramFlow> flow_;
};

}  // namespace netext::dns
