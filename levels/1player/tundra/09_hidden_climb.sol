# Solution of "Hidden Climb": step action slot (action 0-7 skill, 8 nuke)
# source 771c402c805800f3
# won at step 1643 with 85 seconds left
48 3 0
207 7 1
417 4 1
730 7 1
957 5 1
1003 5 1
1895 8 0
