#include "netext/dns/dns_listener.hpp"

#include <linux/filter.h>
#include <linux/sock_diag.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "netext/dns/listener_spread.hpp"
#include "netext/dns/listener_stream_flow.hpp"
#include "netext/dns/tcp_client_rules.hpp"
#include "netext/dns/udp_upstream_pool.hpp"
#include "platform/fs/close_on_exec.hpp"

namespace netext::dns {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

constexpr std::size_t kMaxDatagram = 65536;
// Datagrams taken from the kernel, and answers given back, in one call each.
constexpr std::size_t kBatch = 32;
// Room for a refusal answered in place: it is never longer than its query, and queries of the
// common shape are far shorter.
constexpr std::size_t kAnswerRoom = 512;
// Room for a reply from upstream queued for the end of the loop's turn: the usual DNS reply
// size limit (EDNS), which covers nearly all of them; a longer one is sent at once.
constexpr std::size_t kReplyRoom = 1232;
// Batches read in one turn of the loop before the loop's other work (answers from upstream,
// TCP) gets its turn.
constexpr int kBatchesPerTurn = 8;
// More listener threads than this only cost memory: the loopback traffic is the bound long before.
constexpr std::size_t kMaxThreads = 64;
// Tries at finding one free port for both UDP and TCP when any port will do.
constexpr int kPortTries = 16;
// A failed accept (out of descriptors, say) is tried again after this pause, not at once.
constexpr auto kAcceptRetry = std::chrono::milliseconds(50);
// How often the rate of UDP queries is taken, to spread the senders over the threads it needs.
constexpr auto kSpreadSample = std::chrono::milliseconds(100);

asio::ip::address unmapped(const asio::ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  return address;
}

bool isLoopback(const asio::ip::address& address) { return unmapped(address).is_loopback(); }

platform::net::SocketAddress socketAddress(const asio::ip::address& address, std::uint16_t port) {
  platform::net::SocketAddress out;
  out.port = port;
  const auto plain = unmapped(address);
  if (plain.is_v4()) {
    const auto bytes = plain.to_v4().to_bytes();
    std::copy(bytes.begin(), bytes.end(), out.bytes.begin());
  } else {
    const auto bytes = plain.to_v6().to_bytes();
    std::copy(bytes.begin(), bytes.end(), out.bytes.begin());
    out.v6 = true;
  }
  return out;
}

void appendNumber(std::string& text, unsigned number) {
  std::array<char, 8> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  text.append(digits.data(), end);
}

// "udp 127.0.0.1 53124": what the query bound counts a sender's queries under. Made for every
// forwarded datagram, so an IPv4 address is written here rather than through inet_ntop.
std::string clientName(std::string_view protocol, const asio::ip::address& address,
                       std::uint16_t port) {
  std::string name;
  name.reserve(protocol.size() + 24);
  name.append(protocol);
  name.push_back(' ');
  if (address.is_v4()) {
    const auto bytes = address.to_v4().to_bytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (i > 0) name.push_back('.');
      appendNumber(name, bytes[i]);
    }
  } else {
    name += address.to_string();
  }
  name.push_back(' ');
  appendNumber(name, port);
  return name;
}

asio::ip::address addressSetting(const std::string& text, std::string_view what) {
  std::error_code error;
  const auto address = asio::ip::make_address(text, error);
  if (error) {
    throw DNSListener::Failure(DNSListener::Failure::Kind::badAddress,
                               std::string(what) + " is not an address: " + text);
  }
  return address;
}

// Whether queries sent to the upstream would come back to the listener.
bool pointsAtListener(const asio::ip::address& upstream, std::uint16_t upstreamPort,
                      const asio::ip::address& listen, std::uint16_t listenPort) {
  if (upstreamPort != listenPort) return false;
  const auto plain = unmapped(upstream);
  return plain == unmapped(listen) || plain.is_unspecified();
}

}  // namespace

// One thread of a run of the listener: its loop, its UDP socket on the listen port and (used by
// the first only) the TCP acceptor. The loop's context is made first and goes last, so every
// socket and timer made on it goes before it.
struct DNSListener::Worker {
  Worker(const platform::settings::DNSProxySettings& settings, std::shared_ptr<QueryLimit> limit)
      : environment{
            io, {}, {}, settings.upstreamTimeoutSeconds, std::move(limit), LoopGate::make(io)} {
    // Each slot of a batch reads into its own part of the room, its sender into its own address.
    for (std::size_t i = 0; i < kBatch; ++i) {
      inVectors[i] = {datagrams.get() + i * kMaxDatagram, kMaxDatagram};
      in[i].msg_hdr.msg_name = &senders[i];
      in[i].msg_hdr.msg_iov = &inVectors[i];
      in[i].msg_hdr.msg_iovlen = 1;
    }
  }

  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  DNSFlowEnvironment environment;
  std::shared_ptr<udp::socket> udpSocket = std::make_shared<udp::socket>(io);
  udp::endpoint local;
  tcp::acceptor acceptor{io};
  asio::steady_timer acceptRetry{io};
  // One batch of datagrams in, and the answers given in place out. The datagrams' room is
  // reserved, not touched: only the pages datagrams land on become resident.
  std::unique_ptr<std::uint8_t[]> datagrams =
      std::make_unique_for_overwrite<std::uint8_t[]>(kBatch * kMaxDatagram);
  std::array<mmsghdr, kBatch> in{};
  std::array<iovec, kBatch> inVectors{};
  std::array<sockaddr_storage, kBatch> senders{};
  std::array<std::array<std::uint8_t, kAnswerRoom>, kBatch> answers{};
  std::array<mmsghdr, kBatch> out{};
  std::array<iovec, kBatch> outVectors{};
  // Replies from upstream queued in one turn of the loop, sent together at its end.
  std::array<std::array<std::uint8_t, kReplyRoom>, kBatch> replies;
  std::array<sockaddr_storage, kBatch> replyTo;
  std::array<mmsghdr, kBatch> replyOut{};
  std::array<iovec, kBatch> replyVectors{};
  std::size_t repliesQueued = 0;
  bool flushQueued = false;
  bool answering = false;  // the upstream pool is handing out answers
  // The TCP clients of the first: their cap (made at start) and its bound over all clients, the
  // connections refused since the cap was last logged, and whether accepting fails (out of
  // descriptors) since it was logged.
  std::shared_ptr<QueryLimit> tcpCap;
  std::size_t tcpCapTotal = 0;
  std::size_t tcpRefused = 0;
  bool acceptFailing = false;
  // Datagrams read on this thread; summed by the first for the rate.
  std::atomic<std::uint64_t> datagramsRead{0};
  // Turns of the loop that ended with the socket still holding datagrams: the thread is behind.
  std::atomic<std::uint64_t> turnsBehind{0};
  // The first's: when it takes the rate next, and what it took last.
  asio::steady_timer spreadTimer{io};
  ListenerSpread spread;
  std::uint64_t sampledCount = 0;
  std::uint64_t sampledBehind = 0;  // turns behind and datagrams dropped, over all threads
  std::chrono::steady_clock::time_point sampledAt{};
  bool spreads = false;   // this thread takes the rate (the first, when senders are steered)
  bool sampling = false;  // a sample is due
  std::thread thread;
};

// Everything of one run of the listener.
struct DNSListener::Loop {
  std::vector<std::unique_ptr<Worker>> workers;
};

DNSListener::DNSListener(DNSProxyProvider& provider, AskerLookup& askers,
                         platform::settings::DNSProxySettings settings,
                         DNSConnectionSettings connections)
    : provider_(provider),
      askers_(askers),
      settings_(std::move(settings)),
      connections_(connections),
      logger_(provider.logger().withCategory("dns")) {
  const auto listen = addressSetting(settings_.listenAddress, "the listen address");
  const auto upstream = addressSetting(settings_.upstreamAddress, "the upstream resolver");
  if (!isLoopback(listen)) {
    throw Failure(Failure::Kind::notLoopback,
                  "the DNS listener takes only a loopback address: " + settings_.listenAddress);
  }
  if (settings_.listenPort != 0 &&
      pointsAtListener(upstream, settings_.upstreamPort, listen, settings_.listenPort)) {
    throw Failure(Failure::Kind::pointsAtItself, "the upstream resolver is the DNS listener");
  }
}

DNSListener::~DNSListener() { stop(0); }

bool DNSListener::running() const { return loop_ != nullptr; }

std::uint16_t DNSListener::port() const { return port_; }

std::size_t DNSListener::threads() const {
  return std::clamp<std::size_t>(settings_.listenerThreads, 1, kMaxThreads);
}

namespace {

using ReusePort = asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;

// Where binding stopped: at the first UDP socket (the port is taken or not allowed), or later
// (another socket took the port picked for port 0 meanwhile; another try may do).
enum class BindStep { done, firstUDP, later };

void closeAll(std::vector<std::unique_ptr<DNSListener::Worker>>& workers) {
  for (auto& worker : workers) {
    std::error_code ignored;
    worker->udpSocket->close(ignored);
    worker->acceptor.close(ignored);
  }
}

// Steers the senders to the first `threads` UDP sockets of the port's group (the group's program,
// set through any one of its sockets): by the sender's port, so that each sender stays with one
// thread. The program reads the port from the datagram's UDP header, which follows an IPv4
// header of 20 bytes (loopback datagrams carry no options) or an IPv6 header of 40.
std::error_code steer(udp::socket& socket, std::size_t threads) {
  std::error_code unread;
  const bool v6 = socket.local_endpoint(unread).protocol() == udp::v6();
  std::array<sock_filter, 3> code{{
      {BPF_LD | BPF_H | BPF_ABS, 0, 0, static_cast<std::uint32_t>(SKF_NET_OFF + (v6 ? 40 : 20))},
      {BPF_ALU | BPF_MOD | BPF_K, 0, 0,
       static_cast<std::uint32_t>(std::max<std::size_t>(threads, 1))},
      {BPF_RET | BPF_A, 0, 0, 0},
  }};
  sock_fprog program{static_cast<unsigned short>(code.size()), code.data()};
  if (::setsockopt(socket.native_handle(), SOL_SOCKET, SO_ATTACH_REUSEPORT_CBPF, &program,
                   sizeof(program)) != 0) {
    return {errno, std::generic_category()};
  }
  return {};
}

// Binds the UDP sockets and the acceptor on one port. With several threads, the UDP sockets share
// the port through SO_REUSEPORT, which would as well let them join sockets already bound there
// with the same option: a plain socket is bound first to prove the port free (or to pick one for
// port 0), and the group takes its place.
BindStep bindOnce(std::vector<std::unique_ptr<DNSListener::Worker>>& workers,
                  const asio::ip::address& listen, std::uint16_t wanted, std::uint16_t& bound,
                  std::error_code& error) {
  auto& first = *workers.front();
  udp::socket probe(first.io);
  udp::socket& claim = workers.size() == 1 ? *first.udpSocket : probe;
  platform::fs::openCloseOnExec(claim, udp::endpoint(listen, 0).protocol(), error);
  if (!error) claim.bind(udp::endpoint(listen, wanted), error);
  if (error) return BindStep::firstUDP;
  const auto port = claim.local_endpoint(error).port();
  if (error) return BindStep::firstUDP;
  const tcp::endpoint endpoint(listen, port);
  platform::fs::openCloseOnExec(first.acceptor, endpoint.protocol(), error);
  if (!error) first.acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) first.acceptor.bind(endpoint, error);
  if (!error) first.acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) return BindStep::later;
  if (workers.size() > 1) {
    probe.close(error);
    for (auto& worker : workers) {
      platform::fs::openCloseOnExec(
          *worker->udpSocket, endpoint.protocol() == tcp::v6() ? udp::v6() : udp::v4(), error);
      if (!error) worker->udpSocket->set_option(ReusePort(true), error);
      if (!error) worker->udpSocket->bind(udp::endpoint(listen, port), error);
      if (error) return BindStep::later;
    }
  }
  bound = port;
  return BindStep::done;
}

}  // namespace

void DNSListener::bind(Loop& loop) {
  const auto listen = addressSetting(settings_.listenAddress, "the listen address");
  const int tries = settings_.listenPort == 0 ? kPortTries : 1;
  std::error_code error;
  for (int attempt = 0; attempt < tries; ++attempt) {
    closeAll(loop.workers);
    std::uint16_t bound = 0;
    const auto step = bindOnce(loop.workers, listen, settings_.listenPort, bound, error);
    if (step == BindStep::done) {
      port_ = bound;
      return;
    }
    if (step == BindStep::firstUDP) break;
  }
  closeAll(loop.workers);
  throw Failure(Failure::Kind::cannotBind,
                "the DNS listener cannot bind " + settings_.listenAddress + " port " +
                    std::to_string(settings_.listenPort) + ": " + error.message());
}

void DNSListener::start() {
  if (loop_) return;
  auto loop = std::make_unique<Loop>();
  const auto limit =
      QueryLimit::make(settings_.maxQueriesInFlight, settings_.maxQueriesInFlightPerClient);
  for (std::size_t i = 0; i < threads(); ++i) {
    loop->workers.push_back(std::make_unique<Worker>(settings_, limit));
  }
  bind(*loop);
  const auto listen = addressSetting(settings_.listenAddress, "the listen address");
  const auto upstream = addressSetting(settings_.upstreamAddress, "the upstream resolver");
  if (pointsAtListener(upstream, settings_.upstreamPort, listen, port_)) {
    throw Failure(Failure::Kind::pointsAtItself, "the upstream resolver is the DNS listener");
  }
  for (auto& worker : loop->workers) {
    auto& environment = worker->environment;
    environment.resolverUDP = udp::endpoint(upstream, settings_.upstreamPort);
    environment.resolverTCP = tcp::endpoint(upstream, settings_.upstreamPort);
    environment.upstreamUDP = UDPUpstreamPool::make(worker->io, environment.resolverUDP,
                                                    settings_.upstreamTimeoutSeconds);
    // The replies a wake's answers made leave together, before the loop waits again.
    environment.upstreamUDP->watchAnswers([worker = worker.get()] { worker->answering = true; },
                                          [worker = worker.get()] {
                                            worker->answering = false;
                                            flushReplies(*worker);
                                          });
    worker->local = udp::endpoint(listen, port_);
    receive(*worker);
  }
  auto& first = *loop->workers.front();
  taking_.store(loop->workers.size(), std::memory_order_relaxed);
  if (loop->workers.size() > 1 && settings_.queriesPerThread > 0) {
    // Senders start on the first thread alone; the rate decides when others take a share.
    if (const auto error = steer(*first.udpSocket, 1)) {
      logger_.notice("DNS listener spreads its senders over every thread: %{public}s",
                     {platform::logPublic(error.message())});
    } else {
      first.sampledAt = std::chrono::steady_clock::now();
      taking_.store(1, std::memory_order_relaxed);
      first.spreads = true;
      first.sampling = true;
      sampleSpread(first);
    }
  }
  first.tcpCapTotal = tcpCapTotal();
  first.tcpCap = QueryLimit::make(
      first.tcpCapTotal, std::min(first.tcpCapTotal, connections_.maxTCPConnectionsPerClient));
  // The first thread serves the TCP clients; the upstream connections their queries open (the
  // costly part: a handshake and a reset each) are made on the other threads in turn.
  std::vector<asio::io_context*> exchangeLoops;
  for (auto& worker : loop->workers) {
    if (worker.get() != &first || loop->workers.size() == 1) exchangeLoops.push_back(&worker->io);
  }
  first.environment.tcpExchangeLoops = std::make_shared<ExchangeLoops>(std::move(exchangeLoops));
  loop_ = std::move(loop);
  accept(first);
  provider_.startProxy();
  for (auto& worker : loop_->workers) {
    worker->thread = std::thread([io = &worker->io] { io->run(); });
  }
}

void DNSListener::stop(long reason) {
  if (!loop_) return;
  provider_.stopProxy(reason);
  for (auto& worker : loop_->workers) worker->io.stop();
  for (auto& worker : loop_->workers) worker->thread.join();
  // Work parked for the safe upstream goes now, while the loops' contexts still stand; answers
  // arriving later find the gates closed.
  for (auto& worker : loop_->workers) worker->environment.gate->close();
  closeAll(loop_->workers);
  // The other threads' loops may hold work of the first's TCP clients (an upstream exchange's
  // way back to its connection), so they go before the first's loop, whose sockets that work
  // still owns.
  auto& workers = loop_->workers;
  while (!workers.empty()) workers.pop_back();
  loop_.reset();
}

// Waits until datagrams are there, then serves them.
void DNSListener::receive(Worker& worker) {
  worker.udpSocket->async_wait(udp::socket::wait_read, [this, &worker](std::error_code error) {
    if (error == asio::error::operation_aborted || !worker.udpSocket->is_open()) return;
    serve(worker);
  });
}

// Reads batches until the socket is empty, or for a turn and then again after the loop's other
// work. The socket is watched edge-triggered: waiting again is right only once it is empty.
void DNSListener::serve(Worker& worker) {
  for (int turn = 0; turn < kBatchesPerTurn; ++turn) {
    if (readBatch(worker) < kBatch) return receive(worker);
  }
  worker.turnsBehind.fetch_add(1, std::memory_order_relaxed);
  asio::post(worker.io, [this, &worker] {
    if (worker.udpSocket->is_open()) serve(worker);
  });
}

// Gives a batch of answers back in as few calls as the kernel takes. An answer the kernel
// refuses is dropped, as a failed write always is; those it cannot take at once (a full send
// buffer) go out on the loop, each from a copy.
void DNSListener::sendBatch(Worker& worker, mmsghdr* out, std::size_t count) {
  const int socket = worker.udpSocket->native_handle();
  std::size_t sent = 0;
  while (sent < count) {
    const int taken =
        ::sendmmsg(socket, out + sent, static_cast<unsigned>(count - sent), MSG_DONTWAIT);
    if (taken > 0) {
      sent += static_cast<std::size_t>(taken);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      break;
    } else if (errno != EINTR) {
      ++sent;
    }
  }
  for (; sent < count; ++sent) {
    const auto& header = out[sent].msg_hdr;
    const auto* bytes = static_cast<const std::uint8_t*>(header.msg_iov->iov_base);
    auto copy = std::make_shared<platform::Bytes>(bytes, bytes + header.msg_iov->iov_len);
    udp::endpoint to;
    std::memcpy(to.data(), header.msg_name, header.msg_namelen);
    to.resize(header.msg_namelen);
    worker.udpSocket->async_send_to(
        asio::buffer(*copy), to,
        [copy, socket = worker.udpSocket](std::error_code, std::size_t) {});
  }
}

// Takes up to one batch of datagrams without waiting; answers the refused names in place and
// hands every other query to the provider as a flow of its own. Returns how many were taken.
std::size_t DNSListener::readBatch(Worker& worker) {
  const int socket = worker.udpSocket->native_handle();
  // The kernel shortens each address length to the sender's; the rest of the headers stand.
  for (auto& header : worker.in) header.msg_hdr.msg_namelen = sizeof(sockaddr_storage);
  const int received = ::recvmmsg(socket, worker.in.data(), kBatch, MSG_DONTWAIT, nullptr);
  if (received <= 0) return 0;
  worker.datagramsRead.fetch_add(static_cast<std::uint64_t>(received), std::memory_order_relaxed);
  // Queries after a quiet spell: the rate is taken again (only the first thread, which takes every
  // sender while one does, stops taking it).
  if (worker.spreads && !worker.sampling) {
    worker.sampling = true;
    worker.sampledCount = totalRead();
    worker.sampledBehind = timesBehind();
    worker.sampledAt = std::chrono::steady_clock::now();
    sampleSpread(worker);
  }
  const auto listener = socketAddress(worker.local.address(), worker.local.port());
  std::size_t answered = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(received); ++i) {
    udp::endpoint sender;
    const auto nameLength = worker.in[i].msg_hdr.msg_namelen;
    if (nameLength > sender.capacity()) continue;
    std::memcpy(sender.data(), &worker.senders[i], nameLength);
    sender.resize(nameLength);
    if (!isLoopback(sender.address())) continue;
    const platform::ByteView datagram(worker.datagrams.get() + i * kMaxDatagram,
                                      worker.in[i].msg_len);
    std::optional<DNSProxyProvider::Judged> judged;
    const std::size_t length = provider_.answerRefused(
        datagram, worker.answers[answered], *worker.environment.snapshots,
        [&] {
          return askers_.signingIdentifier(platform::net::SocketProtocol::udp,
                                           socketAddress(sender.address(), sender.port()),
                                           listener);
        },
        &judged);
    if (length == 0) {
      runDatagram(worker, sender, datagram, std::move(judged));
      continue;
    }
    worker.outVectors[answered] = {worker.answers[answered].data(), length};
    worker.out[answered].msg_hdr = msghdr{};
    worker.out[answered].msg_hdr.msg_name = &worker.senders[i];
    worker.out[answered].msg_hdr.msg_namelen = nameLength;
    worker.out[answered].msg_hdr.msg_iov = &worker.outVectors[answered];
    worker.out[answered].msg_hdr.msg_iovlen = 1;
    ++answered;
  }
  sendBatch(worker, worker.out.data(), answered);
  return static_cast<std::size_t>(received);
}

// Hands a datagram the quick way did not answer to the provider's pipeline, with its way back
// to the sender through the listener's socket. Each datagram is a query of its own: the asking
// app is looked up only when a block is to be told, and the reply is given to the kernel at once.
void DNSListener::runDatagram(Worker& worker, const udp::endpoint& sender,
                              platform::ByteView datagram,
                              std::optional<DNSProxyProvider::Judged> judged) {
  DNSQueryRoute route;
  route.askResolver = [environment = &worker.environment](platform::Bytes query,
                                                          ExchangeDone done) {
    environment->upstreamUDP->exchange(std::move(query), std::move(done));
  };
  route.reply = [this, worker = &worker, sender](platform::Bytes reply) {
    if (!reply.empty()) queueReply(*worker, sender, reply);
  };
  route.app = [this, local = worker.local, sender] {
    return askers_.signingIdentifier(platform::net::SocketProtocol::udp,
                                     socketAddress(sender.address(), sender.port()),
                                     socketAddress(local.address(), local.port()));
  };
  route.client = clientName("udp", sender.address(), sender.port());
  provider_.runQuery(platform::Bytes(datagram.begin(), datagram.end()), std::move(route),
                     worker.environment, std::move(judged));
}

// A reply from upstream, kept with the others that come in the same turn of the loop and given
// to the kernel with them in one call: when the upstream pool has handed out the answers that
// woke it (they come in batches), or else once the turn's other work is done. A reply too long
// for the batch's room goes at once.
void DNSListener::queueReply(Worker& worker, const udp::endpoint& to, platform::ByteView reply) {
  if (reply.size() > kReplyRoom || to.size() > sizeof(sockaddr_storage)) {
    return sendReply(worker, to, reply);
  }
  if (worker.repliesQueued == kBatch) flushReplies(worker);
  const std::size_t slot = worker.repliesQueued++;
  std::memcpy(worker.replies[slot].data(), reply.data(), reply.size());
  std::memcpy(&worker.replyTo[slot], to.data(), to.size());
  worker.replyVectors[slot] = {worker.replies[slot].data(), reply.size()};
  auto& header = worker.replyOut[slot].msg_hdr;
  header = msghdr{};
  header.msg_name = &worker.replyTo[slot];
  header.msg_namelen = static_cast<socklen_t>(to.size());
  header.msg_iov = &worker.replyVectors[slot];
  header.msg_iovlen = 1;
  // Queued while the pool hands out answers, the reply leaves when it has done so; otherwise
  // once the loop's present work is done.
  if (!worker.answering && !std::exchange(worker.flushQueued, true)) {
    asio::post(worker.io, [&worker] {
      worker.flushQueued = false;
      flushReplies(worker);
    });
  }
}

void DNSListener::flushReplies(Worker& worker) {
  sendBatch(worker, worker.replyOut.data(), std::exchange(worker.repliesQueued, 0));
}

// One reply, given to the kernel at once; when it cannot take it now (a full send buffer) it
// goes out on the loop from a copy. Errors are ignored, as for every reply.
void DNSListener::sendReply(Worker& worker, const udp::endpoint& to, platform::ByteView reply) {
  const auto sent = ::sendto(worker.udpSocket->native_handle(), reply.data(), reply.size(),
                             MSG_DONTWAIT, to.data(), static_cast<socklen_t>(to.size()));
  if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return;
  auto copy = std::make_shared<platform::Bytes>(reply.begin(), reply.end());
  worker.udpSocket->async_send_to(
      asio::buffer(*copy), to, [copy, socket = worker.udpSocket](std::error_code, std::size_t) {});
}

// The cap on TCP clients for a start: the setting's, lowered to keep the descriptor reserve
// free under the process's limit (and logged when it is).
std::size_t DNSListener::tcpCapTotal() const {
  std::optional<std::size_t> limit;
  rlimit descriptors{};
  if (::getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur != RLIM_INFINITY) {
    limit = static_cast<std::size_t>(descriptors.rlim_cur);
  }
  const std::size_t cap = tcpConnectionCap(connections_, limit);
  if (cap < connections_.maxTCPConnections) {
    logger_.error(
        "DNS over TCP takes at most %{public}zu clients: %{public}zu descriptors allowed, "
        "%{public}zu of them kept for the rest",
        {platform::logPublic(cap), platform::logPublic(limit.value_or(0)),
         platform::logPublic(connections_.descriptorReserve)});
  }
  return cap;
}

// The client a TCP connection counts under for the per-client cap: the user owning the
// connecting socket, or its address when that cannot be told.
std::string DNSListener::tcpClient(const tcp::endpoint& peer, const tcp::endpoint& local) {
  const auto user = askers_.socketUser(platform::net::SocketProtocol::tcp,
                                       socketAddress(peer.address(), peer.port()),
                                       socketAddress(local.address(), local.port()));
  if (user) return "user " + std::to_string(*user);
  return "address " + unmapped(peer.address()).to_string();
}

// Takes the rate of UDP queries over all threads every sample and, when it asks for another
// number of threads, steers the senders to that many. Datagrams already waiting at a socket no
// longer steered to are still read by its thread.
void DNSListener::sampleSpread(Worker& first) {
  first.spreadTimer.expires_after(kSpreadSample);
  first.spreadTimer.async_wait([this, &first](std::error_code error) {
    if (error) return;
    const std::uint64_t count = totalRead();
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - first.sampledAt).count();
    const double rate = seconds > 0 ? static_cast<double>(count - first.sampledCount) / seconds : 0;
    const std::uint64_t behind = timesBehind();
    const bool pressed = behind != first.sampledBehind;
    first.sampledCount = count;
    first.sampledBehind = behind;
    first.sampledAt = now;
    const auto next = first.spread.next({.rate = rate, .pressed = pressed},
                                        settings_.queriesPerThread, loop_->workers.size());
    if (pressed && next.threads > first.spread.threads) {
      std::array<char, 32> perSecond{};
      std::snprintf(perSecond.data(), perSecond.size(), "%.0f", rate);
      logger_.info(
          "DNS listener fell behind at %{public}s queries a second on %{public}zu "
          "threads: %{public}zu take senders now",
          {platform::logPublic(std::string(perSecond.data())),
           platform::logPublic(first.spread.threads), platform::logPublic(next.threads)});
    }
    if (next.threads != first.spread.threads && steer(*first.udpSocket, next.threads)) {
      // The program in force stands; the next sample tries again.
      first.spread.lowSamples = next.lowSamples;
    } else {
      first.spread = next;
      taking_.store(next.threads, std::memory_order_relaxed);
    }
    // Nothing asked and one thread taking all: no more samples until a query comes (readBatch),
    // so that a quiet listener does not wake.
    if (rate == 0 && first.spread.threads == 1) {
      first.sampling = false;
      return;
    }
    sampleSpread(first);
  });
}

std::uint64_t DNSListener::totalRead() const {
  std::uint64_t count = 0;
  for (const auto& worker : loop_->workers) {
    count += worker->datagramsRead.load(std::memory_order_relaxed);
  }
  return count;
}

// How often the threads have fallen behind since the start: turns that ended with datagrams still
// waiting, and datagrams the kernel dropped at a full socket.
std::uint64_t DNSListener::timesBehind() const {
  std::uint64_t count = 0;
  for (const auto& worker : loop_->workers) {
    count += worker->turnsBehind.load(std::memory_order_relaxed);
    std::array<std::uint32_t, SK_MEMINFO_VARS> memory{};
    socklen_t length = sizeof(memory);
    if (::getsockopt(worker->udpSocket->native_handle(), SOL_SOCKET, SO_MEMINFO, memory.data(),
                     &length) == 0 &&
        length >= sizeof(std::uint32_t) * (SK_MEMINFO_DROPS + 1)) {
      count += memory[SK_MEMINFO_DROPS];
    }
  }
  return count;
}

std::size_t DNSListener::takingThreads() const { return taking_.load(std::memory_order_relaxed); }

std::vector<std::uint64_t> DNSListener::datagramsPerThread() const {
  std::vector<std::uint64_t> out;
  if (!loop_) return out;
  for (const auto& worker : loop_->workers) {
    out.push_back(worker->datagramsRead.load(std::memory_order_relaxed));
  }
  return out;
}

// Counts the connection under the TCP cap (the accepting thread alone logs refusals), then starts
// its flow on the accepting thread's loop.
void DNSListener::admit(Worker& worker, tcp::socket socket, const tcp::endpoint& peer,
                        const tcp::endpoint& local) {
  auto& cap = *worker.tcpCap;
  const std::string owner = tcpClient(peer, local);
  auto place = cap.admit(owner);
  if (!place) {
    // Closed at once: the client sees its connection end rather than wait on a full backlog.
    std::error_code ignored;
    socket.close(ignored);
    if (worker.tcpRefused++ == 0) {
      logger_.error(
          "DNS over TCP refuses new clients: %{public}zu open of at most %{public}zu, "
          "%{public}zu of %{public}s",
          {platform::logPublic(cap.inFlight()), platform::logPublic(worker.tcpCapTotal),
           platform::logPublic(cap.inFlight(owner)), platform::logPublic(owner)});
    }
    return;
  }
  if (worker.tcpRefused > 0) {
    logger_.notice("DNS over TCP takes new clients again, %{public}zu refused meanwhile",
                   {platform::logPublic(std::exchange(worker.tcpRefused, 0))});
  }
  const std::string client = clientName("tcp", peer.address(), peer.port());
  auto flow = ListenerStreamFlow::make(std::move(socket), worker.environment,
                                       {.client = client,
                                        .lookUpApp =
                                            [this, peer, local] {
                                              return askers_.signingIdentifier(
                                                  platform::net::SocketProtocol::tcp,
                                                  socketAddress(peer.address(), peer.port()),
                                                  socketAddress(local.address(), local.port()));
                                            },
                                        .place = std::move(place),
                                        .settings = connections_});
  provider_.handleNewFlow(std::static_pointer_cast<DNSStreamFlow>(flow));
}

// Accepts on the first thread, which serves the connections itself: under load one loop takes
// several of a connection's queries in a read and writes their replies together, where loops of
// their own would each wake for every query. The upstream connections their forwarded queries
// open are made on the other threads (the stream flow's environment's exchange loops).
void DNSListener::accept(Worker& worker) {
  worker.acceptor.async_accept(
      worker.io, [this, &worker](std::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error) {
          if (!std::exchange(worker.acceptFailing, true)) {
            logger_.error("DNS over TCP cannot accept: %{public}s",
                          {platform::logPublic(error.message())});
          }
          worker.acceptRetry.expires_after(kAcceptRetry);
          worker.acceptRetry.async_wait([this, &worker](std::error_code error) {
            if (!error) accept(worker);
          });
          return;
        }
        worker.acceptFailing = false;
        // Replies go out as soon as they are written: each is a whole message its client waits for,
        // and holding a small one back until the previous one is acknowledged only adds latency.
        std::error_code delayError;
        socket.set_option(tcp::no_delay(true), delayError);
        std::error_code peerError;
        const auto peer = socket.remote_endpoint(peerError);
        const auto local = socket.local_endpoint(peerError);
        // Asio accepts without close-on-exec: a program started later would hold the
        // connection open after the extension ended it.
        if (!peerError && isLoopback(peer.address()) &&
            platform::fs::markCloseOnExec(socket.native_handle())) {
          admit(worker, std::move(socket), peer, local);
        }
        accept(worker);
      });
}

}  // namespace netext::dns
