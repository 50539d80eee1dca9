/*
 * Builds the text of code requirements: one function writes the clauses for a single peer, the
 * other joins finished requirements into alternatives.
 */
#include "lib/ipc/peer_requirement.hpp"

#include "platform/codesign/identifier_text.hpp"

namespace MacIPC::PeerRequirement {

std::optional<std::string> string(std::string_view teamID, std::string_view identifier,
                                  std::optional<std::int64_t> minimumBuild) {
  // Both texts land between quotation marks below, so they are checked before anything is joined:
  // a quotation mark inside one would end the quoted value early.
  if (!platform::codesign::isIdentifierText(teamID) ||
      !platform::codesign::isIdentifierText(identifier)) {
    return std::nullopt;
  }
  std::string text = "anchor apple generic";
  text += " and certificate leaf[subject.OU] = \"" + std::string(teamID) + "\"";
  text += " and identifier \"" + std::string(identifier) + "\"";
  if (minimumBuild)
    text += " and info[CFBundleVersion] >= \"" + std::to_string(*minimumBuild) + "\"";
  return text;
}

std::string any(const std::vector<std::string>& requirements) {
  if (requirements.empty()) return {};
  if (requirements.size() == 1) return requirements.front();
  std::string text;
  for (const auto& requirement : requirements) {
    if (!text.empty()) text += " or ";
    // The parentheses hold each requirement's own "and" clauses together: "A and B" with "C" gives
    // "(A and B) or (C)".
    text += "(" + requirement + ")";
  }
  return text;
}

}  // namespace MacIPC::PeerRequirement
