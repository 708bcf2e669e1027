// Resolving a player's file through its links, checking it may be replaced, and clearing the
// temporaries of earlier saves that never finished.
#include "desktop/files/SaveTarget.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
// As the kernel's own limit on links followed in one path.
constexpr int mostLinksFollowed = 40;

// The target of the link at `link`, read relative to the link's directory; empty on failure.
std::string linkTarget(const std::string& link, int& error) {
    char buffer[PATH_MAX];
    ssize_t length = readlink(link.c_str(), buffer, sizeof buffer);
    if (length < 0 || length == static_cast<ssize_t>(sizeof buffer)) {
        error = length < 0 ? errno : ENAMETOOLONG;
        return "";
    }
    std::string target(buffer, static_cast<size_t>(length));
    return target[0] == '/' ? target : directoryOf(link) + "/" + target;
}

SaveTarget checked(const std::string& path, const struct stat& info) {
    SaveTarget target{path, 0, SaveRefusal::None, true, static_cast<mode_t>(info.st_mode & 07777)};
    if (!S_ISREG(info.st_mode))
        target.refusal = SaveRefusal::NotRegular;
    else if (!(info.st_mode & S_IWUSR)) // checked by the bit: root could write it anyway
        target.refusal = SaveRefusal::ReadOnly;
    return target;
}

// A number that no running process has: a leftover, not a save in progress.
bool processGone(const std::string& digits) {
    if (digits.size() > 9) return true;
    long number = std::strtol(digits.c_str(), nullptr, 10);
    if (number <= 0) return true;
    return kill(static_cast<pid_t>(number), 0) != 0 && errno == ESRCH;
}

bool isLeftover(const std::string& directory, const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    std::string digits = name.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos) return false;
    struct stat info;
    if (lstat((directory + "/" + name).c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode) && info.st_uid == geteuid() && processGone(digits);
}
} // namespace

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

SaveTarget findSaveTarget(const std::string& path) {
    std::string current = path;
    for (int followed = 0; followed <= mostLinksFollowed; ++followed) {
        struct stat info;
        if (lstat(current.c_str(), &info) != 0) {
            // Nothing there yet: a first save makes it. Anything else is not known to be
            // missing, so nothing is written over it.
            if (errno == ENOENT) return {current, 0, SaveRefusal::None, false, 0};
            return {"", errno, SaveRefusal::None, false, 0};
        }
        if (!S_ISLNK(info.st_mode)) return checked(current, info);
        int error = 0;
        current = linkTarget(current, error);
        if (current.empty()) return {"", error, SaveRefusal::None, false, 0};
    }
    return {"", ELOOP, SaveRefusal::None, false, 0};
}

void removeLeftoverTemporaries(const std::string& file) {
    std::string directory = directoryOf(file);
    std::string prefix = file.substr(file.rfind('/') + 1) + ".new-";
    DIR* entries = opendir(directory.c_str());
    if (!entries) return;
    while (const dirent* entry = readdir(entries))
        if (isLeftover(directory, entry->d_name, prefix))
            unlink((directory + "/" + entry->d_name).c_str());
    closedir(entries);
}
