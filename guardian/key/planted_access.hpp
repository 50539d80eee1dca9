#pragma once

// Ways to administrator rights other than the key account, and how rights
// are split between the everyday account and the key account.
//
//   PlantedAccessReading::Me me{.name = "alice", .uid = 1000, .groups = {"alice", "sudo"}};
//   auto found = PlantedAccessReading::planted(files, me);  // e.g. {PlantedAccess::sudoRights}

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/raw_values.hpp"

namespace MacKey {

enum class PlantedAccess { sudoRights, keyAccountSSH, loosenedRight, remoteControl };

inline constexpr platform::RawValueTable<PlantedAccess, 4> kPlantedAccessWords{{
    {PlantedAccess::sudoRights, "sudo_rights"},
    {PlantedAccess::keyAccountSSH, "key_account_ssh"},
    {PlantedAccess::loosenedRight, "loosened_right"},
    {PlantedAccess::remoteControl, "remote_control"},
}};
constexpr const auto& rawValueTable(PlantedAccess) { return kPlantedAccessWords; }

// The raw words joined by "," without blanks, as the log lines show them.
std::string joinedWords(const std::vector<PlantedAccess>& found);

namespace PlantedAccessReading {

// The group the everyday account leaves when it is demoted: the
// administrators' group. A sudoers rule for it is the very right the key
// takes away, so it never counts as planted.
inline constexpr std::string_view leavingGroup = "sudo";

// Every sudoers text in the order sudo reads it (the main file with its
// include directives followed in place), and the key account's authorized
// keys files.
struct Files {
  std::vector<std::string> sudoers;
  std::vector<std::string> keyAccountAuthorizedKeys;
};

// The everyday account as sudoers sees it.
struct Me {
  std::string name;
  std::optional<std::int64_t> uid = std::nullopt;
  std::set<std::string> groups = {};
  // The numeric ids of the same groups, for rules that name a group by id.
  std::set<std::int64_t> groupIDs = {};
  // The id of leavingGroup, when known, so a rule naming it by id does not
  // count either.
  std::optional<std::int64_t> leavingGroupID = std::nullopt;
};

// sudoRights then keyAccountSSH, each at most once.
std::vector<PlantedAccess> planted(const Files& files, const Me& me);

// Whether the texts, read as one policy, grant the account: aliases defined
// in any text count in every later rule, as sudo reads them.
bool sudoGrants(const std::vector<std::string>& texts, const Me& me);

// Whether sudo reads a file of an included folder: not empty, no ".", not
// ending in "~".
bool sudoReads(std::string_view fileName);

// The logical lines of a sudoers text: continued lines joined, comments
// removed, blanks trimmed, empty lines dropped.
std::vector<std::string> logicalLines(std::string_view text);

// An include directive of a logical line.
struct Include {
  enum class Kind { file, folder };
  Kind kind = Kind::file;
  std::string path;  // as written; relative paths are relative to the including file's folder

  bool operator==(const Include&) const = default;
};
std::optional<Include> includeOf(std::string_view logicalLine);

// Whether an authorized keys text holds a line that is neither blank nor a
// comment.
bool hasActiveKey(std::string_view text);

}  // namespace PlantedAccessReading

enum class KeySplit {
  notStarted,
  keyAccountReady,
  split,
  noAdminLeft,
  keyAccountNotAdmin,
  otherAdmin
};

namespace KeySplitReading {

KeySplit read(const std::set<std::string>& admins, const std::set<std::string>& accounts,
              std::string_view me, std::string_view keyAccount);

// The members named on the first "GroupMembership:" line of a directory read
// of the administrators' group.
std::set<std::string> admins(std::string_view dsclOutput);

}  // namespace KeySplitReading

}  // namespace MacKey
