from tuning_parts import PISTON, kind_icon

print(kind_icon(PISTON))
