# Small shared pieces of world/: vector, stopwatch, integer helpers, whole-file reads.
list(APPEND GAME_SOURCES
  world/FileBytes.cpp
  world/Vector2D.cpp
  world/Timer.cpp
  world/utility.cpp
)
