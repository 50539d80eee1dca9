#pragma once

// Loopback helpers for the DNS proxy's tests: an upstream resolver stub on a free port (UDP and
// TCP), and small blocking clients with bounded waits.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/write.hpp>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "netext/wire/dns_framing.hpp"
#include "netext/wire/dns_message.hpp"
#include "platform/core/bytes.hpp"

namespace netext::dns::testing {

using platform::Bytes;
using wire::DNSFraming;
using wire::DNSMessage;

inline DNSMessage makeQuery(const std::string& name, std::uint16_t id, std::uint16_t type = 1) {
  DNSMessage message;
  message.id = id;
  message.flags = 0x0100;
  message.questions.push_back({name, type, 1});
  return message;
}

// An answer with one A record per address, under the question's own name.
inline DNSMessage makeAnswer(const DNSMessage& query, std::vector<Bytes> addresses,
                             std::uint32_t ttl = 300) {
  DNSMessage answer = query;
  answer.flags = 0x8180;
  for (auto& address : addresses) {
    answer.answers.push_back({query.questions.front().name, 1, 1, ttl, std::move(address)});
  }
  return answer;
}

// A resolver on 127.0.0.1 that answers over UDP and TCP on one port with what `answerer` gives
// for each query (several messages, or none to leave it unanswered), and keeps what it got.
class UpstreamStub {
 public:
  using Answerer = std::function<std::vector<Bytes>(const Bytes& query)>;

  explicit UpstreamStub(Answerer answerer) : answerer_(std::move(answerer)) {
    const auto loopback = asio::ip::make_address("127.0.0.1");
    for (int attempt = 0; attempt < 16 && !port_; ++attempt) {
      std::error_code error;
      udp_ = asio::ip::udp::socket(io_);
      acceptor_ = asio::ip::tcp::acceptor(io_);
      udp_.open(asio::ip::udp::v4());
      udp_.bind({loopback, 0});
      const auto port = udp_.local_endpoint().port();
      acceptor_.open(asio::ip::tcp::v4());
      acceptor_.bind({loopback, port}, error);
      if (error) continue;
      acceptor_.listen();
      port_ = port;
    }
    receive();
    accept();
    thread_ = std::thread([this] { io_.run(); });
  }

  ~UpstreamStub() {
    io_.stop();
    thread_.join();
  }

  std::uint16_t port() const { return *port_; }

  std::vector<Bytes> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  std::vector<Bytes> answersFor(const Bytes& query) {
    {
      std::lock_guard lock(mutex_);
      received_.push_back(query);
    }
    return answerer_(query);
  }

  void receive() {
    udp_.async_receive_from(asio::buffer(buffer_), sender_,
                            [this](std::error_code error, std::size_t length) {
                              if (error) return;
                              const Bytes query(buffer_.begin(), buffer_.begin() + length);
                              for (const auto& answer : answersFor(query)) {
                                std::error_code ignored;
                                udp_.send_to(asio::buffer(answer), sender_, 0, ignored);
                              }
                              receive();
                            });
  }

  struct Session {
    explicit Session(asio::ip::tcp::socket socket) : socket(std::move(socket)) {}
    asio::ip::tcp::socket socket;
    std::array<std::uint8_t, 4096> buffer{};
    Bytes data;
  };

  void accept() {
    acceptor_.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
      if (error) return;
      read(std::make_shared<Session>(std::move(socket)));
      accept();
    });
  }

  void read(const std::shared_ptr<Session>& session) {
    session->socket.async_read_some(
        asio::buffer(session->buffer), [this, session](std::error_code error, std::size_t length) {
          if (error) return;
          session->data.insert(session->data.end(), session->buffer.begin(),
                               session->buffer.begin() + static_cast<std::ptrdiff_t>(length));
          while (auto query = DNSFraming::take(session->data)) {
            for (const auto& answer : answersFor(*query)) {
              std::error_code ignored;
              asio::write(session->socket, asio::buffer(*DNSFraming::frame(answer)), ignored);
            }
          }
          read(session);
        });
  }

  Answerer answerer_;
  asio::io_context io_;
  asio::ip::udp::socket udp_{io_};
  asio::ip::tcp::acceptor acceptor_{io_};
  std::optional<std::uint16_t> port_;
  std::array<std::uint8_t, 65536> buffer_{};
  asio::ip::udp::endpoint sender_;
  mutable std::mutex mutex_;
  std::vector<Bytes> received_;
  std::thread thread_;
};

// How long a client waits for something that should come; a test fails rather than hangs.
constexpr int kWaitMs = 5000;

inline bool readable(int fd, int timeoutMs) {
  pollfd entry{fd, POLLIN, 0};
  return ::poll(&entry, 1, timeoutMs) == 1;
}

inline sockaddr_in loopback(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

class UdpClient {
 public:
  explicit UdpClient(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
    const auto address = loopback(port);
    ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  ~UdpClient() { ::close(fd_); }
  UdpClient(const UdpClient&) = delete;
  UdpClient& operator=(const UdpClient&) = delete;

  void send(const Bytes& bytes) { ::send(fd_, bytes.data(), bytes.size(), 0); }

  std::optional<Bytes> receive(int timeoutMs = kWaitMs) {
    if (!readable(fd_, timeoutMs)) return std::nullopt;
    Bytes buffer(65536);
    const auto length = ::recv(fd_, buffer.data(), buffer.size(), 0);
    if (length < 0) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
  }

 private:
  int fd_;
};

struct TcpClientOptions {
  // The loopback address it connects from (127.0.0.1 unless given), as another client would.
  const char* from = nullptr;
  // A small receive buffer, so that replies not read fill it soon; the system's unless given.
  int receiveBuffer = 0;
};

class TcpClient {
 public:
  explicit TcpClient(std::uint16_t port, TcpClientOptions options = {})
      : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (options.from != nullptr) {
      sockaddr_in source{};
      source.sin_family = AF_INET;
      ::inet_pton(AF_INET, options.from, &source.sin_addr);
      ::bind(fd_, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    }
    if (options.receiveBuffer > 0) {
      ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &options.receiveBuffer,
                   sizeof options.receiveBuffer);
    }
    const auto address = loopback(port);
    connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~TcpClient() { ::close(fd_); }
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  bool connected() const { return connected_; }
  void send(const Bytes& bytes) { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Sends what the socket takes without waiting; whether it took it all.
  bool sendNow(const Bytes& bytes) {
    const auto sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return sent == static_cast<ssize_t>(bytes.size());
  }
  void halfClose() { ::shutdown(fd_, SHUT_WR); }

  // The next whole frame's message; none when the stream ends or nothing comes in time.
  std::optional<Bytes> readFrame(int timeoutMs = kWaitMs) {
    for (;;) {
      if (auto message = DNSFraming::take(data_)) return message;
      if (!fill(timeoutMs)) return std::nullopt;
    }
  }

  // Whether the other side resets the connection within the wait; nothing is read.
  bool resetWithin(int timeoutMs) {
    pollfd entry{fd_, 0, 0};
    return ::poll(&entry, 1, timeoutMs) == 1 && (entry.revents & (POLLERR | POLLHUP)) != 0;
  }

  // Whether the stream ends (after what was read) within the wait.
  bool ends(int timeoutMs = kWaitMs) {
    while (fill(timeoutMs)) {
    }
    return ended_;
  }

 private:
  bool fill(int timeoutMs) {
    if (ended_ || !readable(fd_, timeoutMs)) return false;
    std::uint8_t buffer[4096];
    const auto length = ::recv(fd_, buffer, sizeof buffer, 0);
    if (length <= 0) {
      ended_ = true;
      return false;
    }
    data_.insert(data_.end(), buffer, buffer + length);
    return true;
  }

  int fd_;
  bool connected_ = false;
  bool ended_ = false;
  Bytes data_;
};

}  // namespace netext::dns::testing
