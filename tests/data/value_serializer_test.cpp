/*
 * Fixes the text form in which values are saved, as data written earlier must stay readable.
 * Values are written and read back, then texts of another form are read, which either convert
 * without losing the value or throw UnreadableValueException.
 */
#include "data/save/value_serializer.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tovrin::ValueSerializer {
namespace {

using namespace std::chrono_literals;

template <class T>
void ExpectStoredAs(const T& value, std::string_view text) {
  EXPECT_EQ(Serialize(value), text);
  EXPECT_EQ(Deserialize<T>(text), value) << text;
}

TEST(ValueSerializer, WritesEachTypeInItsStoredFormAndReadsItBack) {
  ExpectStoredAs(true, "true");
  ExpectStoredAs(-3, "-3");
  ExpectStoredAs(2.0f, "2.0");
  ExpectStoredAs(0.1f, "0.1");
  ExpectStoredAs(0.1 + 0.2, "0.30000000000000004");
  // Whole floating-point numbers keep their ".0".
  ExpectStoredAs(1608249600000.0, "1608249600000.0");
  ExpectStoredAs(1e-5, "1E-05");
  ExpectStoredAs(std::numeric_limits<float>::max(), "3.4028235E+38");
  // JSON has no number for infinity, so it is stored as a string.
  ExpectStoredAs(-std::numeric_limits<double>::infinity(), R"("-Infinity")");
  ExpectStoredAs(TimeSpan(90s), R"("00:01:30")");
  // 49 hours are 2 days and 1 hour; the fraction has seven digits.
  ExpectStoredAs(TimeSpan(-(49h + 5ms)), R"("-2.01:00:00.0050000")");
  ExpectStoredAs(std::string("a\"\n\x01é"), R"("a\"\n\u0001é")");
  // INT64_MAX would lose digits if read through a double.
  ExpectStoredAs(std::vector<int64_t>{-1, INT64_MAX}, "[-1,9223372036854775807]");
}

TEST(ValueSerializer, ConvertsWhereTheValueSurvives) {
  EXPECT_TRUE(Deserialize<bool>("1"));
  EXPECT_EQ(Deserialize<int>("2.0"), 2);
  EXPECT_EQ(Deserialize<int>(R"("12")"), 12);
  // The nearest float counts as surviving.
  EXPECT_EQ(Deserialize<float>("1608249600750.0"), 1608249600750.0f);
  EXPECT_EQ(Deserialize<std::string>("123456789012345678901234567890"), "123456789012345678901234567890");
}

TEST(ValueSerializer, RefusesTheRest) {
  // 2.5 would lose its fraction, and 3000000000 exceeds an int's 2147483647.
  for (const char* text : {"", "abc", "2.5", "3000000000", "1e30", "[1]", "null", R"("x")"}) {
    EXPECT_THROW(Deserialize<int>(text), UnreadableValueException) << text;
  }
  for (const char* text : {"90", R"("")", R"("01:30")", R"("00:61:00")", R"("99999999.00:00:00")", R"("0:0:0.x")"}) {
    EXPECT_THROW(Deserialize<TimeSpan>(text), UnreadableValueException) << text;
  }
  EXPECT_THROW(Deserialize<float>("1e300"), UnreadableValueException);
  EXPECT_THROW(Deserialize<std::vector<int64_t>>("[1,{}]"), UnreadableValueException);
}

}  // namespace
}  // namespace Tovrin::ValueSerializer
