/*
 * Opens a path, checks that it is a regular file, then reads it in chunks up to a size limit.
 * Failures go through one helper that drops the partial text, so a caller never gets half a file
 * with an error.
 */
#include "platform/system/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

RegularFileText readRegularFile(const std::string& path, std::size_t maxBytes, const std::string& what) {
    RegularFileText result;
    auto fail = [&](const std::string& message) {
        result.text.clear();
        result.error = message;
        return result;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail("cannot open " + what + ": " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the path
    // is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return fail("cannot read " + what + ": " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail(what + " is not a regular file");
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot read " + what + ": " + std::strerror(errno));
        if (n == 0) break;
        // Checked before appending: exactly maxBytes is accepted, one byte more is refused.
        if (result.text.size() + std::size_t(n) > maxBytes)
            return fail(what + " is larger than " + std::to_string(maxBytes) + " bytes");
        result.text.append(buffer, std::size_t(n));
    }
    return result;
}

} // namespace sys
