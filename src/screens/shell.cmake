# Program entry and main loop.
list(APPEND GAME_SOURCES
  screens/main.cpp
  screens/MainForm.cpp
)
