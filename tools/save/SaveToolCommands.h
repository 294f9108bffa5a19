#pragma once

#include <iosfwd>
#include <string>

namespace anvil {

// The three commands of anvilheart-save, apart from command-line parsing so they can be
// called with any streams. Each returns the process exit code: 0 on success, 1 when an input
// is missing, unreadable or no valid record, or an output cannot be written. Messages go to
// `err`; an output file is either written whole or not touched.
class SaveToolCommands {
 public:
  // Prints the record in FILE (either stored form) as one JSON object.
  static int Dump(const std::string& file, std::ostream& out, std::ostream& err);

  // Writes the record described by the JSON in jsonFile to outFile, as MS-NRBF bytes or, with
  // base64, as the Base64 text of the local form.
  static int Build(const std::string& jsonFile, const std::string& outFile, bool base64,
                   std::ostream& err);

  // Says whether FILE holds a valid record in either stored form.
  static int Check(const std::string& file, std::ostream& out, std::ostream& err);
};

}  // namespace anvil
