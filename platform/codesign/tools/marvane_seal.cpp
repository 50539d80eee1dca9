// marvane-seal: seals a built bundle with a team key, checks a seal, and
// makes development key pairs. See platform/codesign/seal_command.hpp.

#include <iostream>
#include <string>
#include <vector>

#include "platform/codesign/seal_command.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return platform::codesign::runSealCommand(arguments, std::cout, std::cerr);
}
