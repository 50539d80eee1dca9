#include "agent/services/shield/model_keys.hpp"

#include <stdexcept>

#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

namespace MacAIShield::ModelKeys {

namespace {
constexpr std::size_t kMostKeyFileBytes = 64 * 1024;
constexpr std::size_t kModelKeyBytes = 32;
}  // namespace

std::vector<platform::Bytes> readFile(const std::filesystem::path& file) {
  // Root's alone: the agent runs as the person it guards, who must not be able to bless a
  // model of their own by writing a key into the file.
  auto bytes = platform::fs::readFile(
      file, {.owner = 0, .forbiddenModeBits = 0022, .maxSize = kMostKeyFileBytes});
  if (!bytes) throw std::move(bytes).error();
  const auto parsed = platform::json::tryParse(*bytes);
  if (!parsed || !parsed->is_array()) {
    throw std::invalid_argument("not a list of model keys: " + file.string());
  }
  std::vector<platform::Bytes> keys;
  for (const auto& entry : *parsed) {
    const auto* text = entry.get_ptr<const std::string*>();
    auto key = text ? platform::json::base64Decode(*text) : std::nullopt;
    if (!key || key->size() != kModelKeyBytes) {
      throw std::invalid_argument("not a 32-byte model key in " + file.string());
    }
    keys.push_back(std::move(*key));
  }
  return keys;
}

}  // namespace MacAIShield::ModelKeys
