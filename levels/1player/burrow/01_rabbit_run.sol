# Solution of "Rabbit run": step action slot (action 0-7 skill, 8 nuke)
# source 22ecf4f46972f3ac
# won at step 628 with 145 seconds left
142 5 0
172 6 0
