#pragma once

// What may run in the process of a sealed program besides its sealed executable, as rules of
// values (the reading of /proc is peer_code.hpp's): a seal proves which file a process runs,
// not which code runs in it, so the code loaded into it is judged as well.
//
//   - Its start environment names no loader variable: nothing the C library's loader would
//     preload, audit or look up first, nor the C library's other ways of loading code or data
//     chosen by whoever started the program.
//   - Every executable mapping is a file of its own bundle, or of the system's root-owned
//     folders: a file only root can have put there or change.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xpc/process_text.hpp"

namespace platform::codesign {

// Whether `name` is a loader variable. The guide is the list of variables glibc's loader
// removes from the environment of a program it runs in secure mode (its unsecvars.h:
// LD_PRELOAD, LD_AUDIT, LD_LIBRARY_PATH, GCONV_PATH, GLIBC_TUNABLES, LOCPATH ...) with
// MALLOC_CHECK_, which it removes too; so is every other variable starting with "LD_" that the
// loader may read, but LD_BIND_NOW, which only binds symbols early. TMPDIR of that list is
// not one: it names where temporary files go, loads nothing, and login sessions set it.
bool isLoaderVariable(std::string_view name);

// The names of the loader variables set in a start environment as /proc/PID/environ gives it
// ("NAME=value" entries, each ended by a NUL byte), in its order.
std::vector<std::string> loaderVariablesIn(std::string_view environment);

// Whether the kernel started a process in secure-execution mode, from its auxiliary vector as
// /proc/PID/auxv gives it (pairs of native words, type then value, ended by AT_NULL): the
// value of its AT_SECURE entry. The kernel keeps that copy from the exec; the process cannot
// change it. Nothing when the bytes are not such a vector or name no AT_SECURE.
std::optional<bool> secureStartIn(std::string_view auxiliaryVector);

// What the rules need to know of a file or folder, as stat gives it.
struct FileFacts {
  uid_t owner = 0;
  mode_t mode = 0;  // with the file type bits
};

// Where the facts come from.
struct CodeFiles {
  // The file a mapping maps (that very file, not whatever is now at its path); nothing when it
  // cannot be told.
  std::function<std::optional<FileFacts>(const xpc::ExecutableMapping&)> mapped;
  // A folder at a path, not following a link at its own name; nothing when it cannot be read.
  std::function<std::optional<FileFacts>(const std::filesystem::path&)> folder;
};

// The first of a process's executable mappings that a sealed program of `bundle` may not run;
// nothing when it may run them all. It may run:
//   - the kernel's own pages, "[vdso]" and "[vsyscall]";
//   - a regular file owned by root and writable by no one else (group or others), mapped not
//     writable, in a folder that is the same, and so is every folder above it up to the
//     bundle when it lies in the bundle (the seal vouches for the rest), up to "/" otherwise.
//     A file deleted since it was mapped is judged where it was (its path shows " (deleted)").
// Anything else is foreign: anonymous memory and other bracketed names, memory both
// writable and executable, a memfd, a file or folder whose facts cannot be had.
std::optional<xpc::ExecutableMapping> firstForeignMapping(
    const std::vector<xpc::ExecutableMapping>& mappings, const std::filesystem::path& bundle,
    const CodeFiles& files);

}  // namespace platform::codesign
