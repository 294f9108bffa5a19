#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextRun.h"

namespace anvil {

// A text on a canvas: labels, counts, money, messages. It shows either a plain text or the
// translation of a localization key (re-translated whenever the language changes). With rich
// text on, colour tags split it into coloured runs (RichTextParser); the front end draws the
// runs in the font size, weight and alignment given here, wrapping at the rectangle's width
// when `wrap` is on. Texts are not raycast targets unless a scene makes them one, so a label
// never takes a click meant for the widget behind it. Used by scene builders, the game's
// components and the front end.
class Text : public Graphic {
 public:
  Text();

  int fontSize = 20;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bold = false;
  bool richText = true;

  // Content. SetText shows a fixed text and forgets any key.
  void SetText(std::string text);
  const std::string& text() const { return text_; }

  // What is drawn: the runs of the text (one uncoloured run when rich text is off), and the
  // text without its understood tags.
  std::vector<TextRun> Runs() const;
  std::string PlainText() const;

 private:
  std::string text_;
};

}  // namespace anvil
