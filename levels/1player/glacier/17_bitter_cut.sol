# Solution of "Bitter Cut": step action slot (action 0-7 skill, 8 nuke)
# source bc5efd666c6d648b
# won at step 878 with 130 seconds left
37 2 0
345 6 1
685 5 1
