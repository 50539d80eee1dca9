#include "agent/services/blockpage/block_page_facts.hpp"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/json/json.hpp"

namespace MarvaneBlockPage {

void to_json(platform::json::Json& out, const BlockPageFacts& facts) {
  out = platform::json::Json::object();
  platform::json::write(out, "streakStartMs", facts.streakStartMs);
}

void from_json(const platform::json::Json& in, BlockPageFacts& facts) {
  if (!in.is_object()) throw platform::json::DecodeError("facts are not an object");
  facts.streakStartMs = platform::json::readOptional<std::int64_t>(in, "streakStartMs");
}

std::optional<BlockPageFacts> BlockPageFacts::read(const std::filesystem::path& folder) {
  std::ifstream in(folder / kFileName, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  text.resize(kLargestFile + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestFile) return std::nullopt;
  return platform::json::decode<BlockPageFacts>(
      platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::int64_t> BlockPageFacts::streakDays(const BlockPageFacts& facts,
                                                       platform::Date now) {
  if (!facts.streakStartMs) return std::nullopt;
  const auto nowMs = static_cast<std::int64_t>(std::floor(now.secondsSince1970() * 1000));
  const std::int64_t difference = nowMs - *facts.streakStartMs;
  if (difference < -59'999) return std::nullopt;
  return std::max<std::int64_t>(difference, 0) / 86'400'000;
}

}  // namespace MarvaneBlockPage
