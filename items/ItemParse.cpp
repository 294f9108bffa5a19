#include "items/ItemParse.h"

#include <spdlog/spdlog.h>
#include <pugixml.hpp>

#include "items/ItemInfo.h"
#include "items/ItemManager.h"
#include "platform/content/ContentReader.h"
#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

constexpr const char* kRootName = "Materials";

// Reads one row of the sheet; its problems stay in the reader.
ItemInfo ReadRow(ContentReader& reader, const pugi::xml_node& row) {
  ItemInfo info;
  info.SetID(reader.ReadIntAttribute(row, "id", 0));
  info.SetSORT(reader.ReadAttribute(row, "sort"));
  info.SetNAME(reader.ReadAttribute(row, "name"));
  info.SetEXPLANATION(reader.ReadAttribute(row, "explanation"));
  info.SetICON(reader.ReadAttribute(row, "icon"));
  info.SetBUY_COST_GOLD(reader.ReadIntAttribute(row, "buy_cost_gold", 0));
  info.SetBUY_COST_SILVER(reader.ReadIntAttribute(row, "buy_cost_silver", 0));
  info.SetBUY_COST_BRONZE(reader.ReadIntAttribute(row, "buy_cost_bronze", 0));
  info.SetSELL_COST_GOLD(reader.ReadIntAttribute(row, "sell_cost_gold", 0));
  info.SetSELL_COST_SILVER(reader.ReadIntAttribute(row, "sell_cost_silver", 0));
  info.SetSELL_COST_BRONZE(reader.ReadIntAttribute(row, "sell_cost_bronze", 0));
  return info;
}

void LogProblems(const ContentReader& reader) {
  for (const ContentProblem& problem : reader.problems()) {
    spdlog::error("the price sheet {}", problem.ToString());
  }
}

}  // namespace

void ItemParse::Start() { StartRoutine(Load()); }

Routine ItemParse::Load() {
  const std::filesystem::path path = contentDir / m_strName;
  const Result<std::string> text = AtomicFile::ReadText(path);
  if (!text) {
    spdlog::error("the price sheet {} cannot be read; no prices are loaded", path.string());
    co_return;
  }
  Interpret(*text);
}

bool ItemParse::Interpret(const std::string& _strSource) {
  return InterpretInto(_strSource, ItemManager::INSTANCE(engine()));
}

bool ItemParse::InterpretInto(const std::string& source, ItemManager& sheet) const {
  ContentReader reader = ContentReader::ParseXml(source, m_strName);
  if (!reader.opened()) {
    LogProblems(reader);
    return false;
  }
  bool found = false;
  for (const pugi::xml_node& root : reader.xml().children(kRootName)) {
    found = true;
    int position = 0;
    for (pugi::xml_node row = root.first_child(); row; row = row.next_sibling()) {
      if (row.type() != pugi::node_element) continue;
      ++position;
      const ItemInfo info = ReadRow(reader, row);
      if (!reader.ok()) {
        LogProblems(reader);
        spdlog::error("the price sheet {} stops at row {}; the rows after it are not loaded",
                      m_strName, position);
        return false;
      }
      sheet.AddItem(info);
    }
  }
  if (!found) {
    spdlog::error("the price sheet {} has no \"{}\" root element; no prices are loaded", m_strName,
                  kRootName);
  }
  return found;
}

}  // namespace anvil
