# Data generators: every picture, font, sample, song, object and texture under
# ${CMAKE_BINARY_DIR}/data is made at build time by these tools.
add_subdirectory(data/gfx)     # sprite sheet, cursors, panel icons, font, menu pictures
add_subdirectory(data/sound)   # samples and music
add_subdirectory(data/world)   # graphical objects and texture archives
