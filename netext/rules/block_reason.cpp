/*
 * Turns a block reason into its JSON word and back; an unknown word throws before the assignment,
 * so the caller's value stays as it was.
 */
#include "netext/rules/block_reason.hpp"

#include "platform/json/json.hpp"

namespace netext::rules {

void to_json(platform::json::Json& out, BlockReason reason) {
  out = std::string(platform::rawValue(reason));
}

void from_json(const platform::json::Json& in, BlockReason& reason) {
  const auto text = platform::json::get<std::string>(in);
  const auto found = platform::fromRawValue<BlockReason>(text);
  if (!found) throw platform::json::DecodeError("block reason: unknown word \"" + text + "\"");
  reason = *found;
}

}  // namespace netext::rules
