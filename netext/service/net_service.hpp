#pragma once

// The extension's service, `MarvaneNetService`, as the other programs reach it: who may
// connect, which caller may call which method, and the listener that vends it. The caller of
// every call is known from the transport's verified peer identity, never from the message.
//
// Who may connect: a sealed program of the extension's own team that is one of the four
// callers below, with no code but its own bundle's and the system's running in it (the seal
// verifier's checks), and running as a user its kind admits: the main application, the agent
// and the Safari handler as root or as a person with a session on this machine (logind), the
// guardian as root alone; never a system account such as nobody. Anyone else is closed before
// any reply.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lib/ipc/net_service.hpp"
#include "netext/service/authority.hpp"
#include "platform/paths/paths.hpp"
#include "platform/session/caller_users.hpp"
#include "platform/session/user_sessions.hpp"
#include "platform/xpc/connection.hpp"
#include "platform/xpc/peer_verifier.hpp"

namespace netext::service {

// The programs admitted to the service.
enum class NetCaller { app, agent, guardian, safari };

// The admitted peers: code of the extension's own team with one of four identifiers.
struct NetPeers {
  std::string teamID;
  // The main application's identifier ("in.corvella.marvane.mac").
  std::string applicationIdentifier;

  std::string identifier(NetCaller caller) const;
  // The users a caller may run as: root alone for the guardian, root or a person with a
  // session for the others.
  static platform::session::CallerUsers users(NetCaller caller);
  // The caller a verified peer is: its team and identifier both match exactly; none otherwise.
  std::optional<NetCaller> callerOf(const platform::xpc::PeerIdentity& peer) const;
  // The listener's requirement: any of the four. Empty (admitting nobody) when the team or an
  // identifier cannot be put in a requirement.
  std::string requirement() const;
};

// Whether a caller may call a method, by its selector name. The main application alone greets,
// proposes, hands over rule bundles and heartbeat credentials; the guardian and the agent
// report; the agent alone subscribes to blocks, sends doors and resting sites. Every admitted
// peer may read the policy and the health. Unknown methods admit nobody.
bool admits(std::string_view method, NetCaller caller);

// The service of one connection: the Authority's bodies for a caller on that connection.
class NetService final : public MacIPC::MarvaneNetService {
 public:
  NetService(Authority& authority, std::weak_ptr<platform::xpc::Connection> connection,
             std::optional<std::uint32_t> uid);

  void hello(platform::Bytes hello, MacIPC::DataReply reply) override;
  void policyWithReply(MacIPC::DataReply reply) override;
  void propose(platform::Bytes proposal, MacIPC::DataReply reply) override;
  void healthWithReply(MacIPC::DataReply reply) override;
  void adoptRules(platform::Bytes ruleBundle, std::function<void(std::int64_t)> reply) override;
  void subscribeToBlocksWithReply(std::function<void(bool)> reply) override;
  void setHeartbeat(platform::Bytes credentials, MacIPC::DataReply reply) override;
  void report(platform::Bytes events, MacIPC::DataReply reply) override;
  void setDoors(platform::Bytes doors, MacIPC::DataReply reply) override;
  void setResting(platform::Bytes rest, MacIPC::DataReply reply) override;

 private:
  Authority& authority_;
  std::weak_ptr<platform::xpc::Connection> connection_;
  std::optional<std::uint32_t> uid_;
};

// The exported interface of one connection from a verified peer: the service's methods the
// caller may call; every other method is refused (answered with no value, and logged).
platform::xpc::Interface netServiceInterface(
    Authority& authority, const std::shared_ptr<platform::xpc::Connection>& connection,
    const platform::xpc::PeerIdentity& peer, const NetPeers& peers);

// The listener's accept handler: exports the interface for the connection's peer and resumes
// it. A connection without a verified peer, or with a caller running as a user its kind is not
// admitted as (NetPeers::users), is closed. The sessions are borrowed and must outlive the
// listener.
platform::xpc::AcceptHandler netServiceAccept(Authority& authority, NetPeers peers,
                                              const platform::session::UserSessions& sessions);

// What starting the service needs.
struct NetServiceStart {
  // "NetworkExtension" / "NEMachServiceName" of the bundle; none when missing.
  std::optional<std::string> serviceName;
  // Where the service record ("net-service" in the guardian folder) is written.
  platform::Paths paths;
  // Vends a service under a name for callers meeting the requirement, with the service's frame
  // cap; throws when it cannot (SocketTransport::listen, or a fake).
  std::function<std::shared_ptr<platform::xpc::Listener>(
      const std::string& name, const std::string& requirement, platform::xpc::FrameCap cap,
      platform::xpc::AcceptHandler)>
      listen;
  // Who has a session on this machine, for the users the callers may run as; borrowed, it
  // must outlive the listener.
  const platform::session::UserSessions& sessions;
};

// Starts the service: without a service name or the own team, nothing happens (the process runs
// without a service). Otherwise the listener is made with the requirement of the admitted
// peers, kept by the Authority, and the name recorded for clients. True when listening.
bool startListening(Authority& authority, const NetServiceStart& start);

}  // namespace netext::service
