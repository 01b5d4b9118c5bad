# Installs the build into a scratch prefix and checks that what a desktop's menu and software
# centre need is there: the files, the menu entry's lines (its menu category included), each
# icon size, and the installed tree as the AppStream validator reads it (a launchable that names
# a menu entry not installed fails it). Then that the Debian package brings the fonts the windows
# are drawn with, which nothing else checks before a user's machine lacks them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(id org.example.orvanta)
set(icons share/icons/hicolor)
foreach(path bin/orvanta share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
             share/man/man1/orvanta.1)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/${id}.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=orvanta" "Icon=${id}"
             "Categories=Education;Math;X-Geometry;")
  string(FIND "${entry}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry lacks \"${line}\"")
  endif()
endforeach()
# Each hicolor size holds the generator's icon of that size; the 32-pixel one is the icon built
# into the program.
foreach(size 16 22 24 32 48 64 128 256 scalable)
  if(size STREQUAL "scalable")
    set(installed ${icons}/scalable/apps/${id}.svg)
    set(source qt/shell/icons/orvanta.svg)
  else()
    set(installed ${icons}/${size}x${size}/apps/${id}.png)
    set(source qt/shell/icons/orvanta-${size}.png)
    if(size EQUAL 32)
      set(source qt/shell/orvanta.png)
    endif()
  endif()
  if(NOT EXISTS ${PREFIX}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
  file(SHA256 ${PREFIX}/${installed} installed_hash)
  file(SHA256 ${SOURCE_DIR}/${source} source_hash)
  if(NOT installed_hash STREQUAL source_hash)
    message(FATAL_ERROR "${installed} is not ${source}")
  endif()
endforeach()
execute_process(COMMAND appstreamcli validate-tree --pedantic --no-net ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed tree does not validate:\n${report}")
endif()
file(REMOVE_RECURSE ${PREFIX})

# The package's own Depends (not the build's) name the fonts the windows use.
file(READ ${SOURCE_DIR}/debian/control control)
string(REGEX MATCH "\nPackage: orvanta\n(.*)" package "${control}")
string(REGEX MATCH "\nDepends:([^\n]*(\n[ \t][^\n]*)*)" depends "${package}")
if(NOT depends MATCHES "[ ,\n]fonts-liberation[ ,\n(]")
  message(FATAL_ERROR "the package does not depend on fonts-liberation:${depends}")
endif()
