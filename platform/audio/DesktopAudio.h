// Installs the desktop audio into the engine: the Vorbis decoder and the SDL
// device, or, when no device opens, an output that plays to nobody so the
// game runs on silently.
#pragma once

namespace ardel::platform::audio {

// Answers whether a real device opened.
bool InstallDesktopAudio();
// Closes the device and removes the decoder.
void RemoveDesktopAudio();

}  // namespace ardel::platform::audio
