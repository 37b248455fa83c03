// Messages to named host objects inside this process: a receiver registers
// under an object name, and Send delivers a method name with one text
// argument to the receivers of that name (the platform's close notice of a
// web view reaches the overlay this way). Nothing outside the process can
// post to it. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/String.h"

namespace ardel::stage::ui {

class HostMessageBus {
 public:
  using Receiver = std::function<void(const String& method, const String& arg)>;
  // Removes its receiver when destroyed.
  class Registration {
   public:
    explicit Registration(int64_t id) : id_(id) {}
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

   private:
    int64_t id_;
  };

  HostMessageBus() = delete;

  static std::unique_ptr<Registration> Register(const String& objectName, Receiver receiver);
  // Delivers to every receiver registered under `objectName` (in the order
  // of registration); answers how many there were.
  static int32_t Send(const String& objectName, const String& method, const String& arg);
  static bool Has(const String& objectName);

 private:
  struct Entry {
    int64_t id;
    String name;
    std::shared_ptr<Receiver> receiver;
  };
  static inline std::vector<Entry> entries_;
  static inline int64_t nextId_ = 1;
};

}  // namespace ardel::stage::ui
