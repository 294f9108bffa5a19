/*
 * Turns the XML price sheet into ItemInfo rows. Two paths share ReadSheet: on start, Load reads
 * the file, and InterpretInto logs what was found and hands the rows to the ItemManager; Check and
 * CheckText run the same read but return the problems and touch no ItemManager. Problems gather in
 * the ContentReader, which ReadSheet asks after each row, so a read ends at the first row with a
 * problem and keeps the rows before it.
 */
#include "items/ItemParse.h"

#include <spdlog/spdlog.h>
#include <pugixml.hpp>

#include <map>

#include "items/ItemInfo.h"
#include "items/ItemManager.h"
#include "platform/content/ContentReader.h"
#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

constexpr const char* kRootName = "Materials";

// Reads one row of the sheet; its problems stay in the reader.
ItemInfo ReadRow(ContentReader& reader, const pugi::xml_node& row) {
  // No read is checked here, so after a problem the returned info may be only partly filled;
  // ReadSheet tests reader.ok() before it keeps the row.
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
  const Result<std::string> text = AtomicFile::ReadText(path, ContentReader::kMaxFileSize);
  if (!text) {
    spdlog::error("the price sheet {} cannot be read ({}); no prices are loaded", path.string(),
                  text.error());
    co_return;
  }
  Interpret(*text);
}

bool ItemParse::Interpret(const std::string& _strSource) {
  return InterpretInto(_strSource, ItemManager::INSTANCE(engine()));
}

ItemParse::SheetRead ItemParse::ReadSheet(ContentReader& reader) {
  SheetRead read;
  if (!reader.opened()) return read;
  // Declared outside the loop over root elements, so an id repeated under a second root is caught
  // too, although position starts again there.
  std::map<int, int> firstRowOfId;
  for (const pugi::xml_node& root : reader.xml().children(kRootName)) {
    read.rootFound = true;
    int position = 0;
    for (pugi::xml_node row = root.first_child(); row; row = row.next_sibling()) {
      // Comments and text between rows are not counted: with a comment between two rows, the
      // second is still row 2.
      if (row.type() != pugi::node_element) continue;
      ++position;
      const ItemInfo info = ReadRow(reader, row);
      // The failed row is not kept: under a single root, a problem in row 12 gives stoppedAtRow 12
      // and 11 rows.
      if (!reader.ok()) {
        read.stoppedAtRow = position;
        return read;
      }
      const auto [first, added] = firstRowOfId.try_emplace(info.ID(), position);
      // try_emplace leaves the first position in place, so with ids 5, 7, 5 the third row is
      // reported as repeating row 1. It still goes into rows, so all three are counted and handed
      // on.
      if (!added) {
        read.repeatedIds.push_back({reader.file(), ContentReader::ElementPath(row) + "@id",
                                    "repeats the id " + std::to_string(info.ID()) + " of row " +
                                        std::to_string(first->second) +
                                        "; only the first row of an id is used"});
      }
      read.rows.push_back(info);
    }
  }
  return read;
}

bool ItemParse::InterpretInto(const std::string& source, ItemManager& sheet) const {
  ContentReader reader = ContentReader::ParseXml(source, m_strName);
  const SheetRead read = ReadSheet(reader);
  LogProblems(reader);
  for (const ContentProblem& repeated : read.repeatedIds) {
    spdlog::warn("the price sheet {}", repeated.ToString());
  }
  // Comes before the failure checks, so the rows ahead of a bad one are loaded even when false is
  // returned.
  for (const ItemInfo& info : read.rows) sheet.AddItem(info);
  if (!reader.opened()) return false;
  if (read.stoppedAtRow > 0) {
    spdlog::error("the price sheet {} stops at row {}; the rows after it are not loaded", m_strName,
                  read.stoppedAtRow);
    return false;
  }
  if (!read.rootFound) {
    spdlog::error("the price sheet {} has no \"{}\" root element; no prices are loaded", m_strName,
                  kRootName);
  }
  return read.rootFound;
}

std::vector<ContentProblem> ItemParse::Check(const std::filesystem::path& contentDir,
                                             std::size_t& rows) {
  ContentReader reader = ContentReader::OpenXml(contentDir / kSheetName, kSheetName);
  return CheckRead(reader, rows);
}

std::vector<ContentProblem> ItemParse::CheckText(std::string_view text, std::size_t& rows) {
  ContentReader reader = ContentReader::ParseXml(text, kSheetName);
  return CheckRead(reader, rows);
}

std::vector<ContentProblem> ItemParse::CheckRead(ContentReader& reader, std::size_t& rows) {
  const SheetRead read = ReadSheet(reader);
  rows = read.rows.size();
  std::vector<ContentProblem> problems = reader.problems();
  // A document that did not open also leaves rootFound false; testing opened() keeps it from being
  // reported as a missing root.
  if (reader.opened() && !read.rootFound) {
    problems.push_back(
        {reader.file(), "", "has no \"" + std::string(kRootName) + "\" root element"});
  }
  problems.insert(problems.end(), read.repeatedIds.begin(), read.repeatedIds.end());
  return problems;
}

}  // namespace anvil
