#include "engine/storage/files.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowSystemError(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

class OpenFile {
public:
    OpenFile(const fs::path& filePath, int flags)
        : path(filePath), descriptor(::open(filePath.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (descriptor < 0) ThrowSystemError(path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        char block[1 << 15];
        while (const std::size_t count = Checked([&] { return ::read(descriptor, block, sizeof block); })) {
            bytes.append(block, count);
        }
        return bytes;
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

}

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".new";
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Sync();
        fs::rename(draft, path);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    // The rename itself is on the disk only once its folder is.
    OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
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
