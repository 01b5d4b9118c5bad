// The thirteen figure pictures, compiled into the program from calculator/pictures/*.jpg.
// Nothing is read from files at run time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct EmbeddedPicture {
    std::string_view name;  // the image control that shows it, e.g. "krug"
    std::span<const std::uint8_t> jpeg;
};

// In the order the window creates the image controls.
std::span<const EmbeddedPicture> EmbeddedPictures();

// The JPEG stream of the named picture; throws std::out_of_range for an unknown name.
std::span<const std::uint8_t> EmbeddedPictureBytes(std::string_view name);
