#pragma once

#include <filesystem>
#include <string>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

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
  std::string m_strName = "Item_Materials.xml";
  std::filesystem::path contentDir;  // set in the scene: where the packaged files are

  // Parses one sheet text into the sheet of the run; false when the text does not parse or a
  // row ends the load early.
  bool Interpret(const std::string& _strSource);

 protected:
  void Start() override;

 private:
  Routine Load();
  bool InterpretInto(const std::string& source, ItemManager& sheet) const;
};

}  // namespace anvil
