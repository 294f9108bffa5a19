#pragma once

#include <string>
#include <variant>

#include "app/LaunchOptions.h"

namespace anvil {

// Reads `anvilheart`'s command line with CLI11 and checks every value: a language outside the
// seven, a frame count below 1, a screenshot that is not a .png, a script that cannot be read,
// a window size that is not WxH within limits, a seed that is not a whole number — each is a
// clear message and exit code 2. `--help` prints the options, the keys and the play-script
// language; `--version` the version.
// Used by main only.
class CommandLine {
 public:
  // Either the options to run with, or an exit: its code and the text to print (on standard
  // output for --help, on standard error for mistakes).
  struct Exit {
    int code = 0;
    std::string text;
  };
  using Outcome = std::variant<LaunchOptions, Exit>;

  static Outcome Parse(int argc, const char* const* argv);

  static constexpr int kUsageError = 2;
  // The keys of the game, as --help lists them.
  static constexpr const char* kKeysHelp =
      "Keys:\n"
      "  mouse            click and drag, as on a touch screen\n"
      "  Left / Right     move to the next station\n"
      "  Home             back to the counters\n"
      "  Escape           close the topmost window or question; ask to quit when none is open\n"
      "  F11, Alt+Enter   fullscreen and back\n";
  static constexpr int kMinWindowSide = 160;
  static constexpr int kMaxWindowSide = 8192;

  // "1280x720" to a size, or an error text.
  static std::variant<std::pair<int, int>, std::string> ParseWindowSize(const std::string& text);
};

}  // namespace anvil
