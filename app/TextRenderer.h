#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/FontLibrary.h"
#include "app/SdlDeleter.h"
#include "app/TextStyle.h"
#include "app/TexturePixels.h"

namespace anvil {

// Turns texts into textures, once: a text block is laid out and rasterized the first time it
// is drawn with a given string, font size, weight, colour, wrap width and alignment, and the
// texture is reused on every later frame. Alpha is applied when the texture is drawn, so a
// fading text is not rasterized again. Blocks unused for a while are dropped when the cache
// grows large. Used by the text, button, tooltip and overlay drawers.
class TextRenderer {
 public:
  struct Block {
    SDL_Texture* texture = nullptr;  // null for an empty text
    int width = 0;                   // output pixels
    int height = 0;
  };

  // `keepPixels`: the window is drawn in software; each block's pixels are kept for the
  // renderer to copy directly (see TexturePixels).
  TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, bool keepPixels = false);

  // The rasterized block for a text with colour tags.
  const Block& Render(std::string_view markup, const TextStyle& style);
  // Size of the block without keeping a texture.
  Block Measure(std::string_view markup, const TextStyle& style);

  // Called once per frame; trims the cache when it holds too many blocks.
  void EndFrame();
  // Drops every block (the fonts changed).
  void Clear() { blocks_.clear(); }

  // Counters for tests and the benchmark.
  std::size_t hits() const { return hits_; }
  std::size_t misses() const { return misses_; }
  std::size_t entries() const { return blocks_.size(); }

  static constexpr std::size_t kMaxBlocks = 1024;

 private:
  struct Entry {
    TexturePtr texture;
    std::unique_ptr<TexturePixels> pixels;
    Block block;
    std::uint64_t lastUsed = 0;
  };

  // What tells blocks apart: the text and the style's settings as whole numbers.
  using Settings = std::array<long, 9>;
  struct KeyView {
    std::string_view markup;
    Settings settings;
  };
  struct Key {
    std::string markup;
    Settings settings;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
    std::size_t operator()(const Key& key) const {
      return (*this)(KeyView{key.markup, key.settings});
    }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.settings == b.settings && std::string_view(a.markup) == std::string_view(b.markup);
    }
  };

  static Settings SettingsOf(const TextStyle& style);
  Entry Rasterize(std::string_view markup, const TextStyle& style);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  bool keepPixels_;
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> blocks_;
  std::uint64_t frame_ = 0;
  std::size_t hits_ = 0;
  std::size_t misses_ = 0;
};

}  // namespace anvil
