/*
 * Keeps a suite as one JSON object that is read from disk for every access and rewritten whole for
 * a change. The typed getters go through value(), which takes the lock, loads the suite and copies
 * out one entry; set, remove and take hold the same lock across load, edit and store. load() and
 * store() do not lock, so their callers must, and since the mutex is not recursive, a method
 * holding it must not call another that takes it.
 */
#include "platform/defaults/defaults.hpp"

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/move_aside.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace platform {
namespace {

// Must stay relative: a leading slash would make the join in folder() discard the home.
constexpr std::string_view kPreferences = "Library/Preferences";
// A suite holds a handful of small values; anything larger is not ours.
constexpr std::size_t kMaxSuiteSize = 4 * 1024 * 1024;

// The suite's object, or nothing when the file is there but unreadable.
std::optional<json::Json> readSuite(const std::filesystem::path& file) {
  const auto bytes = fs::readFileIfPresent(file, {.maxSize = kMaxSuiteSize});
  if (!bytes) return std::nullopt;
  // A missing file counts as an empty suite, not as unreadable, so store() does not try to move it
  // aside.
  if (!*bytes) return json::Json::object();
  auto values = json::tryParse(**bytes);
  if (!values || !values->is_object()) return std::nullopt;
  return values;
}

}  // namespace

Defaults::Defaults(std::filesystem::path file)
    : file_(std::move(file)), lock_(std::make_shared<std::mutex>()) {}

std::filesystem::path Defaults::folder(const Paths& paths) {
  return paths.userHome() / kPreferences;
}

std::optional<Defaults> Defaults::suite(const Paths& paths, std::string_view name) {
  if (!isSingleFileName(name)) return std::nullopt;
  return Defaults(folder(paths) / (std::string(name) + ".json"));
}

json::Json Defaults::load() const { return readSuite(file_).value_or(json::Json::object()); }

bool Defaults::store(const json::Json& values) {
  // If moving an unreadable file aside throws, the write is never reached and the caller gets
  // false.
  try {
    fs::createFolder(file_.parent_path(), {.mode = 0700});
    // Keep what could not be read before writing over it.
    if (!readSuite(file_)) fs::moveAside(file_);
    const std::string text = json::dump(values);
    fs::writeFileAtomically(
        file_, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        {.mode = 0600});
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<json::Json> Defaults::value(std::string_view key) const {
  const std::lock_guard guard(*lock_);
  const json::Json values = load();
  const auto it = values.find(key);
  // A stored null reads as absent, though its key stays in the file.
  if (it == values.end() || it->is_null()) return std::nullopt;
  return *it;
}

std::optional<std::string> Defaults::string(std::string_view key) const {
  const auto found = value(key);
  if (!found || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::optional<std::vector<std::string>> Defaults::stringList(std::string_view key) const {
  const auto found = value(key);
  if (!found) return std::nullopt;
  try {
    return json::get<std::vector<std::string>>(*found);
  } catch (const json::DecodeError&) {
    return std::nullopt;
  }
}

std::optional<double> Defaults::number(std::string_view key) const {
  const auto found = value(key);
  if (!found || !found->is_number()) return std::nullopt;
  return found->get<double>();
}

std::optional<std::int64_t> Defaults::integer(std::string_view key) const {
  const auto found = value(key);
  if (!found || !found->is_number()) return std::nullopt;
  // 3.0 gives 3, while 3.5 or a number beyond 64 bits ends in the catch and gives nothing.
  try {
    return json::get<std::int64_t>(*found);
  } catch (const json::DecodeError&) {
    return std::nullopt;
  }
}

std::optional<bool> Defaults::boolean(std::string_view key) const {
  const auto found = value(key);
  if (!found || !found->is_boolean()) return std::nullopt;
  return found->get<bool>();
}

bool Defaults::set(std::string_view key, json::Json value) {
  const std::lock_guard guard(*lock_);
  json::Json values = load();
  values[std::string(key)] = std::move(value);
  return store(values);
}

bool Defaults::remove(std::string_view key) {
  const std::lock_guard guard(*lock_);
  json::Json values = load();
  // Nothing was erased and the file is readable or missing, so no write is needed. With an
  // unreadable file control goes on to store(), which moves it aside and writes an empty suite.
  if (values.erase(std::string(key)) == 0 && readSuite(file_)) return true;
  return store(values);
}

std::optional<json::Json> Defaults::take(std::string_view key) {
  const std::lock_guard guard(*lock_);
  json::Json values = load();
  const auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  // Copied before the erase, which invalidates the iterator.
  json::Json taken = *it;
  values.erase(it);
  store(values);
  // A null is erased like other values but answered as absent, as in value().
  if (taken.is_null()) return std::nullopt;
  return taken;
}

}  // namespace platform
