/*
 * Sorts a verified peer into one of the admitted kinds of caller and gives its connection a table
 * of methods in which the ones it may not call are replaced by refusals. Control runs from
 * startListening, which makes the listener, through the accept handler, which judges the user the
 * peer runs as and exports the table, to NetService, which hands a call to the Authority and
 * replies with the result. The listener's requirement and the later check on a connection are
 * built from the same identifiers in NetPeers, so the two agree on the callers. The handler holds
 * a plain reference to the Authority, which must therefore outlive the listener.
 */
#include "netext/service/net_service.hpp"

#include <array>
#include <utility>

#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/net_service_name.hpp"
#include "lib/ipc/peer_requirement.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "netext/rules/rules_download.hpp"
#include "netext/service/peer_text.hpp"

namespace netext::service {

namespace {

namespace Method = MacIPC::NetServiceMethod;
using platform::logPublic;

// Both requirement() and callerOf() walk this list: a NetCaller missing here is left out of the
// listener's requirement and is not recognised on a connection.
constexpr std::array<NetCaller, 4> allCallers = {NetCaller::app, NetCaller::agent,
                                                 NetCaller::guardian, NetCaller::safari};

// The one answer of a refused call: no value (a data reply reads as nothing, the others as a
// malformed reply), so no caller mistakes a refusal for an answer.
platform::xpc::Method refusal(std::string method, std::string who, platform::Logger log) {
  return [method = std::move(method), who = std::move(who), log = std::move(log)](
             const platform::xpc::CallContext&, const platform::xpc::Json&,
             platform::xpc::Reply reply) {
    log.notice("refused %{public}s from %{public}s", {logPublic(method), logPublic(who)});
    // A call sent without a reply block is logged and dropped; there is nothing to answer.
    if (reply.expected()) reply(std::nullopt);
  };
}

}  // namespace

// The agent and the guardian get a suffix, so an application `x.y` has the agent `x.y.agent`. The
// Safari handler's name also depends on the team and comes from IPCNames.
std::string NetPeers::identifier(NetCaller caller) const {
  switch (caller) {
    case NetCaller::app:
      return applicationIdentifier;
    case NetCaller::agent:
      return applicationIdentifier + ".agent";
    case NetCaller::guardian:
      return applicationIdentifier + ".guardian";
    case NetCaller::safari:
      return MacIPC::IPCNames(teamID, applicationIdentifier).safariExtension();
  }
  return {};
}

platform::session::CallerUsers NetPeers::users(NetCaller caller) {
  return caller == NetCaller::guardian ? platform::session::CallerUsers::root
                                       : platform::session::CallerUsers::rootOrSessionUser;
}

std::optional<NetCaller> NetPeers::callerOf(const platform::xpc::PeerIdentity& peer) const {
  // An empty own team has to be ruled out first, or a peer whose team is empty too would compare
  // equal to it.
  if (teamID.empty() || peer.team != teamID) return std::nullopt;
  for (const auto caller : allCallers) {
    if (peer.identifier == identifier(caller)) return caller;
  }
  return std::nullopt;
}

std::string NetPeers::requirement() const {
  std::vector<std::string> each;
  for (const auto caller : allCallers) {
    auto one = MacIPC::PeerRequirement::string(teamID, identifier(caller));
    // One identifier that fails empties the whole result instead of dropping that caller, so a
    // listener is not made for just some of the four.
    if (!one) return {};
    each.push_back(std::move(*one));
  }
  return MacIPC::PeerRequirement::any(each);
}

// The kinds do not include one another: the application may propose but not report, the agent the
// reverse. A method added to the service needs a line here, or it falls through to false and is
// refused to every caller.
bool admits(std::string_view method, NetCaller caller) {
  if (method == Method::policy || method == Method::health) return true;
  if (method == Method::hello || method == Method::propose || method == Method::adoptRules ||
      method == Method::setHeartbeat) {
    return caller == NetCaller::app;
  }
  if (method == Method::report) return caller == NetCaller::guardian || caller == NetCaller::agent;
  if (method == Method::subscribeToBlocks || method == Method::setDoors ||
      method == Method::setResting) {
    return caller == NetCaller::agent;
  }
  return false;
}

// The connection is held weakly because it is given the methods built on this object; a strong
// pointer back could keep both alive after the peer has gone.
NetService::NetService(Authority& authority, std::weak_ptr<platform::xpc::Connection> connection,
                       std::optional<std::uint32_t> uid)
    : authority_(authority), connection_(std::move(connection)), uid_(uid) {}

// The greeting's bytes are ignored: the answer does not depend on them.
void NetService::hello(platform::Bytes, MacIPC::DataReply reply) { reply(authority_.hello()); }

void NetService::policyWithReply(MacIPC::DataReply reply) { reply(authority_.policyForClients()); }

void NetService::propose(platform::Bytes proposal, MacIPC::DataReply reply) {
  reply(authority_.propose(proposal));
}

void NetService::healthWithReply(MacIPC::DataReply reply) { reply(authority_.health()); }

void NetService::adoptRules(platform::Bytes ruleBundle, std::function<void(std::int64_t)> reply) {
  reply(authority_.adoptRules(std::move(ruleBundle)));
}

void NetService::subscribeToBlocksWithReply(std::function<void(bool)> reply) {
  // If the connection has already gone, lock() gives null and the Authority is handed a null
  // pointer.
  reply(authority_.subscribe(connection_.lock()));
}

void NetService::setHeartbeat(platform::Bytes credentials, MacIPC::DataReply reply) {
  // The answer is kept in a local until the bytes are zeroed, since the Authority has to read them
  // before the fill.
  auto answer = authority_.setHeartbeat(credentials);
  // The argument holds the token: wipe it once read.
  std::fill(credentials.begin(), credentials.end(), std::uint8_t{0});
  reply(std::move(answer));
}

void NetService::report(platform::Bytes events, MacIPC::DataReply reply) {
  reply(authority_.report(events));
}

void NetService::setDoors(platform::Bytes doors, MacIPC::DataReply reply) {
  // The user passed along is the verified peer's, fixed when the interface was made, not one read
  // from the message. The same holds for setResting.
  reply(authority_.setDoors(uid_, doors));
}

void NetService::setResting(platform::Bytes rest, MacIPC::DataReply reply) {
  reply(authority_.setResting(uid_, rest));
}

platform::xpc::Interface netServiceInterface(
    Authority& authority, const std::shared_ptr<platform::xpc::Connection>& connection,
    const platform::xpc::PeerIdentity& peer, const NetPeers& peers) {
  auto service =
      std::make_shared<NetService>(authority, connection, std::optional<std::uint32_t>(peer.uid));
  auto methods =
      MacIPC::exportedInterface(std::static_pointer_cast<MacIPC::MarvaneNetService>(service));
  const auto caller = peers.callerOf(peer);
  const std::string who = PeerText::clean(peer.identifier, PeerText::nameLimit);
  for (auto& [name, method] : methods) {
    // Refused methods stay in the table under their names, so a call to one still gets an answer.
    // With no recognised caller every entry is replaced.
    if (!caller || !admits(name, *caller)) method = refusal(name, who, authority.log());
  }
  return methods;
}

platform::xpc::AcceptHandler netServiceAccept(Authority& authority, NetPeers peers,
                                              const platform::session::UserSessions& sessions) {
  return [&authority, &sessions,
          peers = std::move(peers)](const std::shared_ptr<platform::xpc::Connection>& connection) {
    const auto peer = connection->peer();
    if (!peer) return false;
    const auto caller = peers.callerOf(*peer);
    // The kind of program decides which users are admitted: a guardian running as uid 501 is
    // turned away here although its team and identifier match, because that kind admits root
    // alone.
    if (caller && !platform::session::admitsUser(NetPeers::users(*caller), peer->uid, sessions)) {
      authority.log().notice("refused %{public}s running as user %{public}d",
                             {logPublic(PeerText::clean(peer->identifier, PeerText::nameLimit)),
                              logPublic(static_cast<std::int64_t>(peer->uid))});
      return false;
    }
    // The interface must be in place before resume(), which lets messages start to arrive.
    connection->setExportedInterface(netServiceInterface(authority, connection, *peer, peers));
    connection->resume();
    return true;
  };
}

// The service's cap makes room for the largest bundle the extension downloads itself.
static_assert(rules::RulesDownload::maxBytes <= MacIPC::kLargestRuleBundle);

bool startListening(Authority& authority, const NetServiceStart& start) {
  const auto& team = authority.settings().teamID;
  if (!start.serviceName || start.serviceName->empty() || !team || team->empty() || !start.listen) {
    return false;
  }
  NetPeers peers{*team, authority.applicationIdentifier()};
  // Built before the listen call, because `peers` is moved into the accept handler there.
  const std::string requirement = peers.requirement();
  std::shared_ptr<platform::xpc::Listener> listener;
  try {
    listener = start.listen(*start.serviceName, requirement, MacIPC::kNetServiceFrameCap,
                            netServiceAccept(authority, std::move(peers), start.sessions));
  } catch (const std::exception& error) {
    authority.log().error("service not started: %{public}s", {logPublic(error.what())});
    return false;
  }
  // A null listener counts as a failed start, just as an exception does.
  if (!listener) return false;
  listener->resume();
  // The local pointer ends with this function, so the Authority takes a share to keep the listener
  // alive.
  authority.keepListener(listener);
  // The service is already listening here, so a record that cannot be written is logged and the
  // result stays true.
  try {
    const auto& name = *start.serviceName;
    // The file holds the bytes of the name alone, with no line end or terminating zero.
    MacIPC::RootOwnedFile::write(
        platform::ByteView(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()),
        MacIPC::NetServiceName::recordedFile(start.paths));
  } catch (const std::exception& error) {
    authority.log().notice("service name not recorded: %{public}s", {logPublic(error.what())});
  }
  return true;
}

}  // namespace netext::service
