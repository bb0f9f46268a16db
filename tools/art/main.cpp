/*
 * Rebuilds the generated assets under one output folder, each kind in its own subfolder, and turns
 * any standard exception into a message and a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <fmt/core.h>

#include "tools/art/images/images.h"
#include "tools/art/images/posters.h"
#include "tools/art/models/models.h"
#include "tools/art/sounds/sounds.h"

namespace {

// Deletes everything below the path first, so files that are no longer generated do not linger. A
// path that does not exist yet is fine.
std::filesystem::path FreshFolder(const std::filesystem::path& path) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: art-generator OUTDIR\n");
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path root = argv[1];
        art::WriteImages(FreshFolder(root / "images"));
        art::WritePosters(FreshFolder(root / "services/media"));
        art::WriteModels(FreshFolder(root / "models"));
        art::WriteSounds(FreshFolder(root / "sounds"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "art-generator: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
