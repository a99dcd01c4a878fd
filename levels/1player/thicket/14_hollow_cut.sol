# Solution of "Hollow Cut": step action slot (action 0-7 skill, 8 nuke)
# source 52247a8eca89a61b
# won at step 973 with 124 seconds left
182 7 0
358 7 0
528 4 0
