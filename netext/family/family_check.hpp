#pragma once

#include <optional>
#include <string_view>

#include "netext/family/family_answer.hpp"
#include "netext/family/family_resolver.hpp"
#include "platform/core/bytes.hpp"
#include "platform/http/http_request.hpp"
#include "platform/http/http_result.hpp"
#include "platform/settings/family_settings.hpp"

namespace netext::family {

// One family check on one route: the DNS-over-HTTPS request (RFC 8484, POST form) and the
// reading of its answer. The classify endpoint speaks the same form.
struct FamilyCheck {
  // How long a caller waits for a family answer before it is told there is none.
  static constexpr double timeout = 2;
  // The TTL of an answer without answer records.
  static constexpr double emptyAnswerTTL = 300;
  static constexpr std::string_view mediaType = "application/dns-message";

  struct Reading {
    FamilyAnswer answer = FamilyAnswer::clean;
    double ttl = 0;  // seconds
    friend bool operator==(const Reading&, const Reading&) = default;
  };

  // The query: id 0, only recursion desired, one A question (class IN) for the host exactly as
  // given. Never fails.
  static platform::Bytes query(std::string_view host);

  // The request on a route: POST of the query with the DNS message media type, plus the
  // route's own header fields (the family id for the classify endpoint).
  static platform::http::Request request(FamilyResolver resolver, std::string_view host,
                                         std::optional<std::string_view> familyID,
                                         const platform::settings::FamilySettings& settings);

  // The answer in a response body from the route, or none when the body is not a DNS message
  // or reports an error other than "no such name". Adult when any A or AAAA record carries
  // the route's block signal; the TTL is the smallest of all answer records (300 without any).
  static std::optional<Reading> read(platform::ByteView body, FamilyResolver resolver,
                                     const platform::settings::FamilySettings& settings);

  // The same for a finished request: only a response with status 200 and a body is read.
  static std::optional<Reading> read(const platform::http::Result& result, FamilyResolver resolver,
                                     const platform::settings::FamilySettings& settings);
};

}  // namespace netext::family
