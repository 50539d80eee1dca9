#pragma once

// Whether an application bundle on disk can be changed by root alone: every
// item in it must belong to user 0, and no item other than a symbolic link
// may be writable by its group or by others. Also finds the application
// bundle that encloses a running executable.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/fs/folders.hpp"

namespace MacIPC::BundleTrust {

enum class Reason {
  notRootOwned,      // "not_root_owned": the owner is not user 0, or unknown
  writableByOthers,  // "writable_by_others": group- or other-writable, or permissions unknown
};

// The snake_case word of a reason, and the reason of exactly that word.
std::string_view rawValue(Reason reason);
std::optional<Reason> reasonFromRawValue(std::string_view word);

struct Verdict {
  // Every item was judged and none offends.
  struct Trusted {
    bool operator==(const Trusted&) const = default;
  };
  // At least one item offends: the path and reason of the first offending
  // item in judging order, and how many items offend.
  struct Untrusted {
    std::string path;
    Reason reason;
    std::int64_t count = 0;
    bool operator==(const Untrusted&) const = default;
  };
  // The attributes of the bundle itself could not be read.
  struct Unreadable {
    bool operator==(const Unreadable&) const = default;
  };

  using Case = std::variant<Trusted, Untrusted, Unreadable>;

  static Verdict trusted() { return Verdict{Trusted{}}; }
  static Verdict untrusted(std::string path, Reason reason, std::int64_t count) {
    return Verdict{Untrusted{std::move(path), reason, count}};
  }
  static Verdict unreadable() { return Verdict{Unreadable{}}; }

  Case value;

  bool isTrusted() const { return std::holds_alternative<Trusted>(value); }

  bool operator==(const Verdict&) const = default;
};

// An item's file attributes as read without following a final symbolic
// link; an attribute the file system did not give is absent.
struct Attributes {
  std::optional<std::int64_t> owner = std::nullopt;  // the owner's account number
  std::optional<platform::fs::FileType> type = std::nullopt;
  std::optional<std::int64_t> permissions = std::nullopt;  // the permission bits

  bool operator==(const Attributes&) const = default;
};

// One item to judge: its path relative to the bundle ("." for the bundle
// itself, "Contents/MacOS/tool" below it) and its attributes.
struct Item {
  std::string path;
  Attributes attributes;

  bool operator==(const Item&) const = default;
};

// Judges the bundle and everything below it, depth first in the order the
// folders list their entries, hidden items included, links listed but never
// followed. An item whose attributes cannot be read is left out; an error
// while walking skips what it hides and the walk goes on. Unreadable only
// when the bundle's own attributes cannot be read.
//
// When the bundle's own path is a symbolic link, the folder it leads to is
// judged as well (right after the link, also as "."), and the walk goes
// through that folder: a root-owned link to a folder others may change does
// not make the bundle root's alone.
Verdict read(const std::filesystem::path& bundle);

// Judges items in order. An item offends with notRootOwned when its owner is
// absent or not 0; otherwise a symbolic link is fine whatever its
// permissions; otherwise it offends with writableByOthers when its
// permissions are absent or have the group- or other-write bit (020, 002).
// No items at all give unreadable.
Verdict judge(const std::vector<Item>& items);

// The application bundle of an executable at <bundle>.app/Contents/MacOS/
// <name>, after resolving the symbolic links in its path. All names are
// compared case-sensitively; nothing for any other place.
std::optional<std::filesystem::path> enclosingApp(const std::filesystem::path& executable);

}  // namespace MacIPC::BundleTrust
