#pragma once

#include <string>
#include <string_view>

namespace anvil {

// Opens pages in the player's own web browser (through SDL, which starts the desktop's opener
// as a program of its own, never through a shell). The consent screen's privacy page, a file
// that ships with the game, is opened with it; LocalPlatform hands it to the dialogs service.
class WebBrowser {
 public:
  // Opens an http, https or file address, or the path of an existing file on this computer.
  // False when the address is of another kind, the file is missing or no opener would start.
  static bool Open(std::string_view address);

  // The file address of an absolute path, every byte outside the unreserved set and '/'
  // percent-encoded ("/a b" gives "file:///a%20b"); empty for a relative path.
  static std::string FileAddress(std::string_view path);
};

}  // namespace anvil
