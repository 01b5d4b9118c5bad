// The thirteen pictures with their image controls' boxes, their own sizes and the sizes in
// which they are drawn, in the order the window creates the controls. Written out here on
// purpose, independently of the window design and the generator, as the check of both.
#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "rgb_bitmap.h"

struct PictureRow {
    std::string_view name;
    PictureSize box;
    PictureSize picture;
    PictureSize drawn;
};

inline constexpr std::array<PictureRow, 13> kPictureRows{{
    {"kvadrat", {121, 121}, {225, 225}, {121, 121}},
    {"krug", {121, 121}, {186, 173}, {121, 112}},
    {"para", {121, 89}, {220, 116}, {121, 63}},
    {"paral", {121, 121}, {225, 225}, {121, 121}},
    {"piramid", {121, 121}, {225, 225}, {121, 121}},
    {"primo", {121, 97}, {208, 133}, {121, 77}},
    {"romb", {105, 121}, {120, 189}, {76, 121}},
    {"piramid2", {121, 113}, {215, 161}, {121, 90}},
    {"tra", {121, 121}, {225, 225}, {121, 121}},
    {"tri", {121, 121}, {189, 198}, {115, 121}},
    {"cil", {121, 121}, {163, 202}, {97, 121}},
    {"kub", {121, 121}, {225, 225}, {121, 121}},
    {"okta", {121, 121}, {190, 228}, {100, 121}},
}};

// How GoogleTest prints a size in a failure.
inline void PrintTo(const PictureSize& s, std::ostream* out) {
    *out << s.width << " x " << s.height;
}
inline void PrintTo(const PictureRow& r, std::ostream* out) { *out << r.name; }
