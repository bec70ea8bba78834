#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole of a regular file; nothing when it is absent or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Creates or replaces a file, whole or not at all. Throws, naming the file and the reason, when it cannot.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace engine
