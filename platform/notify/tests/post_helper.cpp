// Posts one notification and exits: post_helper <folder> <owner uid> <name>.
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/notify/folder_notifier.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: post_helper <folder> <owner uid> <name>\n";
    return 2;
  }
  platform::notify::NotifyFolder folder;
  folder.path = argv[1];
  folder.owner = static_cast<uid_t>(std::stoul(argv[2]));
  platform::notify::FolderNotifier notifier(folder);
  notifier.post(argv[3]);
  return 0;
}
