/*
 * Feeds literal text in the layout of Linux /proc stat, status and maps files to the parsers, so
 * no live process is needed. Malformed text has to come back as nullopt, which the tests keep
 * apart from valid answers that look empty, such as tracer 0 or a map without lines.
 */
#include "platform/xpc/process_text.hpp"

#include <gtest/gtest.h>
#include <sys/sysmacros.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::xpc {
namespace {

TEST(ProcessText, ReadsTheStartTimeAfterACommandNameOfAnyShape) {
  // The start time is field 22 of a stat line. Here S is field 3 and the numbers 1 to 18 fill
  // fields 4 to 21, so 424242 is the one to find.
  const std::string tail = " S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 424242 19 20";
  EXPECT_EQ(startTimeIn("42 (sh)" + tail), 424242u);
  // The name ends at the last parenthesis. Ending it at the first would count b and (c) as fields
  // and give 17.
  EXPECT_EQ(startTimeIn("42 (a) b (c)" + tail), 424242u) << "a name with parentheses and spaces";
  EXPECT_EQ(startTimeIn("42 (sh) S 1 2 3"), std::nullopt) << "cut short";
  EXPECT_EQ(startTimeIn("42 sh" + tail), std::nullopt) << "no name";
  // Long enough this time, but the start time itself is no number.
  EXPECT_EQ(startTimeIn("42 (sh) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 x"), std::nullopt);
}

TEST(ProcessText, ReadsTheTracer) {
  // A tracer of 0 is a value, while nullopt means the field is missing or malformed. 12x is
  // refused whole, not read as 12.
  const std::pair<std::string, std::optional<pid_t>> cases[] = {
      {"Name:\tsh\nState:\tS (sleeping)\nTracerPid:\t0\nUid:\t0\t0\t0\t0\n", 0},
      {"Name:\tsh\nTracerPid:\t4711\n", 4711},
      {"TracerPid:  12", 12},                        // the last line, spaces
      {"Name:\tTracerPid:\t9\nTracerPid:\t0\n", 0},  // only a line that starts so
      {"Name:\tsh\n", std::nullopt},
      {"TracerPid:\t\n", std::nullopt},
      {"TracerPid:\t12x\n", std::nullopt},
      {"TracerPid:\t-1\n", std::nullopt},
  };
  for (const auto& [status, tracer] : cases) EXPECT_EQ(tracerIn(status), tracer) << status;
}

TEST(ProcessText, KeepsTheExecutableMappingsOfAMemoryMap) {
  // Eight mappings, of which the r--p and rw-p ones must be left out. The x alone decides, so
  // shared (r-xs) and unreadable (--xp) mappings stay.
  const std::string maps =
      "55d0c0a00000-55d0c0a02000 r--p 00000000 fe:00 131                        /usr/bin/cat\n"
      "55d0c0a02000-55d0c0a07000 r-xp 00002000 fe:00 131                        /usr/bin/cat\n"
      "55d0c1e3d000-55d0c1e5e000 rw-p 00000000 00:00 0                          [heap]\n"
      "7f1e6e600000-7f1e6e7b5000 r-xp 00028000 08:11 3410                       "
      "/usr/lib/a b/libc.so.6\n"
      "7f1e6e900000-7f1e6e901000 rwxp 00000000 00:00 0 \n"
      "7f1e6ea00000-7f1e6ea01000 r-xs 00000000 00:01 2048                       "
      "/memfd:x (deleted)\n"
      "7ffd3b5fe000-7ffd3b600000 r-xp 00000000 00:00 0                          [vdso]\n"
      "ffffffffff600000-ffffffffff601000 --xp 00000000 00:00 0                  [vsyscall]\n";
  const auto mappings = executableMappingsIn(maps);
  ASSERT_TRUE(mappings);
  // The first flag is true only for rwxp, the one mapping both writable and executable. Offsets
  // and device numbers are hexadecimal, so 08:11 has minor 17, while the inode 131 is decimal.
  // Paths lose their padding but keep inner spaces and the deleted mark.
  const std::vector<ExecutableMapping> expected = {
      {0x55d0c0a02000, 0x55d0c0a07000, false, 0x2000, makedev(0xfe, 0), 131, "/usr/bin/cat"},
      {0x7f1e6e600000, 0x7f1e6e7b5000, false, 0x28000, makedev(8, 0x11), 3410,
       "/usr/lib/a b/libc.so.6"},
      {0x7f1e6e900000, 0x7f1e6e901000, true, 0, makedev(0, 0), 0, ""},
      {0x7f1e6ea00000, 0x7f1e6ea01000, false, 0, makedev(0, 1), 2048, "/memfd:x (deleted)"},
      {0x7ffd3b5fe000, 0x7ffd3b600000, false, 0, makedev(0, 0), 0, "[vdso]"},
      {0xffffffffff600000, 0xffffffffff601000, false, 0, makedev(0, 0), 0, "[vsyscall]"},
  };
  EXPECT_EQ(*mappings, expected);
  // No lines is a valid map with nothing executable, not a failure.
  EXPECT_EQ(executableMappingsIn(""), std::vector<ExecutableMapping>{});
}

TEST(ProcessText, RefusesAMemoryMapWithALineThatIsNoMapping) {
  for (const std::string line : {
           "55d0c0a00000 r-xp 00000000 fe:00 131 /usr/bin/cat",              // no end
           "55d0c0a00000-55d0c0a02000 r-x 00000000 fe:00 131 /usr/bin/cat",  // short permissions
           "55d0c0a00000-55d0c0a02000 r-xp 00000000 fe00 131 /usr/bin/cat",  // no minor
           "55d0c0a00000-55d0c0a02000 r-xp 00000000 fe:00 x /usr/bin/cat",   // no inode
           "55d0c0a00000-55d0c0a02000 r-xp 00000000 fe:00 131x /usr/bin/cat",
       }) {
    // The leading line is well formed but not executable, so a parser that merely skipped bad
    // lines would return an empty list here instead of nullopt.
    EXPECT_EQ(executableMappingsIn("7f00-7f01 r--p 00000000 00:00 0\n" + line + "\n"), std::nullopt)
        << line;
  }
}

}  // namespace
}  // namespace platform::xpc
