#pragma once

#include <string>
#include <vector>

namespace engine {

/// Hands a web or app-store link, whole, to the system. Links come from remote services, so any other text is refused
/// with a warning.
void OpenUrl(const std::string& url);

/// Until this is called, links are only recorded. Tools and tests never call it.
void LetSystemOpenUrls();

/// The links that were accepted so far in this run.
const std::vector<std::string>& OpenedUrls();

}
