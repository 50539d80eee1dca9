#pragma once

// User defaults: named suites of small typed values that a program keeps
// between runs (a pinned language, a trail of steps, a time of an ask).
//
//   auto suite = platform::Defaults::suite(paths, "group.in.corvella.marvane");
//   if (suite) suite->set("sos.askedAt", platform::json::Json(1.7e9));
//   std::optional<double> at = suite ? suite->number("sos.askedAt") : std::nullopt;
//
// A suite is one JSON object in one file, "<suite>.json" in the user's
// "Library/Preferences", written whole and atomically at every change. Each
// call reads the file again: nothing is cached, so every program that opens
// the suite sees the latest value. A missing file is an empty suite. A file
// that does not read as a JSON object also reads as empty, and it is moved
// aside (kept as "<suite>.json.damaged", then "-2", "-3" ...) before the next
// change writes the suite anew, so no stored value is lost without a copy; a
// change that cannot keep it fails.
//
// Copies of one Defaults share one lock, so a read-change-write of one copy
// never interleaves with another's in this process. Callers in several
// processes that change one key serialise themselves.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_fwd.hpp"
#include "platform/paths/paths.hpp"

namespace platform {

class Defaults {
 public:
  // A suite kept in the given file.
  explicit Defaults(std::filesystem::path file);

  // The suite of that name for the paths' user; nothing when the name cannot
  // be a file name (empty, ".", "..", or holding "/").
  static std::optional<Defaults> suite(const Paths& paths, std::string_view name);
  // The folder that holds the user's suites.
  static std::filesystem::path folder(const Paths& paths);

  const std::filesystem::path& file() const { return file_; }

  // The stored value of a key; nothing when absent.
  std::optional<json::Json> value(std::string_view key) const;
  // Typed reads: nothing when the key is absent or holds another type.
  std::optional<std::string> string(std::string_view key) const;
  std::optional<std::vector<std::string>> stringList(std::string_view key) const;
  std::optional<double> number(std::string_view key) const;
  // A number whose fraction is zero and that fits 64 bits.
  std::optional<std::int64_t> integer(std::string_view key) const;
  std::optional<bool> boolean(std::string_view key) const;

  // Stores or removes a value; false when the suite could not be written
  // (the stored file is then unchanged).
  bool set(std::string_view key, json::Json value);
  bool remove(std::string_view key);
  // Removes a key and answers the value it held, in one step.
  std::optional<json::Json> take(std::string_view key);

 private:
  json::Json load() const;
  bool store(const json::Json& values);

  std::filesystem::path file_;
  std::shared_ptr<std::mutex> lock_;
};

}  // namespace platform
