#include "guardian/key/linux_directory.hpp"

#include <security/pam_appl.h>
#include <systemd/sd-login.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "guardian/key/key_making.hpp"
#include "guardian/key/terminal_answers.hpp"
#include "guardian/key/text_lines.hpp"
#include "platform/text/unicode.hpp"

namespace MacKey {
namespace {

namespace fs = std::filesystem;
using platform::crypto::SecretBytes;

constexpr std::size_t kMaxFileSize = 4 << 20;
constexpr int kIncludeDepthLimit = 8;
constexpr std::size_t kSudoersFileLimit = 128;

std::optional<std::string> readText(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  text.resize(kMaxFileSize + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxFileSize || !platform::text::isValidUtf8(text)) return std::nullopt;
  return text;
}

std::vector<std::string> fields(std::string_view line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const auto colon = line.find(':', start);
    out.emplace_back(line.substr(start, colon - start));
    if (colon == std::string_view::npos) return out;
    start = colon + 1;
  }
}

// The entries of a colon-separated account file, each with at least
// `minimum` fields; nothing when the file cannot be read.
std::optional<std::vector<std::vector<std::string>>> entries(const fs::path& path,
                                                             std::size_t minimum) {
  const auto text = readText(path);
  if (!text) return std::nullopt;
  std::vector<std::vector<std::string>> out;
  for (auto line : TextLines::split(*text)) {
    if (line.empty() || line.starts_with('#')) continue;
    auto parts = fields(line);
    if (parts.size() >= minimum) out.push_back(std::move(parts));
  }
  return out;
}

std::optional<std::int64_t> number(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::strtoll(text.c_str(), nullptr, 10);
}

std::set<std::string> commaList(const std::string& text) {
  std::set<std::string> out;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    if (!item.empty()) out.insert(item);
  }
  return out;
}

struct Group {
  std::string name;
  std::int64_t gid = -1;
  std::set<std::string> members;
};

std::optional<std::vector<Group>> groups(const fs::path& etc) {
  const auto rows = entries(etc / "group", 4);
  if (!rows) return std::nullopt;
  std::vector<Group> out;
  for (const auto& row : *rows) {
    if (auto gid = number(row[2])) out.push_back({row[0], *gid, commaList(row[3])});
  }
  return out;
}

std::optional<std::string> shadowHash(const fs::path& etc, std::string_view name) {
  const auto rows = entries(etc / "shadow", 2);
  if (!rows) return std::nullopt;
  for (const auto& row : *rows) {
    if (row[0] == name) return row[1];
  }
  return std::nullopt;
}

bool usableHash(const std::string& hash) {
  return !hash.empty() && hash.front() != '!' && hash.front() != '*';
}

// PAM's conversation: every question that hides its answer gets the password.
struct Conversation {
  const SecretBytes* password;
};

int converse(int count, const pam_message** messages, pam_response** responses, void* data) {
  const auto* conversation = static_cast<const Conversation*>(data);
  auto* replies = static_cast<pam_response*>(
      std::calloc(static_cast<std::size_t>(count), sizeof(pam_response)));
  if (!replies) return PAM_BUF_ERR;
  for (int i = 0; i < count; ++i) {
    if (messages[i]->msg_style != PAM_PROMPT_ECHO_OFF) continue;
    const auto text = conversation->password->view();
    // PAM takes this copy over and frees it; the modules overwrite it first.
    auto* copy = static_cast<char*>(std::calloc(text.size() + 1, 1));
    if (!copy) {
      for (int j = 0; j < i; ++j) {
        if (replies[j].resp) {
          explicit_bzero(replies[j].resp, std::strlen(replies[j].resp));
          std::free(replies[j].resp);
        }
      }
      std::free(replies);
      return PAM_BUF_ERR;
    }
    std::memcpy(copy, text.data(), text.size());
    replies[i].resp = copy;
  }
  *responses = replies;
  return PAM_SUCCESS;
}

}  // namespace

std::optional<std::string> logindConsoleUser() {
  uid_t uid = 0;
  char* session = nullptr;
  if (sd_seat_get_active("seat0", &session, &uid) < 0) return std::nullopt;
  std::free(session);
  // The name from the account files, as every other lookup here.
  const auto rows = entries("/etc/passwd", 7);
  if (!rows) return std::nullopt;
  for (const auto& row : *rows) {
    if (number(row[2]) == static_cast<std::int64_t>(uid)) return row[0];
  }
  return std::nullopt;
}

LinuxDirectory::LinuxDirectory(platform::tools::ToolRunner& tools,
                               platform::tools::TerminalRunner& terminal, platform::Logger log,
                               LinuxDirectorySettings settings)
    : tools_(tools), terminal_(terminal), log_(std::move(log)), settings_(std::move(settings)) {}

std::optional<UserRecord> LinuxDirectory::record(std::string_view name) {
  const auto rows = entries(settings_.etc / "passwd", 7);
  if (!rows) return std::nullopt;
  for (const auto& row : *rows) {
    if (row[0] != name) continue;
    const auto uid = number(row[2]);
    if (!uid) return std::nullopt;
    const std::string full = row[4].substr(0, row[4].find(','));
    return UserRecord{row[0], full.empty() ? std::nullopt : std::optional(full), row[5], *uid};
  }
  return std::nullopt;
}

bool LinuxDirectory::verifyPassword(std::string_view name, const SecretBytes& password) {
  if (!isSafeShortName(name) || password.empty()) return false;
  Conversation conversation{&password};
  const pam_conv conv{converse, &conversation};
  pam_handle_t* handle = nullptr;
  const std::string user(name);
  if (pam_start(settings_.pamService.c_str(), user.c_str(), &conv, &handle) != PAM_SUCCESS) {
    return false;
  }
  const int result = pam_authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
  pam_end(handle, result);
  return result == PAM_SUCCESS;
}

std::optional<bool> LinuxDirectory::isAdmin(std::string_view name) {
  const auto all = groups(settings_.etc);
  if (!all) return std::nullopt;
  const auto admin = std::find_if(all->begin(), all->end(),
                                  [&](const Group& g) { return g.name == settings_.adminGroup; });
  if (admin == all->end()) return std::nullopt;
  if (admin->members.contains(std::string(name))) return true;
  const auto user = record(name);
  if (!user) return false;
  const auto rows = entries(settings_.etc / "passwd", 7);
  if (!rows) return std::nullopt;
  for (const auto& row : *rows) {
    if (row[0] == name) return number(row[3]) == admin->gid;
  }
  return false;
}

std::set<std::string> LinuxDirectory::fullNamesInUse() {
  std::set<std::string> names;
  const auto rows = entries(settings_.etc / "passwd", 7);
  if (!rows) return names;
  for (const auto& row : *rows) {
    const std::string full = row[4].substr(0, row[4].find(','));
    if (!full.empty()) names.insert(full);
  }
  return names;
}

std::set<std::string> LinuxDirectory::admins() {
  std::set<std::string> names;
  const auto all = groups(settings_.etc);
  const auto rows = entries(settings_.etc / "passwd", 7);
  if (!all || !rows) return names;
  for (const auto& group : *all) {
    if (group.name != settings_.adminGroup) continue;
    names = group.members;
    for (const auto& row : *rows) {
      if (number(row[3]) == group.gid) names.insert(row[0]);
    }
  }
  return names;
}

bool LinuxDirectory::cannotSignIn(std::string_view name) {
  const auto hash = shadowHash(settings_.etc, name);
  return !hash || !usableHash(*hash);
}

std::optional<bool> LinuxDirectory::secureTokenOn(std::string_view name) {
  // No secure token here: the nearest fact is a usable password hash, which
  // is what lets the account sign in and unlock what it owns.
  const auto hash = shadowHash(settings_.etc, name);
  if (!hash) return std::nullopt;
  return usableHash(*hash);
}

std::vector<std::string> LinuxDirectory::sudoersTexts() {
  std::vector<std::string> texts;
  std::function<void(const fs::path&, int)> readFile = [&](const fs::path& path, int depth) {
    if (depth > kIncludeDepthLimit || texts.size() >= kSudoersFileLimit) return;
    const auto text = readText(path);
    if (!text) return;
    texts.push_back(*text);
    for (const auto& line : PlantedAccessReading::logicalLines(*text)) {
      const auto include = PlantedAccessReading::includeOf(line);
      if (!include) continue;
      fs::path target = include->path;
      if (target.is_relative()) target = path.parent_path() / target;
      if (include->kind == PlantedAccessReading::Include::Kind::file) {
        readFile(target, depth + 1);
        continue;
      }
      std::error_code error;
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(target, error)) {
        names.push_back(entry.path().filename().string());
      }
      std::sort(names.begin(), names.end());
      for (const auto& name : names) {
        if (PlantedAccessReading::sudoReads(name)) readFile(target / name, depth + 1);
      }
    }
  };
  readFile(settings_.etc / "sudoers", 0);
  return texts;
}

std::vector<PlantedAccess> LinuxDirectory::planted(std::string_view me,
                                                   std::string_view keyAccount) {
  PlantedAccessReading::Files files;
  files.sudoers = sudoersTexts();
  if (const auto key = record(keyAccount)) {
    const fs::path home =
        key->home.empty() ? fs::path(settings_.homeRoot) / key->name : fs::path(key->home);
    for (const char* name : {"authorized_keys", "authorized_keys2"}) {
      if (auto text = readText(home / ".ssh" / name))
        files.keyAccountAuthorizedKeys.push_back(*text);
    }
  }
  PlantedAccessReading::Me mine{.name = std::string(me)};
  std::optional<std::int64_t> primaryGroup;
  if (const auto rows = entries(settings_.etc / "passwd", 7)) {
    for (const auto& row : *rows) {
      if (row[0] != me) continue;
      mine.uid = number(row[2]);
      primaryGroup = number(row[3]);
    }
  }
  if (const auto all = groups(settings_.etc)) {
    for (const auto& group : *all) {
      if (group.name == settings_.adminGroup) mine.leavingGroupID = group.gid;
      if (group.members.contains(mine.name) || (primaryGroup && *primaryGroup == group.gid)) {
        mine.groups.insert(group.name);
        mine.groupIDs.insert(group.gid);
      }
    }
  }
  return PlantedAccessReading::planted(files, mine);
}

std::optional<std::string> LinuxDirectory::consoleUser() {
  return settings_.consoleUser ? settings_.consoleUser() : logindConsoleUser();
}

int LinuxDirectory::run(const platform::tools::ToolCall& call) {
  const auto result =
      tools_.run(call, {.timeoutSeconds = settings_.toolTimeoutSeconds, .captureOutput = false});
  return result.status;
}

int LinuxDirectory::makeAdminAccount(std::string_view name, std::string_view fullName,
                                     const TerminalPasswords& passwords) {
  if (!isSafeShortName(name) || !passwords.key) return platform::tools::kNotStarted;
  int status = platform::tools::kNotStarted;
  for (const auto& call :
       LinuxAccountCalls::makeAdmin(settings_.tools, name, fullName, settings_.adminGroup)) {
    status = run(call);
  }
  if (!record(name)) return status;
  // passwd asks twice on its terminal; nothing else it asks is answered.
  return terminal_.run(LinuxAccountCalls::setPassword(settings_.tools, name),
                       answering(passwords,
                                 [](std::string_view prompt) {
                                   return LinuxAccountCalls::asksForNewPassword(prompt)
                                              ? std::optional(KeyMaking::Secret::key)
                                              : std::nullopt;
                                 }),
                       {.timeoutSeconds = settings_.toolTimeoutSeconds});
}

int LinuxDirectory::turnSecureTokenOn(std::string_view, const TerminalPasswords&) { return 0; }

int LinuxDirectory::deleteAccount(std::string_view name, const TerminalPasswords&) {
  if (!isSafeShortName(name)) return platform::tools::kNotStarted;
  return run(LinuxAccountCalls::remove(settings_.tools, name));
}

int LinuxDirectory::removeFromAdmins(std::string_view name) {
  if (!isSafeShortName(name)) return platform::tools::kNotStarted;
  return run(LinuxAccountCalls::leaveAdmins(settings_.tools, name, settings_.adminGroup));
}

int LinuxDirectory::switchOff(std::string_view name) {
  if (!isSafeShortName(name)) return platform::tools::kNotStarted;
  int status = platform::tools::kNotStarted;
  for (const auto& call : LinuxAccountCalls::switchOff(settings_.tools, name)) status = run(call);
  return status;
}

}  // namespace MacKey
