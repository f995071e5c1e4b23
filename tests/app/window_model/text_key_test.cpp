/*
 * Checks the key that decides when two pieces of text can share a texture: it is built from the
 * text, rounded size and colour without alpha, and hashed for unordered containers.
 */
#include "app/window_model/text_key.h"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

namespace ck {
namespace {

TEST(TextKeyTest, AlphaDoesNotMakeANewTexture) {
  const Color opaque{0.2f, 0.4f, 0.6f, 1.0f};
  const Color faded{0.2f, 0.4f, 0.6f, 0.1f};
  EXPECT_EQ(TextKey::For("Play", 40.0f, opaque), TextKey::For("Play", 40.0f, faded));
  // Equal keys must hash alike, or a lookup could miss an existing entry.
  EXPECT_EQ(TextKeyHash{}(TextKey::For("Play", 40.0f, opaque)), TextKeyHash{}(TextKey::For("Play", 40.0f, faded)));
}

TEST(TextKeyTest, TextSizeAndColourEachMakeADistinctKey) {
  // The last colour differs by one step of 255 in blue.
  const std::unordered_set<TextKey, TextKeyHash> keys{
      TextKey::For("Play", 40.0f, Color::White()), TextKey::For("Play ", 40.0f, Color::White()),
      TextKey::For("Play", 41.0f, Color::White()), TextKey::For("Play", 40.0f, Color::Yellow()),
      TextKey::For("Play", 40.0f, Color{1.0f, 1.0f, 254.0f / 255.0f, 1.0f})};
  EXPECT_EQ(keys.size(), 5u);
}

TEST(TextKeyTest, SizesRoundToWholePixelsAndColoursStayInRange) {
  EXPECT_EQ(TextKey::For("a", 23.6f, Color::White()), TextKey::For("a", 24.4f, Color::White()));
  EXPECT_EQ(TextKey::For("a", std::numeric_limits<float>::quiet_NaN(), Color::White()).pixelSize, 0);
  // Channels are clamped, then rounded: 2 becomes FF, -1 becomes 00, and 0.5 * 255 = 127.5 becomes
  // 80.
  EXPECT_EQ(TextKey::PackRgb(Color{2.0f, -1.0f, 0.5f, 1.0f}), 0xFF0080u);
}

}  // namespace
}  // namespace ck
