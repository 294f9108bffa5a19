/*
 * Turns script text into a list of checked commands, a line at a time: the line is split into
 * words, the first word picks a handler, and the handler checks the rest and fills a
 * ScriptCommand. Handlers report trouble by throwing a LineError, which ParseText catches and
 * turns into an error Result with the source name and line number. Parsing ends at the first bad
 * line, and the commands read before it are dropped.
 */
#include "app/ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/AsciiCase.h"
#include "platform/storage/AtomicFile.h"

namespace anvil {

namespace {

using Commands = std::vector<ScriptCommand>;

// Thrown and caught within this file only. It holds just the complaint; ParseText adds where it
// happened.
struct LineError {
  std::string message;
};

// Splits a line into words; double quotes keep spaces inside one word.
std::vector<std::string> Tokenize(std::string_view line, std::string& problem) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // A '#' starts a comment only where a word would begin, so "a#b" stays one word while "a #b"
    // leaves just "a".
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        problem = "a quote is not closed";
        return {};
      }
      // The quotes themselves are dropped, and "" gives an empty word, which still counts as an
      // argument. Text right after the closing quote begins a new word: "a"b gives a and b.
      word = std::string(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word.push_back(line[i++]);
    }
    words.push_back(std::move(word));
  }
  return words;
}

// The whole word must be used up, so "12px" fails because ptr stops at the p. from_chars takes
// "1e3" but no leading plus sign. It also reads "inf" and "nan", which isfinite turns away, so the
// range checks of callers need not think of them.
bool ParseFloat(const std::string& word, float& value) {
  const char* end = word.data() + word.size();
  const auto [ptr, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && ptr == end && std::isfinite(value);
}

// "3.0" fails here, since reading stops at the point, and so does a number too large for an int,
// through the error code.
bool ParseInt(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  const auto [ptr, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && ptr == end;
}

// Parses the words of one line. words_[0] is the command and the arguments start at index 1; each
// handler calls ExpectArguments before it touches an argument, which is what keeps the later
// indexing within bounds.
class LineParser {
 public:
  LineParser(std::vector<std::string> words, int line) : words_(std::move(words)), line_(line) {}

  // Needs at least one word, which ParseText ensures by skipping empty lines. Commands are matched
  // in lower case only, unlike key names. A new command needs a branch here, a place in the list
  // of known ones below, and an entry in Help().
  ScriptCommand Parse() {
    const std::string& verb = words_.front();
    if (verb == "click") return Points(ScriptCommand::Kind::Click, 1);
    if (verb == "hover") return Points(ScriptCommand::Kind::Hover, 1);
    if (verb == "drag") return Points(ScriptCommand::Kind::Drag, 2);
    if (verb == "click-object") return Names(ScriptCommand::Kind::ClickObject, 1);
    if (verb == "hover-object") return Names(ScriptCommand::Kind::HoverObject, 1);
    if (verb == "drag-object") return Names(ScriptCommand::Kind::DragObject, 2);
    if (verb == "scroll") return Scroll();
    if (verb == "key") return Key();
    if (verb == "wait") return Wait();
    if (verb == "frames") return Frames();
    if (verb == "screenshot") return Screenshot();
    if (verb == "close-window") {
      ExpectArguments(0, "");
      return Make(ScriptCommand::Kind::CloseWindow);
    }
    throw LineError{"unknown command '" + verb +
                    "' (known: click, click-object, drag, drag-object, hover, hover-object, "
                    "scroll, key, wait, frames, screenshot, close-window)"};
  }

 private:
  // The command word is not counted: "drag 1 2 3" has four words, so three arguments, and is
  // refused because drag takes four.
  void ExpectArguments(std::size_t count, const char* usage) const {
    if (words_.size() - 1 != count) {
      throw LineError{"'" + words_.front() + "' takes " + std::to_string(count) + " argument" +
                      (count == 1 ? "" : "s") + ": " + usage};
    }
  }

  float Number(std::size_t index) const {
    float value = 0.0f;
    if (!ParseFloat(words_[index], value)) {
      throw LineError{"'" + words_[index] + "' is not a number"};
    }
    return value;
  }

  // Sets what all commands share; the fields a handler does not fill keep their defaults.
  ScriptCommand Make(ScriptCommand::Kind kind) const {
    ScriptCommand command;
    command.kind = kind;
    command.line = line_;
    return command;
  }

  ScriptCommand Points(ScriptCommand::Kind kind, std::size_t pointCount) const {
    ExpectArguments(pointCount * 2, pointCount == 1 ? "X Y" : "X1 Y1 X2 Y2");
    ScriptCommand command = Make(kind);
    for (std::size_t p = 0; p < pointCount; ++p) {
      // Point p takes words 1 + 2p and 2 + 2p, so the second point of a drag reads words 3 and 4.
      // Braces evaluate left to right, so a bad X is reported before a bad Y.
      command.points.push_back({Number(1 + p * 2), Number(2 + p * 2)});
    }
    return command;
  }

  ScriptCommand Names(ScriptCommand::Kind kind, std::size_t nameCount) const {
    ExpectArguments(nameCount, nameCount == 1 ? "NAME" : "NAME1 NAME2");
    ScriptCommand command = Make(kind);
    for (std::size_t n = 1; n <= nameCount; ++n) {
      // Only a quoted "" can get here as an empty name.
      if (words_[n].empty()) throw LineError{"an object name is empty"};
      command.names.push_back(words_[n]);
    }
    return command;
  }

  ScriptCommand Scroll() const {
    ExpectArguments(3, "X Y STEPS");
    ScriptCommand command = Make(ScriptCommand::Kind::Scroll);
    command.points.push_back({Number(1), Number(2)});
    // count is looked at only once ParseInt has succeeded. Zero is refused because it would turn
    // the wheel by nothing.
    if (!ParseInt(words_[3], command.count) || command.count == 0) {
      throw LineError{"scroll steps must be a non-zero whole number, not '" + words_[3] + "'"};
    }
    return command;
  }

  ScriptCommand Key() const {
    ExpectArguments(1, "NAME");
    // The lower-case form is both checked and stored, so "Escape" is accepted and the runner,
    // which compares exactly, still finds it.
    const std::string name = ToLowerAscii(words_[1]);
    const auto& known = ScriptParser::KeyNames();
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      std::string list;
      for (const auto& key : known) list += (list.empty() ? "" : ", ") + key;
      throw LineError{"unknown key '" + words_[1] + "' (known: " + list + ")"};
    }
    ScriptCommand command = Make(ScriptCommand::Kind::Key);
    command.names.push_back(name);
    return command;
  }

  ScriptCommand Wait() const {
    ExpectArguments(1, "SECONDS");
    ScriptCommand command = Make(ScriptCommand::Kind::Wait);
    command.seconds = Number(1);
    // Both ends are allowed. A wait of 0 is valid and takes no frame at all.
    if (command.seconds < 0.0f || command.seconds > 86400.0f) {
      throw LineError{"wait takes 0 to 86400 seconds, not " + words_[1]};
    }
    return command;
  }

  ScriptCommand Frames() const {
    ExpectArguments(1, "N");
    ScriptCommand command = Make(ScriptCommand::Kind::Frames);
    // The order matters: the range is tested only on a count that was really read.
    if (!ParseInt(words_[1], command.count) || command.count < 1 || command.count > 1000000) {
      throw LineError{"frames takes a whole number from 1 to 1000000, not '" + words_[1] + "'"};
    }
    return command;
  }

  ScriptCommand Screenshot() const {
    ExpectArguments(1, "FILE.png");
    const std::string lower = ToLowerAscii(words_[1]);
    // Only the check ignores case; the name is stored below as it was typed, so "Shot.PNG" keeps
    // its capitals.
    if (!lower.ends_with(".png")) throw LineError{"screenshot files end in .png: " + words_[1]};
    ScriptCommand command = Make(ScriptCommand::Kind::Screenshot);
    command.names.push_back(words_[1]);
    return command;
  }

  std::vector<std::string> words_;
  int line_;
};

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// good. Each name also needs a branch in the runner's SdlKeyFor, whose last resort is the q key: a
// name added only here would be accepted and press q.
const std::vector<std::string>& ScriptParser::KeyNames() {
  static const std::vector<std::string> names{"escape", "return", "space", "left", "right", "up",
                                              "down",   "home",   "1",     "2",    "3",     "4",
                                              "f1",     "f2",     "f3",    "f4",   "e",     "q"};
  return names;
}

// Blank and comment lines are counted too, so the number stored in a command or shown in an error
// matches the script as an editor shows it. A text without commands gives an empty list, not an
// error.
Result<Commands> ScriptParser::ParseText(std::string_view text, std::string_view sourceName) {
  Commands commands;
  std::istringstream stream{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(stream, line)) {
    ++number;
    // getline cuts at the line feed only, so a script with Windows line ends would otherwise carry
    // a carriage return into its last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string problem;
    std::vector<std::string> words = Tokenize(line, problem);
    try {
      // Must come before the empty check: an unclosed quote also gives no words, and would
      // otherwise be skipped like a blank line.
      if (!problem.empty()) throw LineError{problem};
      if (words.empty()) continue;
      commands.push_back(LineParser(std::move(words), number).Parse());
    } catch (const LineError& error) {
      return Result<Commands>::Error(std::string(sourceName) + ":" + std::to_string(number) + ": " +
                                     error.message + "\n  the line: " + line);
    }
  }
  return commands;
}

// The path doubles as the source name, so errors in a line start with the file they are in.
Result<Commands> ScriptParser::ParseFile(const std::filesystem::path& file) {
  const Result<std::string> contents = AtomicFile::ReadText(file, kMaxFileSize);
  if (!contents) {
    return Result<Commands>::Error("cannot read the script " + file.string() + ": " +
                                   contents.error());
  }
  return ParseText(*contents, file.string());
}

// A raw string, shown with its line breaks and spaces as they stand here. It is not built from the
// parser's tables, so a change to commands, limits or key names has to be repeated in it by hand.
std::string ScriptParser::Help() {
  return R"(Play scripts (--script FILE): one command per line, '#' starts a comment.
Coordinates are logical pixels of the 1280x720 screen (y down). Object names are
the names of live scene objects; "Parent/Child" walks down from a named object;
quote names that hold spaces. Every command waits for the frames it needs.
  click X Y                 press and release the pointer at X Y
  click-object NAME         click the middle of the object NAME
  drag X1 Y1 X2 Y2          press at X1 Y1, move to X2 Y2 over several frames, release
  drag-object NAME1 NAME2   drag from the middle of NAME1 and drop on the middle of NAME2
  hover X Y                 move the pointer to X Y without pressing
  hover-object NAME         move the pointer onto the object NAME
  scroll X Y STEPS          turn the wheel STEPS notches over X Y (positive: toward the top)
  key NAME                  press and release a key: escape (the back key), return, space,
                            left, right, up, down, home, 1-4, f1-f4, e (winter), q (spring)
  wait SECONDS              let SECONDS of game time pass, 60 frames a second
  frames N                  run N frames
  screenshot FILE.png       write the next drawn frame to FILE.png
  close-window              close the game's window, as its title bar's close button does
A bad line stops the run before it starts, naming the line; a name that finds no live
object stops the run at that line.)";
}

}  // namespace anvil
