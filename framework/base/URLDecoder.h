// URLDecoder: reads URL-encoded query values back.
#pragma once

#include "framework/base/String.h"

namespace ardel::java::net {

class URLDecoder {
 public:
  URLDecoder() = delete;

  // Decode(s, "UTF-8").
  static String Decode(const String& s);
  // "+" stands for a space; "%" and two hexadecimal digits (either case,
  // blanks around them tolerated) for one byte; any other unit for its own
  // bytes in `enc`. The bytes are then decoded in `enc`. A "%" without two
  // hexadecimal digits after it fails with FormatException.
  static String Decode(const String& s, const String& enc);
};

}  // namespace ardel::java::net
