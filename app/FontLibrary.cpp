/*
 * Finds the font files once, then hands out opened faces from a cache keyed by weight, chain
 * position and pixel size. Discover leaves both chains with at least one face, which FaceFor
 * relies on when it answers 0. FaceFor opens faces through Open as it searches, and its answer is
 * meant for Open with the same weight and size. SetLanguage swaps face indexes and empties the
 * cache, so font pointers obtained earlier must not be used after it returns true.
 */
#include "app/FontLibrary.h"

#include <spdlog/spdlog.h>

#include <array>
#include <optional>
#include <system_error>

namespace anvil {

namespace {

struct Wanted {
  const char* fileName;
  int index;
};

// In order of the chain. Index 1 of the CJK collection is its Korean face (index 0 the
// Japanese one, chosen for Japanese texts); both cover kana, Hangul and the ideographs.
constexpr std::array<Wanted, 2> kRegular{{{"DejaVuSans.ttf", 0}, {"NotoSansCJK-Regular.ttc", 1}}};
constexpr std::array<Wanted, 2> kBold{{{"DejaVuSans-Bold.ttf", 0}, {"NotoSansCJK-Bold.ttc", 1}}};

std::optional<std::filesystem::path> FindByName(const std::filesystem::path& root,
                                                const std::string& fileName) {
  std::error_code error;
  for (auto entry = std::filesystem::recursive_directory_iterator(
           root, std::filesystem::directory_options::skip_permission_denied, error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    // When two files share the name, the first in directory order wins, and that order is
    // unspecified.
    if (entry->path().filename() == fileName && entry->is_regular_file(error)) {
      return entry->path();
    }
  }
  return std::nullopt;
}

template <std::size_t N>
std::vector<FontLibrary::FaceFile> FindChain(const std::filesystem::path& root,
                                             const std::array<Wanted, N>& wanted) {
  // A missing face leaves no gap: without DejaVu, the CJK face moves up to position 0.
  std::vector<FontLibrary::FaceFile> chain;
  for (const Wanted& face : wanted) {
    if (auto file = FindByName(root, face.fileName)) {
      chain.push_back({*file, face.index});
    } else {
      spdlog::warn("font {} is not under {}; its scripts fall back to the other faces",
                   face.fileName, root.string());
    }
  }
  return chain;
}

}  // namespace

Result<std::unique_ptr<FontLibrary>> FontLibrary::Discover(const std::filesystem::path& fontRoot) {
  auto regular = FindChain(fontRoot, kRegular);
  auto bold = FindChain(fontRoot, kBold);
  if (regular.empty() && bold.empty()) {
    return Result<std::unique_ptr<FontLibrary>>::Error(
        "no font found under " + fontRoot.string() +
        ": looked for DejaVuSans.ttf and NotoSansCJK-Regular.ttc (Debian packages "
        "fonts-dejavu-core and fonts-noto-cjk)");
  }
  if (regular.empty()) regular = bold;
  if (bold.empty()) bold = regular;
  return std::unique_ptr<FontLibrary>(new FontLibrary(std::move(regular), std::move(bold)));
}

bool FontLibrary::SetLanguage(std::string_view code) {
  const int wanted = code == "ja" ? kJapaneseFace : kKoreanFace;
  bool changed = false;
  for (auto* chain : {&regular_, &bold_}) {
    for (FaceFile& face : *chain) {
      // Only a collection holds both faces; a plain .ttf keeps its index 0.
      if (face.file.extension() != ".ttc" || face.index == wanted) continue;
      face.index = wanted;
      changed = true;
    }
  }
  // The cache key does not hold the face index, so old entries would go on answering with the
  // previous language's face.
  if (changed) open_.clear();
  return changed;
}

TTF_Font* FontLibrary::Open(Weight weight, std::size_t position, int pixelSize) {
  const OpenKey key{static_cast<int>(weight), position, pixelSize};
  if (const auto found = open_.find(key); found != open_.end()) return found->second.get();
  const FaceFile& face = Face(weight, position);
  FontPtr font(TTF_OpenFontIndex(face.file.string().c_str(), pixelSize, face.index));
  if (!font) {
    spdlog::error("font {} does not open at {} px: {}", face.file.string(), pixelSize,
                  TTF_GetError());
  }
  TTF_Font* raw = font.get();
  // A null is stored too, so a face that fails to open is tried and logged once per key until the
  // cache is cleared.
  open_.emplace(key, std::move(font));
  return raw;
}

std::size_t FontLibrary::FaceFor(Weight weight, char32_t codepoint, int pixelSize) {
  // ASCII goes to the first face without opening or asking it.
  if (codepoint < 0x80) return 0;
  for (std::size_t position = 0; position < ChainLength(weight); ++position) {
    TTF_Font* font = Open(weight, position, pixelSize);
    if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint)) != 0) return position;
  }
  return 0;
}

}  // namespace anvil
