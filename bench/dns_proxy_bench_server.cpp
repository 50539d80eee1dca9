// The DNS proxy under load: the program that bench/dns_proxy_bench.sh and bench/dns_compare.sh
// drive with dnsperf. Six commands:
//
//   names DIR [--hosts N] [--queries N] [--key PRIVATE]
//       Writes the test data to DIR: a signed rule bundle listing N hosts "blocked-<i>.example"
//       (each with its subdomains) and 1,000 keyword rules that match none of the names, its public
//       key, the plain host list (one name a line, for resolvers with their own block syntax) and
//       three dnsperf query files: blocked names, allowed names, and a mix of 90% allowed and 10%
//       blocked names. The bundle is signed by the private key file PRIVATE (as `marvane-seal
//       keygen` writes it: a build's rule key, so that marvane-net takes the bundle as its
//       built-in one), else by a key pair made for this run.
//   stub [--port P] [--threads N]
//       Only the upstream stub: a resolver on 127.0.0.1 that answers every A query with one A
//       record (an address made from the name), over UDP and TCP.
//   serve DIR [--port P] [--stub-port P | --upstream-port P] [--threads N] [--system-askers]
//       The stub (unless --upstream-port names one already running) and the DNS listener on
//       127.0.0.1 forwarding to it, judging by the bundle in DIR. Prints "ready PORT", the time
//       from start to ready and the resident memory, then runs until SIGINT or SIGTERM.
//   probe PORT NAME [--pid PID] [--timeout S]
//       Asks 127.0.0.1:PORT for NAME's A record over UDP every few milliseconds until an answer
//       comes, then prints "answer RCODE MS" (the answer's code and the milliseconds waited) and
//       ends with 0. Ends with 1 when S seconds (120) pass, or when process PID ends first.
//   tcp-probe PORT [--queries N]
//       Asks 127.0.0.1:PORT N times (1,000) one after another over TCP, each query over a new
//       connection reset once answered (as the DNS proxy asks a resolver over TCP), and prints
//       "tcp-probe P50 P99" (milliseconds from connecting to the answer): what that way of asking
//       costs by itself.
//   free-port
//       Prints a port of 127.0.0.1 that is free for both UDP and TCP, for a resolver that must be
//       given its port.
//
// Every name comes from the functions below, so the bundle and the query files always agree.
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/bench_bundle.hpp"
#include "netext/dns/asker_lookup.hpp"
#include "netext/dns/dns_listener.hpp"
#include "netext/dns/dns_proxy_provider.hpp"
#include "netext/dns/safe_dns_upstream.hpp"
#include "netext/dns/system_asker_lookup.hpp"
#include "netext/dns/testing/fixed_asker_lookup.hpp"
#include "netext/provider/family_service.hpp"
#include "netext/provider/provider_authority.hpp"
#include "netext/rules/host_map.hpp"
#include "netext/rules/rule_bundle_writer.hpp"
#include "netext/service/host_map_parts.hpp"
#include "netext/wire/dns_framing.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/sealer.hpp"
#include "platform/core/stop_signals.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/log/stderr_sink.hpp"
#include "platform/net/testing/fake_path_monitor.hpp"
#include "platform/queue/serial_queue.hpp"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr std::size_t kDefaultHosts = 1'000'000;
constexpr std::size_t kDefaultQueries = 100'000;
constexpr std::size_t kKeywordRules = 1'000;
// The address map's size in the extension.
constexpr std::size_t kHostMapCapacity = 50'000;

const char* const kBundleFile = "bundle.mvrb";
const char* const kPublicKeyFile = "bundle.pub";
const char* const kHostsFile = "blocked-hosts.txt";
const char* const kBlockedQueries = "queries-blocked.txt";
const char* const kAllowedQueries = "queries-allowed.txt";
const char* const kMixQueries = "queries-mix.txt";

// ---- names ------------------------------------------------------------------------------------

std::string blockedHost(std::size_t i) { return "blocked-" + std::to_string(i) + ".example"; }

// The k-th blocked query: listed hosts spread over the whole list (so lookups mostly miss the
// caches), every other one asked as a subdomain, which the list blocks too.
std::string blockedQuery(std::size_t k, std::size_t hosts) {
  const std::string host = blockedHost((k * 7919) % hosts);
  return k % 2 == 0 ? host : "www." + host;
}

// The k-th allowed query: a name listed nowhere, with or without a subdomain.
std::string allowedQuery(std::size_t k) {
  const std::string host = "allowed-" + std::to_string(k) + ".example";
  return k % 2 == 0 ? host : "www." + host;
}

void writeText(const fs::path& path, const std::string& text) {
  platform::fs::writeFileAtomically(
      path, platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string queryFile(std::size_t count, const std::function<std::string(std::size_t)>& name) {
  std::string text;
  for (std::size_t k = 0; k < count; ++k) text += name(k) + " A\n";
  return text;
}

void writeNames(const fs::path& dir, std::size_t hosts, std::size_t queries,
                const std::optional<fs::path>& keyFile) {
  fs::create_directories(dir);
  netext::rules::RuleBundleWriter writer(
      1, 0, netext::rules::SipHash24{0x0123456789abcdefULL, 0xfedcba9876543210ULL});
  writer.suffixHosts.reserve(hosts);
  std::string list;
  for (std::size_t i = 0; i < hosts; ++i) {
    writer.suffixHosts.insert(blockedHost(i));
    list += blockedHost(i) + "\n";
  }
  writer.hostKeywords = bench::numberedKeywords(kKeywordRules);
  // The given key, else a key pair of this run only: the bundle is trusted by the public key
  // written beside it.
  platform::crypto::ed25519::KeyPair keys;
  if (keyFile) {
    keys.privateKey = platform::codesign::readSigningKey(*keyFile);
    keys.publicKey = platform::crypto::ed25519::publicKeyFromPrivate(keys.privateKey.view());
  } else {
    keys = platform::crypto::ed25519::generateKeyPair();
  }
  const auto bundle = writer.build(keys.privateKey);
  platform::fs::writeFileAtomically(dir / kBundleFile, bundle);
  platform::fs::writeFileAtomically(dir / kPublicKeyFile, keys.publicKey);
  writeText(dir / kHostsFile, list);

  writeText(dir / kBlockedQueries,
            queryFile(queries, [&](std::size_t k) { return blockedQuery(k, hosts); }));
  writeText(dir / kAllowedQueries, queryFile(queries, allowedQuery));
  writeText(dir / kMixQueries, queryFile(queries, [&](std::size_t k) {
              return k % 10 == 0 ? blockedQuery(k / 10, hosts) : allowedQuery(k);
            }));
}

// ---- the upstream stub ------------------------------------------------------------------------

constexpr std::size_t kHeaderSize = 12;

// The answer to a query, written into `out`: the query's id, flags and question, QR and RA set,
// and for an A question one record under the question's name (a pointer to it) with an address
// in 10.0.0.0/8 made from the name, so that different names teach different addresses. Other
// types get no record. Returns 0 for anything that is not a query with one question.
std::size_t stubAnswer(const std::uint8_t* query, std::size_t length, std::uint8_t* out,
                       std::size_t capacity) {
  if (length < kHeaderSize || (query[2] & 0x80) != 0) return 0;
  if (query[4] != 0 || query[5] != 1) return 0;
  std::size_t at = kHeaderSize;
  std::uint32_t hash = 2166136261u;  // FNV-1a over the name, letters folded
  for (;;) {
    if (at >= length) return 0;
    const std::uint8_t label = query[at];
    if (label == 0) break;
    if (label > 63 || at + 1 + label > length) return 0;
    for (std::size_t i = at + 1; i <= at + label; ++i) {
      std::uint8_t c = query[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<std::uint8_t>(c + 32);
      hash = (hash ^ c) * 16777619u;
    }
    at += 1 + label;
  }
  const std::size_t questionEnd = at + 1 + 4;
  if (questionEnd > length) return 0;
  const bool isA = query[at + 1] == 0 && query[at + 2] == 1;
  const std::size_t size = questionEnd + (isA ? 16 : 0);
  if (size > capacity) return 0;

  std::memcpy(out, query, questionEnd);
  out[2] = static_cast<std::uint8_t>(0x80 | (query[2] & 0x79));  // QR, opcode and RD kept
  out[3] = 0x80;                                                 // RA, NOERROR
  out[6] = 0;
  out[7] = isA ? 1 : 0;
  std::memset(out + 8, 0, 4);  // no authority or additional records
  if (isA) {
    // A pointer to the question's name, type A, class IN, TTL 300, four bytes of address.
    constexpr std::array<std::uint8_t, 12> head = {0xC0, 0x0C, 0, 1, 0, 1, 0, 0, 0x01, 0x2C, 0, 4};
    std::uint8_t* record = out + questionEnd;
    std::memcpy(record, head.data(), head.size());
    record[12] = 10;
    record[13] = static_cast<std::uint8_t>(hash >> 16);
    record[14] = static_cast<std::uint8_t>(hash >> 8);
    record[15] = static_cast<std::uint8_t>(hash);
  }
  return size;
}

// A resolver on 127.0.0.1: over UDP, a few threads each with a socket of its own on the same
// port (the kernel spreads datagrams between them) and fixed buffers, so a query costs two
// system calls and no allocation; over TCP, as many Asio threads on one loop.
class UpstreamStub {
 public:
  UpstreamStub(std::uint16_t port, int threads) {
    for (int attempt = 0; attempt < 16 && !bindAll(port, threads); ++attempt) {
      if (port != 0) throw std::runtime_error("the stub cannot bind port " + std::to_string(port));
    }
    if (port_ == 0) throw std::runtime_error("the stub found no free port");
    for (const int fd : udp_) workers_.emplace_back([this, fd] { serveUDP(fd); });
    // As many threads take the TCP connections, each with an accept of its own waiting, so a
    // server opening one per query (as ours does) is not held to one thread here.
    for (int i = 0; i < threads; ++i) accept();
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { io_.run(); });
  }

  ~UpstreamStub() {
    stopping_ = true;
    io_.stop();
    for (auto& worker : workers_) worker.join();
    for (const int fd : udp_) ::close(fd);
  }

  UpstreamStub(const UpstreamStub&) = delete;
  UpstreamStub& operator=(const UpstreamStub&) = delete;

  std::uint16_t port() const { return port_; }

 private:
  static int udpSocket(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int on = 1;
    // Waits end now and then so that the threads see the stop.
    const timeval wait{0, 200'000};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0 ||
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }

  static std::uint16_t boundPort(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
  }

  // Binds every UDP socket and the TCP acceptor on one port (a free one for 0).
  bool bindAll(std::uint16_t port, int threads) {
    for (const int fd : udp_) ::close(fd);
    udp_.clear();
    const int first = udpSocket(port);
    if (first < 0) return false;
    udp_.push_back(first);
    const std::uint16_t bound = boundPort(first);
    for (int i = 1; i < threads; ++i) {
      const int fd = udpSocket(bound);
      if (fd < 0) return false;
      udp_.push_back(fd);
    }
    std::error_code error;
    acceptor_ = asio::ip::tcp::acceptor(io_);
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), bound);
    acceptor_.open(endpoint.protocol(), error);
    if (!error) acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    if (error) return false;
    port_ = bound;
    return true;
  }

  void serveUDP(int fd) {
    std::array<std::uint8_t, 65536> query{};
    std::array<std::uint8_t, 65536> answer{};
    while (!stopping_) {
      sockaddr_in sender{};
      socklen_t senderSize = sizeof sender;
      const auto length = ::recvfrom(fd, query.data(), query.size(), 0,
                                     reinterpret_cast<sockaddr*>(&sender), &senderSize);
      if (length <= 0) continue;  // a timed-out wait, or an error that the next wait retries
      const auto size =
          stubAnswer(query.data(), static_cast<std::size_t>(length), answer.data(), answer.size());
      if (size == 0) continue;
      ::sendto(fd, answer.data(), size, 0, reinterpret_cast<const sockaddr*>(&sender), senderSize);
    }
  }

  // A connection's state. A server that opens a connection per query makes one of these per
  // query, so the buffers are small and not zeroed: the stub's answers are short, and only the
  // bytes a read wrote are read.
  struct Session {
    explicit Session(asio::ip::tcp::socket socket) : socket(std::move(socket)) {}
    asio::ip::tcp::socket socket;
    std::array<std::uint8_t, 4096> buffer;
    platform::Bytes data;
    std::array<std::uint8_t, 4096> answer;
  };

  void accept() {
    acceptor_.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (!error) read(std::make_shared<Session>(std::move(socket)));
      accept();
    });
  }

  void read(const std::shared_ptr<Session>& session) {
    session->socket.async_read_some(
        asio::buffer(session->buffer), [this, session](std::error_code error, std::size_t length) {
          if (error) return;
          session->data.insert(session->data.end(), session->buffer.begin(),
                               session->buffer.begin() + static_cast<std::ptrdiff_t>(length));
          while (const auto query = netext::wire::DNSFraming::take(session->data)) {
            const auto size = stubAnswer(query->data(), query->size(), session->answer.data() + 2,
                                         session->answer.size() - 2);
            if (size == 0) continue;
            session->answer[0] = static_cast<std::uint8_t>(size >> 8);
            session->answer[1] = static_cast<std::uint8_t>(size);
            std::error_code ignored;
            asio::write(session->socket, asio::buffer(session->answer.data(), size + 2), ignored);
          }
          read(session);
        });
  }

  std::atomic<bool> stopping_{false};
  std::vector<int> udp_;
  std::uint16_t port_ = 0;
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_{io_};
  std::vector<std::thread> workers_;
};

// ---- the proxy's surroundings -----------------------------------------------------------------

// The owner of the enforced state, reduced to what the DNS proxy asks of it: one fixed snapshot
// of the rules, the address map in parts as the program keeps it, and blocks counted.
class BenchAuthority final : public netext::provider::ProviderAuthority {
 public:
  explicit BenchAuthority(netext::provider::ProviderSnapshot snapshot)
      : snapshot_(std::move(snapshot)) {}

  netext::provider::ProviderSnapshot providerSnapshot() override {
    std::lock_guard guard(lock_);
    return snapshot_;
  }
  // The snapshot never changes: each thread keeps its first one, as the program's threads keep
  // theirs while the state stands.
  std::shared_ptr<const netext::provider::ProviderSnapshot> keptSnapshot(
      netext::provider::SnapshotKeep& keep) override {
    if (!keep.snapshot)
      keep.snapshot =
          std::make_shared<const netext::provider::ProviderSnapshot>(providerSnapshot());
    return keep.snapshot;
  }
  void recordBlock(netext::rules::BlockReason, bool, std::optional<std::string_view>) override {
    blocks_.fetch_add(1, std::memory_order_relaxed);
  }
  void withHostMap(std::string_view address,
                   const std::function<void(netext::rules::HostMap&)>& work) override {
    hostMap_.with(address, work);
  }
  void dnsProxyStarted() override {}
  void dnsProxyStopped(long) override {}
  void filterStarted() override {}
  void filterStopped(long) override {}
  void countInSummary(std::string_view) override {}

  std::uint64_t blocks() const { return blocks_.load(); }

 private:
  std::mutex lock_;
  const netext::provider::ProviderSnapshot snapshot_;
  netext::service::HostMapParts hostMap_{kHostMapCapacity};
  std::atomic<std::uint64_t> blocks_{0};
};

// Family checks find nothing and ask nobody.
class NoFamilyChecks final : public netext::provider::FamilyService {
 public:
  std::optional<netext::family::FamilyAnswer> knownAnswer(std::string_view) override {
    return std::nullopt;
  }
  void check(std::string, Completion done) override { done(std::nullopt); }
  bool isUnavailable() override { return false; }
};

std::shared_ptr<const netext::rules::RuleBundle> loadBundle(const fs::path& dir) {
  platform::fs::ReadRequirements requirements;
  requirements.maxSize = std::size_t{1} << 30;
  auto bytes = platform::fs::readFile(dir / kBundleFile, requirements);
  if (!bytes) throw std::move(bytes).error();
  auto key = platform::fs::readFile(dir / kPublicKeyFile);
  if (!key) throw std::move(key).error();
  const std::vector<platform::Bytes> keys = {std::move(key).value()};
  return netext::rules::RuleBundle::read(std::move(bytes).value(), keys);
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"), or -1.
long statusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// ---- commands ---------------------------------------------------------------------------------

struct Options {
  std::string command;
  fs::path dir;
  std::size_t hosts = kDefaultHosts;
  std::size_t queries = kDefaultQueries;
  std::uint16_t port = 0;
  std::uint16_t stubPort = 0;
  std::optional<std::uint16_t> upstreamPort;
  int threads = 2;
  bool systemAskers = false;
  std::optional<fs::path> keyFile;
  std::string probeName;
  pid_t watchedPid = 0;
  int timeoutSeconds = 120;
};

int runStub(const Options& options, const platform::StopSignals& signals) {
  UpstreamStub stub(options.stubPort != 0 ? options.stubPort : options.port, options.threads);
  std::cout << "stub " << stub.port() << std::endl;
  signals.wait();
  return 0;
}

int serve(const Options& options, const platform::StopSignals& signals, Clock::time_point started) {
  std::optional<UpstreamStub> stub;
  if (!options.upstreamPort) stub.emplace(options.stubPort, options.threads);
  const std::uint16_t upstreamPort = options.upstreamPort ? *options.upstreamPort : stub->port();

  netext::rules::FilterRules rules(loadBundle(options.dir),
                                   {.adultBlockerOn = true, .safeSearchOn = true});
  rules.setMinute(600);
  BenchAuthority authority(netext::provider::ProviderSnapshot{
      .rules = std::move(rules), .apps = {}, .peek = true, .safeDNS = false});

  platform::SystemClock clock;
  platform::Logger logger(std::make_shared<platform::StderrSink>(), "in.corvella.marvane.mac.net",
                          "dns");
  // Safe DNS is off in the snapshot: the safe upstream is never asked, so it gets no network.
  platform::http::FakeHttpClient http;
  platform::net::FakePathMonitor monitor;
  platform::SerialQueue safeQueue{std::string(netext::dns::SafeDNSUpstream::queueLabel)};
  netext::dns::SafeDNSUpstream safeUpstream(http, monitor, safeQueue, clock, logger);
  NoFamilyChecks family;
  // The asking app matters only for blocks; by default it cannot be told (no browser), as a
  // fixed answer; --system-askers looks each one up through the kernel as the product does.
  platform::codesign::CodeIdentityReader identities{platform::codesign::TeamKeys{}};
  netext::dns::SystemAskerLookup systemAskers(identities);
  netext::dns::FixedAskerLookup fixedAskers;
  netext::dns::AskerLookup& askers =
      options.systemAskers ? static_cast<netext::dns::AskerLookup&>(systemAskers) : fixedAskers;
  netext::dns::DNSProxyProvider provider(authority, family, safeUpstream, clock, logger);

  platform::settings::DNSProxySettings settings;
  settings.listenPort = options.port;
  settings.upstreamAddress = "127.0.0.1";
  settings.upstreamPort = upstreamPort;
  netext::dns::DNSListener listener(provider, askers, settings);
  listener.start();

  const std::chrono::duration<double, std::milli> startup = Clock::now() - started;
  std::cout << std::fixed << std::setprecision(1) << "upstream " << upstreamPort << "\n"
            << "startup-ms " << startup.count() << "\n"
            << "rss-kib " << statusKiB("VmRSS") << "\n"
            << "peak-rss-kib " << statusKiB("VmHWM") << "\n"
            << "ready " << listener.port() << std::endl;

  const int signal = signals.wait();
  listener.stop(0);
  std::cout << "stopped by signal " << signal << "\n"
            << "blocks " << authority.blocks() << "\n"
            << "rss-kib " << statusKiB("VmRSS") << std::endl;
  return 0;
}

// ---- probe ------------------------------------------------------------------------------------

// An A query for `name` with the given id, recursion desired.
platform::Bytes probeQuery(const std::string& name, std::uint16_t id) {
  platform::Bytes query = {static_cast<std::uint8_t>(id >> 8),
                           static_cast<std::uint8_t>(id),
                           0x01,
                           0,
                           0,
                           1,
                           0,
                           0,
                           0,
                           0,
                           0,
                           0};
  std::size_t start = 0;
  while (start < name.size()) {
    const auto dot = std::min(name.find('.', start), name.size());
    const std::size_t length = dot - start;
    if (length == 0 || length > 63) throw std::invalid_argument("not a host name: " + name);
    query.push_back(static_cast<std::uint8_t>(length));
    query.insert(query.end(), name.begin() + static_cast<std::ptrdiff_t>(start),
                 name.begin() + static_cast<std::ptrdiff_t>(dot));
    start = dot + 1;
  }
  for (const std::uint8_t byte : {0, 0, 1, 0, 1}) query.push_back(byte);  // root, A, IN
  return query;
}

std::string rcodeName(unsigned code) {
  static const std::array<const char*, 6> names = {"NOERROR",  "FORMERR", "SERVFAIL",
                                                   "NXDOMAIN", "NOTIMP",  "REFUSED"};
  return code < names.size() ? names[code] : "RCODE" + std::to_string(code);
}

// Asks until an answer comes: each attempt sends a query with a new id and waits a few
// milliseconds; an answer to any earlier attempt counts too. A port nobody listens on yet
// shows as a refused send or receive, which the next attempt retries.
int probe(const Options& options, Clock::time_point started) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("no socket for the probe");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(options.port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    throw std::runtime_error("the probe cannot reach the port");
  }
  const auto deadline = started + std::chrono::seconds(options.timeoutSeconds);
  std::uint16_t sent = 0;
  std::array<std::uint8_t, 4096> answer{};
  while (Clock::now() < deadline) {
    if (options.watchedPid > 0 && ::kill(options.watchedPid, 0) != 0 && errno == ESRCH) {
      ::close(fd);
      std::cerr << "probe: process " << options.watchedPid << " ended before answering\n";
      return 1;
    }
    sent = sent == 0xFFFF ? 1 : sent + 1;
    const auto query = probeQuery(options.probeName, sent);
    (void)::send(fd, query.data(), query.size(), 0);
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 5) <= 0) continue;
    const auto length = ::recv(fd, answer.data(), answer.size(), 0);
    if (length < 4) continue;
    // The socket is connected, so only the server's datagrams arrive: any answer counts.
    if ((answer[2] & 0x80) == 0) continue;
    const std::chrono::duration<double, std::milli> waited = Clock::now() - started;
    std::cout << std::fixed << std::setprecision(1) << "answer " << rcodeName(answer[3] & 0x0F)
              << " " << waited.count() << std::endl;
    ::close(fd);
    return 0;
  }
  ::close(fd);
  std::cerr << "probe: no answer from port " << options.port << " in " << options.timeoutSeconds
            << " s\n";
  return 1;
}

// One query over a new TCP connection, reset once the answer is in; the milliseconds it took
// from connecting, or none when it failed.
std::optional<double> tcpExchange(std::uint16_t port, const platform::Bytes& query) {
  const auto started = Clock::now();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  platform::Bytes frame{static_cast<std::uint8_t>(query.size() >> 8),
                        static_cast<std::uint8_t>(query.size())};
  frame.insert(frame.end(), query.begin(), query.end());
  bool answered = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size())) {
    platform::Bytes got;
    std::array<std::uint8_t, 4096> buffer;
    for (;;) {
      const auto length = ::recv(fd, buffer.data(), buffer.size(), 0);
      if (length <= 0) break;
      got.insert(got.end(), buffer.begin(), buffer.begin() + length);
      if (got.size() >= 2 && got.size() >= 2 + (std::size_t{got[0]} << 8 | got[1])) {
        answered = true;
        break;
      }
    }
  }
  const linger reset{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  ::close(fd);
  if (!answered) return std::nullopt;
  return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

int tcpProbe(const Options& options) {
  std::vector<double> took;
  for (std::size_t i = 0; i < options.queries; ++i) {
    const auto query = probeQuery(allowedQuery(i), static_cast<std::uint16_t>(i % 0xFFFF + 1));
    if (const auto ms = tcpExchange(options.port, query)) took.push_back(*ms);
  }
  if (took.empty()) {
    std::cerr << "tcp-probe: no answer from port " << options.port << "\n";
    return 1;
  }
  std::sort(took.begin(), took.end());
  const auto at = [&](double share) {
    return took[std::min(took.size() - 1, static_cast<std::size_t>(share * took.size()))];
  };
  std::cout << std::fixed << std::setprecision(3) << "tcp-probe " << at(0.5) << " " << at(0.99)
            << std::endl;
  return 0;
}

// A port the kernel picks for UDP that TCP can bind too; both sockets are closed again, so
// another program may take it in between, which its start then reports.
int printFreePort() {
  for (int attempt = 0; attempt < 32; ++attempt) {
    const int udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int tcp = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool free =
        udp >= 0 && tcp >= 0 &&
        ::bind(udp, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(udp, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
        ::bind(tcp, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (udp >= 0) ::close(udp);
    if (tcp >= 0) ::close(tcp);
    if (free) {
      std::cout << ntohs(address.sin_port) << std::endl;
      return 0;
    }
  }
  std::cerr << "free-port: no port free for both UDP and TCP\n";
  return 1;
}

// ---- options ----------------------------------------------------------------------------------

std::uint16_t portArgument(const std::string& text) {
  const unsigned long value = std::stoul(text);
  if (value > 65535) throw std::invalid_argument("not a port: " + text);
  return static_cast<std::uint16_t>(value);
}

Options parse(int argc, char** argv) {
  if (argc < 2) throw std::invalid_argument("no command");
  Options options;
  options.command = argv[1];
  int at = 2;
  if (options.command == "free-port") return options;
  if (options.command == "tcp-probe") {
    if (argc < 3) throw std::invalid_argument("tcp-probe needs a port");
    options.port = portArgument(argv[at++]);
    options.queries = 1000;
  }
  if (options.command == "probe") {
    if (argc < 4) throw std::invalid_argument("probe needs a port and a name");
    options.port = portArgument(argv[at++]);
    options.probeName = argv[at++];
  } else if (options.command != "stub" && options.command != "tcp-probe") {
    if (argc < 3) throw std::invalid_argument("no data folder");
    options.dir = argv[at++];
  }
  for (; at < argc; ++at) {
    const std::string flag = argv[at];
    if (flag == "--system-askers") {
      options.systemAskers = true;
      continue;
    }
    if (at + 1 >= argc) throw std::invalid_argument(flag + " needs a value");
    const std::string value = argv[++at];
    if (flag == "--hosts") {
      options.hosts = std::stoul(value);
    } else if (flag == "--queries") {
      options.queries = std::stoul(value);
    } else if (flag == "--port") {
      options.port = portArgument(value);
    } else if (flag == "--stub-port") {
      options.stubPort = portArgument(value);
    } else if (flag == "--upstream-port") {
      options.upstreamPort = portArgument(value);
    } else if (flag == "--threads") {
      options.threads = std::max(1, std::stoi(value));
    } else if (flag == "--key") {
      options.keyFile = value;
    } else if (flag == "--pid") {
      options.watchedPid = static_cast<pid_t>(std::stol(value));
    } else if (flag == "--timeout") {
      options.timeoutSeconds = std::max(1, std::stoi(value));
    } else {
      throw std::invalid_argument("unknown option " + flag);
    }
  }
  if (options.hosts == 0 || options.queries == 0) {
    throw std::invalid_argument("--hosts and --queries must be positive");
  }
  return options;
}

void usage() {
  std::cerr << "usage: dns_proxy_bench_server names DIR [--hosts N] [--queries N] [--key PRIVATE]\n"
               "       dns_proxy_bench_server stub [--port P] [--threads N]\n"
               "       dns_proxy_bench_server serve DIR [--port P] [--stub-port P | "
               "--upstream-port P]\n"
               "                              [--threads N] [--system-askers]\n"
               "       dns_proxy_bench_server probe PORT NAME [--pid PID] [--timeout S]\n"
               "       dns_proxy_bench_server tcp-probe PORT [--queries N]\n"
               "       dns_proxy_bench_server free-port\n";
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = Clock::now();
  const auto signals = platform::StopSignals::block();

  Options options;
  try {
    options = parse(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "dns_proxy_bench_server: " << error.what() << "\n";
    usage();
    return 2;
  }
  try {
    if (options.command == "names") {
      writeNames(options.dir, options.hosts, options.queries, options.keyFile);
      const std::chrono::duration<double> took = Clock::now() - started;
      std::cout << "names " << options.hosts << " hosts in " << options.dir.string() << " ("
                << took.count() << " s)" << std::endl;
      return 0;
    }
    if (options.command == "stub") return runStub(options, signals);
    if (options.command == "serve") return serve(options, signals, started);
    if (options.command == "probe") return probe(options, started);
    if (options.command == "free-port") return printFreePort();
    if (options.command == "tcp-probe") return tcpProbe(options);
    usage();
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "dns_proxy_bench_server: " << error.what() << std::endl;
    return 1;
  }
}
