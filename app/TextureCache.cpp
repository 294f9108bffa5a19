#include "app/TextureCache.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace anvil {

TextureCache::TextureCache(SDL_Renderer* renderer, ResourceLocator locator)
    : renderer_(renderer), locator_(std::move(locator)), placeholder_(MakePlaceholder()) {}

int TextureCache::QuantizeSize(int pixels) {
  constexpr int kStep = 4;
  const int clamped = std::clamp(pixels, 1, 4096);
  return (clamped + kStep - 1) / kStep * kStep;
}

SDL_Texture* TextureCache::Get(const std::string& resource, int pixelWidth, int pixelHeight) {
  if (const auto fixed = fixedSize_.find(resource); fixed != fixedSize_.end()) {
    return fixed->second;
  }
  const Key key{resource, QuantizeSize(pixelWidth), QuantizeSize(pixelHeight)};
  if (const auto found = textures_.find(key); found != textures_.end()) return found->second.get();
  TexturePtr loaded = Load(resource, std::get<1>(key), std::get<2>(key));
  if (!loaded) {
    fixedSize_[resource] = placeholder_.get();
    return placeholder_.get();
  }
  SDL_Texture* raw = loaded.get();
  const auto file = locator_.Find(resource);
  if (file && !IsSvg(*file)) {
    fixedSize_[resource] = raw;
    textures_.emplace(Key{resource, 0, 0}, std::move(loaded));
  } else {
    textures_.emplace(key, std::move(loaded));
  }
  return raw;
}

TexturePtr TextureCache::Load(const std::string& resource, int pixelWidth, int pixelHeight) {
  const auto file = locator_.Find(resource);
  if (!file) {
    ReportOnce(resource, "no such picture under " + locator_.contentRoot().string());
    return nullptr;
  }
  TexturePtr texture = LoadFile(*file, pixelWidth, pixelHeight);
  if (!texture) ReportOnce(resource, file->string() + " does not load: " + IMG_GetError());
  ++loads_;
  return texture;
}

TexturePtr TextureCache::LoadFile(const std::filesystem::path& file, int pixelWidth,
                                  int pixelHeight) const {
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!stream) return nullptr;
  SurfacePtr surface(IsSvg(file) ? IMG_LoadSizedSVG_RW(stream, pixelWidth, pixelHeight)
                                 : IMG_Load_RW(stream, 0));
  SDL_RWclose(stream);
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Point TextureCache::NaturalSize(const std::string& resource) {
  if (const auto found = naturalSizes_.find(resource); found != naturalSizes_.end()) {
    return found->second;
  }
  SDL_Point size{0, 0};
  if (const auto file = locator_.Find(resource)) {
    if (SurfacePtr surface{IMG_Load(file->string().c_str())}) size = {surface->w, surface->h};
  }
  naturalSizes_[resource] = size;
  return size;
}

bool TextureCache::IsSvg(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

void TextureCache::ReportOnce(const std::string& resource, const std::string& problem) {
  if (reported_.insert(resource).second) {
    spdlog::error("picture '{}' is drawn as a placeholder: {}", resource, problem);
  }
}

TexturePtr TextureCache::MakePlaceholder() const {
  constexpr int kSide = 8;
  std::array<Uint32, kSide * kSide> pixels{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
      pixels[static_cast<std::size_t>(y * kSide + x)] = magenta ? 0xFFFF00FFu : 0xFF000000u;
    }
  }
  TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, kSide, kSide));
  if (!texture) return texture;
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kSide * 4);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace anvil
