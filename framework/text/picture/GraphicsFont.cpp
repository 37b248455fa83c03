// Looking up, loading and drawing pre-rendered text pictures, and queueing
// requests for the generator.
#include "framework/text/picture/GraphicsFont.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/base/JInteger.h"
#include "framework/base/ScopeExit.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Matrix.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/services/ApplicationServices.h"
#include "framework/io/storage/Storage.h"
#include "framework/text/Language.h"
#include "framework/text/TextOps.h"
#include "framework/text/services/TextPictureServices.h"

namespace ardel::stage::util {

namespace {

// Loaded and requested pictures by file name, and the generator's queue.
// UI thread only.
struct State {
  // The key is the file name without the language, so one name has one entry at a time; Search
  // tells a picture of another language by its langCode_. Create also enters requests here that
  // are still to be rendered.
  std::map<std::u16string, std::shared_ptr<GraphicsFont::Data>> renderData_;
  std::vector<std::shared_ptr<GraphicsFont::Data>> taskList_;
};

State& S() {
  static State s;
  return s;
}

// Gives both the folder name and the value compared with langCode_, so the two follow the same
// spelling.
String LowerCode() { return String(text::Lower(Language::GetLanguageCode().str())); }

// Wider than text::Trim: it also takes the no-break space, the ideographic space and U+FEFF, so a
// byte-order mark does not spoil a number.
bool Space(char16_t c) { return c <= 0x20 || c == 0xA0 || c == 0x3000 || c == 0xFEFF; }

std::u16string Trim(std::u16string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && Space(s[b])) ++b;
  while (e > b && Space(s[e - 1])) --e;
  return std::u16string(s.substr(b, e - b));
}

std::vector<std::u16string> SplitComma(const std::u16string& s) {
  std::vector<std::u16string> parts;
  size_t pos = 0;
  for (;;) {
    const size_t comma = s.find(u',', pos);
    // Without a further comma the count is npos and takes the rest. An empty text therefore gives
    // one empty part, not none.
    parts.push_back(s.substr(pos, comma == std::u16string::npos ? comma : comma - pos));
    if (comma == std::u16string::npos) return parts;
    pos = comma + 1;
  }
}

// The hash in a hash file's bytes: its trimmed text as an int. Text that is
// no number is a FormatException (OverflowException beyond an int).
int32_t ParseHash(const ByteArray& bytes) {
  const std::string raw(bytes.begin(), bytes.end());
  return java::lang::JInteger::ParseInt(String(Trim(String::FromUtf8(raw).str())));
}

}  // namespace

String GraphicsFont::GetFolder() { return String(u"graphics_font/") + LowerCode(); }

std::shared_ptr<GraphicsFont::Data> GraphicsFont::Search(const String& file) {
  State& s = S();
  const String code = LowerCode();
  if (!file.IsNull()) {
    auto it = s.renderData_.find(file.str());
    if (it != s.renderData_.end()) {
      if (it->second->langCode_ == code) return it->second;
      // The entry belongs to another language. Its picture is released here, also for others still
      // holding this Data, and a successful load below replaces the entry.
      it->second->Dispose();
    }
  }
  const String folder = GetFolder();
  const ByteArray png = io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, folder + u"/" + file + u".png");
  // Nothing is stored for a missing file, so the next call reads the storage again.
  if (png == nullptr) return nullptr;
  auto d = std::make_shared<Data>();
  d->File = file;
  d->image_ = ui::Image::Load(png, ui::Image::Format::Default, ui::Image::Filter::Default);
  s.renderData_[file.str()] = d;
  return d;
}

std::shared_ptr<GraphicsFont::Data> GraphicsFont::Search(const String& file, int32_t hashCode) {
  State& s = S();
  const String code = LowerCode();
  if (!file.IsNull()) {
    auto it = s.renderData_.find(file.str());
    if (it != s.renderData_.end()) {
      if (it->second->langCode_ != code) {
        it->second->Dispose();
      } else if (hashCode != 0 && hashCode != it->second->GetHashCode()) {
        it->second->Dispose();
      } else {
        return it->second;
      }
    }
  }
  const String base = GetFolder() + u"/" + file;
  const ByteArray png = io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, base + u".png");
  if (png == nullptr) return nullptr;
  auto d = std::make_shared<Data>();
  d->File = file;
  const ByteArray hashFile = io::Storage::Read(io::Storage::MEDIA_RESOURCE, false, base + u"_hash.txt");
  if (hashFile != nullptr) {
    d->hashCode_ = ParseHash(hashFile);
    // Checked before the image is loaded, so a picture made for another request costs no decoding
    // and is not entered. Without a hash file this test is skipped and the picture is accepted.
    if (hashCode != 0 && hashCode != d->hashCode_) return nullptr;
  }
  d->image_ = ui::Image::Load(png, ui::Image::Format::Default, ui::Image::Filter::Default);
  s.renderData_[file.str()] = d;
  return d;
}

float GraphicsFont::DrawScale(int32_t width, int32_t widthMax) {
  float scale = 0.5f;
  // A picture 400 wide is 200 at half size: with `widthMax` 300 the scale stays 0.5, with 100 it
  // becomes 100 / 400 = 0.25. The width test also keeps zero out of the division.
  if (width > 0 && widthMax != -1 && static_cast<float>(width) * 0.5f > static_cast<float>(widthMax))
    scale = static_cast<float>(widthMax) / static_cast<float>(width);
  return scale;
}

bool GraphicsFont::Draw(ui::Graphics& g, const String& file, float x, float y, int32_t widthMax, int32_t anchor) {
  const std::shared_ptr<Data> d = Search(file);
  // A request still waiting for its rendering has an entry but may have no image, and counts as
  // missing here.
  if (!d || !d->image_) return false;
  const int32_t width = d->image_->Width();
  const int32_t height = d->image_->Height();
  const float scale = DrawScale(width, widthMax);
  // With none of these anchor bits set, a picture shrunk below half size moves down by half the
  // height it lost: height 80 at scale 0.25 gives (40 - 20) * 0.5 = 10. At scale 0.5 the shift is
  // 0.
  if ((anchor & 0x70) == 0) y += (static_cast<float>(height) * 0.5f - scale * static_cast<float>(height)) * 0.5f;
  const ui::Matrix m = ui::Matrix::Scale(scale, scale);
  g.PushMatrix(&m);
  ScopeExit popMatrix([&g] { g.PopMatrix(); });
  g.BeginLocalCoordination(x, y);
  // The guards run in reverse order, so the local coordinates end before the matrix is popped,
  // also when drawing throws.
  ScopeExit endLocal([&g] { g.EndLocalCoordination(); });
  // Uses the full picture size, because the pushed matrix does the scaling.
  const auto pos = ui::Graphics::GetAnchorPosition(0, 0, width, height, anchor);
  g.DrawImage(d->image_, static_cast<float>(pos[0]), static_cast<float>(pos[1]));
  return true;
}

void GraphicsFont::Create(const std::shared_ptr<Data>& data, bool enforce) {
  if (!Config::STAGE_EDITOR || !data) return;
  State& s = S();
  // Passing the request's hash means that a picture made from another text or style is not taken
  // for this one, and the request goes on.
  if (const std::shared_ptr<Data> e = Search(data->File, data->GetHashCode())) {
    if (!enforce) return;
    e->Dispose();
    s.renderData_.erase(e->File.str());
  }
  // Requests are queued only at this exact scale ratio; at another one the user gets the log
  // message and nothing is queued.
  if (ui::ApplicationCalls::GetScaleRatio(false) != 200.0f) {
    Log::Info(u"[GraphicsFont.Create] 画面の横幅を 480 にしてください。");
    return;
  }
  // Entered before it is rendered, so that later searches for the name can find the pending
  // request.
  s.renderData_[data->File.str()] = data;
  s.taskList_.push_back(data);
  auto& forms = *Service<TextPictureServices>::Get();
  // Several requests in a row share one generator; it is pushed only when it is not on top
  // already.
  if (!forms.GeneratorOnTop()) forms.PushGenerator();
}

ui::EngineColor GraphicsFont::GetColor(const String& s) {
  if (s.IsNullOrEmpty()) return ui::EngineColor{0.0f, 0.0f, 0.0f, 0.0f};
  const auto parts = SplitComma(s.str());
  if (parts.size() != 3 && parts.size() != 4)
    throw FormatException(String(u"GraphicsFont.GetColor: not three or four values: ") + s);
  // The last value is the alpha used when only three parts are given: "255, 0, 51" gives 1, 0, 0.2
  // and 1.
  float ch[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  for (size_t i = 0; i < parts.size(); ++i)
    ch[i] = static_cast<float>(java::lang::JInteger::ParseInt(String(Trim(parts[i])))) / 255.0f;
  return ui::EngineColor{ch[0], ch[1], ch[2], ch[3]};
}

Array<int32_t> GraphicsFont::GetInts(const String& s) {
  // Only an absent text gives an absent array. An empty one is split into one empty part, which
  // goes to ParseInt like any other.
  if (s.IsNull()) return Array<int32_t>();
  const auto parts = SplitComma(s.str());
  Array<int32_t> out(static_cast<int32_t>(parts.size()));
  for (size_t i = 0; i < parts.size(); ++i)
    out[static_cast<int32_t>(i)] = java::lang::JInteger::ParseInt(String(Trim(parts[i])));
  return out;
}

// Only looks at the oldest request; it stays queued until RemoveTask is called with it.
std::shared_ptr<GraphicsFont::Data> GraphicsFont::FirstTask() {
  State& s = S();
  return s.taskList_.empty() ? nullptr : s.taskList_.front();
}

bool GraphicsFont::HasTasks() { return !S().taskList_.empty(); }

void GraphicsFont::RemoveTask(const std::shared_ptr<Data>& data) {
  auto& list = S().taskList_;
  // Compares pointers, not file names, so the caller must pass the object it got from the queue.
  // One that is not queued is ignored, and the entry in renderData_ stays.
  auto it = std::find(list.begin(), list.end(), data);
  if (it != list.end()) list.erase(it);
}

void GraphicsFont::Reset() {
  State& s = S();
  // Disposing comes before clearing because others may still share these objects, and dropping the
  // map's pointers alone would leave their images loaded.
  for (auto& [name, d] : s.renderData_) d->Dispose();
  s.renderData_.clear();
  s.taskList_.clear();
}

}  // namespace ardel::stage::util
