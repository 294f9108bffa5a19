#pragma once

// Runs a program with arguments and collects its exit code and output, for tests that drive
// the game's command-line tools end to end.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace anvil::test {

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

class ProcessRunner {
 public:
  // `scratch` is a directory for the captured output files.
  explicit ProcessRunner(std::string scratch) : scratch_(std::move(scratch)) {}

  ProcessResult Run(const std::string& program, const std::vector<std::string>& args) const {
    // Capture files of their own, so runs in parallel never share one.
    const std::string outFile = UniqueFile("stdout");
    const std::string errFile = UniqueFile("stderr");
    std::string command = Quoted(program);
    for (const std::string& arg : args) {
      command += " " + Quoted(arg);
    }
    command += " >" + Quoted(outFile) + " 2>" + Quoted(errFile) + " </dev/null";
    const int status = std::system(command.c_str());
    ProcessResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = Slurp(outFile);
    result.err = Slurp(errFile);
    std::remove(outFile.c_str());
    std::remove(errFile.c_str());
    return result;
  }

  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::string UniqueFile(const std::string& kind) const {
    std::string pattern = scratch_ + "/." + kind + "-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) {
      ::close(fd);
    }
    return pattern;
  }

  static std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
      quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
  }

  std::string scratch_;
};

}  // namespace anvil::test
