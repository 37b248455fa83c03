// The sound tool's synthesiser and encoder: short effects (tone sweeps and
// noise bursts), note sequences for jingles and several-voice loops for the
// music, rendered as mono samples and written as OGG Vorbis with libvorbisenc.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace ardel::tools::sound {

inline constexpr int32_t kRate = 22050;

struct SoundEntry {
  std::string name;
  bool loop = false;
  std::vector<float> samples;
};

// Reads a sound description (see data/game/sound/sounds.txt); a malformed line
// fails with std::runtime_error naming `source` and the line number.
//
//   tone <id> <NAME> <wave> <from Hz> <to Hz> <seconds> [<volume>]
//   noise <id> <NAME> <seconds> <brightness 0..1> [<volume>]
//   notes <id> <NAME> <bpm> <wave> <note ...>          a jingle, one voice
//   music <id> <NAME> <bpm>                            a loop; voices follow
//     voice <wave> <volume> <note ...>
//   silent <id> <NAME>
// A note is <pitch><octave>[:<beats>] (C4, Gb5:2, Bb3:0.5; flats, as "#"
// starts a comment), several pitches
// joined by "+" sound together, "r" rests. Waves: sine, square, triangle,
// saw, bell, pluck, soft.
std::map<int32_t, SoundEntry> ReadSounds(std::istream& in, const std::string& source);

// The OGG Vorbis bytes of mono samples at kRate.
std::vector<uint8_t> EncodeVorbis(const std::vector<float>& samples);

}  // namespace ardel::tools::sound
