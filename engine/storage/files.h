#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes. Throws `std::system_error`.
std::string ReadFile(const std::filesystem::path& path);

/// Writes beside the file, syncs and renames, so that the file is at every moment either the old or the new one.
/// Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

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
