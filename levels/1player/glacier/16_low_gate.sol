# Solution of "Low Gate": step action slot (action 0-7 skill, 8 nuke)
# source b54e18340ddbe5d9
# won at step 693 with 81 seconds left
116 2 0
321 5 1
