#include "netext/dns/upstream_exchange.hpp"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <asio/buffer.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string_view>
#include <type_traits>

#include "netext/wire/dns_framing.hpp"
#include "platform/clock/seconds.hpp"
#include "platform/fs/close_on_exec.hpp"

namespace netext::dns {
namespace {

using wire::DNSFraming;
using wire::DNSMessage;

// The largest datagram there is, and the most bytes one TCP read takes (a whole frame).
constexpr std::size_t kMaxExchangeDatagram = 65536;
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

// What both kinds of exchange share: the answer test, the time-out and the one call of done.
template <class Socket>
struct Exchange {
  Exchange(asio::io_context& io, platform::Bytes query, ExchangeDone done)
      : socket(io), timer(io), match(query), query(std::move(query)), done(std::move(done)) {}

  void startTimer(double seconds, const std::shared_ptr<Exchange>& self) {
    timer.expires_after(platform::steadyDuration(seconds));
    timer.async_wait([self](std::error_code error) {
      if (!error) self->finish({});
    });
  }

  void finish(platform::Bytes answer) {
    if (finished) return;
    finished = true;
    timer.cancel();
    std::error_code ignored;
    if constexpr (std::is_same_v<Socket, asio::ip::tcp::socket>) {
      // A connection carries one query and nothing more is sent on it, so it is reset rather
      // than shut down: a graceful close would leave its local port waiting out TIME_WAIT, and
      // at a few hundred TCP queries a second (a connection each) the ephemeral ports would
      // soon all be waiting, every new connection searching through them or finding none.
      if (socket.is_open()) socket.set_option(asio::socket_base::linger(true, 0), ignored);
    }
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
  std::unique_ptr<std::array<std::uint8_t, kMaxExchangeDatagram>> buffer =
      std::make_unique_for_overwrite<std::array<std::uint8_t, kMaxExchangeDatagram>>();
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

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A message's id, question count and first question read in place: the name's labels joined by
// "." in lower case into `text`, as the full reader gives them (but lowered). None when the
// header or that question cannot be read this way (a compressed name included, which the full
// reader then judges).
struct FirstQuestion {
  std::uint16_t id = 0;
  std::uint16_t questions = 0;
  std::string_view name;
  std::uint16_t type = 0;
  std::uint16_t qclass = 0;
};

std::optional<FirstQuestion> readFirstQuestion(platform::ByteView message,
                                               std::array<char, 256>& text) {
  constexpr std::size_t kHeader = 12;
  if (message.size() < kHeader) return std::nullopt;
  FirstQuestion read;
  read.id = static_cast<std::uint16_t>((message[0] << 8) | message[1]);
  read.questions = static_cast<std::uint16_t>((message[4] << 8) | message[5]);
  if (read.questions == 0) return read;
  std::size_t at = kHeader;
  std::size_t length = 0;
  for (;;) {
    if (at >= message.size()) return std::nullopt;
    const std::size_t label = message[at++];
    if (label == 0) break;
    if (label > 63 || at + label > message.size()) return std::nullopt;
    if (length + (length > 0 ? 1 : 0) + label > text.size()) return std::nullopt;
    if (length > 0) text[length++] = '.';
    for (std::size_t i = 0; i < label; ++i) {
      text[length++] = lower(static_cast<char>(message[at + i]));
    }
    at += label;
  }
  if (at + 4 > message.size()) return std::nullopt;
  read.name = std::string_view(text.data(), length);
  read.type = static_cast<std::uint16_t>((message[at] << 8) | message[at + 1]);
  read.qclass = static_cast<std::uint16_t>((message[at + 2] << 8) | message[at + 3]);
  return read;
}

}  // namespace

AnswerMatch::AnswerMatch(platform::ByteView sent) {
  // A query whose header and first question read in place is matched by them; only another
  // shape of query takes the full reader, which tells whether it can be matched at all.
  std::array<char, 256> text;
  if (const auto read = readFirstQuestion(sent, text)) {
    readable_ = true;
    id_ = read->id;
    if (read->questions > 0)
      question_ = Question{std::string(read->name), read->type, read->qclass};
    return;
  }
  const auto parsed = DNSMessage::parse(sent);
  if (!parsed) return;
  readable_ = true;
  id_ = parsed->id;
  if (parsed->questions.empty()) return;
  const auto& asked = parsed->questions.front();
  std::string name(withoutRootDot(asked.name));
  for (char& c : name) c = lower(c);
  question_ = Question{std::move(name), asked.type, asked.qclass};
}

bool AnswerMatch::operator()(platform::ByteView answer) const {
  if (!readable_) return true;
  std::array<char, 256> text;
  if (const auto got = readFirstQuestion(answer, text)) {
    if (got->id != id_) return false;
    if (!question_) return got->questions == 0;
    return got->questions > 0 && got->type == question_->type && got->qclass == question_->qclass &&
           got->name == question_->name;
  }
  // Not of the plain shape: the full reader decides.
  const auto got = DNSMessage::parse(answer);
  if (!got || got->id != id_) return false;
  if (!question_) return got->questions.empty();
  if (got->questions.empty()) return false;
  const auto& answered = got->questions.front();
  return answered.type == question_->type && answered.qclass == question_->qclass &&
         sameName(answered.name, question_->name);
}

void exchangeOverUDP(asio::io_context& io, const asio::ip::udp::endpoint& resolver,
                     platform::Bytes query, double timeoutSeconds, ExchangeDone done) {
  auto self = std::make_shared<UDPExchange>(io, std::move(query), std::move(done));
  std::error_code error;
  platform::fs::openCloseOnExec(self->socket, resolver.protocol(), error);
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
  std::error_code error;
  platform::fs::openCloseOnExec(self->socket, resolver.protocol(), error);
  if (!error) self->socket.non_blocking(true, error);
  if (error) return self->finish({});
  // A resolver on this machine has taken the connection by the time connect returns, and the
  // frame goes at once; only a connection still being made is waited on.
  const int socket = self->socket.native_handle();
  if (::connect(socket, resolver.data(), static_cast<socklen_t>(resolver.size())) != 0 &&
      errno != EINPROGRESS) {
    return self->finish({});
  }
  const auto sent = ::send(socket, self->frame.data(), self->frame.size(), MSG_NOSIGNAL);
  if (sent == static_cast<ssize_t>(self->frame.size())) return receiveStream(self);
  if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN) {
    return self->finish({});
  }
  const std::size_t written = sent > 0 ? static_cast<std::size_t>(sent) : 0;
  self->socket.async_wait(
      asio::ip::tcp::socket::wait_write, [self, written](std::error_code error) {
        if (self->finished) return;
        if (error) return self->finish({});
        asio::async_write(self->socket,
                          asio::buffer(self->frame.data() + written, self->frame.size() - written),
                          [self](std::error_code error, std::size_t) {
                            if (error) self->finish({});
                          });
        receiveStream(self);
      });
}

}  // namespace netext::dns
