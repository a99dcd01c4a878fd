# Solution of "Bilge": step action slot (action 0-7 skill, 8 nuke)
# source 9cef6d129d0a3078
# won at step 4722 with 204 seconds left; ends at step 4771 with 201 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
135 7 0
1258 5 1
2696 7 2
3429 4 3
