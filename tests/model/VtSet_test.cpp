/*
 * Tests TVtSet. IndexOf gives a member's rank in ascending order, or -1 for non-members and for
 * values outside 0 to 255. Repeated adds count once, and a set built from a TByteSet counts its
 * set bits.
 */
#include "model/VtSet.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

TEST(VtSetTest, IndexOfIsTheRankAmongMembers) {
  TVtSet set;
  for (int v : {9, 3, 7}) set.Add(v);
  EXPECT_EQ(set.IndexOf(3), 0);
  EXPECT_EQ(set.IndexOf(7), 1);
  EXPECT_EQ(set.IndexOf(9), 2);
  EXPECT_EQ(set.IndexOf(8), -1);
  EXPECT_EQ(set.IndexOf(256), -1);
  EXPECT_EQ(set.IndexOf(-1), -1);
}

TEST(VtSetTest, AddingAMemberAgainKeepsTheCount) {
  TVtSet set;
  for (int v : {3, 7, 9, 7}) set.Add(v);
  EXPECT_EQ(set.Count(), 3);
  set.Empty();
  EXPECT_EQ(set.Count(), 0);
  EXPECT_FALSE(set.Contains(7));
}

TEST(VtSetTest, ReplacingItemsRecounts) {
  TByteSet bits;
  bits.set(0);
  bits.set(255);
  const TVtSet set(bits);
  EXPECT_EQ(set.Count(), 2);
  EXPECT_EQ(set.IndexOf(255), 1);
}

}  // namespace
}  // namespace vantorel
