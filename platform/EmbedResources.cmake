# Bitmap resources embedded at build time: plenaro_embed_bitmaps(TARGET MODULE ID=FILE ...) makes a
# source for TARGET that registers each BMP file (relative to the calling folder) as bitmap ID of
# the resource module MODULE (the name given to plat::RegisterModule) when the binary loads.
#
#   plenaro_embed_bitmaps(plenaro plenaro 1159=resources/group-toolbar.bmp 1160=resources/group-toolbar-grey.bmp)
function(plenaro_embed_bitmaps target module)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedBitmaps.cmake)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-bitmaps.cpp)
  set(files)
  set(entries)
  foreach(entry ${ARGN})
    string(FIND "${entry}" "=" at)
    if(at LESS 1)
      message(FATAL_ERROR "plenaro_embed_bitmaps: ${entry} is not ID=FILE")
    endif()
    string(SUBSTRING "${entry}" 0 ${at} id)
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${entry}" ${from} -1 file)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND files ${file})
    list(APPEND entries "${id}=${file}")
  endforeach()
  string(REPLACE ";" "|" entries "${entries}")
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DMODULE=${module} "-DENTRIES=${entries}" -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Embedding the bitmaps of ${target}")
  target_sources(${target} PRIVATE ${out})
endfunction()
