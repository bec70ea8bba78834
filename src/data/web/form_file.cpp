/*
 * Builds the file part of a form from a picture, from bytes or from a path. The picture
 * constructors end in the one that takes bytes, while the path constructor reads the disk at once,
 * so the content is that of the moment when the object is made, not of the sending.
 */
#include "data/web/form_file.h"

#include "engine/platform/files.h"
#include "framework/images/image_extensions.h"
#include "framework/log/velto_log.h"

namespace Tovrin {
namespace {

namespace Images = Tools::Extensions::ImageExtensions;

// Without the mark, rfind gives npos, and adding 1 wraps it to 0, so the whole text comes back:
// the path "icon.png" has the name "icon.png".
std::string AfterLast(char mark, const std::string& text) { return text.substr(text.rfind(mark) + 1); }

// The comparison heeds case: "icon.PNG" gives an empty type.
std::string MimeTypeOf(const std::string& name) {
  const std::string extension = AfterLast('.', name);
  if (extension == "png") return "image/png";
  if (extension == "json") return "text/json";
  return extension == "assetbundle" ? "text" : "";
}

std::vector<std::uint8_t> PngOf(const Images::TexturePointer& texture) {
  if (!texture) throw std::runtime_error("There is no picture to send.");
  return Images::GetBytes(*texture);
}

}  // namespace

FormFile::FormFile(const std::shared_ptr<engine::Sprite>& sprite, std::string name)
    : FormFile(Images::GetSpecificTexture(sprite, true), std::move(name)) {}

FormFile::FormFile(const std::shared_ptr<engine::Texture>& texture, std::string name)
    : FormFile(PngOf(texture), std::move(name)) {}

FormFile::FormFile(std::vector<std::uint8_t> bytes, std::string name, std::string mimeType)
    : Bytes(std::move(bytes)), Name(std::move(name)), MimeType(mimeType.empty() ? MimeTypeOf(Name) : mimeType) {}

// Members are initialised in the order of their declaration. Path feeds Bytes and Name, and Name
// feeds MimeType, so another order in the class would read members before they are set.
FormFile::FormFile(std::string path, std::string name)
    : Path(std::move(path)),
      Bytes(GetBytes(Path)),
      Name(name.empty() ? AfterLast('/', Path) : name),
      MimeType(MimeTypeOf(Name)) {}

FormFile::Content FormFile::GetBytes(const std::string& path) {
  if (const auto bytes = engine::ReadWholeFile(path)) return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
  VeltoLog::Log("Cannot read " + path);
  return std::nullopt;
}

}  // namespace Tovrin
