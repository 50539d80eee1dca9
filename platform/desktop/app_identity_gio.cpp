#include "platform/desktop/app_identity_gio.hpp"

#include <gio/gdesktopappinfo.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

namespace platform::desktop {
namespace {

// How long a folder must have been left alone before a reading of it is kept.
constexpr std::int64_t kSettledNanoseconds = 1'000'000'000;

std::optional<std::string> environmentValue(const char* name) {
  const char* value = ::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

void addAbsolute(std::vector<std::filesystem::path>& folders, const std::string& text) {
  const std::filesystem::path folder(text);
  if (folder.is_absolute()) folders.push_back(folder);
}

// A word of a command line with its field codes: "%u" and the like are left out with the word
// that holds them (they stand for files or addresses the launcher would put in), "%%" is "%".
std::optional<std::string> withoutFieldCodes(const std::string& word) {
  std::string out;
  for (std::size_t at = 0; at < word.size(); ++at) {
    if (word[at] != '%') {
      out.push_back(word[at]);
      continue;
    }
    if (at + 1 < word.size() && word[at + 1] == '%') {
      out.push_back('%');
      ++at;
      continue;
    }
    return std::nullopt;
  }
  return out;
}

// Frees what GLib hands out.
struct GFreeString {
  void operator()(gchar* text) const { g_free(text); }
};
using OwnedGString = std::unique_ptr<gchar, GFreeString>;
struct GUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using OwnedAppInfo = std::unique_ptr<GDesktopAppInfo, GUnref>;

std::filesystem::path programOf(const std::string& word) {
  std::filesystem::path program(word);
  if (!program.is_absolute()) {
    const OwnedGString found(g_find_program_in_path(word.c_str()));
    if (!found) return {};
    program = found.get();
  }
  std::error_code error;
  auto resolved = std::filesystem::canonical(program, error);
  return error ? std::filesystem::path() : resolved;
}

// The entry of a desktop file, or nothing when GIO does not take it as an application or it
// is hidden (both hide its id).
std::optional<DesktopEntry> readEntry(const std::string& id, const std::filesystem::path& file) {
  const OwnedAppInfo info(g_desktop_app_info_new_from_filename(file.c_str()));
  if (!info || g_desktop_app_info_get_is_hidden(info.get())) return std::nullopt;
  DesktopEntry entry;
  entry.id = id;
  entry.file = file;
  const OwnedGString exec(g_desktop_app_info_get_string(info.get(), "Exec"));
  gint count = 0;
  gchar** words = nullptr;
  if (exec && g_shell_parse_argv(exec.get(), &count, &words, nullptr)) {
    for (gint index = 0; index < count; ++index) {
      if (index == 0) {
        entry.program = programOf(words[0]);
      } else if (auto word = withoutFieldCodes(words[index])) {
        entry.arguments.push_back(std::move(*word));
      }
    }
    g_strfreev(words);
  }
  if (const char* wmClass = g_desktop_app_info_get_startup_wm_class(info.get())) {
    entry.startupWMClass = wmClass;
  }
  return entry;
}

// The desktop files of one "applications" folder by their ids: the path below the folder
// with each "/" written "-".
std::map<std::string, std::filesystem::path> desktopFilesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator item(folder, error), end;
       !error && item != end; item.increment(error)) {
    const auto& path = item->path();
    if (path.extension() != ".desktop" || !item->is_regular_file(error)) continue;
    std::string id = path.lexically_relative(folder).string();
    std::replace(id.begin(), id.end(), '/', '-');
    files.emplace(std::move(id), path);
  }
  return files;
}

}  // namespace

std::vector<std::filesystem::path> xdgDataFolders(const std::optional<std::string>& dataHome,
                                                  const std::optional<std::string>& dataDirs,
                                                  const std::optional<std::string>& home) {
  std::vector<std::filesystem::path> folders;
  if (dataHome && !dataHome->empty()) {
    addAbsolute(folders, *dataHome);
  } else if (home && !home->empty()) {
    addAbsolute(folders, *home + "/.local/share");
  }
  std::istringstream system(dataDirs && !dataDirs->empty() ? *dataDirs
                                                           : "/usr/local/share/:/usr/share/");
  for (std::string folder; std::getline(system, folder, ':');) addAbsolute(folders, folder);
  return folders;
}

std::vector<std::filesystem::path> xdgDataFolders() {
  return xdgDataFolders(environmentValue("XDG_DATA_HOME"), environmentValue("XDG_DATA_DIRS"),
                        environmentValue("HOME"));
}

GioDesktopEntries::GioDesktopEntries(const Clock& clock,
                                     std::vector<std::filesystem::path> dataFolders)
    : clock_(clock), folders_(std::move(dataFolders)) {}

std::vector<GioDesktopEntries::Stamp> GioDesktopEntries::stamps() const {
  std::vector<Stamp> out;
  for (const auto& folder : folders_) {
    struct stat status {};
    Stamp stamp;
    if (::stat((folder / "applications").c_str(), &status) == 0) {
      stamp.present = true;
      stamp.modified =
          static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    }
    out.push_back(stamp);
  }
  return out;
}

std::shared_ptr<const DesktopEntryList> GioDesktopEntries::entries() {
  const auto now = stamps();
  const std::lock_guard lock(mutex_);
  if (entries_ && settled_ && now == stamps_) return entries_;
  // File times are wall-clock times, so the wall clock tells how old a change is.
  const auto readAt =
      static_cast<std::int64_t>(std::llround(clock_.now().secondsSince1970() * 1e9));
  std::set<std::string> seen;
  auto list = std::make_shared<DesktopEntryList>();
  for (const auto& folder : folders_) {
    for (const auto& [id, file] : desktopFilesIn(folder / "applications")) {
      if (!seen.insert(id).second) continue;
      if (auto entry = readEntry(id, file)) list->push_back(std::move(*entry));
    }
  }
  std::sort(list->begin(), list->end(),
            [](const DesktopEntry& a, const DesktopEntry& b) { return a.id < b.id; });
  stamps_ = now;
  settled_ = std::all_of(now.begin(), now.end(), [&](const Stamp& stamp) {
    return !stamp.present || stamp.modified < readAt - kSettledNanoseconds;
  });
  entries_ = std::move(list);
  return entries_;
}

}  // namespace platform::desktop
