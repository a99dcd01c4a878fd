# Small shared pieces of world/: vector, stopwatch, integer helpers.
list(APPEND GAME_SOURCES
  world/Vector2D.cpp
  world/Timer.cpp
  world/utility.cpp
)
