# Solution of "Forgotten Lock": step action slot (action 0-7 skill, 8 nuke)
# source bc085d1f2259c60f
# won at step 1268 with 47 seconds left
44 0 0
219 4 0
478 4 0
644 5 1
734 5 0
879 7 0
