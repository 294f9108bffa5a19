#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentProblem.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/storage/Status.h"

namespace anvil {

// Reads one content file of the game (the JSON of the scene values, the art and sound
// manifests, the catalogue lists and the language tables, or the XML of the price sheet) and
// collects every problem it meets instead of stopping at the first. Each read names its entry:
// a JSON pointer such as "/stations/3/art", or an element path such as
// "Materials/Material[12]@id". A read that finds nothing usable notes why (missing, wrong type,
// out of range) and gives back the caller's fallback, so a loader reads on and reports
// everything wrong at once; it asks for the problems at the end. Used by every content loader.
class ContentReader {
 public:
  // The largest content file read; a larger one is one problem of the file, and is not read.
  static constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;
  // The deepest nesting of arrays and objects a JSON content file may have; a deeper file is
  // one problem of the file, and is not parsed.
  static constexpr std::size_t kMaxDepth = 64;

  // Whether a value must be there; an optional value that is absent keeps its fallback quietly.
  enum class Presence { kRequired, kOptional };
  // Whether an object key written twice is a problem (JSON itself keeps only the last).
  enum class DuplicateKeys { kAllowed, kProblem };

  // Opening a file. Problems name it by `name`, or by its path when `name` is empty. A file
  // that cannot be read or does not parse is one problem of the whole file (with the line and
  // column where parsing stopped); every read on it then gives its fallback.
  static ContentReader OpenJson(const std::filesystem::path& path, std::string name = {},
                                DuplicateKeys duplicates = DuplicateKeys::kAllowed);
  static ContentReader ParseJson(std::string_view text, std::string name,
                                 DuplicateKeys duplicates = DuplicateKeys::kAllowed);
  static ContentReader OpenXml(const std::filesystem::path& path, std::string name = {});
  static ContentReader ParseXml(std::string_view text, std::string name);

  // The file as problems name it, and whether its document parsed.
  const std::string& file() const { return file_; }
  bool opened() const { return opened_; }

  // JSON pointers: the pointer of a member or of an element below `parent` ("" is the root).
  static std::string Child(std::string_view parent, std::string_view key);
  static std::string Child(std::string_view parent, std::size_t index);

  // JSON: what the document holds at a pointer, without noting anything.
  bool Has(std::string_view pointer) const;
  bool IsObject(std::string_view pointer) const;

  // JSON typed reads: the value at `pointer`, or `fallback` with the problem noted. Whole
  // numbers must fit 32 bits and numbers a float; a number with a fraction is no whole number.
  std::int32_t ReadInt(std::string_view pointer, std::int32_t fallback,
                       Presence presence = Presence::kRequired);
  std::int32_t ReadIntIn(std::string_view pointer, std::int32_t fallback, std::int32_t min,
                         std::int32_t max, Presence presence = Presence::kRequired);
  float ReadFloat(std::string_view pointer, float fallback,
                  Presence presence = Presence::kRequired);
  float ReadFloatIn(std::string_view pointer, float fallback, float min, float max,
                    Presence presence = Presence::kRequired);
  bool ReadBool(std::string_view pointer, bool fallback, Presence presence = Presence::kRequired);
  std::string ReadText(std::string_view pointer, std::string fallback = {},
                       Presence presence = Presence::kRequired);
  std::string ReadNonEmptyText(std::string_view pointer, std::string fallback = {});
  // Two numbers written as [x, y].
  Vector2 ReadPoint(std::string_view pointer, Vector2 fallback = {},
                    Presence presence = Presence::kRequired);
  // A colour written as [r, g, b, a], each from 0 to 1.
  Color ReadColor(std::string_view pointer, Color fallback = Color::White(),
                  Presence presence = Presence::kRequired);

  // Whether the last read gave its fallback for a problem (also one noted before, or a file
  // that did not open); an optional value that is absent is no problem.
  bool lastReadFailed() const { return lastReadFailed_; }

  // JSON containers: an array's length and an object's keys (in key order), 0 and none when the
  // value is absent or of another kind. A loader that forbids unknown fields names the ones it
  // knows; every other key of the object is a problem.
  std::size_t Count(std::string_view pointer, Presence presence = Presence::kRequired);
  std::vector<std::string> Members(std::string_view pointer,
                                   Presence presence = Presence::kRequired);
  void ForbidUnknownFields(std::string_view pointer, std::initializer_list<std::string_view> known);

  // XML: the document, an element's path, and reads of an element's attributes (noted under
  // the element path with "@attribute").
  const pugi::xml_document& xml() const { return *xml_; }
  static std::string ElementPath(const pugi::xml_node& element);
  std::string ReadAttribute(const pugi::xml_node& element, const char* attribute,
                            std::string fallback = {});
  std::int32_t ReadIntAttribute(const pugi::xml_node& element, const char* attribute,
                                std::int32_t fallback);

  // Problems a loader's own rules find: at an entry (a pointer, an element path, or empty for
  // the whole file), a required value that is absent, a field the loader does not know.
  void Note(std::string entry, std::string problem);
  void NoteMissing(std::string_view pointer);
  void NoteUnknownField(std::string_view pointer);

  // Gives the entry at `pointer` a name problems use instead, such as
  // `entry 3 (ID 104, "iron sword")`; a problem inside it then names its field
  // (`field "itemStats.damage" must be a whole number, not string`). It may be given after the
  // entry has been read, once the loader knows what to call it.
  void NameEntry(std::string pointer, std::string name);

  // The outcome: every problem in the order met, and the same as one status (the problems one
  // a line) for loaders that return a Result.
  bool ok() const { return notes_.empty(); }
  std::vector<ContentProblem> problems() const;
  Status status() const;

 private:
  enum class NoteKind { kProblem, kMissing, kUnknownField };
  struct NoteEntry {
    std::string entry;
    NoteKind kind;
    std::string text;
  };

  explicit ContentReader(std::string file);

  void ParseJsonText(std::string_view text, DuplicateKeys duplicates);
  void ParseXmlText(std::string_view text);
  const nlohmann::json* Find(std::string_view pointer) const;
  const nlohmann::json* Locate(std::string_view pointer, Presence presence);
  void NoteAbsent(std::string_view pointer);
  void Add(NoteEntry note);
  void Fail(std::string entry, std::string problem);
  std::int32_t IntFrom(const nlohmann::json& value, std::string_view pointer, std::int32_t fallback,
                       std::int32_t min, std::int32_t max);
  float FloatFrom(const nlohmann::json& value, std::string_view pointer, float fallback, float min,
                  float max);
  ContentProblem Resolve(const NoteEntry& note) const;

  std::string file_;
  bool opened_ = false;
  bool lastReadFailed_ = false;
  nlohmann::json json_;
  std::unique_ptr<pugi::xml_document> xml_;
  std::vector<NoteEntry> notes_;
  std::map<std::string, std::string, std::less<>> entryNames_;
  std::set<std::string> seen_;  // every note once, whichever read met it
};

}  // namespace anvil
