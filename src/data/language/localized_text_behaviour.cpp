/*
 * Puts a translated text into the Text or TextMesh of the same object. OnStart finds that
 * component and sets the default value, which already draws the text once through UpdateText; each
 * later SetEndedValue draws it again.
 */
#include "data/language/localized_text_behaviour.h"

#include <locale>

#include "data/language/localized_translate.h"
#include "engine/assets/type_builder.h"
#include "engine/core/replace_all.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/text_mesh.h"

using namespace engine;

namespace Tovrin::Services::DevTools::Language {
namespace {

/// By Unicode's rules, since a translation has more letters than A to Z.
std::string InCase(std::string_view text, TEXTCASE_TYPE type) {
  if (type == TEXTCASE_TYPE::ORIGINAL_CASE) return std::string(text);
  const std::locale unicode("C.UTF-8");
  std::string changed;
  // Steps by whole UTF-8 characters, since a letter such as "é" takes two bytes and has no case
  // byte by byte. One letter gives one letter, so "ß" cannot grow into "SS".
  for (size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
    const auto letter = static_cast<wchar_t>(CharacterAt(text, at));
    changed +=
        Utf8Of(type == TEXTCASE_TYPE::UPPER_CASE ? std::toupper(letter, unicode) : std::tolower(letter, unicode));
  }
  return changed;
}

}  // namespace

void LocalizedTextBehaviour::Describe(TypeBuilder<LocalizedTextBehaviour>& type) {
  // The header's SetValue is a template and has no single address to bind, so that name leads to
  // SetEndedValue here.
  type.Field("LocalizedKey", &LocalizedTextBehaviour::LocalizedKey)
      .Field("CaseType", &LocalizedTextBehaviour::CaseType)
      .Field("UsesEndedValue", &LocalizedTextBehaviour::UsesEndedValue)
      .Field("DefaultValue", &LocalizedTextBehaviour::DefaultValue)
      .Field("TextMeshSortingLayer", &LocalizedTextBehaviour::TextMeshSortingLayer)
      .Operation("UpdateText", &LocalizedTextBehaviour::UpdateText)
      .Operation("SetValue", &LocalizedTextBehaviour::SetEndedValue);
}

void LocalizedTextBehaviour::OnStart() {
  _text = Get<Text>();
  if (!_text) _textMesh = Get<TextMesh>();
  if (!_text && !_textMesh) throw std::runtime_error("LocalizedText need a Text or TextMesh component !");
  if (_textMesh && !TextMeshSortingLayer.empty()) _textMesh->SetSortingLayer(TextMeshSortingLayer);
  // Comes last because it calls UpdateText, which writes to the component found above.
  SetEndedValue(DefaultValue);
}

void LocalizedTextBehaviour::UpdateText() {
  // GetLocalized would throw here without a table. SetEndedValue has stored its value by then, so
  // a later UpdateText still shows it.
  if (!LocalizedTranslate::IsInitialized()) return;
  std::string shown = LocalizedTranslate::GetLocalized(LocalizedKey);
  if (UsesEndedValue) shown = ReplaceAll(std::move(shown), "{0}", _endedValue);
  // After the replacement, so the inserted value changes case too: "Hello {0}" with "Bob" gives
  // "HELLO BOB" in UPPER_CASE.
  shown = InCase(shown, CaseType);
  if (_text) _text->SetText(shown);
  if (_textMesh) _textMesh->SetText(shown);
}

void LocalizedTextBehaviour::SetEndedValue(std::string value) {
  _endedValue = std::move(value);
  UpdateText();
}

}  // namespace Tovrin::Services::DevTools::Language
