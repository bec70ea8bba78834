/*
 * Checks the path from the device's language, through the table of translations, to the text a
 * component shows. Tests choose a language by restarting with new settings, fill the table from
 * static data or from the server, then look up keys directly or through LocalizedTextBehaviour.
 * The table is shared by the lookups and the components, so it has to be loaded before either can
 * give a translation.
 */
#include "data/back_office.h"
#include "data/language/language_converter.h"
#include "data/language/localized_text_behaviour.h"
#include "data/language/localized_translate.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "framework/singletons/velto_static_data.h"

namespace Tovrin::Services::DevTools::Language {
namespace {

class Localisation : public BackOffice {
protected:
  // The language comes from the settings file, so changing it takes a restart.
  void Speak(const std::string& language) { RestartWith(R"({"device": {"language": ")" + language + R"("}})"); }
  // Places the JSON in static data under "words" and has Init build the table from there.
  static LocalizedTranslate& Load(const std::string& json) {
    VeltoStaticData::Instance().Set("words", json);
    return *LocalizedTranslate::Init({}, "words");
  }
};

TEST_F(Localisation, GivesTheDevicesCodeForTextsAndForTheBackOffice) {
  // The two codes can differ: Hebrew is "iw" for texts but "en" for the back office.
  // ChineseSimplified gives "en" for both.
  for (const auto& [language, codes] :
       Fields{{"French", "fr fr"}, {"Hebrew", "iw en"}, {"ChineseSimplified", "en en"}}) {
    Speak(language);
    EXPECT_EQ(
        LanguageConverter::GetSystemLanguageFormated() + " " + LanguageConverter::GetSystemLanguageFormatedForBack(),
        codes);
  }
}

TEST_F(Localisation, FlattensGroupsAndFallsBackToEnglishAndThenTheKey) {
  // Without a source there is no table, and a lookup then throws.
  EXPECT_EQ(LocalizedTranslate::Init(), nullptr);
  EXPECT_THROW(LocalizedTranslate::GetLocalized("quit"), std::logic_error);
  // The outermost group is dropped and inner names are joined, so a, menu, play becomes
  // "menu_play". Reading stops at the empty "broken" entry, so "late" is not in the table and its
  // key is returned.
  Load(R"({"a": {"menu": {"play": {"en": "Play", "fr": "Jouer"}}}, "quit": {"en": "Quit"}, "only": {"de": "Nur"},
           "broken": {}, "late": {"en": "Late"}})");
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("broken")));
  for (const auto& [key, text] : Fields{{"menu_play", "Jouer"}, {"quit", "Quit"}, {"late", "late"}}) {
    EXPECT_EQ(LocalizedTranslate::GetLocalized(key, "fr"), text);
  }
  // The key is known but has neither French nor English, so there is nothing to fall back on.
  EXPECT_THROW(LocalizedTranslate::GetLocalized("only", "fr"), std::out_of_range);
}

TEST_F(Localisation, OnlyASuccessfulReplyReplacesTheTable) {
  LocalizedTranslate& table = Load(R"({"quit": {"en": "Quit"}})");
  server.On("/refused", Failure(500));
  server.On("/words", Success(R"({"go": {"en": "Go"}})"));
  EXPECT_EQ(AwaitError(run, table.LoadBack(server.Address("/refused"))), "refused");
  EXPECT_EQ(LocalizedTranslate::GetLocalized("quit"), "Quit");
  EXPECT_TRUE(Await(run, table.LoadBack(server.Address("/words"))));
  // The reply replaces the table as a whole: "go" is translated, while "quit" is now unknown and
  // comes back as its key.
  EXPECT_EQ(LocalizedTranslate::GetLocalized("go") + LocalizedTranslate::GetLocalized("quit"), "Goquit");
}

TEST_F(Localisation, AComponentShowsItsKeyWithItsValueAndCase) {
  Speak("French");
  run.LoadScene(R"([
      {"name": "Label", "components": {"RectTransform": {}, "Text": {"text": "as it was"},
       "LocalizedTextBehaviour": {"LocalizedKey": "level", "UsesEndedValue": true, "DefaultValue": "1", "CaseType": "UPPER_CASE"}}},
      {"name": "Nothing", "components": {"LocalizedTextBehaviour": {}}}])");
  run.Step();
  // One error comes from the object without a text component. The label keeps its own text because
  // no table is loaded yet.
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("LocalizedText need a Text or TextMesh component !")));
  const auto& label = run.Object("Label").Require<engine::Text>();
  EXPECT_EQ(label.GetText(), "as it was");

  Load(R"({"level": {"en": "Level {0}", "fr": "Étape {0} réussie 蚁"}})");
  // SetValue puts 5 in place of the default "1". Upper case has to handle accented letters and
  // leave the Chinese character alone.
  run.Object("Label").Require<LocalizedTextBehaviour>().SetValue(5);
  EXPECT_EQ(label.GetText(), "ÉTAPE 5 RÉUSSIE 蚁");

  // UsesEndedValue is not set here, so {0} stays in the text. The table is already loaded, so the
  // sign is translated without a call to SetValue.
  run.LoadScene(R"([{"name": "Sign", "components": {"TextMesh": {},
      "LocalizedTextBehaviour": {"LocalizedKey": "level", "CaseType": "LOWER_CASE", "TextMeshSortingLayer": "Top"}}}])");
  run.Step();
  const auto& sign = run.Object("Sign").Require<engine::TextMesh>();
  EXPECT_EQ(sign.GetText() + " on " + sign.SortingLayer(), "étape {0} réussie 蚁 on Top");
}

}  // namespace
}  // namespace Tovrin::Services::DevTools::Language
