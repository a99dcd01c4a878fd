# Solution of "Crooked Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 013c6a9a1ad71fc8
# won at step 1243 with 48 seconds left
44 0 0
193 4 0
457 4 0
661 5 1
807 7 0
