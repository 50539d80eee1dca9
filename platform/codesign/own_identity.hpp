#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/codesign/code_identity.hpp"
#include "platform/codesign/code_identity_reader.hpp"

namespace platform::codesign {

// Where the running program's executable lies (/proc/self/exe resolved); nothing when the
// kernel cannot say.
std::optional<std::filesystem::path> ownExecutablePath();

// The running program's own code identity, looked up anew at each call.
class OwnIdentity {
 public:
  virtual ~OwnIdentity() = default;
  // Nothing when the program is not a sealed executable of a bundle whose
  // seal verifies.
  virtual std::optional<CodeIdentity> identity() = 0;
};

// The identity of /proc/self/exe through a code identity reader (borrowed;
// it must outlive this object). It does not ask who owns the executable:
// that is a question about peers.
class SealedOwnIdentity final : public OwnIdentity {
 public:
  explicit SealedOwnIdentity(CodeIdentityReader& reader) : reader_(reader) {}
  std::optional<CodeIdentity> identity() override;

 private:
  CodeIdentityReader& reader_;
};

// The identity of the code this program runs, kept from the first look that found one. The
// code in memory stays what it was when its files are deleted or replaced (a deleted
// application, an update installed under a running program), so a later look at the files
// would wrongly say the program has no identity, or another one. Until a look finds one, each
// call looks again. Thread-safe; the inner identity is borrowed.
class RememberedOwnIdentity final : public OwnIdentity {
 public:
  explicit RememberedOwnIdentity(OwnIdentity& inner) : inner_(inner) {}
  std::optional<CodeIdentity> identity() override;

 private:
  OwnIdentity& inner_;
  std::mutex mutex_;
  std::optional<CodeIdentity> found_;
};

}  // namespace platform::codesign
