#pragma once

// What the install flow asks about a downloaded package, in the words of the package tools:
// its signature and notarization, Gatekeeper's verdict, and the application inside. The
// judgement (package_check.hpp) reads only these facts.

#include <filesystem>
#include <optional>
#include <string>

#include "guardian/update/package_check.hpp"

namespace MacUpdate {

struct PackageLook {
  PackageSignature signature;
  bool gatekeeper = false;
  // What the tools said, for the refusal's log line.
  std::string signatureText;
  int assessmentStatus = -1;
  std::string assessmentText;
};

class PackageTools {
 public:
  virtual ~PackageTools() = default;
  // One look at the package's signature and assessment.
  virtual PackageLook look(const std::filesystem::path& package) = 0;
  // The application the package carries; asked only once every earlier check has passed.
  virtual std::optional<PackagedApp> app(const std::filesystem::path& package) = 0;
};

// The package tools of a machine that has none: every package reads as unsigned, so nothing
// is ever installed (the checks fail closed).
class NoPackageTools final : public PackageTools {
 public:
  PackageLook look(const std::filesystem::path&) override { return {}; }
  std::optional<PackagedApp> app(const std::filesystem::path&) override { return std::nullopt; }
};

}  // namespace MacUpdate
