# Solution of "Golden Steps": step action slot (action 0-7 skill, 8 nuke)
# source f27d4723f29ed298
# won at step 1063 with 119 seconds left
186 7 0
362 6 0
816 5 0
855 5 0
