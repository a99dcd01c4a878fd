# Copies a build's generated data/ folder (pictures, sounds, music, objects,
# textures and compiled levels) into this build's data/, for a build made
# with TRUNDLETS_DATA_FROM. Files already copied keep their time stamps and
# are skipped.
#   cmake -DFROM=<data folder> -DTO=<data folder> -P CopyData.cmake
if(NOT EXISTS "${FROM}/levels/.compiled" OR NOT EXISTS "${FROM}/graphics/sprites.png")
  message(FATAL_ERROR "no generated data in ${FROM}: build the data there first")
endif()
file(MAKE_DIRECTORY "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}")
