#include "platform/base/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds longestWaitForLock(2);
constexpr std::chrono::milliseconds lockRetryPeriod(10);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct FolderCloser {
    void operator()(DIR* folder) const { closedir(folder); }
};
using Folder = std::unique_ptr<DIR, FolderCloser>;

/// Raises the failure of the last system call unless it `succeeded`.
void require(bool succeeded) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

/// The file that a write to `path` reaches; it need not exist.
fs::path followLinks(fs::path path) {
    while (fs::is_symlink(path)) {
        static_cast<void>(fs::status(path));  // raises if the links form a loop
        path = path.parent_path() / fs::read_symlink(path);
    }
    return path;
}

/// A rename asks only for the right to change the folder, so the file's own protection is looked at here.
/// The permission bits are tested as well, because the system lets root write anything.
bool isWriteProtected(const fs::path& path) {
    constexpr fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (fs::status(path).permissions() & writable) == fs::perms::none ||
           faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

/// The lock lasts until the folder is closed or the process ends. It is on the folder because the file may
/// not exist yet, and is another file after every write. A file system without locks gives none.
Folder openAndLock(const fs::path& path) {
    Folder folder(opendir(path.c_str()));
    require(folder != nullptr);
    const auto deadline = std::chrono::steady_clock::now() + longestWaitForLock;
    while (flock(dirfd(folder.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        require(std::chrono::steady_clock::now() < deadline);
        std::this_thread::sleep_for(lockRetryPeriod);
    }
    return folder;
}

/// Removes the files named `prefix` and a process id. Under the lock, only killed writers have left any.
void removeDrafts(const fs::path& folder, const std::string& prefix) {
    for (const fs::path& path : fs::directory_iterator(folder)) {
        const std::string name = path.filename();
        if (name.starts_with(prefix) && name != prefix &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos) {
            unlink(path.c_str());
        }
    }
}

/// Only root may give a file away, but anyone may give it to a group of their own.
void copyOwnerAndMode(const struct stat& model, int file) {
    constexpr auto sameOwner = static_cast<uid_t>(-1);
    for (const uid_t owner : {model.st_uid, sameOwner}) {
        if (fchown(file, owner, model.st_gid) == 0) {
            break;
        }
    }
    require(fchmod(file, model.st_mode & ALLPERMS) == 0);
}

void writeNewFile(const fs::path& path, std::string_view contents, const fs::path& model) {
    const File file(std::fopen(path.c_str(), "wbx"));
    require(file != nullptr);
    if (struct stat status{}; stat(model.c_str(), &status) == 0) {
        copyOwnerAndMode(status, fileno(file.get()));
    }
    require(std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size());
    require(std::fflush(file.get()) == 0);
    require(fsync(fileno(file.get())) == 0);
}

}  // namespace

std::string readWholeFile(const fs::path& path) {
    // Not blocking, or opening a pipe would wait for a writer.
    const File file(fdopen(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), "rb"));
    if (!file) {
        throw IOpenError("Cannot open " + path.string());
    }
    try {
        std::string bytes(fs::file_size(path), '\0');
        require(std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size());
        return bytes;
    } catch (const std::exception& failure) {
        throw IAccessError("Cannot read " + path.string() + ": " + failure.what());
    }
}

LineReader::LineReader(const fs::path& path) {
    // Opening a pipe would wait for a writer, and a device's line may never end.
    if (std::error_code ignored; fs::exists(path, ignored) && !fs::is_regular_file(path, ignored)) {
        throw IAccessError(path.string() + " is not a regular file");
    }
    file_.open(path, std::ios::binary);
    if (!file_) {
        throw IOpenError("Cannot open " + path.string());
    }
}

std::optional<std::string> LineReader::next() {
    std::string line;
    if (!std::getline(file_, line)) {
        return std::nullopt;
    }
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

void replaceFile(const fs::path& path, const std::function<std::string()>& makeContents) {
    fs::path draft;
    try {
        const fs::path target = followLinks("." / path);  // so that even a bare name has a folder
        const Folder folder = openAndLock(target.parent_path());
        if (fs::exists(target) && isWriteProtected(target)) {
            throw IAccessError(path.string() + " is write-protected");
        }
        const std::string contents = makeContents();
        const std::string draftPrefix = target.filename().string() + ".new";
        removeDrafts(target.parent_path(), draftPrefix);
        draft = target.parent_path() / (draftPrefix + std::to_string(getpid()));
        writeNewFile(draft, contents, target);
        fs::rename(draft, target);
        require(fsync(dirfd(folder.get())) == 0 || errno == EINVAL);  // not every file system syncs folders
    } catch (const std::system_error& failure) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw IAccessError("Cannot write " + path.string() + ": " + failure.what());
    }
}
