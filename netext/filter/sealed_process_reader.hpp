#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "netext/filter/signing_identity.hpp"
#include "platform/codesign/code_identity.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/settings/content_filter_settings.hpp"

namespace netext::filter {

// When a running process started, in clock ticks since boot (field 22 of /proc/PID/stat); none
// when there is no such process. Sources use it to make the tokens of the flows they hand over.
std::optional<std::uint64_t> processStartTime(pid_t pid);

// Names the process behind a flow by the code-identity layer, and by nothing the process
// controls (its name, its arguments, the path it was started as). A process is known only when
//   - the pid still names the process of the token (its pidfd is held while reading, and its
//     start time is the token's), so a reused pid is never taken for the process meant;
//   - its executable, as the kernel shows it, is owned by root and writable by no one else,
//     and so are the folders from it up to its bundle;
//   - that bundle's seal verifies against the pinned team keys and covers the executable.
// Anything else gives the empty identity. A verified program's team is the team whose key
// signed the seal: no program can claim another team's identifiers.
//
// A program counts as the operating system's own (apple) only when its identifier begins with
// "com.apple." and its seal is the configured system team's. The traits of any other program
// come from its sealed bundle: the entitlements file the settings name, and the URL schemes
// in the Info.plist of the outermost app around the executable.
class SealedProcessReader final : public ProcessIdentityReader {
 public:
  // What the checks found: the verified identity and executable, or why there is none.
  // `stamp` is set once the executable was seen, refused or not.
  struct Check {
    std::optional<platform::codesign::CodeIdentity> code;
    // A snake_case word when refused: "process_gone", "process_reused",
    // "process_unreadable", "no_executable", "not_root_owned", "writable_by_others",
    // "folder_writable", or a word of the code identity reader ("no_bundle", "seal_missing", ...).
    std::string refusal;
    std::filesystem::path executable;
    std::optional<ExecutableStamp> stamp;
  };

  // The code identity reader is borrowed and must outlive this object.
  explicit SealedProcessReader(platform::codesign::CodeIdentityReader& codes,
                               platform::settings::ContentFilterSettings settings = {});

  std::optional<ExecutableStamp> stamp(const ProcessToken& token) override;
  Reading read(const ProcessToken& token) override;

  Check check(const ProcessToken& token);

 private:
  SigningIdentity::Identity identityOf(const platform::codesign::CodeIdentity& code,
                                       const std::filesystem::path& executable) const;
  verdict::AppTraits traitsOf(const std::filesystem::path& executable) const;

  platform::codesign::CodeIdentityReader& codes_;
  const platform::settings::ContentFilterSettings settings_;
};

}  // namespace netext::filter
