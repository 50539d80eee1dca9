#pragma once

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <functional>
#include <optional>
#include <string>

#include "netext/wire/dns_message.hpp"
#include "platform/core/bytes.hpp"

namespace netext::dns {

// Tells an upstream's answer to the query that was sent from any other message arriving on the
// same connection: the answer must have the query's id and its first question (name in any
// letter case, type, class). A query that cannot be read was relayed as it came and takes the
// first message that arrives; an answer whose header and first question cannot be read answers
// nothing. Only the header and first question of either are read, in place (every query and
// every answer comes here); the rest of an answer is read by whoever takes it.
class AnswerMatch {
 public:
  explicit AnswerMatch(platform::ByteView sent);
  bool operator()(platform::ByteView answer) const;
  // Whether the query could be read, so that only its answers match.
  bool readable() const { return readable_; }

 private:
  bool readable_ = false;
  std::uint16_t id_ = 0;
  // The first question, with its name in lower case without the root's dot; none when the
  // query has no question.
  struct Question {
    std::string name;
    std::uint16_t type = 0;
    std::uint16_t qclass = 0;
  };
  std::optional<Question> question_;
};

// Called exactly once, on the loop, with the resolver's answer, or with empty bytes when the
// exchange failed or timed out.
using ExchangeDone = std::function<void(platform::Bytes answer)>;

// Sends one query to the resolver over a UDP connection of its own and waits for the datagram
// that answers it; other datagrams are ignored. The connection is given up `timeoutSeconds`
// after it starts. Call on the loop's thread.
void exchangeOverUDP(asio::io_context& io, const asio::ip::udp::endpoint& resolver,
                     platform::Bytes query, double timeoutSeconds, ExchangeDone done);

// The same over a TCP connection of its own: the query goes out framed, and frames come back
// until one answers it, the resolver closes, or the time is up. A query too long to frame fails
// at once.
void exchangeOverTCP(asio::io_context& io, const asio::ip::tcp::endpoint& resolver,
                     platform::Bytes query, double timeoutSeconds, ExchangeDone done);

}  // namespace netext::dns
