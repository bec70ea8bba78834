#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tovrin::Services::DevTools::Language {

/// From the device's language, by its English name, to a two-letter code. The local table has the languages that texts
/// may be translated into, the other one the two that the back office speaks.
class LanguageConverter {
public:
  using Table = std::map<std::string_view, std::string_view>;

  /// "en" for a language that the table lacks.
  static std::string GetFromDictionnary(bool local);
  static std::string GetSystemLanguageFormated() { return GetFromDictionnary(true); }
  static std::string GetSystemLanguageFormatedForBack() { return GetFromDictionnary(false); }
  static const std::string& SystemLanguage();

  /// Null until the first lookup or Initialize.
  static const Table* GetDictionary(bool local);
  static void Initialize();
};

}  // namespace Tovrin::Services::DevTools::Language

namespace Tovrin {
using Services::DevTools::Language::LanguageConverter;
}
