// marvane-rules: makes a signed rule bundle from its JSON source.
//
//   marvane-rules build --key PRIVATE --source SOURCE.json --out BUNDLE.mvrb
//
// PRIVATE is an Ed25519 signing key file as `marvane-seal keygen` writes it (mode 0600).

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "netext/rules/rules_source.hpp"
#include "platform/codesign/sealer.hpp"
#include "platform/crypto/random.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: marvane-rules build --key PRIVATE --source SOURCE.json --out BUNDLE.mvrb\n";

// A fresh hash key per bundle, so nobody can prepare host names that collide in it.
netext::rules::SipHash24 randomHashKey() {
  netext::rules::SipHash24 key;
  const auto bytes = platform::crypto::randomBytes(16);
  for (int i = 0; i < 8; ++i) {
    key.k0 |= std::uint64_t{bytes[i]} << (8 * i);
    key.k1 |= std::uint64_t{bytes[8 + i]} << (8 * i);
  }
  return key;
}

int build(const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> options;
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2)
    options[arguments[i]] = arguments[i + 1];
  const bool complete = arguments.size() == 6 && options.size() == 3 && options.count("--key") &&
                        options.count("--source") && options.count("--out");
  if (!complete) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string key = options["--key"], source = options["--source"], out = options["--out"];
  auto text = platform::fs::readFile(source);
  if (!text) throw std::move(text).error();
  const auto writer = netext::rules::RulesSource::read(*text, randomHashKey());
  const auto bytes = writer.build(platform::codesign::readSigningKey(key));
  platform::fs::writeFileAtomically(out, bytes, {.mode = 0644});
  std::cout << "wrote " << out << " (rules version " << writer.rulesVersion << ", " << bytes.size()
            << " bytes)\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.empty() || arguments.front() != "build") {
    std::cerr << kUsage;
    return 2;
  }
  try {
    return build({arguments.begin() + 1, arguments.end()});
  } catch (const std::exception& error) {
    std::cerr << "marvane-rules: " << error.what() << "\n";
    return 1;
  }
}
