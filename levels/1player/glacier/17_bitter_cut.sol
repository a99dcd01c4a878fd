# Solution of "Bitter Cut": step action slot (action 0-7 skill, 8 nuke)
# source 4aa7b108ce0faa2b
# won at step 1174 with 113 seconds left
37 2 0
380 2 1
597 5 2
