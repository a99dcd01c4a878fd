# Solution of "Low Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 56dee30df29f8a3f
# won at step 959 with 125 seconds left
73 0 0
101 0 1
129 0 2
157 0 3
185 0 4
198 5 0
213 0 5
241 0 6
269 0 7
290 6 0
297 0 8
325 0 9
353 0 10
