# Solution of "Lost Rim": step action slot (action 0-7 skill, 8 nuke)
# source 0194376162a273a1
# won at step 749 with 138 seconds left
122 4 0
340 4 0
