# Solution of "Burrowed deep": step action slot (action 0-7 skill, 8 nuke)
# source 7c2c2adf7bfa927d
# won at step 843 with 192 seconds left
171 7 0
378 7 0
561 7 0
