#include "platform/codesign/loaded_code.hpp"

#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::codesign {
namespace {

TEST(LoadedCode, TellsLoaderVariablesFromTheRest) {
  const std::pair<const char*, bool> cases[] = {
      {"LD_PRELOAD", true},
      {"LD_AUDIT", true},
      {"LD_LIBRARY_PATH", true},
      {"LD_DEBUG_OUTPUT", true},
      {"LD_ORIGIN_PATH", true},
      {"LD_PROFILE", true},
      {"LD_BIND_NOT", true},
      {"LD_ANYTHING", true},
      {"GCONV_PATH", true},
      {"GLIBC_TUNABLES", true},
      {"LOCPATH", true},
      {"NLSPATH", true},
      {"MALLOC_CHECK_", true},
      {"MALLOC_TRACE", true},
      {"RES_OPTIONS", true},
      {"HOSTALIASES", true},
      {"TZDIR", true},
      {"LD_BIND_NOW", false},
      {"TMPDIR", false},
      {"PATH", false},
      {"HOME", false},
      {"LANG", false},
      {"ld_preload", false},
      {"XLD_PRELOAD", false},
      {"LD", false},
      {"", false},
  };
  for (const auto& [name, loader] : cases) EXPECT_EQ(isLoaderVariable(name), loader) << name;
}

TEST(LoadedCode, FindsTheLoaderVariablesOfAStartEnvironment) {
  using namespace std::string_literals;
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"PATH=/usr/bin\0HOME=/root\0"s, {}},
      {"PATH=/usr/bin\0LD_PRELOAD=/tmp/x.so\0"s, {"LD_PRELOAD"}},
      {"LD_PRELOAD=\0"s, {"LD_PRELOAD"}},                               // set, if empty
      {"A=1\0LD_AUDIT=a\0GCONV_PATH=/g"s, {"LD_AUDIT", "GCONV_PATH"}},  // no final NUL
      {"LD_BIND_NOW=1\0TMPDIR=/tmp/user/1000\0"s, {}},
      {"X=LD_PRELOAD=/tmp/x.so\0"s, {}},  // a value that merely names one
      {"LD_PRELOAD\0"s, {}},              // no value: not a variable
      {""s, {}},
  };
  for (const auto& [environment, names] : cases) {
    EXPECT_EQ(loaderVariablesIn(environment), names) << environment;
  }
}

// What stat says of the files and folders of a small machine: the system's libraries, a
// bundle in a temporary folder, a user's home.
class Machine {
 public:
  Machine() {
    folder("/", 0, 0755);
    folder("/usr", 0, 0755);
    folder("/usr/lib", 0, 0755);
    folder("/usr/lib/x86_64-linux-gnu", 0, 0755);
    folder("/opt", 0, 0775);  // group-writable
    folder("/tmp", 0, 01777);
    folder("/tmp/run", 0, 0700);
    folder("/tmp/run/Marvane.app", 0, 0755);
    folder("/tmp/run/Marvane.app/Contents", 0, 0755);
    folder("/tmp/run/Marvane.app/Contents/MacOS", 0, 0755);
    folder("/tmp/run/Marvane.app/Contents/Frameworks", 0, 0757);  // others may write
    folder("/home", 0, 0755);
    folder("/home/ann", 1000, 0755);
    folder("/usr/lib/link", 0, S_IFLNK | 0777);
  }

  void folder(const std::string& path, uid_t owner, mode_t mode) {
    facts_[path] = FileFacts{owner, (mode & S_IFMT) != 0 ? mode : (S_IFDIR | mode)};
  }
  // A mapped file by its inode.
  void file(ino_t inode, uid_t owner, mode_t mode, mode_t type = S_IFREG) {
    mapped_[inode] = {owner, type | mode};
  }

  CodeFiles files() const {
    return CodeFiles{
        .mapped = [this](const xpc::ExecutableMapping& mapping) -> std::optional<FileFacts> {
          const auto found = mapped_.find(mapping.inode);
          if (found == mapped_.end()) return std::nullopt;
          return found->second;
        },
        .folder = [this](const std::filesystem::path& path) -> std::optional<FileFacts> {
          const auto found = facts_.find(path.string());
          if (found == facts_.end()) return std::nullopt;
          return found->second;
        },
    };
  }

 private:
  std::map<std::string, FileFacts> facts_;
  std::map<ino_t, FileFacts> mapped_;
};

TEST(LoadedCode, JudgesEachExecutableMappingAsATable) {
  Machine machine;
  machine.file(1, 0, 0755);           // a root's file that no one else may change
  machine.file(2, 1000, 0755);        // a user's file
  machine.file(3, 0, 0775);           // a root's file its group may change
  machine.file(4, 0, 0644);           // a root's file without execute bits, as many libraries are
  machine.file(5, 1000, 0777);        // a memfd of a user's
  machine.file(6, 0, 0755, S_IFCHR);  // not a regular file
  const std::string bundle = "/tmp/run/Marvane.app";
  struct Case {
    std::string path;
    ino_t inode;
    bool writable;
    bool admitted;
  };
  const Case cases[] = {
      {"/usr/lib/x86_64-linux-gnu/libc.so.6", 1, false, true},
      {"/usr/lib/x86_64-linux-gnu/libm.so.6", 4, false, true},
      {"/usr/lib/x86_64-linux-gnu/libc.so.6 (deleted)", 1, false, true},  // replaced by an update
      {bundle + "/Contents/MacOS/app", 1, false, true},
      {"[vdso]", 0, false, true},
      {"[vsyscall]", 0, false, true},
      {"/usr/lib/x86_64-linux-gnu/libc.so.6", 1, true, false},    // writable and executable
      {"/usr/lib/x86_64-linux-gnu/evil.so", 2, false, false},     // a user's file
      {"/usr/lib/x86_64-linux-gnu/loose.so", 3, false, false},    // a file others may change
      {"/usr/lib/x86_64-linux-gnu/dev", 6, false, false},         // not a file
      {"/usr/lib/x86_64-linux-gnu/gone.so", 9, false, false},     // no facts of the file
      {"/home/ann/lib.so", 1, false, false},                      // a folder of a user's
      {"/opt/lib.so", 1, false, false},                           // a folder a group may change
      {"/tmp/lib.so", 1, false, false},                           // a folder anyone may write
      {"/tmp/run/lib.so", 1, false, false},                       // above it too
      {"/usr/lib/link/lib.so", 1, false, false},                  // a link, not a folder
      {"/nowhere/lib.so", 1, false, false},                       // a folder with no facts
      {bundle + "/Contents/Frameworks/lib.so", 1, false, false},  // a bundle folder others change
      {bundle + "/Contents/MacOS/app", 2, false, false},          // a user's file in the bundle
      {bundle + "x/Contents/MacOS/app", 1, false, false},         // beside the bundle
      {"/usr/lib/../../tmp/lib.so", 1, false, false},             // not a plain path
      {"/memfd:jit (deleted)", 5, false, false},
      {"/memfd:jit (deleted)", 1, false, false},  // a memfd even of root's
      {"", 0, false, false},                      // anonymous memory
      {"[heap]", 0, false, false},
      {"[stack]", 0, false, false},
      {"lib.so", 1, false, false},  // no absolute path
  };
  for (const auto& each : cases) {
    const xpc::ExecutableMapping mapping{0x1000, 0x2000,     each.writable, 0,
                                         0,      each.inode, each.path};
    const auto first = firstForeignMapping({mapping}, bundle, machine.files());
    EXPECT_EQ(!first.has_value(), each.admitted) << each.path << " " << each.inode;
  }
}

TEST(LoadedCode, NamesTheFirstForeignMappingAmongTheAdmitted) {
  Machine machine;
  machine.file(1, 0, 0755);
  machine.file(2, 1000, 0755);
  const std::vector<xpc::ExecutableMapping> mappings = {
      {0x1000, 0x2000, false, 0, 0, 1, "/tmp/run/Marvane.app/Contents/MacOS/app"},
      {0x3000, 0x4000, false, 0, 0, 1, "/usr/lib/x86_64-linux-gnu/libc.so.6"},
      {0x5000, 0x6000, false, 0, 0, 2, "/home/ann/inject.so"},
      {0x7000, 0x8000, false, 0, 0, 0, ""},
  };
  const auto first = firstForeignMapping(mappings, "/tmp/run/Marvane.app", machine.files());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, "/home/ann/inject.so");
  EXPECT_FALSE(
      firstForeignMapping({mappings[0], mappings[1]}, "/tmp/run/Marvane.app", machine.files()));
  EXPECT_TRUE(firstForeignMapping({mappings[0]}, "", machine.files()))
      << "without a bundle its files are judged as any other";
}

// An auxiliary vector of (type, value) pairs in native words, as /proc/PID/auxv gives it.
std::string auxiliaryVector(const std::vector<std::pair<unsigned long, unsigned long>>& pairs) {
  std::string out;
  for (const auto& [type, value] : pairs) {
    const unsigned long words[2] = {type, value};
    out.append(reinterpret_cast<const char*>(words), sizeof words);
  }
  return out;
}

TEST(LoadedCode, ReadsTheSecureStartFromTheAuxiliaryVector) {
  struct Case {
    const char* what;
    std::string vector;
    std::optional<bool> secure;
  };
  const Case cases[] = {
      {"secure", auxiliaryVector({{AT_PAGESZ, 4096}, {AT_SECURE, 1}, {AT_NULL, 0}}), true},
      {"not secure", auxiliaryVector({{AT_SECURE, 0}, {AT_UID, 1000}, {AT_NULL, 0}}), false},
      {"no entry", auxiliaryVector({{AT_PAGESZ, 4096}, {AT_NULL, 0}}), std::nullopt},
      {"an entry after the end", auxiliaryVector({{AT_NULL, 0}, {AT_SECURE, 1}}), std::nullopt},
      {"no end", auxiliaryVector({{AT_SECURE, 1}}), std::nullopt},
      {"a torn pair", auxiliaryVector({{AT_SECURE, 1}, {AT_NULL, 0}}).substr(1), std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& each : cases) EXPECT_EQ(secureStartIn(each.vector), each.secure) << each.what;
  // This test runs as it was started: not in secure mode.
  std::ifstream own("/proc/self/auxv", std::ios::binary);
  const std::string read((std::istreambuf_iterator<char>(own)), std::istreambuf_iterator<char>());
  EXPECT_EQ(secureStartIn(read), false);
}

}  // namespace
}  // namespace platform::codesign
