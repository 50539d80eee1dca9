#include "lib/browsers/lenient_json.hpp"

#include "platform/text/unicode.hpp"

namespace MacBrowsers::Lenient {

namespace {

constexpr std::size_t kRulesVersionLength = 40;

}  // namespace

std::optional<std::string> rulesVersion(const platform::json::Json& object, std::string_view key) {
  if (auto text = read<std::string>(object, key)) {
    return platform::text::prefix(*text, kRulesVersionLength);
  }
  if (const auto number = read<std::int64_t>(object, key)) return std::to_string(*number);
  return std::nullopt;
}

}  // namespace MacBrowsers::Lenient
