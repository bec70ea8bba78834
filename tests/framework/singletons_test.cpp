/*
 * Checks how the framework's singletons come into being, how long they last and what happens once
 * they are gone. The fixture's TestRun stands for one run of the application: it registers the two
 * component types below, and restarting it drops instances, so a test can tell what is sought
 * again from what is remembered. Objects destroyed in a test are gone after the next step. The
 * last test reads a scene text into the dictionaries of a scene singleton.
 */
#include "engine/assets/type_registry.h"
#include "framework/collections/serializable_events.h"
#include "framework/module.h"
#include "framework/singletons/scene_singleton.h"
#include "framework/singletons/service_singleton.h"
#include "framework/singletons/singleton.h"
#include "framework/singletons/velto_static_data.h"
#include "support/test_run.h"

namespace Tovrin {
namespace {

using namespace engine;
using namespace Velto::Tools::SerializableDictionary;
using testing::ElementsAre;
using testing::HasSubstr;

// A scene component whose fields are filled from scene text under the keys given in Describe.
struct Queen : SceneSingleton<Queen> {
  static void Describe(TypeBuilder<Queen>& type) {
    type.Field("colors", &Queen::colors).Field("modules", &Queen::modules).Field("onNames", &Queen::onNames);
  }

  SceneObjectColorDictionary colors;
  StringJSONDictionary modules;
  Velto::Tools::Extensions::ListStringEvent onNames;
};

struct Courier : ServiceSingleton<Courier> {};

class Counter : public Singleton<Counter> {
public:
  int count = 0;

private:
  // The constructor is private, so the base must be a friend to make the one instance.
  friend Singleton;
  Counter() = default;
};

class SingletonsTest : public testing::Test {
protected:
  void WriteStaticData(const std::string& path, const std::string& from) {
    // The text goes into the JSON as it stands, so it must hold no quotes or backslashes.
    run.WriteAsset(path + ".json", R"({"type": "VeltoStaticData", "data": {"from": ")" + from + R"("}})");
  }

  static void Register(TypeRegistry& types) {
    types.Add<Queen>("Queen");
    types.Add<Courier>("Courier");
  }

  TestRun run{{modules::Framework, {"test", Register}}};
};

TEST_F(SingletonsTest, APlainSingletonLastsForOneRun) {
  ++Counter::Instance().count;
  EXPECT_EQ(Counter::Instance().count, 1);
  run.Restart();
  EXPECT_EQ(Counter::Instance().count, 0);
}

TEST_F(SingletonsTest, AnAssetIsSoughtAtTheRootThenAmongTheLoadedThenInItsFolder) {
  // With no asset written yet, an instance still exists and answers with the fallback.
  EXPECT_EQ(VeltoStaticData::Instance().Get("from", "nowhere"), "nowhere");
  WriteStaticData("VeltoData/VeltoStaticData", "folder");
  WriteStaticData("other", "loaded");
  // The instance made above would keep its empty data, so a new run is needed to seek the asset
  // again. The one in "other" is not loaded yet, so the folder wins.
  run.Restart();
  EXPECT_EQ(VeltoStaticData::Instance().Get("from"), "folder");

  // In the first pass "other" is loaded and comes before the folder. That pass ends by writing the
  // asset at the root, which in the second pass comes before the loaded one.
  for (const char* expected : {"loaded", "root"}) {
    run.Restart();
    Resources::Require<VeltoStaticData>("other");
    EXPECT_EQ(VeltoStaticData::Instance().Get("from"), expected);
    WriteStaticData("VeltoStaticData", "root");
  }
}

TEST_F(SingletonsTest, StaticDataHoldsTextsAndJSON) {
  VeltoStaticData& data = VeltoStaticData::Instance();
  data.Set("", "ignored");
  data.Set("list", "[1]");
  // Setting a text does not parse it, so the surplus bracket shows up when GetJSON reads it.
  data.Set("broken", "[1]]");
  EXPECT_FALSE(data.hasKey(""));
  EXPECT_EQ(VeltoStaticData::Instance().GetJSON("list").Count(), 1);
  EXPECT_THROW(data.GetJSON("broken"), Libs::JSON::JSONParseError);
  data.Remove("list");
  EXPECT_EQ(data.GetJSON("list", JSONObject()).ToString(), "{}");
}

TEST_F(SingletonsTest, ASceneSingletonIsMadeOnceAndNeverAfterItsEnd) {
  Queen* queen = Queen::Instance();
  EXPECT_EQ(Queen::Instance(), queen);
  EXPECT_TRUE(run.Object("~Tovrin.Queen").IsKeptOnSceneLoad());
  EXPECT_THAT(run.TakeInfos(), ElementsAre("[SceneSingleton] An instance of Tovrin.Queen is needed in the scene, so "
                                           "'~Tovrin.Queen' was created with KeepOnSceneLoad."));
  // After the quit a call gives null and a warning instead of making a new object during shutdown.
  run.Runtime().Quit();
  EXPECT_EQ(Queen::Instance(), nullptr);
  EXPECT_THAT(run.TakeWarnings(), ElementsAre(HasSubstr("'Tovrin.Queen' already destroyed on application quit")));
}

TEST_F(SingletonsTest, OfTwoInTheSceneTheFirstIsUsed) {
  run.LoadScene(R"([{"name": "A", "components": {"Queen": {}}}, {"name": "B", "components": {"Queen": {}}}])");
  EXPECT_EQ(Queen::Instance()->Owner().Name(), "A");
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("never be more than 1 singleton")));

  // The first instance is gone after the step, so the next call seeks again, finds B and marks it
  // as kept, as it would a first one.
  run.Object("A").Destroy();
  run.Step();
  EXPECT_EQ(Queen::Instance()->Owner().Name(), "B");
  EXPECT_TRUE(run.Object("B").IsKeptOnSceneLoad());
}

TEST_F(SingletonsTest, AServiceMovesIntoTheObjectOfItsNameAndDoesNotComeBack) {
  // The object exists before the first call, so the service is added to it and no second object is
  // made.
  SceneObject& home = SceneObject::Create("Courier");
  EXPECT_EQ(&Courier::Instance()->Owner(), &home);
  home.Destroy();
  run.Step();
  EXPECT_EQ(Courier::Instance(), nullptr);
}

TEST_F(SingletonsTest, DictionariesAreReadFromContent) {
  // Colors are a list of pairs, because their keys are scene objects: the path "." leads to the
  // object that holds the component. Modules are a plain JSON object.
  run.LoadScene(R"([{"name": "A", "components": {"Queen": {
      "colors": [[".", "#ff0000"]], "modules": {"z": {"on": true, "list": [1, "a"]}, "a": {}}}}}])");
  Queen& queen = *Queen::Instance();
  EXPECT_EQ(queen.colors[&queen.Owner()], (Color{1, 0, 0, 1}));
  // Keys keep the order of the text, so "z" stays before "a".
  EXPECT_THAT(queen.modules.Keys(), ElementsAre("z", "a"));
  EXPECT_EQ(queen.modules["z"].ToString(), R"({"on":true,"list":[1,"a"]})");
}

}  // namespace
}  // namespace Tovrin
