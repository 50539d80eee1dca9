#include "netext/core/block_reason.hpp"

namespace MacFilterCore {

std::string_view rawValue(BlockReason reason) noexcept {
  for (const auto& [value, word] : blockReasonWords) {
    if (value == reason) return word;
  }
  return {};
}

std::optional<BlockReason> blockReasonFromRawValue(std::string_view raw) noexcept {
  for (const auto& [value, word] : blockReasonWords) {
    if (word == raw) return value;
  }
  return std::nullopt;
}

void to_json(platform::json::Json& out, BlockReason reason) { out = std::string(rawValue(reason)); }

void from_json(const platform::json::Json& in, BlockReason& reason) {
  const auto text = platform::json::get<std::string>(in);
  const auto found = blockReasonFromRawValue(text);
  if (!found) throw platform::json::DecodeError("block reason: unknown word \"" + text + "\"");
  reason = *found;
}

}  // namespace MacFilterCore
