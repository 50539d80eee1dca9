// The servers and clients of bench/filter_compare.sh, which sets the content filter beside
// OpenSnitch in a network namespace of its own.
//
//   filter_compare_tool serve [--threads N]
//       A DNS server on UDP port 53 of every local address, answering "allowed-<i>.example"
//       with 127.1.<i/256>.<i%256> and "blocked-<i>.example" with 127.2.<i/256>.<i%256> (so that a
//       filter that knows names by the addresses it saw answered, as OpenSnitch does, can tell
//       them apart), and two servers on TCP ports 443 and 80 that answer the first bytes of a
//       connection (a TLS ClientHello, an HTTP request) with one byte at once. Prints "ready".
//   filter_compare_tool probe --kind allowed|blocked --proto tls|http [--count N] [--names N]
//       [--wait-ms W] [--servers PID]
//       One connection after another to names of that kind: each name looked up first (not
//       timed for an allowed name; timed, one try of W ms, for a blocked one, as a filter may
//       refuse the lookup instead of the connection), then timed from the connect to the first byte
//       of the answer, or to the reset or the refusal that ends it (a blocked name; --wait-ms,
//       2000, at most). Prints the latencies in µs, one a line, sorted, after a line "answered A
//       refused R timeouts T unresolved U" (U: names whose lookup went unanswered, three tries of a
//       second). With --baseline-group G --baseline-out FILE, every other connection (and its
//       lookup) is made with G as the effective group, which the filter's rules let pass
//       untouched, and its latencies go to FILE in the same form: a baseline taken in the same
//       moments as the filtered connections, which a busy machine slows alike. With --servers
//       PID (the serve process), the probe stops with an error once that process is gone, as
//       every later connection would only wait out its time.
//   filter_compare_tool load --seconds S --clients C [--names N]
//       C clients opening allowed connections (TLS) as fast as they are answered, for S seconds;
//       prints "connections N per-second R".
//   filter_compare_tool warm [--clients C] [--names N]
//       Every name of both kinds once, C clients at a time (what a filter learns of a new name
//       is learnt before the timed probes).
//   filter_compare_tool once --kind allowed|blocked
//       One TLS connection; prints "answered", "refused" or "timeout".
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "netext/wire/tests/tls_wire.hpp"

namespace {

using Clock = std::chrono::steady_clock;

std::string argument(int argc, char** argv, const std::string& name, const std::string& fallback) {
  for (int i = 2; i + 1 < argc; ++i)
    if (argv[i] == name) return argv[i + 1];
  return fallback;
}

int listenOn(int type, std::uint16_t port) {
  const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    std::perror("bind");
    std::exit(1);
  }
  if (type == SOCK_STREAM) ::listen(fd, 4096);
  return fd;
}

// The address a name stands for; nothing for a name of neither kind.
std::optional<in_addr_t> addressOf(const std::string& name) {
  for (const auto& [prefix, second] : {std::pair{"allowed-", 1}, std::pair{"blocked-", 2}}) {
    const std::string p = prefix;
    if (name.rfind(p, 0) != 0 || name.size() < p.size() + 9 ||
        name.compare(name.size() - 8, 8, ".example") != 0)
      continue;
    const std::string digits = name.substr(p.size(), name.size() - p.size() - 8);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const long i = std::strtol(digits.c_str(), nullptr, 10);
    if (i >= 65536) continue;
    return htonl((127U << 24) | (static_cast<unsigned>(second) << 16) | static_cast<unsigned>(i));
  }
  return std::nullopt;
}

void serveDns(int fd) {
  std::uint8_t q[512];
  for (;;) {
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t n =
        ::recvfrom(fd, q, sizeof q, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (n < 12) continue;
    // The question's name, label by label.
    std::string name;
    std::size_t at = 12;
    while (at < static_cast<std::size_t>(n) && q[at] != 0) {
      const std::size_t length = q[at];
      if (at + 1 + length > static_cast<std::size_t>(n)) break;
      if (!name.empty()) name += '.';
      name.append(reinterpret_cast<const char*>(q + at + 1), length);
      at += 1 + length;
    }
    const std::size_t questionEnd = at + 5;
    if (questionEnd > static_cast<std::size_t>(n)) continue;
    std::vector<std::uint8_t> a(q, q + questionEnd);
    const auto address = addressOf(name);
    const bool typeA = q[at + 1] == 0 && q[at + 2] == 1;
    a[2] = 0x84 | (q[2] & 0x01);   // a response, authoritative, recursion as asked
    a[3] = address ? 0x80 : 0x83;  // recursion available; NXDOMAIN for other names
    a[4] = 0;
    a[5] = 1;
    a[6] = 0;
    a[7] = address && typeA ? 1 : 0;
    a[8] = a[9] = a[10] = a[11] = 0;
    if (address && typeA) {
      const std::uint8_t answer[] = {0xC0, 0x0C, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4};
      a.insert(a.end(), std::begin(answer), std::end(answer));
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(&*address);
      a.insert(a.end(), bytes, bytes + 4);
    }
    ::sendto(fd, a.data(), a.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
  }
}

// Each connection is served on a thread of its own with a bounded read, so that connections a
// filter holds (or whose first bytes it dropped) never keep the server from the next ones.
void serveTcp(int fd, char reply) {
  for (;;) {
    const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) continue;
    std::thread([c, reply] {
      const timeval limit{5, 0};
      ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      char buffer[4096];
      if (::recv(c, buffer, sizeof buffer, 0) > 0) ::send(c, &reply, 1, MSG_NOSIGNAL);
      ::close(c);
    }).detach();
  }
}

int serve(int argc, char** argv) {
  const int threads = std::stoi(argument(argc, argv, "--threads", "4"));
  std::vector<std::thread> running;
  for (int i = 0; i < threads; ++i) {
    const int dns = listenOn(SOCK_DGRAM, 53), tls = listenOn(SOCK_STREAM, 443),
              http = listenOn(SOCK_STREAM, 80);
    running.emplace_back(serveDns, dns);
    running.emplace_back(serveTcp, tls, '\x16');
    running.emplace_back(serveTcp, http, 'H');
  }
  std::printf("ready\n");
  std::fflush(stdout);
  for (auto& t : running) t.join();
  return 0;
}

// The address of `name` from the DNS server, as any program would look it up.
std::optional<in_addr_t> lookUp(const std::string& name, int tries = 3, int waitMs = 1000,
                                std::uint16_t dnsPort = 53) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  std::vector<std::uint8_t> q = {0x12, 0x34, 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
  std::size_t from = 0;
  while (from <= name.size()) {
    const std::size_t dot = std::min(name.find('.', from), name.size());
    q.push_back(static_cast<std::uint8_t>(dot - from));
    q.insert(q.end(), name.begin() + static_cast<std::ptrdiff_t>(from),
             name.begin() + static_cast<std::ptrdiff_t>(dot));
    from = dot + 1;
  }
  q.insert(q.end(), {0, 0, 1, 0, 1});
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(dnsPort);
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::optional<in_addr_t> out;
  for (int attempt = 0; attempt < tries && !out; ++attempt) {
    ::sendto(fd, q.data(), q.size(), 0, reinterpret_cast<sockaddr*>(&server), sizeof server);
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, waitMs) != 1) continue;
    std::uint8_t a[512];
    const ssize_t n = ::recv(fd, a, sizeof a, 0);
    if (n >= static_cast<ssize_t>(q.size() + 16) && a[7] == 1) {
      in_addr_t address;
      std::memcpy(&address, a + n - 4, 4);
      out = address;
    }
  }
  ::close(fd);
  return out;
}

enum class Outcome { answered, refused, timeout };

// Connect, send the first bytes, wait for the first byte back: the time it took and how it ended.
std::pair<Outcome, double> connectOnce(in_addr_t address, const std::string& name, bool tls,
                                       int waitMs = 2000) {
  const platform::Bytes hello = netext::wire::testing::record(netext::wire::testing::handshake(
      netext::wire::testing::clientHelloBody({netext::wire::testing::serverNameExtension(name)})));
  const std::string request = "GET / HTTP/1.1\r\nHost: " + name + "\r\nUser-Agent: bench\r\n\r\n";
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  timeval limit{waitMs / 1000, (waitMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(tls ? 443 : 80);
  to.sin_addr.s_addr = address;
  const auto start = Clock::now();
  Outcome outcome = Outcome::refused;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
    const ssize_t sent = tls ? ::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL)
                             : ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char first;
    if (sent > 0) {
      const ssize_t n = ::recv(fd, &first, 1, 0);
      if (n == 1)
        outcome = Outcome::answered;
      else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        outcome = Outcome::timeout;
    }
  } else if (errno == EINPROGRESS || errno == ETIMEDOUT || errno == EAGAIN) {
    outcome = Outcome::timeout;
  }
  const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  ::close(fd);
  return {outcome, us};
}

std::string nameOf(const std::string& kind, long i) {
  return kind + "-" + std::to_string(i) + ".example";
}

// A probe's outcomes and latencies.
struct Tally {
  std::vector<double> times;
  long answered = 0, refused = 0, timeouts = 0, unresolved = 0;

  void print(FILE* out) {
    std::sort(times.begin(), times.end());
    std::fprintf(out, "answered %ld refused %ld timeouts %ld unresolved %ld\n", answered, refused,
                 timeouts, unresolved);
    for (double t : times) std::fprintf(out, "%.1f\n", t);
  }
};

int probe(int argc, char** argv) {
  const std::string kind = argument(argc, argv, "--kind", "allowed");
  const bool tls = argument(argc, argv, "--proto", "tls") == "tls";
  const long count = std::stol(argument(argc, argv, "--count", "2000"));
  const long names = std::stol(argument(argc, argv, "--names", "1000"));
  const int waitMs = std::stoi(argument(argc, argv, "--wait-ms", "2000"));
  // The resolver asked, on 127.0.0.1: the servers' own (53), or a DNS proxy in front of it.
  const auto dnsPort =
      static_cast<std::uint16_t>(std::stoi(argument(argc, argv, "--dns-port", "53")));
  const bool blocked = kind == "blocked";
  const std::string baselineGroup = argument(argc, argv, "--baseline-group", "");
  const std::string baselineOut = argument(argc, argv, "--baseline-out", "");
  const bool interleaved = !baselineGroup.empty() && !baselineOut.empty();
  const gid_t ownGroup = ::getegid();
  const auto servers = static_cast<pid_t>(std::stol(argument(argc, argv, "--servers", "0")));
  Tally filtered, baseline;
  for (long i = 0; i < (interleaved ? 2 * count : count); ++i) {
    if (servers > 0 && ::kill(servers, 0) != 0) {
      std::fprintf(stderr, "filter_compare_tool: the servers (pid %ld) are gone\n",
                   static_cast<long>(servers));
      return 2;
    }
    const bool base = interleaved && i % 2 == 1;
    // Sockets are made with the effective group of the moment.
    if (base && ::setegid(static_cast<gid_t>(std::stoul(baselineGroup))) != 0) return 1;
    Tally& tally = base ? baseline : filtered;
    // Names spread over the list, each new to the filter as often as the list allows.
    const std::string name = nameOf(kind, ((interleaved ? i / 2 : i) * 7919) % names);
    // A blocked name is timed from its lookup, which a filter may refuse to answer instead.
    const auto start = Clock::now();
    const auto address =
        blocked ? lookUp(name, 1, waitMs, dnsPort) : lookUp(name, 3, 1000, dnsPort);
    const double lookupUs = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (!address) {
      ++tally.unresolved;
      if (blocked) tally.times.push_back(lookupUs);
    } else {
      const auto [outcome, us] = connectOnce(*address, name, tls, waitMs);
      (outcome == Outcome::answered  ? tally.answered
       : outcome == Outcome::refused ? tally.refused
                                     : tally.timeouts)++;
      if (outcome != Outcome::timeout) tally.times.push_back(us + (blocked ? lookupUs : 0));
    }
    if (base && ::setegid(ownGroup) != 0) return 1;
  }
  filtered.print(stdout);
  if (interleaved) {
    FILE* out = std::fopen(baselineOut.c_str(), "w");
    if (out == nullptr) return 1;
    baseline.print(out);
    std::fclose(out);
  }
  return 0;
}

int load(int argc, char** argv) {
  const double seconds = std::stod(argument(argc, argv, "--seconds", "5"));
  const int clients = std::stoi(argument(argc, argv, "--clients", "8"));
  const long names = std::stol(argument(argc, argv, "--names", "1000"));
  // Addresses looked up before the clock starts: the load is of connections.
  std::vector<std::pair<std::string, in_addr_t>> targets;
  for (long i = 0; i < names; ++i) {
    const std::string name = nameOf("allowed", i);
    if (const auto address = lookUp(name)) targets.emplace_back(name, *address);
  }
  if (targets.empty()) return 1;
  std::atomic<long> done{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  const auto start = Clock::now();
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      for (std::size_t i = static_cast<std::size_t>(c); !stop;
           i += static_cast<std::size_t>(clients)) {
        const auto& [name, address] = targets[i % targets.size()];
        if (connectOnce(address, name, true).first == Outcome::answered) ++done;
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stop = true;
  for (auto& t : threads) t.join();
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("connections %ld per-second %.0f\n", done.load(), static_cast<double>(done) / took);
  return 0;
}

// Every name of both kinds once, from C clients at a time, outcomes aside: what a filter learns
// of a name the first time (its address from the DNS answer, a family check) is learnt before
// the timed probes.
int warm(int argc, char** argv) {
  const int clients = std::stoi(argument(argc, argv, "--clients", "32"));
  const long names = std::stol(argument(argc, argv, "--names", "1000"));
  std::atomic<long> next{0};
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&] {
      for (long i; (i = next++) < 2 * names;) {
        const std::string name = nameOf(i % 2 ? "blocked" : "allowed", i / 2);
        if (const auto address = lookUp(name)) connectOnce(*address, name, true, 500);
      }
    });
  }
  for (auto& t : threads) t.join();
  std::printf("warmed %ld names\n", 2 * names);
  return 0;
}

int once(int argc, char** argv) {
  const std::string kind = argument(argc, argv, "--kind", "allowed");
  const std::string name = nameOf(kind, 7);
  const auto address = lookUp(name);
  if (!address) {
    std::printf("unresolved\n");
    return 0;
  }
  const auto outcome = connectOnce(*address, name, true).first;
  std::printf("%s\n", outcome == Outcome::answered  ? "answered"
                      : outcome == Outcome::refused ? "refused"
                                                    : "timeout");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "serve") return serve(argc, argv);
  if (command == "probe") return probe(argc, argv);
  if (command == "load") return load(argc, argv);
  if (command == "once") return once(argc, argv);
  if (command == "warm") return warm(argc, argv);
  std::fprintf(stderr, "usage: filter_compare_tool serve|probe|load|once ...\n");
  return 2;
}
