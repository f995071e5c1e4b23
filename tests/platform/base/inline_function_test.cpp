#include "platform/base/inline_function.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace ck {
namespace {

// One callable kept in place and one too large for it, each copied, moved and called;
// the copies keep their own state, as std::function's do.
TEST(InlineFunctionTest, CopiesAndMovesCallablesInPlaceAndOnTheHeap) {
  auto counter = std::make_shared<int>(0);
  std::array<char, 200> large{};
  large[0] = 'x';
  const InlineFunction<int(int)> small = [counter](int add) { return *counter += add; };
  const InlineFunction<int(int)> heap = [counter, large](int add) { return *counter += add + (large[0] == 'x'); };
  for (const InlineFunction<int(int)>* function : {&small, &heap}) {
    InlineFunction<int(int)> copy = *function;
    InlineFunction<int(int)> moved = std::move(copy);
    EXPECT_FALSE(copy);  // NOLINT(bugprone-use-after-move): a moved-from one is empty
    InlineFunction<int(int)> assigned;
    assigned = moved;
    const int before = *counter;
    EXPECT_EQ(assigned(1) + moved(1), 2 * before + 3 * (function == &heap ? 2 : 1));
  }
  EXPECT_EQ(counter.use_count(), 3);  // the two originals and this one: no copy leaked

  int calls = 0;
  InlineFunction<void()> mutating = [calls]() mutable { ++calls; };
  mutating();
  InlineFunction<std::string()> empty;
  EXPECT_EQ(empty(), "");
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace ck
