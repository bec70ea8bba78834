/*
 * Registers a small family of insect types and checks what the reflection helpers report about it:
 * which types match an interface, a base or a template, how names resolve, which members are
 * visible, and how boxed values keep their type. The family is built so that inheritance levels,
 * visibility and repeated template interfaces each show up in the results. Most checks compare a
 * listing turned into one string, so order and repetition count as much as content. The last test
 * covers an observable value on its own.
 */
#include <thread>

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "framework/module.h"
#include "framework/reflection/introspection_extensions.h"
#include "framework/reflection/types_getter.h"
#include "framework/scene/layer_attribute.h"
#include "framework/values/observable_property.h"
#include "support/test_run.h"

namespace Tovrin::Tools::Class {
namespace {

using namespace engine;
using namespace Extensions::IntrospectionExtensions;
using namespace TypesGetter;
using enum Extensions::BindingFlags;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum class Mood { Calm, Angry };
// Names stand in the order of the enumerators, so the value is the index: Angry is 1 and gives the
// text expected when the mood field is printed.
constexpr std::array<std::string_view, 2> EnumNames(Mood) { return {"Calm", "Angry"}; }

struct IWalker {
  virtual ~IWalker() = default;
  virtual int Legs() const = 0;
};
template <class Load>
struct ICarrier {};

// Stays abstract because Legs is not overridden here. Searches for implementers of IWalker
// therefore return Ant and Porter but neither this type nor Eater<int>.
struct Insect : Object, IWalker {
  static void Describe(TypeBuilder<Insect>& type) {
    type.Implements<IWalker>().Field("age", &Insect::age).Field("_scent", &Insect::scent);
    // Private() acts on the operation after it: Legs is found as public, Moult only with
    // NonPublic. The field _scent is listed as non-public without such a call.
    type.Operation("Legs", &Insect::Legs).Private().Operation("Moult", &Insect::Moult);
  }
  void Moult() { ++age; }

  int age = 3;
  std::string scent = "mint";
};

// Adds no members, only a level between Insect and Ant. Listings that repeat inherited members
// therefore show age three times for an Ant.
template <class Food>
struct Eater : Insect {};

struct Ant : Eater<int> {
  static void Describe(TypeBuilder<Ant>& type) {
    type.Field("mood", &Ant::mood).Field("trail", &Ant::trail).Field("home", &Ant::home).Field("shell", &Ant::shell);
    // The custom entry is not a field: the listings below return layer but never colony.
    type.Field("layer", &Ant::layer).With<Engine::LayerAttribute>().Custom("colony", [](Ant&, const Data&) {});
    type.Property("broken", &Ant::Broken, &Ant::SetLegs).Property("legs", &Ant::Legs, &Ant::SetLegs);
  }
  int Legs() const override { return 6; }
  // Throws so that listing the properties has to cope with a getter that fails.
  int Broken() const { throw std::runtime_error("snap"); }
  void SetLegs(int) {}

  Mood mood = Mood::Angry;
  std::vector<Vec2> trail{{1, 2}};
  Ref<Animator> home;
  std::shared_ptr<Material> shell;
  int layer = 0;
};

// Implements two instances of the same template, so a search by the open template returns it
// twice.
struct Porter : Ant, ICarrier<int>, ICarrier<float> {};

void RegisterInsects(TypeRegistry& types) {
  types.AddInterface<IWalker>("Zoo.IWalker");
  types.AddFamily<ICarrier>("Zoo.ICarrier");
  types.AddFamily<Eater>("Zoo.Eater");
  types.AddInterface<ICarrier<int>>("Zoo.ICarrier<int>");
  types.AddInterface<ICarrier<float>>("Zoo.ICarrier<float>");
  types.Add<Insect>("Zoo.Insect");
  types.Add<Eater<int>, Insect>("Zoo.Eater<int>");
  types.Add<Ant, Eater<int>>("Zoo.Ant");
  types.Add<Porter, Ant>("Zoo.Ant+Porter").Implements<ICarrier<int>>().Implements<ICarrier<float>>();
}

template <class T>
const TypeInfo& Of() {
  return Types().Of(typeid(T));
}

template <class List>
std::string Listed(const List& list) {
  std::string text;
  for (const auto& item : list) {
    if constexpr (requires { item.name; }) {
      text += item.name + " ";
    } else {
      text += item->name + " ";
    }
  }
  return text;
}

struct Reflection : testing::Test {
  TestRun run{{modules::Framework, {"zoo", RegisterInsects}}};
  Ant ant;
};

TEST_F(Reflection, FindsAndCreatesTypesByInterfaceBaseAndTemplate) {
  EXPECT_EQ(Listed(GetTypesThatImplementsInterface<IWalker>()), "Ant Porter ");
  EXPECT_EQ(Listed(GetTypesThatInheritFrom<Ant>()), "Ant Porter ");
  // Only a type whose direct base is an instance of the template counts here. Porter is one level
  // further down and is left out, while IsSubclassOfRawGeneric below climbs the whole chain and
  // accepts it.
  EXPECT_EQ(Listed(GetTypesThatImplementsGenericClass<Family<Eater>>()), "Ant ");
  EXPECT_EQ(Listed(GetAllTypesImplementingOpenGenericInterface(Of<Family<ICarrier>>())), "Porter Porter ");
  EXPECT_EQ(Listed(GetAllTypesImplementingOpenGenericInterface(Of<Family<Eater>>())), "Ant ");
  EXPECT_TRUE(IsSubclassOfRawGeneric(Of<Porter>(), Of<Family<Eater>>()));
  EXPECT_FALSE(IsSubclassOfRawGeneric(Of<Insect>(), Of<Eater<int>>()));
  EXPECT_THROW(IsSubclassOfRawGeneric(Of<Porter>(), Of<Insect>()), std::invalid_argument);

  const auto walkers = GetClassesThatImplementsInterface<IWalker>();
  ASSERT_EQ(walkers.size(), 2u);
  EXPECT_TRUE(dynamic_cast<Porter*>(walkers[1].get()));
  EXPECT_EQ((GetClassesThatImplementsGenericClass<Family<Eater>, IWalker>().at(0)->Legs()), 6);
  EXPECT_THROW(GetClassesThatInheritFrom<SceneObject>(), std::invalid_argument);

  std::vector<std::string> modules;
  for (const TypeInfo* type : GetAllTypes()) {
    // Only neighbouring repeats are collapsed, so the expectation of three names also proves that
    // the types of a module are listed together.
    if (modules.empty() || modules.back() != type->module) modules.push_back(type->module);
  }
  EXPECT_THAT(modules, ElementsAre("engine", "framework", "zoo"));
}

TEST_F(Reflection, LooksTypesUpByNameFromAnyThreadAndRemembersMisses) {
  const auto lookUp = [] {
    for (const TypeInfo* type : GetAllTypes()) EXPECT_EQ(GetTypeFromString(QualifiedName(*type)), type);
  };
  // Both threads resolve all the types at the same time. The join has to come before the registry
  // is changed further down.
  std::thread other(lookUp);
  lookUp();
  other.join();
  EXPECT_EQ(GetTypeFromString("Zoo.Ant"), &Of<Ant>());
  EXPECT_EQ(GetTypeFromString("Zoo.Ant, engine"), nullptr);
  EXPECT_EQ(GetTypeFromString("Zoo.Late"), nullptr);
  Types().AddInterface<ICarrier<char>>("Zoo.Late");
  // The earlier miss was remembered, so a type registered after a failed lookup of its name stays
  // unknown to that lookup.
  EXPECT_EQ(GetTypeFromString("Zoo.Late"), nullptr);

  EXPECT_EQ(GetSimpleName(Of<Porter>()), "Porter");
  EXPECT_EQ(GetSimpleName(Of<std::vector<Vec2>>()), "List<Vec2>");
  EXPECT_TRUE(IsList(&Of<std::vector<Vec2>>()));
  EXPECT_FALSE(IsList(&Of<Eater<int>>()) || IsList(nullptr));
}

TEST_F(Reflection, ListsMembersLevelByLevelAndByVisibility) {
  const Names others{"trail", "home", "shell", "layer"};
  // The walk goes Ant, Eater<int>, Insect. With DeclaredOnly each level gives just its own fields;
  // without it, each level repeats what it inherits, which yields "mood age" and then "age" twice
  // more.
  EXPECT_EQ(Listed(GetAllFields(&ant, Public | NonPublic | DeclaredOnly, others)), "mood age _scent ");
  EXPECT_EQ(Listed(GetAllFields(&ant, Public, others)), "mood age age age ");
  // The flags decide, not the method's name: NonPublic returns the non-public field alone.
  EXPECT_EQ(Listed(GetPublicFields(&ant, NonPublic)), "_scent ");
  EXPECT_EQ(Listed(GetAllMethods(&ant, Public | DeclaredOnly)), "Legs ");
  EXPECT_THAT(GetAllFields(nullptr, Public), IsEmpty());
  EXPECT_EQ(Listed(GetAllProperties(&ant, Public)), "legs ");
  // The failing getter costs only its own entry. The error names the property, and legs is still
  // listed.
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("Ant.broken: snap")));

  EXPECT_EQ(GetMethod(&ant, "Moult", Public), nullptr);
  // Invoking through the description changes the real object: age goes from 3 to 4, and the field
  // read next sees it.
  GetMethod(&ant, "Moult", NonPublic)->Invoke(ant, {});
  EXPECT_EQ(std::any_cast<int>(GetSpecificField(&ant, "age", Public)->Get(ant)), 4);
  EXPECT_EQ(GetSpecificProperty(&ant, "age", Public), nullptr);
  EXPECT_THAT(GetSpecificField(&ant, "layer", Public)->attributes,
              ElementsAre(std::type_index(typeid(Engine::LayerAttribute))));
}

TEST_F(Reflection, ListedValuesKeepTheirTypes) {
  ant.home = &SceneObject::Create("Nest").Add<Animator>();
  const Values fields = GetAllFields(&ant, Public | NonPublic | DeclaredOnly);
  std::vector<std::string> texts;
  for (const ClassFieldsData& field : fields) texts.push_back(field.ToString());
  ASSERT_THAT(texts, ElementsAre("Mood mood = Angry", HasSubstr("trail"), "Animator home = Nest",
                                 "Material shell = null", "int layer = 0", "int age = 3", "string _scent = mint"));
  EXPECT_EQ(ClassFieldsData("next", std::any(), Of<Porter>()).ToString(), "Ant+Porter next = null");
  EXPECT_EQ(fields[0].GetValue<Mood>(), Mood::Angry);
  EXPECT_EQ(fields[1].GetValue<std::vector<Vec2>>(), ant.trail);
  // A reference stored as Ref<Animator> can be read as a reference to its base and still points to
  // the same component.
  EXPECT_EQ(fields[2].GetValue<Ref<Component>>().Get(), ant.home.Get());
  EXPECT_EQ(fields[3].GetValue<std::shared_ptr<Asset>>(), nullptr);

  // Index 5 is age, an int. Asking for a string gives an empty one and reports an error instead of
  // throwing, unlike the asset case in the next test.
  EXPECT_EQ(fields[5].GetValue<std::string>(), "");
  EXPECT_THAT(run.TakeErrors(),
              ElementsAre(testing::EndsWith(
                  R"(Data is of type "int" and the requested type is "std.string"... returning default(int))")));
}

TEST_F(Reflection, AHolderRefusesAValueOfAnotherKindAndKeepsItsOwn) {
  // Each row holds a declared type, a value that fits and one that does not. Nothing is converted:
  // a 64-bit 1 is refused for int and a plain 0 for Mood. An empty value fits a string but not a
  // Vec2.
  const std::tuple<const TypeInfo&, std::any, std::any> cases[] = {{Of<int>(), 1, std::int64_t{1}},
                                                                   {Of<Vec2>(), Vec2(1), std::any()},
                                                                   {Of<std::string>(), std::any(), 1},
                                                                   {Of<Mood>(), Mood::Calm, 0},
                                                                   {Of<Animator>(), Ref<Entity>(), 1}};
  for (const auto& [type, fitting, unfitting] : cases) {
    ClassFieldsData holder("value", fitting, type);
    EXPECT_THROW(holder.SetValue(unfitting), std::bad_any_cast) << type.name;
    // The refused value must not have replaced the earlier one, so the type is compared after the
    // throw.
    EXPECT_EQ(holder.GetValue().type(), fitting.type()) << type.name;
  }
  const ClassFieldsData asset("asset", std::make_shared<Shader>(), Of<Asset>());
  // The actual object decides: a Shader held as an Asset can be read as a Shader, but not as a
  // Material.
  EXPECT_TRUE(asset.GetValue<std::shared_ptr<Shader>>());
  EXPECT_THROW(asset.GetValue<std::shared_ptr<Material>>(), std::bad_any_cast);
}

TEST(ObservableProperty, TellsOfEveryAssignmentBeforeItIsStored) {
  ObservableProperty<int> lives(3);
  std::vector<int> seen;
  // The third number is the stored value at the time of the call. Going from 3 to 2 records 3, 2,
  // 3, so handlers run before the store; assigning 3 again still records 3, 3, 3.
  lives.OnValueChanged.Add([&](int previous, int current) { seen.insert(seen.end(), {previous, current, lives}); });
  lives.SetValue(3);
  lives.SetValue(2);
  EXPECT_THAT(seen, ElementsAre(3, 3, 3, 3, 2, 3));
  EXPECT_EQ(lives.Value(), 2);
}

}  // namespace
}  // namespace Tovrin::Tools::Class
