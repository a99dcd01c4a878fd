# Solution of "High Rim": step action slot (action 0-7 skill, 8 nuke)
# source 0cf6af21419a4d02
# won at step 1232 with 109 seconds left
42 0 0
199 4 0
498 4 0
667 5 1
807 6 0
