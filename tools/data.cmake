# Data generators: every picture, font, sample, song, object and texture under
# ${CMAKE_BINARY_DIR}/data is made at build time by these tools.
#
# A second build of the same sources (the sanitizer build) can take another
# build's data instead: TRUNDLETS_DATA_FROM names that build's data/ folder.
# The data tools are then not built here and their own tests are left to
# the build that made the data; the same targets copy it over.
set(TRUNDLETS_DATA_FROM "" CACHE PATH
    "A build's data/ folder to copy the generated data and levels from (empty: make them here)")
if(TRUNDLETS_DATA_FROM)
  add_custom_target(trundlets_data_copy ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${TRUNDLETS_DATA_FROM} -DTO=${CMAKE_BINARY_DIR}/data
            -P ${CMAKE_CURRENT_SOURCE_DIR}/data/CopyData.cmake
    COMMENT "Copying the generated data from ${TRUNDLETS_DATA_FROM}"
    VERBATIM)
  foreach(data trundlets_data_gfx trundlets_data_sfx trundlets_data_music trundlets_data_world)
    add_custom_target(${data})
    add_dependencies(${data} trundlets_data_copy)
  endforeach()
endif()
add_subdirectory(data/gfx)     # sprite sheet, cursors, panel icons, font, menu pictures
add_subdirectory(data/sound)   # samples and music
add_subdirectory(data/world)   # graphical objects and texture archives
