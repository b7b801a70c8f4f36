#include "host/standin/print/FileReplacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace tavo::standin::print {

namespace {

// Names already taken, by a leftover of an earlier process, are skipped; this many in a row is no accident.
constexpr int kNameAttempts = 100;

[[noreturn]] void fail(const std::string& path, const char* step, int error) {
    throw std::runtime_error("cannot write " + path + ": " + step + ": " + std::system_category().message(error));
}

// The temporary file beside the target, removed unless it has been renamed into place. It is created with
// O_EXCL, so that it never is a file or link of someone else, and with the usual permissions under the umask.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& path) {
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            name_ = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
            fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST) break;
        }
        if (fd_ < 0) fail(path, "creating a temporary file", errno);
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void markRenamed() { renamed_ = true; }

private:
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

}  // namespace

void replaceFile(const std::string& path, std::string_view content) {
    TemporaryFile temporary(path);
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(temporary.fd(), content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(path, "writing", n < 0 ? errno : EIO);
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(temporary.fd()) != 0) fail(path, "flushing", errno);
    if (temporary.close() != 0) fail(path, "closing", errno);
    if (::rename(temporary.name().c_str(), path.c_str()) != 0) fail(path, "renaming into place", errno);
    temporary.markRenamed();
}

}  // namespace tavo::standin::print
