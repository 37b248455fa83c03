// Font textures: a text rendered by the plugin comes back as a reply of
// pixels and becomes a picture.
#include "framework/graphics/Image.h"
#include "framework/io/serial/StreamUtil.h"
#include "framework/io/stream/InputStream.h"
#include "framework/plugin/ArdelPlugin.h"

namespace ardel::stage::native {

std::shared_ptr<ui::Image> ArdelPlugin::MakeFontTexture(const ByteArray& data) {
  if (data.IsNull() || data.Length() == 0) return nullptr;
  java::io::ByteArrayInputStream in(data);
  const int32_t width = stage::util::StreamUtil::ReadInt(in);
  const int32_t height = stage::util::StreamUtil::ReadInt(in);
  if (width <= 0 || height <= 0) return nullptr;
  // The pixels must all be there before anything is made.
  if (static_cast<int64_t>(width) * height * 4 > in.Available()) {
    throw EOFException(u"request[" + String::FromUtf8(std::to_string(static_cast<int64_t>(width) * height * 4)) +
                       u"] read[" + String::FromUtf8(std::to_string(in.Available())) + u"]");
  }
  Array<ui::EngineColor> colors(width * height);
  for (int32_t r = 0; r < height; ++r) {
    for (int32_t c = 0; c < width; ++c) {
      colors[(height - 1 - r) * width + c] = ui::EngineColor::FromArgb(stage::util::StreamUtil::ReadInt(in));
    }
  }
  std::shared_ptr<ui::Image> image =
      ui::Image::CreateImage(width, height, ui::Image::Format::ARGB32, ui::Image::Filter::Default);
  image->SetPixels(0, 0, width, height, colors, 0);
  image->Apply();
  return image;
}

std::shared_ptr<ui::Image> ArdelPlugin::MakeFontTexture(const String& text, int32_t color, int32_t size) {
  return PluginBase::OnUi([&]() -> std::shared_ptr<ui::Image> {
    if (Config::STAGE_EDITOR || !Device()) return nullptr;
    return MakeFontTexture(
        PluginBase::Bridge()
            ->CallStatic(utility_, u"makeFontTexture", {JavaValue(text), JavaValue(color), JavaValue(size)})
            .As<ByteArray>());
  });
}

std::shared_ptr<ui::Image> ArdelPlugin::MakeFontTextureBold(const String& text, int32_t color, int32_t size,
                                                            int32_t outlineWidth, int32_t outlineQuality) {
  return PluginBase::OnUi([&]() -> std::shared_ptr<ui::Image> {
    if (Config::STAGE_EDITOR || !Device()) return nullptr;
    return MakeFontTexture(PluginBase::Bridge()
                               ->CallStatic(utility_, u"makeFontTextureBold",
                                            {JavaValue(text), JavaValue(color), JavaValue(size),
                                             JavaValue(outlineWidth), JavaValue(outlineQuality)})
                               .As<ByteArray>());
  });
}

type::SizeF ArdelPlugin::GetFontTextureSize(const String& text, int32_t size) {
  return PluginBase::OnUi([&]() -> type::SizeF {
    if (Config::STAGE_EDITOR || !Device()) return type::SizeF(0, 0);
    const ByteArray reply = PluginBase::Bridge()
                                ->CallStatic(utility_, u"getFontTextureSize", {JavaValue(text), JavaValue(size)})
                                .As<ByteArray>();
    if (reply.IsNull() || reply.Length() == 0) return type::SizeF(0, 0);
    java::io::ByteArrayInputStream in(reply);
    const float width = stage::util::StreamUtil::ReadFloat(in);
    const float height = stage::util::StreamUtil::ReadFloat(in);
    return type::SizeF(width, height);
  });
}

}  // namespace ardel::stage::native
