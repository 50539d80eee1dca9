#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "netext/filter/signing_identity.hpp"

namespace netext::filter {

// A stand-in reader for tests: the identities of the processes a test sets up, and a count of
// the readings. A process it does not know cannot be seen. Thread-safe.
class FakeProcessReader final : public ProcessIdentityReader {
 public:
  // The process runs a program with this identity (another program than before, when it ran
  // one already).
  void run(const ProcessToken& token, SigningIdentity::Identity identity);
  // The process has gone.
  void exit(const ProcessToken& token);

  int reads() const;

  std::optional<ExecutableStamp> stamp(const ProcessToken& token) override;
  Reading read(const ProcessToken& token) override;

 private:
  struct Program {
    SigningIdentity::Identity identity;
    ExecutableStamp stamp;
  };

  mutable std::mutex mutex_;
  std::map<ProcessToken, Program> processes_;
  std::uint64_t nextInode_ = 1;
  int reads_ = 0;
};

}  // namespace netext::filter
