/*
 * Turns the device's language name into a two-letter code through one of two tables kept in the
 * engine's state. The first lookup fills both tables, and a name that the chosen one lacks falls
 * back to its "English" entry. On a German device the local table therefore gives "de" and the
 * other one "en".
 */
#include "data/language/language_converter.h"

#include "engine/core/state.h"
#include "engine/platform/host.h"

namespace Tovrin::Services::DevTools::Language {
namespace {

struct Tables {
  LanguageConverter::Table supportedLanguageByBack;
  LanguageConverter::Table supportedLanguageLocal;
};

}  // namespace

std::string LanguageConverter::GetFromDictionnary(bool local) {
  if (!GetDictionary(local)) Initialize();
  // Initialize fills both tables, so this second call cannot give null.
  const Table& table = *GetDictionary(local);
  const auto known = table.find(SystemLanguage());
  // `at` throws std::out_of_range without its key, so both tables must keep an "English" entry.
  return std::string(known != table.end() ? known->second : table.at("English"));
}

const std::string& LanguageConverter::SystemLanguage() { return engine::Platform().installation.systemLanguage; }

const LanguageConverter::Table* LanguageConverter::GetDictionary(bool local) {
  const Tables& tables = engine::State<Tables>();
  const Table& table = local ? tables.supportedLanguageLocal : tables.supportedLanguageByBack;
  // Empty means not filled yet; the null makes GetFromDictionnary call Initialize.
  return table.empty() ? nullptr : &table;
}

void LanguageConverter::Initialize() {
  Tables& tables = engine::State<Tables>();
  // The tables hold views, not strings. Literals last as long as the program; text built at run
  // time would leave them dangling.
  tables.supportedLanguageByBack = {{"French", "fr"}, {"English", "en"}};
  tables.supportedLanguageLocal = {
      {"Afrikaans", "af"},  {"Arabic", "ar"},         {"Basque", "eu"},   {"Belarusian", "by"}, {"Bulgarian", "bg"},
      {"Catalan", "ca"},    {"Chinese", "zh"},        {"Czech", "cs"},    {"Danish", "da"},     {"Dutch", "nl"},
      {"English", "en"},    {"Estonian", "et"},       {"Faroese", "fo"},  {"Finnish", "fi"},    {"French", "fr"},
      {"German", "de"},     {"Greek", "el"},          {"Hebrew", "iw"},   {"Hungarian", "hu"},  {"Icelandic", "is"},
      {"Indonesian", "in"}, {"Italian", "it"},        {"Japanese", "ja"}, {"Korean", "ko"},     {"Latvian", "lv"},
      {"Lithuanian", "lt"}, {"Norwegian", "no"},      {"Polish", "pl"},   {"Portuguese", "pt"}, {"Romanian", "ro"},
      {"Russian", "ru"},    {"Serbo-Croatian", "sh"}, {"Slovak", "sk"},   {"Slovenian", "sl"},  {"Spanish", "es"},
      {"Swedish", "sv"},    {"Thai", "th"},           {"Turkish", "tr"},  {"Ukrainian", "uk"},  {"Vietnamese", "vi"},
      {"Unknown", "en"},
  };
}

}  // namespace Tovrin::Services::DevTools::Language
