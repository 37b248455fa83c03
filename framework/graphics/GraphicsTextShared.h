// What both files of the text drawing (GraphicsText.cpp, GraphicsTextDecor.cpp)
// ask: the language service the texts are drawn in, and whether a text holds
// a unit.
#pragma once

#include <memory>
#include <string>

#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/base/services/LanguageServices.h"

namespace ardel::stage::ui {

inline std::shared_ptr<util::LanguageServices> TextLanguage() { return Service<util::LanguageServices>::Get(); }

inline bool TextHas(const String& s, char16_t c) { return s.str().find(c) != std::u16string::npos; }

}  // namespace ardel::stage::ui
