# The title screen, the level information page and the level designer (paths relative to src/).
list(APPEND GAME_SOURCES
  screens/TitleScreenMenu.cpp
  screens/OnePlayerLevelSelect.cpp
  screens/DesignerScreen.cpp
  screens/Tile.cpp
)
