#include "platform/ui/Text.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RichTextParser.h"

namespace anvil {

Text::Text() { raycastTarget = false; }

void Text::SetText(std::string text) {
  Unsubscribe();
  key_.clear();
  text_ = std::move(text);
}

void Text::SetTextKey(std::string key) {
  Unsubscribe();
  key_ = std::move(key);
  Translate();
  // A text set before it is live (its scene still being built or loading) subscribes when it
  // goes live; one hidden before that never holds a subscription.
  if (isLive()) Subscribe();
}

std::vector<TextRun> Text::Runs() const {
  if (!richText) {
    if (text_.empty()) return {};
    return {TextRun{text_, std::nullopt}};
  }
  return RichTextParser::Parse(text_);
}

std::string Text::PlainText() const { return richText ? RichTextParser::PlainText(text_) : text_; }

void Text::OnEnable() {
  if (key_.empty()) return;
  // The language may have changed while the text was not live.
  Translate();
  Subscribe();
}

void Text::OnDisable() { Unsubscribe(); }

void Text::OnDestroy() { Unsubscribe(); }

Localization* Text::ResolvedLocalization() const {
  if (localization) return localization;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  return canvas ? canvas->localization : nullptr;
}

void Text::Translate() {
  if (key_.empty()) return;
  if (const Localization* texts = ResolvedLocalization()) {
    text_ = texts->Translate(key_);
    return;
  }
  if (text_ != key_) {
    spdlog::warn("text \"{}\" has no localization for its key \"{}\"", gameObject().name, key_);
  }
  text_ = key_;
}

void Text::Subscribe() {
  Localization* texts = ResolvedLocalization();
  if (!texts || key_.empty() || subscribedTo_ == texts) return;
  Unsubscribe();
  subscribedTo_ = texts;
  subscription_ = texts->LanguageChanged().AddListener([this](const std::string&) { Translate(); });
}

void Text::Unsubscribe() {
  if (!subscribedTo_) return;
  subscribedTo_->LanguageChanged().RemoveListener(subscription_);
  subscribedTo_ = nullptr;
  subscription_ = 0;
}

}  // namespace anvil
