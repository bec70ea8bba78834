#pragma once

#include <limits>

namespace Tovrin::Services::ExternalServices::Analytics {

/// The next value of a stored counter. A damaged save can hold any number, so it stops at the largest.
constexpr int OneMore(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

}  // namespace Tovrin::Services::ExternalServices::Analytics
