#pragma once

#include <optional>
#include <string>

#include "netext/filter/flow_source.hpp"
#include "netext/filter/signing_identity.hpp"
#include "netext/verdict/flow_facts.hpp"

namespace netext::filter {

// The facts of one socket flow: who opened it (the app's signing identity), where it goes
// (host, address, port) and how. Reads only the flow and the identities; keeps nothing, any
// thread. What the flow lacks stays unset (no identity, no host, port 0). The mapped host is
// never set here: the provider looks it up.
verdict::FlowFacts socketFlowFacts(const FilterFlow& flow, SigningIdentity& identities);

// The system process that opened the flow on behalf of its app: none without a process token
// or when it is the app's own token; otherwise the process's identifier, but only when the
// process is one of the operating system's own.
std::optional<std::string> processSigningID(const FilterFlow& flow, SigningIdentity& identities);

// The remote port of a socket flow; 0 without a remote endpoint.
long remotePort(const FilterFlow& flow) noexcept;

}  // namespace netext::filter
