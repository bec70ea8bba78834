/*
 * Pins down the list, random, enumeration and parsing helpers, mostly by what they do at their
 * limits. Some helpers throw on empty or out-of-range input while others return a default, and the
 * tests fix which does which. Random results are checked by counting many draws against the
 * expected share, with room for chance.
 */
#include <array>

#include "framework/collections/array_extension.h"
#include "framework/collections/enum_utils.h"
#include "framework/random/shuffler.h"
#include "framework/random/weighted_randomizer.h"
#include "framework/text/string_extensions.h"
#include "support/test_run.h"

namespace Tovrin::Tools::Extensions {
namespace {

using Class::Shuffler;
using Class::WeightedRandomizer;
using engine::RandomGenerator;
using testing::ElementsAre;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

enum class Caste { Worker, Soldier, Queen };
// A name belongs to the value at its position, so Queen, which is 2, must come third. The
// parameter only selects the overload by type.
constexpr std::array<std::string_view, 3> EnumNames(Caste) { return {"Worker", "Soldier", "Queen"}; }

// The values are listed out of order on purpose: Smell is 4 and comes before Touch, which is 1, so
// only sorting gives the expected result.
enum class Sense { Smell = 4, Touch = 1 };
constexpr std::array<Sense, 2> EnumValues(Sense) { return {Sense::Smell, Sense::Touch}; }

const std::vector<char> Letters{'a', 'b', 'c'};
const std::vector<char> Nothing;

TEST(Lists, IndicesAreClampedLoopedOrReflectedAndNeverLeaveTheList) {
  using namespace ListExtension;
  using Pick = char (*)(const std::vector<char>&, int);
  // The letter at position i is what index i must give. For index 3, clamping stays at c, looping
  // starts again at a, and reflecting gives c once more, since both ends are repeated.
  const std::pair<Pick, std::string> cases[] = {
      {ClampElement, "abcccccc"}, {LoopElement, "abcabcab"}, {PingPongElement, "abccbaab"}};
  for (const auto& [pick, expected] : cases) {
    for (int index = 0; index < 8; ++index) EXPECT_EQ(pick(Letters, index), expected[index]) << expected;
    EXPECT_THROW(pick(Nothing, 1), std::out_of_range);
  }
  EXPECT_EQ(ClampElement(Letters, -4), 'a');
  EXPECT_THROW(PingPongElement(Letters, -3), std::out_of_range);
  EXPECT_EQ(GetFirstXItem(Letters, -1), Nothing);
  EXPECT_THAT(GetFirstXItem(Letters, 2), ElementsAre('a', 'b'));
  EXPECT_EQ(GetFirstXItem(Letters, 9), Letters);
  // The zero is a default char: First doesn't throw on an empty list, unlike the pickers above.
  EXPECT_EQ(ArrayExtension::First(Nothing), 0);
  EXPECT_EQ(ArrayExtension::Last(Letters), 'c');
  EXPECT_EQ(ArrayExtension::IndexOf(Letters, 'b'), 1);
  EXPECT_EQ(ArrayExtension::IndexOf(Letters, 'z'), -1);
}

TEST(Lists, AreWrittenOutAndFiltered) {
  EXPECT_EQ(ListExtension::GetString(Letters), "[3]:\n\ta,\n\tb,\n\tc");
  EXPECT_EQ(ListExtension::GetString(Nothing), "[0]:\n");
  EXPECT_EQ(ArrayExtension::Stringified(std::array<std::optional<int>, 3>{1, {}, 3}, true), "[3]: 1, , 3");
  EXPECT_EQ(ArrayExtension::Stringified(Letters, false), "[3]: \n[\na,\n\tb,\n\tc\n]");

  std::vector numbers = IEnumerableExtensions::Add(std::array{1, 2}, 3);
  // The 2 matches and is taken out, and the 9 goes to the end. It doesn't take the place of the 2,
  // which would give 1, 9, 3.
  EXPECT_THAT(IEnumerableExtensions::ReplaceFilter(numbers, 9, [](int n) { return n % 2 == 0; }), ElementsAre(1, 3, 9));
}

TEST(Randomness, AShuffleReachesEveryOrderAndLeavesTheRunsSourceAlone) {
  TestRun run;
  // This is a copy of the run's generator. If shuffling or picking drew from the original, the two
  // would no longer give the same bits at the end.
  RandomGenerator untouched = engine::Random();
  std::map<std::vector<char>, int> orders;
  for (int round = 0; round < 600; ++round) ++orders[ArrayExtension::Shuffled(Letters)];
  EXPECT_EQ(orders.size(), 6u);
  // Three letters have 3! = 6 orders, so 600 rounds give about 100 of each. One standard deviation
  // is about 9, which makes 35 a wide margin.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 100, 35);
  EXPECT_THROW(ListExtension::RandomElement(Nothing), std::out_of_range);
  EXPECT_EQ(ArrayExtension::Random(Nothing), 0);
  EXPECT_EQ(engine::Random().NextBits(), untouched.NextBits());
}

TEST(Randomness, ABagDrawsEachItemOnceAndLeavesOutTheOneThatEndedTheCycle) {
  TestRun run;
  Shuffler<int> bag(std::vector{0, 1, 2});
  const auto cycle = [&bag] {
    std::vector<int> drawn;
    for (const int item : bag) drawn.push_back(item);
    return drawn;
  };
  const std::vector<int> first = cycle();
  ASSERT_THAT(first, UnorderedElementsAre(0, 1, 2));
  // AddRange feeds the cycle that comes next, and only that one: 7 isn't seen again. Add reaches
  // the bag that later cycles are filled from, so 3 first turns up in the third cycle.
  bag.AddRange({7});
  bag.Add(3);
  EXPECT_THAT(cycle(), ElementsAre(7));
  const std::vector<int> third = cycle();
  ASSERT_THAT(third, UnorderedElementsAre(0, 1, 2, 3));
  // The item that ended the third cycle sits this one out, so no item comes twice in a row across
  // the border.
  EXPECT_THAT(cycle(), UnorderedElementsAre(third[0], third[1], third[2]));

  // With two items, each refill leaves out the last one drawn and holds just the other, so the
  // draws must alternate strictly.
  Shuffler<int> pair(std::vector{0, 1});
  const int opening = pair.GetNext();
  for (int draw = 1; draw < 8; ++draw) EXPECT_EQ(pair.GetNext(), (opening + draw) % 2) << draw;

  // Leaving out the last item would empty a bag of one, so here it has to be repeated.
  Shuffler<int> single(std::vector{5});
  EXPECT_EQ(single.GetNext() + single.GetNext(), 10);
  EXPECT_THAT([] { Shuffler<int>().GetNext(); }, ThrowsMessage<std::invalid_argument>("List of elements is empty !"));
}

TEST(Randomness, WeightsDecideThePick) {
  WeightedRandomizer<char> picker;
  EXPECT_THAT([&] { picker.RandomElement(); }, ThrowsMessage<std::logic_error>("Cannot call next on a empty pool !"));
  picker.AddRange({{1, 'a'}, {0, 'b'}, {3, 'c'}, {0, 'd'}});
  picker.Normalize();
  // The weights add up to 4, so a owns the dice below 1/4 and c the rest. A dice of exactly 0.25
  // already belongs to c, and 1.0 must not slip on to d, whose weight is 0.
  for (const auto& [dice, item] : {std::pair{0.0, 'a'}, {0.24, 'a'}, {0.25, 'c'}, {1.0, 'c'}}) {
    EXPECT_EQ(picker.ElementAt(dice), item) << dice;
  }
  RandomGenerator generator(1);
  std::map<char, int> picks;
  for (int round = 0; round < 1000; ++round) ++picks[picker.RandomElement(&generator)];
  // A share of 1/4 makes 250 of 1000 picks, and the fixed seed keeps the count the same in each
  // run. That a and c add up to 1000 shows that items without weight are never picked.
  EXPECT_NEAR(picks['a'], 250, 45);
  EXPECT_EQ(picks['a'] + picks['c'], 1000);
  EXPECT_THROW(WeightedRandomizer<char>(0, 'a').RandomElement(&generator), std::logic_error);
}

TEST(Enumerations, ListTheirValuesInAscendingOrder) {
  EXPECT_THAT(EnumUtils::GetEnumValues(Sense{}), ElementsAre(Sense::Touch, Sense::Smell));
  // 5 wraps round three values to 5 % 3 = 2, the Queen, but a negative index is refused and not
  // wrapped.
  EXPECT_EQ(EnumUtils::LoopElement<Caste>(5), Caste::Queen);
  EXPECT_THROW(EnumUtils::LoopElement<Caste>(-1), std::out_of_range);
  EXPECT_TRUE(EnumUtils::HasFlag(6, 2));
  // 3 needs bits 1 and 2, and 6 has only the second of them: a flag counts only when all its bits
  // are set.
  EXPECT_FALSE(EnumUtils::HasFlag(6, 3));
}

template <class T>
std::optional<T> Tried(std::string_view text) {
  // This stays without a value for plain numbers and is read only after TryParse has reported
  // success.
  T value;
  return StringExtensions::TryParse(text, value) ? std::optional(value) : std::nullopt;
}

TEST(Parsing, ReadsValuesAndSaturatesWhenOnlyTried) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {{" +42 ", 42},
                                                                   {"0x1F", 31},
                                                                   {"12345678901", INT_MAX},
                                                                   {"-12345678901", INT_MIN},
                                                                   {" -12345678901", INT_MIN},
                                                                   {"99999999999999999999999", INT_MAX},
                                                                   {"ant", {}},
                                                                   {"", {}},
                                                                   {"1.5", {}},
                                                                   {"--1", {}}};
  for (const auto& [text, value] : cases) EXPECT_EQ(Tried<int>(text), value) << text;
  EXPECT_EQ(Tried<std::int64_t>("-9223372036854775807"), -INT64_MAX);
  // Saturation works downwards too: the nearest unsigned value to -1 is 0.
  EXPECT_EQ(Tried<unsigned>("-1"), 0u);
  EXPECT_EQ(Tried<float>("-1e60"), std::numeric_limits<float>::lowest());
  // This text rounds to the largest float, so it must not be taken for an overflow.
  EXPECT_EQ(StringExtensions::Parse<float>("3.4028235e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(Tried<double>("1e-999"), 0.0);
  EXPECT_EQ(Tried<double>("-2.5"), -2.5);
  EXPECT_EQ(Tried<bool>("True"), true);
  EXPECT_EQ(Tried<Caste>("queen"), Caste::Queen);
  EXPECT_EQ(Tried<std::vector<int>>("1"), std::nullopt);
  // TryParse turns the same text into INT_MAX, while Parse throws.
  EXPECT_THROW(StringExtensions::Parse<int>("12345678901"), std::overflow_error);
}

}  // namespace
}  // namespace Tovrin::Tools::Extensions
