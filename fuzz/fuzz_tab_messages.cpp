// Feeds arbitrary bytes to the readers of the tab channel between the agent and the native
// hosts: questions, answers and the host's hello. None may crash; what reads must write bytes
// that read back to the same message, and an answer that reads names itself one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "lib/browsers/tab_messages.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Tab = MacBrowsers::TabMessage;
  const platform::ByteView bytes(data, size);
  if (const auto question = Tab::decodeQuestion(bytes)) {
    require(Tab::decodeQuestion(Tab::encode(*question)) == question);
  }
  const bool namesAnswer = Tab::isAnswerType(bytes);
  if (const auto answer = Tab::decodeAnswer(bytes)) {
    require(namesAnswer);
    require(Tab::decodeAnswer(Tab::encode(*answer)) == answer);
  }
  if (const auto hello = Tab::decodeHello(bytes)) {
    require(Tab::decodeHello(Tab::encode(*hello)) == hello);
  }
  return 0;
}
