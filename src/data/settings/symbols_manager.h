#pragma once

#include "engine/assets/type_builder.h"
#include "framework/collections/serializable_dictionary.h"
#include "framework/singletons/asset_singleton.h"

namespace Tovrin {

/// The symbols that a build is made with. An independent symbol is on or off; a dependent one is the current choice
/// for a key, such as the environment's.
class SymbolsManager final : public AssetSingleton<SymbolsManager> {
public:
  using Switches = Velto::Tools::SerializableDictionary::StringBoolDictionary;

  /// A cache key that no environment prefixes.
  static constexpr std::string_view CACHE_KEY = "SYMBOLS";
  /// Where the build tooling keeps them.
  static constexpr std::string_view FILE_PATH = "symbols.json";

  static void Describe(engine::TypeBuilder<SymbolsManager>& type);
  static SymbolsManager& Get() { return Instance(); }

  /// Ignores the empty symbol. One that is switched off stays listed.
  void AffectIndependentSymbol(std::string_view symbol, bool isActive);
  void AddIndependentSymbol(std::string_view symbol) { AffectIndependentSymbol(symbol, true); }
  void RemoveIndependentSymbol(std::string_view symbol) { AffectIndependentSymbol(symbol, false); }
  void AffectIndependentSymbols(const Switches& symbols);
  /// These throw std::invalid_argument, and change nothing, when a symbol is named twice.
  void AddIndependentSymbols(const std::vector<std::string>& symbols) { AffectAll(symbols, true); }
  void RemoveIndependentSymbols(const std::vector<std::string>& symbols) { AffectAll(symbols, false); }
  bool ContainsIndependentSymbol(std::string_view symbol) const;

  void SetDependentSymbol(std::string_view key, std::string symbol) { _dependentSymbols.Set(key, std::move(symbol)); }
  void RemoveDependentSymbol(std::string_view key) { SetDependentSymbol(key, {}); }
  /// Empty when there is none.
  std::string GetDependentSymbol(std::string_view key) const;

  /// Reads "independentSymbols" only as an array of the active names, which is not how ToJSON writes them.
  void Init(const JSONObject& json);
  JSONObject ToJSON() const;
  void Save() const { SaveInstance(); }

  void OnInit() override {}

private:
  void AffectAll(const std::vector<std::string>& symbols, bool isActive);

  Switches _independentSymbols;
  Velto::Tools::SerializableDictionary::StringStringDictionary _dependentSymbols;
};

}  // namespace Tovrin
