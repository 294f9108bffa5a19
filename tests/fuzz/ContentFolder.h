#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A content folder of the fuzz targets whose loaders read files: it starts as a copy of the
// named files of the shipped content, and each input replaces one of them for one read, after
// which the shipped text is put back so every input meets the same folder.
class ContentFolder {
 public:
  explicit ContentFolder(const std::vector<std::string>& files) {
    char pattern[] = "/tmp/anvilheart-fuzz-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (made == nullptr) std::abort();
    root_ = made;
    for (const std::string& file : files) {
      std::ifstream in(std::filesystem::path(ANVILHEART_DEFAULT_CONTENT_DIR) / file,
                       std::ios::binary);
      shipped_[file] = std::string(std::istreambuf_iterator<char>(in), {});
      Put(file, shipped_[file]);
    }
  }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;
  ~ContentFolder() {
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }

  const std::filesystem::path& root() const { return root_; }

  // Writes `text` as `file` of the folder.
  void Put(const std::string& file, std::string_view text) const {
    std::filesystem::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  // Puts the shipped text of `file` back.
  void Restore(const std::string& file) const { Put(file, shipped_.at(file)); }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::string> shipped_;
};
