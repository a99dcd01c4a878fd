# Source list for this part of catalogue/ (paths relative to src/).
list(APPEND GAME_SOURCES
  catalogue/LevelLoader.cpp
  catalogue/Configuration.cpp
)
