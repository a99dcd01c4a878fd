# Solution of "Last Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 5ebf4df5bff01d4b
# won at step 814 with 134 seconds left
49 3 0
182 5 1
245 5 1
330 7 1
1132 8 0
