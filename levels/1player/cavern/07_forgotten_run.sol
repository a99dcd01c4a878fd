# Solution of "Forgotten Run": step action slot (action 0-7 skill, 8 nuke)
# source 8d0f145dec28a62c
# won at step 1397 with 39 seconds left
37 2 0
465 7 1
634 5 1
818 5 1
