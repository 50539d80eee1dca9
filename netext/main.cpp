// marvane-net: the network extension as one process. It builds the one owner of the enforced
// state and starts its service, starts the time keeper and the heartbeat sender, then runs the
// DNS proxy on a loopback port and, run as root, the content filter on the machine's new
// connections, until SIGINT or SIGTERM, and stops everything in reverse order.
// A stop by one of those signals is a clean end, which the next start does not count towards
// the crash-loop guard; a kill or a crash is counted.
//
//   marvane-net [--root DIR] [--dns-port N] [--upstream ADDR:PORT] [--log-level LEVEL]
//               [--baseline FILE] [--team-keys FILE] [--no-filter]
//
// --root DIR           the system root every path is resolved under ("/" by default)
// --dns-port N         the DNS proxy's port on 127.0.0.1 (53; 0 picks a free one)
// --upstream ADDR:PORT the resolver the proxy forwards to (the first "nameserver" of
//                      DIR/etc/resolv.conf, else the shipped default)
// --log-level LEVEL    debug, info, default, error or fault (info)
// --baseline FILE      the built-in rule bundle (the one this build signed by default)
// --team-keys FILE     the pinned public keys of the teams whose code seals are believed, JSON
//                      {"TEAM": ["<Base64 key>", ...]}; the file must belong to this program's
//                      user and be writable by no one else. Without it no seal verifies: the
//                      program then knows no app by its code identity and serves no one.
// --no-filter          no content filter: no connection of the machine is judged
//
// The content filter judges every new outbound connection of the whole machine while it runs
// (other programs' TCP and UDP, through a netfilter queue and rules of its own, removed at
// stop). It needs root and a kernel with the NFQUEUE target; without them the program runs
// without it and says so in the log. The queue lets packets pass while no filter listens, so a
// crashed extension never cuts the machine off. The extension's own connections are told
// apart by its effective group (see KernelQueueSettings::ownGroup), which it takes at start.
//
// Once the proxy listens it prints "dns proxy on 127.0.0.1:PORT" on standard output. The
// backend being out of reach only shows in the log.
#include <unistd.h>

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "lib/policy/pinned_keys.hpp"
#include "lib/policy/time_verifier.hpp"
#include "netext/dns/dns_listener.hpp"
#include "netext/dns/dns_proxy_provider.hpp"
#include "netext/dns/family_lookups.hpp"
#include "netext/dns/safe_dns_upstream.hpp"
#include "netext/dns/system_asker_lookup.hpp"
#include "netext/filter/dns_redirect_rules.hpp"
#include "netext/filter/filter_data_provider.hpp"
#include "netext/filter/filter_heartbeat.hpp"
#include "netext/filter/nfqueue_flow_source.hpp"
#include "netext/filter/open_connections.hpp"
#include "netext/filter/sealed_process_reader.hpp"
#include "netext/filter/signing_identity.hpp"
#include "netext/rules/rule_bundle_choice.hpp"
#include "netext/rules/shipped_rules.hpp"
#include "netext/service/authority.hpp"
#include "netext/service/authority_heartbeat.hpp"
#include "netext/service/block_summary.hpp"
#include "netext/service/enforced_files.hpp"
#include "netext/service/heartbeat_sender.hpp"
#include "netext/service/login_manager_power_notices.hpp"
#include "netext/service/net_service.hpp"
#include "netext/service/time_keeper.hpp"
#include "netext/service/time_keeper_clock_set.hpp"
#include "netext/verdict/flow_verdict.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/own_identity.hpp"
#include "platform/codesign/seal_peer_verifier.hpp"
#include "platform/codesign/sealed_group.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/core/stop_signals.hpp"
#include "platform/fs/file_system_calls.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log_argument.hpp"
#include "platform/log/logger.hpp"
#include "platform/log/stderr_sink.hpp"
#include "platform/net/netlink_path_monitor.hpp"
#include "platform/net/unwatched_path_monitor.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"
#include "platform/program/program.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/session/logind_user_sessions.hpp"
#include "platform/settings/dns_proxy_settings.hpp"
#include "platform/tools/tool_runner.hpp"
#include "platform/xpc/socket_transport.hpp"

#ifndef MARVANE_BASELINE_BUNDLE
#define MARVANE_BASELINE_BUNDLE ""
#endif

namespace {

namespace fs = std::filesystem;
using platform::logPublic;

constexpr std::string_view kProgram = "marvane-net";

// ---- options ----------------------------------------------------------------------------------

struct Endpoint {
  std::string address;
  std::uint16_t port = 53;
};

struct Options {
  fs::path root = "/";
  std::uint16_t dnsPort = 53;
  std::optional<Endpoint> upstream;
  platform::LogLevel logLevel = platform::LogLevel::info;
  fs::path baseline = MARVANE_BASELINE_BUNDLE;
  platform::codesign::TeamKeys teamKeys;
  bool filter = true;
};

std::uint16_t portNumber(const std::string& text) {
  std::size_t used = 0;
  const unsigned long value = std::stoul(text, &used);
  if (used != text.size() || value > 65535) throw std::invalid_argument("not a port: " + text);
  return static_cast<std::uint16_t>(value);
}

// "1.2.3.4:53", "[::1]:53", or an address alone (port 53).
Endpoint endpointOf(const std::string& text) {
  Endpoint out;
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string::npos) throw std::invalid_argument("not an address: " + text);
    out.address = text.substr(1, close - 1);
    if (close + 1 < text.size()) {
      if (text[close + 1] != ':') throw std::invalid_argument("not an address: " + text);
      out.port = portNumber(text.substr(close + 2));
    }
  } else if (const auto colon = text.rfind(':');
             colon != std::string::npos && text.find(':') == colon) {
    out.address = text.substr(0, colon);
    out.port = portNumber(text.substr(colon + 1));
  } else {
    out.address = text;
  }
  if (out.address.empty()) throw std::invalid_argument("not an address: " + text);
  return out;
}

// The first "nameserver" of the root's resolv.conf; none when there is no such line.
std::optional<std::string> systemNameserver(const platform::Paths& paths) {
  std::ifstream in(paths.resolve("/etc/resolv.conf"));
  std::string line;
  while (std::getline(in, line)) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, 10, "nameserver") != 0) continue;
    const auto address = line.find_first_not_of(" \t", start + 10);
    if (address == std::string::npos || address == start + 10) continue;
    const auto end = line.find_first_of(" \t#;", address);
    return line.substr(address, end == std::string::npos ? std::string::npos : end - address);
  }
  return std::nullopt;
}

bool isLoopbackText(const std::string& address) {
  return address.rfind("127.", 0) == 0 || address == "::1" || address == "localhost";
}

// Where the proxy forwards to: the option, else the system's resolver, else the shipped
// default. A system resolver on the loopback at the proxy's own port would be the proxy
// itself, so the default takes its place.
platform::settings::DNSProxySettings proxySettings(const Options& options,
                                                   const platform::Paths& paths) {
  platform::settings::DNSProxySettings settings;
  settings.listenPort = options.dnsPort;
  if (options.upstream) {
    settings.upstreamAddress = options.upstream->address;
    settings.upstreamPort = options.upstream->port;
  } else if (const auto nameserver = systemNameserver(paths)) {
    if (!(isLoopbackText(*nameserver) && options.dnsPort == 53)) {
      settings.upstreamAddress = *nameserver;
      settings.upstreamPort = 53;
    }
  }
  return settings;
}

// ---- the bundle around the executable -----------------------------------------------------------

// What the extension knows of itself from its seal and its bundle's Info.plist.
struct SelfFacts {
  std::optional<platform::codesign::CodeIdentity> identity;
  std::optional<std::string> serviceName;
};

SelfFacts readSelf(platform::codesign::CodeIdentityReader& identities) {
  SelfFacts facts;
  platform::codesign::SealedOwnIdentity own(identities);
  facts.identity = own.identity();
  if (!facts.identity) return facts;
  // The executable lies in Contents/MacOS; the information list in Contents.
  const auto executable = platform::codesign::ownExecutablePath();
  if (!executable) return facts;
  const auto plist = executable->parent_path().parent_path() / "Info.plist";
  auto bytes = platform::fs::readFileIfPresent(plist);
  if (!bytes) throw std::move(bytes).error();
  if (*bytes) {
    if (const auto value = platform::plist::parse(**bytes)) {
      facts.serviceName = value->stringAt({"NetworkExtension", "NEMachServiceName"});
    }
  }
  return facts;
}

std::optional<platform::Bytes> readBaseline(const fs::path& file, const platform::Logger& log) {
  if (file.empty()) return std::nullopt;
  platform::fs::ReadRequirements requirements;
  requirements.maxSize = std::size_t{1} << 30;
  auto bytes = platform::fs::readFileIfPresent(file, requirements);
  if (!bytes) {
    log.error("built-in rule bundle unreadable: %{public}s", {logPublic(bytes.error().what())});
    return std::nullopt;
  }
  if (!*bytes) log.error("no built-in rule bundle at %{public}s", {logPublic(file.string())});
  return std::move(bytes).value();
}

// ---- the extension ------------------------------------------------------------------------------

// A path monitor on netlink, or, where the kernel refuses one, a monitor that reports one
// satisfied path and never changes.
std::unique_ptr<platform::net::PathMonitor> makeMonitor(const platform::Logger& log) {
  try {
    return std::make_unique<platform::net::NetlinkPathMonitor>();
  } catch (const std::exception& failure) {
    log.error("no network path monitor: %{public}s", {logPublic(failure.what())});
    return std::make_unique<platform::net::UnwatchedPathMonitor>();
  }
}

// What the content filter tells the heartbeat sender of its start and stop.
class FilterHeartbeatLink final : public netext::filter::FilterHeartbeat {
 public:
  explicit FilterHeartbeatLink(netext::service::HeartbeatSender& sender) : sender_(sender) {}
  void filterStarted() override { sender_.changed(); }
  void filterStopping(long reason, std::function<void()> done) override {
    sender_.filterStopping(reason, std::move(done));
  }

 private:
  netext::service::HeartbeatSender& sender_;
};

// The content filter on the machine's connections: the provider and the kernel source that
// feeds it, made and started together.
struct ContentFilter {
  netext::filter::SealedProcessReader processes;
  netext::filter::SigningIdentity identities{processes};
  platform::tools::SpawnToolRunner tools;
  netext::filter::NfqueueFlowSource source;
  std::shared_ptr<netext::filter::FilterDataProvider> provider;

  ContentFilter(platform::codesign::CodeIdentityReader& codes, const platform::Clock& clock,
                const platform::Logger& log)
      : processes(codes), source(tools, clock, log, {}) {}
};

// Every component of the process, in the order they are made; the destructor ends them in the
// reverse order, each stopped and its threads joined.
class Extension {
 public:
  Extension(const Options& options, std::shared_ptr<platform::LogSink> sink)
      : options_(options),
        paths_(options.root),
        identities_(options.teamKeys),
        self_(readSelf(identities_)),
        subsystem_(self_.identity
                       ? self_.identity->identifier
                       : std::string(netext::service::Authority::defaultBundleIdentifier)),
        filterLog_(sink, subsystem_, "filter"),
        authorityLog_(sink, subsystem_, "authority"),
        dnsLog_(sink, subsystem_, "dns"),
        files_(paths_.extensionFolder(), paths_.root(), calls_),
        summary_(summaryQueue_, filterLog_),
        notifier_(platform::notify::NotifyFolder::system(paths_)),
        monitor_(makeMonitor(authorityLog_)),
        safeUpstream_(safeHttp_, *monitor_, safeQueue_, *clock_, dnsLog_),
        family_(familyHttp_, *monitor_, familyQueue_, *clock_, filterLog_, paths_.extensionFolder(),
                [this](const std::string& host) { adult(host); }),
        authority_(
            netext::service::Authority::Dependencies{
                files_, clock_, authorityLog_, summary_, notifier_,
                netext::service::LayerProbes{[this] { return safeUpstream_.isFailing(); },
                                             [this] { return family_.isUnavailable(); }}},
            authoritySettings(options)),
        open_(std::make_unique<netext::filter::OpenConnections>(
            authority_, family_, cutQueue_, filterLog_, netext::verdict::FlowVerdict::defaults())),
        heartbeat_(heartbeatQueue_, heartbeatHttp_, *monitor_, notifier_, authority_, *clock_,
                   authorityLog_, netext::service::HeartbeatSender::Settings{paths_}),
        heartbeatLink_(heartbeat_),
        filterHeartbeat_(heartbeat_),
        timeKeeper_(
            timeQueue_, timeHttp_, *monitor_, power_, clockSet_, authority_, heartbeatLink_,
            [this](std::function<void()> done) { heartbeat_.willSleep(std::move(done)); },
            MacPolicy::TimeVerifier(MacPolicy::SigningKeys::pinned()), *clock_, authorityLog_),
        peers_(identities_,
               platform::codesign::SealedCallers{platform::codesign::findSealedGroup()}),
        transport_(paths_.servicesFolder(), peers_),
        provider_(authority_, family_, safeUpstream_, *clock_, filterLog_),
        askers_(identities_),
        listener_(provider_, askers_, proxySettings(options, paths_)) {
    openLive_.store(open_.get());
  }

  ~Extension() { stopComponents(); }

  Extension(const Extension&) = delete;
  Extension& operator=(const Extension&) = delete;

  // The steps of the extension's start, in order; returns the DNS proxy's port.
  std::uint16_t start() {
    authority_.attach(heartbeatLink_, [this](std::string after) {
      if (auto* open = openLive_.load()) open->recheck(std::move(after));
    });
    startService();
    timeKeeper_.start();
    heartbeat_.start();
    listener_.start();
    if (options_.filter) {
      startFilter();
      takeMachineDNS();
    }
    return listener_.port();
  }

  // The end a stop signal asks for: every component stopped, then the run marked as ended
  // cleanly, so the next start is not counted as one after a crash.
  void stop() {
    stopComponents();
    authority_.endedCleanly();
  }

  const platform::Logger& log() const { return authorityLog_; }

 private:
  // Ends every component in the reverse order of their making, each stopped and its threads
  // joined; once.
  void stopComponents() {
    if (stopped_) return;
    stopped_ = true;
    // The filter first: its stop reaches the heartbeat sender, and its rules must go while
    // the rest still runs.
    if (filter_) filter_->source.stop(0);
    // The machine's lookups go back to their resolvers before the proxy stops answering them.
    redirect_.reset();
    if (listener6_) listener6_->stop(0);
    listener_.stop(0);
    timeKeeper_.stop();
    heartbeat_.stop();
    transport_.stop();
    // No thread is left to call back into the open connections once every queue and HTTP
    // client has ended.
    for (auto* queue : {&cutQueue_, &filterTimers_, &timeQueue_, &heartbeatQueue_, &familyQueue_,
                        &safeQueue_, &summaryQueue_}) {
      queue->stop();
      queue->join();
    }
    filter_.reset();
    for (auto* http : {&timeHttp_, &heartbeatHttp_, &familyHttp_, &safeHttp_}) http->stop();
    openLive_.store(nullptr);
    open_.reset();
    if (auto* netlink = dynamic_cast<platform::net::NetlinkPathMonitor*>(monitor_.get())) {
      netlink->stop();
    }
    notifier_.stop();
  }

  netext::service::Authority::Settings authoritySettings(const Options& options) const {
    netext::service::Authority::Settings settings;
    settings.bundleIdentifier = subsystem_;
    if (self_.identity) {
      settings.bundleVersion = self_.identity->version;
      settings.teamID = self_.identity->team;
    }
    settings.ruleKeys = netext::rules::RuleKeys::pinned(netext::rules::shippedRulesSettings());
    settings.baseline = readBaseline(options.baseline, authorityLog_);
    settings.signingKeys = MacPolicy::SigningKeys::pinned();
    return settings;
  }

  void startService() {
    const bool listening = netext::service::startListening(
        authority_, {self_.serviceName, paths_,
                     [this](const std::string& name, const std::string& requirement,
                            platform::xpc::FrameCap cap, platform::xpc::AcceptHandler accept) {
                       return transport_.listen(name, requirement, cap, std::move(accept));
                     },
                     sessions_});
    if (listening && !platform::codesign::findSealedGroup()) {
      authorityLog_.fault("no group %{public}s: the service serves no caller",
                          {logPublic(std::string(platform::codesign::kSealedGroupName))});
    }
    if (!listening) {
      authorityLog_.notice("running without the service: %{public}s",
                           {logPublic(self_.identity ? "no service name in the bundle"
                                                     : "this program carries no verified seal")});
    }
  }

  // The content filter, when this process may run it; the program goes on without it when the
  // kernel or the user cannot.
  void startFilter() {
    if (::geteuid() != 0) {
      filterLog_.notice("content filter off: %{public}s", {logPublic("not run as root")});
      return;
    }
    auto filter = std::make_unique<ContentFilter>(identities_, *clock_, filterLog_);
    filter->provider =
        netext::filter::FilterDataProvider::make(netext::filter::FilterDataProvider::Dependencies{
            authority_, family_, *open_, filter->source, filter->identities, filterHeartbeat_,
            *clock_, filterTimers_, filterLog_, netext::verdict::FlowVerdict::defaults()});
    filter->source.attach(filter->provider);
    if (const auto error = filter->source.start()) {
      filterLog_.error("content filter off: %{public}s", {logPublic(*error)});
      return;
    }
    filter_ = std::move(filter);
  }

  // Every lookup of the machine to port 53 goes to the proxy, as the platform's DNS proxy takes
  // them all: IPv4 to the listener on 127.0.0.1, IPv6 to a second one on ::1 at the same port.
  // Only as root, and only with the filter's own group taken, which lets the proxy's own
  // queries to its upstream leave as asked.
  void takeMachineDNS() {
    if (::geteuid() != 0 || ::getegid() != netext::filter::KernelQueueSettings{}.ownGroup) {
      dnsLog_.notice("the machine's lookups stay with their resolvers: %{public}s",
                     {logPublic("not run as root")});
      return;
    }
    const std::uint16_t port = listener_.port();
    auto settings = proxySettings(options_, paths_);
    settings.listenAddress = "::1";
    settings.listenPort = port;
    try {
      listener6_ = std::make_unique<netext::dns::DNSListener>(provider_, askers_, settings);
      listener6_->start();
    } catch (const std::exception& failure) {
      dnsLog_.notice("no DNS listener on ::1: %{public}s", {logPublic(failure.what())});
      listener6_.reset();
    }
    redirect_ = std::make_unique<netext::filter::DNSRedirectRules>(
        redirectTools_, netext::filter::DNSRedirectRules::Settings{.port = port});
    if (const auto error = redirect_->install(listener6_ != nullptr)) {
      dnsLog_.error("the machine's lookups stay with their resolvers: %{public}s",
                    {logPublic(*error)});
      redirect_.reset();
      return;
    }
    dnsLog_.notice("the machine's lookups to port 53 go to the proxy on port %{public}s%{public}s",
                   {logPublic(std::to_string(port)),
                    logPublic(redirect_->v6() ? ", IPv6 too" : ", IPv4 only")});
  }

  // A name the family resolvers called adult: its open connections are cut.
  void adult(const std::string& host) {
    if (auto* open = openLive_.load()) open->familyAnswer(host);
  }

  const Options options_;
  const std::shared_ptr<const platform::Clock> clock_ = std::make_shared<platform::SystemClock>();
  const platform::Paths paths_;
  platform::codesign::CodeIdentityReader identities_;
  const SelfFacts self_;
  const std::string subsystem_;
  const platform::Logger filterLog_;
  const platform::Logger authorityLog_;
  const platform::Logger dnsLog_;

  platform::fs::SystemFileSystemCalls calls_;
  netext::service::EnforcedFiles files_;
  platform::SerialQueue summaryQueue_{"in.corvella.marvane.summary"};
  netext::service::BlockSummary summary_;
  platform::notify::FolderNotifier notifier_;
  std::unique_ptr<platform::net::PathMonitor> monitor_;

  platform::http::CurlHttpClient safeHttp_{netext::dns::SafeDNSUpstream::clientOptions()};
  platform::SerialQueue safeQueue_{std::string(netext::dns::SafeDNSUpstream::queueLabel)};
  netext::dns::SafeDNSUpstream safeUpstream_;
  platform::http::CurlHttpClient familyHttp_{netext::dns::FamilyLookups::clientOptions()};
  platform::SerialQueue familyQueue_{std::string(netext::dns::FamilyLookups::queueLabel)};
  netext::dns::FamilyLookups family_;

  netext::service::Authority authority_;
  platform::SerialQueue cutQueue_{std::string(netext::filter::OpenConnections::queueLabel)};
  std::unique_ptr<netext::filter::OpenConnections> open_;
  std::atomic<netext::filter::OpenConnections*> openLive_{nullptr};

  platform::http::CurlHttpClient heartbeatHttp_{netext::service::HeartbeatSender::clientOptions()};
  platform::SerialQueue heartbeatQueue_{std::string(netext::service::HeartbeatSender::queueLabel)};
  netext::service::HeartbeatSender heartbeat_;
  netext::service::HeartbeatSenderLink heartbeatLink_;
  FilterHeartbeatLink filterHeartbeat_;
  platform::SerialQueue filterTimers_{"in.corvella.marvane.filter"};
  std::unique_ptr<ContentFilter> filter_;

  // Sleep, wake and shutdown come from the login manager. A power-off it starts is the system's
  // shutdown announcement, which the heartbeat watches observe by name.
  netext::service::LoginManagerPowerNotices power_{
      authorityLog_.withCategory("power"),
      [this] { notifier_.post(netext::service::HeartbeatSender::shutdownInitiated); }};
  netext::service::TimerfdClockSetNotices clockSet_;
  platform::http::CurlHttpClient timeHttp_{netext::service::TimeKeeper::clientOptions()};
  platform::SerialQueue timeQueue_{std::string(netext::service::TimeKeeper::queueLabel)};
  netext::service::TimeKeeper timeKeeper_;

  platform::codesign::SealPeerVerifier peers_;
  platform::session::LogindUserSessions sessions_;
  platform::xpc::SocketTransport transport_;

  netext::dns::DNSProxyProvider provider_;
  netext::dns::SystemAskerLookup askers_;
  netext::dns::DNSListener listener_;
  std::unique_ptr<netext::dns::DNSListener> listener6_;
  platform::tools::SpawnToolRunner redirectTools_;
  std::unique_ptr<netext::filter::DNSRedirectRules> redirect_;
  bool stopped_ = false;
};

int run(Options options, const platform::StopSignals& signals) {
  auto sink = std::make_shared<platform::StderrSink>(std::cerr, options.logLevel);
  // Every socket the process opens from here on carries its own group, which the filter's
  // rules let pass; taken before any thread starts, so every thread has it.
  if (options.filter && ::geteuid() == 0 &&
      ::setegid(netext::filter::KernelQueueSettings{}.ownGroup) != 0) {
    std::cerr << kProgram << ": content filter off: cannot take its own group\n";
    options.filter = false;
  }
  Extension extension(options, sink);
  const std::uint16_t port = extension.start();
  std::cout << "dns proxy on 127.0.0.1:" << port << std::endl;

  const int signal = signals.wait();
  extension.log().notice("stopping on signal %{public}d", {logPublic(signal)});
  extension.stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::program::Program program(
      std::string(kProgram), {.signals = platform::program::Signals::stop, .dumpable = false});
  Options options;
  program.root(options.root)
      .option("--dns-port", "N",
              [&](const std::string& value) { options.dnsPort = portNumber(value); })
      .option("--upstream", "ADDR:PORT",
              [&](const std::string& value) { options.upstream = endpointOf(value); })
      .logLevel(options.logLevel)
      .option("--baseline", "FILE", [&](const std::string& value) { options.baseline = value; })
      .option("--team-keys", "FILE",
              [&](const std::string& value) {
                options.teamKeys = platform::codesign::readTeamKeysFile(value);
              })
      .flag("--no-filter", [&] { options.filter = false; });
  return program.run(argc, argv, [&] { return run(options, program.stopSignals()); });
}
