/*
 * Judges network flows in two phases. handleNewFlow() decides on the facts known at the start and
 * drops, allows, pauses or asks to peek; peeked bytes then come to handleOutboundData(), which
 * reads a name from them and has judgeName() decide again. Either phase may pause a flow for a
 * family check, whose callback ends in resumeNewFlow() or resumeDataFlow() with a copy of what the
 * flow needs. Socket flows let through go to opened(), except port 53 flows allowed at once and
 * port 53 datagrams, and handleReport() takes them out on close. Within one judgement the rules,
 * apps and peek settings come from a single snapshot, so they agree with each other.
 */
#include "netext/filter/filter_data_provider.hpp"

#include <stdexcept>
#include <utility>

#include "netext/family/family_gate.hpp"
#include "netext/filter/socket_flow_facts.hpp"
#include "netext/rules/host_map.hpp"
#include "netext/verdict/browser_identity.hpp"
#include "netext/verdict/shared_work.hpp"
#include "netext/wire/connection_start.hpp"
#include "netext/wire/dns_message.hpp"
#include "netext/wire/host_name.hpp"
#include "netext/wire/quic_initial.hpp"

namespace netext::filter {

using family::FamilyAnswer;
using platform::logPrivate;
using platform::logPublic;
using rules::BlockReason;
using rules::FilterRules;
using rules::HostVerdict;
using verdict::BrowserIdentity;
using verdict::FlowDecision;
using verdict::FlowFacts;
using verdict::FlowVerdict;
using verdict::OpenFlow;
using wire::ClientHello;
using wire::ConnectionStart;
using wire::DNSMessage;
using wire::FlowID;
using wire::HostName;
using wire::PeekBuffers;

namespace {

constexpr long dnsPort = 53;
constexpr std::string_view sharedForBlockedApp = "sharedForBlockedApp";

// The app as log lines name it.
std::string appLabel(const FlowFacts& facts) { return facts.signingID.value_or("?"); }

// None both for a missing text and for one that HostName refuses, so a start with an unusable name
// is judged like a start without one.
std::optional<std::string> normalisedName(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return HostName::normalised(*text);
}

// Ends the reading of a flow: all bytes pass and no more are asked for. Marked as reported, like
// the other verdicts that go with opened(), since the connection table is cleared by the close
// report.
DataVerdict passAll() { return DataVerdict::passPeek(DataVerdict::passAllBytes, 0).reported(); }

// Calls a completion exactly once, from whichever of two racing callers comes first.
class Once {
 public:
  explicit Once(std::function<void()> handler) : handler_(std::move(handler)) {}

  // The timer may already have fired before its handle arrives here. An empty handler_ shows that,
  // and the handle is then cancelled instead of kept.
  void setTimer(platform::TimerHandle timer) {
    const std::lock_guard guard(lock_);
    if (handler_) {
      timer_ = std::move(timer);
    } else {
      timer.cancel();
    }
  }

  // The first caller takes the handler and leaves an empty one, so a second caller finds nothing
  // to run. With a 6 second deadline and a heartbeat done after 2, the handler runs at 2 and the
  // timer is cancelled.
  void fire() {
    std::function<void()> handler;
    platform::TimerHandle timer;
    {
      const std::lock_guard guard(lock_);
      handler = std::exchange(handler_, nullptr);
      timer = std::exchange(timer_, platform::TimerHandle());
    }
    // The deadline has nothing left to do once the completion ran.
    timer.cancel();
    // Called after the lock is released, so a handler that comes back to this object cannot
    // deadlock.
    if (handler) handler();
  }

 private:
  std::mutex lock_;
  // Empty once fired; this is also the mark that the completion has been used up.
  std::function<void()> handler_;
  platform::TimerHandle timer_;
};

}  // namespace

// A new flow held while the family resolvers are asked about its host.
struct FilterDataProvider::PausedNewFlow {
  // A copy, because the reference given to handleNewFlow() need not last until the answer comes.
  FilterFlow flow;
  OpenFlow open;
  std::string app;
  // The normalised host that was put to the resolvers, and the one a block is recorded with.
  std::string name;
  // The flow is to be read once allowed.
  bool reads = false;
  // Held apart from the provider, so that a block can still be recorded when the provider is gone.
  // It is borrowed and must outlive the check.
  provider::ProviderAuthority* authority = nullptr;
  platform::Logger logger;
};

// A flow held in its data phase while the family resolvers are asked about a name read from it.
struct FilterDataProvider::PausedDataFlow {
  FilterFlow flow;
  // Its learned name is the name asked about, so the connection table gets it if the flow is
  // resumed.
  OpenFlow open;
  bool fromBrowser = false;
  std::string name;
  // An owned copy, since it is used after the call that judged the name has returned.
  std::string kind;
  provider::ProviderAuthority* authority = nullptr;
  platform::Logger logger;
};

// A name read from the start of a flow, with what came with it.
struct FilterDataProvider::Judging {
  // Already normalised; none when the start carried no usable name.
  std::optional<std::string> name;
  // Points into the reading held by handleOutboundData(), so it is valid only during judgeName().
  // Null for HTTP.
  const ClientHello* hello = nullptr;
  std::string_view kind;
  // What the log line says of the start: its size, whether the hello was encrypted (TLS only)
  // and the port. Written out only when the line is.
  long size = 0;
  std::optional<bool> encrypted;
  long port = 0;

  // For example "517B ech=false port=443" for a TLS start and "120B port=80" for an HTTP one.
  std::string note() const {
    std::string text = std::to_string(size) + "B";
    if (encrypted) text += std::string(" ech=") + (*encrypted ? "true" : "false");
    return text + " port=" + std::to_string(port);
  }
};

// The constructor is private, so std::make_shared cannot reach it. A shared pointer must own the
// object, because startFilter() calls shared_from_this() and the family checks rely on
// weak_from_this().
std::shared_ptr<FilterDataProvider> FilterDataProvider::make(Dependencies parts) {
  return std::shared_ptr<FilterDataProvider>(new FilterDataProvider(std::move(parts)));
}

FilterDataProvider::FilterDataProvider(Dependencies parts)
    : parts_(std::move(parts)), logger_(parts_.logger.withCategory("filter")) {
  // The verdict is the only part held by a pointer that can be null, and it is dereferenced later
  // without a check.
  if (!parts_.verdict) throw std::invalid_argument("FilterDataProvider needs a flow verdict");
}

// Start and stop.

void FilterDataProvider::startFilter(Started done) {
  // The callback holds a strong reference, so the provider stays alive until the source has
  // answered.
  parts_.source.applySettings(
      FilterSourceSettings{},
      [self = shared_from_this(), done = std::move(done)](std::optional<std::string> error) {
        self->settingsApplied(error, done);
      });
}

void FilterDataProvider::settingsApplied(const std::optional<std::string>& error,
                                         const Started& done) {
  // On failure neither the authority nor the heartbeat is told of a start; only the caller hears
  // of it.
  if (error) {
    logger_.error("start failed: %{public}s", {logPublic(*error)});
    done(error);
    return;
  }
  logger_.notice("started");
  parts_.authority.filterStarted();
  parts_.heartbeat.filterStarted();
  done(std::nullopt);
}

void FilterDataProvider::stopFilter(long reason, std::function<void()> done) {
  logger_.notice("stopped, reason %{public}ld", {logPublic(reason)});
  parts_.authority.filterStopped(reason);
  // Shared by the timer and the heartbeat callback, either of which may come first or long after
  // this call has returned.
  auto once = std::make_shared<Once>(std::move(done));
  // Set before the heartbeat is called, so the stop completes even if the sender never calls back.
  once->setTimer(parts_.timers.schedule(stopDeadlineSeconds, [once] { once->fire(); }));
  parts_.heartbeat.filterStopping(reason, [once] { once->fire(); });
}

// New flows.

FlowFacts FilterDataProvider::flowFacts(const FilterFlow& flow) {
  return socketFlowFacts(flow, parts_.identities);
}

NewFlowVerdict FilterDataProvider::handleNewFlow(const FilterFlow& flow) {
  // A flow that is not a socket has no facts to judge here, so it passes without being registered.
  if (!flow.isSocket) return NewFlowVerdict::allow();
  FlowFacts facts = flowFacts(flow);
  // Only a flow without a host of its own gets one from the map by its address. It is kept apart
  // in mappedHost, so later steps can tell a stated name from an inferred one.
  if (!facts.host && facts.address) {
    const platform::Date now = parts_.clock.now();
    parts_.authority.withHostMap(*facts.address, [&](rules::HostMap& map) {
      facts.mappedHost = map.host(*facts.address, now);
    });
  }
  // Taken once and passed on to newFlowAllowed(), so a change of rules in the meantime cannot mix
  // two states in one verdict.
  const provider::ProviderSnapshot snapshot = parts_.authority.providerSnapshot();
  const FlowVerdict::Judged judged =
      parts_.verdict->decideWithVerdict(facts, snapshot.rules, snapshot.apps, snapshot.peek);
  const FlowDecision& decision = judged.decision;
  switch (decision.kind()) {
    case FlowDecision::Kind::drop: {
      // Relies on a drop decision always carrying a reason.
      const BlockReason reason = *decision.reason();
      parts_.authority.recordBlock(reason, BrowserIdentity::isBrowser(facts.signingID),
                                   facts.host ? facts.host : facts.mappedHost);
      const std::string shown = facts.host         ? *facts.host
                                : facts.mappedHost ? *facts.mappedHost
                                : facts.address    ? *facts.address
                                                   : "?";
      if (logger_.isEnabled(platform::LogLevel::info)) {
        logger_.info("blocked %{public}s app=%{public}s host=%{private}s port=%{public}ld",
                     {logPublic(platform::rawValue(reason)), logPublic(appLabel(facts)),
                      logPrivate(shown), logPublic(facts.port)});
      }
      return NewFlowVerdict::drop();
    }
    // Not registered yet: the flow enters the connection table only after its first bytes have
    // been judged.
    case FlowDecision::Kind::peek:
      if (logger_.isEnabled(platform::LogLevel::debug)) {
        logger_.debug("peek app=%{public}s port=%{public}ld",
                      {logPublic(appLabel(facts)), logPublic(facts.port)});
      }
      return NewFlowVerdict::peek(streamPeekBytes).reported();
    // Not marked as reported, unlike the other peeks: peekDatagram() answers port 53 with a plain
    // allow and registers nothing that a close would have to remove.
    case FlowDecision::Kind::peekDNS:
      return NewFlowVerdict::peek(datagramPeekBytes);
    case FlowDecision::Kind::peekDatagram:
      return NewFlowVerdict::peek(datagramPeekBytes).reported();
    case FlowDecision::Kind::allow:
      break;
  }
  return newFlowAllowed(flow, std::move(facts), snapshot, judged.hostVerdict);
}

// Takes a flow the rules did not stop through its last steps: DNS warm-up, then the family check,
// then registration. The order matters, since a port 53 flow returns before it could be held or
// registered.
NewFlowVerdict FilterDataProvider::newFlowAllowed(const FilterFlow& flow, FlowFacts facts,
                                                  const provider::ProviderSnapshot& snapshot,
                                                  const std::optional<HostVerdict>& hostVerdict) {
  const FilterRules& rules = snapshot.rules;
  const auto& apps = snapshot.apps;
  // Must live as long as `name`, which may be a view into it.
  HostName::Buffer buffer;
  const std::optional<std::string_view> name =
      facts.host ? HostName::normalised(*facts.host, buffer) : std::nullopt;

  // Shared work is let through even for an app that may not use the network; it is counted.
  if (verdict::SharedWork::applies(facts) && FlowVerdict::appReason(facts, rules, apps)) {
    parts_.authority.countInSummary(sharedForBlockedApp);
  }
  // A DNS flow is never held for a family check. Its name only starts one early, so the answer may
  // be known by the time a connection to that host is opened.
  if (facts.port == dnsPort) {
    if (name) warmUp(*name, rules);
    return NewFlowVerdict::allow();
  }

  // Worked out before a possible pause, because the resumed flow needs the same choice between
  // peek and allow and no longer has the snapshot.
  const bool reads = FlowVerdict::readsNamedStart(facts, rules, apps, snapshot.peek);
  if (name && FlowVerdict::asksFamily(*name, facts, rules, apps, hostVerdict)) {
    // Three outcomes: no answer yet means ask and hold, adult means drop, and any other answer
    // goes on to registration below.
    const auto answer = parts_.family.knownAnswer(*name);
    if (!answer) {
      const std::string asked(*name);
      // The facts are copied, not moved, because they are still needed below when tryCheck()
      // refuses.
      PausedNewFlow paused{
          flow,   OpenFlow{facts, std::nullopt}, appLabel(facts), asked, reads, &parts_.authority,
          logger_};
      // Held while the resolvers are asked; when none can be, it goes on as a flow resumed
      // without an answer would, without waiting for the service's queue to say so.
      if (parts_.family.tryCheck(asked, [provider = weak_from_this(), paused = std::move(paused)](
                                            std::optional<FamilyAnswer> answer) {
            resumeNewFlow(provider, paused, answer);
          })) {
        // Nothing is registered yet; resumeNewFlow() does that if the flow is let through.
        return NewFlowVerdict::pause();
      }
    } else if (*answer == FamilyAnswer::adult) {
      parts_.authority.recordBlock(BlockReason::familyResolver,
                                   BrowserIdentity::isBrowser(facts.signingID), std::string(*name));
      logger_.info("blocked by the family resolver app=%{public}s name=%{private}s",
                   {logPublic(appLabel(facts)), logPrivate(*name)});
      return NewFlowVerdict::drop();
    }
  }

  if (facts.port == 443) {
    if (logger_.isEnabled(platform::LogLevel::debug)) {
      logger_.debug(
          "allow app=%{public}s named=%{bool,public}d mapped=%{bool,public}d port=443 "
          "udp=%{bool,public}d reads=%{bool,public}d",
          {logPublic(appLabel(facts)), logPublic(facts.host.has_value()),
           logPublic(facts.mappedHost.has_value()),
           logPublic(facts.transport == FlowFacts::Transport::udp), logPublic(reads)});
    }
  }
  // Registered even when its start is still to be read, and then without a learned name. Once the
  // start is read, letGo() registers the same id again with the name found.
  opened(flow.id, OpenFlow{std::move(facts), std::nullopt});
  return reads ? NewFlowVerdict::peek(streamPeekBytes).reported()
               : NewFlowVerdict::allow().reported();
}

// Static, since the provider may be gone when the answer comes. Only an adult answer blocks; none
// at all lets the flow through like a good one.
void FilterDataProvider::resumeNewFlow(const std::weak_ptr<FilterDataProvider>& provider,
                                       const PausedNewFlow& paused,
                                       std::optional<FamilyAnswer> answer) {
  if (answer == FamilyAnswer::adult) {
    // Recorded with the host asked about, so that the block page can send the tab there.
    paused.authority->recordBlock(BlockReason::familyResolver,
                                  BrowserIdentity::isBrowser(paused.open.facts.signingID),
                                  paused.name);
    paused.logger.info("blocked by the family resolver app=%{public}s name=%{private}s",
                       {logPublic(paused.app), logPrivate(paused.name)});
    // The block above is recorded whether or not the provider still exists; only the resuming
    // needs it.
    if (const auto self = provider.lock()) {
      self->parts_.source.resumeFlow(paused.flow.id, NewFlowVerdict::drop());
    }
    return;
  }
  const auto verdict = paused.reads ? NewFlowVerdict::peek(streamPeekBytes).reported()
                                    : NewFlowVerdict::allow().reported();
  const auto self = provider.lock();
  if (!self) return;
  // Registered before the flow is resumed, so the table knows it by the time its bytes move.
  if (paused.flow.isSocket) self->opened(paused.flow.id, paused.open);
  self->parts_.source.resumeFlow(paused.flow.id, verdict);
}

// Outbound bytes.

DataVerdict FilterDataProvider::handleOutboundData(const FilterFlow& flow, std::size_t offset,
                                                   platform::ByteView bytes) {
  // Each datagram is judged on its own, so the offset and the peek buffers play no part here.
  if (flow.isSocket && flow.socketProtocol == FilterFlow::udpProtocol) {
    return peekDatagram(flow, bytes);
  }
  // A piece at offset 0 starts the start again, and nearly every start comes whole in it: it is
  // read where it lies, and kept only when more must be waited for.
  std::optional<platform::Bytes> held;
  if (offset > 0) {
    {
      // The lock covers only the buffer. `held` is a copy of the whole start so far, which can
      // then be read and judged without it.
      const std::lock_guard guard(peeksMutex_);
      held = peeks_.add(bytes, offset, flow.id);
    }
    // A later piece makes sense only together with those before it. One at offset 1000 with no
    // kept bytes before it cannot be judged, so the flow is let go.
    if (!held) {
      logger_.debug("peek: a piece missing at %{public}ld, let go",
                    {logPublic(static_cast<long>(offset))});
      return letGo(flow, std::nullopt);
    }
  }
  const platform::ByteView start = held ? platform::ByteView(*held) : bytes;
  // A flow that is not a socket has no port to read and uses 0.
  const long port = flow.isSocket ? remotePort(flow) : 0;
  const auto read = ConnectionStart::read(start, port);
  const long size = static_cast<long>(start.size());
  if (std::holds_alternative<ConnectionStart::Waiting>(read)) {
    // None means the limit for a start has been reached. Waiting ends there and the flow passes
    // unnamed, so a start that never completes cannot grow the buffer without end.
    const auto more = PeekBuffers::nextPeekBytes(start.size());
    if (!more) {
      forgetPeek(flow.id);
      logger_.debug("peek %{public}ldB on port %{public}ld: too big to judge, let go",
                    {logPublic(size), logPublic(port)});
      return letGo(flow, std::nullopt);
    }
    // A piece at a later offset was already kept by add() above; only a first piece read in place
    // must be stored now.
    if (!held) {
      const std::lock_guard guard(peeksMutex_);
      peeks_.add(bytes, 0, flow.id);
    }
    // Passes no byte yet, so nothing leaves before the name has been judged, and asks for a longer
    // start.
    return DataVerdict::passPeek(0, *more);
  }
  // The start is complete, so its buffer can go. The bytes being read are in `held` or in the
  // caller's view, not in that buffer.
  forgetPeek(flow.id);
  const auto& reading = std::get<ConnectionStart::Reading>(read);
  if (const auto* tls = reading.as<ConnectionStart::Reading::Tls>()) {
    return judgeName(flow, Judging{normalisedName(tls->hello.serverName), &tls->hello, "TLS name",
                                   size, tls->hello.encryptedClientHello, port});
  }
  if (const auto* http = reading.as<ConnectionStart::Reading::Http>()) {
    return judgeName(
        flow, Judging{normalisedName(http->host), nullptr, "HTTP Host", size, std::nullopt, port});
  }
  // DNS over a stream only warms up the family answer; the flow itself is let go below, as is a
  // start with no name to judge.
  if (const auto* dns = reading.as<ConnectionStart::Reading::Dns>()) {
    if (dns->message) warmUpQuestion(*dns->message);
  }
  return letGo(flow, std::nullopt);
}

DataVerdict FilterDataProvider::peekDatagram(const FilterFlow& flow, platform::ByteView bytes) {
  if (remotePort(flow) == dnsPort) {
    // A datagram that does not parse is allowed too; it just warms up nothing.
    if (const auto message = DNSMessage::parse(bytes)) warmUpQuestion(*message);
    return DataVerdict::allow();
  }
  // QUIC is recognised by its first packet, whatever the port. The facts are gathered only for the
  // log line, and the block is recorded with no host and not as a browser's.
  if (wire::QUICInitial::matches(bytes)) {
    const FlowFacts facts = flowFacts(flow);
    parts_.authority.recordBlock(BlockReason::quic, false, std::nullopt);
    logger_.info("blocked QUIC on another port app=%{public}s port=%{public}ld",
                 {logPublic(appLabel(facts)), logPublic(facts.port)});
    return DataVerdict::drop();
  }
  return letGo(flow, std::nullopt);
}

// Judges in a fixed order: the door check, the rules on the name, then the family resolvers. The
// first to object drops the flow; if none does, it is registered with the name.
DataVerdict FilterDataProvider::judgeName(const FilterFlow& flow, const Judging& judging) {
  const provider::ProviderSnapshot snapshot = parts_.authority.providerSnapshot();
  const FilterRules& rules = snapshot.rules;
  const FlowVerdict& verdict = *parts_.verdict;
  const auto& name = judging.name;
  // Stays empty for a flow that is not a socket, which also rules out the family check and the
  // browser mark below.
  std::optional<FlowFacts> facts;
  // The verdict on the name that may be put to the family resolvers, when judging made it.
  FlowVerdict::Judged judged{FlowDecision::allow(), std::nullopt};
  // The name for the family resolvers. It starts as the name read, and may become another or none
  // when the flow already had a host.
  std::optional<std::string> asked = name;
  if (flow.isSocket) {
    facts = flowFacts(flow);
    // Comes before any judgement of the name itself, so a flow stopped here is recorded without
    // host or browser.
    const auto door = verdict.afterDoor(name, facts->host, *facts, snapshot.apps);
    if (door && door->isDrop()) {
      parts_.authority.recordBlock(*door->reason(), false, std::nullopt);
      if (logger_.isEnabled(platform::LogLevel::debug)) {
        logger_.debug("door shut: %{public}s %{public}s",
                      {logPublic(judging.kind), logPublic(judging.note())});
      }
      return DataVerdict::drop();
    }
    // What is already known picks the judgement: a host known from the start is weighed together
    // with the name read, a TLS hello without such a host is judged whole, and an HTTP start by
    // its name alone.
    if (facts->host) {
      judged = verdict.afterNamedStartWithVerdict(name, *facts->host, rules);
      // When this gives none, there is nothing further to ask and the family check is skipped.
      asked = verdict.otherName(name, *facts->host);
    } else if (judging.hello) {
      judged = verdict.afterHelloWithVerdict(*judging.hello, *facts, rules);
    } else {
      judged = verdict.afterNameWithVerdict(name, rules);
    }
  } else {
    judged = verdict.afterNameWithVerdict(name, rules);
  }
  const FlowDecision& decision = judged.decision;
  const bool fromBrowser = facts && BrowserIdentity::isBrowser(facts->signingID);

  // A reason is present only when the decision blocks, so its presence stands for the drop.
  if (const auto reason = decision.reason()) {
    parts_.authority.recordBlock(*reason, fromBrowser, name);
    if (logger_.isEnabled(platform::LogLevel::info)) {
      logger_.info("blocked by its %{public}s: %{public}s name=%{private}s",
                   {logPublic(judging.kind), logPublic(platform::rawValue(*reason)),
                    logPrivate(name.value_or("?"))});
    }
    return DataVerdict::drop();
  }
  if (asked && facts &&
      FlowVerdict::asksFamily(*asked, *facts, rules, snapshot.apps, judged.hostVerdict)) {
    const auto answer = parts_.family.knownAnswer(*asked);
    if (!answer) {
      // The facts are copied here, because both a refused check and letGo() below still use them.
      PausedDataFlow paused{flow,   OpenFlow{*facts, asked},   fromBrowser,
                            *asked, std::string(judging.kind), &parts_.authority,
                            logger_};
      // As for a new flow: held only while an answer can come.
      if (parts_.family.tryCheck(*asked, [provider = weak_from_this(), paused = std::move(paused)](
                                             std::optional<FamilyAnswer> answer) {
            resumeDataFlow(provider, paused, answer);
          })) {
        return DataVerdict::pause();
      }
      // No check could be started, so the flow goes on just as resumeDataFlow() would let it:
      // registered with the name asked about, then passed whole.
      opened(flow.id, OpenFlow{*facts, asked});
      return passAll();
    }
    if (*answer == FamilyAnswer::adult) {
      parts_.authority.recordBlock(BlockReason::familyResolver, fromBrowser, *asked);
      logger_.info("blocked by the family resolver (%{public}s) name=%{private}s",
                   {logPublic(judging.kind), logPrivate(*asked)});
      return DataVerdict::drop();
    }
  }
  // Hands over the facts already gathered, so letGo() need not collect them a second time.
  return letGo(flow, name, std::move(facts));
}

// The data-phase counterpart of resumeNewFlow(): an adult answer drops the flow, while any other,
// or none, passes all of it with no further reading.
void FilterDataProvider::resumeDataFlow(const std::weak_ptr<FilterDataProvider>& provider,
                                        const PausedDataFlow& paused,
                                        std::optional<FamilyAnswer> answer) {
  if (answer == FamilyAnswer::adult) {
    paused.authority->recordBlock(BlockReason::familyResolver, paused.fromBrowser, paused.name);
    paused.logger.info("blocked by the family resolver (%{public}s) name=%{private}s",
                       {logPublic(paused.kind), logPrivate(paused.name)});
    if (const auto self = provider.lock()) {
      self->parts_.source.resumeFlow(paused.flow.id, DataVerdict::drop());
    }
    return;
  }
  // With the provider gone there is no source to resume through, so the flow is neither registered
  // nor resumed here.
  const auto self = provider.lock();
  if (!self) return;
  if (paused.flow.isSocket) self->opened(paused.flow.id, paused.open);
  self->parts_.source.resumeFlow(paused.flow.id, passAll());
}

// Lets a flow go after its start was looked at. `learned` is the name read from it, or none when
// there was nothing to learn; the facts are gathered here only if the caller had none.
DataVerdict FilterDataProvider::letGo(const FilterFlow& flow, std::optional<std::string> learned,
                                      std::optional<FlowFacts> facts) {
  if (flow.isSocket) {
    if (!facts) facts = flowFacts(flow);
    opened(flow.id, OpenFlow{std::move(*facts), std::move(learned)});
  }
  return passAll();
}

void FilterDataProvider::opened(const FlowID& id, OpenFlow flow) {
  // Built before `flow` is moved away, with its own copy of the facts. Its weak reference means
  // that the connection table does not keep the provider alive.
  FlowHandle handle{weak_from_this(), id, flow.facts};
  parts_.connections.opened(id, std::move(flow), std::move(handle));
}

void FilterDataProvider::forgetPeek(const FlowID& id) {
  const std::lock_guard guard(peeksMutex_);
  peeks_.forget(id);
}

// The rest of the flow's life.

DataVerdict FilterDataProvider::handleOutboundDataComplete(const FilterFlow& flow) {
  // The outbound side may end while a start is still incomplete. No more can come to complete it,
  // so the kept bytes are dropped and the flow is allowed.
  forgetPeek(flow.id);
  return DataVerdict::allow();
}

DataVerdict FilterDataProvider::handleInboundData(const FilterFlow&, std::size_t,
                                                  platform::ByteView) {
  return DataVerdict::allow();
}

DataVerdict FilterDataProvider::handleInboundDataComplete(const FilterFlow&) {
  return DataVerdict::allow();
}

void FilterDataProvider::handleReport(const FlowReport& report) {
  // Other events, and a close that names no flow, leave the table and the buffers as they are.
  if (report.event != FlowReport::Event::flowClosed || !report.flow) return;
  parts_.connections.closed(*report.flow);
  // Needed for a flow that closes in the middle of a peek, whose buffer would otherwise stay
  // behind.
  forgetPeek(*report.flow);
}

void FilterDataProvider::drop(const FlowHandle& flow) { parts_.source.dropFlow(flow.id); }

std::size_t FilterDataProvider::peekBuffers() const {
  const std::lock_guard guard(peeksMutex_);
  return peeks_.count();
}

// Family warm-up.

void FilterDataProvider::warmUp(std::string_view name, const FilterRules& rules) {
  // The tests go from cheap to costly. With the adult blocker off, no family answer is wanted at
  // all.
  if (!rules.adultBlockerOn()) return;
  const auto& config = rules.config();
  // The family resolvers' own hosts, and names the gate never asks about, would make a pointless
  // query.
  if (config.familyResolverHosts.contains(name) || family::FamilyGate::neverAsks(name, config)) {
    return;
  }
  // Only a name the rules plainly allow is worth asking about early; any other verdict ends the
  // warm-up.
  if (rules.verdict(name) != HostVerdict::allow()) return;
  parts_.family.warm(name);
}

void FilterDataProvider::warmUpQuestion(const DNSMessage& message) {
  // A parsed message may hold no question, and only the first one is looked at.
  if (message.questions.empty()) return;
  const auto& question = message.questions.front();
  const auto type = DNSMessage::recordType(question.type);
  // Only address lookups (A and AAAA) suggest that a connection to the name will follow; an MX or
  // TXT query starts nothing.
  if (type != DNSMessage::RecordType::a && type != DNSMessage::RecordType::aaaa) return;
  const auto name = HostName::normalised(question.name);
  if (!name) return;
  warmUp(*name, parts_.authority.providerSnapshot().rules);
}

}  // namespace netext::filter
