# Writes OUTPUT, a C++ source that holds each of the JPEG files PICTURES (a list of paths)
# as a byte array and the table behind embedded_pictures.h. Run with cmake -P at build time.
# DAMAGED (optional) names one picture whose start marker (FF D8) is written as two zero bytes.
set(arrays "")
set(table "")
foreach(path IN LISTS PICTURES)
  get_filename_component(name "${path}" NAME_WE)
  file(READ "${path}" hex HEX)
  if(name STREQUAL "${DAMAGED}" AND hex MATCHES "^ffd8")
    string(REGEX REPLACE "^ffd8" "0000" hex "${hex}")
    set(damaged_done TRUE)
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "const std::uint8_t k_${name}[] = {\n${bytes}};\n")
  string(APPEND table "    {\"${name}\", k_${name}},\n")
endforeach()
if(DAMAGED AND NOT damaged_done)
  message(FATAL_ERROR "no picture \"${DAMAGED}\" starting with a JPEG start marker to damage")
endif()
file(WRITE "${OUTPUT}.tmp" "// Generated from calculator/pictures/*.jpg at build time; do not edit.
#include \"embedded_pictures.h\"

#include <array>
#include <stdexcept>
#include <string>

namespace {
${arrays}
const EmbeddedPicture kPictures[] = {
${table}};
}  // namespace

std::span<const EmbeddedPicture> EmbeddedPictures() { return kPictures; }

std::span<const std::uint8_t> EmbeddedPictureBytes(std::string_view name) {
    for (const EmbeddedPicture& picture : kPictures)
        if (picture.name == name) return picture.jpeg;
    throw std::out_of_range(\"no built-in picture named \" + std::string(name));
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
