// A resource pack: the pictures, sprite animations and sounds named by the
// pack's list files. The loaders and the drawing layer share this class, so it
// lives here: make an empty pack, load it from a packaged folder or from
// archive bytes, release it. The loading itself belongs to the drawing layer,
// which installs its ResourcePackServices; until then loading fails with a
// not-supported error.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/io/services/ResourcePackServices.h"

namespace ardel::stage::ui {

class ResourceManager {
 public:
  // Default list names, by list number: pictures, sprite animations, sounds,
  // figures, action tables, textures, groups.
  static constexpr std::array<const char16_t*, 7> LIST_FILE = {u"img.inf", u"seb.inf", u"snd.inf", u"fig.inf",
                                                               u"act.inf", u"tex.inf", u"grp.inf"};

  // An empty pack. Each argument names one list file; absent keeps the
  // default name, and a non-empty name without "." gets ".inf" appended.
  ResourceManager(const String& imgList, const String& sebList, const String& sndList, const String& figList,
                  const String& actList, const String& texList, const String& grpList) {
    const String* given[7] = {&imgList, &sebList, &sndList, &figList, &actList, &texList, &grpList};
    for (std::size_t i = 0; i < listFile_.size(); ++i) {
      String name = given[i]->IsNull() ? String(LIST_FILE[i]) : *given[i];
      if (!name.IsNullOrEmpty() && name.view().find(u'.') == std::u16string_view::npos) name += u".inf";
      listFile_[i] = name;
    }
  }
  virtual ~ResourceManager() = default;

  // The name of list file `index` (0 to 6).
  const String& ListFile(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(listFile_.size())) {
      throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    return listFile_[static_cast<std::size_t>(index)];
  }

  // Loads the pack from a packaged folder; failures reach the caller.
  void Load(const String& directory, int32_t version) { Loader()->Load(*this, directory, version); }
  // Loads the pack from archive bytes (such as a record of the packaged data).
  void Load(const ByteArray& bytes, int32_t version) { Loader()->Load(*this, bytes, version); }
  // Releases every loaded resource of the pack.
  void Dispose() { Loader()->Dispose(*this); }

  // The drawing layer's loading in force.
  static std::shared_ptr<ResourcePackServices> Loader() { return Service<ResourcePackServices>::Get(); }

 private:
  std::array<String, 7> listFile_;
};

}  // namespace ardel::stage::ui
