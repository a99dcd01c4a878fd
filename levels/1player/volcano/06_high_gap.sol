# Solution of "High Gap": step action slot (action 0-7 skill, 8 nuke)
# source b8aa649a0f06ec9f
# won at step 1192 with 111 seconds left
45 0 0
158 4 0
390 5 1
407 5 0
519 5 0
567 5 0
