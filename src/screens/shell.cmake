# Program entry, main loop, and the stand-in root screen.
list(APPEND GAME_SOURCES
  screens/main.cpp
  screens/MainForm.cpp
  screens/BootScreen.cpp
)
