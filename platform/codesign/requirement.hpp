#pragma once

// The requirement language that services set on their peers, read back from
// its text. A requirement names a team, an identifier and perhaps a minimum
// build:
//
//   anchor apple generic and certificate leaf[subject.OU] = "TEAM"
//     and identifier "ID" [and info[CFBundleVersion] >= "N"]
//
// (one line), and a set of alternatives is two or more of them, each in
// parentheses, joined by " or ". "anchor apple generic" stands for a seal
// that verifies against the pinned team keys, which the code identity
// reader checks before any requirement is evaluated.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codesign/code_identity.hpp"

namespace platform::codesign {

struct Requirement {
  std::string team;
  std::string identifier;
  std::optional<std::int64_t> minimumBuild = std::nullopt;

  bool operator==(const Requirement&) const = default;
};

// The alternatives of a requirement text; nothing for empty text and for
// any text that is not exactly of the form above (unknown clauses, other
// spacing, identifiers with characters outside letters, digits, "-" and
// "."). An unreadable requirement must admit nobody, so callers treat
// nothing as a refusal.
std::optional<std::vector<Requirement>> parseRequirement(std::string_view text);

// Whether the identity meets one requirement: same team, same identifier
// (both compared exactly) and, when a minimum build is asked for, a version
// of decimal digits whose value is at least that build. A missing or
// non-numeric version fails a minimum build.
bool satisfies(const CodeIdentity& identity, const Requirement& requirement);

// Whether the identity meets any alternative of a requirement text. False
// for empty and unreadable text.
bool meetsRequirement(const CodeIdentity& identity, std::string_view text);

}  // namespace platform::codesign
