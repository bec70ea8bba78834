/*
 * Keeps one table of translations, from a key to its texts by language code, in an optional that
 * lives in the engine's state. Init creates it and loads the static data, while LoadBack swaps in
 * the entries of a web reply; both rely on FillDictionary to flatten nested groups into single
 * keys. GetLocalized finds the word by its key and leaves the choice of language to
 * TryGetTranslation.
 */
#include "data/language/localized_translate.h"

#include <fmt/core.h>

#include "data/api/api_response.h"
#include "data/language/language_converter.h"
#include "data/web/web_request.h"
#include "framework/log/velto_log.h"
#include "framework/singletons/velto_static_data.h"

using namespace engine;

namespace Tovrin::Services::DevTools::Language {
namespace {

std::optional<LocalizedTranslate>& Instance() { return State<std::optional<LocalizedTranslate>>(); }

}  // namespace

void WordTranslation::Init(const JSONObject& json) {
  translations.Clear();
  for (const auto& [code, text] : json) translations.Set(code, text.Value());
}

JSONObject WordTranslation::ToJSON() const { throw std::logic_error("The method or operation is not implemented."); }

std::string WordTranslation::ToString() const {
  std::string all;
  // Doubled braces print one, so "en" with "Quit" gives "{en, Quit} ", trailing space included.
  for (const auto& [code, text] : translations) all += fmt::format("{{{}, {}}} ", code, text);
  return all;
}

const std::string& WordTranslation::TryGetTranslation(std::string_view code) const {
  for (const std::string_view tried : {code, std::string_view("en")}) {
    if (const std::string* text = translations.Find(tried)) return *text;
  }
  throw std::out_of_range("No translation was found for \"" + std::string(code) + "\" or \"en\".");
}

LocalizedTranslate* LocalizedTranslate::Init(std::string route, std::string_view path) {
  // The arguments of a repeated call are ignored, the route included.
  if (IsInitialized()) return &*Instance();
  if (route.empty() && path.empty()) return nullptr;

  // Made before loading, so IsInitialized is true even when the file fails; a lookup then gives
  // back the key itself.
  LocalizedTranslate& table = Instance().emplace();
  table._routeToBack = std::move(route);
  try {
    table.LoadLocalFile(path);
  } catch (const std::exception& error) {
    VeltoLog::LogError(error);
  }
  return &table;
}

bool LocalizedTranslate::IsInitialized() { return Instance().has_value(); }

std::string LocalizedTranslate::GetLocalized(std::string_view key, std::string_view language) {
  if (!IsInitialized()) throw std::logic_error("LocalizedTranslate not initialized.");
  const WordTranslation* word = Instance()->_translates.Find(key);
  if (!word) return std::string(key);
  return word->TryGetTranslation(language.empty() ? LanguageConverter::GetFromDictionnary(true)
                                                  : std::string(language));
}

Promise<bool> LocalizedTranslate::LoadBack(const std::string& route) {
  if (route.empty()) return Promise<bool>::Resolved(false);
  // The callback uses `this`, so the table has to outlive the request.
  return WebRequest::PostRequest(route, nullptr).Then([this](const JSONNode& answer) {
    const APIResponse reply(answer.AsObject());
    if (!reply.IsSuccess()) throw reply.FirstError();
    // Only after the reply has proved successful, and before filling, because FillDictionary
    // throws at a key that is already there.
    _translates.Clear();
    FillDictionary(reply.Data);
    return true;
  });
}

void LocalizedTranslate::LoadLocalFile(std::string_view path) {
  const JSONObject json = VeltoStaticData::Instance().GetJSON(path).AsObject();
  if (json.IsNullLike()) throw std::runtime_error("Invalid Content.");
  FillDictionary(json);
}

// The recursion hands down the group's own key, not the joined path: "c" in "b" in "a" becomes
// "b_c". Two groups of the same name at different places therefore must not share a member's key.
void LocalizedTranslate::FillDictionary(const JSONObject& js, const std::string& upperKey) {
  for (const auto& [key, value] : js) {
    const JSONObject members = value.AsObject();
    if (members.Count() == 0) throw std::invalid_argument("The entry \"" + key + "\" has no translation.");
    // The first member decides for the whole entry: an object makes it a group, anything else a
    // word. The count check above ensures that there is a first member.
    if (members[0].IsObject()) {
      FillDictionary(members, key);
    } else {
      _translates.Add(upperKey.empty() ? key : fmt::format("{}_{}", upperKey, key), WordTranslation(members));
    }
  }
}

}  // namespace Tovrin::Services::DevTools::Language
