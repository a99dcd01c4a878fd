# Solution of "Restless Gap": step action slot (action 0-7 skill, 8 nuke)
# source 015c2bad328df4ff
# won at step 794 with 75 seconds left
226 4 0
499 5 0
