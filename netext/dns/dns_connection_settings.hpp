#pragma once

#include <cstddef>

namespace netext::dns {

// How the DNS listener bounds its TCP clients, so that clients which connect and stay silent, or
// send and never read, cannot hold the extension's descriptors or memory. The defaults are the
// values the product ships with; tests shrink them.
struct DNSConnectionSettings {
  // A TCP client is closed once it has sent no whole query for this long while no reply of its
  // is outstanding or waiting to be written: several seconds, as DNS over TCP advises for idle
  // connections. Bytes of a query not yet whole do not count, so a client sending a byte now and
  // then is closed all the same.
  double tcpIdleTimeoutSeconds = 10;

  // TCP clients open at once, over all clients and per client (the user owning the connecting
  // socket, or its address when that cannot be told). Beyond either, a new connection is closed
  // as soon as it is accepted.
  std::size_t maxTCPConnections = 256;
  std::size_t maxTCPConnectionsPerClient = 64;

  // Descriptors under the process's limit that TCP clients never take, so that the UDP side's
  // upstream sockets still open when the TCP clients reach their cap: the cap is lowered to the
  // limit less this reserve when the limit is lower than the cap and the reserve together.
  std::size_t descriptorReserve = 256;

  // Reply bytes of one TCP client that the kernel has not taken yet. While any wait, nothing more
  // is read from the client; a reply that would take them beyond this bound (with some already
  // waiting) closes the client instead. One reply of the largest size always fits.
  std::size_t maxPendingOutputBytes = 128 * 1024;

  // A TCP client whose waiting replies the kernel takes nothing of for this long is closed.
  double tcpWriteTimeoutSeconds = 10;
};

}  // namespace netext::dns
