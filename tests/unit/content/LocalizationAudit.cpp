/*
 * Reads language tables, catalogue files and C++ sources straight from disk and reduces them to
 * the maps and sets the language tests compare. The JSON loaders append problems to an error list
 * and go on, so one bad file does not hide the next. Files are visited in sorted order and entries
 * are added with emplace, so the first file to name a key is the one remembered. Source keys come
 * from a cursor that steps over comments and literals and stops at call names. Two text helpers
 * pick out placeholders and decode UTF-8.
 */
#include "unit/content/LocalizationAudit.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace anvil {

namespace fs = std::filesystem;

namespace {

// An empty file and one that cannot be opened both give an empty string, so callers need ok to
// tell them apart. It is set by the opening alone. Binary mode keeps the bytes as they are on
// disk.
std::string ReadWholeFile(const fs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::vector<fs::path> FilesWithExtension(const fs::path& dir,
                                         const std::set<std::string>& extensions, bool recursive) {
  std::vector<fs::path> files;
  std::error_code ec;
  // A missing folder gives an empty list instead of an exception; callers that care report the
  // empty list themselves.
  if (!fs::is_directory(dir, ec)) return files;
  auto consider = [&](const fs::directory_entry& entry) {
    if (entry.is_regular_file() && extensions.count(entry.path().extension().string()) > 0) {
      files.push_back(entry.path());
    }
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(dir)) consider(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(dir)) consider(entry);
  }
  // Directory iteration has no fixed order. Sorting makes error messages and the choice of the
  // first file for a key the same on each machine.
  std::sort(files.begin(), files.end());
  return files;
}

// Reads one table file into table; a key already taken by an earlier file of
// the same language is an error naming both files.
void MergeTableFile(const fs::path& file, TextTable& table, std::map<std::string, fs::path>& origin,
                    std::vector<std::string>& errors) {
  bool readable = false;
  const std::string bytes = ReadWholeFile(file, readable);
  if (!readable) {
    errors.push_back(file.string() + ": cannot be read");
    return;
  }
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(bytes);
  } catch (const nlohmann::json::parse_error& e) {
    errors.push_back(file.string() + ": not valid JSON: " + e.what());
    return;
  }
  if (!document.is_object()) {
    errors.push_back(file.string() + ": must be an object of key -> text");
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (!value.is_string()) {
      // The key is not entered in origin here, so a later file may still supply it without being
      // called a duplicate.
      errors.push_back(file.string() + ": value of \"" + key + "\" is not a string");
      continue;
    }
    // emplace leaves an existing entry alone, so on a clash where points to the earlier file and
    // the table keeps that file's text.
    const auto [where, inserted] = origin.emplace(key, file);
    if (!inserted) {
      errors.push_back(file.string() + ": key \"" + key + "\" is also in " +
                       where->second.string());
      continue;
    }
    table.emplace(key, value.get<std::string>());
  }
}

// Walks arrays and objects to any depth, so the layout of a catalogue file does not matter. Plain
// values end the recursion.
void CollectNamedStrings(const nlohmann::json& node, const std::string& file, KeyOrigins& keys,
                         std::vector<std::string>& errors) {
  if (node.is_array()) {
    for (const auto& child : node) CollectNamedStrings(child, file, keys, errors);
    return;
  }
  if (!node.is_object()) return;
  for (const auto& [name, value] : node.items()) {
    if (name == "itemName" || name == "explanation") {
      if (!value.is_string()) {
        // This covers null as well. An empty string, in contrast, is passed over without an error,
        // since it names no text to look up.
        errors.push_back(file + ": \"" + name + "\" is not a string");
      } else if (!value.get<std::string>().empty()) {
        keys.emplace(value.get<std::string>(), file);
      }
      continue;
    }
    CollectNamedStrings(value, file, keys, errors);
  }
}

// A name that is not a string is skipped silently here; CollectNamedStrings is the one that
// reports it.
void CollectMercenaryNames(const nlohmann::json& node, std::set<std::string>& names) {
  if (node.is_array()) {
    for (const auto& child : node) CollectMercenaryNames(child, names);
    return;
  }
  if (!node.is_object()) return;
  const auto sort = node.find("sort");
  const auto name = node.find("itemName");
  // The checks against end must come before the dereferences. Comparing a sort that is not a
  // string with the literal is simply false.
  if (sort != node.end() && *sort == "Mercenary" && name != node.end() && name->is_string()) {
    names.insert(name->get<std::string>());
  }
  // Goes on into the fields even after a match, so entries nested inside a mercenary are found
  // too.
  for (const auto& [field, value] : node.items()) CollectMercenaryNames(value, names);
}

// Plain ASCII ranges do not depend on the locale, and bytes of UTF-8 text, which may be negative
// as char, just fail the test.
bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A cursor over source text that knows how to step past comments and literals.
class SourceCursor {
 public:
  // Only a view is kept, so the source text must outlive the cursor.
  explicit SourceCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  std::size_t Position() const { return pos_; }
  void MoveTo(std::size_t pos) { pos_ = pos; }

  // Steps past one comment or literal starting here; false when none starts here.
  bool SkipCommentOrLiteral() {
    // Must not be called at the end of the text, because the quote checks below read the current
    // character directly.
    if (StartsWith("//")) {
      const auto end = text_.find('\n', pos_);
      pos_ = end == std::string_view::npos ? text_.size() : end;
      return true;
    }
    if (StartsWith("/*")) {
      // The search starts behind the opening mark, so its star cannot also count as part of the
      // closing one. An unclosed comment runs to the end of the text.
      const auto end = text_.find("*/", pos_ + 2);
      pos_ = end == std::string_view::npos ? text_.size() : end + 2;
      return true;
    }
    // Has to come before the quote check. Otherwise the R would be passed as an ordinary letter
    // and the literal would seem to end at the first quote inside it. An R that ends a longer name
    // does not count.
    if (StartsWith("R\"") && (pos_ == 0 || !IsIdentifierChar(text_[pos_ - 1]))) {
      SkipRawString();
      return true;
    }
    // 1'000'000: a digit separator, not a character literal.
    const bool digitSeparator = text_[pos_] == '\'' && pos_ > 0 && IsHexDigit(text_[pos_ - 1]) &&
                                pos_ + 1 < text_.size() && IsHexDigit(text_[pos_ + 1]);
    if (!digitSeparator && (text_[pos_] == '"' || text_[pos_] == '\'')) {
      // Only the movement matters here: the text is dropped, and an unclosed literal still counts
      // as skipped.
      std::string ignored;
      ReadQuoted(ignored);
      return true;
    }
    return false;
  }

  void SkipSpaces() {
    while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
                        text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  bool Consume(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  // Reads a quoted literal starting here (the opening quote included),
  // resolving the simple escapes a key could contain.
  bool ReadQuoted(std::string& out) {
    // The closing quote must equal the opening one, so this serves both string and character
    // literals. Text is appended to out, which is not cleared first.
    const char quote = text_[pos_++];
    while (!AtEnd()) {
      const char c = text_[pos_++];
      if (c == quote) return true;
      // An ordinary literal cannot span lines, so a stray quote stops swallowing code at the
      // line's end.
      if (c == '\n') return false;
      if (c == '\\' && !AtEnd()) {
        const char escaped = text_[pos_++];
        // Newline and tab escapes become their characters, and any other escaped character stands
        // for itself. An escaped quote is therefore added to the text and does not end it.
        out += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        continue;
      }
      out += c;
    }
    return false;
  }

  // substr throws when pos_ is past the end, so pos_ may reach text_.size() but never exceed it.
  // At exactly the end the view is empty and no call name matches.
  bool StartsWith(std::string_view prefix) const {
    return text_.substr(pos_, prefix.size()) == prefix;
  }

  // At the start a space stands in, so a name there counts as the beginning of a word.
  char Previous() const { return pos_ == 0 ? ' ' : text_[pos_ - 1]; }

 private:
  void SkipRawString() {
    const auto open = text_.find('(', pos_ + 2);
    if (open == std::string_view::npos) {
      pos_ = text_.size();
      return;
    }
    // The delimiter lies between the quote and the bracket. For a literal opening with R"x( it is
    // x, and the literal ends at )x" however many quotes come earlier.
    const std::string closing = ")" + std::string(text_.substr(pos_ + 2, open - pos_ - 2)) + "\"";
    const auto end = text_.find(closing, open);
    pos_ = end == std::string_view::npos ? text_.size() : end + closing.size();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// At a call name: reads `("KEY")` after it; true with the key when it is there.
bool ReadLiteralArgument(SourceCursor& cursor, std::string& key) {
  // On failure the cursor may stand anywhere within the argument and key may hold part of a text,
  // so the caller must reset the one and ignore the other.
  cursor.SkipSpaces();
  if (!cursor.Consume('(')) return false;
  cursor.SkipSpaces();
  if (!cursor.StartsWith("\"")) return false;
  if (!cursor.ReadQuoted(key)) return false;
  cursor.SkipSpaces();
  // Requiring the bracket right after the literal turns away keys joined from pieces and calls
  // with further arguments.
  return cursor.Consume(')');
}

}  // namespace

const std::vector<std::string>& ShippedLanguageCodes() {
  // The codes serve both as folder names under the language directory and as keys of byLanguage.
  static const std::vector<std::string> codes{"ko", "en", "fr", "de", "es", "ru", "ja"};
  return codes;
}

LanguageTables LoadLanguageTables(const fs::path& langDir, const std::vector<std::string>& codes) {
  LanguageTables tables;
  for (const auto& code : codes) {
    const fs::path dir = langDir / code;
    const auto files = FilesWithExtension(dir, {".json"}, false);
    if (files.empty()) {
      tables.errors.push_back(dir.string() + ": no table files for language \"" + code + "\"");
    }
    // Indexing creates the entry even when the folder held no files, so a later lookup with at
    // finds an empty table and does not throw.
    TextTable& table = tables.byLanguage[code];
    // Started afresh for each language: the same key in two languages is expected, and only a
    // repeat within one is a clash.
    std::map<std::string, fs::path> origin;
    for (const auto& file : files) MergeTableFile(file, table, origin, tables.errors);
  }
  return tables;
}

KeyOrigins CollectCatalogueKeys(const fs::path& catalogueDir, std::vector<std::string>& errors) {
  KeyOrigins keys;
  const auto files = FilesWithExtension(catalogueDir, {".json"}, false);
  if (files.empty()) errors.push_back(catalogueDir.string() + ": no catalogue files");
  for (const auto& file : files) {
    bool readable = false;
    const std::string bytes = ReadWholeFile(file, readable);
    if (!readable) {
      errors.push_back(file.string() + ": cannot be read");
      continue;
    }
    try {
      // Keys from the files before and after a broken one are still collected, because the
      // exception is caught per file.
      CollectNamedStrings(nlohmann::json::parse(bytes), file.string(), keys, errors);
    } catch (const nlohmann::json::parse_error& e) {
      errors.push_back(file.string() + ": not valid JSON: " + e.what());
    }
  }
  return keys;
}

std::set<std::string> CollectPersonalNames(const fs::path& catalogueDir,
                                           std::vector<std::string>& errors) {
  std::set<std::string> names;
  // A missing folder leaves the set empty and adds no error, unlike in CollectCatalogueKeys.
  for (const auto& file : FilesWithExtension(catalogueDir, {".json"}, false)) {
    bool readable = false;
    const std::string bytes = ReadWholeFile(file, readable);
    if (!readable) {
      errors.push_back(file.string() + ": cannot be read");
      continue;
    }
    try {
      CollectMercenaryNames(nlohmann::json::parse(bytes), names);
    } catch (const nlohmann::json::parse_error& e) {
      errors.push_back(file.string() + ": not valid JSON: " + e.what());
    }
  }
  return names;
}

std::set<std::string> ScanSourceForKeys(std::string_view source) {
  static const std::vector<std::string_view> callNames{"Translate", "SetTextKey"};
  std::set<std::string> keys;
  SourceCursor cursor(source);
  while (!cursor.AtEnd()) {
    // Comes first, so a call name inside a comment or a string is never taken for a call.
    if (cursor.SkipCommentOrLiteral()) continue;
    bool matched = false;
    for (const auto name : callNames) {
      // The check of the previous character rejects names that merely end in a call name, such as
      // ReTranslate. Calls after a dot, an arrow or a scope mark pass.
      if (!cursor.StartsWith(name) || IsIdentifierChar(cursor.Previous())) continue;
      // Kept for going back after a failed read. In Translate("A" + Translate("B")) the outer read
      // fails at the plus sign, and scanning again from behind the outer name finds B.
      const std::size_t start = cursor.Position();
      cursor.MoveTo(start + name.size());
      std::string key;
      if (ReadLiteralArgument(cursor, key)) {
        keys.insert(key);
      } else {
        // Not a literal call (a variable, or a longer name): look again
        // right after the name.
        cursor.MoveTo(start + name.size());
      }
      // The cursor is already past the name, so the single step below is not needed.
      matched = true;
      break;
    }
    // Each way through the loop moves the cursor forward, which is what makes the scan end.
    if (!matched) cursor.MoveTo(cursor.Position() + 1);
  }
  return keys;
}

KeyOrigins CollectSourceKeys(const fs::path& sourceRoot, const std::vector<std::string>& folders) {
  KeyOrigins keys;
  for (const auto& folder : folders) {
    // Folders are searched in the order given, so a key used in two of them is credited to the
    // earlier folder.
    for (const auto& file : FilesWithExtension(sourceRoot / folder, {".h", ".cpp"}, true)) {
      bool readable = false;
      for (const auto& key : ScanSourceForKeys(ReadWholeFile(file, readable)))
        keys.emplace(key, file.string());
    }
  }
  return keys;
}

std::set<std::string> FixedKeys() {
  std::set<std::string> keys{"Grade", "Quality", "Blacksmith Level", "Noti_Quit", "yes", "no"};
  auto family = [&keys](const std::string& prefix, int last) {
    // last is included, so a count of 6 ends with the number 6.
    for (int i = 1; i <= last; ++i) keys.insert(prefix + std::to_string(i));
  };
  family("Noti_", 24);
  family("Dialog_", 25);
  family("Dialog_R", 5);
  family("Quality_", 6);
  return keys;
}

// The result is a set, so a translation may reorder or repeat its placeholders and still compare
// equal.
std::set<std::string> PlaceholdersIn(std::string_view text) {
  std::set<std::string> found;
  std::size_t pos = 0;
  while ((pos = text.find('{', pos)) != std::string_view::npos) {
    const auto end = text.find('}', pos + 1);
    // Without a closing brace from here on, no later opening brace can have one either.
    if (end == std::string_view::npos) break;
    const auto name = text.substr(pos + 1, end - pos - 1);
    const bool isName = !name.empty() && std::all_of(name.begin(), name.end(), IsIdentifierChar);
    if (isName) found.insert(std::string(text.substr(pos, end - pos + 1)));
    // After a brace that opens no name, only that brace is passed. In "{ {path}" the first try
    // yields a name with a space and a brace in it, and the second finds {path}.
    pos = isName ? end + 1 : pos + 1;
  }
  return found;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> points;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the sequence length. Continuation bytes and values from
    // 0xF8 up cannot start a character and get 0.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // The length check also keeps the loop below from reading past the end when the text stops
    // inside a character.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      points.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. For the bytes C3 A9 that leaves 3, and 3 shifted by 6 plus 0x29 is U+00E9.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next >> 6) == 0x2;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(valid ? point : U'\uFFFD');
    // A broken sequence costs only its first byte, so a valid character that begins right after it
    // is still decoded.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return points;
}

}  // namespace anvil
