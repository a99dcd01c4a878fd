# Solution of "Grey Run": step action slot (action 0-7 skill, 8 nuke)
# source df1fa6dd831730c7
# won at step 1359 with 162 seconds left
43 0 0
183 4 0
373 5 1
411 6 0
709 7 0
889 4 0
