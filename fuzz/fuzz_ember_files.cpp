// Feeds arbitrary bytes to the mascot's two file readers, the Lottie check and the state
// machine: neither may crash, and a document the check passes must check again, unchanged,
// from its own output (what the drawing library is given is a fixed point), and a machine
// that reads must give settings for its initial numbers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "agent/screens/ember/runtime/lottie_document.hpp"
#include "agent/screens/ember/runtime/state_machine.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace MarvaneEmber;
  const platform::ByteView bytes(data, size);
  if (auto checked = checkLottie(bytes)) {
    const auto& text = checked->text;
    auto again = checkLottie({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    require(again && again->text == text);
  }
  if (auto machine = MachineFile::decode(bytes)) {
    std::map<std::string, int> numbers;
    for (const auto& n : machine->numbers) numbers[n.name] = n.max;
    (void)propertySettings(*machine, numbers);
    MarkerTable markers;
    for (const auto& s : machine->states) markers[s.marker] = {0, 10};
    if (auto instance = MachineInstance::make(*machine, markers, 60)) {
      for (const auto& t : machine->triggers) instance->fire(t);
      for (double now : {0.0, 0.1, 5.0, 5.05}) {
        const double frame = instance->advance(now);
        require(frame >= 0 && frame <= 10);
      }
    }
  }
  return 0;
}
