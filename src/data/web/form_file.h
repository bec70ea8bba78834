#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Tovrin {

/// A file to send with a form. Unless it is given, the MIME type follows from the name, and is empty for a name that
/// ends in none of ".png", ".json" and ".assetbundle".
class FormFile {
public:
  using Content = std::optional<std::vector<std::uint8_t>>;

  /// A PNG file of the picture. Throws std::runtime_error when there is none.
  FormFile(const std::shared_ptr<engine::Sprite>& sprite, std::string name);
  FormFile(const std::shared_ptr<engine::Texture>& texture, std::string name);
  FormFile(std::vector<std::uint8_t> bytes, std::string name, std::string mimeType = {});
  /// Without a name, the file keeps its own.
  explicit FormFile(std::string path, std::string name = {});

  /// A file that cannot be read is logged and gives nothing.
  static Content GetBytes(const std::string& path);

  std::string Path;
  /// Absent when the file could not be read; a post with it is then rejected.
  Content Bytes;
  std::string Name;
  std::string MimeType;
};

/// The file of a request, or null.
using Attachment = std::shared_ptr<const FormFile>;

}  // namespace Tovrin
