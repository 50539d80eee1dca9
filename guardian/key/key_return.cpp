#include "guardian/key/key_return.hpp"

#include <set>

#include "platform/crypto/random.hpp"

namespace MacKey {
namespace KeyPassword {
namespace {

std::uint64_t random64() {
  std::array<std::uint8_t, 8> bytes{};
  platform::crypto::fillRandom(bytes);
  std::uint64_t value = 0;
  for (auto byte : bytes) value = (value << 8) | byte;
  return value;
}

// The 128-bit product of two 64-bit numbers as its high and low halves.
std::pair<std::uint64_t, std::uint64_t> multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLow = a & 0xffffffff, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xffffffff, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t middle1 = aHigh * bLow + (lowLow >> 32);
  const std::uint64_t middle2 = aLow * bHigh + (middle1 & 0xffffffff);
  const std::uint64_t high = aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32);
  return {high, (middle2 << 32) | (lowLow & 0xffffffff)};
}

// A uniform number below `bound`: the high half of a 128-bit product, drawn
// again while the low half falls in the biased range.
std::uint64_t uniformBelow(std::uint64_t bound) {
  const std::uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const auto [high, low] = multiply(random64(), bound);
    if (low >= threshold) return high;
  }
}

}  // namespace

const std::array<std::string_view, 256>& words() {
  static const std::array<std::string_view, 256> list{
      "acorn",   "amber",  "anchor",  "apple",   "arrow",   "aspen",    "atlas",    "autumn",
      "badge",   "bamboo", "banjo",   "barley",  "basil",   "beach",    "beacon",   "berry",
      "birch",   "bison",  "blanket", "bloom",   "bottle",  "branch",   "brass",    "bread",
      "breeze",  "brick",  "bridge",  "brook",   "bucket",  "butter",   "cabin",    "cactus",
      "camel",   "candle", "canoe",   "canyon",  "carpet",  "carrot",   "castle",   "cedar",
      "cello",   "chalk",  "cherry",  "chess",   "cider",   "circle",   "clay",     "cliff",
      "clock",   "cloud",  "clover",  "cobalt",  "comet",   "copper",   "coral",    "cotton",
      "cove",    "crane",  "crayon",  "creek",   "cricket", "crown",    "crystal",  "cumin",
      "daisy",   "delta",  "desert",  "dolphin", "donkey",  "dragon",   "drum",     "dune",
      "eagle",   "echo",   "elbow",   "ember",   "emerald", "falcon",   "feather",  "fern",
      "fiddle",  "field",  "fig",     "finch",   "flame",   "flint",    "forest",   "fossil",
      "fox",     "garden", "garlic",  "gecko",   "ginger",  "glacier",  "globe",    "goose",
      "granite", "grape",  "gravel",  "grove",   "guitar",  "hammer",   "harbor",   "harp",
      "hazel",   "heron",  "hill",    "honey",   "horizon", "iris",     "island",   "ivory",
      "jacket",  "jade",   "jasmine", "jungle",  "kayak",   "kettle",   "kite",     "koala",
      "ladder",  "lagoon", "lake",    "lantern", "laurel",  "lemon",    "lily",     "linen",
      "lion",    "lizard", "lotus",   "magnet",  "mango",   "maple",    "marble",   "meadow",
      "melon",   "meteor", "mint",    "mirror",  "moss",    "mountain", "mule",     "nectar",
      "nest",    "nickel", "oak",     "oasis",   "ocean",   "olive",    "onion",    "orange",
      "orbit",   "orchid", "otter",   "owl",     "paddle",  "palm",     "panda",    "paper",
      "parrot",  "peach",  "pebble",  "pepper",  "piano",   "pigeon",   "pillow",   "pine",
      "planet",  "plum",   "pond",    "poppy",   "prairie", "puzzle",   "quail",    "quartz",
      "quill",   "rabbit", "radish",  "rain",    "raven",   "reef",     "ribbon",   "river",
      "robin",   "rocket", "saddle",  "saffron", "salmon",  "sand",     "sapphire", "scarf",
      "shell",   "shore",  "silver",  "sky",     "slate",   "snow",     "sparrow",  "spice",
      "spruce",  "stone",  "storm",   "stream",  "summit",  "sun",      "swan",     "table",
      "tiger",   "timber", "tomato",  "topaz",   "torch",   "tower",    "trail",    "tulip",
      "tundra",  "turnip", "valley",  "velvet",  "violet",  "walnut",   "walrus",   "water",
      "wave",    "whale",  "wheat",   "willow",  "window",  "winter",   "wolf",     "wool",
      "yarn",    "yogurt", "zebra",   "zinc",    "acre",    "bay",      "cork",     "dove",
      "elm",     "frost",  "gold",    "hay",     "ink",     "jam",      "kiwi",     "leaf",
      "mist",    "nut",    "pear",    "rose",    "seed",    "tide",     "vine",     "wren"};
  return list;
}

platform::crypto::SecretBytes compose(const std::array<std::uint8_t, 4>& indexes, int number) {
  std::string text;
  text.reserve(48);  // the longest password fits, so no copy is left behind by a regrowth
  for (auto index : indexes) {
    text += words()[index];
    text += '-';
  }
  text += std::to_string(number);
  auto secret = platform::crypto::SecretBytes::fromText(text);
  std::fill(text.begin(), text.end(), '\0');
  return secret;
}

platform::crypto::SecretBytes generate() {
  std::array<std::uint8_t, 4> indexes{};
  for (auto& index : indexes) index = static_cast<std::uint8_t>(random64() >> 56);
  return compose(indexes, static_cast<int>(uniformBelow(90)) + 10);
}

}  // namespace KeyPassword

namespace KeyReturn {

Step step(KeyWay way, const ServerState& server, bool policyHoldsKey,
          std::optional<bool> meIsAdmin) {
  if (meIsAdmin == true && !policyHoldsKey) return AdminAgain{};
  if (way == KeyWay::ally) return AskYourAlly{};
  if (const auto* sealed = std::get_if<Sealed>(&server)) return *sealed;
  if (const auto* released = std::get_if<Released>(&server)) {
    if (policyHoldsKey) return Releasing{};
    return *released;
  }
  return Unreachable{};
}

bool mayForget(const ServerState& server, bool policyHoldsKey, std::optional<bool> meIsAdmin) {
  return std::holds_alternative<Released>(server) && !policyHoldsKey && meIsAdmin == true;
}

std::vector<std::string> ordered(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const auto& text : texts) {
    if (seen.insert(text).second) out.push_back(text);
  }
  return out;
}

}  // namespace KeyReturn
}  // namespace MacKey
