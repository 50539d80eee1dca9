#include "agent/core/string_table.hpp"

#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/paths/paths.hpp"

namespace MarvaneCore {
namespace {

constexpr std::string_view kFolderExtension = ".lproj";
constexpr std::string_view kTableExtension = ".json";
constexpr std::size_t kMaxTableSize = 8 * 1024 * 1024;

// Reads a placeholder after "%" at `at`; answers the argument position it
// names (or nothing for the next one) and moves `at` past it. False when the
// text there is no placeholder.
bool readPlaceholder(std::string_view format, std::size_t& at,
                     std::optional<std::size_t>& position) {
  std::size_t i = at;
  std::size_t digits = 0;
  std::size_t number = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9' && digits < 3) {
    number = number * 10 + static_cast<std::size_t>(format[i] - '0');
    ++i;
    ++digits;
  }
  if (digits > 0) {
    if (i >= format.size() || format[i] != '$' || number == 0) return false;
    ++i;
    position = number - 1;
  }
  for (const std::string_view spec : {"@", "lld", "ld", "d"}) {
    if (format.substr(i, spec.size()) == spec) {
      at = i + spec.size();
      return true;
    }
  }
  return false;
}

}  // namespace

StringTable StringTable::load(const std::filesystem::path& languageFolder, std::string_view table) {
  if (!platform::isSingleFileName(table)) return {};
  std::map<std::string, std::string, std::less<>> entries;
  const std::string file = std::string(table) + std::string(kTableExtension);
  const auto bytes =
      platform::fs::readFileIfPresent(languageFolder / file, {.maxSize = kMaxTableSize});
  if (!bytes || !*bytes) return {};
  const auto values = platform::json::tryParse(**bytes);
  if (!values || !values->is_object()) return {};
  for (const auto& [key, value] : values->items()) {
    if (value.is_string()) entries.emplace(key, value.get<std::string>());
  }
  return StringTable(std::move(entries));
}

std::optional<std::filesystem::path> StringTable::folder(const std::filesystem::path& resources,
                                                         std::string_view tag) {
  const std::string name = std::string(tag) + std::string(kFolderExtension);
  if (!platform::isSingleFileName(tag)) return std::nullopt;
  std::error_code error;
  const std::filesystem::path path = resources / name;
  if (!std::filesystem::is_directory(path, error)) return std::nullopt;
  return path;
}

std::optional<std::string> StringTable::find(std::string_view key) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

std::string formatLocalized(std::string_view format, const std::vector<std::string>& arguments) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size();) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    std::size_t at = i + 1;
    std::optional<std::size_t> position;
    if (!readPlaceholder(format, at, position)) {
      out += format[i++];
      continue;
    }
    const std::size_t index = position.value_or(next++);
    if (index < arguments.size()) out += arguments[index];
    i = at;
  }
  return out;
}

}  // namespace MarvaneCore
