/*
 * Builds the DNS query about a host, wraps it in an HTTP POST for a chosen resolver, and turns the
 * reply into adult or clean with a lifetime. The reading of an HTTP result drops unusable
 * responses and hands the body to the reading of bytes, which does the judging. Nothing is kept
 * between calls.
 */
#include "netext/family/family_check.hpp"

#include <algorithm>
#include <string>
#include <variant>

#include "netext/wire/dns_message.hpp"

namespace netext::family {

namespace {

constexpr std::uint16_t kRecursionDesired = 0x0100;
constexpr std::uint16_t kClassIN = 1;
constexpr std::uint16_t kRcodeNoError = 0;
constexpr std::uint16_t kRcodeNameError = 3;

}  // namespace

platform::Bytes FamilyCheck::query(std::string_view host) {
  wire::DNSMessage message;
  // HTTP already pairs each response with its request, so the id need not tell queries apart.
  message.id = 0;
  message.flags = kRecursionDesired;
  message.questions.push_back(
      {std::string(host), rawValue(wire::DNSMessage::RecordType::a), kClassIN});
  return message.encoded();
}

platform::http::Request FamilyCheck::request(FamilyResolver resolver, std::string_view host,
                                             std::optional<std::string_view> familyID,
                                             const platform::settings::FamilySettings& settings) {
  platform::http::Request request;
  request.method = "POST";
  request.url = endpoint(resolver, settings);
  request.headers.emplace("content-type", std::string(mediaType));
  request.headers.emplace("accept", std::string(mediaType));
  for (auto& field : headers(resolver, familyID)) request.headers.insert(std::move(field));
  request.body = query(host);
  return request;
}

std::optional<FamilyCheck::Reading> FamilyCheck::read(
    platform::ByteView body, FamilyResolver resolver,
    const platform::settings::FamilySettings& settings) {
  const auto message = wire::DNSMessage::parse(body);
  if (!message) return std::nullopt;

  double ttl = emptyAnswerTTL;
  // Records of any type count here: TTLs of 600, 60 and 3600 give 60.
  if (!message->answers.empty()) {
    const auto smallest =
        std::min_element(message->answers.begin(), message->answers.end(),
                         [](const wire::DNSMessage::Record& a, const wire::DNSMessage::Record& b) {
                           return a.ttl < b.ttl;
                         });
    ttl = static_cast<double>(smallest->ttl);
  }

  // Addresses are judged before the response code, so a block signal means adult even in a reply
  // that reports an error.
  for (const auto& record : message->answers) {
    const bool isAddress = record.type == rawValue(wire::DNSMessage::RecordType::a) ||
                           record.type == rawValue(wire::DNSMessage::RecordType::aaaa);
    if (isAddress && meansBlocked(resolver, record.data, settings)) {
      return Reading{FamilyAnswer::adult, ttl};
    }
  }
  const auto code = message->rcode();
  // Clean needs a reply that settles the name, and "no such name" does. Any other code, such as 2
  // for a server failure, gives no reading, so a resolver's trouble is not taken as clean.
  if (code == kRcodeNoError || code == kRcodeNameError) return Reading{FamilyAnswer::clean, ttl};
  return std::nullopt;
}

std::optional<FamilyCheck::Reading> FamilyCheck::read(
    const platform::http::Result& result, FamilyResolver resolver,
    const platform::settings::FamilySettings& settings) {
  // The pointer is null when the result holds something other than a response.
  const auto* response = std::get_if<platform::http::Response>(&result);
  if (response == nullptr || response->status != 200 || response->body.empty()) {
    return std::nullopt;
  }
  return read(response->body, resolver, settings);
}

}  // namespace netext::family
