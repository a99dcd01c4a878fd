# Solution of "Tangled Bend": step action slot (action 0-7 skill, 8 nuke)
# source bc593b36acdbc4cd
# won at step 751 with 137 seconds left
48 3 0
173 5 1
240 6 1
1007 8 0
