#!/usr/bin/env bash
# Installs the Debian packages that building and testing need. Safe to run again:
# it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  # toolchain and test frameworks
  build-essential cmake ninja-build g++ pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  # base runtime: Unicode classes, case mapping, named encodings; regular expressions
  libicu-dev libpcre2-dev
  # calendar dates and local time-zone rules over the system time-zone database
  libhowardhinnant-date-dev tzdata
  # online service client: HTTPS requests
  libcurl4-openssl-dev
  # the tests' stand-in of the online service: an HTTP server on loopback
  # keeping its state in SQLite
  libcpp-httplib-dev libsqlite3-dev
  # platform: window and GL context, GL entry points, picture codecs (PNG
  # decoding over libpng with zlib; GIF, JPEG and PNG encoding over stb's headers)
  libsdl2-dev libepoxy-dev libpng-dev libstb-dev
  # platform: OGG Vorbis decoding of sounds (the tests encode their clips with libvorbisenc)
  libvorbis-dev
  # headless GL: EGL with Mesa's software renderer (llvmpipe)
  libegl-dev libegl-mesa0 libgl1-mesa-dri
  # command lines of our own tools (the resource archive tool)
  libcli11-dev
  # the game's readable data sources (TOML), read by the data tool
  libtomlplusplus-dev
  # the game's pictures and sounds, drawn and written at build time: cairo and
  # librsvg (SVG) for the art tool, libvorbisenc (in libvorbis-dev) for the sound tool
  libcairo2-dev librsvg2-dev
  # the fallback dialogs and text input: Dear ImGui with its SDL2 and OpenGL3 back-end sources
  libimgui-dev
  # text drawing: font rasterising and shaping, and the faces the font table names
  # (Latin, Japanese, Thai/Devanagari/Arabic, Korean)
  libfreetype-dev libharfbuzz-dev
  fonts-dejavu-core fonts-ipafont-gothic fonts-noto-core fonts-nanum
  # MD5 digests and Base64 (libcrypto)
  libssl-dev
  # the benchmarks' peer for the check value and the expander (zlib)
  zlib1g-dev
  # the fuzz targets: clang with libFuzzer and its sanitizer runtimes
  clang libclang-rt-14-dev
  # a faster linker for every build (used when found)
  lld
  # the tree's one format (make format, the test format)
  clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
