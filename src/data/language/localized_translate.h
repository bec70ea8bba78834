#pragma once

#include "engine/core/promise.h"
#include "framework/collections/dictionary.h"
#include "framework/json/json_based_class.h"

namespace Tovrin::Services::DevTools::Language {

/// One text in its languages, by their codes.
class WordTranslation : public JSONBasedClass {
public:
  explicit WordTranslation(const JSONObject& json) { WordTranslation::Init(json); }

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override;
  /// Translations are only ever read: this throws std::logic_error.
  JSONObject ToJSON() const override;
  std::string ToString() const override;

  /// The English text when the language is missing. Throws std::out_of_range when that is missing too.
  const std::string& TryGetTranslation(std::string_view code) const;

  Dictionary<std::string, std::string> translations;
};

/// The run's table of translations. It exists only once Init has made it. Main thread only.
///
///     {"quit": {"en": "Quit"}, "menu": {"play": {"en": "Play", "fr": "Jouer"}}}     gives "quit" and "menu_play"
class LocalizedTranslate {
public:
  /// Makes the table from the static data under `path`; a failure is logged and leaves it as far as it got. A table
  /// that exists is given as it is. Null when there is none and both arguments are empty.
  static LocalizedTranslate* Init(std::string route = {}, std::string_view path = {});
  static bool IsInitialized();

  /// In the device's language unless one is named; a key that the table lacks gives itself. Throws std::logic_error
  /// before Init.
  static std::string GetLocalized(std::string_view key, std::string_view language = {});

  /// The route given to Init, which does not use it.
  const std::string& RouteToBack() const { return _routeToBack; }

  /// Replaces the table by what that address answers. False at once without an address. A failed reply rejects, and
  /// leaves the table as it was.
  engine::Promise<bool> LoadBack(const std::string& route = {});
  /// Throws std::runtime_error when the static data has no JSON object there.
  void LoadLocalFile(std::string_view path);
  /// An entry's key is prefixed with that of its nearest group. Throws std::invalid_argument at a key that is there
  /// already, and at a member that has no members itself.
  void FillDictionary(const JSONObject& js, const std::string& upperKey = {});

private:
  Dictionary<std::string, WordTranslation> _translates;
  std::string _routeToBack;
};

}  // namespace Tovrin::Services::DevTools::Language
