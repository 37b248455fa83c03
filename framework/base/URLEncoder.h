// URLEncoder: the URL encoding of query values as the server reads them.
// Only space ("+") and "*", "-", ".", "_" (themselves) are kept readable;
// every other unit, letters and digits included, is percent-encoded.
#pragma once

#include <utility>

#include "framework/base/String.h"

namespace ardel::java::net {

class URLEncoder {
 public:
  URLEncoder() = delete;

  // Encode(s, "UTF-8").
  static String Encode(const String& s);
  // Each unit of `s`: its entry of convertTable, else the unit alone encoded
  // in `enc` (a lone surrogate gives the encoding's replacement bytes), each
  // byte as "%" and two upper-case hexadecimal digits.
  static String Encode(const String& s, const String& enc);

  // The units written as text of their own, with that text.
  static constexpr std::pair<char16_t, const char16_t*> convertTable[] = {
      {u' ', u"+"}, {u'*', u"*"}, {u'-', u"-"}, {u'.', u"."}, {u'_', u"_"},
  };
};

}  // namespace ardel::java::net
