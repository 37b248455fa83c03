// The data names of fonts and the Debian font files behind them.
#include "platform/fonts/FontTable.h"

#include <filesystem>
#include <utility>

namespace ardel::platform::fonts {
namespace {

// Turns a font's data name into an ordered list of installed font files. The name picks a fixed
// chain of the faces below, and each entry is then checked on disk, so the result can be shorter
// than the chain or empty. The three chains hold the same six faces and differ only in their
// order.
const FaceFile kLatin{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
const FaceFile kJapanese{"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", ""};
const FaceFile kThai{"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
                     "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf"};
const FaceFile kDevanagari{"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
                           "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"};
const FaceFile kArabic{"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
                       "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"};
const FaceFile kKorean{"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                       "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"};

bool Exists(const std::string& path) {
  // With an error code a failed lookup answers false instead of throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::vector<FaceFile> FacesFor(std::string_view dataName) {
  std::vector<FaceFile> chain;
  if (dataName == "Fonts/default") {
    chain = {kLatin, kJapanese, kThai, kDevanagari, kArabic, kKorean};
  } else if (dataName == "Fonts/default-ja") {
    chain = {kJapanese, kLatin, kThai, kDevanagari, kArabic, kKorean};
  } else if (dataName == "Fonts/default-ko") {
    chain = {kKorean, kLatin, kJapanese, kThai, kDevanagari, kArabic};
  } else {
    return {};
  }
  std::vector<FaceFile> present;
  for (FaceFile& f : chain) {
    if (!Exists(f.regular)) continue;
    // A missing bold file costs the face only its bold path; a missing plain file drops the face
    // altogether.
    if (!Exists(f.bold)) f.bold.clear();
    present.push_back(std::move(f));
  }
  return present;
}

}  // namespace ardel::platform::fonts
