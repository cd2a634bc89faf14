/*
 * Reads, replaces and appends to whole files through POSIX descriptors. An OpenFile owns one
 * descriptor for its lifetime, and a failed open, read, write or flush becomes a std::system_error
 * with the path. Replace writes a temporary file, flushes it, renames it over the target and then
 * flushes the folder, and it depends on that order.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Corvane::Engine::Files {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : _path(path), _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        // A throw here skips the destructor, so close is not called with a bad descriptor.
        if (_descriptor < 0) Fail("Cannot open ");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> buffer;
        // 0 is the end of the file and ends the loop; -1 with EINTR goes round again.
        while (const ssize_t count = ::read(_descriptor, buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) Fail("Cannot read ");
            if (count > 0) bytes.append(buffer.data(), count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("Cannot write ");
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Flush() const {
        // EINVAL means that this kind of descriptor cannot be flushed, which is let pass.
        if (::fsync(_descriptor) != 0 && errno != EINVAL) Fail("Cannot flush ");
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        // Saved first, as building the message may change errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), what + _path.string());
    }

    std::filesystem::path _path;
    int _descriptor;
};

}  // namespace

std::string Read(const std::filesystem::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void Replace(const std::filesystem::path& path, std::string_view bytes) {
    // Beside the target, so that the rename stays within one folder.
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Flush();
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new name lasts only once the folder has reached the disk too.
    OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

void Append(const std::filesystem::path& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

}  // namespace Corvane::Engine::Files
