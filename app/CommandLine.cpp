/*
 * Turns the program's arguments into LaunchOptions, or into an exit code with its text. CLI11
 * first fills plain local variables; the checks then run one after another, and the first that
 * fails ends Parse with a message. Values go into the options only after passing their checks, and
 * the content folder is settled early because the content check falls back on it.
 */
#include "app/CommandLine.h"

#include "app/ContentLocation.h"

// CLI11's inline string helpers trip GCC's flow-based null-dereference warning.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include <charconv>
#include <fstream>
#include <string>

#include "app/AsciiCase.h"
#include "app/ScriptParser.h"
#include "platform/localization/Localization.h"

namespace anvil {

namespace {

std::string LanguageList() {
  std::string list;
  for (const auto code : Localization::kLanguageCodes) {
    list += (list.empty() ? "" : " ") + std::string(code);
  }
  return list;
}

// The case is ignored, so "shot.PNG" passes. A file called just ".png" does not, since the
// standard library sees a name without an extension there.
bool EndsWithPng(const std::filesystem::path& file) {
  return ToLowerAscii(file.extension().string()) == ".png";
}

// The whole text must be the number: "720p" stops before the end, and "+5", " 5", an empty text or
// a value too large for an int fail too. A minus sign is read, so callers check the range
// themselves.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

CommandLine::Exit Mistake(const std::string& text) {
  return {CommandLine::kUsageError,
          "anvilheart: " + text + "\nRun 'anvilheart --help' for the options."};
}

}  // namespace

std::variant<std::pair<int, int>, std::string> CommandLine::ParseWindowSize(
    const std::string& text) {
  // Only the first x splits the text, so "1280x720x2" leaves "720x2" as the height, which is not a
  // whole number and is refused.
  const auto x = text.find_first_of("xX");
  const std::string bad = "--window takes WIDTHxHEIGHT such as 1280x720, not '" + text + "'";
  if (x == std::string::npos) return bad;
  const auto width = WholeNumber(text.substr(0, x));
  const auto height = WholeNumber(text.substr(x + 1));
  if (!width || !height) return bad;
  if (*width < kMinWindowSide || *height < kMinWindowSide || *width > kMaxWindowSide ||
      *height > kMaxWindowSide) {
    return "--window sides must be from " + std::to_string(kMinWindowSide) + " to " +
           std::to_string(kMaxWindowSide) + " pixels, not " + text;
  }
  return std::pair<int, int>{*width, *height};
}

CommandLine::Outcome CommandLine::Parse(int argc, const char* const* argv) {
  CLI::App app{"Anvilheart: run a blacksmith's shop.", "anvilheart"};
  app.footer(std::string(kKeysHelp) + "\n" + ScriptParser::Help());
  app.set_version_flag("--version", std::string("anvilheart ") + ANVILHEART_VERSION,
                       "Print the version and quit");
  LaunchOptions options;
  // Set before parsing so that it stands unless --content replaces it below.
  options.contentDir = ContentLocation::Default();
  std::string dataDir;
  std::string contentDir;
  std::string language;
  int frames = 0;
  std::string screenshot;
  std::string script;
  std::string window;
  std::string checkContent;
  std::string seed;
  auto* dataDirOption =
      app.add_option("--data-dir", dataDir, "Folder for the saved game and settings");
  auto* contentOption =
      app.add_option("--content", contentDir, "Content folder (default: the shipped content)");
  auto* languageOption = app.add_option("--lang", language, "Language: " + LanguageList());
  app.add_flag("--headless", options.headless, "Run without a display (offscreen, software)");
  auto* framesOption = app.add_option("--frames", frames, "Run N frames (N >= 1), then quit");
  auto* screenshotOption =
      app.add_option("--screenshot", screenshot, "Write the last frame to FILE.png");
  auto* scriptOption =
      app.add_option("--script", script, "Play a script of clicks, drags and waits (see below)");
  app.add_option("--window", window, "Window size WIDTHxHEIGHT (default 1280x720)");
  auto* checkOption =
      app.add_option("--check-content", checkContent,
                     "Check the content folder DIR (default: the shipped one) and quit");
  // Lets the option stand without a folder; it then counts as given while its text stays empty,
  // which is told apart near the end of Parse.
  checkOption->expected(0, 1);
  auto* seedOption = app.add_option("--seed", seed, "Seed of the game's random numbers");
  std::string replay;
  auto* replayOption = app.add_option(
      "--replay", replay,
      "Play back a run recorded by anvilheart-sim --record, in memory: no save is written");
  // A replay cannot be combined with these options; CLI11 reports the clash as a parse error,
  // which becomes a usage mistake below.
  for (CLI::Option* other : {dataDirOption, seedOption, scriptOption, framesOption, languageOption})
    replayOption->excludes(other);
  // The help and version exceptions derive from ParseError, so they must be caught before it;
  // otherwise --help would end as a mistake with code 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Exit{0, app.help()};
  } catch (const CLI::CallForVersion& version) {
    return Exit{0, std::string(version.what()) + "\n"};
  } catch (const CLI::ParseError& error) {
    return Mistake(error.what());
  }
  // An option given with an empty value is a mistake, never the same as leaving it out.
  struct TextOption {
    const CLI::Option* option;
    const std::string* value;
    const char* what;
  };
  const TextOption textOptions[] = {{dataDirOption, &dataDir, "a folder"},
                                    {contentOption, &contentDir, "a folder"},
                                    {languageOption, &language, "a language code"},
                                    {screenshotOption, &screenshot, "a file"},
                                    {scriptOption, &script, "a file"},
                                    {seedOption, &seed, "a whole number"},
                                    {replayOption, &replay, "a file"}};
  for (const auto& [option, value, what] : textOptions) {
    // The count tells an option given as empty from one left out, as both leave the text empty.
    if (option->count() > 0 && value->empty()) {
      return Mistake(option->get_name() + " takes " + what + ", not an empty text");
    }
  }
  if (!dataDir.empty()) options.dataDir = dataDir;
  if (!contentDir.empty()) options.contentDir = contentDir;
  // Checked whether the folder came from --content or is the default, so a run without its content
  // stops here with a message.
  if (!std::filesystem::is_directory(options.contentDir)) {
    return Mistake("the content folder " + options.contentDir.string() + " does not exist");
  }
  if (!language.empty() && !Localization::IsSupported(language)) {
    return Mistake("--lang takes one of " + LanguageList() + ", not '" + language + "'");
  }
  options.language = language;
  // Asks for the count and not the value, because an explicit --frames 0 would otherwise look like
  // the untouched default and pass unnoticed.
  if (framesOption->count() > 0) {
    if (frames < 1)
      return Mistake("--frames takes a whole number of at least 1, not " + std::to_string(frames));
    options.frames = frames;
  }
  if (!screenshot.empty()) {
    if (!EndsWithPng(screenshot))
      return Mistake("--screenshot writes a .png file, not " + screenshot);
    if (std::filesystem::is_directory(screenshot))
      return Mistake("--screenshot names a file to write, but " + screenshot + " is a folder");
    options.screenshot = screenshot;
  }
  if (!script.empty()) {
    // Only a regular file of a sane size is read: opening a pipe here would wait forever.
    std::error_code error;
    if (!std::filesystem::is_regular_file(script, error))
      return Mistake("cannot read the script " + script + ": not a regular file");
    // If the size cannot be read, file_size returns the largest value of its type, so such a
    // script is refused here as well.
    if (std::filesystem::file_size(script, error) > ScriptParser::kMaxFileSize)
      return Mistake("cannot read the script " + script + ": it is larger than " +
                     std::to_string(ScriptParser::kMaxFileSize) + " bytes");
    options.script = script;
  }
  if (!replay.empty()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(replay, error))
      return Mistake("cannot read the replay " + replay + ": not a regular file");
    options.replay = replay;
  }
  if (!window.empty()) {
    const auto size = ParseWindowSize(window);
    // The variant holds either the size or the finished error text, which is passed on as it is.
    if (const auto* error = std::get_if<std::string>(&size)) return Mistake(*error);
    std::tie(options.windowWidth, options.windowHeight) = std::get<std::pair<int, int>>(size);
    options.windowSizeGiven = true;
  }
  if (checkOption->count() > 0) {
    // Without a folder of its own the check takes the one settled above: that of --content if
    // given, else the default.
    options.checkContent =
        checkContent.empty() ? options.contentDir : std::filesystem::path(checkContent);
  }
  if (!seed.empty()) {
    // Read as unsigned 32-bit rather than through WholeNumber, whose int ends at 2147483647. A
    // minus sign does not parse for an unsigned type, and 4294967296 is out of range, so both
    // reach the message.
    std::uint32_t value = 0;
    const char* end = seed.data() + seed.size();
    const auto [ptr, error] = std::from_chars(seed.data(), end, value);
    if (error != std::errc() || ptr != end) {
      return Mistake("--seed takes a whole number from 0 to 4294967295, not '" + seed + "'");
    }
    options.seed = value;
  }
  return options;
}

}  // namespace anvil
