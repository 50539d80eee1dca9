#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "netext/wire/client_hello.hpp"
#include "netext/wire/dns_message.hpp"
#include "platform/core/bytes.hpp"

namespace netext::wire {

// What the first bytes of an outbound TCP connection are about to do: a TLS hello, a plain
// HTTP request, a DNS query on port 53, or nothing that can be read. Called again with all the
// bytes from the first one each time more have been peeked; the same bytes give the same result.
struct ConnectionStart {
  class Reading {
   public:
    // A complete TLS ClientHello.
    struct Tls {
      ClientHello hello;
      friend bool operator==(const Tls&, const Tls&) = default;
    };
    // An HTTP/1.x request head and the host it names, if any can be used.
    struct Http {
      std::optional<std::string> host;
      friend bool operator==(const Http&, const Http&) = default;
    };
    // Port 53: the first length-prefixed frame, parsed; none when it is no DNS message.
    struct Dns {
      std::optional<DNSMessage> message;
      friend bool operator==(const Dns&, const Dns&) = default;
    };
    // None of these.
    struct Other {
      friend bool operator==(const Other&, const Other&) = default;
    };
    // The cases in their order.
    using Value = std::variant<Tls, Http, Dns, Other>;

    Reading(Value value) : value_(std::move(value)) {}  // NOLINT: a case is a reading

    static Reading tls(ClientHello hello) { return Reading(Tls{std::move(hello)}); }
    static Reading http(std::optional<std::string> host) { return Reading(Http{std::move(host)}); }
    static Reading dns(std::optional<DNSMessage> message) {
      return Reading(Dns{std::move(message)});
    }
    static Reading other() { return Reading(Other{}); }

    const Value& value() const { return value_; }
    template <class T>
    bool is() const {
      return std::holds_alternative<T>(value_);
    }
    // The payload of case T, or null for another case.
    template <class T>
    const T* as() const {
      return std::get_if<T>(&value_);
    }

    friend bool operator==(const Reading&, const Reading&) = default;

   private:
    Value value_;
  };

  // The bytes end before a decision is possible: wait for more.
  enum class Waiting : std::uint8_t { needsMore };

  static constexpr long dnsPort = 53;

  static std::variant<Reading, Waiting> read(platform::ByteView bytes, long port);
};

}  // namespace netext::wire
