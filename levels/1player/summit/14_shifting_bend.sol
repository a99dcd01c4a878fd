# Solution of "Shifting Bend": step action slot (action 0-7 skill, 8 nuke)
# source b79cdd6daf91b4db
# won at step 1280 with 166 seconds left
124 5 0
240 5 0
373 6 0
795 6 0
