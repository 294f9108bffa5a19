// anvilheart-save: prints stored player records as JSON, builds records from JSON and
// checks record files, for players who want to look inside their save and for tests.

// GCC 12 reports a null dereference inside the command-line library's inlined string code at
// -O2 (a false alarm); it is silenced for the library's headers only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include <iostream>
#include <string>

#include "tools/save/SaveToolCommands.h"

int main(int argc, char** argv) {
  CLI::App app{
      "Inspect, build and check stored Anvilheart player records. Every command reads "
      "both stored forms: MS-NRBF bytes and the Base64 text of the local form."};
  app.require_subcommand(1);

  std::string dumpFile;
  CLI::App* dump = app.add_subcommand("dump", "Print the record in FILE as one JSON object");
  dump->add_option("FILE", dumpFile, "A record file")->required();

  std::string jsonFile;
  std::string outFile;
  bool base64 = false;
  CLI::App* build =
      app.add_subcommand("build", "Write the record described by JSON_FILE to OUT_FILE");
  build->add_option("JSON_FILE", jsonFile, "JSON as dump prints it")->required();
  build->add_option("OUT_FILE", outFile, "The record file to write")->required();
  build->add_flag("--base64", base64, "Write the Base64 local form instead of MS-NRBF bytes");

  std::string checkFile;
  CLI::App* check = app.add_subcommand("check", "Exit 0 if FILE holds a valid record, else 1");
  check->add_option("FILE", checkFile, "A record file")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& problem) {
    // Help asked for exits 0; every usage error exits 1, as every other failure does.
    return app.exit(problem) == 0 ? 0 : 1;
  }

  if (dump->parsed()) {
    return anvil::SaveToolCommands::Dump(dumpFile, std::cout, std::cerr);
  }
  if (build->parsed()) {
    return anvil::SaveToolCommands::Build(jsonFile, outFile, base64, std::cerr);
  }
  return anvil::SaveToolCommands::Check(checkFile, std::cout, std::cerr);
}
