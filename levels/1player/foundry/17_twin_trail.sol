# Solution of "Twin Trail": step action slot (action 0-7 skill, 8 nuke)
# source 9c869bfcc481c3f9
# won at step 1120 with 116 seconds left
75 0 0
194 4 0
415 6 0
423 5 1
843 4 0
