#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace netext::rules {

// Why a DNS query or a flow was blocked: the closed vocabulary of every block the system
// reports. Encoded as its raw word.
enum class BlockReason : std::uint8_t {
  adultList,
  familyResolver,
  tor,
  encryptedHelloKeys,
  adultKeyword,
  yourSite,
  encryptedDNS,
  quic,
  blockedApp,
  hiddenName,
  unsupportedBrowser,
  vpnApp,
  needsMarvane,
  shortVideo,
  siteSchedule,
};

// Every reason with its raw word, in order; the one table for both directions.
inline constexpr platform::RawValueTable<BlockReason, 15> blockReasonWords{{
    {BlockReason::adultList, "adultList"},
    {BlockReason::familyResolver, "familyResolver"},
    {BlockReason::tor, "tor"},
    {BlockReason::encryptedHelloKeys, "encryptedHelloKeys"},
    {BlockReason::adultKeyword, "adultKeyword"},
    {BlockReason::yourSite, "yourSite"},
    {BlockReason::encryptedDNS, "encryptedDNS"},
    {BlockReason::quic, "quic"},
    {BlockReason::blockedApp, "blockedApp"},
    {BlockReason::hiddenName, "hiddenName"},
    {BlockReason::unsupportedBrowser, "unsupportedBrowser"},
    {BlockReason::vpnApp, "vpnApp"},
    {BlockReason::needsMarvane, "needsMarvane"},
    {BlockReason::shortVideo, "shortVideo"},
    {BlockReason::siteSchedule, "siteSchedule"},
}};

// platform::rawValue and platform::fromRawValue<BlockReason> read it (letter case counts).
constexpr const auto& rawValueTable(BlockReason) { return blockReasonWords; }

void to_json(platform::json::Json& out, BlockReason reason);
// Fails with platform::json::DecodeError for any text that is no raw word.
void from_json(const platform::json::Json& in, BlockReason& reason);

}  // namespace netext::rules
