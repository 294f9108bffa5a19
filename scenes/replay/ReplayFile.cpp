/*
 * Writes a replay as lines of text, reads it back strictly, and digests record bytes for its last
 * line. ReplayReader wants the header first, then the settings in any order, the inputs, and one
 * record line, and checks each input against the settings already read. ReplayFile::Read puts the
 * file's name before whatever error Parse gives.
 */
#include "scenes/replay/ReplayFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "core/save/PlayerDataSerializer.h"
#include "platform/storage/AtomicFile.h"
#include "scenes/replay/KeyNames.h"

namespace anvil {
namespace {

// The words are views into the line, so they last no longer than the text being parsed. Runs of
// blanks, also at either end, give no empty words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

// Accepts the text only when all of it is one number that fits T. std::from_chars skips no blanks,
// takes no leading plus and reports overflow, and the end check refuses leftovers, so "12x", "+5"
// and "" all give nullopt.
template <class T>
std::optional<T> Whole(std::string_view text, int base = 10) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value, base);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> Decimal(std::string_view text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // std::from_chars also reads "inf" and "nan", which would upset the comparisons made with the
  // value later, hence the finite test.
  if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads the lines one by one; the first problem ends the reading with its line.
class ReplayReader {
 public:
  Result<ReplayFile> Read(std::string_view text) {
    std::size_t lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(at, end - at);
      // Lines ending in CR LF are accepted by dropping the CR; otherwise it would stick to the
      // line's last word or spoil the header match.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++lineNumber;
      at = end + 1;
      // A final newline leaves an empty stretch behind it, which is the end and not an empty line:
      // "a\n" has size 2 and gives "a", then "" at position 2. An empty line anywhere else goes to
      // ReadLine and is refused. An empty text stops here as well, before the header is seen.
      if (end == text.size() && line.empty()) break;
      if (std::string problem = ReadLine(lineNumber, line); !problem.empty())
        return Result<ReplayFile>::Error("line " + std::to_string(lineNumber) + ": " + problem);
    }
    if (!sawHeader_) return Result<ReplayFile>::Error("line 1: the file is empty");
    // Missing settings can be told only once all lines are read. 'start' is not asked for, because
    // a run from a fresh record has none.
    for (const char* field : {"seed", "hand", "step", "frames"}) {
      if (!seen_.contains(field))
        return Result<ReplayFile>::Error("line " + std::to_string(lineNumber) +
                                         ": the settings have no '" + field + "' line");
    }
    if (!sawRecord_)
      return Result<ReplayFile>::Error("line " + std::to_string(lineNumber) +
                                       ": the file ends without its 'record' line");
    return file_;
  }

 private:
  std::string ReadLine(std::size_t number, std::string_view line) {
    if (number == 1) {
      if (line != ReplayFile::kHeader)
        return "the file does not start with '" + std::string(ReplayFile::kHeader) + "'";
      sawHeader_ = true;
      return {};
    }
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) return "an empty line";
    // Tested before the kind of line is looked at, so a second record line is refused here too.
    if (sawRecord_) return "nothing may follow the 'record' line";
    const std::string_view kind = words[0];
    if (kind == "input") return ReadInput(words);
    if (kind == "record") return ReadRecord(words);
    if (kind == "start") return ReadStart(words);
    if (kind != "seed" && kind != "hand" && kind != "step" && kind != "frames")
      return "unknown line '" + std::string(kind) + "'";
    // Inputs are checked against the step and the frame count as they are read, so no setting may
    // come after them.
    if (!file_.inputs.empty()) return "the setting '" + std::string(kind) + "' follows the inputs";
    // The insert reports false when the name is already in the set, which makes one call both the
    // test for a repeat and the note that the setting was given.
    if (!seen_.insert(std::string(kind)).second)
      return "the setting '" + std::string(kind) + "' is given twice";
    if (words.size() != 2) return "'" + std::string(kind) + "' takes one value";
    const std::string_view value = words[1];
    if (kind == "seed") {
      const auto seed = Whole<std::uint32_t>(value);
      if (!seed) return "the seed '" + std::string(value) + "' is not a whole number 0..4294967295";
      file_.seed = *seed;
    } else if (kind == "hand") {
      const auto hand = ParseHand(value);
      if (!hand) return "the hand '" + std::string(value) + "' is not perfect, good or poor";
      file_.hand = *hand;
    } else if (kind == "step") {
      const auto step = Decimal(value);
      if (!step) return "the step '" + std::string(value) + "' is not a number of seconds";
      if (std::string problem = ReplayFile::StepProblem(*step); !problem.empty()) return problem;
      file_.step = *step;
    } else {
      const auto frames = Whole<std::uint64_t>(value);
      if (!frames || *frames == 0)
        return "the frame count '" + std::string(value) + "' is not a positive whole number";
      file_.frames = *frames;
    }
    return {};
  }

  std::string ReadInput(const std::vector<std::string_view>& words) {
    if (!seen_.contains("step") || !seen_.contains("frames"))
      return "an input comes before the settings 'step' and 'frames'";
    if (words.size() < 4) return "an input needs its frame, game time, kind and target";
    PlayerInputEvent input;
    const auto frame = Whole<std::uint64_t>(words[1]);
    if (!frame) return "the frame '" + std::string(words[1]) + "' is not a whole number";
    // Frames count from 0, so a run of 36000 frames takes inputs at 0 to 35999. ReplayPlayer stops
    // at the frame count and would never reach a later one.
    if (*frame >= file_.frames)
      return "the frame " + std::to_string(*frame) + " is past the run's " +
             std::to_string(file_.frames) + " frames";
    // Equal frames are fine, as one frame may hold several inputs. A step backwards is not:
    // ReplayPlayer walks the list once and waits for the next input's frame to come up, so an
    // earlier one would block it and all that follow.
    if (!file_.inputs.empty() && *frame < file_.inputs.back().frame)
      return "the frame " + std::to_string(*frame) + " comes before the previous input's " +
             std::to_string(file_.inputs.back().frame);
    const auto time = Decimal(words[2]);
    if (!time) return "the game time '" + std::string(words[2]) + "' is not a number";
    const double expected = static_cast<double>(*frame) * file_.step;
    // The time is a cross-check on the frame and is not stored. It may be off by half a step, plus
    // 0.005 for the rounding to two decimals in ToText. With step 0.1, frame 1203 is due at 120.3
    // and the margin is 0.055, so 120.35 passes and 120.4 does not.
    if (std::abs(*time - expected) > file_.step / 2 + 0.005)
      return "the game time " + std::string(words[2]) + " does not match frame " +
             std::to_string(*frame) + " at the step";
    input.frame = *frame;
    const std::string_view kind = words[3];
    // The first four words are "input", the frame, the time and the kind. The size check above
    // keeps this subtraction from wrapping, and each branch checks the count before it touches
    // words[4] or words[5].
    const std::size_t arguments = words.size() - 4;
    if (kind == "click") {
      if (arguments != 1) return "a click names one widget";
      input.kind = PlayerInputEvent::Kind::kClick;
      input.target = std::string(words[4]);
    } else if (kind == "drag") {
      if (arguments != 2) return "a drag names the widget it starts on and the one it ends on";
      input.kind = PlayerInputEvent::Kind::kDrag;
      input.target = std::string(words[4]);
      input.onto = std::string(words[5]);
    } else if (kind == "key") {
      if (arguments != 1) return "a key input names one key";
      const auto key = KeyFromName(words[4]);
      if (!key) return "unknown key '" + std::string(words[4]) + "'";
      input.kind = PlayerInputEvent::Kind::kKey;
      input.key = *key;
    } else if (kind == "scroll") {
      if (arguments != 2) return "a scroll names the widget it is over and the wheel's notches";
      constexpr int kMostNotches = 100;
      const auto notches = Whole<int>(words[5]);
      if (!notches || *notches == 0 || std::abs(*notches) > kMostNotches)
        return "the notches '" + std::string(words[5]) +
               "' are not a whole number from -100 to 100 other than 0";
      input.kind = PlayerInputEvent::Kind::kScroll;
      input.target = std::string(words[4]);
      input.notches = *notches;
    } else {
      return "unknown input kind '" + std::string(kind) + "' (click, drag, scroll or key)";
    }
    file_.inputs.push_back(std::move(input));
    return {};
  }

  // Not noted in seen_, since it may be left out; file_.start being set is what shows a repeat.
  std::string ReadStart(const std::vector<std::string_view>& words) {
    if (!file_.inputs.empty()) return "the setting 'start' follows the inputs";
    if (file_.start) return "the setting 'start' is given twice";
    if (words.size() != 2) return "'start' takes the starting record in its local form";
    Result<PlayerData> record = PlayerDataSerializer::FromLocalForm(words[1]);
    if (!record) return "the starting record does not read: " + record.status().message();
    file_.start = std::move(record).value();
    return {};
  }

  std::string ReadRecord(const std::vector<std::string_view>& words) {
    if (words.size() != 3) return "'record' takes the record's digest and its size";
    // The length is tested apart because std::from_chars would also take fewer digits. ToText pads
    // the digest with zeros to 16, so a shorter word means a damaged line.
    const auto digest = words[1].size() == 16 ? Whole<std::uint64_t>(words[1], 16) : std::nullopt;
    if (!digest) return "the digest '" + std::string(words[1]) + "' is not 16 hexadecimal digits";
    const auto size = Whole<std::size_t>(words[2]);
    if (!size || *size == 0)
      return "the record size '" + std::string(words[2]) + "' is not a positive whole number";
    file_.recordDigest = *digest;
    file_.recordSize = *size;
    sawRecord_ = true;
    return {};
  }

  ReplayFile file_;
  std::set<std::string, std::less<>> seen_;
  bool sawHeader_ = false;
  bool sawRecord_ = false;
};

}  // namespace

std::string ReplayFile::StepProblem(double step) {
  constexpr double kMostStep = 0.16;  // eight physics steps of 0.02 s, all a frame may run
  // Written as a negated comparison so that NaN, for which every ordered comparison is false, is
  // refused as well.
  if (!(step > 0.0) || step > kMostStep)
    return "the frame step must be more than 0 and at most 0.16 game seconds";
  // A step of 0.1 gives 600 frames a minute and passes, as does 0.16 with 375; 0.07 gives about
  // 857.14 and is refused. The small tolerance absorbs the rounding of steps that have no exact
  // binary form.
  const double framesPerMinute = 60.0 / step;
  if (std::abs(framesPerMinute - std::round(framesPerMinute)) > 1e-6)
    return "the frame step must divide a game minute into whole frames";
  return {};
}

// The order of the lines is the one the reader insists on: header, settings, start if there is
// one, inputs, record. Moving a setting below the inputs would make the text unreadable to Parse.
std::string ReplayFile::ToText() const {
  std::ostringstream out;
  out << kHeader << '\n';
  out << "seed " << seed << '\n';
  out << "hand " << HandName(hand) << '\n';
  char number[64];
  std::snprintf(number, sizeof number, "%.6g", step);
  out << "step " << number << '\n';
  out << "frames " << frames << '\n';
  if (start) out << "start " << PlayerDataSerializer::ToLocalForm(*start) << '\n';
  for (const PlayerInputEvent& input : inputs) {
    std::snprintf(number, sizeof number, "%.2f", static_cast<double>(input.frame) * step);
    out << "input " << input.frame << ' ' << number << ' ';
    switch (input.kind) {
      case PlayerInputEvent::Kind::kClick:
        out << "click " << input.target;
        break;
      case PlayerInputEvent::Kind::kDrag:
        out << "drag " << input.target << ' ' << input.onto;
        break;
      case PlayerInputEvent::Kind::kKey:
        out << "key " << KeyName(input.key);
        break;
      case PlayerInputEvent::Kind::kScroll:
        out << "scroll " << input.target << ' ' << input.notches;
        break;
    }
    out << '\n';
  }
  std::snprintf(number, sizeof number, "%016llx", static_cast<unsigned long long>(recordDigest));
  out << "record " << number << ' ' << recordSize << '\n';
  return out.str();
}

// The reader gathers its result and its flags in members, so each text gets a fresh one.
Result<ReplayFile> ReplayFile::Parse(std::string_view text) { return ReplayReader().Read(text); }

Status ReplayFile::Write(const std::filesystem::path& file) const {
  // Binary mode keeps each newline a single byte on every platform, and trunc discards what an
  // older file held.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << ToText();
  // Closing flushes what is still buffered, so a disk that fills up late shows in the stream's
  // state before the test below. A file that could not be opened fails the same test.
  out.close();
  if (!out) return Status::Error("cannot write the replay file " + file.string());
  return Status::Ok();
}

Result<ReplayFile> ReplayFile::Read(const std::filesystem::path& file) {
  // Only a regular file is read, and never waited on: a pipe or a folder in its place is refused.
  Result<std::string> text = AtomicFile::ReadText(file);
  if (!text)
    return Result<ReplayFile>::Error("cannot read the replay file " + file.string() + ": " +
                                     text.status().message());
  Result<ReplayFile> parsed = Parse(text.value());
  if (!parsed)
    return Result<ReplayFile>::Error("replay file " + file.string() + " " +
                                     parsed.status().message());
  return parsed;
}

// Each byte is mixed in before the multiplication, so the order of the bytes matters; the unsigned
// product wraps at 64 bits by definition. Changing a constant or the order of these steps changes
// the digests, and replays recorded before would no longer match at their end.
std::uint64_t RecordDigest(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t hash = 1469598103934665603ULL;
  for (const std::uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace anvil
