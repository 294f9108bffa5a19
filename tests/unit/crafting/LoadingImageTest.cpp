/*
 * Checks that a count names an achievement only when it is exactly a milestone: 50 gives a title,
 * while 49 and 51 give an empty text.
 */
#include "crafting/LoadingImage.h"

#include <gtest/gtest.h>

namespace anvil {
namespace {

TEST(LoadingImageTest, OnlyTheMilestoneCountsNameAnAchievement) {
  struct Case {
    int count;
    std::string_view achievement;
  };
  for (const Case& c :
       {Case{0, ""}, Case{49, ""}, Case{50, "초보자 대장장이"}, Case{51, ""},
        Case{150, "숙련된 대장장이"}, Case{300, "장인 대장장이"},
        Case{500, "그랜드마스터 대장장이"}, Case{777, "대장장이의 신"}, Case{778, ""}}) {
    EXPECT_EQ(LoadingImage::AchievementAt(c.count), c.achievement) << c.count;
  }
}

}  // namespace
}  // namespace anvil
