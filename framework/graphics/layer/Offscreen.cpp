// Off-screen layers: creation, the per-frame layout step, resizing,
// transforms, clearing, flushing, blur and disposal.
#include "framework/graphics/layer/Offscreen.h"

#include <algorithm>
#include <cmath>

#include "framework/base/Arith.h"
#include "framework/base/ScopeExit.h"
#include "framework/base/Service.h"
#include "framework/graphics/layer/DeferredDestroy.h"
#include "framework/graphics/services/LayerHostServices.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"
#include "framework/io/runtime/Profiler.h"
#include "framework/io/runtime/UiThread.h"
#include "framework/io/services/ArdelPluginServices.h"

namespace ardel::stage::ui {

using stage::util::Log;
using stage::util::Profiler;

namespace {

constexpr int32_t kLayerDepthBits = 24;

// Only Point maps to point sampling; every other value, Default included, becomes bilinear.
// ResizeNow therefore resolves Default before it asks.
backend::TextureFilter OffscreenTextureFilter(Image::Filter filter) {
  return filter == Image::Filter::Point ? backend::TextureFilter::Point : backend::TextureFilter::Bilinear;
}

String FormatName(Image::Format format) {
  switch (format) {
    case Image::Format::ARGB4444:
      return String(u"ARGB4444");
    case Image::Format::RGB24:
      return String(u"RGB24");
    case Image::Format::RGB565:
      return String(u"RGB565");
    default:
      return String(u"ARGB32");
  }
}

// Whether the device is the phone model whose camera objects must outlive a
// layer's disposal by five seconds. The model is asked of each services
// object once: its name is made anew at each ask, and layers go every few
// frames.
bool DestroysLate() {
  static std::weak_ptr<LayerHostServices> askedOf;
  static bool late = false;
  std::shared_ptr<LayerHostServices> host = Service<LayerHostServices>::Get();
  // The weak reference lets the services object die normally. Once it has expired, a new object is
  // asked again even if it sits at the same address.
  if (askedOf.expired() || askedOf.lock() != host) {
    late = host->DeviceModel() == u"motorola Nexus 6";
    askedOf = host;
  }
  return late;
}

}  // namespace

Offscreen::Offscreen(RenderMethod dynamicRender, RenderMethod staticRender, GetLayoutMethod layout, int32_t density)
    : DynamicRender(std::move(dynamicRender)),
      StaticRedner(std::move(staticRender)),
      GetLayout(std::move(layout)),
      density_(density),
      useDensity_(density) {}

Offscreen::~Offscreen() = default;

std::shared_ptr<Offscreen> Offscreen::Make(RenderMethod dynamicRender, RenderMethod staticRender,
                                           GetLayoutMethod layout, int32_t order, int32_t density, bool transparent) {
  if (density < 1) density = 1;
  std::shared_ptr<Offscreen> o(
      new Offscreen(std::move(dynamicRender), std::move(staticRender), std::move(layout), density));
  // Layer depths start 100 below the given order: order 0 renders at depth -100, before a layer of
  // order 1 at -99.
  o->camera_.depth = order - 100;
  o->camera_.active = true;
  if (transparent) {
    o->camera_.clearOnRender = true;
    o->camera_.clearColor = {0, 0, 0, 0};
  }
  // The camera is a member of the layer, so a raw pointer lives long enough here; a shared pointer
  // would make the layer own itself and never be freed.
  o->camera_.postRender = [raw = o.get()] { raw->OnPostRender(); };
  o->camera_.imageEffect = [raw = o.get()](RenderTexture& target) {
    if (raw->blurObject_) raw->blurObject_->Apply(target);
  };
  // The layer joins the list before its first layout, so that ReserveLists counts it and a failed
  // layout can take it out again through Dispose.
  offscreenList_.push_back(o);
  ReserveLists();
  // A one-pixel placeholder: ResizeNow refuses to work without an image_. A layer with no
  // GetLayout keeps it, and has no dynamic context, until its first resize.
  auto texture = std::make_shared<RenderTexture>(1, 1, kLayerDepthBits);
  o->image_ = std::make_shared<Image>(texture);
  o->image_->SetName(String(u"Offscreen"));
  o->camera_.SetTarget(texture);
  try {
    if (o->GetLayout) o->Layout(true);
  } catch (...) {
    o->Dispose();  // a layer that could not be made leaves nothing behind
    throw;
  }
  // Made after the first layout, so it starts on the picture that layout left in image_. Later
  // resizes reach it through Init in ResizeNow.
  o->graStatics_ = std::make_unique<Graphics>(Graphics::LayerTarget{o->image_, &o->camera_.Pixels(), false, o.get()});
  return o;
}

void Offscreen::ReserveLists() {
  // Every layer made has room in both lists (one set aside or brought back
  // moves between them) and in the frame's copies of the list, taken while
  // a layer is made: a steady frame grows none of them.
  const size_t layers = offscreenList_.size() + asideList_.size();
  // Each list gets room for the total: with two layers in use and one set aside, all four can hold
  // three.
  for (auto* list : {&offscreenList_, &asideList_, &layoutKept_, &camerasKept_}) list->reserve(layers);
}

std::shared_ptr<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                                      GetLayoutMethod layout, int32_t order, int32_t density) {
  // The lambda borrows the arguments by reference, so it has to finish before this call returns.
  return UiThread::RunOnUiThread(
      [&] { return Make(std::move(dynamicRender), std::move(staticRender), std::move(layout), order, density, false); },
      true);
}

// Asks the callback for a size in layout units and turns it into target pixels. The density is
// chosen anew from density_ at each layout, so a layer that shrinks can get back the density it
// had lost.
void Offscreen::Layout(bool force) {
  int32_t w = 0, h = 0;
  Image::Format format = Image::Format::ARGB32;
  Image::Filter filter = Image::Filter::Point;
  GetLayout(w, h, format, filter);
  useDensity_ = AdjustDensity(w, h, density_);
  ResizeNow(w * useDensity_, h * useDensity_, format, filter, force);
  // The image's real size is read back because ResizeNow may have enlarged the request: an image
  // 512 wide at density 2 gets a standard width of 256.
  if (useDensity_ > 1 && image_) {
    image_->SetStandardResolution(image_->GetWidth() / useDensity_, image_->GetHeight() / useDensity_);
  }
}

void Offscreen::LayoutAll() {
  // A copy of the list (a layout may add or drop layers), in room kept from
  // frame to frame as RenderCameras keeps its own.
  std::vector<std::shared_ptr<Offscreen>>& kept = layoutKept_;
  std::vector<std::shared_ptr<Offscreen>> layers;
  // Taking the buffer out leaves layoutKept_ empty, so a nested call works in a vector of its own
  // and cannot disturb this loop.
  layers.swap(kept);
  layers.assign(offscreenList_.begin(), offscreenList_.end());
  for (const std::shared_ptr<Offscreen>& o : layers) {
    // The copy keeps every listed layer alive, but a callback earlier in the pass may have
    // disposed this one.
    if (!o->image_ || o->dispose_) continue;
    // Released before the GetLayout test, so layers without a layout callback get it once a frame
    // too.
    o->postRenderLocK_ = false;
    if (!o->GetLayout) continue;
    // A layer whose layout fails (a size no texture can have) keeps its
    // picture; the other layers and the frame go on.
    try {
      o->Layout(false);
    } catch (const Exception& e) {
      Log::Info(String(u"Offscreen"), &e);
    }
  }
  layers.clear();
  // Clearing first drops the references, so the kept buffer holds no layer alive between frames.
  // If a nested call left a buffer as well, the larger one stays.
  if (kept.capacity() < layers.capacity()) kept.swap(layers);
}

void Offscreen::RenderCameras() {
  // The list's room is kept from frame to frame (a camera that renders the
  // cameras again meets an empty one and makes its own).
  std::vector<std::shared_ptr<Offscreen>>& kept = camerasKept_;
  std::vector<std::shared_ptr<Offscreen>> layers;
  layers.swap(kept);
  for (const std::shared_ptr<Offscreen>& o : offscreenList_)
    if (!o->dispose_ && o->camera_.active) layers.push_back(o);
  // By depth, those of one depth in the list's order (an insertion sort: a
  // stable sort takes a buffer from the heap).
  for (size_t i = 1; i < layers.size(); ++i) {
    // The strict comparison keeps equal depths in place: A at 5, B at 3 and C at 3 become B, C, A.
    for (size_t j = i; j > 0 && layers[j]->camera_.depth < layers[j - 1]->camera_.depth; --j)
      std::swap(layers[j], layers[j - 1]);
  }
  // A callback run by an earlier camera may have disposed this layer, hence the second test. The
  // active flag was read while gathering, so a layer set aside during the pass still renders this
  // once.
  for (const std::shared_ptr<Offscreen>& o : layers)
    if (!o->dispose_) o->camera_.Render();
  layers.clear();
  if (kept.capacity() < layers.capacity()) kept.swap(layers);
}

int32_t Offscreen::AdjustDensity(int32_t width, int32_t height, int32_t density) {
  // The products are taken in 64 bits, so a huge layout size cannot overflow before it is compared
  // with the limit.
  const int64_t w = width, h = height;
  // The limit is probed at the first request with a side above 1024 pixels and then kept. While it
  // is still -1, as with no back end, the density passes through unchanged and a later large
  // request probes again.
  if (RESOLUTION_MAX == -1 && (w * density > 1024 || h * density > 1024)) RESOLUTION_MAX = ProbeResolution();
  if (RESOLUTION_MAX == -1) return density;
  // Steps down until both sides fit: 1500 by 800 at density 3 with a limit of 4096 gives 4500,
  // then 3000, so 2 is used. It stops at 1 even if the plain size is over the limit.
  int32_t result = density;
  while (result > 1 && (w * result > RESOLUTION_MAX || h * result > RESOLUTION_MAX)) --result;
  if (Config::DEBUG && result != density && !WARNING) {
    Log::Print(String(u"オフスクリーンの解像度が最大サイズを超えたため、density が ") +
               String::FromUtf8(std::to_string(density)) + String(u" から ") +
               String::FromUtf8(std::to_string(result)) + String(u" へ低下しました。"));
    WARNING = true;
  }
  return result;
}

int32_t Offscreen::ProbeResolution() {
  backend::IRenderBackend* be = backend::RenderBackend::Current();
  if (be == nullptr) return -1;
  int32_t size = std::min(RESOLUTION_START, be->MaxRenderTargetSize());
  // The probe has no layout callback, so making it never enters Layout and AdjustDensity, which
  // would start another probe. Its paint fills the target with opaque magenta, the colour looked
  // for below.
  std::shared_ptr<Offscreen> probe = Make(
      [](Graphics&, Offscreen& o) {
        o.Clear(255, 0, 255, 255);
        return true;
      },
      nullptr, nullptr, 0, 1, true);
  ScopeExit end{[&probe] { probe->Dispose(); }};
  for (int32_t attempt = 0; attempt < 3; ++attempt) {
    probe->ResizeNow(size, size, Image::Format::ARGB32, Image::Filter::Point, true);
    // Repeated at each attempt because ResizeNow makes a new image and sets the alpha type from
    // the format.
    probe->image_->SetAlphaType(Image::ALPHATYPE_OPAQUE);
    probe->Render();
    const std::shared_ptr<RenderTexture>& rt = probe->camera_.Target();
    bool ok = false;
    // A target that came out at another size than the one asked for counts as a failed attempt,
    // without reading any pixels.
    if (rt && rt->Target() && rt->TextureWidth() == size && rt->Target()->Width() == size) {
      be->SetRenderTarget(rt->Target());
      const int32_t block = std::min(32, size);
      // Reads only the top left corner of the target. With a block of 32 the tested pixel is row
      // 26, column 5, at byte (26 * 32 + 5) * 4 = 3348.
      const std::vector<uint8_t> px = be->ReadPixels(0, size - block, block, block);
      be->SetRenderTarget(nullptr);
      // Rows come bottom first: the pixel 5 below the top edge is row block - 6.
      const std::size_t at = (static_cast<std::size_t>(block - 6) * block + 5) * 4;
      ok = px.size() >= at + 4 && px[at] == 255 && px[at + 1] == 0 && px[at + 2] == 255 && px[at + 3] == 255;
    }
    if (ok) return size;
    // After three failures the next half is answered without being tried: a start of 8192 tests
    // 8192, 4096 and 2048, then answers 1024.
    size /= 2;
  }
  return size;
}

// Answers true only when the texture was replaced. A disposed layer, or one whose size and format
// already match without force, answers false.
bool Offscreen::Resize(int32_t width, int32_t height, Image::Format format, Image::Filter filterMode, bool force) {
  if (!image_ || dispose_) return false;
  return UiThread::RunOnUiThread([&] { return ResizeNow(width, height, format, filterMode, force); }, true);
}

bool Offscreen::ResizeNow(int32_t width, int32_t height, Image::Format format, Image::Filter filterMode, bool force) {
  if (!image_ || dispose_) return false;
  if (filterMode == Image::Filter::Default) filterMode = Image::DEFAULT_FILTER;
  // No side goes below 32, so a layout callback that leaves its sizes at 0 still gets a valid
  // texture.
  width = std::max(Image::GetPowerOf2Value(width), 32);
  height = std::max(Image::GetPowerOf2Value(height), 32);
  if (format == Image::Format::Default) format = Image::Format::ARGB32;
  const Image::Format rtFormat = Image::GetRenderTextureFormat(format);
  const int32_t alphaType = Image::IsAlphaFormat(format) ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
  // This is a reference to the camera's own pointer, not a copy: it turns null at
  // SetTarget(nullptr) below and must not be used after that.
  const std::shared_ptr<RenderTexture>& current = camera_.Target();
  if (!force && current && width == image_->GetWidth() && height == image_->GetHeight() && rtFormat == format_) {
    if (current->Filter() != OffscreenTextureFilter(filterMode)) current->SetFilter(OffscreenTextureFilter(filterMode));
    image_->SetAlphaType(alphaType);
    return false;
  }
  // The new texture first: a size the device refuses leaves the old picture in place.
  auto texture = std::make_shared<RenderTexture>(width, height, kLayerDepthBits);
  camera_.SetTarget(nullptr);
  image_->Dispose();
  texture->SetFilter(OffscreenTextureFilter(filterMode));
  image_ = std::make_shared<Image>(texture);
  image_->SetName(String(u"Offscreen"));
  image_->SetAlphaType(alphaType);
  format_ = rtFormat;
  if (Config::PRINT && rtFormat != format) Log::Print(FormatName(format) + String(u" は使用しないでください。"));
  // Half the height, centred on the target, makes one world unit one pixel: 512 by 256 gives size
  // 128 at (256, 128), a view from 0 to 512 and 0 to 256.
  camera_.orthographicSize = static_cast<float>(height / 2);
  camera_.x = static_cast<float>(width / 2);
  camera_.y = static_cast<float>(height / 2);
  camera_.SetTarget(texture);
  // The dynamic context is replaced whole, while the static one is kept and pointed at the new
  // image. Both read the camera's pixel size by address, so SetTarget has to come first.
  if (graDynamics_) graDynamics_->Dispose(false);
  for (Entry& e : render_) e = Entry{};  // they named the old context's managers
  graDynamics_ = std::make_unique<Graphics>(
      Graphics::LayerTarget{image_, &camera_.Pixels(), true, this, static_cast<float>(density_)});
  // The static context draws into the same picture and knows its new size.
  if (graStatics_) graStatics_->Init(image_, &camera_.Pixels());
  isEmpty_ = true;
  clear_ = true;
  return true;
}

// Paints the static part with id -1. If BeginPaint answers null the callback is skipped, yet the
// flags below are still set.
void Offscreen::RenderStatics() {
  if (!graStatics_ || dispose_) return;
  if (StaticRedner) {
    LayerHostServices& host = *Service<LayerHostServices>::Get();
    if (Graphics* g = host.BeginPaint(*graStatics_, -1)) {
      ScopeExit end{[&host, &sg = *graStatics_] { host.EndPaint(sg, -1); }};
      // The scale is handed over times 100, so density 2 passes 200 and the callback goes on
      // drawing in layout units.
      if (useDensity_ > 1) g->Scale(static_cast<float>(useDensity_ * 100));
      StaticRedner(*g, *this);
    }
  }
  staticRenderd_ = true;
  isEmpty_ = true;
}

void Offscreen::RenderMultiStatics(int32_t id, const MultiRenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  if (method) {
    LayerHostServices& host = *Service<LayerHostServices>::Get();
    if (Graphics* g = host.BeginPaint(*graStatics_, id)) {
      // EndPaint must match BeginPaint with the same context and id, also when the method throws.
      // The context reference stays valid if the method disposes the layer, since Destroy does not
      // free it.
      ScopeExit end{[&host, &sg = *graStatics_, id] { host.EndPaint(sg, id); }};
      if (useDensity_ > 1) g->Scale(static_cast<float>(useDensity_ * 100));
      method(*g, *this, id);
    }
  }
  isEmpty_ = true;
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  LayerHostServices& host = *Service<LayerHostServices>::Get();
  Graphics* g = host.BeginAlterStaticRender(*graStatics_, -1);
  if (g == nullptr) return;
  // Runs once BeginAlterStaticRender has succeeded, even with an empty method. Unlike the other
  // static paints it leaves isEmpty_ false; a null context returns earlier and changes nothing.
  ScopeExit end{[this, &host, &sg = *graStatics_] {
    host.EndAlterStaticRender(sg, -1);
    isEmpty_ = false;
  }};
  if (useDensity_ > 1) g->Scale(static_cast<float>(useDensity_ * 100));
  if (method) method(*g, *this);
}

// Scale sits on the diagonal and translation in elements 12 to 14, the column-major layout
// LayerCamera::ViewProjection uses.
backend::Matrix4 Offscreen::Trs(float x, float y, float z, float scaleX, float scaleY) {
  backend::Matrix4 m;
  m.m[0] = scaleX;
  m.m[5] = scaleY;
  m.m[12] = x;
  m.m[13] = y;
  m.m[14] = z;
  return m;
}

void Offscreen::SetStaticsTransform(int32_t x, int32_t y, int32_t depth, float scaleX, float scaleY) {
  // Position follows the density but depth does not, and y and depth change sign: (10, 20) at
  // depth 3 with density 2 becomes (20, -40, -3). The camera looks along +z, so a greater depth
  // lies nearer.
  SetStaticsTransform(Trs(static_cast<float>(x * useDensity_), static_cast<float>(-y * useDensity_),
                          static_cast<float>(-depth), scaleX, scaleY));
}

void Offscreen::SetStaticsTransform(const backend::Matrix4& matrix) {
  // Kept as the starting matrix for parts added later. Parts that already have their own matrix
  // lose it here, so set the common transform before those of single parts.
  staticTransformGen_ = matrix;
  for (backend::Matrix4& m : staticTransform_) m = matrix;
}

void Offscreen::SetMultiStaticsTransform(int32_t id, int32_t x, int32_t y, int32_t depth, float scaleX, float scaleY) {
  SetMultiStaticsTransform(id, Trs(static_cast<float>(x * useDensity_), static_cast<float>(-y * useDensity_),
                                   static_cast<float>(-depth), scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int32_t id, const backend::Matrix4& matrix) {
  // Checked before the cast to size_t, which would turn a negative id into an enormous index.
  if (id < 0) throw ArgumentOutOfRangeException("static part id " + std::to_string(id) + " is negative");
  // Ids may skip numbers: with two entries, id 4 grows the list to five, and parts 2 and 3 take
  // the common matrix.
  if (static_cast<size_t>(id) >= staticTransform_.size())
    staticTransform_.resize(static_cast<size_t>(id) + 1, staticTransformGen_);
  staticTransform_[static_cast<size_t>(id)] = matrix;
}

void Offscreen::SetDynamicsTransform(int32_t x, int32_t y, int32_t depth, float scaleX, float scaleY) {
  SetDynamicsTransform(Trs(static_cast<float>(x * useDensity_), static_cast<float>(-y * useDensity_),
                           static_cast<float>(-depth), scaleX, scaleY));
}

// Only stored here; Flush applies it to the whole mesh gathered so far, so drawing meant for the
// old transform has to be flushed before this call.
void Offscreen::SetDynamicsTransform(const backend::Matrix4& matrix) { dynamicTransform_ = matrix; }

void Offscreen::Clear(int32_t r, int32_t g, int32_t b, int32_t a) { Clear(Graphics::GetColorOfRGB(r, g, b, a)); }

void Offscreen::Clear(int32_t color) {
  if (!image_ || dispose_) return;
  EngineColor c = Graphics::ArgbToColor(color);
  // A format without alpha is cleared as opaque, whatever alpha the caller gave.
  if (!Image::IsAlphaFormat(format_)) c.a = 1;
  isEmpty_ = true;
  // The back end clears whichever target is bound at that moment, and nothing here binds this
  // layer's. The call therefore belongs inside the layer's render; depth and stencil are left as
  // they are.
  UiThread::RunOnUiThread(
      [c] {
        if (backend::IRenderBackend* be = backend::RenderBackend::Current())
          be->Clear(true, false, false, {c.r, c.g, c.b, c.a}, 1.0f, 0);
      },
      true);
}

void Offscreen::Flush() {
  if (!image_ || dispose_ || !graDynamics_) return;
  static const String kFlushSample(u"Offscreen.Flush");  // made once, not every frame
  Profiler::Controller sample(Profiler::BeginSample(kFlushSample));
  MeshManager& m = graDynamics_->CurrentMeshManager();
  // The open mesh must be ended before it is drawn, and a new one begun so that later drawing has
  // somewhere to go. The product applies the layer's transform first, then the camera's
  // projection.
  m.EndMesh();
  m.RenderMesh(camera_.ViewProjection() * dynamicTransform_);
  m.BeginMesh();
}

void Offscreen::SetBlur(bool value) {
  if (value == blur_) return;
  // The effect is made at the first switch to on and afterwards only enabled or disabled. Finding
  // none while switching off is possible after Destroy, which drops the effect but leaves blur_
  // set.
  if (!blurObject_) {
    if (!value) {
      blur_ = false;
      return;
    }
    blurObject_ = BlurEffect::Create();
    blurObject_->iterations = 1;
    blurObject_->blurSpread = 1.0f;
  }
  blur_ = value;
  SetBlurEffect(blur_);
  if (value) {
    guiSkip_ = true;
    // Zeroing the count drops the queued touch areas but keeps their entries for reuse.
    tasks_.touchCount = 0;
    if (image_) {
      image_->ClearTextRenderTasks();
      image_->ClearBalloonRenderTasks();
    }
  }
}

void Offscreen::SetBlurEffect(bool on) {
  if (!blurObject_) return;
  blurObject_->enabled = on;
  // Counting starts over at each switch, on or off.
  blurFrame_ = 0;
}

void Offscreen::Render() {
  if (!image_ || dispose_) return;
  UiThread::RunOnUiThread(
      [this] {
        // LayoutAll releases this flag once a frame; a render asked for directly has to release it
        // itself.
        postRenderLocK_ = false;
        camera_.Render();
      },
      true);
}

void Offscreen::Render(const std::shared_ptr<Image>& image, RenderMethod render) {
  if (!image) throw ArgumentNullException("image");
  UiThread::RunOnUiThread(
      [&] {
        if (Service<LayerHostServices>::Get()->IsApplicationRendering())
          Log::Print(String(u"Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行出来ません。"));
        // The picture is painted into a temporary layer and copied back through main memory. The
        // layer is disposed on every way out, including the early return and a throwing callback.
        std::shared_ptr<Offscreen> layer = Make(std::move(render), nullptr, nullptr, 0, 1, true);
        ScopeExit end{[&layer] { layer->Dispose(); }};
        const std::shared_ptr<Texture2D> target = image->GetTexture2D();
        // The cast goes through the number, so it relies on the texture's format enum and
        // Image::Format using equal values.
        const Image::Format format =
            target ? static_cast<Image::Format>(static_cast<int32_t>(target->Format())) : Image::Format::ARGB32;
        const Image::Filter filter = target && target->Filter() == backend::TextureFilter::Bilinear
                                         ? Image::Filter::Bilinear
                                         : Image::Filter::Point;
        // The layer has no layout callback, so its size is set by hand. The alpha type must
        // follow, because ResizeNow sets its own.
        layer->ResizeNow(image->GetWidth(), image->GetHeight(), format, filter, true);
        layer->image_->SetAlphaType(image->GetAlphaType());
        layer->Render();
        backend::IRenderBackend* be = backend::RenderBackend::Current();
        const std::shared_ptr<RenderTexture>& rt = layer->camera_.Target();
        if (!target || be == nullptr || !rt || !rt->Target()) return;
        const int32_t w = std::min(image->GetWidth(), target->TextureWidth());
        const int32_t h = std::min(image->GetHeight(), target->TextureHeight());
        be->SetRenderTarget(rt->Target());
        // The target can be larger than the image, and rows come bottom first, so the top rows are
        // read: for 20 rows of a target 32 high, reading starts at row 12.
        const std::vector<uint8_t> px = be->ReadPixels(0, rt->TextureHeight() - h, w, h);
        be->SetRenderTarget(nullptr);
        std::vector<EngineColor> colors(static_cast<std::size_t>(w) * h);
        // The second bound guards against a short read; pixels without data keep their default
        // colour.
        for (std::size_t i = 0; i < colors.size() && i * 4 + 3 < px.size(); ++i)
          colors[i] = {px[i * 4] / 255.0f, px[i * 4 + 1] / 255.0f, px[i * 4 + 2] / 255.0f, px[i * 4 + 3] / 255.0f};
        target->SetPixels(0, 0, w, h, colors.data(), colors.size());
        target->Apply();
      },
      true);
}

void Offscreen::SetUpDepthBits() {
  const bool deep = Service<native::ArdelPluginServices>::Get()->SupportsDepth24() && !Config::LOWDEPTH_TEST;
  Graphics::DepthBits = DepthBits = deep ? 24 : 16;
  if (!deep || backend::RenderBackend::Current() == nullptr) return;
  constexpr int32_t kSide = 32;
  // Opaque pictures (an RGB24 layer target would be logged as a format not to use).
  const auto solid = [](int32_t rgb) {
    auto p = Image::CreateImage(kSide, kSide, Image::Format::ARGB32, Image::Filter::Point);
    Array<int32_t> px(kSide * kSide);
    for (int32_t i = 0; i < kSide * kSide; ++i) px[i] = static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(rgb));
    p->SetARGBPixels(0, 0, kSide, kSide, px, 0);
    return p;
  };
  const std::shared_ptr<Image> result = solid(0), red = solid(0xFF0000), green = solid(0x00FF00);
  ScopeExit dispose{[&] {
    result->Dispose();
    red->Dispose();
    green->Dispose();
  }};
  // Draws 32 full-size squares, each one row lower than the last, in alternating red and green. If
  // each later square covers the one before, row 0 shows red, row 1 green, row 2 red and so on.
  Render(result, [&](Graphics& g, Offscreen& layer) {
    layer.Clear(0, 0, 0, 255);
    for (int32_t r = 0; r < kSide; ++r) g.DrawImage(r % 2 == 0 ? red : green, 0, static_cast<float>(r));
    return true;
  });
  // Two neighbouring rows of one colour mean that a square did not come out over the previous one,
  // so the depth falls back to 16 bits.
  for (int32_t y = 1; y < kSide; ++y) {
    if (result->GetRGBPixel(kSide / 2, y) == result->GetRGBPixel(kSide / 2, y - 1)) {
      Graphics::DepthBits = DepthBits = 16;
      return;
    }
  }
}

void Offscreen::Dispose() {
  // Tested again on the UI thread, since another call may have disposed the layer before the work
  // ran there.
  if (dispose_) return;
  UiThread::RunOnUiThread(
      [this] {
        if (dispose_) return;
        // The lists may hold the last references, so self keeps the layer alive while they let go.
        // The scheduled work takes a copy, which carries it through a delay.
        std::shared_ptr<Offscreen> self = shared_from_this();
        dispose_ = true;
        camera_.SetTarget(nullptr);
        camera_.active = false;
        std::erase(offscreenList_, self);
        if (aside_) std::erase(asideList_, self);
        aside_ = false;
        // One phone model crashed when a camera object went at once; it gets five seconds.
        DeferredDestroy::Schedule(DestroysLate() ? 5000 : 0, [self] { self->Destroy(); });
      },
      true);
}

// Runs with dispose_ already set, possibly seconds later, which is why other methods test dispose_
// as well as image_. Dropping the callbacks frees what they captured even while a caller still
// holds the layer.
void Offscreen::Destroy() {
  if (image_) image_->Dispose();
  image_.reset();
  if (graDynamics_) graDynamics_->Dispose(false);
  if (graStatics_) graStatics_->Dispose(false);
  // The contexts stay allocated until the layer goes: a callback may dispose
  // its own layer while its paint is open.
  DynamicRender = nullptr;
  StaticRedner = nullptr;
  GetLayout = nullptr;
  blurObject_.reset();
  isEmpty_ = true;
}

void Offscreen::DisposeAll() {
  for (const auto* list : {&offscreenList_, &asideList_}) {
    // Dispose erases from the list being walked, so a copy is needed. Layers go from the end of
    // each list to its start.
    const std::vector<std::shared_ptr<Offscreen>> layers = *list;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) (*it)->Dispose();
  }
}

void Offscreen::SetAside(bool aside) {
  if (dispose_ || aside == aside_) return;
  UiThread::RunOnUiThread(
      [this, aside] {
        if (dispose_ || aside == aside_) return;
        // Erasing from one list before adding to the other could free the layer if the list held
        // the only reference.
        std::shared_ptr<Offscreen> self = shared_from_this();
        aside_ = aside;
        camera_.active = !aside;
        // The lists' room is kept: both grow once to the most layers set
        // aside or in use at a time.
        if (aside) {
          std::erase(offscreenList_, self);
          asideList_.push_back(std::move(self));
        } else {
          std::erase(asideList_, self);
          // A layer brought back joins at the end, so it renders after the layers of equal depth
          // already listed.
          offscreenList_.push_back(std::move(self));
        }
      },
      true);
}

}  // namespace ardel::stage::ui
