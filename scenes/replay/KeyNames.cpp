/*
 * Translates key codes to replay-file words and back through one shared table, searched from the
 * front in both directions, so a key added there becomes writable and readable at once.
 */
#include "scenes/replay/KeyNames.h"

#include <array>
#include <utility>

namespace anvil {
namespace {

constexpr std::array<std::pair<KeyCode, std::string_view>, 18> kNames{{
    {KeyCode::Escape, "Escape"},
    {KeyCode::Return, "Return"},
    {KeyCode::Space, "Space"},
    {KeyCode::Left, "Left"},
    {KeyCode::Right, "Right"},
    {KeyCode::Up, "Up"},
    {KeyCode::Down, "Down"},
    {KeyCode::Home, "Home"},
    {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::E, "E"},
    {KeyCode::Q, "Q"},
}};

}  // namespace

std::string_view KeyName(KeyCode key) {
  for (const auto& [code, name] : kNames) {
    if (code == key) return name;
  }
  // A key outside the table is written as "?", a word KeyFromName does not know, so a replay line
  // holding it is refused when read.
  return "?";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  for (const auto& [code, keyName] : kNames) {
    if (keyName == name) return code;
  }
  return std::nullopt;
}

}  // namespace anvil
