#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes. Throws `std::system_error`.
std::string ReadFile(const std::filesystem::path& path);

/// The bytes of a regular file of at most `limit` bytes. Anything else is refused at once, unopened. Throws
/// `std::runtime_error`.
std::string ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

/// Writes to a file of a new name beside it, syncs and renames, so that the file is at every moment either the old
/// or the new one, and nothing left beside it can stand in the way. Throws `std::system_error`, which names the file,
/// unless the file is in place: a folder that cannot be synced is only told as a detail.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes what writes of the file that were cut short left beside it, but never one that is being written.
void RemoveDrafts(const std::filesystem::path& path);

/// Moves whatever stands at the path to the first free name of PATH.SUFFIX, PATH.SUFFIX-2, PATH.SUFFIX-3 and so
/// on, and returns that name; it never replaces anything, also where the file system has no rename that never
/// replaces. Throws `std::system_error`.
std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view suffix);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// A new, empty folder that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}
