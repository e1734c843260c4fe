#include "platform/base/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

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

void writeNewFile(const fs::path& path, std::string_view contents, const fs::file_status& model) {
    fs::remove(path);  // a killed process with our id may have left one
    const File file(std::fopen(path.c_str(), "wbx"));
    require(file != nullptr);
    if (fs::exists(model)) {
        fs::permissions(path, model.permissions());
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

void replaceFile(const fs::path& path, std::string_view contents) {
    fs::path draft;
    try {
        const fs::path target = followLinks(path);
        const fs::file_status status = fs::status(target);
        if (fs::exists(status) && isWriteProtected(target)) {
            throw IAccessError(path.string() + " is write-protected");
        }
        draft = target.string() + ".new" + std::to_string(getpid());
        writeNewFile(draft, contents, status);
        fs::rename(draft, target);
    } catch (const std::system_error& failure) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw IAccessError("Cannot write " + path.string() + ": " + failure.what());
    }
}
