/*
 * Runs the sealing tool's commands from a list of arguments and turns the outcome into an exit
 * status. runSealCommand picks the command by the first argument and passes the rest on; the
 * command handlers sort them into options and positionals with parse, then hand the real work to
 * the key, sealing and verifying functions. Wrong usage travels as a UsageError and other failures
 * as standard exceptions, and both are caught only in runSealCommand. Results go to `out`, error
 * messages to `err`.
 */
#include "platform/codesign/seal_command.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/codesign/seal_verifier.hpp"
#include "platform/codesign/sealed_group.hpp"
#include "platform/codesign/sealer.hpp"
#include "platform/codesign/team_keys.hpp"

namespace platform::codesign {
namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr std::string_view kUsageText =
    "usage: marvane-seal keygen PRIVATE PUBLIC\n"
    "       marvane-seal seal --key PRIVATE --team TEAM [--identifier ID] [--version V]\n"
    "                         [--executable PATH] [--tool PATH=ID]... BUNDLE\n"
    "       marvane-seal verify --team-key TEAM=PUBLIC [--team-key ...] BUNDLE\n"
    "       marvane-seal group\n";

// Not derived from std::exception, so the handler for other failures cannot catch it and the two
// exit statuses stay apart.
struct UsageError {
  std::string message;
};

// Options of the form --name VALUE (repeatable) and positional arguments.
struct Parsed {
  // Repeats of a name are kept in the order given, which all() passes on; one() refuses them
  // instead.
  std::multimap<std::string, std::string> options;
  std::vector<std::string> positional;

  std::optional<std::string> one(const std::string& name) const {
    const auto count = options.count(name);
    if (count > 1) throw UsageError{"--" + name + " given more than once"};
    if (count == 0) return std::nullopt;
    return options.find(name)->second;
  }
  std::vector<std::string> all(const std::string& name) const {
    std::vector<std::string> values;
    for (auto [it, end] = options.equal_range(name); it != end; ++it) values.push_back(it->second);
    return values;
  }
};

// `known` holds option names without the leading dashes. An option takes the next argument as its
// value whatever it looks like, so "--key --team" sets key to "--team".
Parsed parse(std::span<const std::string> arguments,
             std::initializer_list<std::string_view> known) {
  Parsed parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!argument.starts_with("--")) {
      parsed.positional.push_back(argument);
      continue;
    }
    const std::string name = argument.substr(2);
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      throw UsageError{"unknown option " + argument};
    }
    if (i + 1 >= arguments.size()) throw UsageError{argument + " needs a value"};
    // The increment also skips the value, so it is not read again as a positional.
    parsed.options.emplace(name, arguments[++i]);
  }
  return parsed;
}

// Splits "LEFT=RIGHT" at the first "=".
std::pair<std::string, std::string> pair(const std::string& text, const char* option) {
  const auto at = text.find('=');
  // Both sides must be non-empty. Because the split is at the first "=", "A=b=c" gives "A" and
  // "b=c": the right side may contain the sign, the left side cannot.
  if (at == std::string::npos || at == 0 || at + 1 == text.size()) {
    throw UsageError{std::string("--") + option + " takes NAME=VALUE"};
  }
  return {text.substr(0, at), text.substr(at + 1)};
}

std::string only(const Parsed& parsed, const char* what) {
  if (parsed.positional.size() != 1) throw UsageError{std::string("give exactly one ") + what};
  return parsed.positional.front();
}

int keygen(std::span<const std::string> arguments, std::ostream& out) {
  // The empty list of known names makes any option a usage error here.
  const Parsed parsed = parse(arguments, {});
  if (parsed.positional.size() != 2) throw UsageError{"keygen takes PRIVATE and PUBLIC"};
  writeKeyPair(parsed.positional[0], parsed.positional[1]);
  out << "wrote " << parsed.positional[0] << " (private, mode 0600) and " << parsed.positional[1]
      << "\n";
  return kDone;
}

int seal(std::span<const std::string> arguments, std::ostream& out) {
  const Parsed parsed =
      parse(arguments, {"key", "team", "identifier", "version", "executable", "tool"});
  const std::filesystem::path bundle = only(parsed, "BUNDLE");
  const auto keyPath = parsed.one("key");
  const auto team = parsed.one("team");
  if (!keyPath || !team) throw UsageError{"seal needs --key and --team"};
  const auto identifier = parsed.one("identifier");
  const auto executable = parsed.one("executable");

  SealRequest request;
  // With both given, Info.plist is not consulted at all, so its version is not picked up either;
  // --version has to supply one.
  if (identifier && executable) {
    request.identifier = *identifier;
    request.team = *team;
    request.executables.emplace(*executable, *identifier);
  } else {
    request = sealRequestFromInfoPlist(bundle, *team);
    if (identifier || executable) {
      // Copied before the clear, which destroys the map entry it comes from. This relies on the
      // request from Info.plist holding an executable.
      const std::string main = request.executables.begin()->first;
      request.executables.clear();
      if (identifier) request.identifier = *identifier;
      // With only --identifier, the main executable keeps its path and takes the new identifier;
      // with only --executable, the new path takes the identifier from Info.plist.
      request.executables.emplace(executable.value_or(main), request.identifier);
    }
  }
  // Replaces the version from Info.plist only when the option is present.
  if (auto version = parsed.one("version")) request.version = std::move(version);
  for (const std::string& tool : parsed.all("tool")) {
    auto [path, id] = pair(tool, "tool");
    // The last one wins for a repeated path, and a tool given at the main executable's path
    // replaces that program's identity.
    request.executables.insert_or_assign(path, id);
  }

  // The key is read only after the options have been checked, so a usage error is reported without
  // opening the key file.
  const crypto::SecretBytes key = readSigningKey(*keyPath);
  const Seal sealed = sealBundle(bundle, request, key);
  out << "sealed " << bundle.string() << " as " << sealed.identifier << " of team " << sealed.team
      << " (" << sealed.files.size() << " files, " << sealed.links.size() << " links)\n";
  return kDone;
}

int verify(std::span<const std::string> arguments, std::ostream& out) {
  const Parsed parsed = parse(arguments, {"team-key"});
  const std::filesystem::path bundle = only(parsed, "BUNDLE");
  TeamKeys keys;
  for (const std::string& option : parsed.all("team-key")) {
    auto [team, file] = pair(option, "team-key");
    const Bytes bytes = readPublicKey(file);
    crypto::ed25519::PublicKey key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    // A team may be given several times to hold several keys; the seal check tries them in turn
    // and one that fits is enough.
    keys.keys[team].push_back(key);
  }
  if (keys.keys.empty()) throw UsageError{"verify needs at least one --team-key"};
  const auto check = verifyBundleSeal(bundle, keys);
  // A refusal is a result of the check rather than an error, so it is printed to `out` without the
  // usage text.
  if (const auto* refused = std::get_if<SealRefusal>(&check)) {
    out << "refused " << sealProblemWord(refused->problem);
    // Problems with the seal as a whole, such as a missing one, name no path.
    if (!refused->path.empty()) out << " " << refused->path;
    out << "\n";
    return kFailed;
  }
  const Seal& seal = std::get<Seal>(check);
  out << "sealed " << seal.identifier << " of team " << seal.team << "\n";
  return kDone;
}

}  // namespace

int runSealCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
  try {
    if (arguments.empty()) throw UsageError{"no command"};
    const std::string& command = arguments.front();
    const auto rest = arguments.subspan(1);
    if (command == "keygen") return keygen(rest, out);
    if (command == "seal") return seal(rest, out);
    if (command == "verify") return verify(rest, out);
    // "group" with further arguments falls through to the unknown-command error.
    if (command == "group" && rest.empty()) {
      out << kSealedGroupName << "\n";
      return kDone;
    }
    throw UsageError{"unknown command " + command};
  } catch (const UsageError& error) {
    err << "marvane-seal: " << error.message << "\n" << kUsageText;
    return kUsage;
  } catch (const std::exception& error) {
    err << "marvane-seal: " << error.what() << "\n";
    return kFailed;
  }
}

}  // namespace platform::codesign
