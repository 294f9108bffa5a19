/*
 * Reads JSON and XML content and collects what is wrong with it instead of stopping at the first
 * fault. Opening parses the text and sets opened_ only on success. Typed JSON reads then go
 * through Locate, which finds the value and resets lastReadFailed_; a value of the wrong kind or
 * range is reported through Fail and the caller gets its fallback. Reports pass through Add, which
 * drops repeats, and are stored raw as entry, kind and text. Only problems() words them, so names
 * given by NameEntry also apply to problems noted earlier.
 */
#include "platform/content/ContentReader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/storage/AtomicFile.h"
#include "platform/text/JsonNesting.h"

namespace anvil {

namespace {

using Json = nlohmann::json;

constexpr std::int32_t kIntLowest = std::numeric_limits<std::int32_t>::lowest();
constexpr std::int32_t kIntHighest = std::numeric_limits<std::int32_t>::max();
constexpr float kFloatLowest = std::numeric_limits<float>::lowest();
constexpr float kFloatHighest = std::numeric_limits<float>::max();

// Makes a key fit as one pointer step: a '/' inside it would otherwise split it in two, and '~'
// introduces the escapes. "a/b~c" becomes "a~1b~0c".
std::string Escaped(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (const char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

// Undoes Escaped in a single pass, so "~01" gives "~1"; replacing every "~0" and then every "~1"
// would decode it twice, to "/". A '~' not followed by 0 or 1 stays as it is.
std::string Unescaped(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] == '~' && i + 1 < segment.size() &&
        (segment[i + 1] == '0' || segment[i + 1] == '1')) {
      out += segment[i + 1] == '0' ? '~' : '/';
      ++i;
    } else {
      out += segment[i];
    }
  }
  return out;
}

// The pointer one step up: "/stations/3/art" -> "/stations/3"; the root stays the root.
std::string_view Parent(std::string_view pointer) {
  const auto slash = pointer.rfind('/');
  return slash == std::string_view::npos ? std::string_view{} : pointer.substr(0, slash);
}

// The last step of a pointer, unescaped: "/props/anvil_hammer" -> "anvil_hammer".
std::string LastKey(std::string_view pointer) {
  const auto slash = pointer.rfind('/');
  return Unescaped(slash == std::string_view::npos ? pointer : pointer.substr(slash + 1));
}

// The steps of a pointer below a named entry, as a field path: "/itemStats/damage" ->
// "itemStats.damage".
std::string FieldPath(std::string_view below) {
  std::string path;
  std::size_t start = 0;
  while (start < below.size()) {
    if (below[start] == '/') ++start;
    const std::size_t end = std::min(below.find('/', start), below.size());
    if (!path.empty()) path += '.';
    path += Unescaped(below.substr(start, end - start));
    start = end;
  }
  return path;
}

// The index a pointer step stands for, or nothing when it is not plain decimal. "0" and "10" are
// indexes but "01" is not; a sign, trailing characters or a number too large for size_t are
// refused too.
std::optional<std::size_t> ArrayIndex(std::string_view segment) {
  if (segment.empty() || (segment.size() > 1 && segment[0] == '0')) return std::nullopt;
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
  if (error != std::errc() || end != segment.data() + segment.size()) return std::nullopt;
  return index;
}

std::string FloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// "a whole number from 1 to 8", "a number of at least 0", …: what a number in range is.
template <class T>
std::string RangeText(const char* kind, T min, T max, T lowest, T highest, std::string (*text)(T)) {
  std::string range = std::string("must be ") + kind;
  // An end is left out only when the other one is a real bound: 0 up to the type's highest reads
  // "of at least 0", while two open ends still spell out the full range.
  if (min != lowest && max == highest) return range + " of at least " + text(min);
  if (min == lowest && max != highest) return range + " of at most " + text(max);
  return range + " from " + text(min) + " to " + text(max);
}

std::string IntText(std::int32_t value) { return std::to_string(value); }

std::string TypeName(const Json& value) { return value.type_name(); }

// What a parser's message says after its own prefix: "[json.exception.parse_error.101] parse
// error at line 2, column 7: syntax error …" -> "syntax error …".
std::string ParserDetail(const std::string& what) {
  std::string detail = what;
  if (const auto bracket = detail.find("] ");
      detail.starts_with("[") && bracket != std::string::npos) {
    detail = detail.substr(bracket + 2);
  }
  if (detail.starts_with("parse error")) {
    if (const auto colon = detail.find(": "); colon != std::string::npos)
      detail = detail.substr(colon + 2);
  }
  return detail;
}

// Follows a document that failed to parse to the place where parsing stopped, so the problem
// can name the line and the column.
class ParseErrorLocator : public nlohmann::json_sax<Json> {
 public:
  // Returning true keeps the parser going; the values are not needed, only the place where it
  // stops.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t read, const std::string&,
                   const nlohmann::detail::exception& error) override {
    position = read;
    detail = ParserDetail(error.what());
    return false;
  }

  std::size_t position = 0;  // characters read when parsing stopped
  std::string detail;
};

// Notes the object keys written twice while a document parses, with the pointer of each.
class DuplicateKeyFinder {
 public:
  // Called for every parse event; keeps every value.
  bool Event(Json::parse_event_t event, const Json& parsed) {
    // The frames mirror the containers open at this point, and the key or index held in each
    // spells the pointer of the current value. In {"a":[1,{"b":2,"b":3}]} the second b is met with
    // key a, index 1 and key b, giving "/a/1/b".
    switch (event) {
      case Json::parse_event_t::object_start:
        frames_.push_back({false, 0, {}, {}});
        break;
      case Json::parse_event_t::array_start:
        frames_.push_back({true, 0, {}, {}});
        break;
      case Json::parse_event_t::key:
        if (!frames_.empty() && parsed.is_string()) {
          Frame& top = frames_.back();
          top.key = parsed.get<std::string>();
          // insert tells whether the key is new to this object; equal keys in different objects do
          // not clash, since each frame has its own set.
          if (!top.keys.insert(top.key).second) duplicates.push_back(CurrentPointer());
        }
        break;
      case Json::parse_event_t::value:
        StepArray();
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        // Popped first, so that the step counts the finished container as one element of the array
        // around it.
        if (!frames_.empty()) frames_.pop_back();
        StepArray();
        break;
    }
    return true;
  }

  std::vector<std::string> duplicates;

 private:
  struct Frame {
    bool array;
    std::size_t index;
    std::string key;
    std::set<std::string> keys;
  };

  // Moves on to the next element once a value has ended; inside an object nothing changes, as the
  // next key event sets the place.
  void StepArray() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
  }

  std::string CurrentPointer() const {
    std::string pointer;
    for (const Frame& frame : frames_) {
      pointer += '/';
      pointer += frame.array ? std::to_string(frame.index) : Escaped(frame.key);
    }
    return pointer;
  }

  std::vector<Frame> frames_;
};

// Line and column (both from 1) of a byte offset in a text.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const auto lastBreak = before.rfind('\n');
  const std::size_t column = lastBreak == std::string_view::npos ? offset + 1 : offset - lastBreak;
  return {line, column};
}

}  // namespace

// The XML document lives on the heap, so moving the reader leaves the document, and nodes taken
// from it, in place.
ContentReader::ContentReader(std::string file)
    : file_(std::move(file)), xml_(std::make_unique<pugi::xml_document>()) {}

// A file that cannot be read still yields a reader: it holds that one problem, and its JSON reads
// return fallbacks without adding more. With an empty name, problems carry the path.
ContentReader ContentReader::OpenJson(const std::filesystem::path& path, std::string name,
                                      DuplicateKeys duplicates) {
  ContentReader reader(name.empty() ? path.string() : std::move(name));
  const Result<std::string> text = AtomicFile::ReadText(path, kMaxFileSize);
  if (!text) {
    reader.Note("", "cannot be read (" + text.error() + ")");
    return reader;
  }
  reader.ParseJsonText(*text, duplicates);
  return reader;
}

ContentReader ContentReader::ParseJson(std::string_view text, std::string name,
                                       DuplicateKeys duplicates) {
  ContentReader reader(std::move(name));
  reader.ParseJsonText(text, duplicates);
  return reader;
}

ContentReader ContentReader::OpenXml(const std::filesystem::path& path, std::string name) {
  ContentReader reader(name.empty() ? path.string() : std::move(name));
  const Result<std::string> text = AtomicFile::ReadText(path, kMaxFileSize);
  if (!text) {
    reader.Note("", "cannot be read (" + text.error() + ")");
    return reader;
  }
  reader.ParseXmlText(*text);
  return reader;
}

ContentReader ContentReader::ParseXml(std::string_view text, std::string name) {
  ContentReader reader(std::move(name));
  reader.ParseXmlText(text);
  return reader;
}

void ContentReader::ParseJsonText(std::string_view text, DuplicateKeys duplicates) {
  // Nesting is checked on the raw text first, so a document that goes too deep is never built into
  // a tree.
  if (const auto deep = JsonNesting::FirstBeyond(text, kMaxDepth)) {
    const auto [line, column] = LineAndColumn(text, *deep);
    Note("", "nested deeper than " + std::to_string(kMaxDepth) + " levels at line " +
                 std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
                 std::to_string(*deep) + ")");
    return;
  }
  // Must outlive the parse, as the callback holds a reference to it; without the callback its list
  // stays empty.
  DuplicateKeyFinder finder;
  Json::parser_callback_t callback = nullptr;
  if (duplicates == DuplicateKeys::kProblem) {
    callback = [&finder](int, Json::parse_event_t event, Json& parsed) {
      return finder.Event(event, parsed);
    };
  }
  // With exceptions off, a failed parse shows as a discarded value.
  json_ = Json::parse(text, callback, /*allow_exceptions=*/false);
  if (json_.is_discarded()) {
    json_ = Json();
    // Parsing again with a listener gives the parser's own account of where and why it stopped.
    ParseErrorLocator locator;
    Json::sax_parse(text, &locator);
    // The parser counts the characters read, including the one it stopped on, so that one's offset
    // is one less: 7 read means offset 6.
    const std::size_t offset = locator.position > 0 ? locator.position - 1 : 0;
    const auto [line, column] = LineAndColumn(text, offset);
    Note("", "not valid JSON at line " + std::to_string(line) + ", column " +
                 std::to_string(column) + " (byte " + std::to_string(offset) +
                 "): " + locator.detail);
    return;
  }
  opened_ = true;
  // Repeats are noted only for a document that parsed, and do not stop it from opening; the last
  // value written for the key is the one kept.
  for (const std::string& pointer : finder.duplicates) Note(pointer, "appears twice");
}

void ContentReader::ParseXmlText(std::string_view text) {
  // load_buffer copies the text, so the view need not outlive this call.
  const pugi::xml_parse_result parsed =
      xml_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    const auto [line, column] = LineAndColumn(text, static_cast<std::size_t>(parsed.offset));
    Note("", "not valid XML at line " + std::to_string(line) + ", column " +
                 std::to_string(column) + " (byte " + std::to_string(parsed.offset) +
                 "): " + parsed.description());
    // pugixml keeps what it parsed before the error; reset drops that partial tree.
    xml_->reset();
    return;
  }
  opened_ = true;
}

// Escapes the key, so callers pass it as written in the file: Child("/props", "a/b") is
// "/props/a~1b".
std::string ContentReader::Child(std::string_view parent, std::string_view key) {
  return std::string(parent) + "/" + Escaped(key);
}

std::string ContentReader::Child(std::string_view parent, std::size_t index) {
  return std::string(parent) + "/" + std::to_string(index);
}

// Walks the pointer step by step and returns the value inside json_, or null when a step leads
// nowhere. It notes nothing and leaves lastReadFailed_ alone, so other methods can probe with it.
// The empty pointer is the root; a non-empty one that does not begin with '/' finds nothing.
const Json* ContentReader::Find(std::string_view pointer) const {
  if (!opened_) return nullptr;
  const Json* at = &json_;
  std::size_t start = 0;
  if (!pointer.empty() && pointer[0] != '/') return nullptr;
  while (start < pointer.size()) {
    ++start;  // the '/'
    const std::size_t end = std::min(pointer.find('/', start), pointer.size());
    const std::string_view segment = pointer.substr(start, end - start);
    // The container decides how a step is read: "3" is a key in an object and an index in an
    // array.
    if (at->is_object()) {
      const auto member = at->find(Unescaped(segment));
      if (member == at->end()) return nullptr;
      at = &*member;
    } else if (at->is_array()) {
      const auto index = ArrayIndex(segment);
      if (!index || *index >= at->size()) return nullptr;
      at = &(*at)[*index];
    } else {
      return nullptr;
    }
    start = end;
  }
  return at;
}

bool ContentReader::Has(std::string_view pointer) const { return Find(pointer) != nullptr; }

bool ContentReader::IsObject(std::string_view pointer) const {
  const Json* value = Find(pointer);
  return value != nullptr && value->is_object();
}

// Common start of the typed JSON reads. It sets lastReadFailed_ afresh, so the flag speaks of the
// latest read only. An absent optional value gives null without a failure; an absent required one
// is noted. A document that did not open counts as failed but adds no problem, since opening has
// already noted the cause. A JSON null is present, and is left to the caller's type check.
const Json* ContentReader::Locate(std::string_view pointer, Presence presence) {
  lastReadFailed_ = !opened_;
  if (!opened_) return nullptr;
  const Json* value = Find(pointer);
  if (value == nullptr && presence == Presence::kRequired) {
    lastReadFailed_ = true;
    NoteAbsent(pointer);
  }
  return value;
}

void ContentReader::Fail(std::string entry, std::string problem) {
  lastReadFailed_ = true;
  Note(std::move(entry), std::move(problem));
}

void ContentReader::NoteAbsent(std::string_view pointer) {
  // What is missing is the first step that is not there: a missing "/mixer" is one problem,
  // not one for each value read below it.
  std::size_t end = 0;
  const Json* reached = &json_;
  while (end < pointer.size()) {
    const std::size_t next = std::min(pointer.find('/', end + 1), pointer.size());
    const Json* step = Find(pointer.substr(0, next));
    if (step == nullptr) {
      // A container that lacks the step makes the step missing; anything else cannot hold it, so
      // the problem belongs to the value reached. With "/mixer" set to 5, reading "/mixer/volume"
      // reports "/mixer" as "must be an object, not number".
      if (reached->is_object() || reached->is_array()) {
        NoteMissing(pointer.substr(0, next));
      } else {
        const bool index = ArrayIndex(pointer.substr(end + 1, next - end - 1)).has_value();
        Note(std::string(pointer.substr(0, end)),
             std::string(index ? "must be an array" : "must be an object") + ", not " +
                 TypeName(*reached));
      }
      return;
    }
    reached = step;
    end = next;
  }
}

// Turns a found value into an int between min and max, ends included, or notes why not and returns
// the fallback, which is not checked itself. A number written as 5.0 is not whole here.
std::int32_t ContentReader::IntFrom(const Json& value, std::string_view pointer,
                                    std::int32_t fallback, std::int32_t min, std::int32_t max) {
  if (!value.is_number_integer()) {
    Fail(std::string(pointer), "must be a whole number, not " + TypeName(value));
    return fallback;
  }
  // The parser stores non-negative integers as unsigned 64-bit. They are compared as such, because
  // one above the signed range would turn negative as int64. A min of 0 or less needs no test
  // there, and casting a negative one would make it huge.
  const bool fits =
      value.is_number_unsigned()
          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max) &&
                (min <= 0 || value.get<std::uint64_t>() >= static_cast<std::uint64_t>(min))
          : value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
  if (!fits) {
    Fail(std::string(pointer),
         RangeText("a whole number", min, max, kIntLowest, kIntHighest, &IntText) + ", not " +
             value.dump());
    return fallback;
  }
  return static_cast<std::int32_t>(value.get<std::int64_t>());
}

float ContentReader::FloatFrom(const Json& value, std::string_view pointer, float fallback,
                               float min, float max) {
  if (!value.is_number()) {
    Fail(std::string(pointer), "must be a number, not " + TypeName(value));
    return fallback;
  }
  const double number = value.get<double>();
  // Compared as double before narrowing, so 1e39 is refused and never reaches the cast to float.
  if (!(number >= static_cast<double>(min) && number <= static_cast<double>(max))) {
    Fail(std::string(pointer),
         RangeText("a number", min, max, kFloatLowest, kFloatHighest, &FloatText) + ", not " +
             value.dump());
    return fallback;
  }
  return static_cast<float>(number);
}

std::int32_t ContentReader::ReadInt(std::string_view pointer, std::int32_t fallback,
                                    Presence presence) {
  return ReadIntIn(pointer, fallback, kIntLowest, kIntHighest, presence);
}

std::int32_t ContentReader::ReadIntIn(std::string_view pointer, std::int32_t fallback,
                                      std::int32_t min, std::int32_t max, Presence presence) {
  const Json* value = Locate(pointer, presence);
  return value == nullptr ? fallback : IntFrom(*value, pointer, fallback, min, max);
}

float ContentReader::ReadFloat(std::string_view pointer, float fallback, Presence presence) {
  return ReadFloatIn(pointer, fallback, kFloatLowest, kFloatHighest, presence);
}

float ContentReader::ReadFloatIn(std::string_view pointer, float fallback, float min, float max,
                                 Presence presence) {
  const Json* value = Locate(pointer, presence);
  return value == nullptr ? fallback : FloatFrom(*value, pointer, fallback, min, max);
}

bool ContentReader::ReadBool(std::string_view pointer, bool fallback, Presence presence) {
  const Json* value = Locate(pointer, presence);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) {
    Fail(std::string(pointer), "must be true or false, not " + TypeName(*value));
    return fallback;
  }
  return value->get<bool>();
}

std::string ContentReader::ReadText(std::string_view pointer, std::string fallback,
                                    Presence presence) {
  const Json* value = Locate(pointer, presence);
  if (value == nullptr) return fallback;
  if (!value->is_string()) {
    Fail(std::string(pointer), "must be a string, not " + TypeName(*value));
    return fallback;
  }
  return value->get<std::string>();
}

// Asks for presence itself, so there is no optional form: a missing value, a wrong type and an
// empty string each leave a problem and give the fallback.
std::string ContentReader::ReadNonEmptyText(std::string_view pointer, std::string fallback) {
  const Json* value = Locate(pointer, Presence::kRequired);
  if (value == nullptr) return fallback;
  if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
    Fail(std::string(pointer), "must be a non-empty string, not " +
                                   (value->is_string() ? std::string("\"\"") : TypeName(*value)));
    return fallback;
  }
  return value->get<std::string>();
}

Vector2 ContentReader::ReadPoint(std::string_view pointer, Vector2 fallback, Presence presence) {
  const Json* value = Locate(pointer, presence);
  if (value == nullptr) return fallback;
  if (!value->is_array() || value->size() != 2) {
    Fail(std::string(pointer), "must be two numbers [x, y], not " + value->dump());
    return fallback;
  }
  // Each coordinate is checked on its own, and a bad one takes only its own fallback: ["x", 3]
  // with fallback (1, 2) gives (1, 3) and a problem at index 0. FloatFrom can set lastReadFailed_
  // but does not clear it, so one bad part marks the whole read as failed.
  return {FloatFrom((*value)[0], Child(pointer, std::size_t{0}), fallback.x, kFloatLowest,
                    kFloatHighest),
          FloatFrom((*value)[1], Child(pointer, std::size_t{1}), fallback.y, kFloatLowest,
                    kFloatHighest)};
}

Color ContentReader::ReadColor(std::string_view pointer, Color fallback, Presence presence) {
  const Json* value = Locate(pointer, presence);
  if (value == nullptr) return fallback;
  if (!value->is_array() || value->size() != 4) {
    Fail(std::string(pointer), "must be a colour [r, g, b, a], each 0 to 1, not " + value->dump());
    return fallback;
  }
  // A bad channel also falls back alone. Values out of range are refused, not clamped, so 255 is a
  // problem.
  const auto part = [&](std::size_t i, float partFallback) {
    return FloatFrom((*value)[i], Child(pointer, i), partFallback, 0.0f, 1.0f);
  };
  return {part(0, fallback.r), part(1, fallback.g), part(2, fallback.b), part(3, fallback.a)};
}

// Gives 0 for a missing or wrong value, so a loop over the elements simply does not run. The
// elements themselves are not checked here.
std::size_t ContentReader::Count(std::string_view pointer, Presence presence) {
  const Json* value = Locate(pointer, presence);
  if (value == nullptr) return 0;
  if (!value->is_array()) {
    Fail(std::string(pointer), "must be an array, not " + TypeName(*value));
    return 0;
  }
  return value->size();
}

std::vector<std::string> ContentReader::Members(std::string_view pointer, Presence presence) {
  const Json* value = Locate(pointer, presence);
  if (value == nullptr) return {};
  if (!value->is_object()) {
    Fail(std::string(pointer), "must be an object, not " + TypeName(*value));
    return {};
  }
  std::vector<std::string> keys;
  keys.reserve(value->size());
  // nlohmann::json keeps object members sorted by key, so the names come in that order and not in
  // the file's.
  for (const auto& member : value->items()) keys.push_back(member.key());
  return keys;
}

// Looks with Find, so it leaves lastReadFailed_ alone and stays silent about a missing or
// non-object value. Only direct members are checked, not those further down.
void ContentReader::ForbidUnknownFields(std::string_view pointer,
                                        std::initializer_list<std::string_view> known) {
  const Json* value = Find(pointer);
  if (value == nullptr || !value->is_object()) return;
  for (const auto& member : value->items()) {
    if (std::find(known.begin(), known.end(), member.key()) == known.end()) {
      NoteUnknownField(Child(pointer, member.key()));
    }
  }
}

std::string ContentReader::ElementPath(const pugi::xml_node& element) {
  // From the element up to the root, then written root first.
  std::vector<std::string> steps;
  for (pugi::xml_node at = element; at && at.type() == pugi::node_element; at = at.parent()) {
    std::string step = at.name();
    // The root element gets no number. Others count from 1 among siblings of the same name, so the
    // third Material under Materials is "Materials/Material[3]".
    if (at.parent().type() == pugi::node_element) {
      std::size_t position = 1;
      for (pugi::xml_node before = at.previous_sibling(at.name()); before;
           before = before.previous_sibling(at.name())) {
        ++position;
      }
      step += '[';
      step += std::to_string(position);
      step += ']';
    }
    steps.push_back(std::move(step));
  }
  std::string path;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (!path.empty()) path += '/';
    path += *step;
  }
  return path;
}

// Attribute reads do not go through Locate, so they set lastReadFailed_ themselves. An attribute
// that is present but empty counts as found and gives an empty string, not the fallback.
std::string ContentReader::ReadAttribute(const pugi::xml_node& element, const char* attribute,
                                         std::string fallback) {
  const pugi::xml_attribute found = element.attribute(attribute);
  lastReadFailed_ = !found;
  if (!found) {
    NoteMissing(ElementPath(element) + "@" + attribute);
    return fallback;
  }
  return found.value();
}

std::int32_t ContentReader::ReadIntAttribute(const pugi::xml_node& element, const char* attribute,
                                             std::int32_t fallback) {
  const pugi::xml_attribute found = element.attribute(attribute);
  // The entry's name is only worked out for a problem: reading a whole sheet stays linear.
  const auto entry = [&element, attribute] { return ElementPath(element) + "@" + attribute; };
  lastReadFailed_ = !found;
  if (!found) {
    NoteMissing(entry());
    return fallback;
  }
  const std::string_view text = found.value();
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Tested first because a number too large for 32 bits would also fail the check below, whose
  // message does not mention the range.
  if (error == std::errc::result_out_of_range) {
    Fail(entry(),
         RangeText("a whole number", kIntLowest, kIntHighest, kIntLowest, kIntHighest, &IntText) +
             ", not \"" + std::string(text) + "\"");
    return fallback;
  }
  // from_chars takes no leading space or '+' and stops at the first character that does not fit,
  // so " 5", "+5" and "5x" are refused.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    Fail(entry(), "must be a whole number, not \"" + std::string(text) + "\"");
    return fallback;
  }
  return value;
}

void ContentReader::Note(std::string entry, std::string problem) {
  Add({std::move(entry), NoteKind::kProblem, std::move(problem)});
}

void ContentReader::NoteMissing(std::string_view pointer) {
  Add({std::string(pointer), NoteKind::kMissing, {}});
}

void ContentReader::NoteUnknownField(std::string_view pointer) {
  Add({std::string(pointer), NoteKind::kUnknownField, {}});
}

void ContentReader::Add(NoteEntry note) {
  // The same problem at the same entry, met again by another read, is still one problem.
  std::string key = note.entry;
  // The zero byte and the one-character kind mark where the entry ends, so an entry and text that
  // split the same characters differently get different keys.
  key += '\0';
  key += static_cast<char>('0' + static_cast<int>(note.kind));
  key += note.text;
  if (seen_.insert(std::move(key)).second) notes_.push_back(std::move(note));
}

// A second name for the same pointer replaces the first. The pointer must be spelled as the reads
// spell it, escapes included, since names are found by comparing text.
void ContentReader::NameEntry(std::string pointer, std::string name) {
  entryNames_.insert_or_assign(std::move(pointer), std::move(name));
}

ContentProblem ContentReader::Resolve(const NoteEntry& note) const {
  // The nearest named entry at or above the note's entry, if any.
  std::string_view at = note.entry;
  auto named = entryNames_.end();
  // Climbs from the entry itself to the root. The empty root is looked up too before giving up, so
  // a name given to "" covers the whole document.
  while (true) {
    named = entryNames_.find(at);
    if (named != entryNames_.end() || at.empty()) break;
    at = Parent(at);
  }
  if (named != entryNames_.end()) {
    // The text in at is a prefix of the entry, so the rest is the way down from the named entry.
    // With "/props/anvil_hammer" named "Hammer", a missing "/props/anvil_hammer/itemStats/damage"
    // becomes entry "Hammer", missing required field "itemStats.damage". An empty rest means the
    // named entry itself.
    const std::string field = FieldPath(std::string_view(note.entry).substr(at.size()));
    switch (note.kind) {
      case NoteKind::kMissing:
        return {file_, named->second,
                field.empty() ? "missing" : "missing required field \"" + field + "\""};
      case NoteKind::kUnknownField:
        return {file_, named->second, "unknown field \"" + field + "\""};
      case NoteKind::kProblem:
        return {file_, named->second,
                field.empty() ? note.text : "field \"" + field + "\" " + note.text};
    }
  }
  switch (note.kind) {
    case NoteKind::kMissing:
      return {file_, note.entry, "missing"};
    // Reported at the object holding the field, with the plain key in the message: "/props/a~1b"
    // becomes entry "/props", unknown field "a/b".
    case NoteKind::kUnknownField:
      return {file_, std::string(Parent(note.entry)),
              "unknown field \"" + LastKey(note.entry) + "\""};
    case NoteKind::kProblem:
      break;
  }
  return {file_, note.entry, note.text};
}

// Worked out anew on each call, in the order the problems were first noted, with the names known
// by then.
std::vector<ContentProblem> ContentReader::problems() const {
  std::vector<ContentProblem> resolved;
  resolved.reserve(notes_.size());
  for (const NoteEntry& note : notes_) resolved.push_back(Resolve(note));
  return resolved;
}

Status ContentReader::status() const {
  if (ok()) return Status::Ok();
  std::string message;
  for (const ContentProblem& problem : problems()) {
    if (!message.empty()) message += '\n';
    message += problem.ToString();
  }
  return Status::Error(message);
}

}  // namespace anvil
