#include "guardian/key/key_making.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "guardian/key/text_lines.hpp"

namespace MacKey::KeyMaking {

using platform::crypto::SecretBytes;

SecretBytes password(platform::ByteView random) {
  if (random.size() < randomBytesNeeded) return {};
  std::array<std::uint8_t, randomBytesNeeded> number{};
  std::copy_n(random.begin(), randomBytesNeeded, number.begin());
  auto out = SecretBytes::zeroed(passwordLength);
  auto digits = out.mutableView();
  for (std::size_t place = passwordLength; place-- > 0;) {
    unsigned remainder = 0;
    for (auto& byte : number) {
      const unsigned value = remainder * 256 + byte;
      byte = static_cast<std::uint8_t>(value / alphabet.size());
      remainder = value % alphabet.size();
    }
    digits[place] = static_cast<std::uint8_t>(alphabet[remainder]);
  }
  number.fill(0);
  return out;
}

std::string fullNameFor(std::string_view name) {
  if (name == shortName) return std::string(fullName);
  if (!name.starts_with(shortName)) return std::string(name);
  auto rest = name.substr(shortName.size());
  if (rest.starts_with('+')) rest.remove_prefix(1);
  if (rest.empty()) return std::string(name);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  if (error != std::errc() || end != rest.data() + rest.size()) return std::string(name);
  if (name.substr(shortName.size()).starts_with("+-")) return std::string(name);
  return std::string(fullName) + " " + std::to_string(number);
}

Names names(const std::map<std::string, std::string>& taken,
            const std::set<std::string>& fullNamesInUse) {
  std::set<std::string> inUse;
  for (const auto& name : fullNamesInUse) inUse.insert(TextLines::lowered(name));
  for (int n = 1; n <= 20; ++n) {
    std::string candidate(shortName);
    if (n > 1) candidate += std::to_string(n);
    std::string full = fullNameFor(candidate);
    const auto existing = taken.find(candidate);
    if (existing != taken.end()) {
      if (existing->second == full) return {candidate, full};
      continue;
    }
    if (!inUse.contains(TextLines::lowered(full))) return {candidate, full};
  }
  const std::string last = std::string(shortName) + "21";
  return {last, fullNameFor(last)};
}

std::string shortNameFor(const std::map<std::string, std::string>& taken) {
  std::set<std::string> inUse;
  for (const auto& [name, full] : taken) inUse.insert(full);
  return names(taken, inUse).shortName;
}

std::optional<std::string> pendingPrompt(std::string_view output) {
  const auto lines = TextLines::split(output);
  const auto last = TextLines::trimBlanks(lines.back());
  if (!last.ends_with(':') || !TextLines::contains(TextLines::lowered(last), "password")) {
    return std::nullopt;
  }
  return std::string(last);
}

std::optional<Secret> secretForPrompt(std::string_view prompt, std::string_view me,
                                      const std::optional<std::string>& myFullName,
                                      std::string_view keyShort) {
  if (TextLines::lowered(TextLines::trimSpace(prompt)) == "user password:") return Secret::key;
  constexpr std::string_view marker = "password for ";
  const auto at = TextLines::lowered(prompt).find(marker);
  if (at == std::string::npos) return std::nullopt;
  auto named = prompt.substr(at + marker.size());
  constexpr std::string_view trimmed = " :\r\n\t";
  const auto first = named.find_first_not_of(trimmed);
  named = first == std::string_view::npos
              ? std::string_view()
              : named.substr(first, named.find_last_not_of(trimmed) - first + 1);
  if (named == me || (myFullName && named == *myFullName)) return Secret::mine;
  if (named == keyShort || named == fullNameFor(keyShort)) return Secret::key;
  return std::nullopt;
}

}  // namespace MacKey::KeyMaking
