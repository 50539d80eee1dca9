#include "netext/dns/dns_listener.hpp"

#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <deque>
#include <thread>

namespace netext {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

constexpr std::size_t kMaxDatagram = 65536;
constexpr std::size_t kReadChunk = 65536;
// Tries at finding one free port for both UDP and TCP when any port will do.
constexpr int kPortTries = 16;
// A failed accept (out of descriptors, say) is tried again after this pause, not at once.
constexpr auto kAcceptRetry = std::chrono::milliseconds(50);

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

std::string clientName(std::string_view protocol, const asio::ip::address& address,
                       std::uint16_t port) {
  return std::string(protocol) + " " + address.to_string() + " " + std::to_string(port);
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

// One datagram the listener received, as a flow of its own. Its reply goes out through the
// listener's socket, which stays open for every other flow when this one closes.
class ListenerDatagramFlow final : public DNSDatagramFlow {
 public:
  ListenerDatagramFlow(std::shared_ptr<udp::socket> socket, udp::endpoint peer,
                       platform::Bytes datagram, const DNSFlowEnvironment& environment,
                       AskerLookup& askers)
      : socket_(std::move(socket)),
        peer_(std::move(peer)),
        datagram_(std::move(datagram)),
        environment_(environment),
        askers_(askers),
        client_(clientName("udp", peer_.address(), peer_.port())) {}

  void readDatagrams(std::function<void(std::vector<platform::Bytes>)> done) override {
    std::vector<platform::Bytes> datagrams;
    if (!delivered_) datagrams.push_back(std::move(datagram_));
    delivered_ = true;
    done(std::move(datagrams));
  }

  void writeDatagram(platform::Bytes datagram) override {
    auto bytes = std::make_shared<platform::Bytes>(std::move(datagram));
    socket_->async_send_to(asio::buffer(*bytes), peer_,
                           [bytes, socket = socket_](std::error_code, std::size_t) {});
  }

  void close() override {}

  std::optional<std::string> app() override {
    if (!app_) {
      app_ = askers_.signingIdentifier(platform::net::SocketProtocol::udp,
                                       socketAddress(peer_.address(), peer_.port()));
    }
    return *app_;
  }

  const std::string& client() const override { return client_; }
  const DNSFlowEnvironment& environment() const override { return environment_; }

 private:
  const std::shared_ptr<udp::socket> socket_;
  const udp::endpoint peer_;
  platform::Bytes datagram_;
  bool delivered_ = false;
  const DNSFlowEnvironment& environment_;
  AskerLookup& askers_;
  const std::string client_;
  std::optional<std::optional<std::string>> app_;
};

// One accepted TCP connection. Writes go out one after another; closing for writing waits for
// those queued.
class ListenerStreamFlow final : public DNSStreamFlow,
                                 public std::enable_shared_from_this<ListenerStreamFlow> {
 public:
  ListenerStreamFlow(tcp::socket socket, const tcp::endpoint& peer,
                     const DNSFlowEnvironment& environment, AskerLookup& askers)
      : socket_(std::move(socket)),
        peer_(peer),
        environment_(environment),
        askers_(askers),
        client_(clientName("tcp", peer.address(), peer.port())) {}

  void read(std::function<void(platform::Bytes)> done) override {
    socket_.async_read_some(
        asio::buffer(*buffer_), [self = shared_from_this(), done = std::move(done)](
                                    std::error_code error, std::size_t length) {
          if (error || length == 0) return done({});
          done(platform::Bytes(self->buffer_->begin(),
                               self->buffer_->begin() + static_cast<std::ptrdiff_t>(length)));
        });
  }

  void write(platform::Bytes bytes) override {
    if (writeClosed_) return;
    writes_.push_back(std::move(bytes));
    if (!writing_) writeNext();
  }

  void closeRead() override {
    std::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_receive, ignored);
  }

  void closeWrite() override {
    closeWhenWritten_ = true;
    if (!writing_) finishWriting();
  }

  std::optional<std::string> app() override {
    if (!app_) {
      app_ = askers_.signingIdentifier(platform::net::SocketProtocol::tcp,
                                       socketAddress(peer_.address(), peer_.port()));
    }
    return *app_;
  }

  const std::string& client() const override { return client_; }
  const DNSFlowEnvironment& environment() const override { return environment_; }

 private:
  void writeNext() {
    if (writes_.empty()) {
      writing_ = false;
      if (closeWhenWritten_) finishWriting();
      return;
    }
    writing_ = true;
    asio::async_write(socket_, asio::buffer(writes_.front()),
                      [self = shared_from_this()](std::error_code error, std::size_t) {
                        if (error) self->writes_.clear();
                        if (!self->writes_.empty()) self->writes_.pop_front();
                        self->writeNext();
                      });
  }

  void finishWriting() {
    if (writeClosed_) return;
    writeClosed_ = true;
    writes_.clear();
    std::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    socket_.close(ignored);
  }

  tcp::socket socket_;
  const tcp::endpoint peer_;
  const DNSFlowEnvironment& environment_;
  AskerLookup& askers_;
  const std::string client_;
  std::unique_ptr<std::array<std::uint8_t, kReadChunk>> buffer_ =
      std::make_unique<std::array<std::uint8_t, kReadChunk>>();
  std::deque<platform::Bytes> writes_;
  bool writing_ = false;
  bool closeWhenWritten_ = false;
  bool writeClosed_ = false;
  std::optional<std::optional<std::string>> app_;
};

}  // namespace

// Everything of one run of the listener. The loop's context is made first and goes last, so
// every socket and timer made on it goes before it.
struct DNSListener::Loop {
  explicit Loop(const platform::settings::DNSProxySettings& settings)
      : environment{
            io,
            {},
            {},
            settings.upstreamTimeoutSeconds,
            QueryLimit::make(settings.maxQueriesInFlight, settings.maxQueriesInFlightPerClient),
            LoopGate::make(io)} {}

  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  DNSFlowEnvironment environment;
  std::shared_ptr<udp::socket> udpSocket = std::make_shared<udp::socket>(io);
  tcp::acceptor acceptor{io};
  asio::steady_timer acceptRetry{io};
  std::unique_ptr<std::array<std::uint8_t, kMaxDatagram>> datagram =
      std::make_unique<std::array<std::uint8_t, kMaxDatagram>>();
  udp::endpoint sender;
  std::thread thread;
};

DNSListener::DNSListener(DNSProxyProvider& provider, AskerLookup& askers,
                         platform::settings::DNSProxySettings settings)
    : provider_(provider), askers_(askers), settings_(std::move(settings)) {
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

void DNSListener::bind(Loop& loop) {
  const auto listen = addressSetting(settings_.listenAddress, "the listen address");
  const int tries = settings_.listenPort == 0 ? kPortTries : 1;
  std::error_code error;
  for (int attempt = 0; attempt < tries; ++attempt) {
    std::error_code ignored;
    loop.udpSocket->close(ignored);
    loop.acceptor.close(ignored);
    loop.udpSocket->open(udp::endpoint(listen, 0).protocol(), error);
    if (!error) loop.udpSocket->bind(udp::endpoint(listen, settings_.listenPort), error);
    if (error) break;
    const auto port = loop.udpSocket->local_endpoint(error).port();
    if (error) break;
    const tcp::endpoint endpoint(listen, port);
    loop.acceptor.open(endpoint.protocol(), error);
    if (!error) loop.acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) loop.acceptor.bind(endpoint, error);
    if (!error) loop.acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (!error) {
      port_ = port;
      return;
    }
  }
  throw Failure(Failure::Kind::cannotBind,
                "the DNS listener cannot bind " + settings_.listenAddress + " port " +
                    std::to_string(settings_.listenPort) + ": " + error.message());
}

void DNSListener::start() {
  if (loop_) return;
  auto loop = std::make_unique<Loop>(settings_);
  bind(*loop);
  const auto listen = addressSetting(settings_.listenAddress, "the listen address");
  const auto upstream = addressSetting(settings_.upstreamAddress, "the upstream resolver");
  if (pointsAtListener(upstream, settings_.upstreamPort, listen, port_)) {
    throw Failure(Failure::Kind::pointsAtItself, "the upstream resolver is the DNS listener");
  }
  loop->environment.resolverUDP = udp::endpoint(upstream, settings_.upstreamPort);
  loop->environment.resolverTCP = tcp::endpoint(upstream, settings_.upstreamPort);
  receive(*loop);
  accept(*loop);
  provider_.startProxy();
  loop->thread = std::thread([io = &loop->io] { io->run(); });
  loop_ = std::move(loop);
}

void DNSListener::stop(long reason) {
  if (!loop_) return;
  provider_.stopProxy(reason);
  loop_->io.stop();
  loop_->thread.join();
  // Work parked for the safe upstream goes now, while the loop's context still stands; answers
  // arriving later find the gate closed.
  loop_->environment.gate->close();
  std::error_code ignored;
  loop_->udpSocket->close(ignored);
  loop_->acceptor.close(ignored);
  loop_.reset();
}

void DNSListener::receive(Loop& loop) {
  loop.udpSocket->async_receive_from(
      asio::buffer(*loop.datagram), loop.sender,
      [this, &loop](std::error_code error, std::size_t length) {
        if (error == asio::error::operation_aborted) return;
        if (!error && isLoopback(loop.sender.address())) {
          const auto* bytes = loop.datagram->data();
          auto flow = std::make_shared<ListenerDatagramFlow>(loop.udpSocket, loop.sender,
                                                             platform::Bytes(bytes, bytes + length),
                                                             loop.environment, askers_);
          provider_.handleNewFlow(std::static_pointer_cast<DNSDatagramFlow>(flow));
        }
        receive(loop);
      });
}

void DNSListener::accept(Loop& loop) {
  loop.acceptor.async_accept([this, &loop](std::error_code error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (error) {
      loop.acceptRetry.expires_after(kAcceptRetry);
      loop.acceptRetry.async_wait([this, &loop](std::error_code error) {
        if (!error) accept(loop);
      });
      return;
    }
    std::error_code peerError;
    const auto peer = socket.remote_endpoint(peerError);
    if (!peerError && isLoopback(peer.address())) {
      auto flow =
          std::make_shared<ListenerStreamFlow>(std::move(socket), peer, loop.environment, askers_);
      provider_.handleNewFlow(std::static_pointer_cast<DNSStreamFlow>(flow));
    }
    accept(loop);
  });
}

}  // namespace netext
