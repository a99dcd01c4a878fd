# Level compiler and the shipped level packs.
add_subdirectory(levels)
