# Solution of "Twin Cut": step action slot (action 0-7 skill, 8 nuke)
# source 42a2dc0ff73ef9ce
# won at step 1133 with 175 seconds left
45 0 0
161 4 0
341 5 1
443 7 0
606 5 0
756 7 0
