# Solution of "Misty Den": step action slot (action 0-7 skill, 8 nuke)
# source b335f7d23447e776
# won at step 893 with 129 seconds left
48 3 0
177 5 1
225 6 1
610 4 1
1153 8 0
