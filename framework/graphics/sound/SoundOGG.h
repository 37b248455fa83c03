// A sound whose clip the engine loads by name from the packaged assets.
#pragma once

#include <memory>

#include "framework/base/Array.h"
#include "framework/graphics/sound/SoundBase.h"

namespace ardel::java::io {
class InputStream;
}

namespace ardel::stage::ui {

class SoundOGG : public SoundBase {
 public:
  SoundOGG(std::shared_ptr<AudioClip> data, int32_t type, int32_t loop) : SoundBase(std::move(data), type, loop) {}

  // The clip named by `file` without its extension; a sound without data
  // (NO_DATA) when there is none. A sound effect that plays once.
  static std::shared_ptr<SoundOGG> Load(const String& file);
  // Not supported: these fail.
  static std::shared_ptr<SoundOGG> Load(java::io::InputStream& stream);
  static std::shared_ptr<SoundOGG> Load(const ByteArray& bytes);

  void Play(int32_t volume, bool mute) override;
  void SetVolume(int32_t volume, bool mute) override;
  void Stop() override;
  void Dispose() override;
  int32_t GetState() override { return state_(); }

 private:
  void StopHere();
  void LogFailure(const char16_t* where, const std::exception& e);
};

}  // namespace ardel::stage::ui
