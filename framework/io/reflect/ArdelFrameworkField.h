// The mark on a service field whose value is pushed into the service when it
// is set up (InterfaceBase.h), and the accessor by which a service takes a
// marked field's value when it has no property of that name.
#pragma once

#include <functional>
#include <limits>

#include "framework/base/String.h"
#include "framework/io/reflect/ClassRegistry.h"

namespace ardel::stage::util {

class ArdelFrameworkFieldAttribute : public FieldMark {
 public:
  // Without a range (Minimum and Maximum are not numbers).
  ArdelFrameworkFieldAttribute(String folder, String summary, bool playingReadOnly, bool onCreate)
      : folder_(std::move(folder)),
        summary_(std::move(summary)),
        playingReadOnly_(playingReadOnly),
        onCreate_(onCreate) {}
  ArdelFrameworkFieldAttribute(String folder, String summary, double minimum, double maximum, bool playingReadOnly,
                               bool onCreate)
      : folder_(std::move(folder)),
        summary_(std::move(summary)),
        minimum_(minimum),
        maximum_(maximum),
        playingReadOnly_(playingReadOnly),
        onCreate_(onCreate) {}

  // For editing tools; the running system does not read these.
  const String& Folder() const noexcept { return folder_; }
  const String& Summary() const noexcept { return summary_; }
  double Minimum() const noexcept { return minimum_; }
  double Maximum() const noexcept { return maximum_; }
  bool PlayingReadOnly() const noexcept { return playingReadOnly_; }
  // Pushed in the creation pass (true) or in the start pass (false).
  bool OnCreate() const noexcept { return onCreate_; }

 private:
  String folder_;
  String summary_;
  double minimum_ = std::numeric_limits<double>::quiet_NaN();
  double maximum_ = std::numeric_limits<double>::quiet_NaN();
  bool playingReadOnly_ = false;
  bool onCreate_ = false;
};

// A service's way to read and write a marked field's value by the field's name.
struct ArdelFrameworkFieldAccessor {
  String Name;
  std::function<Object()> GetMethod;
  std::function<void(const Object&)> SetMethod;
};

}  // namespace ardel::stage::util
