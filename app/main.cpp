// anvilheart: reads the command line and starts the run it asks for.
#include <iostream>
#include <variant>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/GameLauncher.h"

// Parsing ends in either an exit or options. An exit with code 0 prints to standard output, any
// other to standard error. A content check returns its own code and the game is not launched.
int main(int argc, char** argv) {
  const anvil::CommandLine::Outcome outcome = anvil::CommandLine::Parse(argc, argv);
  if (const auto* exit = std::get_if<anvil::CommandLine::Exit>(&outcome)) {
    (exit->code == 0 ? std::cout : std::cerr) << exit->text << '\n';
    return exit->code;
  }
  const auto& options = std::get<anvil::LaunchOptions>(outcome);
  if (options.checkContent)
    return anvil::ContentCheck::Run(*options.checkContent, std::cout, std::cerr);
  return anvil::GameLauncher::Launch(options);
}
