#include "engine/storage/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/drafts.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowSystemError(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

/// The drafts of a file lie beside it, named after it.
std::string DraftPrefix(const fs::path& path) {
    return path.filename().string() + ".";
}

class OpenFile {
public:
    /// A descriptor that was opened elsewhere, or -1 with the failure in `errno`.
    struct Opened {
        int descriptor;
    };

    OpenFile(const fs::path& filePath, int flags)
        : OpenFile(filePath, Opened{::open(filePath.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)}) {}
    /// A failure is told by the name of the file.
    OpenFile(const fs::path& filePath, Opened opened) : path(filePath), descriptor(opened.descriptor) {
        if (descriptor < 0) ThrowSystemError(path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    /// Reads on past the limit by one block at most.
    std::string ReadAll(std::size_t limit = std::string::npos) const {
        std::string bytes;
        char block[1 << 15];
        while (const std::size_t count = Checked([&] { return ::read(descriptor, block, sizeof block); })) {
            bytes.append(block, count);
            if (bytes.size() > limit) break;
        }
        return bytes;
    }

    struct stat Status() const {
        struct stat status {};
        Checked([&] { return ::fstat(descriptor, &status); });
        return status;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            bytes.remove_prefix(Checked([&] { return ::write(descriptor, bytes.data(), bytes.size()); }));
        }
    }

    void Sync() const {
        Checked([&] { return ::fsync(descriptor); });
    }

private:
    template <class Call>
    std::size_t Checked(Call call) const {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            if (errno != EINTR) ThrowSystemError(path);
        }
    }

    fs::path path;
    int descriptor;
};

/// Fails with EEXIST where something stands at `to`. Some file systems, FUSE and network mounts among them, have no
/// rename that never replaces; a second name for the file, and then the removal of the first, stand in for it there.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    if (::unlink(from.c_str()) == 0) return true;
    const int failure = errno;
    ::unlink(to.c_str());
    errno = failure;
    return false;
}

}

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string ReadRegularFile(const fs::path& path, std::size_t limit) {
    const auto refuseUnlessRegular = [&](const struct stat& status) {
        if (!S_ISREG(status.st_mode)) throw std::runtime_error(path.string() + ": not a regular file");
    };
    // Opening a device may act on it, and opening a pipe would wait for a writer; a terminal would become ours.
    struct stat found {};
    if (::stat(path.c_str(), &found) != 0) ThrowSystemError(path);
    refuseUnlessRegular(found);
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    const struct stat status = file.Status();
    refuseUnlessRegular(status);  // Something else may have taken its place since.
    const auto tooLarge = [&] {
        return std::runtime_error(fmt::format("{}: larger than {} bytes", path.string(), limit));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > limit) throw tooLarge();
    std::string bytes = file.ReadAll(limit);
    if (bytes.size() > limit) throw tooLarge();  // It grew while being read.
    return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    std::optional<DraftLock> draft;
    try {
        draft.emplace([&] { return path.parent_path() / DraftName(DraftPrefix(path)); });
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), path.string());
    }
    try {
        const OpenFile file(path, OpenFile::Opened{draft->TakeWriter()});
        file.WriteAll(bytes);
        file.Sync();
        if (::rename(draft->Path().c_str(), path.c_str()) != 0) ThrowSystemError(path);
    } catch (...) {
        ::unlink(draft->Path().c_str());
        throw;
    }
    // The rename itself is on the disk only once its folder is. The file is in place all the same where the folder
    // cannot be synced, as where it may be written but not read.
    try {
        OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
        LogDetail("{} is in place, but its folder cannot be synced: {}", path.string(), error.code().message());
    }
}

void RemoveDrafts(const fs::path& path) {
    RemoveStaleDrafts(fs::absolute(path).parent_path(), DraftPrefix(path));
}

fs::path SetAside(const fs::path& path, std::string_view suffix) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.{}", path.string(), suffix);
        if (number > 1) aside += fmt::format("-{}", number);
        if (MoveWithoutReplacing(path, aside)) return aside;
        if (errno != EEXIST) ThrowSystemError(path);
    }
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "tolmark-XXXXXX";
    if (!::mkdtemp(pattern.data())) ThrowSystemError(pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}
