#include "netext/dns/upstream_exchange.hpp"

#include <algorithm>
#include <array>
#include <asio/buffer.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <memory>
#include <string_view>

#include "netext/wire/dns_framing.hpp"

namespace netext {
namespace {

using MacFilterCore::DNSFraming;
using MacFilterCore::DNSMessage;

// The largest datagram there is, and the most bytes one TCP read takes (a whole frame).
constexpr std::size_t kMaxDatagram = 65536;
constexpr std::size_t kMaxStreamRead = 65537;

std::string_view withoutRootDot(std::string_view name) {
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  return name;
}

bool sameName(std::string_view a, std::string_view b) {
  a = withoutRootDot(a);
  b = withoutRootDot(b);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

std::chrono::steady_clock::duration toDuration(double seconds) {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::max(seconds, 0.0)));
}

// What both kinds of exchange share: the answer test, the time-out and the one call of done.
template <class Socket>
struct Exchange {
  Exchange(asio::io_context& io, platform::Bytes query, ExchangeDone done)
      : socket(io), timer(io), match(query), query(std::move(query)), done(std::move(done)) {}

  void startTimer(double seconds, const std::shared_ptr<Exchange>& self) {
    timer.expires_after(toDuration(seconds));
    timer.async_wait([self](std::error_code error) {
      if (!error) self->finish({});
    });
  }

  void finish(platform::Bytes answer) {
    if (finished) return;
    finished = true;
    timer.cancel();
    std::error_code ignored;
    socket.close(ignored);
    ExchangeDone call = std::move(done);
    call(std::move(answer));
  }

  Socket socket;
  asio::steady_timer timer;
  const AnswerMatch match;
  const platform::Bytes query;
  ExchangeDone done;
  bool finished = false;
};

struct UDPExchange : Exchange<asio::ip::udp::socket> {
  using Exchange::Exchange;
  // Not zeroed: only the bytes a receive wrote are read.
  std::unique_ptr<std::array<std::uint8_t, kMaxDatagram>> buffer =
      std::make_unique_for_overwrite<std::array<std::uint8_t, kMaxDatagram>>();
};

void receiveDatagram(const std::shared_ptr<UDPExchange>& self) {
  self->socket.async_receive(asio::buffer(*self->buffer),
                             [self](std::error_code error, std::size_t length) {
                               if (self->finished) return;
                               if (error) return self->finish({});
                               const platform::ByteView got(self->buffer->data(), length);
                               if (!self->match(got)) return receiveDatagram(self);
                               self->finish(platform::Bytes(got.begin(), got.end()));
                             });
}

struct TCPExchange : Exchange<asio::ip::tcp::socket> {
  using Exchange::Exchange;
  platform::Bytes frame;
  platform::Bytes data;  // received, not yet cut into frames
  std::unique_ptr<std::array<std::uint8_t, kMaxStreamRead>> buffer =
      std::make_unique_for_overwrite<std::array<std::uint8_t, kMaxStreamRead>>();
};

void receiveStream(const std::shared_ptr<TCPExchange>& self) {
  self->socket.async_read_some(
      asio::buffer(*self->buffer), [self](std::error_code error, std::size_t length) {
        if (self->finished) return;
        self->data.insert(self->data.end(), self->buffer->begin(),
                          self->buffer->begin() + static_cast<std::ptrdiff_t>(length));
        while (auto message = DNSFraming::take(self->data)) {
          if (self->match(*message)) return self->finish(std::move(*message));
        }
        if (error) return self->finish({});
        receiveStream(self);
      });
}

}  // namespace

AnswerMatch::AnswerMatch(platform::ByteView sent) : sent_(DNSMessage::parse(sent)) {}

bool AnswerMatch::operator()(platform::ByteView answer) const {
  if (!sent_) return true;
  const auto got = DNSMessage::parse(answer);
  if (!got || got->id != sent_->id) return false;
  if (sent_->questions.empty()) return got->questions.empty();
  if (got->questions.empty()) return false;
  const auto& asked = sent_->questions.front();
  const auto& answered = got->questions.front();
  return answered.type == asked.type && answered.qclass == asked.qclass &&
         sameName(answered.name, asked.name);
}

void exchangeOverUDP(asio::io_context& io, const asio::ip::udp::endpoint& resolver,
                     platform::Bytes query, double timeoutSeconds, ExchangeDone done) {
  auto self = std::make_shared<UDPExchange>(io, std::move(query), std::move(done));
  std::error_code error;
  self->socket.open(resolver.protocol(), error);
  if (!error) self->socket.connect(resolver, error);
  if (error) return self->finish({});
  self->startTimer(timeoutSeconds, self);
  self->socket.async_send(asio::buffer(self->query), [self](std::error_code error, std::size_t) {
    if (error) self->finish({});
  });
  receiveDatagram(self);
}

void exchangeOverTCP(asio::io_context& io, const asio::ip::tcp::endpoint& resolver,
                     platform::Bytes query, double timeoutSeconds, ExchangeDone done) {
  auto framed = DNSFraming::frame(query);
  if (!framed) return done({});
  auto self = std::make_shared<TCPExchange>(io, std::move(query), std::move(done));
  self->frame = std::move(*framed);
  self->startTimer(timeoutSeconds, self);
  self->socket.async_connect(resolver, [self](std::error_code error) {
    if (self->finished) return;
    if (error) return self->finish({});
    asio::async_write(self->socket, asio::buffer(self->frame),
                      [self](std::error_code error, std::size_t) {
                        if (error) self->finish({});
                      });
    receiveStream(self);
  });
}

}  // namespace netext
