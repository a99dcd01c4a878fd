# Solution of "Burning Bend": step action slot (action 0-7 skill, 8 nuke)
# source 20419b523e5269ed
# won at step 1471 with 95 seconds left
42 0 0
158 4 0
316 5 1
447 5 0
557 6 0
