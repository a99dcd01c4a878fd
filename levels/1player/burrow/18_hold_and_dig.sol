# Solution of "Hold and dig": step action slot (action 0-7 skill, 8 nuke)
# source 0c588aca23478f66
# won at step 764 with 77 seconds left
47 3 0
195 7 1
441 5 1
1086 8 0
