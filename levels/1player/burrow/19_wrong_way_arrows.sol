# Solution of "Wrong way arrows": step action slot (action 0-7 skill, 8 nuke)
# source 8520714799d4e4cd
# won at step 684 with 141 seconds left
157 5 0
203 6 0
