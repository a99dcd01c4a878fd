# Solution of "Last Vault": step action slot (action 0-7 skill, 8 nuke)
# source 3e0cc9531b21412a
# won at step 822 with 73 seconds left
48 3 0
190 4 1
508 7 1
1106 8 0
