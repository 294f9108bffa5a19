/*
 * Hands an address to the desktop's opener through SDL. Open passes on text with a known scheme
 * unchanged; other text is taken as a path, which must lead to a regular file and goes through
 * FileAddress first.
 */
#include "app/WebBrowser.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>

namespace anvil {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string WebBrowser::FileAddress(std::string_view path) {
  if (path.empty() || path.front() != '/') return {};
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string address = "file://";
  for (const char c : path) {
    // A plain char may be negative, which would make the shift below index outside kHex; as
    // unsigned, 0xC3 gives "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (Unreserved(byte)) {
      address += c;
    } else {
      address += '%';
      address += kHex[byte >> 4];
      address += kHex[byte & 0x0F];
    }
  }
  return address;
}

bool WebBrowser::Open(std::string_view address) {
  std::string url;
  if (StartsWith(address, "http://") || StartsWith(address, "https://") ||
      StartsWith(address, "file://")) {
    url = std::string(address);
  } else {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(std::string(address), error);
    // Both calls report through the error code instead of throwing. An unknown scheme such as
    // "mailto:" also ends up here, as a file name that is not found.
    if (error || !std::filesystem::is_regular_file(path, error)) {
      spdlog::warn("no page to open at {}", address);
      return false;
    }
    url = FileAddress(path.string());
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    spdlog::warn("the browser did not start for {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace anvil
