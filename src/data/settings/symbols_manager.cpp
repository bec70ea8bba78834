/*
 * Holds the on/off symbols and the chosen symbols in two dictionaries and converts them from and
 * to JSON. Changes to the switches pass through AffectIndependentSymbol, which drops empty names.
 * They stay in memory until Save is called.
 */
#include "data/settings/symbols_manager.h"

namespace Tovrin {

void SymbolsManager::Describe(engine::TypeBuilder<SymbolsManager>& type) {
  type.Field("_independentSymbols", &SymbolsManager::_independentSymbols)
      .Field("_dependentSymbols", &SymbolsManager::_dependentSymbols);
}

void SymbolsManager::AffectIndependentSymbol(std::string_view symbol, bool isActive) {
  if (!symbol.empty()) _independentSymbols.Set(symbol, isActive);
}

void SymbolsManager::AffectIndependentSymbols(const Switches& symbols) {
  for (const auto& [symbol, isActive] : symbols) AffectIndependentSymbol(symbol, isActive);
}

void SymbolsManager::AffectAll(const std::vector<std::string>& symbols, bool isActive) {
  Switches switches;
  // Collected apart first, so a repeated name makes Add throw before any switch has changed.
  for (const std::string& symbol : symbols) switches.Add(symbol, isActive);
  AffectIndependentSymbols(switches);
}

bool SymbolsManager::ContainsIndependentSymbol(std::string_view symbol) const {
  const bool* isActive = _independentSymbols.Find(symbol);
  // Being listed is not enough, since a symbol that was switched off remains in the dictionary
  // with false.
  return isActive && *isActive;
}

std::string SymbolsManager::GetDependentSymbol(std::string_view key) const {
  const std::string* symbol = _dependentSymbols.Find(key);
  return symbol ? *symbol : std::string();
}

// The two sections are independent: one that is missing or of another kind leaves its dictionary
// alone, and one that fits replaces it entirely.
void SymbolsManager::Init(const JSONObject& json) {
  if (const JSONNode active = json["independentSymbols"]; active.IsArray()) {
    _independentSymbols.Clear();
    for (const JSONNode& symbol : active.AsArray()) AddIndependentSymbol(symbol.Value());
  }
  if (const JSONNode chosen = json["dependentSymbols"]; chosen.IsObject()) {
    _dependentSymbols.Clear();
    for (const auto& [key, symbol] : chosen.AsObject()) SetDependentSymbol(key, symbol.Value());
  }
}

JSONObject SymbolsManager::ToJSON() const {
  const auto objectOf = [](const auto& symbols) {
    JSONObject object;
    for (const auto& [key, value] : symbols) object.Set(key, value);
    return object;
  };
  return {{"independentSymbols", objectOf(_independentSymbols)}, {"dependentSymbols", objectOf(_dependentSymbols)}};
}

}  // namespace Tovrin
