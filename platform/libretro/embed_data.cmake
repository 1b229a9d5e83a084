# Writes the game's data folder (DATA) into a C++ source (OUT): every file's name and bytes, so
# that the core carries its pictures, fonts and scenario files inside itself.
file(GLOB_RECURSE files RELATIVE ${DATA} ${DATA}/*)
list(SORT files)
set(arrays "")
set(table "")
set(n 0)
foreach(name ${files})
  file(READ ${DATA}/${name} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char FILE_${n}[] = {\n${bytes}};\n")
  string(APPEND table "    {\"${name}\", FILE_${n}, ${size}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUT}.new "// Made by platform/libretro/embed_data.cmake from the data folder.
#include \"platform/libretro/embedded_data.h\"

namespace {
${arrays}} // namespace

const EmbeddedFile EMBEDDED_FILES[] = {
${table}};
const size_t EMBEDDED_FILE_COUNT = ${n};
")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
