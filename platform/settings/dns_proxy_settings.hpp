#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

namespace platform::settings {

// The listener's threads unless set: one per core, at most 4 (beyond that the loopback traffic
// itself, not the proxy, is the bound).
inline std::size_t defaultDNSListenerThreads() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

// The DNS proxy's listener on this machine and the resolver it forwards to. The defaults are the
// values the product ships with; the program and tests may replace any of them.
struct DNSProxySettings {
  // Where the listener takes queries, over UDP and TCP on the same port. Only a loopback address
  // is accepted. Port 0 picks a free port, which the listener reports once it runs.
  std::string listenAddress = "127.0.0.1";
  std::uint16_t listenPort = 53;

  // The resolver the apps' queries go to when they are not answered here or sent to the safe
  // resolver. It must not be the listener itself.
  std::string upstreamAddress = "1.1.1.1";
  std::uint16_t upstreamPort = 53;

  // Queries waiting for an upstream answer, over all clients and per client (one client is one
  // peer socket). Beyond either, a query is refused at once rather than sent upstream.
  std::size_t maxQueriesInFlight = 1024;
  std::size_t maxQueriesInFlightPerClient = 128;

  // How long an upstream exchange may take, from the start of its connection.
  double upstreamTimeoutSeconds = 5;

  // Threads taking UDP queries, each with a socket of its own on the listen port and its own
  // connections to the upstream resolver. TCP connections are accepted and served by the first,
  // their upstream connections made on the others. 0 counts as 1, and more than 64 as 64.
  std::size_t listenerThreads = defaultDNSListenerThreads();

  // The rate of UDP queries (a second) one listener thread takes before the next one is given
  // senders too: at a low rate one thread takes them all, and a quiet machine wakes one CPU for
  // a query rather than any of several; as the rate grows, more threads take a share, up to all
  // of them. 0 or less: every thread takes a share at any rate.
  double queriesPerThread = 20000;
};

}  // namespace platform::settings
