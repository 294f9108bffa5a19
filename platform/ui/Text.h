#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextRun.h"

namespace anvil {

class Localization;

// A text on a canvas: labels, counts, money, messages. It shows either a plain text or the
// translation of a localization key, re-translated whenever the language changes while the
// text is live (and when it goes live again after a change). The translation comes from the
// text's own localization or, when that is unset, from its canvas's. With rich text on, colour
// tags split it into coloured runs (RichTextParser); the front end draws the runs in the font
// size, weight and alignment given here, wrapping at the rectangle's width when `wrap` is on.
// Texts are not raycast targets unless a scene makes them one, so a label never takes a click
// meant for the widget behind it. Used by scene builders, the game's components and the front
// end.
class Text : public Graphic {
 public:
  Text();

  int fontSize = 20;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bold = false;
  bool richText = true;
  // A label on a button or tab: the front end draws it smaller, down to `minFontSize`, where
  // its words would not fit the rectangle at `fontSize` (a long translation).
  bool shrinkToFit = false;
  int minFontSize = 12;
  Localization* localization = nullptr;  // the canvas's when unset; must outlive the scene

  // Content. SetText shows a fixed text and forgets any key. SetTextKey shows the key's
  // translation; with no localization reachable yet it shows the key until the text goes live
  // under one.
  void SetText(std::string text);
  void SetTextKey(std::string key);
  const std::string& text() const { return text_; }
  const std::string& textKey() const { return key_; }

  // What is drawn: the runs of the text (one uncoloured run when rich text is off), and the
  // text without its understood tags.
  std::vector<TextRun> Runs() const;
  std::string PlainText() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Localization* ResolvedLocalization() const;
  void Translate();
  void Subscribe();
  void Unsubscribe();

  std::string text_;
  std::string key_;
  Localization* subscribedTo_ = nullptr;
  std::uint64_t subscription_ = 0;
};

}  // namespace anvil
