# Solution of "Hidden Trail": step action slot (action 0-7 skill, 8 nuke)
# source 88f20f5ff39ad80e
# won at step 1313 with 104 seconds left
85 7 0
267 6 0
724 5 0
764 5 0
808 6 0
