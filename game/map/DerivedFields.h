// Declares the saved fields of a class derived from another saved game
// object: its own fields come first in the save order, then its base's.
#pragma once

#include "framework/base/FieldList.h"

#define ARDEL_DERIVED_FIELDS(CLASS, BASE, LIST) \
  LIST(ARDEL_FIELD_DECLARE_)                    \
 public:                                        \
  template <class V>                            \
  static void DescribeFields(V& v) {            \
    using ArdelSelf_ = CLASS;                   \
    LIST(ARDEL_FIELD_LIST_)                     \
    BASE::DescribeFields(v);                    \
  }
