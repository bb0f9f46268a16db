#pragma once

#include <string>
#include <string_view>

namespace Tolmark::Tools {

/// What file systems allow.
inline constexpr std::size_t LongestFileNameBytes = 255;

/// The name for a download: from the "Content-Disposition" header, else from the URL, else from the time of day.
std::string ExtractFileName(std::string_view contentDisposition, const std::string& url);

/// A name in UTF-8 that the file system takes and that leads into no other folder.
std::string SanitizeFileName(std::string_view name);

/// True for the name of a file in the folder that holds it: not empty, no folder's, with no '/' and no NUL.
bool IsPlainFileName(std::string_view name);

/// From the last '.' on; empty if there is none.
std::string_view ExtensionOf(std::string_view name);

}
