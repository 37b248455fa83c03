// The framework's Base64 coder: the standard alphabet of RFC 4648 with "="
// padding and no line breaks, over bytes and over the UTF-8 form of texts.
//
// Decoding is strict: a valid text is made of whole groups of four alphabet
// characters, padding only at the end of the last group, no blanks, and the
// unused low bits of the last character are zero (so every byte sequence has
// exactly one text, and changing a character of a text always changes its
// bytes or makes it invalid). Anything else decodes to absent; decoding never
// raises.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::util {

class Base64 {
 public:
  Base64() = default;

  // The Base64 text of the bytes; an absent array: argument-null error.
  static String Encode(const ByteArray& bytes);
  // Encode of the text's UTF-8 bytes; an absent text: argument-null error.
  static String Encode(const String& str);
  // The bytes of a Base64 text; absent for an absent or invalid text.
  static ByteArray Decode(const String& str);
  // Decode of the bytes read as UTF-8 text; absent for absent bytes.
  static ByteArray Decode(const ByteArray& bytes);
};

}  // namespace ardel::stage::util
