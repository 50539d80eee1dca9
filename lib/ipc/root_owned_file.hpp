#pragma once

// The guardian folder, "/Library/Application Support/Marvane" under the
// system root: only root programs (the guardian and the network extension)
// write it, everyone reads it. A reader takes a file there only when both
// the folder and the file are owned by root and writable by root alone, and
// are a real folder and a regular file (a symbolic link fails), so a file
// planted or edited by an ordinary user reads as absent. A writer always
// leaves them in that state: folder 0:0 mode 0755, file 0:0 mode 0644.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/fs/folders.hpp"
#include "platform/paths/paths.hpp"

namespace MacIPC::RootOwnedFile {

inline constexpr std::string_view kPolicyName = "policy.json";

// The guardian folder of the system that `paths` describes.
std::filesystem::path guardianFolder(const platform::Paths& paths);
// The guardian folder plus "policy.json": the guardian's policy copy.
std::filesystem::path policy(const platform::Paths& paths);

// The attributes of one item as the reader judges them; an absent field is
// an attribute that could not be read.
struct FileAttributes {
  std::optional<std::int64_t> owner = std::nullopt;        // the owner's account id
  std::optional<std::int64_t> permissions = std::nullopt;  // the POSIX mode bits
  std::optional<platform::fs::FileType> type = std::nullopt;
};

// From a path to that item's attributes, absent when they cannot be read.
using AttributeReader = std::function<std::optional<FileAttributes>(const std::filesystem::path&)>;

// The file system's reader: the item itself, a final symbolic link not
// followed.
std::optional<FileAttributes> fileSystemAttributes(const std::filesystem::path& path);

// Whether the attributes meet the reader's rules: owner 0, neither the
// group-write nor the other-write bit, and the type of a folder when
// `directory`, of a regular file otherwise.
bool trusted(const FileAttributes& attributes, bool directory);

// The bytes of a file in the guardian folder, or absent: when the folder's
// or the file's attributes are absent or not trusted, or reading fails. The
// file is opened without following a link and checked again on the opened
// file (owner 0, no group or other write, a regular file), so an item
// swapped in after the check is not read. Creates, repairs and deletes
// nothing.
std::optional<platform::Bytes> read(const std::filesystem::path& file,
                                    const AttributeReader& attributes);

// Writes the bytes whole to a file of the guardian folder: removes anything
// that is not a folder at the folder's path (a file, a symbolic link),
// makes the folder with its parents, sets it to 0:0 mode 0755 on every
// write (so a changed folder is repaired), and replaces the file atomically
// with one already owned 0:0 with mode 0644 before it takes the file's name.
// Only root can complete it. Throws platform::fs::FsError.
void write(platform::ByteView bytes, const std::filesystem::path& file);

}  // namespace MacIPC::RootOwnedFile
