#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/SdlDeleter.h"
#include "platform/storage/Result.h"

namespace anvil {

// The fonts texts are drawn with, found by file name under the system font folder: DejaVu Sans
// for Latin and Cyrillic, Noto Sans CJK for Korean and Japanese. Faces form a fallback chain:
// every character is drawn with the first face that has a glyph for it, so a text that mixes
// scripts draws whole. Faces open lazily at the sizes asked for (the large CJK face only when a
// text needs it). Used by the text renderer.
class FontLibrary {
 public:
  enum class Weight { Regular, Bold };

  // One face of the chain: its file and its index inside a font collection.
  struct FaceFile {
    std::filesystem::path file;
    int index = 0;
  };

  // Looks for the fonts under `fontRoot` (normally /usr/share/fonts); fails with the names of
  // the files it looked for when not even one face is there.
  static Result<std::unique_ptr<FontLibrary>> Discover(
      const std::filesystem::path& fontRoot = "/usr/share/fonts");

  // The language of the texts: the CJK collection's Japanese face draws Japanese, its Korean
  // face everything else (the shared ideographs differ in shape between the two). Returns
  // whether the faces changed; every opened face is closed then.
  bool SetLanguage(std::string_view code);

  // The chain's length for a weight (at least one face).
  std::size_t ChainLength(Weight weight) const { return Chain(weight).size(); }
  const FaceFile& Face(Weight weight, std::size_t position) const {
    return Chain(weight)[position];
  }

  // The opened face `position` of the chain at `pixelSize`; null when it does not open.
  TTF_Font* Open(Weight weight, std::size_t position, int pixelSize);
  // The chain position that draws `codepoint` at `pixelSize`: the first face with the glyph,
  // or 0 (which then draws its missing-glyph box).
  std::size_t FaceFor(Weight weight, char32_t codepoint, int pixelSize);

 private:
  using OpenKey = std::tuple<int, std::size_t, int>;

  FontLibrary(std::vector<FaceFile> regular, std::vector<FaceFile> bold)
      : regular_(std::move(regular)), bold_(std::move(bold)) {}
  const std::vector<FaceFile>& Chain(Weight weight) const {
    return weight == Weight::Bold ? bold_ : regular_;
  }

  static constexpr int kKoreanFace = 1;
  static constexpr int kJapaneseFace = 0;

  std::vector<FaceFile> regular_;
  std::vector<FaceFile> bold_;
  std::map<OpenKey, FontPtr> open_;
};

}  // namespace anvil
