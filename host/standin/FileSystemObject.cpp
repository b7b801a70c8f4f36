/*
 * Gives the plug-in file access by path: tests, whole reads, and a probe for write access made of
 * create and a later release. The path is converted anew on each call, while the probe keeps its
 * own copy and the identity of the file it made.
 */
#include "host/standin/FileSystemObject.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <utility>

#include "util/FileSystem.h"

namespace tavo::standin {

namespace iface = plugin2::iface;

void FileSystemObject::setPath(const std::string& path) {
    path_ = path;
}

bool FileSystemObject::checkAccess(std::int32_t mode) const {
    const std::string native = util::nativePath(util::Path(path_));
    if (mode == iface::ACCESS_EXISTS) return ::access(native.c_str(), F_OK) == 0;
    if (mode == iface::ACCESS_WRITE) return ::access(native.c_str(), W_OK) == 0;
    return false;
}

bool FileSystemObject::create() {
    const std::string native = util::nativePath(util::Path(path_));
    // O_EXCL joins the test and the creation in one step, so an existing file gives false and
    // keeps its content.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (known) probe_ = Probe{native, info.st_dev, info.st_ino};
    return true;
}

bool FileSystemObject::release(std::int32_t /*mode*/) {
    if (!probe_) return false;
    const Probe probe = *probe_;
    // Forgotten before the tests, so that one create allows one attempt at removal.
    probe_.reset();
    struct stat info {};
    // Uses the path of the create, whatever setPath has set since.
    if (::stat(probe.nativePath.c_str(), &info) != 0) return false;
    if (info.st_dev != probe.device || info.st_ino != probe.inode || info.st_size != 0) return false;
    return ::unlink(probe.nativePath.c_str()) == 0;
}

bool FileSystemObject::readFile(std::string& content) const {
    std::ifstream in(util::nativePath(util::Path(path_)), std::ios::binary);
    if (!in) return false;
    std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    // `content` changes only after a complete read.
    content = std::move(read);
    return true;
}

}  // namespace tavo::standin
