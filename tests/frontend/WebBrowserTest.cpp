/*
 * Checks how a path on disk becomes a file address, and that opening refuses a missing page, a
 * script address and an empty string.
 */
#include <gtest/gtest.h>

#include "app/WebBrowser.h"

namespace anvil {
namespace {

TEST(WebBrowserTest, AFileAddressEncodesEverythingButTheUnreservedAndSlashes) {
  struct Case {
    const char* path;
    const char* address;
  };
  // Escaping goes byte by byte, so ä, two bytes in UTF-8, becomes %C3%A4. A relative or empty path
  // gives an empty address.
  for (const Case& c :
       {Case{"/usr/share/anvilheart/intro/privacy.html",
             "file:///usr/share/anvilheart/intro/privacy.html"},
        Case{"/home/a b/x#y?z", "file:///home/a%20b/x%23y%3Fz"},
        Case{"/tmp/ä", "file:///tmp/%C3%A4"}, Case{"/x;$(rm)", "file:///x%3B%24%28rm%29"},
        Case{"relative/page.html", ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WebBrowser::FileAddress(c.path), c.address);
  }
}

TEST(WebBrowserTest, NothingOpensForAMissingFileOrAnUnknownKindOfAddress) {
  EXPECT_FALSE(WebBrowser::Open("/no/such/page.html"));
  EXPECT_FALSE(WebBrowser::Open("javascript:alert(1)"));
  EXPECT_FALSE(WebBrowser::Open(""));
}

}  // namespace
}  // namespace anvil
