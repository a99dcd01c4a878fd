# Solution of "Long Spur": step action slot (action 0-7 skill, 8 nuke)
# source 41cfb9a1fd90e27c
# won at step 1965 with 126 seconds left
47 3 0
189 6 1
737 7 1
938 2 1
1320 5 2
2244 8 0
