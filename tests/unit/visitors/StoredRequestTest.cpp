/*
 * Writes the keys of a request into an in-memory store, reads them back and checks the defaults
 * and the complaint about a request that cannot be served. Store fills only the count and the
 * first entry, and Problem reads the store anew on each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/catalogue/MA_Item.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "visitors/StoredRequest.h"

namespace anvil {
namespace {

// A request read back from the preference store, and what makes one impossible to serve:
// the deal then takes nothing, whatever the store holds.
class StoredRequestTest : public ::testing::Test {
 protected:
  void Store(int count, int id, int amount) {
    preferences.SetInt("RequestItem_Amount", count);
    preferences.SetInt("RequestItem_1_ID", id);
    preferences.SetInt("RequestItem_1_Amount", amount);
  }
  // The lookup knows only item 165 and gives null for the rest, which is how an unknown item is
  // simulated.
  std::optional<std::string> Problem() const {
    return StoredRequest::Read(preferences).Problem([this](int id) -> const MA_Item* {
      return id == bow.ID ? &bow : nullptr;
    });
  }

  MemoryPreferenceStore preferences;
  MA_Item bow = [] {
    MA_Item item;
    item.ID = 165;
    return item;
  }();
};

TEST_F(StoredRequestTest, AmountsDefaultToOnePieceAndIdentifiersToNone) {
  preferences.SetInt("RequestItem_Amount", 2);
  const StoredRequest read = StoredRequest::Read(preferences);
  EXPECT_EQ(read.count, 2);
  EXPECT_EQ(read.ids, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(read.amounts, (std::array<int, 3>{1, 1, 1}));
}

TEST_F(StoredRequestTest, NamesWhatCannotBeServed) {
  struct Case {
    int count;
    int id;
    int amount;
    const char* named;  // empty: the request can be served
  };
  // The rows sit on the limits: amounts of 999 pass and 1000 fail, and counts of 0 and 4 fall
  // outside the three entries.
  const Case cases[] = {
      {1, 165, 5, ""},
      {1, 165, 999, ""},
      {1, 4242, 5, "RequestItem_1_ID names item 4242"},
      {0, 165, 5, "RequestItem_Amount is 0"},
      {4, 165, 5, "RequestItem_Amount is 4"},
      {1, 165, 0, "RequestItem_1_Amount is 0"},
      {1, 165, -3, "RequestItem_1_Amount is -3"},
      {1, 165, 1000, "RequestItem_1_Amount is 1000"},
      {2, 165, 5, "RequestItem_2_ID names item 0"},  // a second entry never stored
  };
  // Store overwrites the same three keys, so no row inherits values from the one before.
  for (const Case& c : cases) {
    Store(c.count, c.id, c.amount);
    const std::optional<std::string> problem = Problem();
    if (std::string(c.named).empty()) {
      EXPECT_FALSE(problem) << *problem;
    } else {
      ASSERT_TRUE(problem) << c.named;
      EXPECT_NE(problem->find(c.named), std::string::npos) << *problem;
    }
  }
}

}  // namespace
}  // namespace anvil
