#pragma once

#include <ostream>
#include <span>
#include <string>

namespace platform::codesign {

// The sealing tool (marvane-seal) without its main(), so tests can run it:
//
//   keygen PRIVATE PUBLIC
//       writes a new development key pair: the private seed (mode 0600) and
//       the public key, each as Base64 text.
//   seal --key PRIVATE --team TEAM [--identifier ID] [--version V]
//        [--executable PATH] [--tool PATH=ID]... BUNDLE
//       seals BUNDLE. Identifier, version and main executable default to
//       CFBundleIdentifier, CFBundleVersion and Contents/MacOS/
//       CFBundleExecutable of Contents/Info.plist; --tool gives a helper
//       program of the bundle (PATH relative to it) an identity of its own.
//       Seal nested bundles first: the outer seal covers their seals too.
//   verify --team-key TEAM=PUBLIC [--team-key ...] BUNDLE
//       checks BUNDLE's seal against the given keys.
//   group
//       prints the name of the sealed programs' group (sealed_group.hpp), for the scripts
//       that install sealed callers.
//
// The private key is only ever read from a file of mode 0600 or stricter and
// is never printed. Returns the exit status: 0 done (verify: the seal
// holds), 1 failed or refused, 2 wrong usage.
int runSealCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace platform::codesign
