/*
 * Turns POSIX calls into whole-file operations that report failure through return values. The
 * write path goes through a temporary file: it is filled, optionally flushed, closed, and only
 * then renamed over the target, after which the folder may be flushed too. That order matters,
 * since a rename before the flush could leave the target's name on incomplete data after a power
 * loss. Helpers return 0 or an errno, and the outer functions turn that number into a readable
 * message.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Takes the error as a number because building the strings may itself change errno; callers copy
// errno first.
std::string Describe(const std::string& what, const fs::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

/// Closes the descriptor when the scope ends unless released.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    /// Closes now; returns the errno of a failed close (0 on success).
    int Close() {
        if (fd_ < 0) {
            return 0;
        }
        int result = ::close(fd_);
        // Cleared even when close failed, so the destructor cannot close a number that another
        // open may have received since.
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

/// Writes everything, retrying short writes and interrupted calls; 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A short write just moves the view on: if 4 of 10 bytes were taken, the next call offers
        // the remaining 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

int SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) {
        return errno;
    }
    return ::fsync(fd.Get()) == 0 ? 0 : errno;
}

/// Writes and flushes the temporary file; on failure removes it and says why.
FileResult WriteTemporary(std::string& temporaryPath, std::string_view bytes, bool sync) {
    // mkstemp replaces the XXXXXX in the caller's string, so afterwards temporaryPath holds the
    // real name that the caller renames or unlinks.
    FileDescriptor fd(::mkstemp(temporaryPath.data()));
    if (!fd.Valid()) {
        int error = errno;
        return FileResult::Failure(Describe("Cannot create", temporaryPath, error));
    }
    int error = WriteAll(fd.Get(), bytes);
    const char* step = "Cannot write";
    if (error == 0 && sync && ::fsync(fd.Get()) != 0) {
        error = errno;
        step = "Cannot flush";
    }
    // The close happens on every path, but its error counts only if nothing failed before, so the
    // message names the first failing step. A file system may report a delayed write error only
    // here.
    if (int closeError = fd.Close(); error == 0 && closeError != 0) {
        error = closeError;
        step = "Cannot close";
    }
    if (error != 0) {
        ::unlink(temporaryPath.c_str());
        return FileResult::Failure(Describe(step, temporaryPath, error));
    }
    return FileResult::Success();
}

}  // namespace

FileResult WriteFileAtomically(const fs::path& path, std::string_view bytes,
                               const AtomicWriteOptions& options) {
    // A path with a trailing slash, such as "saves/", has an empty filename and is refused before
    // anything is created.
    if (path.filename().empty()) {
        return FileResult::Failure("Not a file path: " + path.string());
    }
    // A bare "prefs.json" has no parent, so "." stands in; SyncFolder needs a folder name it can
    // open.
    fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (options.createFolders) {
        std::error_code ignored;  // a real problem shows up when the file is created
        fs::create_directories(folder, ignored);
    }
    // Same folder as the target, so the rename never crosses file systems.
    std::string temporaryPath =
        (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    if (FileResult written = WriteTemporary(temporaryPath, bytes, options.syncToDisk); !written) {
        return written;
    }
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporaryPath.c_str());
        return FileResult::Failure(Describe("Cannot replace", path, error));
    }
    // The rename itself is durable only once the folder entry is on disk.
    if (options.syncToDisk) {
        if (int error = SyncFolder(folder); error != 0) {
            return FileResult::Failure(Describe("Cannot flush the folder of", path, error));
        }
    }
    return FileResult::Success();
}

std::optional<std::string> ReadFile(const fs::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        return std::nullopt;
    }
    struct stat status {};
    // Checks the opened descriptor rather than the path, so the file tested is the one read below.
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string content;
    // The size is only a hint to save reallocations; the loop reads until end of file, so a file
    // that grows or shrinks meanwhile is still read to its actual end.
    content.reserve(static_cast<size_t>(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            return content;
        }
        content.append(buffer, static_cast<size_t>(count));
    }
}

FileResult RemoveFile(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        int error = errno;
        return FileResult::Failure(Describe("Cannot remove", path, error));
    }
    return FileResult::Success();
}

}  // namespace engine
