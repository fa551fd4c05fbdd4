// What the error box says for a failure's message.
#ifndef QUORRIN_PLATFORM_UI_ERROR_TEXT_H_
#define QUORRIN_PLATFORM_UI_ERROR_TEXT_H_

#include <string>
#include <string_view>

namespace quorrin {

// The UTF-8 message with "." appended when it is not empty and its last
// character lies above U+002E, so that a message ending in a letter, a
// digit, kana or kanji reads as a sentence, while one that already ends in
// punctuation or a blank is shown as it is.
std::string ErrorBoxText(std::string_view message);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_ERROR_TEXT_H_
