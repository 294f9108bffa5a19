#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "items/ItemInfo.h"
#include "platform/content/ContentProblem.h"

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class ContentReader;
class ItemManager;

// Reads the material price sheet shipped with the game ("Item_Materials.xml" in the content
// folder) into the ItemManager when it is created. The sheet's root element is "Materials";
// each child element is one row with the eleven attributes of an ItemInfo. A row with a missing
// attribute or a number that does not read ends the load there (the rows before it stay), and
// a sheet that cannot be read or parsed loads nothing; every problem is logged naming the file,
// the entry (such as Materials/Material[12]@buy_cost_bronze) and what is wrong, and where the
// load stopped. Lives in the persistent scene next to the sheet.
class ItemParse : public Component {
 public:
  static constexpr const char* kSheetName = "Item_Materials.xml";
  std::string m_strName = kSheetName;
  std::filesystem::path contentDir;  // set in the scene: where the packaged files are

  // Parses one sheet text into the sheet of the run; false when the text does not parse or a
  // row ends the load early.
  bool Interpret(const std::string& _strSource);

  // Checks the sheet in `contentDir` by the rules the game reads it with, and also names every
  // row that repeats an earlier row's id (the game keeps the first). `rows` is how many rows
  // read. Used by the content check.
  static std::vector<ContentProblem> Check(const std::filesystem::path& contentDir,
                                           std::size_t& rows);
  static std::vector<ContentProblem> CheckText(std::string_view text, std::size_t& rows);

 protected:
  void Start() override;

 private:
  // What one read of a sheet found: its rows in order, the row a problem stopped the read at
  // (0 when none did), whether the root element was there, and the rows that repeat an id.
  struct SheetRead {
    std::vector<ItemInfo> rows;
    int stoppedAtRow = 0;
    bool rootFound = false;
    std::vector<ContentProblem> repeatedIds;
  };
  static SheetRead ReadSheet(ContentReader& reader);
  static std::vector<ContentProblem> CheckRead(ContentReader& reader, std::size_t& rows);

  Routine Load();
  bool InterpretInto(const std::string& source, ItemManager& sheet) const;
};

}  // namespace anvil
