// AudioClip: one sound file from the resources (".wav" or ".ogg"), with its length in seconds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rg {

class AudioClip {
  public:
    enum class Format { Wav, Ogg };

    // --- Loading
    // The clip at a resource path ("UI_Sounds/sfx_click button"), tried as .wav then .ogg; cached
    // by the resource registry, so every caller shares one clip. Null (logged once) when missing or
    // when the file is not a sound we can read.
    static std::shared_ptr<AudioClip> load(std::string_view path);
    // Makes Resources::load<AudioClip> work; load() does this itself.
    static void registerLoader();
    // A clip from a file's bytes; nullopt with `error` set when they are not a readable WAV or Ogg Vorbis.
    static std::optional<AudioClip> fromBytes(std::string path, std::string bytes, std::string& error);

    // --- What it is
    const std::string& path() const { return path_; }  // the resource path it was loaded by
    float length() const { return length_; }           // seconds of sound
    int frequency() const { return frequency_; }       // samples per second
    int channels() const { return channels_; }
    Format format() const { return format_; }
    // The file's bytes as stored; the sound device decodes them itself.
    const std::string& encoded() const { return encoded_; }

  private:
    AudioClip() = default;

    std::string path_;
    std::string encoded_;
    Format format_ = Format::Wav;
    float length_ = 0.f;
    int frequency_ = 0;
    int channels_ = 0;
};

}  // namespace rg
