/*
 * Turns requirement text into a list of alternatives and tests a code identity against them. The
 * parser eats a view from the front: fixed clauses must match byte for byte and quoted values are
 * cut out between them, so a deviation anywhere yields nothing. meetsRequirement parses first,
 * then tries the alternatives in order with satisfies and stops at the first that holds.
 */
#include "platform/codesign/requirement.hpp"

#include <charconv>

#include "platform/codesign/identifier_text.hpp"

namespace platform::codesign {
namespace {

// The quotes around values belong to these clauses: kIdentifierClause and kBuildClause open with
// the quote that closes the value before them, and the first three clauses end with the quote that
// opens the next value.
constexpr std::string_view kTeamClause =
    "anchor apple generic and certificate leaf[subject.OU] = \"";
constexpr std::string_view kIdentifierClause = "\" and identifier \"";
constexpr std::string_view kBuildClause = "\" and info[CFBundleVersion] >= \"";
constexpr std::string_view kOr = " or ";

// Consumes `prefix` from the front of text.
bool take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Consumes identifier text up to the next double quote.
std::optional<std::string> takeIdentifier(std::string_view& text) {
  const auto end = text.find('"');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view value = text.substr(0, end);
  if (!isIdentifierText(value)) return std::nullopt;
  // The closing quote stays in the text, because the next clause starts with it.
  text.remove_prefix(end);
  return std::string(value);
}

// A whole decimal number: an optional "-" and digits, within 64 bits.
std::optional<std::int64_t> decimal(std::string_view text) {
  if (text.empty() || text == "-" || text.starts_with('+')) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" stops at the "a" and a value past 64 bits reports an error; both give nothing rather
  // than a partial number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Requirement> parseOne(std::string_view text) {
  Requirement requirement;
  if (!take(text, kTeamClause)) return std::nullopt;
  auto team = takeIdentifier(text);
  if (!team || !take(text, kIdentifierClause)) return std::nullopt;
  auto identifier = takeIdentifier(text);
  if (!identifier) return std::nullopt;
  requirement.team = std::move(*team);
  requirement.identifier = std::move(*identifier);
  // A lone closing quote ends a requirement that sets no minimum build.
  if (text == "\"") return requirement;
  if (!take(text, kBuildClause) || !text.ends_with('"')) return std::nullopt;
  // With `400"` left after the clause, this leaves 400 as the minimum.
  text.remove_suffix(1);
  requirement.minimumBuild = decimal(text);
  if (!requirement.minimumBuild) return std::nullopt;
  return requirement;
}

}  // namespace

std::optional<std::vector<Requirement>> parseRequirement(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<Requirement> alternatives;
  if (!text.starts_with('(')) {
    auto one = parseOne(text);
    if (!one) return std::nullopt;
    alternatives.push_back(std::move(*one));
    return alternatives;
  }
  // Two or more alternatives, each "(" requirement ")". A requirement holds
  // no parentheses, so the first ")" closes each one.
  for (;;) {
    if (!take(text, "(")) return std::nullopt;
    const auto close = text.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    auto one = parseOne(text.substr(0, close));
    if (!one) return std::nullopt;
    alternatives.push_back(std::move(*one));
    text.remove_prefix(close + 1);
    if (text.empty()) break;
    // The next round demands a "(", so text that ends in a dangling " or " is refused.
    if (!take(text, kOr)) return std::nullopt;
  }
  // A single requirement is written without parentheses; "(...)" around just one is refused.
  if (alternatives.size() < 2) return std::nullopt;
  return alternatives;
}

bool satisfies(const CodeIdentity& identity, const Requirement& requirement) {
  if (identity.team != requirement.team || identity.identifier != requirement.identifier) {
    return false;
  }
  if (!requirement.minimumBuild) return true;
  if (!identity.version || identity.version->empty()) return false;
  // decimal alone would accept "-5", so signs are refused here. The comparison below is by number,
  // not text: "1000" meets a minimum of 999, while "4.1" fails.
  for (const char c : *identity.version) {
    if (c < '0' || c > '9') return false;
  }
  const auto build = decimal(*identity.version);
  return build && *build >= *requirement.minimumBuild;
}

bool meetsRequirement(const CodeIdentity& identity, std::string_view text) {
  const auto alternatives = parseRequirement(text);
  if (!alternatives) return false;
  for (const auto& requirement : *alternatives) {
    if (satisfies(identity, requirement)) return true;
  }
  return false;
}

}  // namespace platform::codesign
