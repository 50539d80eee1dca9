#pragma once

#include <sys/types.h>

#include <optional>
#include <span>

#include "netext/filter/flow_source.hpp"
#include "netext/filter/packet_view.hpp"
#include "platform/net/socket_owner.hpp"

namespace netext::filter {

// The process behind an outbound connection of this machine, as the DNS proxy finds its
// askers: the kernel's socket diagnostics give the socket with the connection's local and
// remote ends and its owner, /proc a process holding it (those in `first` looked at first),
// and the token pins that process by its start time, read while it still holds the socket,
// so a pid reused later is never taken for it. None when no process can be told.
//
// `likely` are sockets processes held lately, by descriptor: an app that closes a connection
// and opens the next most often gets the same descriptor again, so one look at each spares a
// walk through a process's descriptors. The socket found is told through `heldBy`.
std::optional<ProcessToken> flowOwner(platform::net::SocketDiagnostics& diagnostics,
                                      const FlowKey& key, std::span<const pid_t> first = {},
                                      std::span<const platform::net::SocketHolder> likely = {},
                                      platform::net::SocketHolder* heldBy = nullptr);

}  // namespace netext::filter
