/*
 * Judges a process from data its callers have already read: environment text, an auxiliary vector
 * and a list of executable mappings. The two parsers walk raw bytes and keep no state. The mapping
 * check asks the caller's callbacks for file facts, then climbs the folders above each file,
 * sharing one table of folder verdicts for the length of a call. Facts that cannot be had count
 * against the mapping.
 */
#include "platform/codesign/loaded_code.hpp"

#include <elf.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace platform::codesign {
namespace {

// The variables of glibc's unsecvars.h that do not start with "LD_", and the one its loader
// drops beside them (MALLOC_CHECK_); TMPDIR is not taken (see the header).
constexpr std::array<std::string_view, 13> kLibraryVariables{
    "GCONV_PATH",       "GETCONF_DIR",   "GLIBC_TUNABLES", "HOSTALIASES", "LOCALDOMAIN",
    "LOCPATH",          "MALLOC_CHECK_", "MALLOC_TRACE",   "NIS_PATH",    "NLSPATH",
    "RESOLV_HOST_CONF", "RES_OPTIONS",   "TZDIR"};
constexpr std::string_view kHarmless = "LD_BIND_NOW";

constexpr std::string_view kDeleted = " (deleted)";

bool ownedByRootAlone(const FileFacts& facts) {
  return facts.owner == 0 && (facts.mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Judges folders once each across the mappings of one process.
class Folders {
 public:
  explicit Folders(const CodeFiles& files) : files_(files) {}

  // Every folder from `file`'s own up to `top` (inclusive) is a root's folder alone.
  bool rootsAlone(const std::filesystem::path& file, const std::filesystem::path& top) {
    // Each folder is judged before it is compared with `top`, so `top` itself must pass too. For
    // /usr/lib/x.so and top "/", that is /usr/lib, /usr, then "/". The root is its own parent,
    // which ends the climb with false if `top` was never met.
    for (auto folder = file.parent_path();; folder = folder.parent_path()) {
      if (!rootsAlone(folder)) return false;
      if (folder == top || folder == folder.parent_path()) return folder == top;
    }
  }

 private:
  bool rootsAlone(const std::filesystem::path& folder) {
    const auto known = judged_.find(folder.string());
    if (known != judged_.end()) return known->second;
    const auto facts = files_.folder(folder);
    const bool ok = facts && S_ISDIR(facts->mode) && ownedByRootAlone(*facts);
    // Failures are kept as well, so a folder that could not be read stays refused for the rest of
    // the call.
    judged_.emplace(folder.string(), ok);
    return ok;
  }

  const CodeFiles& files_;
  std::map<std::string, bool> judged_;
};

bool isKernelPage(std::string_view path) { return path == "[vdso]" || path == "[vsyscall]"; }

bool mayRun(const xpc::ExecutableMapping& mapping, const std::filesystem::path& bundle,
            const CodeFiles& files, Folders& folders) {
  if (isKernelPage(mapping.path)) return true;
  if (mapping.writable || !mapping.path.starts_with('/') || mapping.path.starts_with("/memfd:")) {
    return false;
  }
  std::string_view where = mapping.path;
  if (where.ends_with(kDeleted)) where.remove_suffix(kDeleted.size());
  const std::filesystem::path path(where);
  // The climb through parent folders is purely textual, so a path with ".." or doubled slashes
  // could name folders other than those really above the file.
  if (path.lexically_normal() != path || !path.has_parent_path()) return false;
  const auto facts = files.mapped(mapping);
  if (!facts || !S_ISREG(facts->mode) || !ownedByRootAlone(*facts)) return false;
  // The trailing slash keeps a bundle /opt/App from claiming /opt/App2/lib.so.
  const std::string inside = bundle.string() + "/";
  const bool inBundle = !bundle.empty() && bundle.is_absolute() && where.starts_with(inside);
  return folders.rootsAlone(path, inBundle ? bundle : std::filesystem::path("/"));
}

}  // namespace

bool isLoaderVariable(std::string_view name) {
  if (name == kHarmless) return false;
  if (name.starts_with("LD_")) return true;
  return std::find(kLibraryVariables.begin(), kLibraryVariables.end(), name) !=
         kLibraryVariables.end();
}

std::vector<std::string> loaderVariablesIn(std::string_view environment) {
  std::vector<std::string> found;
  for (std::size_t at = 0; at < environment.size();) {
    auto end = environment.find('\0', at);
    if (end == std::string_view::npos) end = environment.size();
    const std::string_view entry = environment.substr(at, end - at);
    // A last entry without its NUL ends at the text's size; this step then passes the size and the
    // loop stops.
    at = end + 1;
    const auto equals = entry.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view name = entry.substr(0, equals);
    if (isLoaderVariable(name)) found.emplace_back(name);
  }
  return found;
}

std::optional<xpc::ExecutableMapping> firstForeignMapping(
    const std::vector<xpc::ExecutableMapping>& mappings, const std::filesystem::path& bundle,
    const CodeFiles& files) {
  Folders folders(files);
  for (const auto& mapping : mappings) {
    if (!mayRun(mapping, bundle, files, folders)) return mapping;
  }
  return std::nullopt;
}

std::optional<bool> secureStartIn(std::string_view auxiliaryVector) {
  using Word = unsigned long;
  constexpr std::size_t kPairSize = 2 * sizeof(Word);
  // A size that is not whole pairs means a cut or foreign vector; with 8-byte words, 40 bytes is
  // refused and 32 is read as two pairs.
  if (auxiliaryVector.size() % kPairSize != 0) return std::nullopt;
  std::optional<bool> secure;
  for (std::size_t at = 0; at < auxiliaryVector.size(); at += kPairSize) {
    Word pair[2];
    // Copied out because the text's bytes need not be aligned for a Word.
    std::memcpy(pair, auxiliaryVector.data() + at, kPairSize);
    if (pair[0] == AT_NULL) return secure;
    if (pair[0] == AT_SECURE) secure = pair[1] != 0;
  }
  return std::nullopt;  // no end: not the kernel's vector
}

}  // namespace platform::codesign
